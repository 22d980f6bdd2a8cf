#pragma once
// Board steps that build food piece by piece from containers: each container (a plate, a bowl) holds its
// pieces and takes the drag that carries the next of them; a piece dropped on its target is placed, any
// other drop sends it back to where it lay and the container waits, wiggling, for another go.
//
// SkewerControl threads chicken and spring onion in turn onto two skewers, four pieces each; the skewer
// slides away when full and a new one comes. MakeSushiControl lays a roll of rice on each of four sheets
// of laver, then a slice of salmon on each rice. Each placed piece moves the pointer an eighth of the bar.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

class PlacePiecesControl : public BoardStepControl {
 public:
  static constexpr int kDragLayer = 4;
  static constexpr int kPieces = 8;
  static constexpr float kBackSeconds = 0.3f;
  static constexpr float kPointerSeconds = 0.1f;

  glm::vec4 ResetColorWeights() override { return {0, 0.5f, 0.375f, 0.125f}; }
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void LoseFocus() override;

  int PlacedCount() const { return _placed; }
  /// Which container the next piece comes from (0 or 1).
  int Expected() const { return _expected; }
  /// The piece the next drag from container `i` would carry, or null when it is empty.
  clay::Transform* NextPiece(int i) const;
  clay::Transform* Container(int i) const {
    return i >= 0 && i < 2 ? _sources[size_t(i)].container.Get() : nullptr;
  }
  bool IsShaking(int i) const { return i >= 0 && i < 2 && _sources[size_t(i)].shaking; }
  int Misses() const { return _misses; }
  /// Whether a press on container `i` would pick a piece up now.
  bool IsTakingDrags(int i) const;

 protected:
  /// A container, its pieces (the last one is taken first), its drag and its attention shake.
  struct Source {
    clay::Ref<clay::Transform> container;
    std::vector<clay::Ref<clay::Transform>> pieces;
    std::vector<glm::vec3> homes;  // where each piece lay, world
    clay::Ref<DragObjectGesture> gesture;
    clay::Ref<ShakeHint> shake;
    bool movingBack = false;
    bool ready = false;  // the container has come into view
    bool shaking = false;
  };

  /// Takes the container's pieces and remembers where each lies.
  void SetSource(int i, clay::Transform* container, const std::vector<clay::Ref<clay::Transform>>& pieces,
                 ShakeHint* shake);
  /// The drag on the container's object: a press picks its last piece up, carried on `plane`.
  void WireSource(int i, DragPlane plane, std::function<void(clay::Transform&, glm::vec2)> drop);
  /// The container has come into view: its drag works (while pieces remain) and it wiggles when expected.
  void SourceReady(int i);
  /// Enables the drag of container `i` only while it has pieces, the step goes on and nothing returns.
  void EnableSource(int i);
  void DisableSources();
  /// Takes the piece out of its container's list; the next one becomes the drag's object.
  void TakePiece(int i, clay::Transform& piece);
  /// The piece goes back to where it lay; then its container may be dragged again.
  void MoveBack(int i, clay::Transform& piece, std::function<void()> arrived = {});
  void ShakeExpected();
  void StopShakes();
  /// Whether a ray through `screen` meets `target` (or a collider below it).
  static bool Hits(glm::vec2 screen, const clay::Object* target);
  /// Whether a ray through `screen` meets one of `targets`: the first in list order, or -1.
  static int HitsOneOf(glm::vec2 screen, const std::vector<clay::Ref<clay::Collider>>& targets);
  /// One piece more: the pointer moves an eighth on; the last one finishes the work.
  void CountPlaced();
  void OnPickUp(int i);
  void OnStepEnded() override;

  Source _sources[2];
  int _expected = 0;
  int _placed = 0;
  int _misses = 0;

 public:
  BOOST_DESCRIBE_CLASS(PlacePiecesControl, (BoardStepControl), (), (), ())
};

