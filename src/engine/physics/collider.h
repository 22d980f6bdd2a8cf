#pragma once
// Colliders give an object a shape for rays, overlaps, triggers and rigid bodies. A collider on an
// object with a Rigidbody, or below one, is part of that body's compound shape; any other collider is
// static, and follows its transform when something moves it. A trigger has no contact response: it
// reports what enters, stays in and leaves it (see trigger_handler.h).
//
// Shapes take the object's world scale; a collider's centre is in its object's local space.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/component.h"

namespace clay {

struct MeshData;
class Rigidbody;

namespace detail {
struct ColliderState;
}

/// A collider's shape in its own space, before scale; the physics world compares these to see changes.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 size{1};  // box: full size
  float radius = 0.5f;
  float height = 2;  // capsule: full height, caps included
  int axis = 1;      // capsule: 0 x, 1 y, 2 z
  const MeshData* mesh = nullptr;
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0};

  ~Collider() override;
  /// The box around the collider in the world, as the physics world sees it now; empty (min above max)
  /// while the collider is disabled.
  struct Bounds {
    glm::vec3 min{1}, max{-1};
  };
  Bounds WorldBounds() const;
  /// The Rigidbody this collider moves with, or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::ColliderState* _state = nullptr;
};
BOOST_DESCRIBE_STRUCT(Collider, (Component), (isTrigger, center))

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1};
  ColliderShape Shape() const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider, (Collider), (size))

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape Shape() const override;
};
BOOST_DESCRIBE_STRUCT(SphereCollider, (Collider), (radius))

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // the long axis: 0 x, 1 y, 2 z
  ColliderShape Shape() const override;
};
BOOST_DESCRIBE_STRUCT(CapsuleCollider, (Collider), (radius, height, direction))

/// Registers the physics folder's component types (module "clay").
void RegisterPhysicsTypes();

}  // namespace clay
