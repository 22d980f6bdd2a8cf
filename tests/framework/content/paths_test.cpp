// The content layer's folders, URLs, file helpers and the store asset-pack paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/app_folders.h"
#include "framework/content/common.h"
#include "framework/content/file_helper.h"
#include "framework/content/google_bundle_extension.h"
#include "framework/content/platform.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn {
namespace {

TEST(ContentPaths, FoldersFollowTheCachedBaseFolders) {
  clay::AppFolders::SetPersistentDataPath("/data/p");
  clay::AppFolders::SetStreamingAssetsPath("/app/s");
  // Init takes over the base folders and keeps them, so it has to run after every change to them,
  // including the reset at the end.
  Platform::Init();
  EXPECT_EQ(Common::PATH(), "/data/p/AssetBundle/Android");
  EXPECT_EQ(Common::INITIAL_PATH(), "/app/s/app/AssetBundle/Android");
  EXPECT_EQ(Common::DOWNLOADCACHE_FILE_PATH(), "/data/p/AssetBundle/Android/Cache/DownloadCache.cfg");
  EXPECT_EQ(Common::GetFileFullName("ui/map_12"), "/data/p/AssetBundle/Android/ui/map_12");
  EXPECT_EQ(Common::CalcAssetBundleDownloadURL("http://h"), "http://h/AssetBundle/Android/");
  EXPECT_EQ(Common::CalCommonURL("pantrovia"), "/Public/3d/pantrovia/AssetBundle/Android/");
  // CalCommonURL does more than return the URL: it also stores it in this shared variable.
  EXPECT_EQ(Common::CommonUrlName, "/Public/3d/pantrovia/AssetBundle/Android/");
  clay::AppFolders::Reset();
  Platform::Init();
}

TEST(ContentPaths, UrlsAreEscapedTwiceAsTheServerReadsThem) {
  // A slash stays, a space is "%2b", each byte of a non-ASCII character "%25" and upper-case hex.
  EXPECT_EQ(Common::EscapeURL("ui/my map/面.7z"), "ui/my%2bmap/%25E9%259D%25A2.7z");
  // The names include "+", "/" and "%", which the escaping itself treats specially, to show that
  // they still come back unchanged.
  for (std::string_view name : {"ui/my map/面.7z", "a+b/c%d", "plain_12"})
    EXPECT_EQ(Common::UnEscapeURL(Common::EscapeURL(name)), name) << name;
}

TEST(ContentPaths, PathHelpers) {
  // The cut is made at the first dot, even one in a folder name, so the rest of the path is lost
  // as well.
  EXPECT_EQ(FileHelper::GetPathWithoutExtension("a.b/c"), "a");
  EXPECT_EQ(FileHelper::GetPathWithoutExtension("abc"), "abc");
  // Backslashes become slashes, and everything up to and including the given folder is dropped. A
  // path without that folder comes back as it was, as the next check shows.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources/", R"(C:\p\Assets\Resources\x\y.png)"),
            "x/y.png");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("Assets/Resources/", "other/y.png"), "other/y.png");
  std::vector<std::string> ext{".meta"}, folders{".svn"};
  EXPECT_TRUE(FileHelper::IsIgnoreFile("a/b.meta", &ext));
  // A null list means that nothing is ignored.
  EXPECT_FALSE(FileHelper::IsIgnoreFile("a/b.meta", nullptr));
  EXPECT_TRUE(FileHelper::IsIgnoreFolder("a/.svn", &folders));
}

TEST(ContentPaths, CopyDirectoryReportsFailure) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder / "src/sub");
  ScratchFolder::Write(folder / "src/a.txt", "a");
  ScratchFolder::Write(folder / "src/sub/b.txt", "b");
  ScratchFolder::Write(folder / "src/skip.meta", "m");
  std::vector<std::string> ext{".meta"};
  std::vector<std::string> copied;
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(folder / "src", folder / "dest", &ext, nullptr, true,
                                                   [&](const std::string& f) { copied.push_back(f); }));
  EXPECT_EQ(ScratchFolder::Read(folder / "dest/sub/b.txt"), "b");
  EXPECT_FALSE(std::filesystem::exists(folder / "dest/skip.meta"));
  // The callback gets the two copied files, a.txt and sub/b.txt, but neither the folder nor the
  // ignored .meta file.
  EXPECT_EQ(copied.size(), 2u);

  // A destination that is a file cannot take the copy: the result says so.
  ConsoleCapture console;
  ScratchFolder::Write(folder / "blocked", "x");
  EXPECT_FALSE(
      FileHelper::CopyDirectoryAllChildren(folder / "src", folder / "blocked", nullptr, nullptr, true, {}));
  EXPECT_FALSE(console.At(clay::LogLevel::Error).empty());
  // A missing source is reported as a failure too, not as an empty copy.
  EXPECT_FALSE(
      FileHelper::CopyDirectoryAllChildren(folder / "missing", folder / "d2", nullptr, nullptr, true, {}));
}

TEST(ContentPaths, Md5OfFiles) {
  ScratchFolder folder;
  ScratchFolder::Write(folder / "f", "abc");
  // The digest is in upper case, which matters to anyone comparing it as text. A file that cannot
  // be read yields an empty string, not an exception.
  EXPECT_EQ(FileHelper::GetMd5(folder / "f"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(FileHelper::GetMd5(folder / "none"), "");
}

TEST(ContentPaths, AssetPackNames) {
  ConsoleCapture console;
  // A valid name starts with the audio section and has its "$" in the second-to-last section, just
  // before the language.
  const std::pair<std::string, bool> cases[] = {
      {"audio_master/c/$v/zht", true},
      {"audio_master/c/$v/$zht", false},  // "$" outside the second-to-last section
      {"audio_master/c/v/zht", false},    // not localized
      {"ui/map", false},                  // not audio
  };
  for (auto& [name, valid] : cases) EXPECT_EQ(GoogleBundleExtension::IsPathValid(name), valid) << name;
  EXPECT_TRUE(console.Contains("非法路径"));
  EXPECT_TRUE(console.Contains("只支持AudioMaster"));

  clay::AppFolders::SetStreamingAssetsPath("/s");
  Platform::Init();
  std::vector<std::string> sections{"audio_master", "c", "$v", "zht"};
  // The language section leaves the path. With false it moves into the pack folder's suffix, where
  // "zht" is written as "zh"; with true the suffix is dropped.
  EXPECT_EQ(GoogleBundleExtension::StitchPath(sections, false),
            "/s/gbundle#lang_zh/audio_master/c/$v/am_bundle");
  EXPECT_EQ(GoogleBundleExtension::StitchPath(sections, true), "/s/gbundle/audio_master/c/$v/am_bundle");
  // This is the opposite mapping, from the pack's "zh" back to the game's "zht". A path without
  // such a section is unchanged.
  EXPECT_EQ(GoogleBundleExtension::ConvertLangByPath("a/zh/b"), "a/zht/b");
  EXPECT_EQ(GoogleBundleExtension::ConvertLangByPath("a/b"), "a/b");
  EXPECT_EQ(GoogleBundleExtension::LoadAssetBundleFromPath("audio_master/c/$v/en"), nullptr);
  clay::AppFolders::Reset();
  Platform::Init();
}

}  // namespace
}  // namespace Tovaro::Orn
