#include "game/cook/kitchen/kitchen_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"

namespace Pantrovia::Cook {
namespace {
bool gMoving = false;
}

clay::Camera* KitchenCamera::Main() { return clay::Camera::Main(); }

void KitchenCamera::Kill() {
  if (auto* cam = Main()) clay::Tweens::Kill(&cam->GetTransform());
  gMoving = false;
}

void KitchenCamera::MoveToPoint(glm::vec3 position, glm::quat rotation, float duration,
                                std::function<void()> done) {
  clay::Camera* cam = Main();
  if (!cam) return;
  clay::Transform& t = cam->GetTransform();
  clay::Tweens::Kill(&t);
  gMoving = true;
  clay::Tween::Rotate(t, clay::QuatToEuler(rotation), duration, clay::RotateMode::Fast)
      .SetEase(clay::Ease::Linear);
  clay::Tween::Move(t, position, duration).SetEase(clay::Ease::Linear).OnComplete([done = std::move(done)] {
    gMoving = false;
    if (done) done();
  });
}

bool KitchenCamera::IsMoving() { return gMoving; }

glm::vec3 KitchenCamera::FramedForAspect(glm::vec3 position, glm::quat rotation, glm::vec3 subject,
                                         float share, float aspect, float keep) {
  if (keep <= 0 || aspect <= 0 || aspect >= keep || share <= 0) return position;
  // The engine widens the view by keep / aspect; coming nearer by (1 - 1 / zoom) of the subject's depth
  // makes it that much larger again.
  float zoom = std::pow(keep / aspect, std::min(share, 1.f));
  glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  float depth = glm::dot(subject - position, forward);
  if (depth <= 0) return position;
  return position + forward * depth * (1 - 1 / zoom);
}

glm::vec3 KitchenCamera::FramedForScreen(glm::vec3 position, glm::quat rotation, glm::vec3 subject,
                                         float share) {
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  if (w <= 0 || h <= 0) return position;
  return FramedForAspect(position, rotation, subject, share, float(w) / float(h),
                         clay::Camera::KeepWidthAspect());
}

}  // namespace Pantrovia::Cook
