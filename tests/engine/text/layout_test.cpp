#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/text/font_text_layout.h"
#include "engine/ui/sprite.h"
#include "text_fixture.h"

namespace clay {
namespace {

// The glyphs' ink, without the distance field's margin around each quad.
Rect Ink(const GlyphQuad& q, float fontSize) {
  float margin = float(Font::kSpread) * fontSize / float(Font::kBaseSize);
  return {q.rect.x + margin, q.rect.y + margin, q.rect.width - 2 * margin, q.rect.height - 2 * margin};
}

Rect InkBox(const TextLayoutResult& r) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const GlyphQuad& q : r.glyphs) {
    Rect ink = Ink(q, r.fontSize);
    lo = glm::min(lo, ink.Min());
    hi = glm::max(hi, ink.Max());
  }
  return Rect::MinMax(lo, hi);
}

// Glyph counts of each line from the top. Glyphs come out line by line, and a line's quads have their
// centres within half an em of each other.
std::vector<int> GlyphsPerLine(const TextLayoutResult& r) {
  std::vector<int> counts;
  float lineCentre = 0;
  for (const GlyphQuad& q : r.glyphs) {
    if (counts.empty() || std::abs(q.rect.Center().y - lineCentre) > r.fontSize * 0.5f) {
      counts.push_back(0);
      lineCentre = q.rect.Center().y;
    }
    ++counts.back();
  }
  return counts;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  static FontTextLayout& Layout() {
    static FontTextLayout layout(
        std::shared_ptr<FontLibrary>(&testing::GameFontLibrary(), [](FontLibrary*) {}));
    return layout;
  }
  static TextRequest Request(std::string text, glm::vec2 size, float fontSize = 40,
                             TextAnchor anchor = TextAnchor::UpperLeft) {
    TextRequest r;
    r.text = std::move(text);
    r.size = size;
    r.fontSize = fontSize;
    r.alignment = anchor;
    return r;
  }
};

TEST_F(TextLayoutTest, MeasuresOneLineByItsAdvancesAndTheFontsHeight) {
  TextLayoutResult hello = Layout().Layout(Request("Hello", {0, 0}, 40));
  float advance = 0;
  ShapedParagraph p = testing::Shape("Hello");
  ArrangeLine(p, 0, 5, &advance);
  EXPECT_NEAR(hello.size.x, advance * 40, 1e-3f);
  const FontMetrics& m = testing::GameFontLibrary().Find("quicksand")->Metrics();
  EXPECT_NEAR(hello.size.y, (m.ascender + m.descender) * 40, 1e-3f);
  EXPECT_EQ(hello.glyphs.size(), 5u);
  ASSERT_NE(hello.page, nullptr);
  // Three lines (one empty) are two line advances and one line's height; trailing spaces do not count.
  TextLayoutResult three = Layout().Layout(Request("Hello   \n\nHello", {0, 0}, 40));
  EXPECT_NEAR(three.size.x, hello.size.x, 1e-3f);
  EXPECT_NEAR(three.size.y, 2 * m.LineHeight() * 40 + hello.size.y, 1e-3f);
  EXPECT_EQ(Layout().Layout(Request("", {100, 100})).glyphs.size(), 0u);
  EXPECT_EQ(Layout().Layout(Request("", {100, 100})).size, glm::vec2(0));
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndSpacesLinesByTheLineSpacing) {
  float oneTwo = Layout().Layout(Request("one two", {0, 0})).size.x;
  TextRequest r = Request("one two three", {oneTwo + 5, 400});
  TextLayoutResult wrapped = Layout().Layout(r);
  EXPECT_EQ(GlyphsPerLine(wrapped), (std::vector<int>{6, 5}));
  EXPECT_NEAR(wrapped.size.x, oneTwo, 1e-3f) << "the widest line, without the space it broke at";
  r.wrap = false;
  EXPECT_EQ(GlyphsPerLine(Layout().Layout(r)), (std::vector<int>{11})) << "overflows to the right";

  // Line pitch: "o" of the second line sits a line advance times the spacing below the first's.
  const float lineHeight = testing::GameFontLibrary().Find("quicksand")->Metrics().LineHeight();
  for (float spacing : {1.f, 1.5f}) {
    TextRequest twoLines = Request("o\no", {200, 400});
    twoLines.lineSpacing = spacing;
    TextLayoutResult laid = Layout().Layout(twoLines);
    ASSERT_EQ(laid.glyphs.size(), 2u);
    EXPECT_NEAR(laid.glyphs[0].rect.y - laid.glyphs[1].rect.y, lineHeight * 40 * spacing, 1e-3f) << spacing;
  }
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndAnyTwoChineseCharacters) {
  struct Case {
    const char* text;
    float widthInEms;
    std::vector<int> lines;
  };
  for (const Case& c : {Case{"汉堡薯条汉堡薯条", 3.2f, {3, 3, 2}},
                        Case{"汉堡薯条，汉堡", 4.2f, {3, 4}},  // "，" may not start a line: 条 goes with it
                        Case{"Big 汉堡薯条", 4.5f, {5, 2}},    // Latin words and ideographs mix
                        Case{"مرحبا مرحبا مرحبا", 7.5f, {10, 5}}}) {  // Arabic wraps by words too
    TextRequest r = Request(c.text, {c.widthInEms * 40, 400}, 40, TextAnchor::UpperLeft);
    r.font = "wqy-microhei";
    EXPECT_EQ(GlyphsPerLine(Layout().Layout(r)), c.lines) << c.text;
  }
}

