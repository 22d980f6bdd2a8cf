#pragma once
// Plating's table: the foods a child drags from the row of options onto the plate's faint outlines. A
// `FoodItem` is one food model, an option or an outline; the `FoodItemControl` tops the table up before a
// plate, lays the plate's outlines, answers every drop and shows the hand over the first plate. Spare
// copies are hidden far aside and reused before new ones are made. `PutEffectPool` is the scene's sparkle
// where a food lands.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "framework/core/singleton/singleton.h"
#include "game/littlegame/games/bai_pan/bai_pan_data.h"
#include "game/littlegame/games/food_drag/food_drag.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::LittleGame::BaiPan {

class FoodItemControl;

class FoodItem : public clay::Component {
 public:
  /// An outline is this see-through.
  static constexpr float kOutlineAlpha = 0.4f;
  /// Held, a food grows to this in this long.
  static constexpr float kHeldScale = 1.15f, kHeldSeconds = 0.3f;
  /// New options fly in for this long.
  static constexpr float kEnterSeconds = 0.5f;
  /// A placed food pops to this in the first time and back in the second.
  static constexpr float kPlacedPop = 1.2f, kPlacedUp = 0.15f, kPlacedDown = 0.05f;

  using FoodCallback = std::function<void(FoodItem*)>;

  PlatingFoodName Name = PlatingFoodName::寿司01;
  FoodState State = FoodState::选项;
  clay::Ref<FoodItemControl> Owner;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetCallbacks(FoodCallback down, FoodCallback hitTarget, FoodCallback hitOptionArea,
                    FoodCallback hitNothing);
  /// Unless travelling onto the plate: the local depth and the rest depth.
  void SetZLayer(float z);
  /// Flies from `from` to `to` (world points) after `delay`; draggable once landed.
  void Enter(glm::vec3 from, glm::vec3 to, float delay);
  void SetOption();
  void SetTarget(clay::Transform& point);
  void MoveBack();
  /// Keeps a drop in the option area as its new rest place, unless it lies right of the area.
  void MoveToNewPos();
  void MoveToTarget(clay::Transform& point, glm::vec3 worldAngles, std::function<void()> callback);
  void Hide();
  void DestroySelf();
  void SetDragable(bool dragable);
  void Recycle();

  void OnDown();
  void OnDrop(FoodDrop at);

  bool IsHeld() const { return _isBeenDragging; }
  bool IsMovingToTarget() const { return _isMoveToTarget; }
  /// The drag is on: the food lies at rest among the options.
  bool CanDrag() const { return _drag.Enabled() && !_isFinished; }
  glm::vec3 RestLocalPosition() const { return _oriLocalPos; }
  float Opacity() const;

 private:
  void SetAlpha(float alpha);
  void AttachDrag();

  FoodDrag _drag;
  bool _dragAttached = false;
  std::shared_ptr<clay::render::Material> _mat;
  glm::vec3 _oriLocalPos{0};
  FoodCallback _downCallback, _hitTargetCallback, _hitOptionAreaCallback, _hitNothingCallback;
  bool _isBeenDragging = false, _isMoveToTarget = false, _isFinished = false;

 public:
  BOOST_DESCRIBE_CLASS(FoodItem, (clay::Component), (Name, State, Owner), (), ())
};

class FoodItemControl : public clay::Component {
 public:
  /// Option slots stand this far apart in depth.
  static constexpr float kLayerDistance = 0.1f;
  /// New options land this far up and down the row, at random, or at fixed steps in the tutorial.
  static constexpr float kRowSpread = 0.18f, kGuideStep = 0.14f;
  /// New options come one after another, this far apart.
  static constexpr float kEnterStagger = 0.08f;
  /// Where spares wait.
  static constexpr glm::vec3 kAside{100, 0, 0};
  /// The hand over the first plate: one pass this long; it comes back this long after a miss, and it
  /// first shows this long after the outlines.
  static constexpr float kHintPass = 1.3f, kHintAgain = 0.4f, kHintFirst = 0.5f;

