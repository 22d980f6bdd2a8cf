#pragma once
// The timed native ad: shown when the player returns to the welcome scene and every 240 seconds of
// play, only on channel A005 and only where the scene-entry interstitial is switched off.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Tovaro::Product {

class ShowNativeAD : public clay::Component {
 public:
  static constexpr const char* kObjectName = "[ShowNativeAD]";
  static constexpr float AD_TIME = 240.0f;
  static constexpr float kWelcomeDelay = 1.0f;
  static constexpr int kMinAppAge = 4;

  /// The native app age is below 4: no ad during play.
  static inline bool NoPlayingAD = false;

  bool isBanNativeEditorV2 = false;
  bool noNativeAd = false;
  bool isA005 = false;
  /// The player is in the game, not in the welcome scene.
  bool isPlaying = false;
  bool isAlreadyShowADinGameScene = false;
  /// The game-clock time from which the 240 seconds count.
  float currentTime = 0;

  static ShowNativeAD* Instance();

  /// The welcome scene starts: one second later the return ad may show.
  void DelayInvoke();
  /// The welcome scene ends and the game begins.
  void ResetAgeAdTimeEndWel();
  void ResetAgeAdTime();
  void ShowOlderAgeNativeIsBegin();
  void ShowOlderAgeNativeIsPlaying();
  /// Asks for the native ad only where the scene-entry interstitial is switched off.
  void ShowOlderAgeNative();

  void Awake() override;
  void Update() override;
  static void Reset();

 private:
  static inline clay::Ref<ShowNativeAD> _instance;
};

BOOST_DESCRIBE_STRUCT(ShowNativeAD, (clay::Component),
                      (isBanNativeEditorV2, noNativeAd, isA005, isPlaying, isAlreadyShowADinGameScene,
                       currentTime))

}  // namespace Tovaro::Product
