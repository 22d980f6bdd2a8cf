#pragma once
// A baked nav mesh at run time. A scene's loader reads the bytes and registers the mesh as the
// scene's; the agents in that scene then walk on it.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace clay {

class Scene;

namespace detail {
struct DetourMesh;
}

class NavMesh {
 public:
  static constexpr uint32_t kAllAreas = ~0u;

  /// Reads the bytes BuildNavMesh wrote. Throws std::runtime_error naming `name` and what is wrong with
  /// them (too short, not a nav mesh, another version, counts past the end).
  static std::shared_ptr<NavMesh> Load(std::span<const uint8_t> bytes, std::string name);
  ~NavMesh();

  const std::string& Name() const { return _name; }

  /// Makes `mesh` the nav mesh of `scene` (null removes it). It is forgotten when the scene unloads.
  static void SetForScene(const Scene& scene, std::shared_ptr<NavMesh> mesh);
  /// The mesh of `scene`; for no scene or a scene without one, the active scene's, else any loaded one.
  static std::shared_ptr<NavMesh> ForScene(const Scene* scene);
  /// Forgets every registered mesh (between tests).
  static void ResetAll();

  /// The nearest point on the mesh within `maxDistance` of `position`, on an area in `areaMask`.
  std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance,
                                          uint32_t areaMask = kAllAreas) const;

  detail::DetourMesh& Detour() const { return *_detour; }

 private:
  NavMesh() = default;
  std::string _name;
  std::unique_ptr<detail::DetourMesh> _detour;
};

}  // namespace clay
