#pragma once
// What the preparation steps on the cutting board share: the food drops in, then the step's gesture
// wakes; each action moves the bar's pointer one action further (the bar never runs by time), the hint
// shows only while the step has the camera and has work left, gestures sleep while the kitchen suspends
// the step, and the Done button is the only way out. A step counts its actions and sizes the bar's blocks
// from their number (form A or B).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/graphics/camera.h"
#include "game/cook/cook_step_control_base.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia::Cook {

/// The knife that lies by the board among the station's own objects. A step at the board puts it away
/// while the step has the camera (a cut step's own knife takes its place from the start), so the close
/// view shows no knife cut off by the screen's edge or lying under the bar, and lays it back when the step
/// ends.
class StationKnife {
 public:
  void PutAway(CookPlaceBase* place);
  void LayBack();

 private:
  clay::Ref<clay::Object> _knife;
};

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

  /// The camera that turns world points into screen points for hints and gesture centres.
  static clay::Camera* EventCamera();
  static glm::vec2 ScreenPoint(glm::vec3 world);

  bool IsFoodReady() const { return _isFoodReady; }
  bool IsFinished() const { return _isFinished; }

  /// The gesture hint a step offers: its kind, the world point it stands over and, for an arrow, the
  /// direction it points. The kitchen's hint overlay draws the one that is shown.
  enum class HintKind { None, CutDown, Direction, Rotate };
  struct Hint {
    HintKind kind = HintKind::None;
    glm::vec3 world{0};
    glm::vec3 direction{0};
    /// Asked to come back 2 s after it was hidden.
    bool waitToShow = false;
  };
  const Hint& CurrentHint() const { return _hint; }
  bool IsHintShown() const { return _hint.kind != HintKind::None; }
  /// Which of the two stirring sounds plays next (1: the first).
  int CurrentSoundIndex = 1;

 protected:
  /// Puts the gesture's object (and children) on the cooking layer, sends its presses to OnBaseDown and
  /// its action to `action`, and leaves it disabled until the food is ready.
  void WireGesture(GestureEvent& gesture, std::function<void()> action, bool releaseOffersHint = false);
  /// A release on a wired gesture: the contract's, then the hint again while work is left.
  virtual void OnUp(clay::PointerEventData& e);
  /// Moves `t` by `by` (world) over `seconds`; `arrive` runs on arrival unless the step has ended.
  void SlideBy(clay::Transform& t, glm::vec3 by, float seconds, std::function<void()> arrive = {});
  /// The stirring sound: when none of this step's plays, the next of the two alternating clips.
  void PlayStirSound();
  /// Shows a hint of `kind` over `world`; hiding it may ask it back after 2 s.
  void ShowHint(HintKind kind, glm::vec3 world, glm::vec3 direction = glm::vec3(0));
  void HideHint(bool isWaitToShow = false);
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
  /// An idle child is shown the step's own hint while it may show one.
  bool ShowIdleHint() override;
  void OnStepEnded() override;
  void SetGesturesEnabled(bool enabled);
  /// Puts the station's knife by the board away while this step works there (see StationKnife).
  void PutStationKnifeAway() { _stationKnife.PutAway(Place()); }

  bool _isFoodReady = false;
  bool _isBusy = false;      // an action runs; gestures drop events until it ends
  bool _isFinished = false;  // the last action is done
  bool _isPlayingSound = false;
  std::vector<clay::Ref<GestureEvent>> _gestures;
  Hint _hint;
  StationKnife _stationKnife;

 public:
  BOOST_DESCRIBE_CLASS(BoardStepControl, (CookStepControlBase), (CurrentSoundIndex), (), ())
};

}  // namespace Pantrovia::Cook
