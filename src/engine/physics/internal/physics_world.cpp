/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world, and writes simulated poses
 * back to their transforms. Adding a component just records it; SyncIn later assigns colliders to
 * bodies, rebuilds what changed and copies poses in. Step runs that sync, simulates, writes back,
 * moves the colliders that ride on bodies and then processes triggers. Transform version numbers
 * tell movement made by the scene from movement already known here. Bullet holds raw pointers to
 * shapes and objects, so much of the order below is about detaching before freeing.
 */
#include "engine/physics/internal/physics_world.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/assets/mesh_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/internal/triggers.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

using detail::ColliderState;
using detail::PhysicsActor;

// Lower bound for half extents, radii and mesh scales, so that a collider flattened to zero still
// gives Bullet a usable shape.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;  // Bullet's default, shrunk for small boxes below

/// Pairs Bullet must simulate: a dynamic body with anything solid. Triggers are found by contact tests,
/// and static or kinematic things never push each other.
struct SolidPairsOnly : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    // This flag is how a trigger is marked on its Bullet object, see AttachStandalone.
    if (a->hasContactResponse() == false || b->hasContactResponse() == false) return false;
    return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  }
};

btTransform PoseOf(const Transform& t) {
  // Scale is left out, as a btTransform is used here for rotation and position alone; it goes into
  // the shapes and the centre offset instead.
  return btTransform(PhysicsWorld::ToBt(t.Rotation()), PhysicsWorld::ToBt(t.Position()));
}

/// The collider's shape pose in the world: its object's pose, moved by its scaled centre.
btTransform ShapePose(const ColliderState& s) {
  const Transform& t = s.collider->GetTransform();
  btTransform pose = PoseOf(t);
  glm::vec3 offset = s.collider->center * t.LossyScale();
  // The pose turns the offset with the object: centre (0, 1, 0) at scale 2 lies two units along
  // the object's own y axis, not the world's.
  if (offset != glm::vec3(0)) pose.setOrigin(pose * PhysicsWorld::ToBt(offset));
  return pose;
}

