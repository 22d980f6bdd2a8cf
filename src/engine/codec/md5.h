#pragma once
// MD5 digests, for bundle checks and hashed names. Hex is lower-case; callers that publish upper-case
// digests convert the text themselves.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/codec/codec_error.h"

namespace clay {

using Md5Digest = std::array<uint8_t, 16>;

/// Digest of data fed in pieces; Finish ends it and may be called once.
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(ByteSpan bytes);
  Md5Digest Finish();

 private:
  struct Context;
  std::unique_ptr<Context> _context;
};

std::string HexLower(ByteSpan bytes);
std::string Md5Hex(ByteSpan bytes);
/// Reads the file in blocks; throws CodecError naming the path when it cannot be read.
std::string Md5FileHex(const std::filesystem::path& path);

}  // namespace clay