class SkewerControl : public PlacePiecesControl {
 public:
  clay::Ref<clay::Transform> ChickenPlate, GreenChineseOnionPlate;
  std::vector<clay::Ref<clay::Transform>> ChickenList, GreenChineseOnionList;
  clay::Ref<ShakeHint> _chickenShake, _onionShake;
  /// The skewer, which slides away when full and comes back empty.
  clay::Ref<clay::Transform> Skewer;
  /// Where threaded pieces hang: a child of the skewer.
  clay::Ref<clay::Transform> FoodStartPoint;
  /// Its four children are the places on the skewer, in threading order.
  clay::Ref<clay::Transform> FoodPosParent;
  /// A drop on it threads the piece.
  clay::Ref<clay::Collider> HitTargetColl;
  /// Optional marks over the plate of the expected food.
  clay::Ref<clay::Object> ChickenHint, GreenChineseOnionHint;
  clay::Ref<clay::Object> ChoppingBlock;
  clay::Ref<clay::ParticleSystem> ChickenEffect, OnionEffect;

  static constexpr float kPlateRise = 0.5f, kPlateSeconds = 0.3f;
  static constexpr float kIdleSeconds = 3;
  static constexpr int kOnSkewer = 4;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;

  bool ExpectsOnion() const { return _expected == 1; }
  int SkewerIndex() const { return _currentSkewerIndex; }
  bool IsSwitching() const { return _isSwitching; }
  bool ShowIdleHint() override;

 private:
  void OnDrop(int kind, clay::Transform& piece, glm::vec2 screen);
  void Thread(int kind, clay::Transform& piece);
  void NextTarget();
  void SwitchToNextSkewer();
  void ShowFoodHint();
  void RestartIdle();

  std::vector<clay::Ref<clay::Transform>> _foodPosList;
  int _currentIndex = 0;
  int _currentSkewerIndex = 0;
  int _wrongTimes = 0;
  bool _isSwitching = false;
  clay::Tween _idle;

 public:
  BOOST_DESCRIBE_CLASS(SkewerControl, (PlacePiecesControl),
                       (ChickenPlate, GreenChineseOnionPlate, ChickenList, GreenChineseOnionList,
                        _chickenShake, _onionShake, Skewer, FoodStartPoint, FoodPosParent, HitTargetColl,
                        ChickenHint, GreenChineseOnionHint, ChoppingBlock, ChickenEffect, OnionEffect),
                       (), ())
};

class MakeSushiControl : public PlacePiecesControl {
 public:
  clay::Ref<clay::Transform> RiceBowl, SalmonPlate;
  std::vector<clay::Ref<clay::Transform>> RiceRollList, SalmonList;
  clay::Ref<ShakeHint> _riceShake, _salmonShake;
  /// The sheets of laver, in order; a drop on one lays the piece on it.
  std::vector<clay::Ref<clay::Collider>> LaverCollList;
  clay::Ref<clay::Object> ChoppingBlock;

  static constexpr float kRise = 1, kSlideSeconds = 0.4f;
  static constexpr int kSheets = 4;

  void Awake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void ReStart() override;

  bool ExpectsSalmon() const { return _expected == 1; }
  /// What lies on laver sheet `i`: 0 nothing, 1 rice, 2 rice and salmon.
  int SheetLayers(int i) const;
  bool ShowIdleHint() override;

 private:
  void OnDrop(int kind, clay::Transform& piece, glm::vec2 screen);
  void LayOn(int kind, int sheet, clay::Transform& piece);
  void NextFood();
  void StartRice();

  int _layers[kSheets] = {0, 0, 0, 0};

 public:
  BOOST_DESCRIBE_CLASS(MakeSushiControl, (PlacePiecesControl),
                       (RiceBowl, SalmonPlate, RiceRollList, SalmonList, _riceShake, _salmonShake,
                        LaverCollList, ChoppingBlock),
                       (), ())
};

}  // namespace Pantrovia::Cook