/// Bullet damps by (1 - d) to the power of the step; a drag of k loses velocity as v / (1 + k dt) a step.
float ToDamping(float drag) {
  if (drag <= 0) return 0;
  double dt = Clock::kFixedStep;
  // Solves (1 - d)^dt = 1 / (1 + k dt) for d. With a step of 0.02 and a drag of 1, d is 1 -
  // 1.02^-50, about 0.63.
  return float(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}

bool Close(const btTransform& a, const btTransform& b) {
  // The absolute value of the dot product is taken because a quaternion and its negative are the
  // same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components may still leave the world while the process exits.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() { Create(); }
PhysicsWorld::~PhysicsWorld() { Destroy(); }

void PhysicsWorld::Create() {
  // The contact pools start small: a scene here keeps a few hundred touching pairs at most (a hundred popcorn
  // kernels in a pot), and a pool that runs out takes its next blocks from the heap. The library's 4096
  // of each held 4.2 MiB in every world from its creation.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  _config = std::make_unique<btDefaultCollisionConfiguration>(pools);
  _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps plain pointers to the four objects made above, so they must exist first and
  // outlive it.
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                     _config.get());
  _filter = std::make_unique<SolidPairsOnly>();
  // The pair cache does not own the filter; _filter keeps it alive until the world is gone.
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  _world->setGravity(_gravity);
}

void PhysicsWorld::Destroy() {
  // Components may outlive this world. With their pointers cleared, a later RemoveCollider or
  // RemoveBody returns at once instead of touching freed state.
  for (auto& s : _colliders) s->collider->_state = nullptr;
  for (auto& a : _actors) {
    if (a->body) a->body->_actor = nullptr;
    // A broadphase handle means the object is in the world; it must leave before its memory is
    // released.
    if (a->object && a->object->getBroadphaseHandle()) RemoveObject(a->object.get());
  }
  // Actors go before collider states, since their objects and compounds point at the leaf shapes
  // the states own.
  _actors.clear();
  _colliders.clear();
  _world.reset();
  _filter.reset();
  _solver.reset();
  _broadphase.reset();
  _dispatcher.reset();
  _config.reset();
}

void PhysicsWorld::Reset() {
  // Components that are still enabled are not carried over: they are in the new world once
  // AddCollider or AddBody is called for them again.
  Destroy();
  _gravity = btVector3(0, -9.81f, 0);
  _membershipDirty = false;
  detail::ResetTriggers();
  Create();
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider& c) {
  if (c._state) return;
  auto s = std::make_unique<ColliderState>();
  s->collider = &c;
  // Rising numbers give a body's children a fixed order, see the sort in BuildBody.
  s->sequence = ++_sequence;
  c._state = s.get();
  _colliders.push_back(std::move(s));
  // No Bullet object is made yet; the next sync finds out whether the collider belongs to a body
  // or stands alone.
  _membershipDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  ColliderState* s = c._state;
  if (!s) return;
  // Must come before the erase below, which frees the leaf shape Bullet may still be using.
  Detach(*s);
  c._state = nullptr;
  std::erase_if(_colliders, [&](const auto& p) { return p.get() == s; });
}

void PhysicsWorld::AddBody(Rigidbody& b) {
  if (b._actor) return;
  auto a = std::make_unique<PhysicsActor>();
  a->body = &b;
  b._actor = a.get();
  _actors.push_back(std::move(a));
  // Colliders already in the world may now belong to this body, so membership is worked out again.
  _membershipDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
  PhysicsActor* a = b._actor;
  if (!a) return;
  // Taken out while the actor still owns the object; the erase below destroys both.
  if (a->object && a->object->getBroadphaseHandle()) RemoveObject(a->object.get());
  // Its colliders become static (or join a body further up) at the next sync.
  for (ColliderState* s : a->children) {
    s->actor = nullptr;
    s->childIndex = -1;
  }
  b._actor = nullptr;
  std::erase_if(_actors, [&](const auto& p) { return p.get() == a; });
  _membershipDirty = true;
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const {
  // Walked for every trigger every step: the type is compared directly (Rigidbody is final) rather
  // than cast, and no list is built.
  for (Object* o = &c.GetObject(); o; o = o->Parent())
    for (auto& component : o->Components())
      if (typeid(*component) == typeid(Rigidbody)) {
        auto* b = static_cast<Rigidbody*>(component.get());
        // A body that has not joined the world, or is about to be destroyed, is passed over and
        // the search goes on upwards, so the nearest usable body wins.
        if (b->_actor && !b->DestroyPending()) return b;
      }
  return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& c) const {
  if (c._state && c._state->actor && c._state->actor->body) return c._state->actor->body;
  // Triggers are actors of their own but still move with (and report) the body above them.
  return c.isTrigger ? FindBodyFor(c) : nullptr;
}

void PhysicsWorld::RemoveObject(btCollisionObject* o) {
  // Done first, because the search needs the object's broadphase handle, which removal takes away.
  WakeAround(o);
  // Rigid bodies need their own removal call, as the dynamics world also keeps them in lists of
  // its own.
  if (auto* rb = btRigidBody::upcast(o))
    _world->removeRigidBody(rb);
  else
    _world->removeCollisionObject(o);
}

void PhysicsWorld::WakeAround(const btCollisionObject* o) {
  // Bodies resting on something that leaves must fall.
  if (!o->getBroadphaseHandle()) return;
  btVector3 lo, hi;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
      // The leaving object may wake itself here, which does no harm.
      if (!other->isStaticOrKinematicObject()) other->activate(true);
      return true;
    }
  } waker;
  // Touching bodies can rest with a small gap between them, so the box is widened by 0.05 on each
  // side to reach them.
  btVector3 pad(0.05f, 0.05f, 0.05f);
  _broadphase->aabbTest(lo - pad, hi + pad, waker);
}

void PhysicsWorld::Detach(ColliderState& s) {
  PhysicsActor* a = s.actor;
  if (!a) return;
  // A standalone actor exists for this one collider and goes with it; a body's actor stays and is
  // rebuilt without the collider.
  if (a->single) {
    if (a->object->getBroadphaseHandle()) RemoveObject(a->object.get());
    std::erase_if(_actors, [&](const auto& p) { return p.get() == a; });
  } else {
    // The compound refers to the leaf: take the body out and drop the compound before the leaf goes.
    if (a->object && a->object->getBroadphaseHandle()) {
      btRigidBody* rb = a->Rigid();
      // Saved here because BuildBody reads the velocities only from a body that is still in the
      // world, and this one is about to leave it.
      a->keptLinear = rb->getLinearVelocity();
      a->keptAngular = rb->getAngularVelocity();
      RemoveObject(a->object.get());
    }
    if (!a->empty) a->empty = std::make_unique<btEmptyShape>();
    // The object always needs a shape to point at; the empty one fills in until BuildBody sets the
    // next.
    if (a->object) a->object->setCollisionShape(a->empty.get());
    a->compound.reset();
    std::erase(a->children, &s);
    a->rebuild = true;
  }
  s.actor = nullptr;
  s.childIndex = -1;
}

