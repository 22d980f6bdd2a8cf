/*
 * Builds a ray from the main camera through the pointer, hands it to the physics casts, and
 * supplies the two match tests that the header's templates use on the hits.
 */
#include "framework/core/util/ray_util.h"

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"

namespace Tovaro::Orn {
namespace {

std::optional<clay::Ray> PointerRay() {
  clay::Camera* camera = clay::Camera::Main();
  if (!camera) return std::nullopt;
  auto r = camera->ScreenPointToRay(clay::Input::MousePosition());
  return clay::Ray{r.origin, r.direction};
}

}  // namespace

bool RayUtil::CastNearest(clay::RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  auto ray = PointerRay();
  // Without a camera the cast is skipped and `hit` stays as it was.
  return ray && clay::Physics::Raycast(*ray, hit, maxDistance, layerMask);
}

std::vector<clay::RaycastHit> RayUtil::CastAll(float maxDistance, uint32_t layerMask) {
  auto ray = PointerRay();
  if (!ray) return {};
  return clay::Physics::RaycastAll(*ray, maxDistance, layerMask);
}

bool RayUtil::RaycastHitBySceneObject(const clay::RaycastHit& hit, const clay::Object* object) {
  // Compares identity, so a collider on a child object does not match its parent.
  return hit.collider && object && &hit.collider->GetObject() == object;
}

bool RayUtil::RaycastHitByCollider(const clay::RaycastHit& hit, const clay::Collider* collider) {
  return hit.collider && hit.collider == collider;
}

}  // namespace Tovaro::Orn
