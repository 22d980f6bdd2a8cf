#pragma once
// The physics world over Bullet. Only the physics folder's sources include this; Bullet stays out of
// the public headers.
//
// Each enabled collider has a state with its Bullet shape. A static collider or a trigger is an actor
// of its own (a plain collision object); colliders under a rigid body are children of that body's
// compound shape. Triggers are always actors of their own, so that they never push anything; their
// overlaps are found by contact tests after each step.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"

namespace clay {

namespace detail {

struct PhysicsActor;

struct ColliderState {
  Collider* collider = nullptr;
  uint64_t sequence = 0;  // order of enabling, for a stable order of results and events
  ColliderShape shape;    // as last built
  glm::vec3 scale{1};
  std::unique_ptr<btCollisionShape> leaf;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;  // mesh colliders
  std::shared_ptr<const MeshData> mesh;                   // kept alive while Bullet reads it
  // A mesh collider's triangle tree at the mesh's own size, built once for its mesh; the leaf scales it,
  // so a collider whose scale changes every frame (on a squashing bone) never builds its tree again.
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  PhysicsActor* actor = nullptr;
  int childIndex = -1;                                 // in the body's compound
  uint64_t version = 0;                                // transform version last read
  btTransform childPose = btTransform::getIdentity();  // relative to the body
};

struct KinematicMotion : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

/// One Bullet collision object: a standalone collider, or a rigid body with its children.
struct PhysicsActor {
  Rigidbody* body = nullptr;                  // set for bodies
  ColliderState* single = nullptr;            // set for standalone colliders
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;  // a body without colliders
  std::vector<ColliderState*> children;
  KinematicMotion motion;
  bool rebuild = true;  // the body's compound or flags must be built again
  uint64_t version = 0;
  // The body settings the Bullet body was built with, to notice changes to the described fields.
  float mass = 0;
  bool kinematic = false;
  float drag = -1, angularDrag = -1;
  int constraints = -1;
  bool useGravity = true;
  bool gravitySet = false;
  CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
  btVector3 keptLinear{0, 0, 0}, keptAngular{0, 0, 0};  // velocities carried over a rebuild

  btRigidBody* Rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

}  // namespace detail

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  /// The body actor of `b`, built and in step with its transform and fields.
  detail::PhysicsActor* Ready(const Rigidbody& b);

  /// Brings Bullet in line with the scene: membership, shapes, body settings and poses.
  void SyncIn();
  void Step(float dt);
  /// The collider a Bullet contact or ray refers to.
  Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
  Rigidbody* BodyOf(const Collider& c) const;
  static detail::ColliderState* StateOf(const Collider& c) { return c._state; }
  const std::vector<std::unique_ptr<detail::ColliderState>>& Colliders() const { return _colliders; }

  btDiscreteDynamicsWorld& World() { return *_world; }
  void SetGravity(const btVector3& g);
  btVector3 Gravity() const { return _gravity; }
  void Reset();

  static btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
  static glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
  static btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
  static glm::quat FromBt(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

 private:
  PhysicsWorld();
  ~PhysicsWorld();
  void Create();
  void Destroy();
  void SyncMembership();
  void Detach(detail::ColliderState& s);
  void AttachStandalone(detail::ColliderState& s);
  void BuildLeaf(detail::ColliderState& s);
  void BuildBody(detail::PhysicsActor& a);
  void SyncBodySettings(detail::PhysicsActor& a);
  void SyncPoses();
  void WriteBack();
  void RemoveObject(btCollisionObject* o);
  void WakeAround(const btCollisionObject* o);
  Rigidbody* FindBodyFor(const Collider& c) const;

  std::unique_ptr<btDefaultCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<btOverlapFilterCallback> _filter;
  std::vector<std::unique_ptr<detail::ColliderState>> _colliders;
  std::vector<std::unique_ptr<detail::PhysicsActor>> _actors;  // standalone colliders and bodies
  bool _membershipDirty = false;
  uint64_t _sequence = 0;
  btVector3 _gravity{0, -9.81f, 0};
};

}  // namespace clay