void PhysicsWorld::SyncMembership() {
  for (int pass = 0; pass < 2 && _membershipDirty; ++pass) {
    // Cleared before the walk, so that a change marked during it is not lost but gets the second
    // pass.
    _membershipDirty = false;
    for (auto& sp : _colliders) {
      ColliderState& s = *sp;
      // A trigger never joins a compound, since the lack of contact response is a flag of a whole
      // Bullet object and would apply to the entire body.
      Rigidbody* body = s.collider->isTrigger ? nullptr : FindBodyFor(*s.collider);
      PhysicsActor* want = body ? body->_actor : nullptr;
      bool trigger = s.collider->isTrigger;
      if (want) {
        if (s.actor == want) continue;
        Detach(s);
        s.actor = want;
        // The shape is not added here: several colliders may join in one sync, and BuildBody then
        // builds the compound once for them.
        want->children.push_back(&s);
        want->rebuild = true;
      } else {
        bool standaloneNow = s.actor && s.actor->single;
        // Read from the object rather than the component, so that a switched isTrigger shows up as
        // a difference and the actor is made anew.
        bool triggerNow = standaloneNow && !s.actor->object->hasContactResponse();
        if (standaloneNow && triggerNow == trigger) continue;
        Detach(s);
        AttachStandalone(s);
      }
    }
  }
}

// ---- shapes ----

void PhysicsWorld::BuildLeaf(ColliderState& s) {
  // The shape and scale used are recorded; SyncIn and BuildBody compare them with the component to
  // see whether the leaf is out of date.
  s.shape = s.collider->Shape();
  s.scale = s.collider->GetTransform().LossyScale();
  // A mirrored object has negative scale, while sizes must be positive.
  glm::vec3 k = glm::abs(s.scale);
  const ColliderShape& d = s.shape;
  // The leaf first: a mesh's scales the tree below it.
  s.leaf.reset();
  // The triangle tree is costly to build, so it is kept while the mesh is the same; a change of
  // scale then needs just a new wrapper. When dropped, the parts go in order of use: tree,
  // triangle view, mesh data.
  if (d.kind != ColliderShape::Kind::Mesh || !s.tree || !s.mesh || s.mesh.get() != d.mesh) {
    s.tree.reset();
    s.triangles.reset();
    s.mesh.reset();
  }
  switch (d.kind) {
    case ColliderShape::Kind::Box: {
      // Bullet takes half extents: a size of 2 at scale 3 gives 3.
      glm::vec3 half = glm::max(glm::abs(d.size) * k * 0.5f, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The margin rounds the box's edges; keep it well inside small boxes.
      box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
      s.leaf = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      // A sphere cannot be stretched, so the largest of the three scales is used.
      s.leaf = std::make_unique<btSphereShape>(
          std::max(kMinExtent, std::abs(d.radius) * std::max({k.x, k.y, k.z})));
      break;
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(d.axis, 0, 2);
      // The two axes across the capsule; the larger scale sets the radius, as the caps must stay
      // round.
      float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
      float r = std::max(kMinExtent, std::abs(d.radius) * across);
      // Bullet's height leaves out the caps. Radius 0.5 and height 2 give a cylinder of 1; a
      // height below twice the radius gives 0, which is a sphere.
      float cylinder = std::max(0.f, std::abs(d.height) * k[axis] - 2 * r);
      if (axis == 0)
        s.leaf = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 2)
        s.leaf = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        s.leaf = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      // Still set only when the check above found the same mesh, so its indices need no second
      // look.
      if (s.tree) {
        s.leaf = std::make_unique<btScaledBvhTriangleMeshShape>(s.tree.get(),
                                                                ToBt(glm::max(k, glm::vec3(kMinExtent))));
        break;
      }
      auto* mc = s.collider;
      const MeshData* m = d.mesh;
      // At least one whole triangle is needed. The indices are checked as well, since Bullet would
      // read past the vertex array on a bad one.
      bool usable = m && m->indices.size() >= 3 && !m->positions.empty();
      if (usable)
        for (uint32_t i : m->indices)
          if (i >= m->positions.size()) {
            LogError("the mesh '{}' of the collider on '{}' has an index past its {} vertices; bake it again",
                     m->name, mc->GetObject().Path(), m->positions.size());
            usable = false;
            break;
          }
      if (!usable) {
        if (!m)
          LogWarning("the MeshCollider on '{}' has no mesh; set its sharedMesh", mc->GetObject().Path());
        // The leaf is never left null, so the collider stays in the world and touches nothing. As
        // its shape was recorded above, an unchanged collider does not log again at each sync.
        s.leaf = std::make_unique<btEmptyShape>();
        break;
      }
      // Held so that the triangles Bullet reads outlive a mesh swapped on the collider.
      if (auto* owner = dynamic_cast<MeshCollider*>(mc)) s.mesh = owner->sharedMesh;
      // Bullet reads the mesh's arrays in place and copies nothing; the casts rely on btScalar
      // being float.
      s.triangles = std::make_unique<btTriangleIndexVertexArray>(
          int(m->indices.size() / 3), reinterpret_cast<int*>(const_cast<uint32_t*>(m->indices.data())),
          int(3 * sizeof(uint32_t)), int(m->positions.size()),
          reinterpret_cast<btScalar*>(const_cast<glm::vec3*>(m->positions.data())), int(sizeof(glm::vec3)));
      auto mesh = std::make_unique<btBvhTriangleMeshShape>(s.triangles.get(), true);
      if (!s.mesh || s.mesh.get() != m) {
        // A mesh not held by the collider (none to keep it by): built as it stands, at its scale.
        if (k != glm::vec3(1)) mesh->setLocalScaling(ToBt(glm::max(k, glm::vec3(kMinExtent))));
        s.leaf = std::move(mesh);
        break;
      }
      // The tree stays unscaled; the scale lives in the wrapper made below, which is what the
      // collider uses as its leaf.
      s.tree = std::move(mesh);
      s.tree->setUserPointer(&s);
      s.leaf = std::make_unique<btScaledBvhTriangleMeshShape>(s.tree.get(),
                                                              ToBt(glm::max(k, glm::vec3(kMinExtent))));
      break;
    }
  }
  s.leaf->setUserPointer(&s);
}

