#include "engine/physics/physics_raycaster.h"

#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace clay {

void PhysicsRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

IPointerCamera* PhysicsRaycaster::Camera() const {
  for (auto& c : GetObject().Components())
    if (auto* cam = dynamic_cast<IPointerCamera*>(c.get()); cam && c->IsActiveAndEnabled()) return cam;
  return nullptr;
}

void PhysicsRaycaster::RaycastPointer(glm::vec2 screen, std::vector<PointerHit>& hits) {
  IPointerCamera* cam = Camera();
  if (!cam) {
    if (_warned) return;
    _warned = true;
    LogWarning(
        "the PhysicsRaycaster on '{}' has no enabled camera beside it; add one or remove the raycaster",
        GetObject().Path());
    return;
  }
  auto ray = cam->PointerRay(screen);
  if (!ray) return;
  for (const RaycastHit& h :
       Physics::RaycastAll(*ray, cam->PointerRayLength(), eventMask & cam->PointerLayerMask())) {
    PointerHit p;
    p.object = &h.collider->GetObject();
    p.cameraDepth = cam->PointerDepth();
    p.distance = h.distance;
    p.worldPosition = h.point;
    p.worldNormal = h.normal;
    p.screenPosition = screen;
    p.textureCoord = h.textureCoord;
    hits.push_back(p);
  }
}

}  // namespace clay
