/*
 * Runs the server exchange against a real HTTP server inside the test process and checks what it
 * sends, how it reads replies, and how it ends by time limit or by Abort. The exchange moves only
 * when polled: a test calls keepWaiting and steps frames, while the transfer itself takes real
 * time. Two clocks are therefore in play, game time for the limit and real time for the network.
 * The server's handlers share the reply, the recorded requests and the release flag with the test
 * body, with one mutex guarding their side.
 */
#include "product/server/kq_server_data_exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/http_server.h"
#include "framework/core/console_capture.h"
#include "framework/core/json/kq_json.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::FakePhone;
using ProductTesting::ProductTest;

/// The data server on loopback; each test sets what "/api/reply" answers.
class ServerExchangeTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    // The handler reads the reply when the request comes in, so a test has to set it before
    // starting the exchange.
    server.Handle("POST", "/api/reply", [this](const clay::HttpServerRequest& r) {
      std::lock_guard lock(mutex);
      seen.push_back(r);
      return reply;
    });
    // This path parks the request until a test sets the release flag, which gives an exchange that
    // stays pending. The 20 seconds cap the wait in real time, and the answer after it is a normal
    // success.
    server.Handle("POST", "/api/hold", [this](const clay::HttpServerRequest&) {
      std::unique_lock lock(mutex);
      released.wait_for(lock, std::chrono::seconds(20), [this] { return release; });
      return clay::HttpReply::Json(R"({"status":1,"data":[]})");
    });
    server.Start();
  }
  void TearDown() override {
    {
      // The flag is set under the mutex and then announced, so a handler still parked in
      // "/api/hold" returns now. Stopping the server first would leave that handler to sit out its
      // 20 seconds.
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    server.Stop();
    ProductTest::TearDown();
  }
  // Both members start empty and are filled by the callbacks, so a test can tell "no callback
  // came" from "a callback came with nothing in it".
  struct Outcome {
    std::optional<std::vector<Orn::KQJsonPtr>> data;
    std::optional<KQServerDataExchangeFailInfo> fail;
  };
  /// Polls once a frame until the exchange ends; real time passes for the transfer meanwhile.
  static void Finish(KQServerDataExchange& exchange) {
    // At most 2000 rounds with a pause of 1 ms each, so a stuck exchange ends the loop after a few
    // seconds and the caller's own checks then fail, instead of the program hanging.
    for (int i = 0; i < 2000 && exchange.keepWaiting(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::unique_ptr<KQServerDataExchange> Exchange(Outcome& out, const std::string& api = "api/reply",
                                                 float timeout = 0,
                                                 const std::string& json = R"({"k":"v"})") {
    // The callbacks hold a reference to the caller's Outcome, which must outlive the exchange. A
    // timeout of 0 means no limit.
    return std::make_unique<KQServerDataExchange>(
        server.Url(), api, json, [&out](auto& data) { out.data = data; },
        [&out](auto& fail) { out.fail = fail; }, timeout);
  }

  clay::HttpServer server;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  clay::HttpReply reply = clay::HttpReply::Json(R"({"status":1,"info":"ok","data":[]})");
  std::vector<clay::HttpServerRequest> seen;
  ConsoleCapture console;
};

TEST_F(ServerExchangeTest, RepliesBecomeDataOrAFailureWithStatusAndReason) {
  struct Case {
    clay::HttpReply reply;
    // An empty count marks a row that must fail. Status and info are compared for those rows only,
    // so their values in the success rows carry no meaning.
    std::optional<size_t> dataCount;
    int status;
    std::string info;  // the start of the reason
  };
  // Success needs a status of 1, as a number or as the text "1", and a data member, even a null
  // one. Only an array yields items: one object in an array counts 1, while null or a bare object
  // counts 0. A status that is absent or no number becomes 999, as does a body that is not JSON,
  // and an HTTP error passes on its own code, here 500.
  const Case cases[] = {
      {clay::HttpReply::Json(R"({"status":1,"info":"ok","data":[{"a":1}]})"), 1, 0, ""},
      {clay::HttpReply::Json(R"({"status":1,"info":"ok","data":null})"), 0, 0, ""},
      {clay::HttpReply::Json(R"({"status":"1","data":{"a":1}})"), 0, 0, ""},
      {clay::HttpReply::Json(R"({"status":0,"info":"bad"})"), std::nullopt, 0, "bad"},
      {clay::HttpReply::Json(R"({"status":1})"), std::nullopt, 1, "无法获取状态及信息"},
      {clay::HttpReply::Json(R"({"info":"x","data":[]})"), std::nullopt, 999, "x"},
      {clay::HttpReply::Json(R"({"status":"yes","data":[]})"), std::nullopt, 999, ""},
      {clay::HttpReply::Text(200, "<html>busy</html>"), std::nullopt, 999, "服务器返回了一个非json数据"},
      {clay::HttpReply::Text(500, "oops"), std::nullopt, 500, "无法连接:"},
  };
  for (const Case& c : cases) {
    reply = c.reply;
    Outcome out;
    auto exchange = Exchange(out);
    Finish(*exchange);
    EXPECT_FALSE(exchange->keepWaiting());
    if (c.dataCount) {
      ASSERT_TRUE(out.data) << c.reply.body;
      EXPECT_EQ(out.data->size(), *c.dataCount) << c.reply.body;
      EXPECT_FALSE(out.fail);
    } else {
      ASSERT_TRUE(out.fail) << c.reply.body;
      EXPECT_EQ(out.fail->status, c.status) << c.reply.body;
      // Only the start is compared, because a reason such as the one for HTTP 500 may go on with
      // details after its fixed opening.
      EXPECT_TRUE(out.fail->info.starts_with(c.info)) << out.fail->info;
      EXPECT_FALSE(out.data);
    }
  }
}

TEST_F(ServerExchangeTest, TheRequestCarriesItsBodyThePhonesHeadersAndOneAddressForBothSlashForms) {
  // The headers are wrapped twice here. The inner JSON is a text value, and Reply dumps it again
  // into Data, so the exchange must decode the text inside the data before it finds token and uid.
  phone->replies["account/getHeaderInfo"] = [](auto&) {
    // The phone hands the headers as JSON text inside its data.
    return FakePhone::Reply(1, nlohmann::json(R"({"token":"secret-1","uid":"42"})"));
  };
  Outcome out;
  // The temporary exchange lives until the end of the full statement, so it is still there for
  // every poll inside Finish.
  Finish(*Exchange(out, "/api/reply"));
  Finish(*Exchange(out, "api/reply"));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/api/reply");
  EXPECT_EQ(seen[0].body, R"({"k":"v"})");
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(seen[0].Header("token"), "secret-1");
  EXPECT_EQ(seen[0].Header("uid"), "42");
  EXPECT_FALSE(console.Contains("secret-1")) << "header values are never logged";
  EXPECT_FALSE(console.Contains(R"("v")")) << "body values are logged masked";
  EXPECT_TRUE(console.Contains(R"({"k":"***"})"));

  // The data is now an object straight away, not text holding one. The request is still sent, only
  // without the phone's headers.
  phone->replies["account/getHeaderInfo"] = [](auto&) { return FakePhone::Reply(1, {{"token", "t"}}); };
  // The space in the key and the "&" in the value would break a form body sent as it stands.
  // Reading "a&b" back under "game data" shows that both were encoded.
  std::vector<std::pair<std::string, std::string>> form{{"game data", "a&b"}, {"uid", "7"}};
  // A form goes in as a list of pairs instead of JSON text, and the failure callback may be null.
  KQServerDataExchange exchange(
      server.Url(), "api/reply", form, [](auto&) {}, nullptr, 0);
  Finish(exchange);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].Param("game data"), "a&b");
  EXPECT_EQ(seen[2].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_FALSE(seen[2].Header("token")) << "data that is an object already adds no header";
  EXPECT_FALSE(console.Contains("a&b"));
}

TEST(ServerExchangeHeaders, NestedTextIsDecodedWhileItIsTextOnly) {
  auto parse = [](const std::string& json) { return Orn::KQJson::Deserialize(json); };
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // The outer value must be text. One layer of quoting gives the object inside, and the next check
  // has two layers and a number, 2, that comes out as the header text "2".
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(parse(R"("{\"a\":\"1\"}")")), (Headers{{"a", "1"}}));
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(parse(R"("\"{\\\"a\\\":2}\"")")), (Headers{{"a", "2"}}));
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(parse(R"("12")")), Headers{}) << "a number ends the search";
  // An object at the outermost level gives no headers, and neither do text that fails to parse and
  // a null value.
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(parse(R"({"a":"1"})")), Headers{});
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(parse(R"("not json")")), Headers{});
  EXPECT_EQ(KQServerDataExchange::HeadersFrom(nullptr), Headers{});
}

TEST_F(ServerExchangeTest, ATimeLimitRunsInGameTimeAndAbortingSilencesTheExchange) {
  Outcome out;
  auto limited = Exchange(out, "api/hold", 10);
  // Ten seconds of game time are 600 polls of 1/60 s.
  for (int i = 0; i < 595; ++i) {
    ASSERT_TRUE(limited->keepWaiting());
    Frames(1);
  }
  EXPECT_FALSE(out.fail);
  for (int i = 0; i < 10 && limited->keepWaiting(); ++i) Frames(1);
  ASSERT_TRUE(out.fail);
  EXPECT_EQ(out.fail->status, 408);
  EXPECT_TRUE(out.fail->info.starts_with("请求超时:")) << out.fail->info;

  Outcome unlimited;
  auto waiting = Exchange(unlimited, "api/hold", 0);
  // 1200 frames are 20 seconds of game time, twice the limit used above, and the exchange must
  // still be waiting.
  for (int i = 0; i < 1200; ++i) {
    ASSERT_TRUE(waiting->keepWaiting()) << "no limit: it waits";
    Frames(1);
  }
  waiting->Abort();
  EXPECT_FALSE(waiting->keepWaiting());
  {
    std::lock_guard lock(mutex);
    // The parked handler now sends its success reply, after the Abort. The short sleep gives that
    // reply real time to arrive, so the checks below cover a late answer as well as a missing one.
    release = true;
  }
  released.notify_all();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(waiting->keepWaiting());
  EXPECT_FALSE(unlimited.data);
  EXPECT_FALSE(unlimited.fail) << "no callback after Abort";
}

TEST_F(ServerExchangeTest, PlatformNumberAndServerFollowTheDevice) {
  phone->channel = "A005";
  EXPECT_EQ(KQServerDataExchange::GetPlatformNumber(), 3);
  phone->channel = "A030";
  EXPECT_EQ(KQServerDataExchange::GetPlatformNumber(), 2);
  // The channel is still A030, so the change from 2 to 1 comes from the platform alone.
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  EXPECT_EQ(KQServerDataExchange::GetPlatformNumber(), 1);
  EXPECT_EQ(KQServerDataExchange::ServerBaseUrl(), KQServerDataExchange::kReleaseBaseUrl);
  clay::Platform::SetCurrent(clay::RuntimePlatform::Android);
  // The debug flag is what selects the beta address here. The editor above, without the flag, got
  // the release one.
  clay::Platform::SetDebugBuild(true);
  EXPECT_EQ(KQServerDataExchange::ServerBaseUrl(), KQServerDataExchange::kBetaBaseUrl);
}

}  // namespace
}  // namespace Tovaro::Product
