// What the analytics facade and the platform switch hand the phone.
#include "product/analytics/analytics.h"
#include "engine/base/clock.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/json/kq_json.h"
#include "product/native/native_entry.h"
#include "product/native_fixture.h"

namespace Tovaro::Product::Testing {
namespace {

class AnalyticsTest : public ProductTest {};

TEST_F(AnalyticsTest, HashedNamesAndMapEventsReachThePhone) {
  // The name reaches the phone as its MD5 text of 32 characters, so the readable name never
  // appears in the call.
  Analytics::Event("level_done", true, false);
  auto sent = phone->Of("sendEventUMeng");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text(), Orn::KQFileUtil::GetMD5Hash(std::string_view("level_done")));
  EXPECT_EQ(sent[0].Text().size(), 32u);
  // A map goes out as one call for each entry, so three entries make three calls. Each carries the
  // event name first and the entry's key second.
  Analytics::Event("shop", TextMap{{"a", "1"}, {"b", "2"}, {"c", "3"}}, false, true);
  auto maps = phone->Of("sendEventWithMap");
  ASSERT_EQ(maps.size(), 3u);
  for (auto& m : maps) EXPECT_EQ(m.Text(), "shop");
  EXPECT_EQ(maps[2].Text(1), "c");
  Analytics::EventBegin("cook", "soup", false);
  // A missing third text is sent as the word "null" and is not left out. Using at(0) makes the
  // test fail with an exception if no call was recorded.
  EXPECT_EQ(phone->Of("onEventBegin").at(0).Text(2), "null");
}

TEST_F(AnalyticsTest, TrackMapsAreEscapedJson) {
  // The value holds a quote and a backslash, the two characters that would break the JSON if
  // copied raw. The text is parsed back so that the value is compared, not one spelling of the
  // escapes.
  Analytics::StartTrackMap("game", "dish", "say \"hi\"\\");
  auto sent = phone->Of("startTrackMap");
  ASSERT_EQ(sent.size(), 1u);
  auto parsed = Orn::KQJson::Deserialize(sent[0].Text(1));
  ASSERT_TRUE(parsed && parsed->IsDictionary()) << sent[0].Text(1);
  EXPECT_EQ(parsed->Find("dish")->AsText(), "say \"hi\"\\");
}

TEST_F(AnalyticsTest, APageWithoutAnElementIsResentOnResume) {
  Analytics::ActivateView("Home", "Button");
  Analytics::ReSubmitActivateView();
  EXPECT_EQ(phone->Of("viewActivating").size(), 1u) << "an element view is not the page to resend";
  Analytics::ActivateView("Home");
  Analytics::ReSubmitActivateView();
  auto views = phone->Of("viewActivating");
  // The three calls are the element view, the page view and the resend. The first resend attempt
  // added none.
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[2].args.size(), 1u);
  EXPECT_EQ(views[2].Text(), "Home");
}

TEST_F(AnalyticsTest, SpaceTextsReadInKilobytes) {
  // A comma counts as the decimal sign: 1.5 * 1024 * 1024 = 1572864. The Chinese unit 吉 reads as
  // GB and 兆 as MB, so 3兆 is 3 * 1024 = 3072. Kilobytes give "0", and a text without a number
  // gives an empty one.
  for (auto [text, kb] : {std::pair{"1,5 GB", "1572864"},
                          {"512 MB", "524288"},
                          {"100 KB", "0"},
                          {"none", ""},
                          {"2 吉", "2097152"},
                          {"3兆", "3072"}})
    EXPECT_EQ(NativeEntry::GetSpaceInKb(text), kb) << text;
}

TEST_F(AnalyticsTest, VideoListRequestsAreAtLeastTwoSecondsApart) {
  Frames(1);
  NativeEntry::PlayVideoList("q");
  for (int i = 0; i < 90; ++i) Frames(1);  // 1.5 s
  NativeEntry::PlayVideoList("q");
  // The early request is dropped, not postponed; had it been sent later, the count below would be
  // three.
  EXPECT_EQ(phone->Of("playVideoList").size(), 1u);
  for (int i = 0; i < 40; ++i) Frames(1);  // 2.17 s after the first
  NativeEntry::PlayVideoList("q");
  EXPECT_EQ(phone->Of("playVideoList").size(), 2u);
  EXPECT_EQ(phone->Of("requestAdList").size(), 2u) << "each list asks for its ads first";
}

TEST_F(AnalyticsTest, TheAppsOwnIdentifierIsAlwaysInstalled) {
  clay::Platform::SetIdentifier("com.example.game");
  EXPECT_TRUE(NativeEntry::IsAppInstalled("com.example.game"));
  EXPECT_FALSE(NativeEntry::IsAppInstalled("com.example.other"));
  // One call for two questions: the app's own identifier is answered without asking the phone.
  EXPECT_EQ(phone->Of("isAppInstalled").size(), 1u);
}

}  // namespace
}  // namespace Tovaro::Product::Testing

namespace Tovaro::Product::Testing {
namespace {

TEST_F(AnalyticsTest, AdEntriesReadAsOneOrAListAndBadTextAsNone) {
  std::string answer;
  // The reply reads answer by reference, so the loop can change it without installing the method
  // again.
  phone->methods["getADData"] = [&](const NativeArgs&) { return NativeValue(answer); };
  struct Case {
    int type;
    const char* text;
    std::optional<std::vector<std::string>> keys;
  };
  // A lone object reads as a list of one. With type 1 the "selfad" entry is left out and only "b"
  // remains, while an empty array gives no list at all.
  for (auto c :
       {Case{3, R"({"appKey":"a"})", {{"a"}}}, Case{3, R"([{"appKey":"a"},{"appKey":"b"}])", {{"a", "b"}}},
        Case{
            1, R"([{"appKey":"a","adType":"selfad","mediaType":"2"},{"appKey":"b","adType":"ad"}])", {{"b"}}},
        Case{3, "[]", std::nullopt}, Case{3, "x", std::nullopt}, Case{3, "{broken", std::nullopt}}) {
    answer = c.text;
    auto entries = NativeEntry::GetAdvertisementData(c.type);
    // It stays unset when there is no list, so an empty list returned by mistake would not compare
    // equal.
    std::optional<std::vector<std::string>> keys;
    if (entries) {
      keys.emplace();
      for (auto& e : *entries) keys->push_back(e.AppKey());
    }
    EXPECT_EQ(keys, c.keys) << c.text;
  }
}

}  // namespace
}  // namespace Tovaro::Product::Testing
