#pragma once
// The game's one front for ads. Screens ask whether a reward video may be offered (never: no screen offers
// one in place of a price or a wait), ask it to play one with success and failure actions, read the daily
// quota of a reward kind and hide the banner. One reward video at a time; a spoken hint when none can play.
#include <functional>
#include <string>

#include "game/foundation/data/ad_available_times_data.h"

namespace Pantrovia {

class VideoADManager {
 public:
  /// The reward-video placement passed to every native call.
  static constexpr const char* AD_KEY = "5e2a9c07b41d3f";

  static VideoADManager& Instance();

  bool IsCanPlayVideoAD(ADItemType type) const;
  void ShowAD(ADItemType type, std::function<void()> successPlayCallback, std::function<void()> faliCallBack);
  int GetLeftADCount(ADItemType type) const;
  bool isADLoaded() const;
  bool IsOpenedByBackGround() const;
  bool IsNetReachable() const;
  void ShowInsertADWithCD() {}
  void ShowBanner() {}
  void HideBanner();
  /// A video has started and its result has not come back; screens ignore their buttons meanwhile.
  bool IsWaitCallback() const { return _isWaitCallback; }

 private:
  bool _isWaitCallback = false;
};

}  // namespace Pantrovia
