#pragma once
// What every game scene shares: the flags scenes hand to each other during a run (never saved), the
// building-material rule, and the standard scene changes behind the home, return and start buttons.
// Every change goes through the loading screen.
#include <cstdint>

namespace Pantrovia {

class RestaurantCommonData {
 public:
  /// Material needed to build the Japanese restaurant on the world map.
  static constexpr int32_t TarggetJapanMatCount = 51;

  /// The next welcome scene opens straight into the chef editor (set by the map's chef button).
  static inline bool IsToCharacterChooseScene = false;
  /// True until the welcome scene has started normally once in this run.
  static inline bool isFirstEnterWelcomeScene = true;
  /// The material check of CheckData is still due in this run.
  static inline bool IsNeedCheckData = true;
  /// Set on the way back to the map; the mini-game chooser keeps its challenge panel hidden meanwhile.
  static inline bool isClickBackToSelectScene = false;
  /// A developer marker for the mini-game chooser.
  static inline bool IsLittlegameTest = false;

  /// Once a run: while the Japanese building is not built, raises the material in hand to what it still
  /// needs, so the Japanese restaurant can always be finished.
  static void CheckData();
  /// True when the device reports any internet reachability.
  static bool CheckNetwork();

  static void OnClickHomeButton();
  static void ChangeSceneToWelcomeScene();
  static void OnClickReturnButton();
  static void ChangeSceneToMaoChoice();
  static void ChangeSceneToWesternInside();
  static void ChangeSceneToJapternInside();
  static void ChangeSceneToCharacterChooseScene();

  /// The run's flags as at start (tests and the driver between runs).
  static void Reset();
};

}  // namespace Pantrovia
