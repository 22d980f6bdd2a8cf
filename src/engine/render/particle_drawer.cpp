/*
 * Turns a batch of particles into quads held in one vertex array. The constructor records the
 * vertex layout and the index buffer in that array; each Build then refills the vertices in
 * drawing order, uploads them whole and lengthens the index list only when the batch has outgrown
 * it. Build leaves no vertex array bound, and a GL context must be current for the object's whole
 * life, its destructor included.
 */
#include "engine/render/particle_drawer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"

namespace clay::render {

ParticleDrawer::ParticleDrawer() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glEnableVertexAttribArray(attribute::kPosition);
  glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(attribute::kColor);
  glVertexAttribPointer(attribute::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(attribute::kUv);
  glVertexAttribPointer(attribute::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  // The vertex array remembers this binding, so Build reaches the index buffer just by binding the
  // array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
}

ParticleDrawer::~ParticleDrawer() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

int ParticleDrawer::Build(const ParticleBatch& batch, glm::vec3 eye, glm::vec3 forward, glm::vec3 right,
                          glm::vec3 up) {
  const auto& particles = batch.particles;
  _order.resize(particles.size());
  std::iota(_order.begin(), _order.end(), 0u);
  if (batch.sortByDistance) {
    // Depth along `forward` decides the order, not distance from the eye. The stable sort leaves
    // particles of equal depth in batch order.
    std::stable_sort(_order.begin(), _order.end(), [&](uint32_t a, uint32_t b) {
      return glm::dot(particles[a].position - eye, forward) > glm::dot(particles[b].position - eye, forward);
    });
  }
  _vertices.clear();
  _vertices.reserve(particles.size() * 4);
  static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (uint32_t i : _order) {
    const Particle& p = particles[i];
    float angle = glm::radians(p.rotation);
    // Half the size, because the corners run from -1 to 1. At 90 degrees c is 0, so the quad's x
    // axis lies along `up`.
    float c = std::cos(angle) * p.size * 0.5f, s = std::sin(angle) * p.size * 0.5f;
    glm::vec3 axisX = right * c + up * s, axisY = up * c - right * s;
    // The conversion to bytes truncates, so the added 0.5 rounds: 0.5 becomes 127.5 + 0.5 = 128.
    glm::u8vec4 color(glm::clamp(p.color, 0.f, 1.f) * 255.f + 0.5f);
    for (const glm::vec2& corner : kCorners)
      _vertices.push_back({p.position + axisX * corner.x + axisY * corner.y, color, corner * 0.5f + 0.5f});
  }
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);
  if (particles.size() > _indexCapacity) {
    // Indices depend only on a quad's number, so a smaller batch reuses them. At least doubling
    // keeps rewrites rare: capacity 100 and 101 particles give 200.
    _indexCapacity = std::max(particles.size(), _indexCapacity * 2);
    std::vector<uint32_t> indices;
    indices.reserve(_indexCapacity * 6);
    // Clockwise seen from the camera, like every other front face.
    for (uint32_t q = 0; q < _indexCapacity; ++q)
      for (uint32_t k : {0u, 3u, 2u, 0u, 2u, 1u}) indices.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  }
  glBindVertexArray(0);
  return int(particles.size());
}

}  // namespace clay::render
