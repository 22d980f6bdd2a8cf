#pragma once
// Pan frying: the pieces jump in the hot oil by themselves; pressing the pan makes the dial hurry and
// dragging tosses the pieces about, with the tossing sounds in turn. The pieces look done two thirds of
// the way to green, hold their look through green and darken in the red.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "engine/physics/rigidbody.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia::Cook {

class PotCooker;

class FryControl : public HeatStepControl {
 public:
  /// The pieces in the pan, each with a rigid body.
  clay::Ref<clay::Transform> IngredientsParent;
  /// The pan's touch area; the hint shows over it.
  clay::Ref<clay::Object> InteractableAreaObj;
  /// The largest toss impulse on each horizontal axis.
  float FryForceLimet = 1.5f;
  /// The size of the pieces' jumps in the oil.
  float BoilForce = 0.2f;

  static constexpr float kJumpEvery = 0.1f;
  static constexpr float kJumpStart = 0.5f;
  static constexpr float kTossScale = 200;
  /// A drag step shorter than this (squared pixels) tosses nothing.
  static constexpr float kMinDragSquared = 10;

  void Awake() override;
  void Start() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  void GetFocus() override;
  void LoseFocus() override;

  bool IsJumping() const { return _isJumping; }
  int Tosses() const { return _tosses; }

 protected:
  virtual void InitRigidBodyAndMat();
  bool CookLook(float cook) override;
  void OnBurnStart() override;
  void ShowGestureHint() override;
  void HideGestureHint() override;

  std::vector<clay::Ref<clay::Rigidbody>> _ingredientsRbList;

 private:
  void OnDrag(clay::PointerEventData& e);
  void OnUp(clay::PointerEventData& e);
  clay::Routine BoilIngredients();
  void StopPan();

  clay::Ref<GestureEvent> _gesture;
  clay::Ref<PotCooker> _cooker;
  glm::vec2 _lastPos{0}, _currentPos{0};
  bool _isJumping = false;
  bool _isPressed = false;
  int _tosses = 0;

 public:
  BOOST_DESCRIBE_CLASS(FryControl, (HeatStepControl),
                       (IngredientsParent, InteractableAreaObj, FryForceLimet, BoilForce), (), ())
};

/// Thin slices of fatty beef: as they fry they shrink and curl at the edges, each slice's curl following
/// the bar to green, and their colour runs on to 1.5 (fully browned at green, not two thirds of the way).
/// Each slice holds its curl under its first child and its renderer under that.
class FryFatBeefControl : public FryControl {
 public:
  /// The slices' curls, one a slice in slice order (the first child of each).
  std::vector<clay::Ref<clay::Transform>> FatBeefAnimList;

  static constexpr float kFatBeefRange = 1.5f;
  /// How far a slice shrinks across, and how much it crinkles up, when fully curled.
  static constexpr float kShrink = 0.22f, kCrinkle = 1.6f;

  /// How far the slices have curled, 0 raw to 1 at green.
  float Curl() const { return _curl; }

 protected:
  void InitRigidBodyAndMat() override;
  bool CookLook(float cook) override;

 private:
  void PoseCurls(float k);
  std::vector<glm::vec3> _restScales;
  float _curl = 0;

 public:
  BOOST_DESCRIBE_CLASS(FryFatBeefControl, (FryControl), (FatBeefAnimList), (), ())
};

}  // namespace Pantrovia::Cook
