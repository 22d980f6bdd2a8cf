#pragma once
// A scratch content folder per test, with the project's own kit copied in, so tests can write model
// scripts (good and broken) and bake them without touching the real content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bake::testing {

/// The repository's root: PANTROVIA_SOURCE when ctest runs us, else found upwards from here.
inline std::filesystem::path SourceRoot() {
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) return s;
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
    if (std::filesystem::exists(p / "content" / "kit" / "init.lua")) return p;
  }
  return std::filesystem::current_path();
}

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _root =
        std::filesystem::temp_directory_path() / (std::string("pantrovia-bake-") + info->test_suite_name() +
                                                  "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(Content());
    std::filesystem::copy(SourceRoot() / "content" / "kit", Content() / "kit",
                          std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(_root); }

  std::filesystem::path Content() const { return _root / "content"; }
  std::filesystem::path Out() const { return _root / "out"; }

  /// Writes a file below the content folder and returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = Content() / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    return p;
  }

  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path _root;
};

}  // namespace bake::testing
