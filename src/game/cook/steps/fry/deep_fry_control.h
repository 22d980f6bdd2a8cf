#pragma once
// Deep frying: the food lies in the fryer's basket, which hangs over the oil. A downward swipe dips the
// basket into the oil and frying begins: the dial runs by itself, pressing the basket makes it hurry, and
// dragging shakes the basket, which swings, tilts and jolts the food about. The food turns golden by the
// green block and darkens in the red. On Done the basket rises out of the oil before the step reports
// its score.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class DeepFryCookPlace;

class DeepFryControl : public HeatStepControl {
 public:
  /// The food pieces (children with rigid bodies and renderers); hidden until the step starts.
  clay::Ref<clay::Transform> IngredientsParent;
  /// Degrees of tilt per unit of drag, and the push on the pieces per unit of drag.
  float BasketShakeStrength = 10;
  float IngredientShakeStrength = 50;
  /// How far the basket may stray from its place in the oil, in x and in z.
  float MaxXDelta = 0.5f, MaxZDelta = 0.5f;
  /// The burn value goes to "_A" (else to "_B").
  bool IsUseA = true;

  static constexpr float kDipDepth = 0.1f, kDipSeconds = 0.5f;
  static constexpr float kLandSeconds = 0.5f;
  static constexpr float kShakeStepSeconds = 0.1f;
  /// A press that moves less than this many pixels a frame hurries the dial but rattles nothing.
  static constexpr float kRattlePixels = 5;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  void GetFocus() override;

  bool IsIngredientsReady() const { return _isIngredientsReady; }
  bool IsDropBasket() const { return _isDropBasket; }
  bool HasShaken() const { return _isLearnetToShake; }
  clay::Transform* Basket() const { return _fryingBasket.Get(); }
  glm::vec3 BasketRestPosition() const { return _fryingBasketOriPos; }

 protected:
  void BurnLook(float unburnt) override;
  void OnBurnStart() override;
  void ShowGestureHint() override;
  void HideGestureHint() override;

 private:
  void OnDragDown();
  void StartFry();
  void OnDowning();
  void OnDirectionDrag(glm::vec3 d);
  void OnUp();
  void StopShakeSound();
  void RemovePieces();

  clay::Ref<clay::Transform> _fryingBasket;
  clay::Ref<DeepFryCookPlace> _fryPlace;
  clay::Ref<DragAllDirectionGesture> _dragGesture;
  clay::Ref<DirectionGesture> _dirDragGesture;
  std::vector<clay::Ref<clay::Rigidbody>> _ingredientRigidbodys;
  std::shared_ptr<clay::render::Material> _ingredientMat;
  glm::vec3 _oriFryingBasketPos{0};
  glm::vec3 _fryingBasketOriPos{0}, _fryingBasketOriRot{0};
  bool _isIngredientsReady = false;
  bool _isDropBasket = false;
  bool _isNeedLearnToShake = false;
  bool _isLearnetToShake = false;
  bool _isPlayingSound = false;
  bool _isPressed = false;
  glm::vec2 _lastPos{0}, _currentPos{0};

 public:
  BOOST_DESCRIBE_CLASS(DeepFryControl, (HeatStepControl),
                       (IngredientsParent, BasketShakeStrength, IngredientShakeStrength, MaxXDelta, MaxZDelta,
                        IsUseA),
                       (), ())
};

}  // namespace Pantrovia::Cook
