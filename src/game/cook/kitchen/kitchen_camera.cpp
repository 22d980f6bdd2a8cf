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

KitchenCamera::Pose KitchenCamera::FramedForAspect(glm::vec3 position, glm::quat rotation, glm::vec3 subject,
                                                   float share, float aspect, float keep, float lift,
                                                   float fieldOfView) {
  if (keep <= 0 || aspect <= 0 || aspect >= keep) return {position, rotation};
  share = std::clamp(share, 0.f, 1.f);
  lift = std::clamp(lift, 0.f, 1.f);
  // The engine widens the view by keep / aspect; coming nearer by (1 - 1 / zoom) of the subject's depth
  // makes it that much larger again.
  float widening = keep / aspect;
  float zoom = std::pow(widening, share);
  glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  float depth = glm::dot(subject - position, forward);
  if (depth <= 0) return {position, rotation};
  glm::vec3 at = position + forward * depth * (1 - 1 / zoom);
  // The made-for view's lowest line of sight is atan(tan(half the field)) under its middle; the narrow
  // one, nearer, looks widening / zoom times as far down in tangent. Turning up by the difference brings
  // its lowest line back to the made-for one's (a turn about the local right by a negative angle raises
  // the view's +z towards its +y).
  float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2);
  float turn = lift * (std::atan(tanHalf * widening / zoom) - std::atan(tanHalf));
  return {at, rotation * glm::angleAxis(-turn, glm::vec3(1, 0, 0))};
}

KitchenCamera::Pose KitchenCamera::FramedForScreen(glm::vec3 position, glm::quat rotation, glm::vec3 subject,
                                                   float share, float lift) {
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  if (w <= 0 || h <= 0) return {position, rotation};
  clay::Camera* cam = Main();
  return FramedForAspect(position, rotation, subject, share, float(w) / float(h),
                         clay::Camera::KeepWidthAspect(), lift, cam ? cam->fieldOfView : 60.f);
}

}  // namespace Pantrovia::Cook
