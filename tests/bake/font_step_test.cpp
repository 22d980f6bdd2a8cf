/*
 * Checks which font files a bake puts into the output's fonts folder and what they hold. Fonts
 * copied whole are compared byte for byte with the system's files, while the subset font is opened
 * and asked for single characters. The tests reach the copying step both through a full baker run
 * and by calling CopyFonts directly, which gives them its counts and errors. The expected data is
 * read from the fonts' system paths, so those fonts have to be installed where the tests run.
 */
#include "fonts/font_step.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "commands.h"
#include "content_fixture.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace bake {
namespace {

using FontStepTest = testing::ContentTest;

// Reads in binary mode so the bytes compare exactly. A file that can't be opened reads as an empty
// string.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(FontStepTest, CopiesTheGameFontsOnceAndRestoresADamagedCopy) {
  Write("fonts/README.md", "The bake copies the fonts.");
  BakeOptions options;
  options.content = Content();
  options.out = Out();
  BakeReport first = MakeBaker().Run(options);
  auto fonts = std::find_if(first.jobs.begin(), first.jobs.end(),
                            [](const JobResult& j) { return j.kind == "fonts"; });
  ASSERT_NE(fonts, first.jobs.end()) << "a content folder with fonts/ copies them";
  EXPECT_FALSE(fonts->failed) << fonts->error;
  for (const clay::FontFile& f : clay::GameFonts()) {
    // A subset is cut down from the system's font, so its bytes can't be compared with the
    // original.
    if (f.subset) continue;
    EXPECT_EQ(Bytes(Out() / "fonts" / std::string(f.file)), Bytes(std::string(f.systemPath))) << f.name;
  }

  // Nothing is written again, but a damaged copy is put right.
  const clay::FontFile& quicksand = clay::GameFonts()[0];
  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before CopyFonts looks at the file.
  std::ofstream(Out() / "fonts" / std::string(quicksand.file), std::ios::trunc) << "damaged";
  FontCopyResult again = CopyFonts(clay::GameFonts(), Out(), TextCharacters(Content()));
  EXPECT_EQ(again.copied, 1);
  // The subset font counts as up to date too, given the same characters gathered from the content.
  EXPECT_EQ(again.upToDate, int(clay::GameFonts().size()) - 1);
  EXPECT_EQ(Bytes(Out() / "fonts" / std::string(quicksand.file)), Bytes(std::string(quicksand.systemPath)));
}

// The Chinese font keeps the characters of the content's files and of the code folders texts.txt
// names, and the ranges any text may take; not a character that no text has, nor one a binary file's
// bytes happen to spell. A whole copy an earlier bake left goes.
TEST_F(FontStepTest, TheChineseFontKeepsTheTextsCharactersAndNoOthers) {
  const clay::FontFile& chinese = clay::GameFonts().back();
  ASSERT_TRUE(chinese.subset);
  Write("menu/dish.lua", "return { label = \"汉堡薯条\" }\n");
  Write("fonts/texts.txt", "# the program's texts\n../code\n");
  // This lands beside the content folder, where ../code leads from the content folder itself, not
  // from fonts/.
  Write("../code/page.cpp", "Toast(\"炸猪排\");\n");
  // The length is given because the text starts with a zero byte, which would otherwise end the
  // string at once.
  Write("sound/clip.bin", std::string("\0\x01", 2) + "鬼");
  std::filesystem::create_directories(Out() / "fonts");
  std::ofstream(Out() / "fonts" / "wqy-microhei.ttc") << "the whole font of an earlier bake";

  BakeOptions options;
  options.content = Content();
  options.out = Out();
  options.only = "fonts";
  MakeBaker().Run(options);
  const std::filesystem::path file = Out() / "fonts" / std::string(chinese.file);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(Out() / "fonts" / "wqy-microhei.ttc"));
  // The subset must be smaller than a fifth of the system's file.
  EXPECT_LT(std::filesystem::file_size(file) * 5,
            std::filesystem::file_size(std::string(chinese.systemPath)));

  std::unique_ptr<clay::Font> whole =
      clay::Font::Open(std::string(chinese.systemPath), "whole", chinese.faceIndex);
  std::unique_ptr<clay::Font> subset = clay::Font::Open(file, "subset", 0);
  for (char32_t c : clay::DecodeUtf8("汉堡薯条炸猪排Az9，。！?é€")) {
    // The whole font is asked first: a character it lacks would say nothing about the subsetting.
    ASSERT_TRUE(whole->HasCharacter(c)) << clay::EncodeUtf8(std::u32string(1, c));
    EXPECT_TRUE(subset->HasCharacter(c)) << clay::EncodeUtf8(std::u32string(1, c));
  }
  // The first character stands only in the binary clip; the other two are in no file this test
  // writes.
  for (char32_t c : clay::DecodeUtf8("鬼龙猫")) {
    ASSERT_TRUE(whole->HasCharacter(c));
    EXPECT_FALSE(subset->HasCharacter(c)) << clay::EncodeUtf8(std::u32string(1, c));
  }
  // The game's library takes the baked subset, not the system's whole font.
  clay::FontLibrary library(Out() / "fonts");
  ASSERT_NE(library.Find(chinese.name), nullptr);
  EXPECT_EQ(library.Find(chinese.name)->File(), file);
}

TEST_F(FontStepTest, AMissingFontNamesItsPackageAndTheRestStillCopy) {
  // The missing font comes first, so the copy that follows shows that the step carries on after an
  // error.
  const clay::FontFile fonts[] = {
      {"gone", "Gone.ttf", "/nonexistent/Gone.ttf", "fonts-gone", 0},
      clay::GameFonts()[0],
  };
  FontCopyResult r = CopyFonts(fonts, Out());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("fonts-gone"), std::string::npos) << r.errors[0];
  EXPECT_EQ(r.copied, 1);
  EXPECT_FALSE(std::filesystem::exists(Out() / "fonts" / "Gone.ttf"));
}

}  // namespace
}  // namespace bake
