#pragma once
// What the iron-plate steps share: food with two sides, A and B, cooked one at a time on the plate. The
// two-pointer dial measures them (its regular needle side B, which lies on the plate first; its up needle
// side A), and only the needle of the side on the plate runs. An upward swipe on the plate turns the food
// over, which swaps the running needle; dragging the food sideways makes the running needle hurry. A side
// browns until its needle reaches green, keeps its look through green and darkens once its needle is red;
// the Done button scores the mean of the two needles.
//
// The sides' looks are material values: side B "_Transition2" (cooking) and "_B" (burning), side A
// "_Transition" and "_A"; "_BlendRange" is written once.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/step_lessons.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class IronPlateFryCookPlace;

class TwoSidedFryControl : public CookStepControlBase {
 public:
  /// What the side drag moves along the plate.
  clay::Ref<clay::Transform> DragTransform;
  /// A touch must start on it to drag the food.
  clay::Ref<clay::Collider> Collider;
  /// Lowest and highest local x of the dragged transform.
  glm::vec2 DragXRange{-0.08f, 0.08f};
  /// Start and end of each side's cooking value: side A rises, side B falls.
  glm::vec2 ASideRange{-0.1f, -0.022f};
  glm::vec2 BSideRange{1, 0.915f};
  float BlendRange = 0.052f;
  /// How far up the food's height the char of the side underneath climbs once it has burnt through.
  static constexpr float kCharClimb = 0.2f;

  static constexpr int kCookingLayer = 16;
  /// A drag event that rises more than this many pixels is a flip in the making, not a drag.
  static constexpr float kDragMaxRise = 10;
  static constexpr float kLiftHeight = 0.15f, kLiftSeconds = 0.3f;
  static constexpr float kHintDelay = 2;

  void OnBaseDown(clay::PointerEventData* eventData) override;
  void OnBaseUp(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  void OnPointHalfGreen() override;

  // ---- what a test or the driver reads ----
  bool IsCurrentSideA() const { return _isCurrentSideA; }
  bool IsFlipping() const { return _isFlipping; }
  /// An idle child is shown the drag or the flip over the food.
  bool ShowIdleHint() override;
  bool IsFlipOnce() const { return _isFlipOnce; }
  bool IsStartFry() const { return _isStartFry; }
  bool HasLearntDrag() const { return _islearnToDrag; }
  bool IsPointerMoveFaster() const { return _isPointerMoveFaster; }
  float SideCooking(bool sideA) const { return sideA ? _aCurrentTransition : _bCurrentTransition; }
  float SideBurn(bool sideA) const { return sideA ? _currentA : _currentB; }
  bool IsSideDone(bool sideA) const { return sideA ? _isDoneA : _isDoneB; }
  /// The hand over the food shows what to do now: drag sideways to hurry the side that fries, or swipe
  /// up to turn the food once its side is done.
  bool IsHandShown() const { return _handShown; }
  const std::vector<std::shared_ptr<clay::render::Material>>& DrivenMaterials() const {
    return _ingredientMatList;
  }

 protected:
  /// The step's pieces turn over; `callback` once they lie the other way up.
  virtual void FlipMotion(std::function<void()> callback) { callback(); }
  /// Tutorial rules a flip must pass first (the plain plate has some); false refuses the flip.
  virtual bool FlipAllowedByGuide() { return true; }
  /// The flip sound of this step.
  virtual const char* FlipSound() const;
  /// Whether the hint voices follow the egg's and muffin's fixed choice.
  virtual bool UsesFixedVoices() const { return false; }

  /// Gives every driven material its starting values.
  void PrepareMaterials();
  /// The flip gesture on the cooker: up swipes of `minSwipe` pixels, disabled until frying starts.
  void WireFlipGesture(clay::Object& cooker, float minSwipe);
  /// The bar's needles report to the side handlers; green and red are read; looks follow the needle.
  void InitSides();
  /// The bar runs (side B first), the gesture works and the hint is offered.
  virtual void StartFrying();
  void StartFryLoops();
  void StopFryLoops();

  bool HintsWanted() const { return StepLessons::TeachesTurning(); }
  /// The hint of the moment: the hand (always) and, while lessons last, the chef's word.
  void ShowHint(bool withVoice);
  /// Takes the hand away (the chef's word is not cut).
  void HideHint();
  /// The hand over the food for what the plate waits for now; none once both sides are done, when
  /// Done breathes instead.
  void ShowHand();
  void RestartHintTimer();
  void PlayHintVoice(int type, const char* boy, const char* girl);

  void UpdateLooks(float p);
  void OnSideColor(bool sideA, BarBlockColor color);
  void TryFlip();
  void AfterFlip();
  void OnSideDrag(clay::PointerEventData& e);
  bool TouchStartsOn(const clay::PointerEventData& e, const clay::Collider* target) const;
  void OnStepEnded() override;

  std::vector<std::shared_ptr<clay::render::Material>> _ingredientMatList;
  clay::Ref<DirectionGesture> _directionGesture;
  clay::Ref<clay::Object> _cooker;
  clay::Ref<IronPlateFryCookPlace> _ironPlace;
  clay::Ref<HorizontalProgressBar> _hProgressBar;
  clay::Ref<clay::Camera> _eventCamera;

  float _aCurrentTransition = 0, _bCurrentTransition = 0;
  float _aRange = 0, _bRange = 0;
  float _currentA = 1, _currentB = 1;
  bool _isABurn = false, _isBBurn = false;
  bool _isAPointGreen = false, _isBPointGreen = false;
  bool _isAPastGreen = false, _isBPastGreen = false;
  bool _isAPointRed = false, _isBPointRed = false;
  bool _isDoneA = false, _isDoneB = false;
  float _greenStartPercent = 0.5f, _redStartPercent = 0.8f;

  bool _isCurrentSideA = false;
  bool _isFlipping = false;
  bool _isFlipOnce = false;
  bool _forbidFlip = false;
  bool _isStartFry = false;
  int _currentGestureType = 0;
  bool _isDownDragObj = false;
  bool _isPointerMoveFaster = false;
  bool _islearnToDrag = false;
  int _pointHalfGreenPointerCount = 0;
  bool _waitToFlipInGuide = false;
  int _currentHintVoiceType = 0;
  bool _isBoy = true;
  glm::vec3 _hintWorldPos{0};
  glm::vec3 _dragTransformOriLocalPos{0};
  glm::vec3 _dragPlanePoint{0};
  clay::Tween _hintTimer;
  bool _handShown = false;
  bool _isTouching = false;

 public:
  BOOST_DESCRIBE_CLASS(TwoSidedFryControl, (CookStepControlBase),
                       (DragTransform, Collider, DragXRange, ASideRange, BSideRange, BlendRange), (), ())
};

}  // namespace Pantrovia::Cook
