#include "game/restaurant/customer/scene_pin.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/restaurant/customer/customer_floor.h"

namespace Pantrovia {

void ScenePin::Place() {
  if (!Target) return;
  clay::Transform& t = GetTransform();
  glm::vec3 outer = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1);
  // A layer shrunk away to hide its pictures has no place to put them in.
  if (std::abs(outer.x) < 1e-6f || std::abs(outer.y) < 1e-6f) return;
  const CustomerFloor& floor = CustomerFloor::Current();
  glm::vec3 point = Target->Position() + lift;
  // A point behind the camera (one turned away to the kitchen) has no place on the screen: the picture
  // waits where it last stood.
  if (clay::Camera* camera = floor.GetMainCamera(); camera && camera->WorldToScreenPoint(point).z <= 0)
    return;
  glm::vec3 at = floor.SceneToUI(point);
  glm::vec3 own = t.LossyScale();
  glm::vec3 toTip(tip.x * own.x, tip.y * own.y, 0);
  glm::vec3 up(rise.x * std::abs(outer.x), rise.y * std::abs(outer.y), 0);
  t.SetPosition(at - toTip + up);
  if (keepOnScreen) KeepOnScreen();
}

void ScenePin::KeepOnScreen() {
  auto* rect = dynamic_cast<clay::RectTransform*>(&GetTransform());
  clay::Canvas* canvas = clay::Canvas::Of(GetObject());
  if (!rect || !canvas) return;
  clay::RectTransform& root = canvas->RootCanvas().Root();
  clay::Rect screen = root.GetRect();
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec3 corner : rect->WorldCorners()) {
    glm::vec2 p(root.InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 shift(0);
  for (int i = 0; i < 2; ++i) {
    if (hi[i] - lo[i] > screen.Size()[i]) continue;  // larger than the screen: left as it is
    if (lo[i] < screen.Min()[i]) shift[i] = screen.Min()[i] - lo[i];
    if (hi[i] > screen.Max()[i]) shift[i] = screen.Max()[i] - hi[i];
  }
  if (shift == glm::vec2(0)) return;
  glm::vec3 move = root.TransformPoint(glm::vec3(shift, 0)) - root.TransformPoint(glm::vec3(0));
  GetTransform().SetPosition(GetTransform().Position() + move);
}

ScenePin* ScenePin::Pin(clay::Object& picture, clay::Transform* target, glm::vec3 lift, glm::vec2 tip) {
  auto* pin = picture.GetComponent<ScenePin>();
  if (!target) {
    if (pin) pin->Target = nullptr;
    return pin;
  }
  if (!pin) pin = picture.AddComponent<ScenePin>();
  pin->Target = target;
  pin->lift = lift;
  pin->tip = tip;
  pin->rise = glm::vec2(0);
  pin->Place();
  return pin;
}

glm::vec2 ScenePin::TailOf(clay::Object& picture) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&picture.GetTransform());
  if (!rect) return glm::vec2(0);
  auto* image = picture.GetComponent<clay::Image>();
  if (!image || !image->sprite) return glm::vec2(0);
  return rect->GetRect().PointAt(image->sprite->pivot);
}

}  // namespace Pantrovia
