#pragma once
// Internal: the off-screen buffers a target is drawn through when it is anti-aliased or post-processed.
// Cameras draw into `draw`; Finish resolves multisampling and runs the full-screen passes, the last one
// writing into the real target.
#include <glm/glm.hpp>

#include <vector>

namespace clay::render {

class Program;
class Material;
class EdgeSmoother;
class DrawStates;

/// A colour-only texture of `size` (bilinear, clamped) and a framebuffer drawing into it.
void MakeColorTarget(glm::ivec2 size, unsigned& framebuffer, unsigned& texture);

/// The drawing state of a full-screen pass of `program` into a colour-only target.
class StateKey;
StateKey PostPassKey(const Program& program);

struct PostPass {
  Program* program = nullptr;
  const Material* material = nullptr;  // values for the pass's uniforms, may be null
};

class TargetBuffers {
 public:
  TargetBuffers(glm::ivec2 size, int samples);
  ~TargetBuffers();
  TargetBuffers(const TargetBuffers&) = delete;
  TargetBuffers& operator=(const TargetBuffers&) = delete;

  glm::ivec2 Size() const { return _size; }
  int Samples() const { return _samples; }
  /// Where cameras draw.
  unsigned DrawFramebuffer() const { return _samples > 1 ? _msaaFramebuffer : _framebuffer[0]; }
  /// The picture drawn so far into colour texture 0 (framebuffer 0), resolving multisampling; cameras go
  /// on drawing into DrawFramebuffer. Colour 1 is free to draw into between cameras.
  void ResolveDrawn();
  /// Colour 1 becomes the picture drawn so far and colour 0 the free one (single-sampled buffers only).
  void SwapColor();
  unsigned ColorTexture(int i) const { return _color[i]; }
  unsigned ColorFramebuffer(int i) const { return _framebuffer[i]; }
  unsigned EmptyVertexArray() const { return _emptyVertexArray; }
  /// Resolves and runs `passes` into `destination` (size `Size()`); returns the draw calls made. With a
  /// `smoother` the picture the passes leave is then smoothed in memory on its way to the destination,
  /// written straight into `destinationTexture` where that is the destination's colour (0: not known).
  /// Passes count the drawing states they meet first in `states` (may be null).
  int Finish(unsigned destination, const std::vector<PostPass>& passes, unsigned whiteTexture,
             EdgeSmoother* smoother = nullptr, unsigned destinationTexture = 0, DrawStates* states = nullptr);

 private:
  glm::ivec2 _size;
  int _samples;
  unsigned _msaaFramebuffer = 0, _msaaColor = 0, _msaaDepth = 0;
  unsigned _framebuffer[2] = {0, 0}, _color[2] = {0, 0}, _depth = 0;
  unsigned _emptyVertexArray = 0;

  /// Reads colour `source`, smooths it and puts it into the destination: into its texture where known,
  /// else back into `source` and across.
  void SmoothInto(unsigned destination, unsigned destinationTexture, int source, EdgeSmoother& smoother);
};

}  // namespace clay::render
