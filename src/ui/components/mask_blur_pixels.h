#pragma once
// The screen blur worked out in memory, for a drawing device on which a full-screen pass costs more than
// its pixels (the software rasteriser): the picture the blur's passes draw, from one read of the camera's
// picture and one write of the result. Rows run bottom first, as the drawing buffers hold them.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace clay::render {
class Texture;
}

namespace MaskBlurPixels {

struct Settings {
  /// The picture is blurred at its size divided by 2 to this power (0 to 8).
  int downSample = 1;
  float spread = 1;
  int iterations = 1;
};

/// How soft each pixel of the screen is (0: sharp, 255: blurred), with the span of each row that is not
/// sharp, so the rest of a row is copied as it stands.
struct Coverage {
  glm::ivec2 size{0};
  std::vector<uint8_t> amount;
  std::vector<std::pair<int, int>> rows;  // [first, end) of the row's soft pixels; first == end: none
  /// Takes `amount` (size.x * size.y, bottom row first) and finds each row's span.
  void Set(glm::ivec2 screen, std::vector<uint8_t> values);
};

/// What one blur keeps from frame to frame, so a frame allocates nothing once the sizes are known.
struct Work {
  using Texel = float __attribute__((vector_size(16)));
  /// Where a pixel of one size samples an axis of another: the texels either side and the blend.
  struct Tap {
    int a, b;
    float f;
  };
  std::vector<uint8_t> picture;  // the camera's picture as read, blurred where it lies
  std::vector<Texel> small, other, row;
  std::vector<Tap> across, back;
};

/// What a blur keeps from frame to frame: its buffers and its mask as stretched over the screen.
struct Memory {
  Work work;
  Coverage coverage;
  std::shared_ptr<const clay::render::Texture> coverageOf;
};

/// Blurs `source` (RGBA8 of `size`) into `out` (the same size, or `source` itself): at a reduced size over
/// the settings' rounds, stretched back and mixed with the sharp picture by `coverage` (null: blurred
/// everywhere). It samples as the blur's passes do: bilinearly between texel centres, clamped at the edges.
void Blur(std::span<const uint8_t> source, glm::ivec2 size, const Settings& settings,
          const Coverage* coverage, std::span<uint8_t> out, Work& work);

}  // namespace MaskBlurPixels
