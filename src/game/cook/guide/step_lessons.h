#pragma once
// The kitchen's lessons as the cooking steps meet them. A step tells the lessons what happens to it (its
// bar is ready, its pointer reached half green, the player stirred, shook, turned the food or pressed
// the oven's button, the step is done) and asks only how far its own hints should go; the lessons answer
// from the tutorial's progress (the first day, the second day's guided dish, the counters of what was
// learnt, the fire lesson) and do the teaching that follows: holding the camera at the station and
// letting it go, the chef's lesson lines, the counters stored in the record and the fire lesson's end.
// No step reads the tutorial's state. With no kitchen in the scene (a step played on its own) no lesson
// runs and every hint of a step's own stays off, except the oven button's line.
namespace Pantrovia::Cook {

class CookProgressBarBase;
class CookStepControlBase;

class StepLessons {
 public:
  // ---- what happens to a step ----
  /// The step's bar is made: a guided day has it report half green (and stop there on the first day).
  static void OnBarReady(CookStepControlBase& step, CookProgressBarBase& bar);
  /// The pointer reached half green: the camera holds at the station and the chef says what to do.
  static void OnHalfGreen(CookStepControlBase& step);
  /// The step is done (or its food turned): the fire lesson, when it waits for that, ends.
  static void OnDone();
  static void OnFoodTurned() { OnDone(); }
  /// A pot or a basket starts cooking: on the first day the camera holds there and the chef explains
  /// stirring (the pot) or shaking (the basket). True when that lesson runs.
  enum class Stirring { Pot, Basket };
  static bool GuideStirring(CookStepControlBase& step, Stirring kind);
  /// The player acts on a step the lesson holds the camera for: before half green it lets go.
  static void OnActedWhileHeld(const CookStepControlBase& step);
  /// The player shook the basket of a first-day lesson before half green: the camera lets go.
  static void OnShookInLesson(const CookStepControlBase& step);
  /// A guided stirring ends with its step: the camera lets go.
  static void OnStirLessonDone();
  /// A deep-fry or an iron-plate step ends; `learnt` says the player did what its hints taught, which
  /// counts one lesson more in the record while the lesson still shows hints.
  static void OnShakeLessonDone(bool learnt);
  static void OnFlipLessonDone(bool learnt);
  /// The oven's button was pressed: the lesson of the button is learnt.
  static void OnOvenButtonPressed();
  /// The camera a lesson holds at a station is let go (when one holds it).
  static void ReleaseHeldCamera();
  /// The camera is let go and the stations work again.
  static void ReleaseCamera();
  /// A step asks the lessons to hold the camera at its station until the player acts.
  static void HoldCamera(CookStepControlBase& step);

  // ---- how far a step's own hints go ----
  /// The first day's first dish: the cut step and the iron plate walk the player through their bars.
  static bool WalksThroughTheBar();
  /// The first day: the iron plate waits for the lesson's turn, stops at half green and the chef speaks
  /// the tutorial's lines.
  static bool IsTutorialLesson();
  /// The second day's guided dish, outside the first day: the first turn is the lesson's.
  static bool WaitsForGuidedTurn();
  /// A guided day watches the half green point.
  static bool WatchesHalfGreen();
  /// Past half green the pointer may still be hurried (on the second day's guided dish).
  static bool HurriesPastHalfGreen();
  /// The shaking and the turning lessons still show their hints.
  static bool TeachesShaking();
  static bool TeachesTurning();
  /// The oven's button is still explained by the chef.
  static bool TeachesOvenButton();

  /// How many deep-fry and iron-plate steps show their lesson hints; past them the steps show no hints
  /// and the iron plate hears no half-green point.
  static constexpr int kShakeLessons = 2;
  static constexpr int kTurnLessons = 2;
};

}  // namespace Pantrovia::Cook
