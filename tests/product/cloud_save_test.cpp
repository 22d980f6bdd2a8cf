// The cloud save: requests go out only for a logged-in account of a configured product, share one poll,
// and read the service's replies as the account service writes them.
#include "engine/codec/base64.h"
#include "framework/core/console_capture.h"
#include "product/native_fixture.h"
#include "product/parent/plugin_game_center_ext.h"

namespace Tovaro::Product::Testing {
namespace {

/// A request that ends when the test says so, with the reply the test gives.
struct HeldRequest : IGameDataExchange {
  std::string path;
  GameDataForm form;
  PluginGameCenterExt::OnData onData;
  PluginGameCenterExt::OnFailed onFailed;
  std::function<void(HeldRequest&)> finish;
  // The request waits until the test sets finish. The next poll then runs it and returns false, so
  // the callbacks fire from inside the poll, as they would for a real reply, and not from the
  // test's own call.
  bool KeepWaiting() override {
    if (!finish) return true;
    finish(*this);
    return false;
  }
};

class CloudSaveTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    // This number is the product id that every upload must carry as platform_id.
    WriteConfig("[app]\naccount_center_gameid = 42\n");
    phone->Reply("account/getUserInfo", R"({"ident":"parent-1"})");
    phone->Reply("account/loginOut", "");
    // The factory replaces the network: it records each request and starts nothing. It captures
    // the fixture, so it has to be removed in TearDown before the fixture is gone.
    PluginGameCenterExt::MakeExchange = [this](const std::string&, const std::string& path,
                                               const GameDataForm& form, PluginGameCenterExt::OnData onData,
                                               PluginGameCenterExt::OnFailed onFailed, float) {
      auto r = std::make_shared<HeldRequest>();
      r->path = path;
      r->form = form;
      r->onData = std::move(onData);
      r->onFailed = std::move(onFailed);
      // The test keeps its own share of the request, so path and form can still be read after the
      // poll has let go of it.
      sent.push_back(r);
      return r;
    };
  }
  void TearDown() override {
    PluginGameCenterExt::MakeExchange = nullptr;
    ProductTest::TearDown();
  }
  /// Ends a request with the service's data list (JSON text of an array).
  static void Answer(HeldRequest& r, const std::string& dataList) {
    // The text is captured by value because it is parsed only when the poll runs, after this
    // function has returned. Text that is no array leaves the list empty, which the code under
    // test sees as a reply without data.
    r.finish = [dataList](HeldRequest& self) {
      std::vector<Orn::KQJsonPtr> items;
      if (auto list = Orn::KQJson::Deserialize(dataList); list && list->AsList()) items = *list->AsList();
      self.onData(items);
    };
  }
  std::vector<std::shared_ptr<HeldRequest>> sent;
  ConsoleCapture console;
};

TEST_F(CloudSaveTest, UploadsReadTheServicesCode) {
  struct Case {
    const char* data;
    const char* outcome;
  };
  // Code 1 is success. Code 0 reports the service's own message, another code is reported by its
  // number, and a reply without a code counts as unreadable.
  for (auto c : {Case{R"([{"code":1}])", "ok"}, Case{R"([{"code":0,"msg":"full"}])", "full"},
                 Case{R"([{"code":3}])", "逻辑执行错误，code:3"}, Case{"[]", "服务器返回的信息无法解析"},
                 Case{R"([{"msg":"x"}])", "服务器返回的信息无法解析"}}) {
    SCOPED_TRACE(c.data);
    std::string outcome;
    PluginGameCenterExt::UploadGameData(
        std::string("{\"coins\":5}"), [&] { outcome = "ok"; },
        [&](const std::string& why) { outcome = why; });
    // The request is created inside the upload call itself, so it is there before any frame runs.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->path, "sysgamedata");
    // The form is an ordered list, so the order of the fields is compared too. The last one is the
    // identity taken from the account reply.
    EXPECT_EQ(
        sent.back()->form,
        (GameDataForm{
            {"ident", ""}, {"game_data", "{\"coins\":5}"}, {"platform_id", "42"}, {"uident", "parent-1"}}));
    Answer(*sent.back(), c.data);
    Frames(2);
    EXPECT_EQ(outcome, c.outcome);
  }
  // Four of the five uploads fail but only two log out, so an unreadable reply does not have the
  // effect of a refusal.
  size_t logouts = 0;
  for (auto& r : phone->Requests()) logouts += r == "tovaro://account/loginOut";
  EXPECT_EQ(logouts, 2u) << "a refused upload ends the session";
}

