/*
 * Turns a screen point into collider hits, and colliders into screen rectangles, through the first
 * enabled camera on the same object. Enabling registers both services and disabling withdraws
 * them. Both paths narrow the layers by eventMask and the camera's own mask, so a collider is
 * reported as a target only on a layer that a pointer ray can also hit.
 */
#include "engine/physics/physics_raycaster.h"

#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_camera.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/object.h"

namespace clay {

void PhysicsRaycaster::OnEnable() {
  EventSystem::AddRaycaster(this);
  // The lambda holds a bare this, so the id kept in _targets must be used to remove the provider
  // before the component goes away.
  _targets = TouchTargets::AddProvider([this](std::vector<TouchTarget>& out) { ReportTargets(out); });
}

void PhysicsRaycaster::OnDisable() {
  EventSystem::RemoveRaycaster(this);
  TouchTargets::RemoveProvider(_targets);
}

void PhysicsRaycaster::ReportTargets(std::vector<TouchTarget>& out) {
  IPointerCamera* cam = Camera();
  if (!cam) return;
  uint32_t mask = eventMask & cam->PointerLayerMask();
  glm::vec2 screen(float(Screen::Width()), float(Screen::Height()));
  auto& world = PhysicsWorld::Get();
  world.SyncIn();
  std::vector<Collider*> colliders;
  for (auto& s : world.Colliders()) colliders.push_back(s->collider);
  for (Collider* c : colliders) {
    int layer = c->GetObject().Layer();
    // The range check comes before the shift, because shifting a 32-bit value by 32 or more is
    // undefined.
    if (layer < 0 || layer >= 32 || !(mask & (1u << layer))) continue;
    Collider::Bounds b = c->WorldBounds();
    if (b.min.x > b.max.x) continue;
    // The screen rectangle around the bounds' eight corners, all in front of the camera.
    glm::vec2 lo(1e30f), hi(-1e30f);
    bool visible = true;
    for (int i = 0; i < 8 && visible; ++i) {
      // The three low bits of i choose max over min for x, y and z: i = 5 gives max x, min y, max
      // z.
      glm::vec3 corner(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
      auto p = cam->PointerWorldToScreen(corner);
      // One corner without a projection, or behind the camera, drops the whole collider, as no
      // sensible rectangle could be drawn around it.
      visible = p && p->z > 0;
      if (visible) {
        lo = glm::min(lo, glm::vec2(*p));
        hi = glm::max(hi, glm::vec2(*p));
      }
    }
    if (!visible) continue;
    lo = glm::clamp(lo, glm::vec2(0), screen);
    hi = glm::clamp(hi, glm::vec2(0), screen);
    // A rectangle wholly off screen collapses in the clamp: x from -80 to -20 becomes 0 to 0,
    // which leaves no width.
    if (hi.x <= lo.x || hi.y <= lo.y) continue;
    out.push_back({&c->GetObject(), lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
}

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