TEST_F(TextLayoutTest, AlignsTheMeasuredBlockInTheRectangle) {
  const glm::vec2 box(600, 300);
  const char* text = "Hello there\nHi";
  // Every anchor moves the same ink by its share of the room left over.
  TextLayoutResult upperLeft = Layout().Layout(Request(text, box, 40, TextAnchor::UpperLeft));
  Rect reference = InkBox(upperLeft);
  glm::vec2 room = box - upperLeft.size;
  EXPECT_GE(reference.x, 0);
  EXPECT_LT(reference.x, 0.1f * 40) << "the ink starts at the left edge, less the side bearing";
  EXPECT_LE(reference.Max().y, box.y);
  EXPECT_GT(reference.Max().y, box.y - 0.35f * 40) << "capitals reach nearly to the top";
  for (int a = 0; a < 9; ++a) {
    TextLayoutResult laid = Layout().Layout(Request(text, box, 40, TextAnchor(a)));
    glm::vec2 shift = InkBox(laid).Min() - reference.Min();
    EXPECT_NEAR(shift.y, -room.y * float(a / 3) * 0.5f, 1e-2f) << "anchor " << a;
    // Lines align one by one, so the short line moves more than the box under centre alignment.
    EXPECT_NEAR(shift.x, room.x * float(a % 3) * 0.5f, 1e-2f) << "anchor " << a;
  }
  // Right alignment puts each line's end at the right edge.
  TextLayoutResult right = Layout().Layout(Request(text, box, 40, TextAnchor::UpperRight));
  float hiEnd = -1e9f, helloEnd = -1e9f;
  for (size_t i = 0; i < right.glyphs.size(); ++i)
    (i < 10 ? helloEnd : hiEnd) = std::max(i < 10 ? helloEnd : hiEnd, Ink(right.glyphs[i], 40).Max().x);
  EXPECT_NEAR(hiEnd, box.x, 0.1f * 40);
  EXPECT_NEAR(helloEnd, box.x, 0.1f * 40);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    glm::vec2 box;
    float expected;  // 0: somewhere between, checked by fitting
  };
  for (const Case& c :
       {Case{"Hi", {400, 100}, 40}, Case{"A rather long order of fries and a drink", {300, 90}, 0},
        Case{"汉堡薯条汉堡薯条汉堡薯条", {200, 60}, 0},
        Case{"Far too much text for so small a box", {40, 12}, 10}}) {
    TextRequest r = Request(c.text, c.box, 12);
    r.bestFit = true;
    r.minSize = 10;
    r.maxSize = 40;
    TextLayoutResult fitted = Layout().Layout(r);
    if (c.expected > 0) {
      EXPECT_EQ(fitted.fontSize, c.expected) << c.text;
      continue;
    }
    EXPECT_GT(fitted.fontSize, 10) << c.text;
    EXPECT_LT(fitted.fontSize, 40) << c.text;
    EXPECT_LE(fitted.size.x, c.box.x) << c.text;
    EXPECT_LE(fitted.size.y, c.box.y) << c.text;
    TextRequest bigger = r;
    bigger.bestFit = false;
    bigger.fontSize = fitted.fontSize + 1;
    glm::vec2 over = Layout().Layout(bigger).size;
    EXPECT_TRUE(over.x > c.box.x || over.y > c.box.y) << c.text << " would fit a size larger";
  }
}

