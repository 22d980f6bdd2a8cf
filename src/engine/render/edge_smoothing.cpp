#include "engine/render/edge_smoothing.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/base/thread_pool.h"
#include "engine/render/pixel_lanes.h"

namespace clay::render {

namespace {

// A pixel's four channels, or four pixels' lumas, in one register.
using Floats = PixelLanes;
using Lanes = int32_t __attribute__((vector_size(16)));

Floats Load(const uint8_t* p) { return LoadPixel(p); }
void Store(uint8_t* p, Floats t) { StorePixel(p, t); }

Floats Min(Floats a, Floats b) { return a < b ? a : b; }
Floats Max(Floats a, Floats b) { return a > b ? a : b; }
Floats LoadFloats(const float* p) {
  Floats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The pass's luma over channels read as 0..1.
constexpr float kLumaR = 0.299f / 255.f, kLumaG = 0.587f / 255.f, kLumaB = 0.114f / 255.f;

// The lumas of a row at luma[1..width], with the edge pixels' repeated at luma[0] and luma[width + 1] (the
// clamp the pass reads its neighbours with); four pixels at a time where they come in fours.
void LumaRow(const uint8_t* row, int width, float* luma) {
  float* l = luma + 1;
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    Lanes words;
    std::memcpy(&words, row + size_t(x) * 4, sizeof words);
    Floats r = __builtin_convertvector(words & 0xff, Floats);
    Floats g = __builtin_convertvector((words >> 8) & 0xff, Floats);
    Floats b = __builtin_convertvector((words >> 16) & 0xff, Floats);
    Floats y = r * kLumaR + g * kLumaG + b * kLumaB;
    std::memcpy(l + x, &y, sizeof y);
  }
  for (; x < width; ++x) {
    const uint8_t* p = row + size_t(x) * 4;
    l[x] = float(p[0]) * kLumaR + float(p[1]) * kLumaG + float(p[2]) * kLumaB;
  }
  luma[0] = l[0];
  l[width] = l[width - 1];
}

// A bilinear read at (tx, ty) in texel units (texel centres at whole numbers), clamped to the edges as the
// pass's sampler is; channels 0..255.
Floats Bilinear(const uint8_t* in, int width, int height, float tx, float ty) {
  // A tap lies at most a few pixels beyond the picture, so a shift makes the truncation a floor.
  int x0 = int(tx + 64.f) - 64, y0 = int(ty + 64.f) - 64;
  float fx = tx - float(x0), fy = ty - float(y0);
  size_t xa = size_t(std::clamp(x0, 0, width - 1)) * 4, xb = size_t(std::clamp(x0 + 1, 0, width - 1)) * 4;
  const uint8_t* low = in + size_t(std::clamp(y0, 0, height - 1)) * size_t(width) * 4;
  const uint8_t* high = in + size_t(std::clamp(y0 + 1, 0, height - 1)) * size_t(width) * 4;
  Floats a = Load(low + xa), b = Load(low + xb), c = Load(high + xa), d = Load(high + xb);
  Floats bottom = a + (b - a) * fx, top = c + (d - c) * fx;
  return bottom + (top - bottom) * fy;
}

// The same away from the edges, where no tap needs clamping: (tx, ty) are not negative.
Floats BilinearInside(const uint8_t* in, size_t stride, float tx, float ty) {
  int x0 = int(tx), y0 = int(ty);
  float fx = tx - float(x0), fy = ty - float(y0);
  const uint8_t* p = in + size_t(y0) * stride + size_t(x0) * 4;
  Floats a = Load(p), b = Load(p + 4), c = Load(p + stride), d = Load(p + stride + 4);
  Floats bottom = a + (b - a) * fx, top = c + (d - c) * fx;
  return bottom + (top - bottom) * fy;
}

float Luma255(Floats c) { return c[0] * kLumaR + c[1] * kLumaG + c[2] * kLumaB; }

// The pass's smoothing of the edge pixel (x, y): the edge's direction from the diagonal lumas, then two
// blurs along it, the wider kept only while it stays within the local luma range [lo, hi].
void SmoothPixel(const uint8_t* in, uint8_t* target, int width, int height, int x, int y, float nw, float ne,
                 float sw, float se, float lo, float hi) {
  float dx = -((nw + ne) - (sw + se)), dy = (nw + sw) - (ne + se);
  float reduce = std::max((nw + ne + sw + se) * 0.25f * 0.125f, 1.f / 128.f);
  float scale = 1.f / (std::min(std::abs(dx), std::abs(dy)) + reduce);
  dx = std::clamp(dx * scale, -8.f, 8.f);
  dy = std::clamp(dy * scale, -8.f, 8.f);
  // The taps reach at most four pixels from the centre; in texel units the centre is (x, y).
  constexpr int kReach = 5;
  float cx = float(x), cy = float(y);
  Floats t[4];
  const float along[4] = {1.f / 3.f - 0.5f, 2.f / 3.f - 0.5f, -0.5f, 0.5f};
  if (x >= kReach && y >= kReach && x < width - kReach && y < height - kReach) {
    for (int i = 0; i < 4; ++i)
      t[i] = BilinearInside(in, size_t(width) * 4, cx + dx * along[i], cy + dy * along[i]);
  } else {
    for (int i = 0; i < 4; ++i) t[i] = Bilinear(in, width, height, cx + dx * along[i], cy + dy * along[i]);
  }
  Floats a = (t[0] + t[1]) * 0.5f;
  Floats b = a * 0.5f + (t[2] + t[3]) * 0.25f;
  float lb = Luma255(b);
  uint8_t* p = target + size_t(x) * 4;
  uint8_t alpha = p[3];
  Store(p, (lb < lo || lb > hi) ? a : b);
  p[3] = alpha;
}

}  // namespace

void SmoothEdgeRows(const uint8_t* in, uint8_t* out, int width, int height, int rowBegin, int rowEnd) {
  rowBegin = std::max(rowBegin, 0);
  rowEnd = std::min(rowEnd, height);
  if (width <= 0 || rowBegin >= rowEnd) return;
  size_t stride = size_t(width) * 4;
  // The lumas of the rows below, at and above the one being smoothed (each with its ends repeated and
  // room for a last group of four), rolled along as it moves up.
  size_t span = size_t(width) + 8;
  std::vector<float> lumas(span * 3, 0.f);
  float* below = lumas.data();
  float* at = below + span;
  float* above = at + span;
  LumaRow(in + size_t(std::max(rowBegin - 1, 0)) * stride, width, below);
  LumaRow(in + size_t(rowBegin) * stride, width, at);
  for (int y = rowBegin; y < rowEnd; ++y) {
    LumaRow(in + size_t(std::min(y + 1, height - 1)) * stride, width, above);
    uint8_t* target = out + size_t(y) * stride;
    std::memcpy(target, in + size_t(y) * stride, stride);
    // Four pixels at a time: x's neighbours to the left sit at index x, to the right at x + 2.
    for (int x = 0; x < width; x += 4) {
      Floats nw = LoadFloats(above + x), ne = LoadFloats(above + x + 2);
      Floats sw = LoadFloats(below + x), se = LoadFloats(below + x + 2), lm = LoadFloats(at + x + 1);
      Floats lo = Min(lm, Min(Min(nw, ne), Min(sw, se)));
      Floats hi = Max(lm, Max(Max(nw, ne), Max(sw, se)));
      // Where the local contrast is low the pixel stays as it is.
      Floats floor = hi * 0.125f;
      Lanes edge = (hi - lo) >= Max(floor, Floats{} + 0.0312f);
      if ((edge[0] | edge[1] | edge[2] | edge[3]) == 0) continue;
      for (int k = 0; k < 4 && x + k < width; ++k)
        if (edge[k] != 0)
          SmoothPixel(in, target, width, height, x + k, y, nw[k], ne[k], sw[k], se[k], lo[k], hi[k]);
    }
    std::swap(below, at);
    std::swap(at, above);
  }
}

EdgeSmoother::EdgeSmoother(int threads) : _threads(std::max(threads, 1)) {
  if (_threads > 1) _pool = std::make_unique<ThreadPool>(_threads - 1, "smoothing");
}

EdgeSmoother::~EdgeSmoother() = default;

int EdgeSmoother::DefaultThreads() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::clamp(cores, 1, 8);
}

void EdgeSmoother::Smooth(const uint8_t* in, uint8_t* out, int width, int height) {
  if (width <= 0 || height <= 0) return;
  // Bands of some rows each, a few per thread, taken in turn, so a thread whose rows hold many edges
  // does not keep the others waiting; each band reads one row beyond either end.
  constexpr int kLeastRows = 16;
  int bands = std::clamp(height / kLeastRows, 1, _threads * 3);
  int rowsPerBand = (height + bands - 1) / bands;
  std::atomic<int> next{0};
  auto work = [&] {
    for (int band = next++; band < bands; band = next++)
      SmoothEdgeRows(in, out, width, height, band * rowsPerBand, (band + 1) * rowsPerBand);
  };
  std::vector<Task<void>> helpers;
  if (_pool && bands > 1)
    for (int i = 0; i < std::min(_threads - 1, bands - 1); ++i) helpers.push_back(_pool->Submit(work));
  work();
  for (auto& helper : helpers) helper.Get();
}

}  // namespace clay::render
