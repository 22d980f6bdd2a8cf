#pragma once
// The one seedable random source of the engine.
#include <cstdint>

namespace clay {

struct Random {
  static void Seed(uint64_t seed);
  /// [min, max): the maximum is excluded; returns min when max <= min.
  static int Range(int min, int max);
  /// [min, max]: both ends included.
  static float Range(float min, float max);
  /// [0, 1].
  static float Value();
};

}  // namespace clay
