/*
 * Checks a stream that keeps a partly downloaded file as section files on disk, each named after
 * the target file with "+" and its start offset. The tests plan the next range to request, read
 * and write across sections, and merge the sections into the finished file. Planning can itself
 * create a section, and a write needs one that already reaches its position, so a range is planned
 * before its bytes are written.
 */
#include "framework/content/download/sectioned_file_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/net/test_server.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;
using Range = std::pair<int64_t, int64_t>;

struct Fixture {
  clay::test::TempFolder folder;
  std::string file = (folder.Path() / "bundle").string();
  // The length of the file gives the section its end: start 5000 with 10 bytes covers 5000 to
  // 5009.
  void Section(int64_t start, size_t bytes) {
    clay::test::WriteFile(file + "+" + std::to_string(start), std::string(bytes, 'a'));
  }
};

TEST(SectionedFileStream, PlansTheNextRangeAgainstTheSectionsOnDisk) {
  struct Case {
    std::vector<std::pair<int64_t, size_t>> sections;
    int64_t position;
    Range range;
    const char* created;  // the section file the plan makes, or ""
  };
  // Both ends of a range are inclusive, so 10000000 bytes end at 9999999. A position inside a
  // section moves to that section's end: 100 becomes 300000. One beyond it is pulled back over
  // gaps of 800000 and 999990 bytes, but keeps its place after 1200000. The next section's start,
  // less one, bounds the range. An empty created skips the file check.
  for (const auto& c :
       {Case{{}, 0, {0, 9999999}, "bundle+0"}, Case{{{0, 300000}}, 100, {300000, 9999999}, ""},
        Case{{{0, 300000}}, 1500000, {1500000, 9999999}, "bundle+1500000"},
        Case{{{0, 300000}}, 1100000, {300000, 9999999}, "bundle+300000"},
        Case{{{0, 300000}, {5000000, 10}}, 400000, {300000, 4999999}, ""},
        Case{{{0, 300000}, {5000000, 10}}, 6000000, {5000010, 9999999}, "bundle+5000010"},
        Case{{{5000, 10}}, 100, {100, 4999}, "bundle+100"}}) {
    Fixture f;
    for (auto [start, bytes] : c.sections) f.Section(start, bytes);
    SectionedFileStream s(f.file, 10000000);
    EXPECT_EQ(s.GenerateRequestRange(c.position), c.range) << c.position;
    if (*c.created) {
      EXPECT_TRUE(fs::exists(f.folder.Path() / c.created)) << c.created;
    }
  }
  Fixture f;
  SectionedFileStream s(f.file, 10);
  EXPECT_THROW(s.GenerateRequestRange(10), std::out_of_range);
  EXPECT_THROW(s.GenerateRequestRange(-1), std::out_of_range);
}

TEST(SectionedFileStream, ReadsAndWritesAcrossSectionsAndStopsAtGaps) {
  Fixture f;
  clay::test::WriteFile(f.file + "+0", "0123");
  clay::test::WriteFile(f.file + "+4", "4567");
  clay::test::WriteFile(f.file + "+20", "KL");
  clay::test::WriteFile(f.file + "+abc", "junk");
  SectionedFileStream s(f.file, 30);
  EXPECT_FALSE(fs::exists(f.file + "+abc")) << "a name whose offset does not read is deleted";
  char buffer[16] = {};
  // Ten bytes are asked for from position 2, but data ends at 7, so six arrive.
  EXPECT_EQ(s.Read(2, buffer, 16, 0, 10), 6) << "two touching sections, then a gap";
  EXPECT_EQ(std::string(buffer, 6), "234567");
  EXPECT_TRUE(s.HasData(7));
  EXPECT_FALSE(s.HasData(8)) << "just past the end, although a write there appends";
  // With -1 as the count the whole buffer is written, here both bytes, which moves the section's
  // end to 10. Position 12 below then lies past that end and throws.
  s.Write(8, "89", 2, 0, -1);
  EXPECT_TRUE(s.HasData(9));
  EXPECT_THROW(s.Write(12, "x", 1, 0, 1), std::runtime_error) << "a write into a gap";
  s.MergeToDisk(true, false, -1);
  // Bytes 10 to 19, which no section holds, read as zeros. The file stops at 22, the end of the
  // last section, and not at the declared 30.
  EXPECT_EQ(clay::test::ReadFile(f.file), std::string("0123456789") + std::string(10, '\0') + "KL");
  for (auto& e : fs::directory_iterator(f.folder.Path())) EXPECT_EQ(e.path().filename(), "bundle");
  EXPECT_THROW(s.MergeToDisk(false, false, 0), std::runtime_error) << "file exists";
}

TEST(SectionedFileStream, ParallelRangedWritersFillTheFile) {
  Fixture f;
  const std::string whole = clay::test::Pattern(64 * 1024);
  SectionedFileStream s(f.file, int64_t(whole.size()));
  // Smaller than the 16384 bytes between the positions below, so each position opens its own
  // section instead of being pulled back to the one before.
  s.SmallestSectionGap = 1024;
  std::vector<Range> ranges;
  // Each range is planned before the later sections exist, so it may run on to the end of the file
  // and overlap them. The writers stay in agreement because each offset gets the same bytes of
  // whole.
  for (int64_t at : {0, 16384, 32768, 49152}) ranges.push_back(s.GenerateRequestRange(at));
  std::vector<std::thread> writers;
  for (auto [first, last] : ranges)
    writers.emplace_back([&, first, last] {
      for (int64_t at = first; at <= last; at += 1000) {
        // The 1 is added because last is inclusive. From 49152 to 65535 the final piece is 384
        // bytes.
        int64_t n = std::min<int64_t>(1000, last + 1 - at);
        s.Write(at, whole.data() + at, n, 0, n);
      }
    });
  for (auto& w : writers) w.join();
  s.MergeToDisk(true, true, 4096);
  EXPECT_EQ(clay::test::ReadFile(f.file), whole);
}

}  // namespace
}  // namespace Tovaro::Orn
