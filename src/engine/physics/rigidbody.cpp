/*
 * Forwards velocity, force and torque calls to the Bullet body that the physics world holds for
 * this component. Enabling adds the body to the world and disabling removes it. The velocity, push
 * and sleep methods go through Dynamic, so without a dynamic Bullet body the setters do nothing,
 * the getters return zero and IsSleeping answers true. Moves write to the transform instead.
 */
#include "engine/physics/rigidbody.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/internal/physics_world.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

btRigidBody* Body(const Rigidbody& b) {
  auto* a = PhysicsWorld::Get().Ready(b);
  return a ? a->Rigid() : nullptr;
}

/// Bodies that are not in the world (disabled, inactive) ignore pushes, as a sleeping phone would not.
btRigidBody* Dynamic(const Rigidbody& b) {
  btRigidBody* rb = Body(b);
  return rb && !b.isKinematic ? rb : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (_actor) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

glm::vec3 Rigidbody::Velocity() const {
  btRigidBody* rb = Dynamic(*this);
  return rb ? PhysicsWorld::FromBt(rb->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(glm::vec3 v) {
  if (btRigidBody* rb = Dynamic(*this)) {
    rb->setLinearVelocity(PhysicsWorld::ToBt(v));
    // Bullet does not move a sleeping body, so without waking it the new velocity would have no
    // effect.
    rb->activate(true);
  }
}

glm::vec3 Rigidbody::AngularVelocity() const {
  btRigidBody* rb = Dynamic(*this);
  return rb ? PhysicsWorld::FromBt(rb->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(glm::vec3 v) {
  if (btRigidBody* rb = Dynamic(*this)) {
    rb->setAngularVelocity(PhysicsWorld::ToBt(v));
    rb->activate(true);
  }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb || force == glm::vec3(0)) return;
  btVector3 f = PhysicsWorld::ToBt(force);  // Bullet applies the frozen axes itself
  // The mass is recovered from Bullet's inverse mass, with a floor that avoids dividing by zero.
  // Scaling by it cancels the mass: an acceleration of 3 on a 2 kg body becomes a force of 6.
  float m = 1 / std::max(rb->getInvMass(), 1e-9f);
  // Forces build up until the next step and act over its duration; impulses change the velocity at
  // once.
  switch (mode) {
    case ForceMode::Force:
      rb->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      rb->applyCentralForce(f * m);
      break;
    case ForceMode::Impulse:
      rb->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rb->applyCentralImpulse(f * m);
      break;
  }
  rb->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb || torque == glm::vec3(0)) return;
  btVector3 t = PhysicsWorld::ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      rb->applyTorque(t);
      break;
    case ForceMode::Impulse:
      rb->applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Mass-independent: scale by the inertia so every body turns alike.
      btVector3 inv = rb->getInvInertiaDiagLocal();
      // An inverse inertia of zero marks an axis that cannot turn, so it gets no torque rather
      // than a division by zero.
      btVector3 scaled(inv.x() > 0 ? t.x() / inv.x() : 0, inv.y() > 0 ? t.y() / inv.y() : 0,
                       inv.z() > 0 ? t.z() / inv.z() : 0);
      btVector3 world = rb->getWorldTransform().getBasis() * scaled;
      if (mode == ForceMode::Acceleration)
        rb->applyTorque(world);
      else
        rb->applyTorqueImpulse(world);
      break;
    }
  }
  rb->activate(true);
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  btRigidBody* rb = Dynamic(*this);
  if (!rb) return;
  glm::vec3 centre = PhysicsWorld::FromBt(rb->getCenterOfMassPosition());
  glm::vec3 from = position - glm::vec3(0, upwardsModifier, 0);
  glm::vec3 away = centre - from;
  // The distance is measured from the real position, while the push direction comes from the
  // lowered one, so upwardsModifier tilts the push without changing its strength or reach. With
  // force 10, radius 4 and distance 1, the falloff is 0.75 and the push 7.5.
  float distance = glm::length(glm::vec3(centre - position));
  if (radius > 0 && distance > radius) return;
  float falloff = radius > 0 ? 1 - distance / radius : 1;
  // A body centred on the lowered point has no direction to normalise and is pushed straight up.
  glm::vec3 dir = glm::dot(away, away) > 1e-12f ? glm::normalize(away) : glm::vec3(0, 1, 0);
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
  // A kinematic body reads its transform as its target for the next step; a dynamic one is teleported.
  GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) { GetTransform().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const {
  btRigidBody* rb = Dynamic(*this);
  return !rb || !rb->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* rb = Dynamic(*this)) rb->activate(true);
}

}  // namespace clay
