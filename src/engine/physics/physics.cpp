/*
 * Answers ray and sphere queries by running Bullet tests and turning their results back into
 * colliders. Both ray queries go through Cast, which brings Bullet in line with the scene, gathers
 * hits in RayHits and sorts them by distance; the sphere query takes a similar path with a contact
 * test. Layers and triggers are filtered here, in Wanted, once Bullet has reported a touch.
 * Queries, gravity, stepping and reset all work on the one world from PhysicsWorld::Get().
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/mesh_data.h"
#include "engine/base/clock.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

using detail::ColliderState;
using detail::PhysicsActor;

bool Wanted(const Collider* c, uint32_t layerMask, QueryTriggers triggers) {
  if (!c) return false;
  if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
  int layer = c->GetObject().Layer();
  // The range check comes before the shift, since shifting by a negative count or by 32 and more
  // is undefined. With the default ray mask, layer 2 finds its bit cleared and is refused.
  return layer >= 0 && layer < 32 && (layerMask & (1u << layer));
}

/// Weights of `p` on the triangle's corners (p is on or near its plane).
glm::vec3 Barycentric(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  glm::vec3 v0 = b - a, v1 = c - a, v2 = p - a;
  float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
  float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
  float den = d00 * d11 - d01 * d01;
  // den is the square of twice the triangle's area, so a collapsed triangle would divide by nearly
  // zero; its first corner takes all the weight instead. For corners (0,0), (1,0), (0,1) and p at
  // (0.25,0.5), den is 1 and the weights are 0.25, 0.25 and 0.5.
  if (std::abs(den) < 1e-20f) return {1, 0, 0};
  float v = (d11 * d20 - d01 * d21) / den;
  float w = (d00 * d21 - d01 * d20) / den;
  return {1 - v - w, v, w};
}

void FillTriangle(RaycastHit& hit, const MeshCollider& mc, int triangle) {
  const MeshData* m = mc.sharedMesh.get();
  // Returning here leaves triangleIndex at -1. With 6 indices, triangle 1 ends at index 5 and
  // passes, while triangle 2 would end at 8.
  if (!m || triangle < 0 || size_t(triangle) * 3 + 2 >= m->indices.size()) return;
  uint32_t i0 = m->indices[size_t(triangle) * 3], i1 = m->indices[size_t(triangle) * 3 + 1],
           i2 = m->indices[size_t(triangle) * 3 + 2];
  // The mesh's positions are in its own space, so the world hit point has to be taken there before
  // weighing it against the corners.
  glm::vec3 local = mc.GetTransform().InverseTransformPoint(hit.point);
  hit.triangleIndex = triangle;
  hit.barycentricCoordinate = Barycentric(local, m->positions[i0], m->positions[i1], m->positions[i2]);
  if (m->uvs.size() == m->positions.size()) {
    glm::vec3 w = hit.barycentricCoordinate;
    hit.textureCoord = m->uvs[i0] * w.x + m->uvs[i1] * w.y + m->uvs[i2] * w.z;
  }
}

/// Collects each collider's nearest hit along a ray.
struct RayHits : btCollisionWorld::RayResultCallback {
  PhysicsWorld& world;
  btVector3 from, to;
  uint32_t mask;
  QueryTriggers triggers;
  bool nearestOnly;
  std::vector<RaycastHit> hits;

  RayHits(PhysicsWorld& w, btVector3 f, btVector3 t, uint32_t m, QueryTriggers q, bool nearest)
      : world(w), from(f), to(t), mask(m), triggers(q), nearestOnly(nearest) {}

  // Keeps Bullet's collision groups out of the decision; addSingleResult filters by layer and
  // trigger instead.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_collisionObject;
    auto* actor = static_cast<PhysicsActor*>(o->getUserPointer());
    if (!actor) return m_closestHitFraction;
    Collider* c = nullptr;
    int triangle = -1;
    if (actor->single) {
      c = actor->single->collider;
      if (r.m_localShapeInfo) triangle = r.m_localShapeInfo->m_triangleIndex;
    } else if (!r.m_localShapeInfo) {
      c = world.ColliderOf(o, 0);  // a body whose one convex collider is its shape
    } else if (r.m_localShapeInfo->m_shapePart < 0) {
      // A convex child of a compound: the triangle index is the child's index.
      c = world.ColliderOf(o, r.m_localShapeInfo->m_triangleIndex);
    } else {
      triangle = r.m_localShapeInfo->m_triangleIndex;
      c = MeshChildHit(*actor, r.m_hitFraction);
    }
    // A refused hit leaves the fraction as it was, so an ignored trigger in front of a wall
    // doesn't cut the ray short and hide the wall.
    if (!Wanted(c, mask, triggers)) return m_closestHitFraction;
    RaycastHit h;
    h.collider = c;
    h.rigidbody = world.BodyOf(*c);
    btVector3 p = from.lerp(to, r.m_hitFraction);
    btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.point = PhysicsWorld::FromBt(p);
    h.normal = glm::normalize(PhysicsWorld::FromBt(n));
    h.distance = (p - from).length();
    if (triangle >= 0)
      if (auto* mc = dynamic_cast<MeshCollider*>(c)) FillTriangle(h, *mc, triangle);
    // A mesh can report several triangles along one ray. Each collider keeps a single entry, so
    // hits at distance 4 and then 2 leave the one at 2.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& x) { return x.collider == c; });
    if (same == hits.end())
      hits.push_back(h);
    else if (h.distance < same->distance)
      *same = h;
    m_collisionObject = o;
    // For the nearest hit alone, what lies beyond this one need not be tested.
    if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    // For RaycastAll the fraction has not been lowered, so colliders farther along are still
    // reported.
    return m_closestHitFraction;
  }

  /// A compound reports a mesh child's triangle without saying which child: cast at each mesh child.
  Collider* MeshChildHit(const PhysicsActor& a, float fraction) const {
    // The child whose own hit fraction lies closest to the reported one wins. For a reported 0.40
    // and children hit at 0.40 and 0.65, the errors are 0 and 0.25, so the first is taken.
    // Fractions compare directly because both casts use the same from and to.
    Collider* best = nullptr;
    float bestError = 1e30f;
    btTransform body = a.object->getWorldTransform();
    for (ColliderState* s : a.children) {
      if (s->shape.kind != ColliderShape::Kind::Mesh) continue;
      btTransform childWorld = body * s->childPose;
      btCollisionObject probe;
      // The probe only borrows the leaf, which stays owned by its ColliderState.
      probe.setCollisionShape(s->leaf.get());
      probe.setWorldTransform(childWorld);
      btCollisionWorld::ClosestRayResultCallback one(from, to);
      btTransform f(btQuaternion::getIdentity(), from), t(btQuaternion::getIdentity(), to);
      btCollisionWorld::rayTestSingle(f, t, &probe, s->leaf.get(), childWorld, one);
      if (!one.hasHit()) continue;
      float error = std::abs(one.m_closestHitFraction - fraction);
      if (error < bestError) {
        bestError = error;
        best = s->collider;
      }
    }
    return best;
  }
};

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggers triggers,
                             bool nearestOnly) {
  float len = std::min(maxDistance, Physics::kMaxRayDistance);
  glm::vec3 dir = ray.direction;
  // Written as !(len > 0) so that a NaN distance is refused along with zero and negative ones. A
  // direction shorter than about 1e-6 can't be normalized reliably and yields no hits.
  if (!(len > 0) || glm::dot(dir, dir) < 1e-12f) return {};
  // Makes len a world distance: direction (0,0,5) with maxDistance 10 ends 10 units away, not 50.
  dir = glm::normalize(dir);
  auto& world = PhysicsWorld::Get();
  // Must come before the ray test, or transforms changed since the last sync would be missed.
  world.SyncIn();
  btVector3 from = PhysicsWorld::ToBt(ray.origin), to = PhysicsWorld::ToBt(ray.origin + dir * len);
  RayHits cb(world, from, to, mask, triggers, nearestOnly);
  world.World().rayTest(from, to, cb);
  // Needed even for the nearest hit: a box at 0.8 met before one at 0.3 leaves both in hits. Equal
  // distances fall back to the order of enabling, so results don't depend on Bullet's traversal.
  std::stable_sort(cb.hits.begin(), cb.hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return PhysicsWorld::StateOf(*a.collider)->sequence < PhysicsWorld::StateOf(*b.collider)->sequence;
  });
  return cb.hits;
}

struct SphereContacts : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  std::vector<Collider*> found;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // A positive distance is a gap, which Bullet can report for shapes that are merely close.
    if (cp.getDistance() > 0) return 0;
    // The probe may be on either side of the contact, so the other side is picked by comparing
    // objects.
    const btCollisionObjectWrapper* w = w0->getCollisionObject() == self ? w1 : w0;
    for (; w; w = w->m_parent)
      if (auto* s = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer())) {
        if (std::find(found.begin(), found.end(), s->collider) == found.end()) found.push_back(s->collider);
        break;
      }
    return 0;
  }
};

// Physics::Reset leaves this set, so a later Install doesn't add a second step per fixed frame.
bool gInstalled = false;

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
  auto hits = Cast(ray, maxDistance, layerMask, triggers, true);
  // On a miss the caller's hit is left untouched.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
  return Cast(ray, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  auto& world = PhysicsWorld::Get();
  world.SyncIn();
  // A zero or negative radius becomes a tiny sphere, so the query then acts as a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), PhysicsWorld::ToBt(center)));
  SphereContacts cb;
  cb.self = &probe;
  world.World().contactTest(&probe, cb);
  std::vector<Collider*> out;
  for (Collider* c : cb.found)
    if (Wanted(c, layerMask, triggers)) out.push_back(c);
  // Contacts arrive in Bullet's order; sorting by sequence gives callers a repeatable one.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) {
    return PhysicsWorld::StateOf(*a)->sequence < PhysicsWorld::StateOf(*b)->sequence;
  });
  return out;
}

glm::vec3 Physics::Gravity() { return PhysicsWorld::FromBt(PhysicsWorld::Get().Gravity()); }
void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Get().SetGravity(PhysicsWorld::ToBt(gravity)); }

void Physics::Step() { PhysicsWorld::Get().Step(Clock::FixedDeltaTime()); }

void Physics::Install() {
  if (gInstalled) return;
  gInstalled = true;
  Engine::AddSystem(FramePhase::AfterFixed, [] { Physics::Step(); });
}

void Physics::Reset() { PhysicsWorld::Get().Reset(); }

}  // namespace clay