  /// The food templates of the scene, one for each food.
  std::vector<clay::Ref<FoodItem>> _itemList;
  /// Where new options start; its forward is the depth of the row, its up the row's spread.
  clay::Ref<clay::Transform> FoodGeneratePoint;
  /// The table's own orthographic camera: drags, drops and the hand's points.
  clay::Ref<clay::Camera> FoodCamera;
  /// The ends of the option area, along this control's own x: new options land between them (and never
  /// left of what the table's camera sees).
  float MinX = -1, MaxX = 0;
  /// How a food lies on the table in this control's frame (the frame faces the table's camera).
  glm::vec3 OptionTurn{0};
  bool IsGuide = false;

  void Awake() override;

  void SetGuide(bool isGuide, int playerCode);
  void SetDoneOneCallback(std::function<void()> callback) { _doneOneCallback = std::move(callback); }
  void SetHitWrongCallback(std::function<void()> callback) { _hitWrongCallback = std::move(callback); }
  void GenerateExtraOptions(int totalOptionCount);
  void GenerateTarget(int targetCount, const std::vector<clay::Ref<clay::Transform>>& slots);
  FoodItem* GetItem(PlatingFoodName name);
  void ReturnItem(FoodItem* item);
  void StopDrag();
  void ClearOptions();

  void OnDownItem(FoodItem* item);
  void OnDropItemHitPlate(FoodItem* item);
  void OnDropItemHitOptionArea(FoodItem* item);
  void OnDropItemHitNothing(FoodItem* item);

  int PlayerCode() const { return _playerCode; }
  const std::vector<clay::Ref<FoodItem>>& Options() const { return _optionList; }
  const std::vector<clay::Ref<FoodItem>>& Targets() const { return _targetList; }
  const std::vector<clay::Ref<FoodItem>>& Placed() const { return _currentRightList; }
  int Spares() const { return int(_itemPool.size()); }
  bool NeedsHint() const { return _isNeedHint; }
  glm::vec2 GenerateXRange() const { return _generateXRange; }

 private:
  clay::Routine WaitToShowHint();
  /// The first option showing `name`, or null.
  FoodItem* OptionShowing(PlatingFoodName name) const;
  /// The hand from the option that fills the first open outline to that outline.
  void ShowHint();
  glm::vec3 ScreenOf(const clay::Transform& t) const;
  void MoveToEnd(FoodItem* item);
  void Restack();

  std::vector<clay::Ref<FoodItem>> _itemPool;
  std::vector<int> _orderList;
  glm::vec2 _generateXRange{0};
  std::vector<float> _layerZs;
  std::vector<clay::Ref<FoodItem>> _optionList, _targetList, _currentRightList;
  std::function<void()> _doneOneCallback, _hitWrongCallback;
  bool _isNeedHint = false;
  glm::vec3 _guidePos1{0}, _guidePos2{0};
  bool _isGetItem = false;
  int _playerCode = 0;
  clay::RoutineHandle _waitHintCor;

 public:
  BOOST_DESCRIBE_CLASS(FoodItemControl, (clay::Component),
                       (_itemList, FoodGeneratePoint, FoodCamera, MinX, MaxX, OptionTurn), (), ())
};

/// The sparkle where a food lands on its outline, shared by both players' tables.
class PutEffectPool : public Singleton<PutEffectPool> {
 public:
  /// Its first child plays a particle system.
  clay::Ref<clay::Object> OriPutEffect;

  void ShowPutEffect(clay::Transform& targetPoint);
  void RecycleEffect(clay::Transform& effect);

 private:
  FoodEffects _putEffectPool;

 public:
  BOOST_DESCRIBE_CLASS(PutEffectPool, (clay::Component), (OriPutEffect), (), ())
};

}  // namespace Pantrovia::LittleGame::BaiPan
