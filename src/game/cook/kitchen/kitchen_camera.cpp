#include "game/cook/kitchen/kitchen_camera.h"

#include "engine/flow/tween.h"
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

}  // namespace Pantrovia::Cook
