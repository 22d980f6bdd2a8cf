/*
 * Checks that DrawPixelText scales its font pixels into whole squares and clips text that crosses
 * the buffer's edges.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"

TEST(PixelText, LabelsPicturesAndClipsAtTheirEdges) {
  constexpr int w = 40, h = 20;
  std::vector<uint8_t> rgba(size_t(w * h * 4), 0);
  clay::DrawPixelText(rgba, w, h, 1, 1, "I", 2, {255, 0, 0, 255});
  int lit = 0;
  for (size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] == 255;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(lit % 4, 0) << "each font pixel is a 2 x 2 square";
  // Past the right and bottom edges nothing is written and nothing breaks.
  std::vector<uint8_t> before = rgba;
  // Only a 3 x 3 corner remains here, one font pixel at this scale, and the buffer must still
  // change.
  clay::DrawPixelText(rgba, w, h, w - 3, h - 3, "WWW\xe6\xb1\x89", 3, {0, 255, 0, 255});
  clay::DrawPixelText(rgba, w, h, -50, -50, "far away", 1, {0, 0, 255, 255});
  EXPECT_NE(rgba, before);
}
