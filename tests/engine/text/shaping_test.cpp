/*
 * Tests the steps from bytes to placed glyphs: UTF-8 decoding, shaping into runs of one font and
 * direction, line breaking and the lookup of font files. The shaping tests pass a string through
 * Shape, which uses the fonts of the shared GameFontLibrary, and read the result back with
 * ArrangeLine or the fixture's helpers. Clusters and break positions count code points, not bytes.
 * The shared library lives for the whole program, so the test that plants other font files builds
 * a library of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/text/font.h"
#include "engine/text/line_break.h"
#include "text_fixture.h"

namespace clay {
namespace {

using testing::FontsByCharacter;
using testing::GameFontLibrary;
using testing::Shape;
using testing::VisualClusters;

TEST(TextUtf8, DecodesAndReplacesBadBytesOneForOne) {
  // One character of each encoded length, from one byte to four: ten bytes become four code
  // points.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE6\xB1\x89\xF0\x9F\x8D\x94"),
            (std::u32string{U'a', 0xE9, 0x6C49, 0x1F354}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("汉堡 مرحبا é")), "汉堡 مرحبا é");
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // A bad sequence gives one U+FFFD however many bytes it has: two for the cut one, three for the
  // surrogate, and the "z" after it survives. The first literal is split because "\xFFb" would be
  // read as a single hex escape.
  for (const Case& c : {Case{"a\xFF"
                             "b",
                             U"a\uFFFDb"},
                        Case{"\xE6\xB1", U"\uFFFD"},         // cut short
                        Case{"\xC0\xAF", U"\uFFFD"},         // overlong '/'
                        Case{"\xED\xA0\x80z", U"\uFFFDz"}})  // a surrogate
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(TextShaping, HelloIsOneLatinRunWithKerningAndLigatures) {
  ShapedParagraph hello = Shape("Hello");
  ASSERT_EQ(hello.runs.size(), 1u);
  EXPECT_EQ(hello.runs[0].font->Name(), "quicksand");
  EXPECT_FALSE(hello.rightToLeft);
  ASSERT_EQ(hello.runs[0].glyphs.size(), 5u);
  EXPECT_EQ(hello.runs[0].glyphs[2].glyph, hello.runs[0].glyphs[3].glyph) << "the two l are one glyph";
  // Starts below zero so that a first glyph at x 0 passes the strict comparison.
  float x = -1;
  for (const PlacedGlyph& g : ArrangeLine(hello, 0, 5)) {
    EXPECT_NE(g.glyph, 0u) << "no missing-glyph box";
    EXPECT_GT(g.position.x, x) << "glyphs advance left to right";
    x = g.position.x;
  }
  // Pairs kern: "AV" is narrower than A and V set apart; "ffi" becomes one ligature glyph.
  auto width = [](const std::string& s) {
    float w = 0;
    ShapedParagraph p = Shape(s);
    // ArrangeLine takes a range of code points, hence the size of p.text and not of s, and writes
    // the line's advance to w in ems.
    ArrangeLine(p, 0, uint32_t(p.text.size()), &w);
    return w;
  };
  // The margin of 0.02 em keeps a mere rounding difference from passing as kerning.
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.02f);
  EXPECT_EQ(Shape("ffi").runs[0].glyphs.size(), 1u);
}

TEST(TextShaping, ChineseComesFromTheChineseFontEitherWay) {
  // Once as the requested font, and once with no font named, where the fallback chain has to find
  // it.
  for (const char* primary : {"wqy-microhei", ""}) {
    ShapedParagraph p = Shape("汉堡薯条", primary);
    ASSERT_EQ(p.runs.size(), 1u) << primary;
    EXPECT_EQ(p.runs[0].font->Name(), "wqy-microhei") << primary;
    ASSERT_EQ(p.runs[0].glyphs.size(), 4u);
    for (const ShapedGlyph& g : p.runs[0].glyphs) {
      EXPECT_NE(g.glyph, 0u);
      EXPECT_NEAR(g.advance, 1.f, 0.01f) << "ideographs are one em wide";
    }
  }
}

TEST(TextShaping, ArabicJoinsAndReadsRightToLeft) {
  ShapedParagraph word = Shape("مرحبا");
  EXPECT_TRUE(word.rightToLeft);
  ASSERT_EQ(word.runs.size(), 1u);
  EXPECT_EQ(word.runs[0].font->Name(), "lemonada");
  // In the Unicode bidirectional algorithm, odd levels run right to left.
  EXPECT_EQ(word.runs[0].level % 2, 1);
  EXPECT_EQ(VisualClusters(word), (std::vector<uint32_t>{4, 3, 2, 1, 0})) << "the first letter is rightmost";
  // Every letter takes its joined form: none is the glyph it has standing alone.
  std::u32string letters = word.text;
  std::vector<uint32_t> joined;
  for (const PlacedGlyph& g : ArrangeLine(word, 0, 5)) joined.push_back(g.glyph);
  // ArrangeLine returns glyphs from left to right, but letters is in reading order. Once reversed,
  // joined[i] is the glyph of letters[i], as the word has one glyph for each letter.
  std::reverse(joined.begin(), joined.end());
  for (size_t i = 0; i < letters.size(); ++i) {
    ShapedParagraph alone = ShapeParagraph(letters.substr(i, 1), GameFontLibrary().Chain(""));
    EXPECT_NE(alone.runs[0].glyphs[0].glyph, joined[i]) << "letter " << i << " stands alone";
  }
}

TEST(TextShaping, MixedTextFallsBackPerCharacter) {
  ShapedParagraph p = Shape("Hi 汉堡! Жар ไก่");
  // There are 14 code points, so 14 names: 3, 2, 2, 4 and 3. The Thai tone mark is a code point of
  // its own and must come from the same font as its letter.
  std::vector<std::string> fonts = FontsByCharacter(p);
  std::vector<std::string> expected = {"quicksand",    "quicksand",    "quicksand",  // "Hi "
                                       "wqy-microhei", "wqy-microhei",               // 汉堡
                                       "wqy-microhei", "wqy-microhei",               // "! " stay with it
                                       "comfortaa",    "comfortaa",    "comfortaa", "comfortaa",  // "Жар "
                                       "loma",         "loma",         "loma"};
  EXPECT_EQ(fonts, expected);
  for (const ShapedRun& run : p.runs)
    for (const ShapedGlyph& g : run.glyphs) EXPECT_NE(g.glyph, 0u) << "cluster " << g.cluster;
}

TEST(TextShaping, DirectionRunsNestBothWays) {
  struct Case {
    const char* text;
    bool rightToLeft;
    std::vector<uint32_t> visual;
  };
  // The numbers are code point indexes from left to right. In the first text the Arabic word holds
  // 3 to 7 and appears as 7 to 3, while the spaces at 2 and 8 stay on their sides.
  for (const Case& c : {
           // Arabic inside Latin: the word turns round, the Latin around it keeps its order.
           Case{"ab مرحبا cd", false, {0, 1, 2, 7, 6, 5, 4, 3, 8, 9, 10}},
           // Latin inside Arabic: the line reads from the right, the Latin word left to right.
           Case{"مرحبا ab", true, {6, 7, 5, 4, 3, 2, 1, 0}},
       }) {
    ShapedParagraph p = Shape(c.text);
    EXPECT_EQ(p.rightToLeft, c.rightToLeft) << c.text;
    EXPECT_EQ(VisualClusters(p), c.visual) << c.text;
  }
}

TEST(TextLineBreak, BreaksAtSpacesAndBetweenChineseCharacters) {
  struct Case {
    const char* text;
    std::vector<size_t> starts;  // where a line may begin
  };
  // The two spaces in "two  three" stay with the line before, so the next may begin at 9.
  // "well-known -1" may break after the hyphen, at 5, but not between the minus and its digit, so
  // 12 is absent.
  for (const Case& c : {Case{"one two  three", {4, 9}}, Case{"汉堡薯条", {1, 2, 3}},
                        Case{"汉堡，薯条。", {1, 3, 4}},  // never before ， or 。
                        Case{"（汉堡）", {2}},            // never after （ or before ）
                        Case{"well-known -1", {5, 11}}, Case{"Hi汉堡", {2, 3}}}) {
    std::vector<bool> breaks = BreakOpportunities(DecodeUtf8(c.text));
    std::vector<size_t> starts;
    for (size_t i = 0; i < breaks.size(); ++i)
      if (breaks[i]) starts.push_back(i);
    EXPECT_EQ(starts, c.starts) << c.text;
  }
}

TEST(TextFonts, TheBakedFolderComesFirstAndDamagedFilesFallThrough) {
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "pantrovia_text_fonts";
  // A failed ASSERT leaves this folder behind. The next run copes, because existing folders are
  // accepted and the files are overwritten.
  std::filesystem::create_directories(folder);
  // A different font under Quicksand's file name shows which file was opened: Comfortaa has Cyrillic.
  std::filesystem::copy_file(GameFonts()[1].systemPath, folder / "Quicksand-Bold.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // library looks at it.
  std::ofstream(folder / "Comfortaa-Bold.ttf") << "not a font";
  std::ofstream(folder / "broken.ttf") << "not a font either";
  FontLibrary library(folder);
  // Lookup accepts a folder prefix and capitals here, and a full file name further down.
  Font* quicksand = library.Find("fonts/Quicksand");
  ASSERT_NE(quicksand, nullptr);
  EXPECT_EQ(quicksand->File(), folder / "Quicksand-Bold.ttf");
  EXPECT_TRUE(quicksand->HasCharacter(U'Ж'));
  Font* comfortaa = library.Find("Comfortaa-Bold.ttf");
  ASSERT_NE(comfortaa, nullptr) << "a damaged baked copy gives way to the system's";
  EXPECT_EQ(comfortaa->File(), GameFonts()[1].systemPath);

  library.Add("broken", folder / "broken.ttf");
  // A font that cannot be opened yields null, so callers must check the result of Find.
  EXPECT_EQ(library.Find("broken"), nullptr);
  std::vector<Font*> chain = library.Chain("no-such-font");
  ASSERT_EQ(chain.size(), 5u) << "the chain skips the broken font and the unknown name";
  EXPECT_EQ(chain[0], quicksand);
  EXPECT_EQ(library.Chain("wqy-microhei")[0]->Name(), "wqy-microhei");
  // An unknown name is skipped in Chain but rejected with an exception when the fallbacks are set.
  EXPECT_THROW(library.SetFallbacks({"quicksand", "papyrus"}), std::invalid_argument);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace clay
