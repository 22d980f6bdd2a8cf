#include "ui/components/mask_blur_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_lanes.h"

namespace MaskBlurPixels {
namespace {

// A texel's four channels in one register: each sum below is one instruction per texel.
using Texel = Work::Texel;
using Tap = Work::Tap;

// The values stay within 0 to 255: every sum's weights add up to one.
Texel Load(const uint8_t* p) { return clay::render::LoadPixel(p); }
void Store(uint8_t* p, Texel t) { clay::render::StorePixel(p, t); }

// The passes' seven taps: the middle one and three each side.
constexpr float kWeight[4] = {0.383f, 0.242f, 0.061f, 0.006f};

/// Where output index `i` of `to` samples an axis of `from` texels, stretched over the same extent:
/// the two texels either side of it (clamped) and how far it lies towards the second.
Tap Stretched(int i, int from, int to) {
  float s = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
  int lower = int(std::floor(s));
  return {std::clamp(lower, 0, from - 1), std::clamp(lower + 1, 0, from - 1), s - float(lower)};
}

/// One round's taps along an axis, `step` texels apart, sampled bilinearly: weights at whole-texel
/// offsets, summing to one.
std::vector<std::pair<int, float>> Kernel(float step) {
  float total = kWeight[0] + 2 * (kWeight[1] + kWeight[2] + kWeight[3]);
  std::vector<std::pair<int, float>> taps;
  auto add = [&](int offset, float weight) {
    if (weight == 0) return;
    for (auto& t : taps)
      if (t.first == offset) return void(t.second += weight);
    taps.push_back({offset, weight});
  };
  for (int k = -3; k <= 3; ++k) {
    float at = float(k) * step;
    int lower = int(std::floor(at));
    float f = at - float(lower), w = kWeight[std::abs(k)] / total;
    add(lower, w * (1 - f));
    add(lower + 1, w * f);
  }
  return taps;
}

/// Down the columns: each row of `to` is the weighted sum of rows of `from` (clamped at the edges).
void Down(const std::vector<Texel>& from, std::vector<Texel>& to, glm::ivec2 size,
          const std::vector<std::pair<int, float>>& taps) {
  std::vector<const Texel*> rows(taps.size());
  for (int y = 0; y < size.y; ++y) {
    for (size_t j = 0; j < taps.size(); ++j)
      rows[j] = from.data() + size_t(std::clamp(y + taps[j].first, 0, size.y - 1)) * size_t(size.x);
    Texel* out = to.data() + size_t(y) * size_t(size.x);
    for (int x = 0; x < size.x; ++x) {
      Texel sum = {0, 0, 0, 0};
      for (size_t j = 0; j < taps.size(); ++j) sum += taps[j].second * rows[j][x];
      out[x] = sum;
    }
  }
}

/// Along the rows: each texel of `to` is the weighted sum of its row's texels in `from`, the row first
/// copied into `padded` with its end texels repeated, so the sum needs no clamping.
void Across(const std::vector<Texel>& from, std::vector<Texel>& to, glm::ivec2 size,
            const std::vector<std::pair<int, float>>& taps, std::vector<Texel>& padded) {
  int reach = 0;
  for (auto [offset, weight] : taps) reach = std::max(reach, std::abs(offset));
  padded.resize(size_t(size.x + 2 * reach));
  for (int y = 0; y < size.y; ++y) {
    const Texel* in = from.data() + size_t(y) * size_t(size.x);
    for (int x = 0; x < size.x + 2 * reach; ++x) padded[size_t(x)] = in[std::clamp(x - reach, 0, size.x - 1)];
    Texel* out = to.data() + size_t(y) * size_t(size.x);
    const Texel* middle = padded.data() + reach;
    for (int x = 0; x < size.x; ++x) {
      Texel sum = {0, 0, 0, 0};
      for (auto [offset, weight] : taps) sum += weight * middle[x + offset];
      out[x] = sum;
    }
  }
}

}  // namespace

void Coverage::Set(glm::ivec2 screen, std::vector<uint8_t> values) {
  size = screen;
  amount = std::move(values);
  rows.assign(size_t(std::max(size.y, 0)), {0, 0});
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* row = amount.data() + size_t(y) * size_t(size.x);
    int first = 0, end = size.x;
    while (first < end && row[first] == 0) ++first;
    while (end > first && row[end - 1] == 0) --end;
    rows[size_t(y)] = {first, end};
  }
}