void PhysicsWorld::AttachStandalone(ColliderState& s) {
  auto a = std::make_unique<PhysicsActor>();
  a->single = &s;
  // A leaf built earlier, for instance while the collider was part of a body, is used again.
  if (!s.leaf) BuildLeaf(s);
  a->object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = a->object.get();
  o->setCollisionShape(s.leaf.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (s.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->forceActivationState(DISABLE_DEACTIVATION);
  // ColliderOf goes back from a Bullet object to its actor through this pointer.
  o->setUserPointer(a.get());
  // The object sits at the shape's pose, centre included, unlike a body, whose centre offsets are
  // in its children.
  o->setWorldTransform(ShapePose(s));
  s.actor = a.get();
  s.childIndex = -1;
  s.version = s.collider->GetTransform().Version();
  // Every object is added with the same group and mask; SolidPairsOnly decides which pairs are
  // simulated.
  _world->addCollisionObject(o, 1, -1);
  _actors.push_back(std::move(a));
}

void PhysicsWorld::BuildBody(PhysicsActor& a) {
  Rigidbody& b = *a.body;
  btRigidBody* rb = a.Rigid();
  // Read before the flags change below; it decides whether the old velocities carry over.
  bool wasDynamic = rb && !rb->isStaticOrKinematicObject();
  // The body leaves the world while its shape, mass and kinematic flag change, and is added again
  // at the end, so that Bullet files it afresh.
  if (rb && rb->getBroadphaseHandle()) {
    a.keptLinear = rb->getLinearVelocity();
    a.keptAngular = rb->getAngularVelocity();
    RemoveObject(rb);
  }
  if (!a.empty) a.empty = std::make_unique<btEmptyShape>();
  // Must come before the compound is freed, or the body would point at a deleted shape.
  if (rb) rb->setCollisionShape(a.empty.get());
  a.compound.reset();

  const Transform& t = b.GetTransform();
  btTransform pose = PoseOf(t);
  btTransform toBody = pose.inverse();
  btCollisionShape* shape = a.empty.get();
  if (!a.children.empty()) {
    // Child indices then follow the order in which colliders joined the world, not the order in
    // which they were attached to this body.
    std::sort(a.children.begin(), a.children.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->sequence < y->sequence; });
    for (size_t i = 0; i < a.children.size(); ++i) {
      ColliderState& s = *a.children[i];
      // SyncIn marks a changed collider by recording an impossible kind, which fails this
      // comparison and forces a new leaf.
      if (!s.leaf || s.shape != s.collider->Shape() || s.scale != s.collider->GetTransform().LossyScale())
        BuildLeaf(s);
      s.childPose = toBody * ShapePose(s);
      s.childIndex = int(i);
      s.version = s.collider->GetTransform().Version();
    }
    ColliderState& first = *a.children[0];
    // One convex shape at the body's origin is used as it is: Bullet sweeps only convex bodies for
    // continuous detection.
    if (a.children.size() == 1 && first.leaf->isConvex() &&
        Close(first.childPose, btTransform::getIdentity())) {
      shape = first.leaf.get();
    } else {
      // The first argument asks for a tree over the children, which speeds up tests against bodies
      // with many colliders.
      a.compound = std::make_unique<btCompoundShape>(true, int(a.children.size()));
      for (ColliderState* s : a.children) a.compound->addChildShape(s->childPose, s->leaf.get());
      shape = a.compound.get();
    }
  }

  a.kinematic = b.isKinematic;
  a.mass = b.mass;
  // Mass 0 means immovable to Bullet. Kinematic bodies get exactly that, and dynamic ones at least
  // 1e-4, so that a mass of 0 on the component still falls.
  float mass = a.kinematic ? 0.f : std::max(b.mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) {
    if (shape != a.empty.get())
      shape->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.1f * mass);
  }
  // Set before setMotionState below, which reads the pose from it at once.
  a.motion.pose = pose;
  if (!rb) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    a.object = std::make_unique<btRigidBody>(info);
    rb = a.Rigid();
    rb->setUserPointer(&a);
  } else {
    rb->setCollisionShape(shape);
    rb->setMassProps(mass, inertia);
    rb->updateInertiaTensor();
  }
  // Both flags are cleared because Bullet marks a body of mass 0 as static by itself, and a
  // kinematic body must not stay marked so.
  int flags = rb->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (a.kinematic) {
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet asks the motion state for a kinematic body's pose at each step. Dynamic bodies have
    // none: WriteBack reads their pose directly.
    rb->setMotionState(&a.motion);
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->setMotionState(nullptr);
    rb->setCollisionFlags(flags);
    rb->forceActivationState(ACTIVE_TAG);
    rb->setDeactivationTime(0);
  }
  rb->setWorldTransform(pose);
  // Bullet derives a kinematic body's speed from the difference between its two poses, so a stale
  // one would count as a sudden jump.
  rb->setInterpolationWorldTransform(pose);
  // A rebuilt dynamic body goes on moving as before; a new one, or one that was kinematic, starts
  // at rest.
  bool keep = wasDynamic && !a.kinematic;
  rb->setLinearVelocity(keep ? a.keptLinear : btVector3(0, 0, 0));
  rb->setAngularVelocity(keep ? a.keptAngular : btVector3(0, 0, 0));
  rb->setInterpolationLinearVelocity(rb->getLinearVelocity());
  rb->setInterpolationAngularVelocity(rb->getAngularVelocity());
  _world->addRigidBody(rb, 1, -1);
  a.version = t.Version();
  a.rebuild = false;
  // Force the settings below to be applied afresh.
  a.drag = a.angularDrag = -1;
  a.constraints = -1;
  a.gravitySet = false;
  a.ccd = CollisionDetectionMode(-1);
  SyncBodySettings(a);
}

