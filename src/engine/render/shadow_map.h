#pragma once
// Internal: the light's depth map. An orthographic view along the light covers a sphere around the
// shadow casters; a texel is the unit for the normal offset that keeps clay from shadowing itself.
#include <glm/glm.hpp>

namespace clay::render {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Aims the map along `towardsLight` over the sphere (center, radius), snapped to whole texels so the
  /// shadows' edges do not crawl as the sphere moves.
  void Aim(glm::vec3 towardsLight, glm::vec3 center, float radius, int size);
  /// The region `Aim` takes that holds the box (lo, hi) as the light sees it: a square around the box's
  /// outline across the light, which is tighter than the sphere round the box. The radius is rounded up
  /// a little, so nearly equal boxes give one region and the cached static map stays valid.
  static void FitBox(glm::vec3 towardsLight, glm::vec3 lo, glm::vec3 hi, glm::vec3& center, float& radius);
  /// Linear comparison: each lookup blends four texels.
  void SetFiltered(bool filtered);
  /// Binds the map as the target with the depth offset of the look (polygon offset 2.5, 4), starting
  /// from `start`'s depth (the cached static casters, aimed the same) or cleared.
  void Begin(const ShadowMap* start = nullptr);
  void End();

  const glm::mat4& ViewProjection() const { return _viewProjection; }
  /// x: one texel in map units; y: one texel in world units.
  glm::vec2 Texel() const { return {1.f / float(_size), _texelWorld}; }
  unsigned Texture() const { return _texture; }
  unsigned Framebuffer() const { return _framebuffer; }

 private:
  void Allocate(int size);

  unsigned _framebuffer = 0, _texture = 0;
  int _size = 0;
  bool _filtered = true;
  glm::mat4 _viewProjection{1};
  float _texelWorld = 0;
};

}  // namespace clay::render