TEST(TextAtlas, PagesGrowThenMultiplyAndKeepEachTextOnOnePage) {
  // Fields of Latin letters are about 45 x 55 pixels: two fit the first page, eight the grown one.
  GlyphAtlas atlas({.initialSize = 128, .maxSize = 256, .padding = 1});
  Font* latin = testing::GameFontLibrary().Find("quicksand");
  auto keys = [&](std::u32string_view chars) {
    std::vector<GlyphKey> k;
    for (char32_t c : chars) k.push_back({latin, latin->GlyphIndex(c)});
    return k;
  };
  std::vector<GlyphKey> first = keys(U"ab");
  ASSERT_EQ(atlas.Place(first), 0);
  EXPECT_EQ(atlas.Page(0)->Size(), glm::ivec2(128));
  uint64_t generation = atlas.Generation();
  EXPECT_EQ(atlas.Place(keys(U"cdef")), 0);
  EXPECT_GT(atlas.Generation(), generation) << "the page grew";
  EXPECT_EQ(atlas.Page(0)->Size(), glm::ivec2(256));
  int page = 0;
  for (char32_t c = U'g'; c <= U'z' && page == 0; ++c) page = atlas.Place(keys(std::u32string(1, c)));
  EXPECT_EQ(page, 1) << "a full page of the largest size starts another";
  size_t rendered = atlas.RenderedCount();
  // "ab" with a glyph that is not on page 0 lands on page 1 whole: a and b are copied there.
  std::vector<GlyphKey> again = keys(U"abZ");
  EXPECT_EQ(atlas.Place(again), 1);
  EXPECT_EQ(atlas.RenderedCount(), rendered + 1) << "copies reuse the field's shape";
  EXPECT_EQ(atlas.Place(first), 0) << "a text whose glyphs are all on an older page stays there";
  EXPECT_EQ(atlas.Place(keys(U"   ")), -1) << "blank text needs no page";

  // Every field lies where its texture coordinates say, pixel for pixel, and none overlaps another.
  for (int p = 0; p < atlas.PageCount(); ++p) {
    const render::Image& image = atlas.Page(p)->Pixels();
    std::vector<Rect> taken;
    for (char32_t c : std::u32string_view(U"abcdefghijklmnopqrstuvwxyzZ")) {
      GlyphKey k{latin, latin->GlyphIndex(c)};
      const AtlasGlyph* g = atlas.Find(p, k);
      if (!g) continue;
      GlyphBitmap field = latin->RenderDistanceField(k.glyph);
      glm::vec2 uvMin, uvMax;
      atlas.TexCoords(p, *g, uvMin, uvMax);
      int x0 = int(std::lround(uvMin.x * float(image.width))),
          y0 = int(std::lround((1 - uvMax.y) * float(image.height)));
      ASSERT_EQ(field.width, g->width);
      int mismatches = 0;
      for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x)
          mismatches += image.rgba[(size_t(y0 + y) * size_t(image.width) + size_t(x0 + x)) * 4 + 3] !=
                        field.distance[size_t(y) * size_t(field.width) + size_t(x)];
      EXPECT_EQ(mismatches, 0) << "page " << p << " glyph " << char(c);
      Rect r{float(g->x), float(g->y), float(g->width), float(g->height)};
      for (const Rect& o : taken)
        EXPECT_FALSE(r.x < o.Max().x && o.x < r.Max().x && r.y < o.Max().y && o.y < r.Max().y)
            << "page " << p << " glyph " << char(c) << " overlaps";
      taken.push_back(r);
    }
  }
}

TEST(TextAtlas, LayoutsFollowAPageThatGrew) {
  FontTextLayout layout(std::shared_ptr<FontLibrary>(&testing::GameFontLibrary(), [](FontLibrary*) {}),
                        {.initialSize = 128, .maxSize = 1024, .padding = 1});
  TextRequest r;
  r.text = "Hi";
  r.fontSize = 40;
  r.size = {200, 100};
  TextLayoutResult before = layout.Layout(r);
  // The glyph's upper left corner in pixels from the page's upper left.
  auto corner = [](const TextLayoutResult& laid) {
    glm::vec2 size(laid.page->Size());
    return glm::vec2(laid.glyphs[0].uvMin.x, 1 - laid.glyphs[0].uvMax.y) * size;
  };
  glm::vec2 pixel = corner(before);
  r.text = "The quick brown fox jumps over the lazy dog 0123456789";
  layout.Layout(r);
  r.text = "Hi";
  TextLayoutResult after = layout.Layout(r);
  EXPECT_GT(after.page->Size().x, 128) << "the page grew";
  EXPECT_EQ(before.page->Size().x, 128) << "into a new page: what was laid out before still draws right";
  EXPECT_NE(after.glyphs[0].uvMin, before.glyphs[0].uvMin) << "the cached layout was redone";
  EXPECT_EQ(corner(after), pixel) << "on the same pixels";
  EXPECT_EQ(layout.Layout(r).page, after.page);
}

}  // namespace
}  // namespace clay
