#include "ui/atlas_pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "lua/lua_read.h"

namespace bake {

namespace {

// The packed outline's top edge from left to right: each segment a run of columns whose lowest free row
// is `y`. Rectangles go, one by one, where their bottom edge comes highest up the page (the leftmost
// such place on a tie), and raise the segments under them.
struct Segment {
  int x, y, width;
};

AtlasLayout PackInto(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order, int padding,
                     int width) {
  AtlasLayout layout;
  layout.positions.assign(sizes.size(), glm::ivec2(0));
  // Each rectangle takes its size plus the padding right of and below it; the page's own padding runs
  // along its top and left edges, so every sprite has clear pixels on all sides.
  const int inner = width - padding;
  std::vector<Segment> outline{{0, 0, inner}};
  int bottom = 0;
  for (size_t i : order) {
    const int w = sizes[i].x + padding, h = sizes[i].y + padding;
    int bestTop = std::numeric_limits<int>::max(), bestX = 0;
    size_t best = outline.size();
    for (size_t s = 0; s < outline.size(); ++s) {
      const int x = outline[s].x;
      if (x + w > inner) break;
      int y = 0;
      for (size_t t = s; t < outline.size() && outline[t].x < x + w; ++t) y = std::max(y, outline[t].y);
      if (y + h < bestTop) {
        bestTop = y + h;
        bestX = x;
        best = s;
      }
    }
    if (best == outline.size()) return {};  // wider than the page
    layout.positions[i] = {bestX + padding, bestTop - h + padding};
    bottom = std::max(bottom, bestTop);
    // The new segment replaces the columns it covers; a segment it covers in part keeps its right part.
    std::vector<Segment> next(outline.begin(), outline.begin() + std::ptrdiff_t(best));
    next.push_back({bestX, bestTop, w});
    for (size_t t = best; t < outline.size(); ++t) {
      const Segment& seg = outline[t];
      if (seg.x + seg.width <= bestX + w) continue;
      int from = std::max(seg.x, bestX + w);
      next.push_back({from, seg.y, seg.x + seg.width - from});
    }
    // Neighbours at one height are one segment.
    outline.clear();
    for (const Segment& seg : next) {
      if (!outline.empty() && outline.back().y == seg.y)
        outline.back().width += seg.width;
      else
        outline.push_back(seg);
    }
  }
  int height = bottom + padding;
  // Heights are whole multiples of four so pages keep an even size for any later halving.
  layout.pageSize = {width, (height + 3) / 4 * 4};
  return layout;
}

}  // namespace

AtlasLayout PackAtlas(const std::vector<glm::ivec2>& sizes, int padding, int maxWidth) {
  int widest = 0;
  for (glm::ivec2 s : sizes) widest = std::max(widest, s.x);
  if (widest + 2 * padding > maxWidth)
    throw ContentError(
        fmt::format("a sprite {} pixels wide does not fit on a page {} wide", widest, maxWidth));
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
  });
  // The page once was the narrowest power-of-two width that kept it about square; each power of two up
  // to that width is tried, and the smallest page wins (the squarer on a tie), so no page grows wider or
  // taller than the widest page allowed.
  long long area = 0;
  for (glm::ivec2 s : sizes) area += (long long)(s.x + padding) * (s.y + padding);
  int square = 64;
  while (square < widest + 2 * padding || (long long)square * square < area) square *= 2;
  square = std::min(square, maxWidth);
  AtlasLayout best;
  long long bestArea = std::numeric_limits<long long>::max();
  auto squareness = [](glm::ivec2 s) { return std::max(s.x, s.y) - std::min(s.x, s.y); };
  for (int width = square; width >= widest + 2 * padding && width >= 64; width /= 2) {
    AtlasLayout layout = PackInto(sizes, order, padding, width);
    if (layout.pageSize.y > maxWidth && width != square) break;
    long long pageArea = (long long)layout.pageSize.x * layout.pageSize.y;
    if (pageArea < bestArea ||
        (pageArea == bestArea && squareness(layout.pageSize) < squareness(best.pageSize))) {
      bestArea = pageArea;
      best = std::move(layout);
    }
  }
  return best;
}

}  // namespace bake
