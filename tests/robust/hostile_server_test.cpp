// A content server on loopback that works against the game: it sends more than the manifest's size,
// announces more, trickles a byte at a time, refuses the rest of a partial file, or holds its own handlers
// with half-sent requests. Each download ends, leaves the disk no fuller than the file it asked for, and
// leaves no partial file that could never be resumed; the server answers others meanwhile.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/net/http_date.h"
#include "engine/net/http_server.h"
#include "framework/content/download/download_content.h"
#include "framework/content/download/http_asy_download.h"
#include "robust/robust_content.h"

namespace {

namespace fs = std::filesystem;
using Tovaro::Orn::HttpAsyDownload;
using Code = HttpAsyDownload::emErrorCode;

constexpr int64_t kExpected = 10000;  // the manifest's size of the file asked for
constexpr double kSafety = 20;        // seconds; only a download that never ends reaches it

class HostileServer : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpAsyDownload::SetTimeoutMs(1000);
    // Sends for as long as the client reads.
    server.Handle("GET", "/endless/bundle", [](const clay::HttpServerRequest&) {
      clay::HttpReply reply;
      reply.stream = [](clay::HttpBodyWriter& w) {
        std::string block(4096, 'x');
        for (int i = 0; i < 100000; ++i)
          if (!w.Write(block)) return false;
        return true;
      };
      return reply;
    });
    server.Handle("GET", "/big/bundle", [](const clay::HttpServerRequest&) {
      clay::HttpReply reply;
      reply.streamLength = kExpected * 100;
      reply.stream = [](clay::HttpBodyWriter& w) { return w.Write(std::string(kExpected * 100, 'x')); };
      return reply;
    });
    // A byte every half second: never stalled, never done.
    server.Handle("GET", "/trickle/bundle", [](const clay::HttpServerRequest&) {
      clay::HttpReply reply;
      reply.stream = [](clay::HttpBodyWriter& w) {
        for (int i = 0; i < kExpected; ++i) {
          if (!w.Write("x")) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return true;
      };
      return reply;
    });
    // The file has not changed, but the rest of it is never given.
    server.Handle("GET", "/norest/bundle", [](const clay::HttpServerRequest& r) {
      return r.Header("Range") ? clay::HttpReply::Text(416, "no") : clay::HttpReply::Text(304, "");
    });
    server.Handle("GET", "/good/bundle", [](const clay::HttpServerRequest&) {
      return clay::HttpReply::Text(200, std::string(kExpected, 'g'));
    });
    server.Start("127.0.0.1", 0, 8);
  }
  void TearDown() override {
    server.Stop();
    HttpAsyDownload::SetTimeoutMs(0);
  }

  std::shared_ptr<HttpAsyDownload> Fetch(const std::string& route) {
    auto d = std::make_shared<HttpAsyDownload>(server.Url() + "/" + route, false);
    d->SetExpectedLength(kExpected);
    resumedFrom = -1;
    d->Start(root.string(), "bundle", nullptr, nullptr, [this](int64_t offset) { resumedFrom = offset; });
    EXPECT_TRUE(d->WaitForEnd(kSafety)) << route << ": the download never ended";
    return d;
  }
  fs::path Partial() const {
    return root / ("bundle" + std::string(Tovaro::Orn::DownloadContent::TEMP_EXTENSION_NAME));
  }
  /// A partial file of `bytes` with its trailer, as a cut attempt leaves it.
  void LeavePartial(int64_t bytes) {
    fs::create_directories(root);
    std::ofstream(Partial(), std::ios::binary)
        << std::string(size_t(bytes), 'p') << Tovaro::Orn::DownloadContent::TrailerText(1700000000);
  }

  RobustTest::Scratch scratch{"hostile-server"};
  fs::path root = scratch.Path() / "AssetBundle";
  clay::HttpServer server;
  std::atomic<int64_t> resumedFrom{-1};
};

TEST_F(HostileServer, ABodyBeyondTheManifestsSizeIsCutThereAndLeavesNothing) {
  for (const char* route : {"endless", "big"}) {
    SCOPED_TRACE(route);
    auto d = Fetch(route);
    EXPECT_EQ(d->ErrorCode(), Code::DownloadError);
    EXPECT_LE(d->CompletedLength(), kExpected) << "no more than the file reached the disk";
    EXPECT_FALSE(fs::exists(Partial())) << "what was kept can never be resumed";
    EXPECT_FALSE(fs::exists(root / "bundle"));
  }
  // The same download from a server that sends the file completes.
  auto d = Fetch("good");
  EXPECT_EQ(d->ErrorCode(), Code::None);
  EXPECT_EQ(fs::file_size(root / "bundle"), uint64_t(kExpected));
}

TEST_F(HostileServer, ABodyThatTricklesInEndsAtTheDownloadsDeadline) {
  auto started = std::chrono::steady_clock::now();
  auto d = Fetch("trickle");
  EXPECT_EQ(d->ErrorCode(), Code::TimeOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started,
            std::chrono::duration<double>(HttpAsyDownload::OverallSeconds(kExpected) + 5));
}

TEST_F(HostileServer, APartialFileThatCannotBeResumedIsRemovedAndTheNextAttemptStartsAfresh) {
  // A server that will not send the rest.
  LeavePartial(kExpected / 2);
  auto d = Fetch("norest");
  EXPECT_EQ(resumedFrom, kExpected / 2);
  EXPECT_EQ(d->ErrorCode(), Code::NoResponse);
  EXPECT_FALSE(fs::exists(Partial()));
  // A partial file that already holds all the manifest gives has nothing left to ask for.
  LeavePartial(kExpected);
  d = Fetch("good");
  EXPECT_EQ(resumedFrom, 0) << "it starts again from the beginning";
  EXPECT_EQ(d->ErrorCode(), Code::None);
  EXPECT_EQ(fs::file_size(root / "bundle"), uint64_t(kExpected));
}

TEST_F(HostileServer, HalfSentRequestsDoNotHoldTheServerAndAnErrorAnswerClosesItsConnection) {
  // As many connections as the server has handlers, each with half a request.
  std::vector<int> held;
  for (int i = 0; i < 8; ++i) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(uint16_t(server.Port()));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    std::string half = "GET /good/bundle HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ASSERT_EQ(::send(s, half.data(), half.size(), 0), ssize_t(half.size()));
    held.push_back(s);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  clay::HttpRequest request;
  request.url = server.Url() + "/good/bundle";
  request.timeoutSeconds = 10;
  auto started = std::chrono::steady_clock::now();
  auto reply = clay::HttpTransfer(request).Run();
  EXPECT_EQ(reply.status, 200) << reply.errorText;
  EXPECT_LT(std::chrono::steady_clock::now() - started,
            std::chrono::duration<double>(clay::HttpServer::kIdleRequestSeconds * 3))
      << "the half-sent requests held every handler";
  for (int s : held) ::close(s);

  request.url = server.Url() + "/nothing-here";
  auto refused = clay::HttpTransfer(request).Run();
  EXPECT_EQ(refused.status, 404);
  EXPECT_EQ(refused.Header("Connection").value_or(""), "close");
}

}  // namespace
