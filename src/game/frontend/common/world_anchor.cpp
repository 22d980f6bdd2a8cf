/*
 * Turns the target's world position into a canvas position in LateUpdate, and leaves the picture
 * where it is when a piece is absent.
 */
#include "game/frontend/common/world_anchor.h"

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {

void WorldAnchor::LateUpdate() {
  clay::Camera* camera = clay::Camera::Main();
  auto* rect = dynamic_cast<clay::RectTransform*>(&GetTransform());
  clay::Canvas* canvas = clay::Canvas::Of(GetObject());
  if (!Target || !camera || !rect || !canvas) return;
  glm::vec3 screen = camera->WorldToScreenPoint(Target->Position() + offset);
  glm::vec2 centre(float(clay::Screen::Width()) / 2, float(clay::Screen::Height()) / 2);
  // On a 1920 by 1080 screen with scale factor 2, the pixel (1160, 540) becomes (100, 0).
  rect->SetAnchoredPosition((glm::vec2(screen) - centre) / canvas->ScaleFactor());
  if (copyScale) GetTransform().SetLocalScale(Target->LossyScale());
}

}  // namespace Pantrovia
