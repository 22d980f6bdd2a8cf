#pragma once
// Edge smoothing of a finished picture in memory: the smoothing the full-screen pass
// (Renderer::kFxaaShader) draws, worked out on the picture's bytes instead. On the software rasteriser
// the pass shades every pixel with all of its taps, edge or not; here a pixel off any edge costs a
// comparison of five lumas and a copy, and the rows are spread over threads.
#include <cstdint>
#include <memory>
#include <vector>

namespace clay {
class ThreadPool;
}

namespace clay::render {

/// Smooths rows [rowBegin, rowEnd) of the RGBA8 picture `in` (width x height, rows bottom first as the
/// drawing buffers hold them, so row y + 1 is the one above) into the same rows of `out`, reading the rows
/// round them as the pass reads its neighbours: clamped to the picture's edges. Alpha passes through.
void SmoothEdgeRows(const uint8_t* in, uint8_t* out, int width, int height, int rowBegin, int rowEnd);

class EdgeSmoother {
 public:
  /// `threads` in all, the calling one included (at least one).
  explicit EdgeSmoother(int threads);
  ~EdgeSmoother();
  EdgeSmoother(const EdgeSmoother&) = delete;
  EdgeSmoother& operator=(const EdgeSmoother&) = delete;

  /// The threads to smooth a screen with: one for each core the process may run on, at most eight.
  static int DefaultThreads();

  /// Smooths the whole of `in` into `out` (both width x height x 4 bytes), its rows in bands over the
  /// threads; returns when every band is done.
  void Smooth(const uint8_t* in, uint8_t* out, int width, int height);

  /// A buffer the caller may keep the picture it reads in between frames.
  std::vector<uint8_t>& Input() { return _input; }
  std::vector<uint8_t>& Output() { return _output; }

 private:
  int _threads;
  std::unique_ptr<ThreadPool> _pool;  // the threads beyond the calling one
  std::vector<uint8_t> _input, _output;
};

}  // namespace clay::render
