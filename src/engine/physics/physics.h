#pragma once
// Queries and settings of the physics world: rays, sphere overlaps and gravity. The world steps once
// each fixed step (FramePhase::AfterFixed), after the components' FixedUpdate; queries see transforms
// as they are at the moment of the call.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/physics/ray.h"

namespace clay {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or null
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  /// Mesh colliders only: the triangle hit, the hit's weights on its three corners, and the texture
  /// coordinates there (zero when the mesh has no uvs).
  int triangleIndex = -1;
  glm::vec3 barycentricCoordinate{0};
  glm::vec2 textureCoord{0};
};

/// Whether queries report triggers.
enum class QueryTriggers { Collide, Ignore };

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kAllLayers = ~0u;
  /// What rays see unless told otherwise: every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  /// Rays longer than this are cut to it, which keeps hit distances precise in float.
  static constexpr float kMaxRayDistance = 1000;

  /// The nearest hit along the ray within maxDistance, on a layer in layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxRayDistance,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                      float maxDistance = kMaxRayDistance, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Collide) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
  }
  /// Every collider along the ray (its nearest hit), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxRayDistance,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  /// Colliders that touch or overlap the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);

  static glm::vec3 Gravity();
  /// Changes gravity for every body at once, waking those asleep.
  static void SetGravity(glm::vec3 gravity);

  /// Advances the world by one fixed step; the frame loop calls it.
  static void Step();
  /// Adds the physics step to the frame loop once.
  static void Install();
  /// Empties the world and restores the default gravity (between tests).
  static void Reset();
};

}  // namespace clay
