/*
 * Draws every random number from one shared generator, so results depend on the seed and on the
 * order of all calls. It starts from seed 1 and has no lock.
 */
#include "engine/base/random.h"

namespace clay {
namespace {

// xoshiro128** : small, fast and the same on every platform.
struct Generator {
  uint32_t s[4];
  void Seed(uint64_t seed) {
    for (auto& word : s) {  // splitmix64 spreads a small seed over the whole state
      seed += 0x9e3779b97f4a7c15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = uint32_t(z ^ (z >> 31));
    }
  }
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  uint32_t Next() {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Generator& Gen() {
  static Generator gen = [] {
    Generator g;
    g.Seed(1);
    return g;
  }();
  return gen;
}

}  // namespace

void Random::Seed(uint64_t seed) { Gen().Seed(seed); }

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so it leaves the sequence where it was.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow int. For Range(3, 7) the span is 4, and a
  // draw of 10 gives 3 + 10 % 4 = 5.
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t(Gen().Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to exactly 1.
float Random::Value() { return float(Gen().Next() >> 8) / float((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace clay
