#include <gtest/gtest.h>

#include "framework/core/console_capture.h"
#include "framework/core/io/compress.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/io/path_util.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;

TEST(PathUtil, JoinsWithSlashes) {
  EXPECT_EQ(PathUtil::Build("a", "b", "c"), "a/b/c");
  EXPECT_EQ(PathUtil::Build("a/", "b"), "a/b");
  EXPECT_EQ(PathUtil::Build("a", "/b"), "/b");
  EXPECT_EQ(PathUtil::Build("a", ""), "a");
  EXPECT_EQ(PathUtil::Build("a\\b"), "a\\b") << "no parts: unchanged";
  EXPECT_EQ(PathUtil::Build("a\\b", "c"), "a/b/c");
  EXPECT_EQ(PathUtil::Build("", ".appsettings"), ".appsettings");
  EXPECT_THROW(PathUtil::Combine(std::string_view("a\0b", 3), "c"), std::invalid_argument);
}

TEST(KQFileUtil, DigestsAreUpperCaseHex) {
  EXPECT_EQ(KQFileUtil::GetMD5Hash(std::string_view("abc")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(KQFileUtil::GetMD5Hash(std::string_view("")), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(KQFileUtil::GetMD5HashFromFile("/no/such/file"), std::nullopt);
}

class FileTreeTest : public ::testing::Test {
 protected:
  void Make(const std::string& relative, std::string_view content = "x") {
    auto path = folder / relative;
    KQFileUtil::CreateParentDirectory(path);
    ScratchFolder::Write(path, content);
  }
  bool Has(const std::string& relative) const { return fs::exists(folder.Path() / relative); }
  ScratchFolder folder;
};

TEST_F(FileTreeTest, FolderCopiesLeaveOutMetaFilesSvnFoldersAndEmptiedFolders) {
  Make("src/a.png");
  Make("src/a.png.meta");
  Make("src/only_meta/b.meta");
  Make("src/.svn/entries");
  Make("src/sub/c.txt");
  Make("src/sub/C.META");
  KQFileUtil::Copy(folder / "src", folder / "dst", true);
  EXPECT_TRUE(Has("dst/a.png"));
  EXPECT_FALSE(Has("dst/a.png.meta"));
  EXPECT_FALSE(Has("dst/only_meta")) << "a folder the filter emptied is removed";
  EXPECT_FALSE(Has("dst/.svn"));
  EXPECT_TRUE(Has("dst/sub/c.txt"));
  EXPECT_TRUE(Has("dst/sub/C.META")) << "extensions compare with their letter case";
  // Without overwrite an existing target ends the copy with an error.
  EXPECT_THROW(KQFileUtil::CopyFile(folder / "src/a.png", folder / "dst/a.png", false), std::exception);
  ConsoleCapture console;
  KQFileUtil::Copy(folder / "none", folder / "x", true);
  EXPECT_EQ(console.At(clay::LogLevel::Error),
            std::vector<std::string>{"找不到源文件(夹):" + folder / "none"});
}

TEST_F(FileTreeTest, ListingsAnswerNullForAMissingFolder) {
  Make("d/b.txt");
  Make("d/a.json");
  Make("d/sub/c.txt");
  EXPECT_EQ(KQFileUtil::GetFilesName(folder / "missing", nullptr), std::nullopt);
  EXPECT_EQ(KQFileUtil::GetFiles(folder / "d", std::vector<std::string>{}), std::vector<std::string>{});
  EXPECT_EQ(KQFileUtil::GetFilesName(folder / "d", nullptr), (std::vector<std::string>{"a.json", "b.txt"}));
  EXPECT_EQ(KQFileUtil::GetFilesNameWithoutExtension(folder / "d", nullptr),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(KQFileUtil::GetFiles(folder / "d", std::vector<std::string>{".txt"}),
            std::vector<std::string>{folder / "d/b.txt"});
  EXPECT_EQ(KQFileUtil::GetDirectoriesName(folder / "d", nullptr), std::vector<std::string>{"sub"});
}

TEST_F(FileTreeTest, RecursiveMovesReplaceOnlyWithOverwrite) {
  Make("from/a.txt", "new");
  Make("from/deep/b.txt", "new");
  Make("to/a.txt", "old");
  KQFileUtil::RecursiveMove(folder / "from", folder / "to", false);
  EXPECT_EQ(ScratchFolder::Read(folder / "to/a.txt"), "old");
  EXPECT_TRUE(Has("from/a.txt")) << "a file not moved stays where it is";
  EXPECT_EQ(ScratchFolder::Read(folder / "to/deep/b.txt"), "new");
  EXPECT_TRUE(Has("from/deep")) << "emptied source folders stay";
  KQFileUtil::RecursiveMove(folder / "from", folder / "to", true);
  EXPECT_EQ(ScratchFolder::Read(folder / "to/a.txt"), "new");
  EXPECT_TRUE(KQFileUtil::DeleteFileOrDirectory(folder / "to"));
  EXPECT_FALSE(KQFileUtil::DeleteFileOrDirectory(folder / "to"));
}

TEST_F(FileTreeTest, CompressedFilesRoundTripWithTheirHeader) {
  std::string content(10000, 'a');
  for (size_t i = 0; i < content.size(); i += 7) content[i] = char('a' + i % 26);
  Make("bundle", content);
  ASSERT_TRUE(Compress::CompressFile(folder / "bundle"));
  auto packed = ScratchFolder::Read(folder / "bundle.7z");
  ASSERT_GT(packed.size(), 13u);
  int64_t size = 0;
  for (int i = 0; i < 8; ++i) size |= int64_t(static_cast<unsigned char>(packed[5 + i])) << (8 * i);
  EXPECT_EQ(size, int64_t(content.size()));
  fs::remove(folder.Path() / "bundle");
  ASSERT_TRUE(Compress::DecompressFile(folder / "bundle.7z"));
  EXPECT_EQ(ScratchFolder::Read(folder / "bundle"), content);
  EXPECT_FALSE(Compress::DecompressFile(folder / "missing.7z"));
  Make("broken.7z", "not lzma at all");
  ConsoleCapture console;
  EXPECT_FALSE(Compress::DecompressFile(folder / "broken.7z"));
  EXPECT_EQ(console.At(clay::LogLevel::Error).size(), 1u);
  EXPECT_EQ(Compress::GetDefaultFileName("x.7z"), "x");
  EXPECT_TRUE(Compress::IsCompressFile("a.7z.part"));
}

TEST_F(FileTreeTest, StreamingAssetsPathsInsideThePackageGoThroughItsReader) {
  bool inPackage = false;
  EXPECT_EQ(
      KQFileUtil::StreamingAssetsParsePath("jar:file:///data/app/base.apk!/assets/app/x.bin", &inPackage),
      "app/x.bin");
  EXPECT_TRUE(inPackage);
  EXPECT_EQ(KQFileUtil::StreamingAssetsParsePath("/data/app/base.apk!assets/app/x.bin", &inPackage),
            "app/x.bin");
  EXPECT_TRUE(inPackage);
  EXPECT_EQ(KQFileUtil::StreamingAssetsParsePath("C:\\game\\data", &inPackage), "C:/game/data");
  EXPECT_FALSE(inPackage);
  clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
  Make("app/x.bin", "payload");
  auto bytes = KQFileUtil::ReadFromStreamingAssets("app/x.bin");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "payload");
}

}  // namespace
}  // namespace Tovaro::Orn
