/*
 * Checks that reading a persistent data folder that was not set gives an empty path and warns on
 * the first read only, and that folders which were set come back unchanged.
 */
#include "engine/assets/app_folders.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"

namespace clay {
namespace {

TEST(AppFolders, AnUnsetFolderWarnsOnceAndASetOneIsKept) {
  AppFolders::Reset();
  std::vector<std::string> warnings;
  int sink = AddLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  EXPECT_EQ(AppFolders::PersistentDataPath(), "");
  EXPECT_EQ(AppFolders::PersistentDataPath(), "");
  // An assert, since the next line reads warnings[0] and must not run on an empty list.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("SetPersistentDataPath"), std::string::npos) << warnings[0];
  AppFolders::SetPersistentDataPath("/data/pantrovia");
  AppFolders::SetStreamingAssetsPath("/app/assets");
  EXPECT_EQ(AppFolders::PersistentDataPath(), "/data/pantrovia");
  EXPECT_EQ(AppFolders::StreamingAssetsPath(), "/app/assets");
  EXPECT_EQ(warnings.size(), 1u);
  AppFolders::Reset();
  RemoveLogSink(sink);
}

}  // namespace
}  // namespace clay
