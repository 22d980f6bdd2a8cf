#pragma once
// The contract of every cooking step the player performs: a component on the step's own object, made
// from the step's template at the station that cooks it. It binds the step to its station and progress
// bar, wires the bar's reports, suspends and resumes with the kitchen, and finishes with a score.
//
// The kitchen makes the object, sets the done callback and, once the camera has reached the station,
// calls Init and sets the interacting callback. The step ends by SetDone (the bar's Done, with the score)
// or by DestroyStep (its station caught fire, or a challenge ran out of time), which reports nothing.
//
// What the step family shares lives here too: delayed calls, touch handlers and loop sounds a step starts
// through Later, Gate and PlayLoop end with the step, whichever way it ends.
//
// And the idle hint: while the step has the camera and waits, a child who touches nothing for
// kIdleHintSeconds with no hint on the screen is shown what to touch: a tap on Done once the bar pulses
// it, else whatever the step's ShowIdleHint points at (its next gesture over the thing to touch). The
// hand it showed goes at the next touch.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/dish/cook_step.h"

namespace Pantrovia::Cook {

class CookPlaceBase;
class CookStepItemBarControl;

class CookStepControlBase : public clay::Component {
 public:
  /// Set by the kitchen, bound to it: skipped once the kitchen is gone.
  using StepCallback = clay::OwnedCallback<CookStepControlBase*>;

  float StepScore = 0;
  /// Set by steps whose food material is their final look.
  bool IsSaveMaterial = false;
  bool IsSuspend = false;
  /// While set, the step shows no gesture hint (the fire tutorial owns it).
  bool StopShowGestureHint = false;
  /// Seconds without a touch before an idle child is shown what to touch.
  static constexpr float kIdleHintSeconds = 3;

  // ---- the virtual operations, in their slot order ----
  virtual void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                    CookStepItemBarControl* uiBar);
  virtual void OnCutStepPointGreen();
  /// Block weights for the bar; all zero keeps the settings row's.
  virtual glm::vec4 ResetColorWeights() { return glm::vec4(0); }
  virtual void ShowProgressBar();
  virtual void OnBaseDown(clay::PointerEventData* eventData);
  virtual void OnBaseUp(clay::PointerEventData* eventData);
  virtual void SetDone(float score);
  virtual std::shared_ptr<clay::render::Material> GetFinalMaterial() { return nullptr; }
  virtual void ReStart();
  virtual void Suspend();
  virtual void GoOn();
  virtual void DestroyStep();
  virtual void GetFocus();
  virtual void LoseFocus();
  virtual void OnPointHalfGreen();

  // ---- the rest ----
  /// The id of the bar settings row `step` asks for on a cooker of `level` (some kinds add a drawn digit or
  /// side).
  static std::string DeriveBarId(const CookStep& step, CookerLevel level);
  /// Every id DeriveBarId can give for `step`, whatever the cooker's grade and the draw.
  static std::vector<std::string> DerivableBarIds(const CookStep& step);
  const std::string& StepName() const;
  void StartProgress();
  void PauseProgress();
  void SetDoneCallback(StepCallback callback) { _doneCallback = std::move(callback); }
  void SetInterectCallback(StepCallback callback) { _interactingCallback = std::move(callback); }

  const std::shared_ptr<const CookStep>& Step() const { return _cookStep; }
  CookProgressBarBase* Bar() const { return _progressBar.Get(); }
  CookPlaceBase* Place() const;
  const std::string& BarId() const { return _id; }
  bool IsInited() const { return _isInited; }
  /// The step has the camera (its station is the one on the screen).
  bool IsFocused() const { return _isFocused; }
  bool IsDone() const { return _isDone; }
  /// Ended by SetDone or DestroyStep: nothing it started runs on.
  bool IsEnded() const { return _isEnded; }

  void OnDestroy() override;

 private:
  // The lessons wire the half green report and read whether it came.
  friend class StepLessons;

 protected:
  /// Calls `action` after `seconds` unless the step has ended by then.
  clay::Tween Later(float seconds, std::function<void()> action, bool unscaled = false);
  /// A handler for another component's slot (a touch, a bar, a cooker) that does nothing once the step
  /// has ended or is gone.
  template <typename F>
  auto Gate(F handler) {
    return clay::Owned(this, [this, handler = std::move(handler)](auto&&... a) {
      if (!_isEnded) handler(std::forward<decltype(a)>(a)...);
    });
  }
  /// A loop sound of this step, stopped when the step ends.
  void PlayLoop(const std::string& key, float fadeIn = 0, float fadeOut = 0);
  void StopLoop(const std::string& key);
  /// What every end shares: loop sounds stop, pending calls are dropped, the hint hides.
  virtual void OnStepEnded() {}
  /// The idle hint's part of the step: shows the hand over the thing to touch now, with the gesture it
  /// wants, and says whether it showed one (false: the step waits for nothing of the child's now).
  virtual bool ShowIdleHint() { return false; }
  /// The bar pulses its Done button: Done is what the child should touch now.
  bool DoneWaits() const;
  /// Where a world point of the step is on the screen, as the kitchen's camera sees it.
  static glm::vec2 ScreenOf(glm::vec3 world);
  /// The kitchen's hand tapping, or pressing and holding, over a world point.
  static void ShowTapHintAt(glm::vec3 world);
  static void ShowHoldHintAt(glm::vec3 world);
  /// The kitchen's hand stroking from a world point towards another (a drag from one to the other).
  static void ShowDragHintAt(glm::vec3 from, glm::vec3 to);
  void EndStep();
  /// Destroys the bar's object and the step's own object.
  void DestroyObjects();

  std::shared_ptr<const CookStep> _cookStep;
  clay::Ref<CookProgressBarBase> _progressBar;
  clay::Ref<CookPlaceBase> _cookPlace;
  StepCallback _doneCallback, _interactingCallback;
  bool _isBarWaitForInteractToShow = false;
  bool _isInteracting = false;
  bool _isProgressBarShowBeforeSuspend = false;
  bool _isFocused = false;
  bool _isInited = false;
  bool _isWaitToStart = false;
  bool _isDone = false;
  bool _isPointHalfGreen = false;
  bool _isStepPointGreen = false;
  bool _isEnded = false;
  std::string _id;

 private:
  /// Watches for an idle child from the set-up to the end of the step.
  clay::Routine WatchIdle();
  /// The tap on the bar's Done button, when it pulses; false when it does not.
  bool ShowDoneHint();

  std::vector<std::string> _loops;
  std::vector<clay::Tween> _pending;
  /// The hint layer's show count just after the idle watch showed its hand; -1 when it shows none.
  int _idleHintShows = -1;
  /// The idle watch's hand taps Done.
  bool _idleHintIsDone = false;

 public:
  BOOST_DESCRIBE_CLASS(CookStepControlBase, (clay::Component),
                       (StepScore, IsSaveMaterial, IsSuspend, StopShowGestureHint), (), ())
};

}  // namespace Pantrovia::Cook