TEST_F(CloudSaveTest, FetchesGiveTheStoredBlockOrNothing) {
  struct Case {
    const char* data;
    std::optional<std::string> block;
  };
  for (auto c : {Case{R"([{"game_data":"abc"}])", "abc"}, Case{R"([{"game_data":""}])", std::nullopt},
                 Case{"[]", std::nullopt}, Case{"[5]", std::nullopt}}) {
    // The start value tells a callback that reported no block from one that never ran.
    std::optional<std::string> got = "untouched";
    PluginGameCenterExt::FetchGameData([&](const std::optional<std::string>& b) { got = b; }, nullptr);
    Answer(*sent.back(), c.data);
    Frames(2);
    EXPECT_EQ(got, c.block) << c.data;
  }
  // The data callback is required and its absence throws at once, while the failure callback may
  // be null, as in the loop above.
  EXPECT_THROW(PluginGameCenterExt::FetchGameData(nullptr, nullptr), std::invalid_argument);
}

TEST_F(CloudSaveTest, BinaryBlocksTravelAsBase64AndBadTextIsNoBlock) {
  PluginGameCenterExt::UploadGameDataBinary({1, 2, 250}, nullptr, nullptr);
  // Index 1 is game_data in the form order shown in the upload test.
  EXPECT_EQ(sent.back()->form[1].second, clay::Base64Encode(std::vector<uint8_t>{1, 2, 250}));
  std::optional<std::vector<uint8_t>> got{{9}};
  PluginGameCenterExt::FetchGameDataBinary([&](const auto& b) { got = b; }, nullptr);
  // Text that cannot be decoded still reaches the data callback, as no block; the 9 put in
  // beforehand proves that it was replaced.
  Answer(*sent.back(), R"([{"game_data":"not base64!"}])");
  Frames(2);
  EXPECT_EQ(got, std::nullopt);
}

TEST_F(CloudSaveTest, RequestsInOneFrameShareAPollThatEndsWithTheLast) {
  PluginGameCenterExt::UploadGameData(std::string("a"), nullptr, nullptr);
  PluginGameCenterExt::UploadGameData(std::string("b"), nullptr, nullptr);
  ASSERT_EQ(sent.size(), 2u);
  Frames(2);
  // Both requests are unanswered, so the poll holds both. They were given null callbacks, which
  // the answers below must tolerate.
  EXPECT_EQ(PluginGameCenterExt::RunningRequests(), 2u);
  Answer(*sent[0], R"([{"code":1}])");
  Frames(1);
  EXPECT_EQ(PluginGameCenterExt::RunningRequests(), 1u);
  Answer(*sent[1], R"([{"code":1}])");
  Frames(1);
  EXPECT_EQ(PluginGameCenterExt::RunningRequests(), 0u);
}

TEST_F(CloudSaveTest, NothingIsSentWithoutAnAccountOrAProductId) {
  phone->Reply("account/getUserInfo", "", 0);
  bool called = false;
  // Without an account the upload ends silently: neither callback runs, so a caller cannot wait
  // for one.
  PluginGameCenterExt::UploadGameData(
      std::string("x"), [&] { called = true; }, [&](auto&) { called = true; });
  WriteConfig("[app]\n");
  // The account reply is restored after this, which leaves the product id as the one thing missing
  // in the second attempt.
  PluginGameCenterExt::Reset();
  phone->Reply("account/getUserInfo", R"({"ident":"parent-1"})");
  PluginGameCenterExt::UploadGameData(
      std::string("x"), [&] { called = true; }, [&](auto&) { called = true; });
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(called);
  EXPECT_FALSE(console.Contains("parent-1")) << "the identity is not logged";
}

}  // namespace
}  // namespace Tovaro::Product::Testing
