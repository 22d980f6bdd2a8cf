/*
 * Downloads from a test server into files and checks what is on disk afterwards. HttpFileDownload
 * looks at the existing file first and, when resuming, asks only for the bytes after its end; the
 * reply then decides whether the file is continued, replaced or left alone. BundleServer adds
 * routes that break off, ignore the range or answer with the wrong one, beside the ordinary
 * "/files/" folder.
 */
#include "engine/net/http_download.h"

#include <gtest/gtest.h>

#include "engine/net/http_date.h"
#include "engine/net/test_server.h"

namespace clay {
namespace {

constexpr size_t kBundleSize = 300 * 1024;
// Has to stay below kBundleSize for the transfer to count as cut: 122880 of 307200 bytes.
constexpr size_t kCutAt = 120 * 1024;

// "/cut/bundle.bin" promises the whole bundle and breaks off after kCutAt bytes; "/whole/bundle.bin"
// always sends the whole bundle with 200, whatever Range asks; "/bad-range/bundle.bin" answers every
// request with a range that starts at 0.
test::TestServer BundleServer(const std::string& bundle) {
  // The handlers run after this function has returned, so each holds its own copy of the bundle. A
  // reference could outlive the string passed in.
  return test::TestServer([bundle](HttpServer& s) {
    s.Handle("GET", "/cut/bundle.bin", [bundle](const HttpServerRequest&) {
      HttpReply reply;
      // Promises the full length, which is how the client can tell that the shorter body was cut.
      reply.streamLength = int64_t(bundle.size());
      reply.stream = [bundle](HttpBodyWriter& writer) {
        writer.Write(std::string_view(bundle).substr(0, kCutAt));
        // Ends the body here, short of the promised length.
        return false;
      };
      return reply;
    });
    s.Handle("GET", "/whole/bundle.bin",
             [bundle](const HttpServerRequest&) { return HttpReply::Text(200, bundle); });
    s.Handle("GET", "/bad-range/bundle.bin", [bundle](const HttpServerRequest&) {
      HttpReply reply = HttpReply::Text(206, bundle.substr(0, 10));
      reply.headers.push_back({"Content-Range", fmt::format("bytes 0-9/{}", bundle.size())});
      return reply;
    });
  });
}

TEST(HttpFileDownload, ResumesACutTransferWhereItBroke) {
  const std::string bundle = test::Pattern(kBundleSize);
  auto server = BundleServer(bundle);
  test::WriteFile(server.Files() / "bundle.bin", bundle);
  auto file = server.folder.Path() / "downloads" / "bundle.bin";

  HttpFileDownload first({.url = server.Url("/cut/bundle.bin")}, file);
  HttpResponse cut = first.Run();
  EXPECT_EQ(cut.error, HttpError::Transfer) << cut.errorText;
  // -1 means there was nothing on disk to continue from.
  EXPECT_EQ(first.ResumeOffset(), -1);
  std::string partial = test::ReadFile(file);
  // How much of the cut body reaches the file is not fixed, so the test measures it and allows
  // anything from 1 byte to kCutAt.
  ASSERT_GT(partial.size(), 0u);
  ASSERT_LE(partial.size(), kCutAt);
  EXPECT_EQ(partial, bundle.substr(0, partial.size()));
  EXPECT_EQ(first.BytesOnDisk(), int64_t(partial.size()));

  HttpFileDownload second({.url = server.Url("/files/bundle.bin")}, file);
  // Known before Run, from the size of the file that the first download left.
  EXPECT_EQ(second.ResumeOffset(), int64_t(partial.size()));
  HttpResponse resumed = second.Run();
  EXPECT_EQ(resumed.status, 206) << resumed.errorText;
  EXPECT_TRUE(resumed.Ok());
  // Counts this transfer only, while BytesOnDisk below counts the whole file. If all 122880 bytes
  // had arrived before, this would be 184320.
  EXPECT_EQ(resumed.bytesReceived, int64_t(bundle.size() - partial.size()));
  EXPECT_EQ(second.BytesExpected(), int64_t(bundle.size()));
  EXPECT_EQ(second.BytesOnDisk(), int64_t(bundle.size()));
  EXPECT_TRUE(test::ReadFile(file) == bundle);
}

TEST(HttpFileDownload, WhatTheReplySaysDecidesTheFile) {
  const std::string bundle = test::Pattern(kBundleSize);
  auto server = BundleServer(bundle);
  test::WriteFile(server.Files() / "bundle.bin", bundle);
  // These 11 bytes make a resuming download ask for the range from offset 11.
  const std::string stale = "stale bytes";
  struct Case {
    const char* path;
    bool resume;
    int status;
    HttpError error;
    bool becomesBundle;  // otherwise the stale file stays as it was
  };
  // A 200 replaces the file even when a resume was asked for, and a 404 leaves it alone. The bad
  // range starts at 0 and not at 11, so the download stops with a Receiver error before it touches
  // the file.
  for (auto c : {Case{"/whole/bundle.bin", true, 200, HttpError::None, true},
                 Case{"/files/bundle.bin", false, 200, HttpError::None, true},
                 Case{"/files/missing.bin", true, 404, HttpError::None, false},
                 Case{"/bad-range/bundle.bin", true, 206, HttpError::Receiver, false}}) {
    auto file = server.folder.Path() / "case.bin";
    // Written anew for each case, since an earlier one may have replaced it.
    test::WriteFile(file, stale);
    HttpFileDownload download({.url = server.Url(c.path)}, file, c.resume);
    HttpResponse response = download.Run();
    EXPECT_EQ(response.status, c.status) << c.path;
    EXPECT_EQ(response.error, c.error) << c.path << ": " << response.errorText;
    EXPECT_TRUE(test::ReadFile(file) == (c.becomesBundle ? bundle : stale)) << c.path;
  }
}

TEST(HttpFileDownload, NotModifiedLeavesTheFileAlone) {
  auto server = BundleServer("");
  test::WriteFile(server.Files() / "icon.png", "new icon");
  auto file = server.folder.Path() / "icon.png";
  test::WriteFile(file, "old icon");
  HttpRequest request{.url = server.Url("/files/icon.png")};
  // Later than the time of the file just written, so the server answers 304.
  request.ifModifiedSince = HttpDate::Parse("Fri, 01 Jan 2100 00:00:00 GMT");
  HttpResponse response = HttpFileDownload(request, file, false).Run();
  EXPECT_EQ(response.status, 304);
  EXPECT_EQ(test::ReadFile(file), "old icon");
}

TEST(HttpFileDownload, UnwritableFileIsAReceiverErrorNamingIt) {
  auto server = BundleServer("");
  test::WriteFile(server.Files() / "a.bin", "data");
  // A file stands where the folder should be.
  test::WriteFile(server.folder.Path() / "blocked", "");
  auto file = server.folder.Path() / "blocked" / "a.bin";
  // The server's reply is fine and the failure is on the receiving side, hence Receiver and not
  // Transfer.
  HttpResponse response = HttpFileDownload({.url = server.Url("/files/a.bin")}, file).Run();
  EXPECT_EQ(response.error, HttpError::Receiver);
  EXPECT_NE(response.errorText.find(file.string()), std::string::npos) << response.errorText;
}

}  // namespace
}  // namespace clay
