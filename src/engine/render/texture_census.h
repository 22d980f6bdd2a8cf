#pragma once
// Every texture alive now, for finding what holds memory (the benchmark's memory case lists them).
#include <cstdint>
#include <string>
#include <vector>

namespace clay::render {

struct AliveTexture {
  std::string name;  // empty for render textures and pictures made in code
  int width = 0, height = 0;
  uint64_t bytes = 0;  // what its pixels take, a third more with mipmaps
};

std::vector<AliveTexture> AliveTextures();

}  // namespace clay::render
