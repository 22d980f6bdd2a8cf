#pragma once
// Work on a camera's finished picture before later cameras draw over it: a blur of the room behind the
// interface, say. An effect is handed the picture as it stands and a destination, and draws between them
// through full-screen passes of registered post shaders, with temporary pictures of any size on the way.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace clay::render {

class Material;

/// A picture the renderer holds while an effect runs: the camera's picture, the destination or a
/// temporary. Only the context that gave it out knows what it is.
struct Image {
  int id = -1;
  glm::ivec2 size{0};
  bool Valid() const { return id >= 0; }
};

class ImageEffectContext {
 public:
  virtual ~ImageEffectContext() = default;
  /// A temporary picture of `size` (clamped to at least 1x1): colour only, filtered bilinearly, in the
  /// target's format, its content undefined. Give it back with Release as soon as it is done with.
  virtual Image GetTemporary(glm::ivec2 size) = 0;
  virtual void Release(Image image) = 0;
  /// Draws `source` over the whole of `destination` through pass `pass` of the material's post shader
  /// (a plain copy without a material). The source is the pass's `_MainTex`; each of `images` is bound
  /// to the sampler it names.
  virtual void Blit(Image source, Image destination, const Material* material = nullptr, int pass = 0,
                    std::span<const std::pair<std::string, Image>> images = {}) = 0;

  /// Whether the effect should work on the picture in memory (ReadPixels, then WritePixels) where it
  /// can, instead of drawing passes: true where a pass costs more than its pixels' work (the software
  /// rasteriser). The device's quality says so.
  virtual bool InMemory() const = 0;
  /// The pixels of `image` as RGBA8, bottom row first (as the drawing buffers hold them), into `rgba`.
  virtual void ReadPixels(Image image, std::vector<uint8_t>& rgba) = 0;
  /// Replaces the whole of `image` (the destination or a temporary) by `rgba`, laid out as ReadPixels
  /// gives it.
  virtual void WritePixels(Image image, std::span<const uint8_t> rgba) = 0;
};

class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  /// Draws the effect of `source` into `destination` (both the camera's target size). An effect that
  /// leaves the destination undrawn leaves it undefined.
  virtual void Render(ImageEffectContext& context, Image source, Image destination) const = 0;
};

}  // namespace clay::render
