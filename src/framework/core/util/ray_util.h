#pragma once
// Ray casts from the main camera through the pointer, against 3D colliders.
//
//   if (RayUtil::CastFromMouse(lidObject)) OpenLid();   // the nearest thing under the finger is the lid
//   RayUtil::CastFromMouseAll(pot, &hits);              // the pot is anywhere along the ray
//
// Without a main camera nothing is hit.
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace Tovaro::Orn {

class RayUtil {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kDefaultMask = clay::Physics::kDefaultRaycastLayers;

  template <typename Target>
  using Match = std::function<bool(const clay::RaycastHit&, const Target*)>;

  /// The nearest hit under the pointer; false when nothing is hit, else `match(hit, target)`. The hit is
  /// stored in `hit` when given.
  template <typename Target>
  static bool CastFromMouse(const Target* target, clay::RaycastHit* hit, const Match<Target>& match,
                            float maxDistance = kUnlimited, uint32_t layerMask = kDefaultMask) {
    clay::RaycastHit found;
    if (!CastNearest(found, maxDistance, layerMask)) return false;
    if (hit) *hit = found;
    return match(found, target);
  }
  static bool CastFromMouse(const clay::Object* target, clay::RaycastHit* hit = nullptr,
                            float maxDistance = kUnlimited, uint32_t layerMask = kDefaultMask) {
    return CastFromMouse<clay::Object>(target, hit, RaycastHitBySceneObject, maxDistance, layerMask);
  }
  static bool CastFromMouse(const clay::Collider* target, clay::RaycastHit* hit = nullptr,
                            float maxDistance = kUnlimited, uint32_t layerMask = kDefaultMask) {
    return CastFromMouse<clay::Collider>(target, hit, RaycastHitByCollider, maxDistance, layerMask);
  }

  /// Every hit along the ray under the pointer (stored in `hits` when given); true when one of them, in
  /// order, satisfies `match`.
  template <typename Target>
  static bool CastFromMouseAll(const Target* target, std::vector<clay::RaycastHit>* hits,
                               const Match<Target>& match, float maxDistance = kUnlimited,
                               uint32_t layerMask = kDefaultMask) {
    std::vector<clay::RaycastHit> all = CastAll(maxDistance, layerMask);
    bool found = false;
    for (auto& h : all)
      if (match(h, target)) {
        found = true;
        break;
      }
    if (hits) *hits = std::move(all);
    return found;
  }
  static bool CastFromMouseAll(const clay::Object* target, std::vector<clay::RaycastHit>* hits = nullptr,
                               float maxDistance = kUnlimited, uint32_t layerMask = kDefaultMask) {
    return CastFromMouseAll<clay::Object>(target, hits, RaycastHitBySceneObject, maxDistance, layerMask);
  }
  static bool CastFromMouseAll(const clay::Collider* target, std::vector<clay::RaycastHit>* hits = nullptr,
                               float maxDistance = kUnlimited, uint32_t layerMask = kDefaultMask) {
    return CastFromMouseAll<clay::Collider>(target, hits, RaycastHitByCollider, maxDistance, layerMask);
  }

  /// The hit collider sits on `object`.
  static bool RaycastHitBySceneObject(const clay::RaycastHit& hit, const clay::Object* object);
  /// The hit collider is `collider`.
  static bool RaycastHitByCollider(const clay::RaycastHit& hit, const clay::Collider* collider);

 private:
  static bool CastNearest(clay::RaycastHit& hit, float maxDistance, uint32_t layerMask);
  static std::vector<clay::RaycastHit> CastAll(float maxDistance, uint32_t layerMask);
};

}  // namespace Tovaro::Orn
