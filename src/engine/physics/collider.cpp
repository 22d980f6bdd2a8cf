/*
 * Connects collider components to the physics world and describes their shapes to it. Enabling a
 * collider registers it and disabling it takes it out; the state pointer is set in between.
 * Queries first bring the world up to date with the scene, then read the result from Bullet's
 * objects. The Shape methods return unscaled values, which the world compares with those it last
 * built from.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_registry.h"

namespace clay {

Collider::~Collider() {
  // Normally OnDisable has left the world already; a collider destroyed without callbacks leaves here.
  if (_state) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

Rigidbody* Collider::AttachedRigidbody() const {
  if (!_state) return nullptr;
  auto& world = PhysicsWorld::Get();
  // A collider just enabled or re-parented gets its actor in this sync; before it the answer could
  // be out of date.
  world.SyncIn();
  return world.BodyOf(*this);
}

Collider::Bounds Collider::WorldBounds() const {
  if (!_state) return {};
  auto& world = PhysicsWorld::Get();
  world.SyncIn();
  // Checked again because the sync is what creates the actor and the leaf.
  if (!_state || !_state->actor || !_state->leaf) return {};
  const btCollisionObject* o = _state->actor->object.get();
  btTransform pose = o->getWorldTransform();
  // A standalone object's transform is already the shape's own pose, centre included; a body's is
  // the body's pose, so the child's pose within it is added.
  if (!_state->actor->single) pose = pose * _state->childPose;
  btVector3 lo, hi;
  _state->leaf->getAabb(pose, lo, hi);
  return {PhysicsWorld::FromBt(lo), PhysicsWorld::FromBt(hi)};
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.axis = direction;
  return s;
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  // A plain pointer, enough to notice a swapped mesh; the world takes its own shared reference
  // when it builds the shape.
  s.mesh = sharedMesh.get();
  return s;
}

void RegisterPhysicsTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<ForceMode>(m, "Clay.ForceMode");
  RegisterEnum<CollisionDetectionMode>(m, "Clay.CollisionDetectionMode");
  RegisterComponent<Collider>(m, "Clay.Collider");
  RegisterComponent<BoxCollider>(m, "Clay.BoxCollider");
  RegisterComponent<SphereCollider>(m, "Clay.SphereCollider");
  RegisterComponent<CapsuleCollider>(m, "Clay.CapsuleCollider");
  RegisterComponent<MeshCollider>(m, "Clay.MeshCollider");
  RegisterComponent<Rigidbody>(m, "Clay.Rigidbody");
  RegisterComponent<PhysicsRaycaster>(m, "Clay.PhysicsRaycaster");
}

}  // namespace clay
