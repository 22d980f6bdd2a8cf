#pragma once
// A folder of the test's own, made empty at the start and removed at the end; the persistent data folder
// points at it meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/app_folders.h"

class ScratchFolder {
 public:
  ScratchFolder() {
    auto* info = testing::UnitTest::GetInstance()->current_test_info();
    _path =
        std::filesystem::path(testing::TempDir()) / ("pantrovia_" + std::string(info->test_suite_name()) +
                                                     "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
    clay::AppFolders::SetPersistentDataPath(_path.string());
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
    clay::AppFolders::Reset();
  }
  std::string operator/(std::string_view name) const { return (_path / name).string(); }
  const std::filesystem::path& Path() const { return _path; }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }

 private:
  std::filesystem::path _path;
};
