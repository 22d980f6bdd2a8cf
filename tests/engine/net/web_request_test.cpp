/*
 * Drives WebRequest against a loopback TestServer as a frame loop would: start a request, poll
 * until it is done, then read status, text and error. Held replies make the unfinished state
 * visible and give an abort something to interrupt. In each test the server outlives the requests
 * made to it.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/test_server.h"

namespace clay {
namespace {

// What a frame loop does: look once a frame until the request is done.
void PollUntilDone(const WebRequest& request) {
  while (!request.IsDone()) std::this_thread::yield();
}

TEST(WebRequest, ReadsAsEmptyUntilDoneThenHoldsTheReply) {
  // Declared before the server, because the route holds a reference to it and the server's
  // destructor stops the handlers first.
  test::Gate gate;
  test::TestServer server([&gate](HttpServer& s) {
    s.Handle("GET", "/slow", [&gate](const HttpServerRequest&) {
      gate.Wait();
      return HttpReply::Json(R"({"domian":["https://a.example/"]})");
    });
  });
  auto request = WebRequest::Get(server.Url("/slow"));
  // The handler cannot reply before the gate opens, so these checks do not race with it.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Status(), 0);
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(request->Error(), "");
  gate.Open();
  PollUntilDone(*request);
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), R"({"domian":["https://a.example/"]})");
  EXPECT_EQ(request->Header("content-type"), "application/json");
  EXPECT_EQ(request->Progress(), 1.f);
}

TEST(WebRequest, ErrorTextNamesTheFailure) {
  test::TestServer server;
  struct Case {
    std::string url;
    int status;
    std::string errorPart;
  };
  // Status 0 means that no reply came. The example.com row is turned down for plain http, while
  // the loopback rows use plain http and go through.
  for (auto& [url, status, errorPart] :
       {Case{server.Url("/files/none"), 404, "HTTP 404 Not Found"},
        Case{server.Url("/fail"), 500, "HTTP 500"},
        Case{"http://example.com/list.json", 0, "use an https://"}, Case{server.Url("/ok"), 200, ""}}) {
    auto request = WebRequest::Get(url);
    PollUntilDone(*request);
    EXPECT_EQ(request->Status(), status) << url;
    if (errorPart.empty()) {
      EXPECT_EQ(request->Error(), "") << url;
    } else {
      EXPECT_NE(request->Error().find(errorPart), std::string::npos) << url << ": " << request->Error();
    }
  }
}

TEST(WebRequest, AbortEndsAStalledRequest) {
  test::TestServer server;
  auto request = WebRequest::Get(server.Url("/stall"));
  // Nothing waits for the first half of the body, so the abort may land before or during the
  // transfer; the outcome must be the same.
  request->Abort();
  PollUntilDone(*request);
  EXPECT_EQ(request->Response().error, HttpError::Aborted);
  EXPECT_NE(request->Error().find("aborted"), std::string::npos) << request->Error();
}

// The result of Send is a temporary that dies with its statement. The stall route does not finish
// by itself, so short of the stall limit only an abort frees the workers.
TEST(WebRequest, DroppingARunningRequestAbortsIt) {
  test::TestServer server;
  // Were they still running, every worker would be held and the last request would wait for the stall
  // limit, which is there only so that such a fault fails rather than hangs.
  for (int i = 0; i < 8; ++i) WebRequest::Send({.url = server.Url("/stall"), .stallSeconds = 30});
  auto after = WebRequest::Get(server.Url("/ok"));
  PollUntilDone(*after);
  EXPECT_EQ(after->Status(), 200);
}

TEST(WebRequest, PostFormSendsFieldsInOrderEscaped) {
  test::TestServer server;
  auto request = WebRequest::PostForm(
      server.Url("/echo"), {{"AccessKey", "key one"}, {"Expires", "1800"}, {"Signature", "a/b=c&d"}});
  PollUntilDone(*request);
  // The lone '-' is what the echo route writes when there is no X-Test header; the form body
  // follows it.
  EXPECT_EQ(request->Text(), "POST - AccessKey=key+one&Expires=1800&Signature=a%2fb%3dc%26d");
}

}  // namespace
}  // namespace clay
