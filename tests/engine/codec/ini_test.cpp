/*
 * Checks that the INI parser keeps keys in file order, trims names and values, and throws on a
 * malformed text instead of returning part of it.
 */
#include "engine/codec/ini.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

TEST(Ini, ReadsSectionsAndKeysInFileOrder) {
  // The text opens with a UTF-8 byte order mark, which must not become part of the name "top".
  auto ini = ParseIni(
      "\xEF\xBB\xBF"
      "top = 1\n"
      "; a comment\n"
      "[app]\n"
      "  code_name =  (demo)  \n"
      "has_ad=True\n"
      "empty =\n"
      "[Other]\n"
      "App = x\n");
  EXPECT_EQ(ini.global.keys, (std::vector<std::pair<std::string, std::string>>{{"top", "1"}}));
  ASSERT_EQ(ini.sections.size(), 2u);
  auto* app = ini.FindSection("app");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(*app->Find("code_name"), "(demo)");
  EXPECT_EQ(*app->Find("has_ad"), "True");
  EXPECT_EQ(*app->Find("empty"), "");
  EXPECT_EQ(app->Find("Has_ad"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(ini.FindSection("App"), nullptr);
}

TEST(Ini, DuplicatesAndStrayLinesFailTheWholeParse) {
  // One fault each: a repeated key, a repeated section, a line without "=", an unclosed header.
  for (const char* text :
       {"[app]\na=1\na=2\n", "[app]\na=1\n[b]\n[app]\nc=2\n", "[app]\njust words\n", "[app\na=1\n"})
    EXPECT_THROW(ParseIni(text), CodecError) << text;
  EXPECT_TRUE(ParseIni("").sections.empty());
}

}  // namespace
}  // namespace clay
