/*
 * Round-trips a small picture through a PNG file in a temporary folder, then checks that damaged
 * data, a wrong size and unusable paths each throw.
 */
#include "engine/render/png.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace clay::render {
namespace {

std::filesystem::path Scratch(const char* name) {
  // The process id keeps test programs running at the same time out of each other's files.
  auto folder =
      std::filesystem::temp_directory_path() / ("pantrovia-render-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder / name;
}

TEST(Png, WritesAndReadsBackEveryByte) {
  const int w = 7, h = 5;  // odd sizes catch row-stride mistakes
  std::vector<uint8_t> rgba(w * h * 4);
  // 37 is odd, so all 140 bytes differ (11, 48, 85, ...) and any swapped or shifted byte shows.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 37 + 11);
  auto path = Scratch("round.png").string();
  WritePng(path, rgba, w, h);
  Image back = ReadPng(path);
  EXPECT_EQ(back.width, w);
  EXPECT_EQ(back.height, h);
  EXPECT_EQ(back.rgba, rgba);
}

TEST(Png, BadInputIsRefusedWithTheNameOfTheThing) {
  std::vector<uint8_t> rgba(4 * 4 * 4, 200);
  auto path = Scratch("whole.png").string();
  WritePng(path, rgba, 4, 4);
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + long(bytes.size() / 2));
  std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (auto& [data, name] : {std::pair{truncated, "half.png"}, std::pair{garbage, "noise.png"}}) {
    try {
      DecodePng(data, name);
      // Reached only when DecodePng returns without throwing.
      ADD_FAILURE() << name << " decoded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  // 5 x 4 pixels need 80 bytes, but the buffer holds 64.
  EXPECT_THROW(WritePng(path, rgba, 5, 4), std::invalid_argument);
  EXPECT_THROW(WritePng((Scratch("missing") / "x" / "y.png").string(), rgba, 4, 4), std::runtime_error);
  EXPECT_THROW(ReadPng(Scratch("absent.png").string()), std::runtime_error);
}

}  // namespace
}  // namespace clay::render
