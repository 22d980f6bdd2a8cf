#pragma once
// PNG files for screenshots, read-backs and textures. Pixels are RGBA8, top row first.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace clay::render {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// Writes `rgba` (width*height*4 bytes) to `path`. Throws std::runtime_error naming the file on failure.
void WritePng(const std::string& path, std::span<const uint8_t> rgba, int width, int height);
/// Decodes a PNG of any colour type to RGBA8. Throws std::runtime_error naming `what` when it is not one.
Image DecodePng(std::span<const uint8_t> bytes, const std::string& what = "PNG data");
/// Keeps up to `bytes` of decoded pictures in memory, the oldest going first, so that decoding the same
/// file again only copies its pixels: for long driven runs that open the same scenes over and over. The
/// pictures are the same either way. 0 (the default) keeps none.
void KeepDecodedPictures(size_t bytes);
Image ReadPng(const std::string& path);

}  // namespace clay::render
