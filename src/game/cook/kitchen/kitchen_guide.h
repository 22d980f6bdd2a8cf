#pragma once
// What the bars, the step lines and the driver ask of the kitchen's tutorial and chef, answered by the
// scene's kitchen controller when there is one (and as "no tutorial, a boy chef" when there is none, as
// in a step played on its own). The steps themselves meet the lessons through StepLessons.
#include "game/foundation/character/character_sex.h"

namespace Pantrovia::Cook {

struct KitchenGuide {
  using CharacterSex = Configs::Character::CharacterSex;
  /// The first-day cooking tutorial runs.
  static bool IsNeedGuide();
  /// Its first dish has been guided.
  static bool IsFirstDishGuided();
  /// The second day's first dish is being guided.
  static bool IsGuideSecondDayFirstDish();
  /// The fire tutorial waits for a flip or a done press.
  static bool IsWaitForFlipOrDone();
  /// Lets the kitchen's camera work again after a step held it at its station.
  static void StopWaitToOperate();
  /// The chef's sex, which picks the chef's voices.
  static CharacterSex ChefSex();
};

}  // namespace Pantrovia::Cook
