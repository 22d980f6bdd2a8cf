#pragma once
// The plate belt of Japanese chopping: plates ride a Catmull-Rom curve through the belt's waypoints and
// stop, all together, when one reaches the wait point, where it takes the next dish. The belt moves them
// in step, each frame as far as the next plate has to go to the wait point at most, so the spaces
// between them hold however many dishes are served. The belt's texture
// scrolls while they travel; a plate that reaches the path's end is destroyed with what it holds.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/data/little_game_types.h"

namespace clay {
namespace render {
class Material;
}
}  // namespace clay

namespace Pantrovia::LittleGame::RiShiLiaoLi {

class ChopFoodItem;

class PlateItem : public clay::Component {
 public:
  /// The path, in the belt's space: a plate passes through every waypoint, the last one off the belt.
  std::vector<glm::vec3> WayPoints;
  /// Metres a second along the curve.
  float Speed = 1.2f;

  /// Lays the food's slices into this plate's slots; answers the seconds that takes.
  float SetFoodItem(ChopFoodItem& item);
  void Move();
  void Pause();
  /// Rides `distance` metres on along the curve, through every waypoint it passes.
  void Advance(float distance);
  /// Metres along the curve to waypoint `index`; a large number once it is behind.
  float DistanceTo(int index) const;
  /// This plate is the one that waits for the dish: it grows.
  void SetTarget();
  /// It leaves the wait point: it shrinks back.
  void ClearTarget();
  void OnWayPointChange(int index);
  /// Jumps to a waypoint without moving.
  void InitWatPoint(int index);
  void SetWayPointCallback(int index, std::function<void(PlateItem*)> callback);

  bool IsTarget() const { return _isTarget; }
  bool IsMoving() const { return _moving; }
  int WayPointIndex() const { return _index; }
  int LastWayPointIndex() const { return int(WayPoints.size()) - 1; }
  /// The plate's dish, whose children are the slot groups, one for each food.
  clay::Transform* PlateTransform() const;

 private:
  /// The point `t` (0 to 1) of the curve from waypoint `i` to `i + 1`.
  glm::vec3 At(int i, float t) const;
  float SegmentLength(int i) const;

  int _index = 0;
  float _along = 0;  // metres into the segment from _index
  bool _moving = false;
  bool _isTarget = false;
  int _callbackIndex = -1;
  std::function<void(PlateItem*)> _callback;

 public:
  BOOST_DESCRIBE_CLASS(PlateItem, (clay::Component), (WayPoints, Speed), (), ())
};

class PlateControl : public clay::Component {
 public:
  /// How many plates the belt starts with.
  static constexpr int kPlates = 10;
  /// In arcade mode added plates are copies of the first plate while the list holds at most this many.
  static constexpr int kCopiesOfFirst = 16;

  Pantrovia::GameMode GameMode = Pantrovia::GameMode::挑战模式;
  clay::Ref<PlateItem> Plate;
  /// The waypoint where a plate stops for its dish.
  int WaitIndex = 12;
  clay::Ref<clay::MeshRenderer> ConveyorBeltRenderer;
  /// The belt texture's travel per move.
  float BeltMoveOffset = 1;

  void Start() override;
  void Update() override;

  /// The current plate takes the dish; `callback` when it is laid out.
  void PutInPlate(ChopFoodItem& foodItem, std::function<void()> callback);
  /// Every plate moves on to the next stop; `callback` 0.3 s later.
  void Move(std::function<void()> callback);
  /// Arcade: one more plate at the start of the belt.
  void AddPlate();
  void OnPlateMoveToTagetPos(PlateItem* plate);

  /// Every plate made, in order; destroyed plates keep their places.
  const std::vector<clay::Ref<PlateItem>>& Plates() const { return _plates; }
  int CurrentPlateIndex() const { return _currentPlateIndex; }
  /// The plate that takes the next dish; null when it is gone.
  PlateItem* CurrentPlate() const;

 private:
  std::vector<clay::Ref<PlateItem>> _plates;
  int _currentPlateIndex = 0;
  std::shared_ptr<clay::render::Material> _beltMaterial;
  clay::Tween _beltTween;

 public:
  BOOST_DESCRIBE_CLASS(PlateControl, (clay::Component),
                       (GameMode, Plate, WaitIndex, ConveyorBeltRenderer, BeltMoveOffset), (), ())
};

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
