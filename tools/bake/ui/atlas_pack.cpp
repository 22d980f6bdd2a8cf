#include "ui/atlas_pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "lua/lua_read.h"

namespace bake {

namespace {

AtlasLayout PackInto(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order, int padding,
                     int width) {
  AtlasLayout layout;
  layout.positions.assign(sizes.size(), glm::ivec2(0));
  int x = padding, y = padding, shelf = 0;
  for (size_t i : order) {
    glm::ivec2 s = sizes[i];
    if (x + s.x + padding > width) {
      x = padding;
      y += shelf + padding;
      shelf = 0;
    }
    layout.positions[i] = {x, y};
    x += s.x + padding;
    shelf = std::max(shelf, s.y);
  }
  int height = y + shelf + padding;
  // Heights are whole multiples of four so pages keep an even size for any later halving.
  layout.pageSize = {width, (height + 3) / 4 * 4};
  return layout;
}

}  // namespace

AtlasLayout PackAtlas(const std::vector<glm::ivec2>& sizes, int padding, int maxWidth) {
  int widest = 0;
  long long area = 0;
  for (glm::ivec2 s : sizes) {
    widest = std::max(widest, s.x);
    area += (long long)(s.x + padding) * (s.y + padding);
  }
  if (widest + 2 * padding > maxWidth)
    throw ContentError(
        fmt::format("a sprite {} pixels wide does not fit on a page {} wide", widest, maxWidth));
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
  });
  int width = 64;
  while (width < widest + 2 * padding || (long long)width * width < area) width *= 2;
  width = std::min(width, maxWidth);
  return PackInto(sizes, order, padding, width);
}

}  // namespace bake
