/*
 * Covers two web helpers: one fills in a multipart upload request, checked here byte by byte
 * without being sent, and the other waits for a reply from the local test server. The waiting
 * helper is driven by polling KeepWaiting until it returns false, and its callbacks have run by
 * then.
 */
#include "framework/content/download/web_helpers.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/clock.h"
#include "engine/net/test_server.h"

namespace Tovaro::Orn {
namespace {

TEST(HttpWebRequestExtensions, AnUploadOfOnlyMissingFilesSendsTheClosingBoundary) {
  clay::test::TempFolder folder;
  clay::test::WriteFile(folder.Path() / "photo.png", "PNG!");
  clay::HttpRequest none;
  // The missing file is skipped without a part of its own, which leaves only the closing boundary
  // in the body.
  HttpWebRequestExtensions::UploadFile(none, {}, {{"photo", (folder.Path() / "missing.png").string()}});
  std::string type = *clay::FindHeader(none.headers, "Content-Type");
  // 9 is the length of "boundary=".
  std::string boundary = type.substr(type.find("boundary=") + 9);
  EXPECT_EQ(none.method, "POST");
  EXPECT_EQ(none.body, "\r\n--" + boundary + "--");

  clay::HttpRequest one;
  HttpWebRequestExtensions::UploadFile(one, {{"id", "7"}},
                                       {{"photo", (folder.Path() / "photo.png").string()}});
  // 30 is the length of "multipart/form-data; boundary=".
  boundary = clay::FindHeader(one.headers, "Content-Type")->substr(30);
  EXPECT_EQ(one.body,
            "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n7" + "\r\n--" +
                boundary +
                "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"photo.png\"\r\nContent-Type: "
                "application/octet-stream\r\n\r\nPNG!" +
                "\r\n--" + boundary + "--");
}

TEST(BetterWWW, EndsOnTheReplyOrAfterItsTimeInGameTime) {
  clay::Clock::Reset();
  clay::test::TestServer server;
  int completed = 0, failed = 0;
  BetterWWW ok(
      server.Url("/ok"), [&](clay::WebRequest& r) { completed += r.Text() == "hello"; },
      [&](clay::WebRequest&) { ++failed; }, 30);
  while (ok.KeepWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(WebRequestExtension::GetContentLength(*ok.www()), 5);

  BetterWWW stalled(
      server.Url("/stall"), nullptr, [&](clay::WebRequest&) { ++failed; }, 2);
  int frames = 0;
  while (stalled.KeepWaiting()) {
    // Time has to pass the limit, not just reach it: the polls at 0, 0.5, 1, 1.5 and 2 s still
    // wait, and the one at 2.5 s ends it.
    clay::Clock::Advance(0.5);
    ++frames;
  }
  EXPECT_TRUE(stalled.failed());
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(frames, 5) << "2 s of game time at 0.5 s a frame, then the frame that ends the wait";
  // Releases the reply still held, before the server goes out of scope.
  server.stallGate.Open();
}

}  // namespace
}  // namespace Tovaro::Orn
