#include "fonts/font_step.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "commands.h"
#include "content_fixture.h"

namespace bake {
namespace {

using FontStepTest = testing::ContentTest;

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
  for (const clay::FontFile& f : clay::GameFonts())
    EXPECT_EQ(Bytes(Out() / "fonts" / std::string(f.file)), Bytes(std::string(f.systemPath))) << f.name;

  // Nothing is written again, but a damaged copy is put right.
  const clay::FontFile& quicksand = clay::GameFonts()[0];
  std::ofstream(Out() / "fonts" / std::string(quicksand.file), std::ios::trunc) << "damaged";
  FontCopyResult again = CopyFonts(clay::GameFonts(), Out());
  EXPECT_EQ(again.copied, 1);
  EXPECT_EQ(again.upToDate, int(clay::GameFonts().size()) - 1);
  EXPECT_EQ(Bytes(Out() / "fonts" / std::string(quicksand.file)), Bytes(std::string(quicksand.systemPath)));
}

TEST_F(FontStepTest, AMissingFontNamesItsPackageAndTheRestStillCopy) {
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
