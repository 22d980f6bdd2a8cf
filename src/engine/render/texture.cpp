#include "engine/render/texture.h"
#include "engine/render/texture_census.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/png.h"

namespace clay::render {

namespace {

std::atomic<uint64_t> uploadedBytes{0};

struct Registry {
  std::mutex mutex;
  std::map<const Texture*, uint64_t> alive;  // each texture's bytes
};
// Never destroyed: textures held by other statics go after it at exit.
Registry& Textures() {
  static auto* registry = new Registry;
  return *registry;
}

void CheckPixels(std::span<const uint8_t> rgba, int width, int height, std::string_view what) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4)
    throw std::invalid_argument(
        fmt::format("{}: {} bytes do not make a {}x{} RGBA picture", what, rgba.size(), width, height));
}

// GL's first row is the bottom one; the engine's pictures list the top row first, so rows are flipped on
// the way in and texture coordinate v = 1 is the picture's top, as in every mesh tool.
std::vector<uint8_t> FlipRows(std::span<const uint8_t> rgba, int width, int height) {
  std::vector<uint8_t> out(rgba.size());
  size_t stride = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(rgba.data() + size_t(height - 1 - y) * stride, stride, out.data() + size_t(y) * stride);
  return out;
}

// A picture without mipmaps (an atlas page) goes up in bands of rows through one small buffer rather than
// as a flipped copy of the whole: a 2048 x 2640 page would otherwise take 21 MiB of fresh memory for a
// moment, whose page faults cost as much as the upload itself.
void UploadFlipped(std::span<const uint8_t> rgba, int width, int height) {
  constexpr size_t kBandBytes = size_t(1) << 19;
  const size_t stride = size_t(width) * 4;
  const int band = int(std::clamp<size_t>(kBandBytes / stride, 1, size_t(height)));
  thread_local std::vector<uint8_t> buffer;
  buffer.resize(size_t(band) * stride);
  for (int y0 = 0; y0 < height; y0 += band) {  // y0: the first GL row of the band
    int rows = std::min(band, height - y0);
    for (int y = 0; y < rows; ++y)
      std::copy_n(rgba.data() + size_t(height - 1 - (y0 + y)) * stride, stride,
                  buffer.data() + size_t(y) * stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
  }
  if (buffer.size() > kBandBytes * 2) buffer = {};  // a very wide picture's band is not kept
}

/// The next smaller mipmap level of a `width` x `height` picture: each side halved (rounded down, at
/// least 1), each texel the mean of the two by two it covers (of the last row or column on an odd side).
std::vector<uint8_t> HalfLevel(const std::vector<uint8_t>& level, int width, int height) {
  int w = std::max(1, width / 2), h = std::max(1, height / 2);
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row0 = level.data() + size_t(std::min(2 * y, height - 1)) * size_t(width) * 4;
    const uint8_t* row1 = level.data() + size_t(std::min(2 * y + 1, height - 1)) * size_t(width) * 4;
    uint8_t* to = out.data() + size_t(y) * size_t(w) * 4;
    for (int x = 0; x < w; ++x) {
      size_t a = size_t(std::min(2 * x, width - 1)) * 4, b = size_t(std::min(2 * x + 1, width - 1)) * 4;
      for (int c = 0; c < 4; ++c)
        to[size_t(x) * 4 + size_t(c)] =
            uint8_t((row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c] + 2) / 4);
    }
  }
  return out;
}

}  // namespace

