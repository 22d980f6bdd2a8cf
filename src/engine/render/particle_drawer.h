#pragma once
// Internal: turns a particle batch into camera-facing quads in a streaming vertex buffer.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace clay::render {

struct ParticleBatch;

class ParticleDrawer {
 public:
  ParticleDrawer();
  ~ParticleDrawer();
  ParticleDrawer(const ParticleDrawer&) = delete;
  ParticleDrawer& operator=(const ParticleDrawer&) = delete;

  /// Builds the quads facing a camera at `eye` with axes `right` and `up`; returns how many.
  int Build(const ParticleBatch& batch, glm::vec3 eye, glm::vec3 forward, glm::vec3 right, glm::vec3 up);
  unsigned VertexArray() const { return _vertexArray; }

 private:
  struct Vertex {
    glm::vec3 position;
    glm::u8vec4 color;
    glm::vec2 uv;
  };
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
  size_t _indexCapacity = 0;  // quads the index buffer covers
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _order;
};

}  // namespace clay::render
