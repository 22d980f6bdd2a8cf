// Every text of the baked content is drawn by the fonts the game ships: no character of a template's,
// a scene's or a data asset's strings falls through the whole font chain to the missing-glyph box.
// The Chinese font ships as a subset cut from the content's texts, so this is what a cut that missed a
// folder or lost a character would break.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "driven_scene.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace {

void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) Strings(item, out);
  }
}

TEST(BakedTexts, EveryCharacterOfTheContentsStringsHasAGlyphInTheShippedFonts) {
  const std::filesystem::path content = DrivenGame::BakedContent();
  if (content.empty()) GTEST_SKIP() << "no baked content";
  clay::FontLibrary library(content / "fonts");
  std::vector<clay::Font*> chain = library.Chain("");
  for (const clay::FontFile& f : clay::GameFonts()) {
    clay::Font* font = library.Find(f.name);
    ASSERT_NE(font, nullptr) << f.name;
    ASSERT_EQ(font->File(), content / "fonts" / std::string(f.file)) << "the baked copy is the one drawn";
  }

  std::map<char32_t, std::string> missing;  // a character and the first file whose strings have it
  size_t files = 0, strings = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(content);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "cache") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->file_size() == 0) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (in.peek() != '{' && in.peek() != '[') continue;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) continue;
    ++files;
    std::vector<std::string> texts;
    Strings(doc, texts);
    strings += texts.size();
    for (const std::string& text : texts)
      for (char32_t c : clay::DecodeUtf8(text)) {
        if (c < 0x20 || missing.contains(c)) continue;
        bool drawn = false;
        for (clay::Font* font : chain) drawn = drawn || font->HasCharacter(c);
        if (!drawn) missing[c] = std::filesystem::relative(it->path(), content).string();
      }
  }
  EXPECT_GT(files, 1000u) << "the walk found the baked templates and scenes";
  for (const auto& [c, file] : missing)
    ADD_FAILURE() << "U+" << std::hex << uint32_t(c) << " '" << clay::EncodeUtf8(std::u32string(1, c))
                  << "' in " << file << " has no glyph in any shipped font";
  RecordProperty("strings", int(strings));
}

}  // namespace
