#pragma once
// Places rectangles on one page: tallest first, each where it comes highest up the page along the packed
// outline, with clear pixels between them, on the power-of-two width (no wider than the page kept about
// square, up to a limit) that gives the smallest page. Same sizes, same places.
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
