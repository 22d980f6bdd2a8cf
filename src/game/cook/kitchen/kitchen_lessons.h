#pragma once
// Where the kitchen's lessons stand for the day: which the tutorial record still owes (read when the
// kitchen starts its day), how far the counted ones have gone, and what a running lesson waits for.
// Everyone may read it through `CookManager::Lessons()`; only the kitchen moves it on, as its lessons
// start and end (`kitchen_guidance.cpp`, the pass for the first dish). A try-out or a test that plays a
// lesson from a given start arranges it with `CookManager::ArrangeLessons()`.
#include <cstdint>

namespace Pantrovia::Cook {

struct KitchenLessons {
  /// The second day's first dish is guided step by step.
  bool IsGuideSecondDayFirstDish = false;
  /// A step holds the camera at its station until the player acts on it.
  bool IsWaitToGuideOprate = false;
  /// The first day's guided dish has been served.
  bool IsFirstDishGuided = false;
  /// The fire lesson is owed: the first fire is taught instead of burning.
  bool IsNeedGuideFire = false;
  /// The fire lesson waits for the food to be turned or its step's Done.
  bool IsWaitForFlipOrDone = false;
  /// The choose-a-cooker lesson is owed.
  bool IsNeedChooseCookerGuide = false;
  /// Cooking two steps at once: guided to a second card, or only counted until the player does it alone.
  bool IsNeedLearnToMultiLineOperation = false;
  bool IsSelfLearnMultiLineOperation = false;
  /// The counted lessons: the iron plate's turns and the basket's shakes met so far (from 1).
  int32_t LearnIronPlateCountTimes = 1;
  int32_t LearnShakeBasketTimes = 1;
  /// The oven's button has been pressed once.
  bool IsLearnPressOvenBtn = false;
  /// The multi-line lesson waits for the guided step card's tap.
  bool IsWaitToClickStepItem = false;
};

}  // namespace Pantrovia::Cook
