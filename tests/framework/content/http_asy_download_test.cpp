/*
 * Runs the resuming downloader against a local HTTP server and checks what each outcome leaves on
 * disk. Data collects in a ".download" file beside the target, closed by a 32-character trailer
 * that holds the server file's modification time, and the final name appears only after success.
 * The next attempt reads that trailer to decide whether to continue the data or start over. Later
 * tests drive the partial file's class directly, without a server, and check the trailer's time
 * format and the escaping of names.
 */
#include "framework/content/download/http_asy_download.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/codec/md5.h"
#include "engine/net/http_date.h"
#include "engine/net/test_server.h"
#include "framework/content/download/download_content.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;
using Code = HttpAsyDownload::emErrorCode;

constexpr size_t kSize = 64 * 1024;
// Cutting after 20480 of 65536 bytes leaves 45056 for the resumed attempt.
constexpr size_t kCut = 20 * 1024;
constexpr double kSafety = 30;  // seconds; only a hang ever reaches it

// Whole seconds are the resolution of an HTTP date, so this value survives the trip through
// Last-Modified and can be compared exactly.
int64_t MTime(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return int64_t(st.st_mtime);
}

// "/cut/NAME" sends the file's Last-Modified and the first kCut bytes of its body, then breaks off.
struct Fixture {
  // The order of the members matters: the server's handler reads the bundle, and root is built
  // from the server's folder. Destruction runs in reverse, so the server is gone before the data
  // it sends.
  std::string bundle = clay::test::Pattern(kSize);
  clay::test::TestServer server{[this](clay::HttpServer& s) {
    s.Handle("GET", "/cut/bundle_3", [this](const clay::HttpServerRequest&) {
      clay::HttpReply reply;
      reply.headers.push_back({"Last-Modified", clay::HttpDate::Format(MTime(server.Files() / "bundle_3"))});
      // The full length is announced although fewer bytes follow, which lets the client tell a
      // broken transfer from a complete one.
      reply.streamLength = int64_t(bundle.size());
      reply.stream = [this](clay::HttpBodyWriter& w) {
        w.Write(std::string_view(bundle).substr(0, kCut));
        return false;
      };
      return reply;
    });
  }};
  fs::path root = server.folder.Path() / "AssetBundle";

  Fixture() { clay::test::WriteFile(server.Files() / "bundle_3", bundle); }

  std::shared_ptr<HttpAsyDownload> Fetch(std::string_view base, const std::string& name = "bundle_3",
                                         std::string md5 = {}) {
    // With false the name is appended to the base URL. The tests below that pass true give the
    // whole file URL instead.
    auto d = std::make_shared<HttpAsyDownload>(server.Url(base), false);
    d->SetExpectedMd5(std::move(md5));
    d->Start(root.string(), name, nullptr, nullptr, [this](int64_t offset) { resumedFrom = offset; });
    EXPECT_TRUE(d->WaitForEnd(kSafety));
    return d;
  }
  // Stays at -1 until a download reports the offset it starts from.
  int64_t resumedFrom = -1;
};

TEST(HttpAsyDownload, ACutTransferKeepsItsDataAndTheNextAttemptContinuesIt) {
  Fixture f;
  auto cut = f.Fetch("/cut/");
  EXPECT_EQ(cut->ErrorCode(), Code::DownloadError);
  EXPECT_FALSE(fs::exists(f.root / "bundle_3"));
  // The partial file holds what came and the trailer with the server file's time.
  std::string partial = clay::test::ReadFile(f.root / "bundle_3.download");
  // The 32 extra bytes are the trailer, so the file's size alone overstates the data by that much.
  ASSERT_EQ(partial.size(), kCut + 32);
  EXPECT_EQ(partial.substr(0, kCut), f.bundle.substr(0, kCut));
  EXPECT_EQ(partial.substr(kCut), DownloadContent::TrailerText(MTime(f.server.Files() / "bundle_3")));

  // Unchanged on the server: 304, then a ranged request for the rest.
  auto rest = f.Fetch("/files/");
  EXPECT_EQ(rest->ErrorCode(), Code::None);
  EXPECT_EQ(f.resumedFrom, int64_t(kCut));
  EXPECT_EQ(rest->Length(), int64_t(kSize));
  // Length is the size of the whole file, while CompletedLength counts only what this attempt
  // fetched: 65536 - 20480 = 45056.
  EXPECT_EQ(rest->CompletedLength(), int64_t(kSize - kCut));
  EXPECT_EQ(clay::test::ReadFile(f.root / "bundle_3"), f.bundle);
  EXPECT_FALSE(fs::exists(f.root / "bundle_3.download"));
}

