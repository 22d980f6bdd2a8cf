#pragma once
// Board steps where each swipe in one direction is one unit of work: peeling a lettuce leaf by leaf,
// turning a food over in flour until it is coated, pounding almonds in a mortar and grating a block
// down a grater. Each swipe moves the bar's pointer one action further; the Done button ends the step.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

/// Five right swipes each take one leaf off the lettuce.
class PeelLettuceControl : public BoardStepControl {
 public:
  /// The lettuce; its children are its leaves, the outer ones last.
  clay::Ref<clay::Transform> Lettuce;
  /// Optional: told "Play" at each leaf.
  clay::Ref<clay::Animator> LettuceAnim;
  clay::Ref<clay::Object> InteractiveAreaObj;

  static constexpr int kPeelCount = 5;
  static constexpr float kPeelSeconds = 0.5f;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return {0, 0.4f, 0.4f, 0.2f}; }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  int PeelTime() const { return _peelTime; }

 protected:
  void OnDragDirection();
  void PeelLeaf(int index);
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DirectionGesture> _directionGesture;
  int _peelTime = 0;

 public:
  BOOST_DESCRIBE_CLASS(PeelLettuceControl, (BoardStepControl), (Lettuce, LettuceAnim, InteractiveAreaObj), (),
                       ())
};

/// Four right swipes turn the food over in the flour; its coat thickens with each turn.
class CoverFlourControl : public BoardStepControl {
 public:
  /// The food: its renderers take the coating material, its particle children are the flour puffs.
  clay::Ref<clay::Object> InteractableObj;
  clay::Ref<clay::Object> InteractiveAreaObj;
  float RotateDelta = 180;
  float MoveDelta = 0.05f;
  /// The coat's "_Transition" before the first turn; it reaches 1 at the fourth.
  float TransitionStart = 0;
  clay::Ref<clay::ParticleSystem> FlourEffect;

  static constexpr int kFlipCount = 4;

  void Awake() override;
  void Start() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormA(kFlipCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void Suspend() override;
  int FlipTime() const { return _currentFlipTime; }
  const std::shared_ptr<clay::render::Material>& CoatMaterial() const { return _bananaMat; }
  /// False takes the swipe away for good.
  void SetInteractable(bool interactable);

 protected:
  void OnDragDirection();
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DirectionGesture> _directionGesture;
  std::shared_ptr<clay::render::Material> _bananaMat;
  int _currentFlipTime = 0;
  float _transitionChangeCount = 1;

 public:
  BOOST_DESCRIBE_CLASS(CoverFlourControl, (BoardStepControl),
                       (InteractableObj, InteractiveAreaObj, RotateDelta, MoveDelta, TransitionStart,
                        FlourEffect),
                       (), ())
};

/// Down swipes pound the pestle: whole almonds give way to crushed ones in CrushCount strokes.
class CrushAlmondsControl : public BoardStepControl {
 public:
  clay::Ref<clay::Object> InteractableAreaObj;
  /// The pestle.
  clay::Ref<clay::Transform> Mortar;
  clay::Ref<clay::Transform> AlmondsParent;
  clay::Ref<clay::Transform> CrushedAlmondParent;
  float MoveDistance = 0.1f;
  clay::Ref<clay::ParticleSystem> CrushEffect;
  /// Strokes: 3, 5 or 7, drawn when the component wakes.
  int CrushCount = 0;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormB(CrushCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  int CrushTime() const { return _crushTime; }
  int AlmondsLeft() const;

 protected:
  void OnDragDirection();
  void OnFoodReady() override;
  void ReStart() override;
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DirectionGesture> _directionGesture;
  std::vector<clay::Ref<clay::Object>> _almondsList, _crushedAlmondsList;
  int _crushTime = 0;
  int _disapearAlmondsCount = 0, _showCrushedAlmondsCount = 0;
  int _disapearAlmondsFactor = 0, _showCrushedAlmondsFactor = 0;

 public:
  BOOST_DESCRIBE_CLASS(CrushAlmondsControl, (BoardStepControl),
                       (InteractableAreaObj, Mortar, AlmondsParent, CrushedAlmondParent, MoveDistance,
                        CrushEffect, CrushCount),
                       (), ())
};

/// Down swipes push the block down the grater; each stroke shaves a layer off it, and shreds fall.
class ShredControl : public BoardStepControl {
 public:
  /// Its forward axis is the normal of the grater's cutting plane, towards the block.
  clay::Ref<clay::Transform> ShredPoint;
  clay::Ref<clay::Transform> IngredientParent;
  /// A shred, copied for each one that falls.
  clay::Ref<clay::Object> IngredientSlice;
  clay::Ref<clay::Transform> IngredientSliceGeneratePoint;
  clay::Ref<clay::BoxCollider> DragCollider;
  float ShredDistance = 0.05f;
  float CloseDistance = 0.004f;
  int ShredCount = 5;
  clay::Ref<clay::Object> ChoppingBlock;

  static constexpr float kStrokeSeconds = 0.15f;

  void Awake() override;
  glm::vec4 ResetColorWeights() override { return WeightsFormB(ShredCount); }
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  int ShredTime() const { return _shredTime; }
  int ShredsMade() const { return _shredsMade; }

 protected:
  void OnDragDirection();
  void OnFoodReady() override;
  void ReStart() override;
  void DropShreds();
  clay::Routine RefreshIngredient();
  void ShowGestureHint() override;
  void HideGestureHint() override { HideHint(); }

  clay::Ref<DirectionGesture> _directionGesture;
  clay::Ref<clay::Object> _ingredient;
  glm::vec4 _shredPlane{0};
  glm::vec3 _colliderCenter{0};
  int _shredTime = 0;
  int _shredsMade = 0;

 public:
  BOOST_DESCRIBE_CLASS(ShredControl, (BoardStepControl),
                       (ShredPoint, IngredientParent, IngredientSlice, IngredientSliceGeneratePoint,
                        DragCollider, ShredDistance, CloseDistance, ShredCount, ChoppingBlock),
                       (), ())
};

}  // namespace Pantrovia::Cook
