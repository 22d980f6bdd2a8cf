// Textures, identifiers, digests and small text tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/codec/base64.h"
#include "engine/codec/md5.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {
namespace {

/// 100-nanosecond ticks since 0001-01-01 of a local date-time.
int64_t Ticks(const Tovaro::DateTime& t) {
  constexpr int64_t kDaysFrom0001To1970 = 719162;
  // Milliseconds since 1970 are moved to the year 1 origin first, then scaled by the 10000 ticks
  // in a millisecond.
  return (t.CivilMilliseconds() + kDaysFrom0001To1970 * 86400000LL) * 10000LL;
}

}  // namespace

// ---- textures ----

std::shared_ptr<clay::render::RenderTexture> Utility::CreateRenderTexture(int width, int height) {
  auto texture = clay::render::RenderTexture::Create(width, height);
  // Fills the new texture at once, so callers don't start from undefined pixels.
  CleanTexture(*texture);
  return texture;
}

void Utility::CleanTexture(clay::render::Texture& texture, glm::vec4 color) {
  // Four bytes per pixel; widening to size_t before multiplying keeps large sizes from overflowing
  // int.
  std::vector<uint8_t> pixels(size_t(texture.Width()) * size_t(texture.Height()) * 4);
  // Clamping comes first because a float outside the byte range can't be converted reliably. The
  // added 0.5 rounds to nearest: 0.5 becomes 128.0 and so 128, while 1 becomes 255.5 and is cut to
  // 255.
  glm::u8vec4 c = glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = c.x;
    pixels[i + 1] = c.y;
    pixels[i + 2] = c.z;
    pixels[i + 3] = c.w;
  }
  texture.Update(pixels);
}

clay::render::Image Utility::ConvertRenderTextureToTexture2D(
    const clay::render::RenderTexture& renderTexture) {
  return {renderTexture.Width(), renderTexture.Height(), renderTexture.ReadPixels()};
}

void Utility::SaveTexture(const clay::render::Image& image, const std::string& path,
                          const std::string& name) {
  // Creates missing parent folders too and accepts a folder that already exists; a failure throws
  // before anything is written.
  std::filesystem::create_directories(path);
  clay::render::WritePng((std::filesystem::path(path) / (name + ".png")).string(), image.rgba, image.width,
                         image.height);
}

std::shared_ptr<clay::render::Texture> Utility::ReadTexture(const std::string& path, glm::vec2) {
  clay::render::Image image = clay::render::ReadPng(path);
  return clay::render::Texture::FromPixels(image.rgba, image.width, image.height);
}

// ---- identifiers and digests ----

std::string Utility::GuidTo16String() {
  // A random identifier's 16 bytes folded into one number and set off by the clock, as the save's
  // identifiers have always been made; the random bytes come from the engine's one source.
  int64_t product = 1;
  // Range must exclude its upper bound for byte to stay within 0 to 255. Adding 1 keeps a zero
  // byte from wiping out the product, and the unsigned arithmetic lets overflow wrap, which signed
  // arithmetic may not do.
  for (int i = 0; i < 16; ++i) {
    auto byte = uint64_t(clay::Random::Range(0, 256));
    product = int64_t(uint64_t(product) * (byte + 1));
  }
  int64_t value = int64_t(uint64_t(product) - uint64_t(Ticks(Tovaro::DateTime::Now())));
  // Printed as unsigned, so there is no minus sign. Leading zeros are not padded, so 16 digits is
  // the maximum length.
  return fmt::format("{:x}", uint64_t(value));
}

std::string Utility::MD5String(std::string_view data) { return clay::Md5Hex(clay::AsBytes(data)); }

// A file that can't be read gives an empty string instead of an exception, so callers must test
// for it before comparing digests.
std::string Utility::GetMd5(const std::string& filePath) {
  try {
    return clay::Md5FileHex(filePath);
  } catch (const std::exception&) {
    return "";
  }
}

// Encodes twice: "a" becomes "YQ==" and then "WVE9PQ==" in standard Base64. Base64Decode undoes
// both layers, so the two must change together.
std::string Utility::Base64Encode(std::string_view str) {
  return clay::Base64Encode(clay::AsBytes(clay::Base64Encode(clay::AsBytes(str))));
}

std::string Utility::Base64Decode(std::string_view str) {
  clay::Bytes once = clay::Base64Decode(str);
  clay::Bytes twice =
      clay::Base64Decode(std::string_view(reinterpret_cast<const char*>(once.data()), once.size()));
  // Built from the byte range, so zero bytes in the data survive.
  return std::string(twice.begin(), twice.end());
}

bool Utility::IsPhoneNumberLegal(std::string_view phoneNumber) {
  // Eleven digits: a 1, then 3 to 9, then nine more. Being static, the pattern is compiled once,
  // on the first call.
  static const std::regex kPhone("^[1][3456789][0-9]{9}$");
  return std::regex_match(phoneNumber.begin(), phoneNumber.end(), kPhone);
}

// A case-sensitive prefix test, which "https" passes as well; text shorter than four characters is
// simply unequal.
bool Utility::IsUrl(std::string_view str) { return str.substr(0, 4) == "http"; }

std::string Utility::GetSystemVersion() { return ""; }

}  // namespace Pantrovia
