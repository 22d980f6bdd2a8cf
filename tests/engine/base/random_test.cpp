/*
 * Checks that integer ranges include their minimum but not their maximum, and that seeding again
 * replays the same floats.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, IntegerRangesExcludeTheirMaximum) {
  clay::Random::Seed(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = clay::Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin |= v == 3;
  }
  EXPECT_TRUE(sawMin);
  // With equal bounds nothing lies below the maximum, so the minimum comes back.
  EXPECT_EQ(clay::Random::Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 16; ++i) v.push_back(clay::Random::Range(0.f, 1.f));
    return v;
  };
  clay::Random::Seed(42);
  auto a = draw();
  clay::Random::Seed(42);
  EXPECT_EQ(a, draw());
}