void Texture::Allocate(int width, int height, TextureFilter filter, TextureWrap wrap) {
  _width = width;
  _height = height;
  _filter = filter;
  _wrap = wrap;
  glGenTextures(1, &_handle);
  glBindTexture(GL_TEXTURE_2D, _handle);
  GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  GLint minify = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  if (filter == TextureFilter::Mipmapped) {
    // Every level at once, so the levels Update gives do not make the driver allocate the texture again.
    int levels = 1;
    while ((std::max(width, height) >> levels) > 0) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  uint64_t bytes = uint64_t(width) * uint64_t(height) * 4;
  if (filter == TextureFilter::Mipmapped) bytes += bytes / 3;
  std::lock_guard lock(Textures().mutex);
  Textures().alive[this] = bytes;
}

std::shared_ptr<Texture> Texture::FromPixels(std::span<const uint8_t> rgba, int width, int height,
                                             TextureFilter filter, TextureWrap wrap) {
  CheckPixels(rgba, width, height, "Texture::FromPixels");
  std::shared_ptr<Texture> texture(new Texture());
  texture->Allocate(width, height, filter, wrap);
  texture->Update(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const uint8_t> bytes, const std::string& name,
                                          TextureFilter filter, TextureWrap wrap) {
  Image image = DecodePng(bytes, name);
  auto texture = FromPixels(image.rgba, image.width, image.height, filter, wrap);
  texture->SetName(name);
  return texture;
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 rgba) {
  const uint8_t pixel[4] = {rgba.x, rgba.y, rgba.z, rgba.w};
  return FromPixels(pixel, 1, 1, TextureFilter::Nearest);
}

Texture::~Texture() {
  if (_handle != 0) glDeleteTextures(1, &_handle);
  std::lock_guard lock(Textures().mutex);
  Textures().alive.erase(this);
}

std::vector<AliveTexture> AliveTextures() {
  std::lock_guard lock(Textures().mutex);
  std::vector<AliveTexture> out;
  for (auto [t, bytes] : Textures().alive) out.push_back({t->Name(), t->Width(), t->Height(), bytes});
  return out;
}

void Texture::Update(std::span<const uint8_t> rgba) {
  CheckPixels(rgba, _width, _height, fmt::format("Texture::Update of '{}'", _name));
  glBindTexture(GL_TEXTURE_2D, _handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (_filter != TextureFilter::Mipmapped) {
    UploadFlipped(rgba, _width, _height);
  } else {
    std::vector<uint8_t> level = FlipRows(rgba, _width, _height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    // The smaller levels are made here, not by glGenerateMipmap: the software rasteriser draws those with
    // its worker threads, then may free the fence it waited on while its last worker still unlocks it,
    // a write into freed memory that the thread sanitizer reports during texture loads.
    for (int lod = 1, w = _width, h = _height; w > 1 || h > 1; ++lod) {
      level = HalfLevel(level, w, h);
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
      glTexSubImage2D(GL_TEXTURE_2D, lod, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
  }
  gl::Check("uploading a texture");
  uploadedBytes += rgba.size();
}

uint64_t Texture::UploadedBytes() { return uploadedBytes.load(); }

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, bool antiAlias) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
    throw std::invalid_argument(
        fmt::format("render texture {}x{}: each side must be between 1 and 8192", width, height));
  std::shared_ptr<RenderTexture> target(new RenderTexture());
  target->Allocate(width, height, TextureFilter::Linear, TextureWrap::Clamp);
  target->_antiAlias = antiAlias;
  glGenRenderbuffers(1, &target->_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target->_depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &target->_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_handle, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->_depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("render texture {}x{} is incomplete on this driver", width, height));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Check("creating a render texture");
  return target;
}

std::shared_ptr<Texture> Texture::Resampled(const Texture& source, int width, int height) {
  auto out = FromPixels(ResampledPixels(source, width, height), width, height, TextureFilter::Linear,
                        TextureWrap::Clamp);
  out->SetName(source.Name());
  return out;
}

std::vector<uint8_t> Texture::ResampledPixels(const Texture& source, int width, int height) {
  auto target = RenderTexture::Create(width, height);
  unsigned read = 0;
  glGenFramebuffers(1, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.Handle(), 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->Framebuffer());
  glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &read);
  gl::Check("resampling a texture");
  return target->ReadPixels();
}

RenderTexture::~RenderTexture() {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
  return gl::ReadPixelsTopDown(_framebuffer, _width, _height);
}

}  // namespace clay::render
