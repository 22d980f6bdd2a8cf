#pragma once
// Internal: deforms a frame's skinned and morphing items on the CPU, each once, into one vertex buffer that
// every pass of the frame reads. On the software rasteriser the vertex shader runs on the drawing thread,
// once a pass, and fetching blend-shape deltas from a texture and blending four bones a vertex there cost
// more than the rest of the vertex's work; here the items are spread over threads and the passes only
// transform.
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace clay {
class ThreadPool;
}

namespace clay::render {

struct Deformation;
struct DrawItem;

/// Vertices [begin, end) of `item`'s mesh, deformed by its blend weights and bones as the vertex shader
/// deforms them, into `out`: position then normal, three floats each, a vertex every six floats, the
/// first at `out[0]`. The normals are left unnormalised, as the shader leaves them.
void DeformVertices(const Deformation& deformation, const DrawItem& item, uint32_t begin, uint32_t end,
                    float* out);

class Deformer {
 public:
  /// `threads` in all, the calling one included (at least one).
  explicit Deformer(int threads);
  ~Deformer();
  Deformer(const Deformer&) = delete;
  Deformer& operator=(const Deformer&) = delete;

  /// Deforms every item (each a mesh with a Deformation) into the buffer and uploads it; returns each
  /// item's byte offset in Buffer(), in the items' order.
  std::vector<size_t> Run(std::span<const DrawItem* const> items);
  /// The vertex buffer the last Run filled.
  unsigned Buffer() const { return _buffer; }

 private:
  int _threads;
  std::unique_ptr<ThreadPool> _pool;  // the threads beyond the calling one
  unsigned _buffer = 0;
  size_t _capacity = 0;          // the buffer's store, in bytes
  std::vector<float> _vertices;  // where the buffer cannot be mapped
};

}  // namespace clay::render
