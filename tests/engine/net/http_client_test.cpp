/*
 * Sends requests to a test server in the same process and checks what the client reports: error,
 * status, body, byte counts and error text. Each test starts its own TestServer, builds requests
 * with Get and runs them through Http::Fetch or, to abort one, HttpTransfer. A reply with status
 * 404 or 500 is still a finished exchange with HttpError::None; the other errors mean that the
 * exchange was refused or broke off. Host mappings and reachability are set through static calls,
 * so the tests that change them undo the change before they end.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>

#include <future>
#include <thread>

#include "engine/base/fault.h"
#include "engine/net/http_date.h"
#include "engine/net/network.h"
#include "engine/net/test_server.h"

namespace clay {
namespace {

// Sets the address and leaves the rest at its defaults, so a test shows just the limits or headers
// it changes.
HttpRequest Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

// The machine's own addresses that are not loopback: plain HTTP to them must be refused like any other host.
std::vector<std::string> OtherAddressesOfThisMachine() {
  std::vector<std::string> found;
  ifaddrs* list = nullptr;
  // On failure the list is empty, and the refusal test goes on with its fixed addresses.
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // getifaddrs leaves ifa_addr null for an interface without an address, so that is tested
    // before the family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
    // The whole 127.x.x.x range is loopback, not just 127.0.0.1.
    if (!std::string_view(text).starts_with("127.")) found.emplace_back(text);
  }
  // The strings in found are copies, so they outlive the list.
  freeifaddrs(list);
  return found;
}

TEST(HttpClient, ReportsStatusAndBodyOfEachReply) {
  test::TestServer server;
  struct Case {
    const char* target;
    int status;
    const char* body;
  };
  for (auto [target, status, body] : {Case{"/ok", 200, "hello"}, Case{"/fail", 500, "broken"},
                                      Case{"/files/none.bin", 404, "no file 'none.bin'\n"}}) {
    HttpResponse response = Http::Fetch(Get(server.Url(target)));
    EXPECT_EQ(response.error, HttpError::None) << target << ": " << response.errorText;
    EXPECT_EQ(response.status, status) << target;
    EXPECT_EQ(response.body, body) << target;
    // Ok() is what tells the replies apart, since error is None for all three. "/fail" gives
    // status 500, Ok() false and a content length of 6 for "broken".
    EXPECT_EQ(response.Ok(), status == 200) << target;
    EXPECT_EQ(response.contentLength, int64_t(std::string_view(body).size())) << target;
  }
}

TEST(HttpClient, HandlerFaultAnswers500AndIsCounted) {
  test::TestServer server;
  // The count is static and may already hold faults from earlier tests, so only its growth is
  // checked.
  int64_t before = Faults::Count();
  HttpResponse response = Http::Fetch(Get(server.Url("/throw")));
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(Faults::Count(), before + 1);
}

TEST(HttpClient, SendsMethodHeadersAndBody) {
  test::TestServer server;
  HttpRequest request = Get(server.Url("/echo"));
  request.method = "POST";
  request.headers.push_back({"X-Test", "tomato"});
  // The length is needed, or the string would end at the zero byte: 4 for "soup", 1 for the zero
  // and 11 for the rest make 16.
  request.body = std::string("soup\0with a zero", 16);
  request.keepAlive = false;
  HttpResponse response = Http::Fetch(request);
  EXPECT_EQ(response.status, 200) << response.errorText;
  // The route echoes the method, the X-Test header and the body, so one comparison covers all
  // three.
  EXPECT_EQ(response.body, "POST tomato " + request.body);
}

TEST(HttpClient, StallLimitEndsABodyThatStopsComing) {
  test::TestServer server;
  HttpRequest request = Get(server.Url("/stall"));
  // Limits the wait for more bytes. The route sends half of its body and then goes quiet, so
  // exactly that half is counted below.
  request.stallSeconds = 0.2;
  HttpResponse response = Http::Fetch(request);
  EXPECT_EQ(response.error, HttpError::Stalled) << response.errorText;
  EXPECT_EQ(response.bytesReceived, int64_t(test::TestServer::kStallBodySize / 2));
  EXPECT_NE(response.errorText.find("/stall"), std::string::npos) << response.errorText;
}

TEST(HttpClient, OverallTimeoutEndsASlowTransfer) {
  test::TestServer server;
  HttpRequest request = Get(server.Url("/stall"));
  // Uses the same route as the stall test but limits the whole transfer, and so ends with Timeout
  // in place of Stalled.
  request.timeoutSeconds = 0.2;
  EXPECT_EQ(Http::Fetch(request).error, HttpError::Timeout);
}

// Receives until the first bytes arrive, then tells the test, which aborts from its own thread.
class FirstBytes : public HttpReceiver {
 public:
  bool OnHead(const HttpResponse&) override { return true; }
  bool OnData(std::string_view) override {
    // A promise can be set only once; a second set_value would throw when the next piece of the
    // body arrives.
    if (!_told) arrived.set_value();
    _told = true;
    return true;
  }
  std::promise<void> arrived;

 private:
  bool _told = false;
};

TEST(HttpClient, AbortFromAnotherThreadEndsATransfer) {
  test::TestServer server;
  HttpTransfer transfer(Get(server.Url("/stall")));
  FirstBytes receiver;
  auto arrived = receiver.arrived.get_future();
  auto running = std::async(std::launch::async, [&] { return transfer.Run(&receiver); });
  // Makes sure the abort hits a transfer that is already receiving, not one that has yet to start.
  arrived.wait();
  transfer.Abort();
  // Waits for the other thread, which uses transfer and receiver by reference.
  HttpResponse response = running.get();
  EXPECT_EQ(response.error, HttpError::Aborted) << response.errorText;
  EXPECT_GT(transfer.BytesReceived(), 0);

  // Aborted before it runs, a transfer sends nothing.
  int64_t requests = server.server.RequestCount();
  HttpTransfer early(Get(server.Url("/ok")));
  // The abort is remembered: Run reports it although it is called later.
  early.Abort();
  EXPECT_EQ(early.Run().error, HttpError::Aborted);
  EXPECT_EQ(server.server.RequestCount(), requests);
}

TEST(HttpClient, RefusesPlainHttpOffThisMachineBeforeConnecting) {
  // Listening on every interface, so a request that slipped through to this machine's own address would
  // arrive and be counted.
  test::TestServer server({}, "0.0.0.0");
  std::string port = std::to_string(server.port);
  std::vector<std::string> refused = {"http://example.com/ok",
                                      "http://10.1.2.3:" + port + "/ok",
                                      "http://127.0.0.1.example.com:" + port + "/ok",
                                      "http://pantrovia-content.local:" + port + "/ok",
                                      "http://127.0.0.1:" + port + "@example.com/ok",
                                      "ftp://127.0.0.1:" + port + "/",
                                      "not a url"};
  for (auto& address : OtherAddressesOfThisMachine())
    refused.push_back("http://" + address + ":" + port + "/ok");
  for (auto& url : refused) {
    HttpResponse response = Http::Fetch(Get(url));
    EXPECT_EQ(response.error, HttpError::Refused) << url << ": " << response.errorText;
    EXPECT_EQ(response.status, 0) << url;
    // CheckUrl returns the reason for a refusal, and an empty text for an address that may be
    // used.
    EXPECT_FALSE(Http::CheckUrl(url).empty()) << url;
  }
  EXPECT_NE(Http::Fetch(Get("http://example.com/")).errorText.find("use an https://"), std::string::npos);
  EXPECT_EQ(server.server.RequestCount(), 0);

  // The same server over loopback answers, so the count above would have seen a request.
  for (std::string host : {"127.0.0.1", "127.9.8.7", "localhost"})
    EXPECT_EQ(Http::Fetch(Get("http://" + host + ":" + port + "/ok")).status, 200) << host;
  // One for each loopback host, which also shows that none of the refused requests arrived late.
  EXPECT_EQ(server.server.RequestCount(), 3);
  EXPECT_TRUE(Http::CheckUrl("https://example.com/").empty());
}

TEST(HttpClient, MappedNameReachesTheLoopbackPortAndKeepsItsName) {
  test::TestServer server;
  const std::string name = "pantrovia-content.local";
  // Lets plain HTTP go to this name and supplies the port, which the URLs below leave out.
  Http::MapHost(name, "127.0.0.1", server.port);
  HttpResponse response = Http::Fetch(Get("http://" + name + "/host"));
  EXPECT_EQ(response.status, 200) << response.errorText;
  // The route answers with the host it was asked for, so the server saw the name and not
  // 127.0.0.1.
  EXPECT_EQ(response.body, name);
  Http::UnmapHost(name);
  EXPECT_EQ(Http::Fetch(Get("http://" + name + "/host")).error, HttpError::Refused);

  // A mapping may lead only to loopback, with a port other than 0. The fetch after the two throws
  // shows that neither left a mapping behind.
  EXPECT_THROW(Http::MapHost(name, "192.0.2.7", server.port), std::invalid_argument);
  EXPECT_THROW(Http::MapHost(name, "127.0.0.1", 0), std::invalid_argument);
  EXPECT_EQ(Http::Fetch(Get("http://" + name + "/host")).error, HttpError::Refused);
}

TEST(HttpClient, NoNetworkRefusesEveryRequest) {
  test::TestServer server;
  Network::SetReachability(Reachability::None);
  HttpResponse response = Http::Fetch(Get(server.Url("/ok")));
  // Set back right after the fetch, since the setting would also refuse the later requests.
  Network::SetReachability(Reachability::Wifi);
  EXPECT_EQ(response.error, HttpError::Refused);
  EXPECT_EQ(server.server.RequestCount(), 0);
  EXPECT_EQ(Http::Fetch(Get(server.Url("/ok"))).status, 200);
}

TEST(HttpClient, ConnectionRefusedIsAConnectError) {
  int port = 0;
  {
    test::TestServer server;
    // The port number outlives the server. Once the block ends nothing listens there, so the
    // connection is turned down.
    port = server.port;
  }
  HttpResponse response = Http::Fetch(Get(fmt::format("http://127.0.0.1:{}/ok", port)));
  EXPECT_EQ(response.error, HttpError::Connect) << response.errorText;
  EXPECT_NE(response.errorText.find(std::to_string(port)), std::string::npos) << response.errorText;
}

TEST(HttpClient, IfModifiedSinceIsAnsweredFromTheFileTime) {
  test::TestServer server;
  // Written before the time is set, because writing would change the time again.
  test::WriteFile(server.Files() / "menu.json", "{}");
  // 2024-01-01 12:00:00 UTC.
  const int64_t modified = 1704110400;
  std::filesystem::last_write_time(
      server.Files() / "menu.json",
      std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(modified))));
  struct Case {
    std::optional<int64_t> since;
    int status;
  };
  // The file counts as unchanged when its time is not later than the date sent: modified - 1 gives
  // 200, while modified itself gives 304.
  for (auto [since, status] : {Case{std::nullopt, 200}, Case{HttpDate::kYearOne, 200},
                               Case{modified - 1, 200}, Case{modified, 304}, Case{modified + 3600, 304}}) {
    HttpRequest request = Get(server.Url("/files/menu.json"));
    request.ifModifiedSince = since;
    HttpResponse response = Http::Fetch(request);
    EXPECT_EQ(response.status, status) << (since ? HttpDate::Format(*since) : "no date");
    EXPECT_EQ(response.LastModified(), modified);
    // A 304 carries no body but still names the time of the last change.
    EXPECT_EQ(response.body, status == 200 ? "{}" : "");
  }
}

}  // namespace
}  // namespace clay
