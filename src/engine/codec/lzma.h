#pragma once
// Compressed bundle files: one raw LZMA stream behind a 13-byte header, all little-endian:
//   0  5  coder properties: the byte (pb * 5 + lp) * 9 + lc, then the dictionary size (uint32)
//   5  8  size of the decoded data (int64; -1 means unknown, and the stream then ends with a marker)
//  13     the compressed data
// The bake writes them and the downloader unpacks them. Files from any LZMA coder in this form decode,
// with or without the end marker when the size is known.
#include <filesystem>

#include "engine/codec/codec_error.h"

namespace clay {

inline constexpr size_t kLzmaHeaderSize = 13;
/// The coder's default: level 6 of 0..9, an 8 MiB dictionary.
inline constexpr uint32_t kLzmaDefaultPreset = 6;

struct LzmaHeader {
  uint8_t properties = 0;
  uint32_t dictionarySize = 0;
  int64_t size = -1;
};

/// Throws CodecError when the bytes are too short or name properties no decoder accepts.
LzmaHeader ParseLzmaHeader(ByteSpan bytes);

Bytes LzmaCompress(ByteSpan bytes, uint32_t preset = kLzmaDefaultPreset);
/// Throws CodecError on a bad header, damaged or short data, or a decoded size above maxSize.
Bytes LzmaDecompress(ByteSpan bytes, size_t maxSize = kDefaultMaxDecodedSize);

/// Streams a file into the compressed form. The output appears under its name only when complete: it is
/// written beside it under a temporary name and renamed. Throws CodecError naming the file on failure,
/// leaving no partial output.
void LzmaCompressFile(const std::filesystem::path& in, const std::filesystem::path& out,
                      uint32_t preset = kLzmaDefaultPreset);
/// Streams a compressed file out to its decoded form, with the same all-or-nothing rule.
void LzmaDecompressFile(const std::filesystem::path& in, const std::filesystem::path& out);

}  // namespace clay