void Blur(std::span<const uint8_t> source, glm::ivec2 size, const Settings& settings,
          const Coverage* coverage, std::span<uint8_t> out, Work& work) {
  int down = std::clamp(settings.downSample, 0, 8);
  glm::ivec2 small = glm::max(glm::ivec2(size.x >> down, size.y >> down), glm::ivec2(1));
  size_t texels = size_t(small.x) * size_t(small.y);
  work.small.resize(texels);
  work.other.resize(texels);
  size_t stride = size_t(size.x) * 4;

  // The picture at the reduced size, each texel sampled bilinearly at its centre.
  std::vector<Tap>& across = work.across;
  across.resize(size_t(small.x));
  for (int i = 0; i < small.x; ++i) across[size_t(i)] = Stretched(i, size.x, small.x);
  for (int j = 0; j < small.y; ++j) {
    Tap ty = Stretched(j, size.y, small.y);
    const uint8_t* r0 = source.data() + size_t(ty.a) * stride;
    const uint8_t* r1 = source.data() + size_t(ty.b) * stride;
    Texel* to = work.small.data() + size_t(j) * size_t(small.x);
    for (int i = 0; i < small.x; ++i) {
      const Tap& tx = across[size_t(i)];
      Texel top = Load(r0 + tx.a * 4) + (Load(r0 + tx.b * 4) - Load(r0 + tx.a * 4)) * tx.f;
      Texel bottom = Load(r1 + tx.a * 4) + (Load(r1 + tx.b * 4) - Load(r1 + tx.a * 4)) * tx.f;
      to[i] = top + (bottom - top) * ty.f;
    }
  }
  // Each round blurs down, then across, its taps a texel further apart than the last round's.
  for (int i = 0; i < std::max(settings.iterations, 0); ++i) {
    auto taps = Kernel(settings.spread / float(1 << down) + float(i));
    Down(work.small, work.other, small, taps);
    Across(work.other, work.small, small, taps, work.row);
  }

  // Stretched back and mixed: a row's sharp pixels are copied, its soft ones take the blurred picture.
  std::vector<Tap>& back = work.back;
  back.resize(size_t(size.x));
  for (int x = 0; x < size.x; ++x) back[size_t(x)] = Stretched(x, small.x, size.x);
  bool masked = coverage && coverage->size == size;
  std::vector<Texel>& blurred = work.row;
  blurred.resize(size_t(small.x));
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* in = source.data() + size_t(y) * stride;
    uint8_t* to = out.data() + size_t(y) * stride;
    auto [first, end] = masked ? coverage->rows[size_t(y)] : std::pair{0, size.x};
    if (to != in) {
      if (first >= end) first = end = size.x;
      std::memcpy(to, in, size_t(first) * 4);
      std::memcpy(to + size_t(end) * 4, in + size_t(end) * 4, size_t(size.x - end) * 4);
    }
    if (first >= end) continue;
    Tap ty = Stretched(y, small.y, size.y);
    const Texel* r0 = work.small.data() + size_t(ty.a) * size_t(small.x);
    const Texel* r1 = work.small.data() + size_t(ty.b) * size_t(small.x);
    for (int i = 0; i < small.x; ++i) blurred[size_t(i)] = r0[i] + (r1[i] - r0[i]) * ty.f;
    const uint8_t* amount = masked ? coverage->amount.data() + size_t(y) * size_t(size.x) : nullptr;
    for (int x = first; x < end; ++x) {
      int m = amount ? amount[x] : 255;
      const uint8_t* s = in + size_t(x) * 4;
      uint8_t* d = to + size_t(x) * 4;
      if (m == 0) {
        if (d != s) std::memcpy(d, s, 4);
        continue;
      }
      const Tap& t = back[size_t(x)];
      Texel b = blurred[size_t(t.a)] + (blurred[size_t(t.b)] - blurred[size_t(t.a)]) * t.f;
      Texel sharp = Load(s);
      Store(d, sharp + (b - sharp) * (float(m) * (1.f / 255.f)));
    }
  }
}

}  // namespace MaskBlurPixels
