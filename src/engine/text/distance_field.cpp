#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace clay {

namespace {

constexpr float kFar = 1e20f;

// One line of the squared distance transform of Felzenszwalb and Huttenlocher: the lower envelope of
// the parabolas rooted at each sample. `f` is read and written with `stride`.
void Transform(float* f, int n, int stride, std::vector<float>& d, std::vector<int>& v,
               std::vector<float>& z) {
  d.resize(size_t(n));
  v.resize(size_t(n));
  z.resize(size_t(n) + 1);
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  auto intersection = [&](int q, int r) {
    return (f[q * stride] + float(q) * float(q) - f[r * stride] - float(r) * float(r)) / float(2 * (q - r));
  };
  // z[0] is below any intersection (those of kFar roots stay above -kFar / 2), so k never drops below 0.
  for (int q = 1; q < n; ++q) {
    float s = intersection(q, v[size_t(k)]);
    while (s <= z[size_t(k)]) s = intersection(q, v[size_t(--k)]);
    ++k;
    v[size_t(k)] = q;
    z[size_t(k)] = s;
    z[size_t(k) + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[size_t(k) + 1] < float(q)) ++k;
    int r = v[size_t(k)];
    d[size_t(q)] = float(q - r) * float(q - r) + f[r * stride];
  }
  for (int q = 0; q < n; ++q) f[q * stride] = d[size_t(q)];
}

void Transform2D(std::vector<float>& grid, int width, int height) {
  std::vector<float> d, z;
  std::vector<int> v;
  for (int x = 0; x < width; ++x) Transform(grid.data() + x, height, width, d, v, z);
  for (int y = 0; y < height; ++y) Transform(grid.data() + std::ptrdiff_t(y) * width, width, 1, d, v, z);
}

}  // namespace

std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int spread) {
  const int w = width + 2 * spread, h = height + 2 * spread;
  // Squared distances to the nearest outside (inner) and inside (outer) point; edge pixels start at
  // the distance their coverage implies, so the edge keeps its sub-pixel place.
  std::vector<float> outer(size_t(w) * size_t(h), kFar), inner(size_t(w) * size_t(h), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float a = float(coverage[std::ptrdiff_t(y) * pitch + x]) / 255.f;
      if (a <= 0) continue;
      size_t i = size_t(y + spread) * size_t(w) + size_t(x + spread);
      if (a >= 1) {
        outer[i] = 0;
        inner[i] = kFar;
      } else {
        float e = 0.5f - a;
        outer[i] = e > 0 ? e * e : 0;
        inner[i] = e < 0 ? e * e : 0;
      }
    }
  Transform2D(outer, w, h);
  Transform2D(inner, w, h);
  std::vector<uint8_t> field(outer.size());
  const float step = 128.f / float(spread);
  for (size_t i = 0; i < field.size(); ++i) {
    float distance = std::sqrt(outer[i]) - std::sqrt(inner[i]);  // positive outside
    field[i] = uint8_t(std::clamp(std::lround(128.f - distance * step), 0l, 255l));
  }
  return field;
}

}  // namespace clay
