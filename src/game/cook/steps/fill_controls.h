#pragma once
// Board steps that place or shape pieces one by one: stuffing a chicken with fillings dragged from a
// bowl, and folding two pastries four times each with swipes whose direction turns right, left, up, down.
// Each placed filling or fold moves the pointer one step; the Done button ends the step.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/gesture/swipe_gestures.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

/// DragCount fillings go one by one from the bowl into the chicken.
class StuffChickenControl : public BoardStepControl {
 protected:
  /// The next ball of stuffing dragged from the bowl onto the chicken.
  bool ShowIdleHint() override;

 public:
  /// Optional: told "Open", "Stuff" and "IsClose".
  clay::Ref<clay::Animator> ChickenAnim;
  /// The chicken's flap, which opens while a filling is carried and closes after it.
  clay::Ref<clay::Transform> ChickenFlap;
  std::vector<clay::Ref<clay::Transform>> FillingsList;
  /// Its collider (or one below it) is where a filling is dropped.
  clay::Ref<clay::Transform> Chicken;
  /// One child per filling: the slots inside the chicken.
  clay::Ref<clay::Transform> StuffPoint;
  clay::Ref<clay::Object> DragAreaObj;
  int DragCount = 5;
  /// The bowl's attention shake.
  clay::Ref<ShakeHint> _shakeHint;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormB(DragCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;

  int StuffedCount() const { return _currentDragCount; }
  clay::Transform* CurrentFilling() const { return _currentDragFillings.Get(); }
  bool IsBowlShaking() const { return _isShaking; }

 protected:
  void OnStartDragFillings();
  void OnDropFillings(glm::vec2 screen);
  void ShakeBowl();
  void StopShakeBowl();
  void DoneAllTheStuffing();
  void StartStuffing();
  void SetFlapOpen(bool open);
  bool HitsChicken(glm::vec2 screen) const;

  clay::Ref<DragObjectGesture> _dragObjGesture;
  int _currentDragCount = 0;
  clay::Ref<clay::Transform> _currentDragFillings;
  glm::vec3 _currentDragFillingsOriPos{0};
  bool _isStartStuffing = false;
  bool _isShaking = false;
  clay::Tween _closeCall;

 public:
  BOOST_DESCRIBE_CLASS(StuffChickenControl, (BoardStepControl),
                       (ChickenAnim, ChickenFlap, FillingsList, Chicken, StuffPoint, DragAreaObj, DragCount,
                        _shakeHint),
                       (), ())
};

/// Two pastries, each folded right, left, up and down.
class FoldPastryControl : public BoardStepControl {
 public:
  /// The pastry being folded; its children "Fold0" to "Fold3" are the four flaps, each turning over on
  /// its hinge (the child's own x axis for right and left, z for up and down). Told "Fold" when it has an
  /// animator.
  clay::Ref<clay::Transform> PastryAnim;
  /// The second pastry, waiting inactive.
  clay::Ref<clay::Transform> OtherOne;
  clay::Ref<clay::Object> InteractiveAreaObj;
  float SwitchDelay = 0.4f;
  clay::Ref<clay::ParticleSystem> FoldEffect;
  glm::vec4 HintOffset{0.05f, 0.05f, 0.1f, 0.1f};
  glm::vec3 HintStartOffset{0};

  static constexpr int kFoldsEach = 4;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return {0, 0.5f, 0.375f, 0.125f}; }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void ReStart() override;
  void Suspend() override;
  void GetFocus() override;

  int FoldTime() const { return _foldTime; }
  int PastryCount() const { return _foldPastryCount; }
  GestureEvent::DragDirection Direction() const;

 protected:
  void OnDragDesignatedDir();
  void OnUp(clay::PointerEventData& e) override;
  void OnFoodReady() override;
  void FoldFlap(int index);
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DirectionGesture> _directionGesture;
  int _foldTime = 0;
  int _foldPastryCount = 1;
  bool _isUp = true;

 public:
  BOOST_DESCRIBE_CLASS(FoldPastryControl, (BoardStepControl),
                       (PastryAnim, OtherOne, InteractiveAreaObj, SwitchDelay, FoldEffect, HintOffset,
                        HintStartOffset),
                       (), ())
};

}  // namespace Pantrovia::Cook
