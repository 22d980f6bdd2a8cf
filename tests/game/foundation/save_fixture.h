#pragma once
// A save of the test's own: a scratch data folder whose preferences the game uses, restartable as a new
// run would start, with the log lines of the run collected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/app_folders.h"
#include "engine/assets/preferences.h"
#include "engine/base/log.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"

class SaveFixture : public testing::Test {
 public:
  void SetUp() override {
    auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder =
        std::filesystem::path(testing::TempDir()) / ("pantrovia_" + std::string(info->test_suite_name()) +
                                                     "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    clay::AppFolders::SetPersistentDataPath(folder.string());
    _sink = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
      if (level == clay::LogLevel::Error) errors.emplace_back(text);
    });
    Restart();
  }
  void TearDown() override {
    clay::RemoveLogSink(_sink);
    Pantrovia::Data::StorageData::PlayerStorageData::Reset();
    clay::Preferences::CloseMain();
    clay::AppFolders::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  /// A new run: the preferences read from disk and nothing of the save kept in memory.
  void Restart() {
    clay::Preferences::OpenMain(folder);
    Pantrovia::Data::StorageData::PlayerStorageData::Reset();
  }
  clay::Preferences& Prefs() { return *clay::Preferences::Main(); }
  std::string StoredText() {
    return Prefs().GetString(Pantrovia::Data::StorageData::StorageDataTool::kStorageName);
  }
  std::string FileText() {
    std::ifstream in(folder / clay::Preferences::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  /// Files beside the preferences whose names start with `prefix`.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Logged(std::string_view part) const {
    for (auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path folder;
  std::vector<std::string> errors;

 private:
  int _sink = -1;
};