TEST(HttpAsyDownload, ANewerServerFileRestartsThePartialFile) {
  Fixture f;
  f.Fetch("/cut/");
  // The server's file changes after the cut: the stored time is older, so the whole file comes again.
  std::string newer = clay::test::Pattern(kSize + 7);
  // Reversed and seven bytes longer, the new content cannot match a file that was stitched
  // together from old and new parts.
  std::reverse(newer.begin(), newer.end());
  clay::test::WriteFile(f.server.Files() / "bundle_3", newer);
  // Both versions may be written within the same second, and the stored time counts whole seconds,
  // so the new one is moved clearly ahead.
  fs::last_write_time(f.server.Files() / "bundle_3",
                      fs::file_time_type::clock::now() + std::chrono::hours(1));
  auto again = f.Fetch("/files/");
  EXPECT_EQ(again->ErrorCode(), Code::None);
  EXPECT_EQ(clay::test::ReadFile(f.root / "bundle_3"), newer);
}

TEST(HttpAsyDownload, FailuresLeaveNoFinishedFile) {
  struct Case {
    std::string url;  // a whole file URL
    std::string md5;
    Code code;
  };
  Fixture f;
  std::string goodMd5 =
      clay::Md5Hex(clay::ByteSpan(reinterpret_cast<const uint8_t*>(f.bundle.data()), f.bundle.size()));
  // An expected hash in upper case has to be accepted.
  for (char& c : goodMd5) c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& c : {Case{f.server.Url("/files/missing_1"), "", Code::NoResponse},
                        Case{f.server.Url("/fail"), "", Code::NoResponse},
                        Case{f.server.Url("/files/bundle_3"), std::string(32, '0'), Code::Md5},
                        Case{f.server.Url("/files/bundle_3"), goodMd5, Code::None}}) {
    // The cases share one target name, so a finished or partial file from the case before would
    // distort the next.
    fs::remove_all(f.root);
    auto d = std::make_shared<HttpAsyDownload>(c.url, true);
    d->SetExpectedMd5(c.md5);
    bool errorCalled = false;
    d->Start(
        f.root.string(), "b_1", nullptr, [&](HttpAsyDownload&) { errorCalled = true; }, nullptr);
    ASSERT_TRUE(d->WaitForEnd(kSafety));
    EXPECT_EQ(d->ErrorCode(), c.code) << c.url;
    EXPECT_EQ(errorCalled, c.code != Code::None);
    EXPECT_EQ(fs::exists(f.root / "b_1"), c.code == Code::None) << c.url;
    // After a hash mismatch the partial file goes too, since resuming from wrong bytes would only
    // fail again.
    if (c.code == Code::Md5) {
      EXPECT_FALSE(fs::exists(f.root / "b_1.download"));
    }
  }
}

TEST(HttpAsyDownload, AStalledBodyTimesOut) {
  HttpAsyDownload::SetTimeoutMs(300);
  clay::test::TestServer server;
  clay::test::TempFolder root;
  auto d = std::make_shared<HttpAsyDownload>(server.Url("/stall"), true);
  d->Start(root.Path().string(), "stall", nullptr, nullptr, nullptr);
  ASSERT_TRUE(d->WaitForEnd(kSafety));
  // The timeout is a static setting shared by all downloads, so the short value must not reach the
  // tests that follow.
  HttpAsyDownload::SetTimeoutMs(0);
  EXPECT_EQ(d->ErrorCode(), Code::TimeOut);
  EXPECT_FALSE(fs::exists(root.Path() / "stall"));
  // A timeout keeps what arrived, half of the body here, plus the trailer, so a later attempt can
  // resume.
  EXPECT_EQ(fs::file_size(root.Path() / "stall.download"), clay::test::TestServer::kStallBodySize / 2 + 32);
}

