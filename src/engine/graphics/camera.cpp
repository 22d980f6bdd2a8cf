/*
 * Turns a scene camera's settings into a render::Camera and answers coordinate and pointer queries
 * from it. Cameras enter a shared list in OnEnable and leave it in OnDisable; All filters and
 * sorts that list, and Main searches the result. Each conversion between world and screen calls
 * ToRender again, so it follows the transform and fields as they are at that moment.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

float gKeepWidthAspect = 0;

// A function-local static is built on first use, so the list exists however early a camera is
// enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

// Zero, negative values and NaN are all stored as 0, which means no limit.
void Camera::SetKeepWidthAspect(float aspect) { gKeepWidthAspect = aspect > 0 ? aspect : 0; }
float Camera::KeepWidthAspect() { return gKeepWidthAspect; }

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
  // Entries whose camera is gone are swept out along with this one.
  std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> out;
  for (auto& c : EnabledCameras())
    if (Camera* cam = c.Get(); cam && cam->IsActiveAndEnabled()) out.push_back(cam);
  // The sort is stable, so cameras of equal depth keep the order in which they were enabled.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::Main() {
  // With several tagged cameras, the one of lowest depth is returned.
  for (Camera* c : All())
    if (c->GetObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

render::Camera Camera::ToRender() const {
  render::Camera c;
  const Transform& t = GetTransform();
  // The render camera ignores scale: rebuild the pose from position and rotation.
  c.cameraToWorld = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  c.orthographic = orthographic;
  c.fieldOfView = fieldOfView;
  c.orthographicSize = orthographicSize;
  c.nearClip = nearClip;
  c.farClip = farClip;
  c.shadowDistance = shadowDistance;
  c.viewport = viewport;
  c.clear = clear == CameraClear::Color   ? render::ClearMode::Color
            : clear == CameraClear::Depth ? render::ClearMode::Depth
                                          : render::ClearMode::None;
  c.background = background;
  c.depth = depth;
  c.layerMask = cullingMask;
  c.target = targetTexture;
  // A narrower screen than the scenes are made for shows more above and below, not less at the sides.
  // A camera drawing into a texture keeps its view; the texture has its own shape.
  if (!targetTexture) c.keepWidthAspect = gKeepWidthAspect;
  return c;
}

void Camera::CollectImageEffects(render::Camera& out) const {
  for (const auto& component : GetObject().Components())
    if (auto* effect = dynamic_cast<const ICameraImageEffect*>(component.get());
        effect && component->Enabled())
      if (auto made = effect->CameraImageEffect()) out.imageEffects.push_back(std::move(made));
}

glm::ivec2 Camera::TargetSize() const {
  // With a target texture, screen points are pixels of that texture.
  if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
  return {Screen::Width(), Screen::Height()};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return render::WorldToScreen(ToRender(), TargetSize(), world);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return render::ScreenToWorld(ToRender(), TargetSize(), screen);
}

render::Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return render::ScreenPointToRay(ToRender(), TargetSize(), screen);
}

std::optional<Ray> Camera::PointerRay(glm::vec2 screen) const {
  if (targetTexture) return std::nullopt;  // a camera drawing into a texture takes no touches
  auto px = render::ViewportPixels(ToRender(), TargetSize());
  // The left and bottom edges count as inside, the right and top do not: a viewport 100 pixels
  // wide from x 0 takes 0 up to just under 100, so its neighbour starting at 100 does not share
  // the edge.
  if (screen.x < float(px.x) || screen.y < float(px.y) || screen.x >= float(px.x + px.width) ||
      screen.y >= float(px.y + px.height))
    return std::nullopt;
  auto r = ScreenPointToRay(screen);
  return Ray{r.origin, r.direction};
}

}  // namespace clay
