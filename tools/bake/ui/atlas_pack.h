#pragma once
// Places rectangles on one page: tallest first along shelves, with clear pixels between them, on the
// narrowest power-of-two width (up to a limit) that keeps the page about square. Same sizes, same places.
#include <glm/glm.hpp>

#include <vector>

namespace bake {

struct AtlasLayout {
  glm::ivec2 pageSize{0};
  std::vector<glm::ivec2> positions;  // upper left corners, in input order
};

/// Throws ContentError when a rectangle is wider than `maxWidth` allows.
AtlasLayout PackAtlas(const std::vector<glm::ivec2>& sizes, int padding, int maxWidth = 4096);

}  // namespace bake
