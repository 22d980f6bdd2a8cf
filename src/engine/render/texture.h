#pragma once
// Pictures on the GPU: RGBA8 textures from memory or PNG, and render textures that cameras draw into and
// that can be read back. The GL objects belong to the current Device, which must outlive them.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace clay::render {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  /// `rgba` is width*height*4 bytes, top row first. Throws std::invalid_argument when the size is off.
  static std::shared_ptr<Texture> FromPixels(std::span<const uint8_t> rgba, int width, int height,
                                             TextureFilter filter = TextureFilter::Mipmapped,
                                             TextureWrap wrap = TextureWrap::Repeat);
  static std::shared_ptr<Texture> FromPng(std::span<const uint8_t> bytes, const std::string& name,
                                          TextureFilter filter = TextureFilter::Mipmapped,
                                          TextureWrap wrap = TextureWrap::Repeat);
  /// A 1x1 texture of one colour.
  static std::shared_ptr<Texture> Solid(glm::u8vec4 rgba);
  /// A new texture of the given size holding `source` stretched over its whole area, filtered linearly.
  /// Throws std::invalid_argument for a size outside 1 to 8192.
  static std::shared_ptr<Texture> Resampled(const Texture& source, int width, int height);
  /// The same pixels as RGBA, top row first.
  static std::vector<uint8_t> ResampledPixels(const Texture& source, int width, int height);

  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The bytes of pixels uploaded by every texture of the process so far.
  static uint64_t UploadedBytes();

  /// Replaces the pixels; the size must stay the same.
  void Update(std::span<const uint8_t> rgba);

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  unsigned Handle() const { return _handle; }
  TextureFilter Filter() const { return _filter; }
  TextureWrap Wrap() const { return _wrap; }

 protected:
  Texture() = default;
  void Allocate(int width, int height, TextureFilter filter, TextureWrap wrap);

  unsigned _handle = 0;
  int _width = 0, _height = 0;
  TextureFilter _filter = TextureFilter::Linear;
  TextureWrap _wrap = TextureWrap::Repeat;
  std::string _name;
};

/// A target a camera can draw into; its colour is a Texture that materials can use.
class RenderTexture : public Texture {
 public:
  /// `antiAlias` lets the renderer smooth edges drawn into it (as the screen gets).
  static std::shared_ptr<RenderTexture> Create(int width, int height, bool antiAlias = false);
  ~RenderTexture() override;

  /// The pixels as RGBA, top row first.
  std::vector<uint8_t> ReadPixels() const;
  bool AntiAlias() const { return _antiAlias; }
  unsigned Framebuffer() const { return _framebuffer; }

 private:
  RenderTexture() = default;
  unsigned _framebuffer = 0, _depth = 0;
  bool _antiAlias = false;
};

}  // namespace clay::render