void PhysicsWorld::SyncBodySettings(PhysicsActor& a) {
  Rigidbody& b = *a.body;
  btRigidBody* rb = a.Rigid();
  // Each group of settings is compared with what was last applied, so a sync without changes costs
  // a few comparisons.
  if (b.drag != a.drag || b.angularDrag != a.angularDrag) {
    a.drag = b.drag;
    a.angularDrag = b.angularDrag;
    rb->setDamping(ToDamping(b.drag), ToDamping(b.angularDrag));
  }
  if (b.constraints != a.constraints) {
    a.constraints = b.constraints;
    int c = b.constraints;
    // A factor of 0 blocks movement along that world axis: kFreezePositionY alone gives (1, 0, 1).
    rb->setLinearFactor(
        btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    rb->setAngularFactor(
        btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  }
  if (!a.gravitySet || b.useGravity != a.useGravity) {
    a.gravitySet = true;
    a.useGravity = b.useGravity;
    int flags = rb->getFlags();
    // The flag keeps Bullet's world-wide gravity call from giving gravity back to a body that
    // opted out.
    rb->setFlags(b.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(b.useGravity ? _gravity : btVector3(0, 0, 0));
    // A sleeping body would otherwise not react to the change until something touched it.
    rb->activate(true);
  }
  if (b.collisionDetectionMode != a.ccd) {
    a.ccd = b.collisionDetectionMode;
    // A threshold of 0 turns the sweep off.
    float threshold = 0, radius = 0;
    if (a.ccd != CollisionDetectionMode::Discrete && !a.children.empty()) {
      btVector3 lo, hi;
      rb->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 half = (hi - lo) * 0.5f;
      float smallest = std::max(kMinExtent, std::min({half.x(), half.y(), half.z()}));
      // Sweep once the body moves more than half its thinnest extent in a step.
      threshold = smallest * 0.5f;
      // The swept sphere stays inside the shape: a thinnest half extent of 0.5 gives radius 0.45
      // and threshold 0.25.
      radius = smallest * 0.9f;
    }
    rb->setCcdMotionThreshold(threshold);
    rb->setCcdSweptSphereRadius(radius);
  }
}

// ---- poses ----

void PhysicsWorld::SyncIn() {
  // Comes first so that colliders have an actor before their shapes are checked; bodies are built
  // after that, and poses are copied last, onto finished objects.
  SyncMembership();
  for (auto& sp : _colliders) {
    ColliderState& s = *sp;
    Collider& c = *s.collider;
    bool standalone = s.actor && s.actor->single;
    bool trigger = standalone && !s.actor->object->hasContactResponse();
    // isTrigger was switched since the actor was made; the second SyncMembership below replaces
    // it.
    if (!s.actor || (c.isTrigger != (standalone && trigger))) {
      _membershipDirty = true;
      continue;
    }
    uint64_t v = c.GetTransform().Version();
    // The scale is looked at only when the transform's version has moved, as it cannot have
    // changed otherwise.
    bool changed = s.shape != c.Shape() || (v != s.version && s.scale != c.GetTransform().LossyScale());
    if (!changed) continue;
    if (standalone) {
      btCollisionObject* o = s.actor->object.get();
      // Taking the object out and adding it again drops contacts made with the old shape, and
      // wakes the bodies that rested on it.
      RemoveObject(o);
      BuildLeaf(s);
      o->setCollisionShape(s.leaf.get());
      o->setWorldTransform(ShapePose(s));
      s.version = v;
      _world->addCollisionObject(o, 1, -1);
    } else {
      // The body takes the new leaf when its compound is built again.
      s.actor->rebuild = true;
      // A default ColliderShape equals that of a unit box, so the kind is set to a value no
      // collider returns; BuildBody then sees a difference.
      s.shape = ColliderShape{};
      s.shape.kind = ColliderShape::Kind(-1);
    }
  }
  SyncMembership();
  for (auto& ap : _actors) {
    PhysicsActor& a = *ap;
    if (!a.body) continue;
    // Mass and kinematic state need a full rebuild, since inertia, flags and Bullet's own lists
    // depend on them; the other settings can be changed in place.
    if (a.rebuild || a.mass != a.body->mass || a.kinematic != a.body->isKinematic)
      BuildBody(a);
    else
      SyncBodySettings(a);
  }
  SyncPoses();
}

void PhysicsWorld::SyncPoses() {
  for (auto& ap : _actors) {
    PhysicsActor& a = *ap;
    if (a.single) {
      ColliderState& s = *a.single;
      const Transform& t = s.collider->GetTransform();
      uint64_t v = t.Version();
      if (v == s.version) continue;
      s.version = v;
      a.object->setWorldTransform(ShapePose(s));
      // Without this the broadphase would go on looking for the object at its old place.
      _world->updateSingleAabb(a.object.get());
      // Moved under a body (re-parented): it joins that body at the next sync.
      if (!s.collider->isTrigger && FindBodyFor(*s.collider)) _membershipDirty = true;
      continue;
    }
    btRigidBody* rb = a.Rigid();
    // A body added since the last sync has no Bullet object yet.
    if (!rb) continue;
    const Transform& t = a.body->GetTransform();
    uint64_t v = t.Version();
    if (v != a.version) {
      btTransform pose = PoseOf(t);
      a.motion.pose = pose;
      rb->setWorldTransform(pose);
      // A kinematic body's interpolation pose is left at the old place on purpose: Bullet gets its
      // velocity from the way between the two, and so it pushes what it meets.
      if (!a.kinematic) {
        // Moved by its transform or a parent's: the body is placed there.
        rb->setInterpolationWorldTransform(pose);
        rb->activate(true);
      }
      _world->updateSingleAabb(rb);
      a.version = v;
    }
    if (a.children.empty()) continue;
    btTransform toBody = rb->getWorldTransform().inverse();
    for (ColliderState* s : a.children) {
      uint64_t cv = s->collider->GetTransform().Version();
      if (cv == s->version) continue;
      s->version = cv;
      btTransform rel = toBody * ShapePose(*s);
      // A child carried along by its body has a new version but the same pose within the body, so
      // the compound is left alone.
      if (!Close(rel, s->childPose)) {
        s->childPose = rel;
        if (a.compound) {
          a.compound->updateChildTransform(s->childIndex, rel, true);
          _world->updateSingleAabb(rb);
        } else {
          a.rebuild = true;  // a lone shape used directly moved off the body's origin
        }
      }
      // The collider was moved under another parent; it changes body at the next sync.
      if (FindBodyFor(*s->collider) != a.body) _membershipDirty = true;
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& ap : _actors) {
    PhysicsActor& a = *ap;
    btRigidBody* rb = a.Rigid();
    // Sleeping bodies have not moved, and kinematic ones are driven by their transforms, so
    // neither is written.
    if (!rb || a.kinematic || !rb->isActive()) continue;
    if (float most = a.body->maxAngularVelocity; most > 0) {
      const btVector3& w = rb->getAngularVelocity();
      // The axis of the spin is kept and its speed cut: 14 with a limit of 7 is halved. A limit of
      // 0 or less means none.
      if (float turn = w.length(); turn > most) rb->setAngularVelocity(w * (most / turn));
    }
    Transform& t = a.body->GetTransform();
    const btTransform& w = rb->getWorldTransform();
    t.SetPosition(FromBt(w.getOrigin()));
    t.SetRotation(FromBt(w.getRotation()));
    // Taken after the writes, so that SyncPoses does not mistake them for a move by the scene and
    // place and wake the body again.
    a.version = t.Version();
  }
}

void PhysicsWorld::Step(float dt) {
  SyncIn();
  // With 0 substeps Bullet advances once by exactly dt, without saving up time or interpolating
  // poses.
  _world->stepSimulation(dt, 0);
  WriteBack();
  // Triggers that ride on bodies follow them before their overlaps are tested.
  SyncPoses();
  detail::ProcessTriggers(*this);
}

void PhysicsWorld::SetGravity(const btVector3& g) {
  // Kept for Create and for bodies whose useGravity is switched on later.
  _gravity = g;
  // Bullet gives the new gravity to awake bodies only: wake them all first.
  for (auto& a : _actors)
    if (btRigidBody* rb = a->Rigid()) rb->activate(true);
  _world->setGravity(g);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
  auto* a = static_cast<PhysicsActor*>(object->getUserPointer());
  if (!a) return nullptr;
  if (a->single) return a->single->collider;
  // The index is the position given by BuildBody, which matches the compound's child order; one
  // out of range gives null.
  if (childIndex >= 0 && childIndex < int(a->children.size()))
    return a->children[size_t(childIndex)]->collider;
  return nullptr;
}

detail::PhysicsActor* PhysicsWorld::Ready(const Rigidbody& b) {
  if (!b._actor) return nullptr;
  // Syncs only when something is pending, so that the caller gets a built Bullet body without
  // paying for a full sync each time.
  if (_membershipDirty || b._actor->rebuild || !b._actor->object) SyncIn();
  return b._actor && b._actor->object ? b._actor : nullptr;
}

}  // namespace clay
