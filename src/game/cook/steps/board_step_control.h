#pragma once
// What the preparation steps on the cutting board share: the food drops in, then the step's gesture
// wakes; each action moves the bar's pointer one action further (the bar never runs by time), the hint
// shows only while the step has the camera and has work left, gestures sleep while the kitchen suspends
// the step, and the Done button is the only way out. A step counts its actions and sizes the bar's blocks
// from their number (form A or B).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "game/cook/cook_step_control_base.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia::Cook {

class BoardStepControl : public CookStepControlBase {
 public:
  /// Block weights for n actions, as fractions of the bar: form A (0, ⌊n/2⌋, ⌊(n−1)/2⌋, 1) / n.
  static glm::vec4 WeightsFormA(int n);
  /// Form B (0, ((n−1) mod 2) + ⌊n/2⌋, ⌊n/2⌋, 1) / n, which equals form A for odd n.
  static glm::vec4 WeightsFormB(int n);

  /// The touch objects of a step are on the cooking layer, so swipes on them never drag the camera row.
  static constexpr int kCookingLayer = 16;
  static constexpr float kDropHeight = 0.4f, kDropSeconds = 0.4f;

  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;

  bool IsFoodReady() const { return _isFoodReady; }
  bool IsFinished() const { return _isFinished; }

 protected:
  /// Puts the gesture's object (and children) on the cooking layer, sends its presses to OnBaseDown and
  /// its action to `action`, and leaves it disabled until the food is ready.
  void WireGesture(GestureEvent& gesture, std::function<void()> action);
  /// Shows the food, drops it from kDropHeight onto its place with a bounce (and `sound`), pauses the
  /// pointer and, when it lands, calls OnFoodReady.
  void DropFoodIn(clay::Object& food, const char* sound);
  /// The food has landed: the gesture works and the hint shows (unless suspended: then it waits for GoOn).
  virtual void OnFoodReady();
  void ReStart() override;
  /// Moves the pointer to `done` of `n` actions as a counted move.
  void MovePointer(int done, int n, float duration);
  /// True while the step may show its hint: focused, not done, food ready, work left.
  bool MayShowHint() const;
  virtual void ShowGestureHint() {}
  virtual void HideGestureHint() {}
  void OnStepEnded() override;
  void SetGesturesEnabled(bool enabled);

  bool _isFoodReady = false;
  bool _isBusy = false;      // an action runs; gestures drop events until it ends
  bool _isFinished = false;  // the last action is done
  std::vector<clay::Ref<GestureEvent>> _gestures;

 public:
  BOOST_DESCRIBE_CLASS(BoardStepControl, (CookStepControlBase), (), (), ())
};

}  // namespace Pantrovia::Cook
