#pragma once
// The scene-entry native interstitial: a game scene that holds a ShowInsertADEntry asks for one native
// ad once the scene can be seen. The first entry straight after the welcome scene is skipped, and only
// channel A005 shows anything.
#include <boost/describe.hpp>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Tovaro::Product {

class ShowInsertAD : public clay::Component {
 public:
  static constexpr const char* kObjectName = "[ShowInsertADV2]";

  bool noNativeAd = false;
  bool isA005 = false;
  bool isWelcomeEntry = false;
  bool isBanNativeEditorV2 = false;

  /// Made on first use, kept for the run; the switches are read then.
  static ShowInsertAD* Instance();

  void SetIsWelcomeEntry(bool welcomeEntry) { isWelcomeEntry = welcomeEntry; }
  void ResetEntryState() { isWelcomeEntry = false; }
  void BeginShowInsertAD();

  void Awake() override;
  static void Reset() { _instance = nullptr; }

 private:
  static inline clay::Ref<ShowInsertAD> _instance;
};

/// Placed in a game scene: once its object can be seen, waits `delayTime`, asks for the interstitial
/// and removes its object, so each load asks at most once.
class ShowInsertADEntry : public clay::Component {
 public:
  /// How often visibility is tested.
  float time = 0.15f;
  bool canBeSeen = false;
  float delayTime = 0;

  void SetDelayTime(float delay) { delayTime = delay; }
  /// Its renderer became visible to a camera.
  void OnBecameVisible();

  void Start() override;

 private:
  clay::Routine EntryRoutine();
  /// The object is shown: active, with every renderer on it enabled. Screen cameras draw only on request
  /// here, so being drawable stands for being drawn.
  bool IsDrawable() const;
};

BOOST_DESCRIBE_STRUCT(ShowInsertAD, (clay::Component),
                      (noNativeAd, isA005, isWelcomeEntry, isBanNativeEditorV2))
BOOST_DESCRIBE_STRUCT(ShowInsertADEntry, (clay::Component), (time, canBeSeen, delayTime))

}  // namespace Tovaro::Product
