#pragma once
// What the two plating games share: a food dragged by one player's finger on a plane facing the table's
// camera, dropped by a ray from that camera through the finger onto the plate (a collider named with
// "盘子") or the table's option area ("选项可停留区域"); a wrong food refused with a shake and sent home;
// a placed food popped into place; and the see-through look of a wanted food. The plate's collider is the
// drop's tolerance: a drop anywhere over it counts.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/foundation/gesture/drag_object_gesture.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::LittleGame {

inline constexpr const char* kPlateColliderName = "盘子";
inline constexpr const char* kOptionAreaName = "选项可停留区域";
/// How far a drop's ray reaches.
inline constexpr float kDropRayLength = 50;
/// Going home (a miss, a refusal) takes this long, linearly.
inline constexpr float kFoodHomeSeconds = 0.3f;

/// Where a released food was dropped.
enum class FoodDrop { Nothing, Plate, OptionArea };

/// The colliders under `screen`, as `camera` sees it, in the order the physics query gives them: the first
/// named with the plate, or with the option area when `withOptionArea`, decides.
FoodDrop FindFoodDrop(const clay::Camera& camera, glm::vec2 screen, bool withOptionArea);

/// One food's drag: the gesture on the object a finger presses, this player's touches, the drop's test.
class FoodDrag {
 public:
  /// Finds or adds the gesture on `grab`: `camera` makes its rays, the dragged object follows the finger
  /// on the plane through `planePoint` facing the camera, and it starts switched off. `down` runs at the
  /// press; `drop` at the release, with what lay under this player's finger.
  void Attach(clay::Object& grab, clay::Camera* camera, glm::vec3 planePoint, int playerCode,
              bool withOptionArea, std::function<void()> down, std::function<void(FoodDrop)> drop);
  /// The object that follows the finger (the grabbed object itself by default).
  void SetDragObject(clay::Transform* food);
  void SetDragLayer(int layer);
  void SetEnabled(bool on);
  bool Enabled() const;
  bool Held() const;
  /// This player's last touch, refreshed every frame by the gesture while held and by `Track`.
  glm::vec2 Touch() const;
  void Track();
  DragObjectGesture* Gesture() const { return _gesture.Get(); }

 private:
  clay::Ref<DragObjectGesture> _gesture;
  clay::Ref<clay::Camera> _camera;
  std::shared_ptr<TwoPlayerInputControl> _input;
  bool _withOptionArea = true;
};

/// A food goes home: back to scale one and to `rest` (local or world) in 0.3 s, linearly; then `done`
/// (unless `owner` is gone). Its running tweens are stopped first.
void MoveFoodHome(clay::Component& owner, clay::Transform& food, glm::vec3 rest, bool local,
                  std::function<void()> done);
/// A refused food: the table's view shakes (the camera's holder when given, else the scene's shaker).
void ShakeForRefusal(clay::Transform* cameraHolder);
/// A food pops into place: from its scale to `peak` times it in `up` s, then to one in `down` s, linearly.
clay::Tween PopFood(clay::Component& owner, clay::Transform& food, float peak, float up, float down,
                    std::function<void()> done);
/// A private copy of the first material under `food`, given to every renderer under it, blended so that
/// its opacity can change.
std::shared_ptr<clay::render::Material> ShareFoodMaterial(clay::Object& food);
/// The opacity of a food's material: its "_Alpha" and its tint's alpha.
void SetFoodOpacity(clay::render::Material& material, float alpha);

/// A sparkle where a food lands or appears, kept for reuse: the first one ready, or a new copy of the
/// template under its owner; it plays at a point (its first child's particles) and is ready again after
/// half a second.
class FoodEffects {
 public:
  static constexpr float kShowSeconds = 0.5f;
  void Show(clay::Component& owner, const clay::Object* templ, clay::Transform& point);
  void Recycle(clay::Transform& effect) { _ready.emplace_back(&effect); }
  int Ready() const { return int(_ready.size()); }

 private:
  std::vector<clay::Ref<clay::Transform>> _ready;
};

}  // namespace Pantrovia::LittleGame