TEST(HttpAsyDownload, AbortEndsTheAttemptAtOnce) {
  clay::test::TestServer server;
  clay::test::TempFolder root;
  auto d = std::make_shared<HttpAsyDownload>(server.Url("/stall"), true);
  int errors = 0;
  d->Start(
      root.Path().string(), "stall", nullptr, [&](HttpAsyDownload&) { ++errors; }, nullptr);
  d->Abort();
  // Abort takes effect before it returns: no waiting is needed, and the error callback has run
  // once. Aborting again does not call it a second time.
  EXPECT_TRUE(d->IsDone());
  EXPECT_EQ(d->ErrorCode(), Code::Abort);
  d->Abort();
  EXPECT_EQ(errors, 1);
}

TEST(DownloadContent, AnOldPartialFileIsCutAtItsWritePosition) {
  clay::test::TempFolder folder;
  std::string file = (folder.Path() / "b_1").string();
  // 40 bytes of data, then a trailer: the next attempt writes from byte 40, and nothing of the trailer
  // may stay behind when fewer than 32 bytes follow.
  clay::test::WriteFile(file + ".download", std::string(40, 'a') + DownloadContent::TrailerText(1700000000));
  {
    DownloadContent content(file, false);
    EXPECT_EQ(content.LastTimeCompletedLength(), 40);
    EXPECT_EQ(content.LastModified(), 1700000000);
    std::string problem;
    ASSERT_TRUE(content.Write("bb", problem)) << problem;
    // The state has to be set before Close, which then gives the partial file its final name.
    content.State = DownloadContent::emState::Completed;
    ASSERT_TRUE(content.Close());
  }
  EXPECT_EQ(clay::test::ReadFile(file), std::string(40, 'a') + "bb");

  // The first text is only as long as a trailer, with no data before it. The second has data, but
  // its trailer is not a number. Both restart at byte 0 with the oldest possible time.
  for (std::string old : {std::string(32, '1'), std::string(30, 'a') + std::string(32, 'x')}) {
    clay::test::WriteFile(file + ".download", old);
    DownloadContent content(file, false);
    EXPECT_EQ(content.LastTimeCompletedLength(), 0) << old;
    EXPECT_EQ(content.LastModified(), clay::HttpDate::kYearOne);
  }
}

TEST(DownloadContent, TheTrailerCountsLocalTicks) {
  // 2024-01-01 12:00:00 UTC; the test runs with the machine's zone, so compare against its local form.
  int64_t noon = 1704110400;
  int64_t ticks = DownloadContent::UnixToLocalTicks(noon);
  EXPECT_EQ(DownloadContent::LocalTicksToUnix(ticks), noon);
  EXPECT_EQ(DownloadContent::TrailerText(noon).size(), 32u);
  // The number is noon itself in ticks, so the exact text is compared only where local time equals
  // UTC. Its 18 digits are padded with 14 zeros to fill the 32 characters.
  if (ticks == 638397072000000000) {
    EXPECT_EQ(DownloadContent::TrailerText(noon), "00000000000000638397072000000000");
  }
  EXPECT_EQ(DownloadContent::TrailerText(clay::HttpDate::kYearOne), std::string(32, '0'));
}

TEST(HttpAsyDownload, EscapesNamesTwiceKeepingSlashes) {
  // The first pass turns the space into "+", and the second turns that into "%2b".
  EXPECT_EQ(HttpAsyDownload::EscapeTwice("ui/a b_3"), "ui/a%2bb_3");
  // The character's bytes E6 97 A5 become "%E6%97%A5", and the second pass then turns each "%"
  // into "%25".
  EXPECT_EQ(HttpAsyDownload::EscapeTwice("日"), "%25E6%2597%25A5");
}

}  // namespace
}  // namespace Tovaro::Orn
