/*
 * Checks which analytics events UmengEventStorage sends and which labels UmengStringHelper puts in
 * them. Each test arranges the shared inputs (channel, reachability, screen size, language, the
 * phone's string replies), fires an event method and compares what the fake phone recorded. Sent()
 * turns those native calls into strings and empties the record, so an expectation covers just what
 * happened since the previous one. The label tests skip the phone record and call the helper
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/net/network.h"
#include "product/events/umeng_event_storage.h"
#include "product/events/umeng_string_helper.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::ProductTest;
using H = UmengStringHelper;

/// Events as the phone receives them: "label|id|label" and "pair|id|key|value".
class EventCatalogueTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    clay::Network::SetReachability(clay::Reachability::Wifi);
    clay::Screen::SetSize(1280, 720);
    language->code = "zh";
  }
  // Reachability is static and outlives the fixture, so it goes back to Wifi after tests that
  // leave it on Carrier or None.
  void TearDown() override {
    clay::Network::SetReachability(clay::Reachability::Wifi);
    ProductTest::TearDown();
  }
  // Keeps the calls in order and drops those of other methods, as well as a sendEventUMeng that
  // doesn't carry exactly two texts. For recordEvent only the id is kept, so further arguments go
  // unchecked.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (auto& c : phone->calls) {
      if (c.method == "sendEventUMeng" && c.texts.size() == 2)
        out.push_back("label|" + c.texts[0] + "|" + c.texts[1]);
      else if (c.method == "sendEventWithMap")
        out.push_back("pair|" + c.texts[0] + "|" + c.texts[1] + "|" + c.texts[2]);
      else if (c.method == "recordEvent")
        out.push_back("vantis|" + c.texts[0]);
    }
    phone->calls.clear();
    return out;
  }
  // The handler ignores its arguments, so every key the code asks for gets this value, not just
  // the startup switch.
  void StartupSwitch(const char* value) {
    phone->methods["getStringForKey"] = [value](auto&) { return NativeValue(std::string(value)); };
  }
};

TEST_F(EventCatalogueTest, TheCopyrightReasonFollowsNetworkSwitchChannelAndOrientation) {
  struct Case {
    const char* channel;
    clay::Reachability net;
    const char* startup;
    bool portrait;
    std::string sent;
  };
  const std::string id = "pair|1EA67A5C5EF170FCD61A836A33586831|";
  // The rows fix the order of the reasons. Row four is portrait with the switch at "0" and reports
  // the switch, and row five adds Carrier and reports 无wifi. Orientation shows only when neither
  // applies, and landscape gives an empty value.
  const Case cases[] = {
      {"A001", clay::Reachability::Wifi, "1", true, id + "非跳转渠道_WIFI|竖屏"},
      {"A002", clay::Reachability::Wifi, "1", true, id + "跳转渠道_WIFI|竖屏"},
      {"A001", clay::Reachability::Wifi, "1", false, id + "非跳转渠道_WIFI|"},
      {"A001", clay::Reachability::Wifi, "0", true, id + "非跳转渠道_WIFI|关闭自媒体开关"},
      {"A001", clay::Reachability::Carrier, "0", true, id + "非跳转渠道_数据网络|无wifi"},
  };
  for (const Case& c : cases) {
    phone->channel = c.channel;
    clay::Network::SetReachability(c.net);
    StartupSwitch(c.startup);
    clay::Screen::SetSize(c.portrait ? 720 : 1280, c.portrait ? 1280 : 720);
    // Discards whatever was recorded while the row was set up, since the comparison demands
    // exactly one event.
    phone->calls.clear();
    UmengEventStorage::CopyRightEvent("");
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.channel << " " << c.startup;
  }
  // This channel splits the report into two events with ids of their own. The loop ended on
  // Carrier, so Wifi has to be set again before the call.
  phone->channel = "A030";
  clay::Network::SetReachability(clay::Reachability::Wifi);
  StartupSwitch("0");
  phone->calls.clear();
  UmengEventStorage::CopyRightEvent("");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"pair|a82e387f2bc044278ae68a3550d7d01a|WIFI|简体",
                                              "label|EE221054D67B28E4E81F29FAD8256927|关闭自媒体开关"}));
}

TEST_F(EventCatalogueTest, LabelTablesKeepTheirGapsAndFallBacks) {
  EXPECT_EQ(H::GetAdAgeString("6"), "5+岁");
  EXPECT_EQ(H::GetAdAgeString("7"), "5+岁");
  EXPECT_EQ(H::GetAdAgeString("9"), "年龄参数为:9");
  EXPECT_EQ(H::GetYearsOld("10"), "8+周岁");
  EXPECT_EQ(H::GetYearsOld("11"), "");
  EXPECT_EQ(H::GetYearsOld("3"), "3周岁");
  EXPECT_EQ(H::GetYearsOld(" "), "未设置");
  struct Case {
    const char* code;
    std::string name, group;
  };
  // The name and group tables are independent: "de" and "ind" have a name but no group, while "hi"
  // has a group but no name. A miss returns a text that quotes the code.
  const Case cases[] = {{"de", "德语", "语言缩写为de未转换为中文"},
                        {"hi", "语言缩写为hi未转换为中文", "西语_越南语_印度语_印尼语"},
                        {"ind", "印度语", "语言缩写为ind未转换为中文"},
                        {"zh", "简体", "泰语_简体"},
                        {"zht", "繁体", "繁体_英语_日语_法语"}};
  for (const Case& c : cases) {
    language->code = c.code;
    EXPECT_EQ(H::LanguageSwitch(), c.name) << c.code;
    EXPECT_EQ(H::GetLanguageGroup(), c.group) << c.code;
  }
  clay::Network::SetReachability(clay::Reachability::None);
  EXPECT_EQ(H::internetStateValue(), "无网络");
  EXPECT_EQ(H::GetAgeDeafultPicStartUp("9", "", true), "默认图");
  EXPECT_EQ(H::GetAgeDeafultPicStartUp("3", "2", false), "1-2岁");
  phone->channel = "A023_SDK";
  EXPECT_TRUE(H::isTurnChannel());
  phone->channel = "A024";
  EXPECT_FALSE(H::isTurnChannel());
}

TEST_F(EventCatalogueTest, PromotionEventsPickTheirIdsAndPairsFromTheRecord) {
  NiloAdvertismentData d;
  d.adId = "AD7";
  d.appKey = "com.example.app";
  d.mediaType = "2";
  d.mediaAge = "4";
  phone->channel = "A002";  // a jump channel
  UmengEventStorage::LeftLogoClickEventUmeng(d);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"pair|FE7F915E43C14DA25E7ACCE567BFAF71|通龄|AD7",
                                              "pair|FC59E2F6B9E124734C06347ECA32F87E|通龄|AD7"}));
  // Type, age and channel change together: the FE7F event disappears, and the FC59 event now
  // carries appKey where it carried adId.
  d.mediaType = "3";
  d.mediaAge.clear();
  phone->channel = "A001";
  UmengEventStorage::LeftLogoClickEventUmeng(d);
  EXPECT_EQ(Sent(), std::vector<std::string>{"pair|FC59E2F6B9E124734C06347ECA32F87E|默认图|com.example.app"});

  UmengEventStorage::Console_Left_UninstallApk_Exposure(d, "shown");
  EXPECT_TRUE(Sent().empty()) << "no package path, no event";
  d.localApkPath = "/sdcard/app.apk";
  UmengEventStorage::Console_Left_UninstallApk_Exposure(d, "shown");
  EXPECT_EQ(Sent(), std::vector<std::string>{"pair|9E7F27AA000DFCA27D886F652232293D|shown|com.example.app"});

  Config("is_for_kids = true");
  UmengEventStorage::SelfChannel_KidsVersion_Click("Vomo车按钮", "", "");
  EXPECT_TRUE(Sent().empty()) << "nothing on Android whatever the kids switch says";
  UmengEventStorage::NextLearnTarget_Open_Btn_Click("next");
  EXPECT_EQ(Sent(), std::vector<std::string>{"label|758341554e3248ebb0fb6d27cc3757a7|next"});
  // One call reports through two native methods, and their order is asserted too.
  UmengEventStorage::VomoCarClickTimesEvent();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"vantis|01C1F9B0-04AE-CD0F-417B-60312BE46E44",
                                              "label|29dac04dc1d045e3b9ef0d138a315225|儿童榜"}));
}

}  // namespace
}  // namespace Tovaro::Product
