/*
 * The tests drive the banner, insert and native ad classes against the fixture's fake phone and
 * judge them by the calls that reach it, such as addAd, removeAd and showNative. The phone's call
 * log grows through a test, so the expected counts and lists are running totals. Delays and play
 * time pass only through Frames, at 60 frames to a second. The advertisement record tests need no
 * frames: they build records in memory and check which ones are picked, and in what order.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "product/ads/banner_ad.h"
#include "product/ads/nilo_advertisment_data.h"
#include "product/ads/show_insert_ad.h"
#include "product/ads/show_native_ad.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::ProductTest;

class AdsTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    Config("has_ad = true");
  }
  // Counts since the call log was last cleared, so a step that shows nothing is one that leaves
  // the number as it was.
  size_t NativeAds() const { return phone->Calls("showNative").size(); }
};

TEST_F(AdsTest, ASuppressedBannerComesBackAsTheGameLastWantedIt) {
  // Gathers the first argument of each addAd so far, in order. The log is not cleared between the
  // stages, so each expected list starts with the entries of the one before.
  auto layouts = [&] {
    std::vector<int> out;
    for (auto& c : phone->Calls("addAd")) out.push_back(c.args.at(0));
    return out;
  };
  // Suppressed, shown at the top, released: the release shows it there.
  BannerAD::SuppressADFromShowing(true);
  // The call made under suppression is remembered, not lost: TOP_CENTER reaches the phone as 2
  // only when the release comes.
  BannerAD::Show(ADPosition::TOP_CENTER);
  EXPECT_TRUE(layouts().empty()) << "nothing shows while suppressed";
  BannerAD::SuppressADFromShowing(false);
  EXPECT_EQ(layouts(), (std::vector<int>{2}));

  // Shown, suppressed and hidden without changing the wish, released: back where it was.
  BannerAD::Show(ADPosition::BOTTOM_LEFT);
  BannerAD::SuppressADFromShowing(true);
  // With false the banner goes away but IsShown stays true, and that is what the release goes by.
  // In {2, 4, 4} the 2 is the first release, the first 4 is the Show at BOTTOM_LEFT and the second
  // 4 is this release.
  BannerAD::Hide(false);
  EXPECT_TRUE(BannerAD::IsShown);
  BannerAD::SuppressADFromShowing(false);
  EXPECT_EQ(layouts(), (std::vector<int>{2, 4, 4}));

  // A plain Hide while suppressed changes the wish: the release hides again.
  BannerAD::SuppressADFromShowing(true);
  BannerAD::Hide();
  // Taken after the Hide and just before the release, so the one extra removeAd can only be the
  // release's own.
  size_t removes = phone->Calls("removeAd").size();
  BannerAD::SuppressADFromShowing(false);
  EXPECT_EQ(layouts().size(), 3u);
  EXPECT_EQ(phone->Calls("removeAd").size(), removes + 1);
  EXPECT_FALSE(BannerAD::IsShown);
}

TEST_F(AdsTest, TheStartUpEntryAndThePromotionOrderFollowKindAndMediaType) {
  auto entry = [](const char* type, const char* media, const char* id) {
    NiloAdvertismentData d;
    d.adType = type;
    d.mediaType = media;
    d.adId = id;
    return d;
  };
  // The "ad" entry wins though it stands last and its media type is the highest of the three: kind
  // is weighed before media type. In noAd, with selfads alone, "2" is taken before "3".
  std::vector<NiloAdvertismentData> withAd{entry("selfad", "2", "a"), entry("selfad", "1", "b"),
                                           entry("ad", "3", "c")};
  ASSERT_EQ(NiloAdDataHelper::StartUpData(&withAd).size(), 1u);
  EXPECT_EQ(NiloAdDataHelper::StartUpData(&withAd)[0].AdID(), "c");
  std::vector<NiloAdvertismentData> noAd{entry("selfad", "3", "a"), entry("selfad", "2", "b")};
  EXPECT_EQ(NiloAdDataHelper::StartUpData(&noAd)[0].AdID(), "b");
  std::vector<NiloAdvertismentData> none{entry("thirdad", "9", "x")};
  auto empty = NiloAdDataHelper::StartUpData(&none);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].AdID(), "") << "no class matched: one empty entry";
  // A null list gives an empty result, unlike a list without a match, which gives one blank entry.
  EXPECT_TRUE(NiloAdDataHelper::StartUpData(nullptr).empty());

  // Media type "2" goes before "3", and equals keep their list order, so b stays ahead of d and a
  // comes last. The thirdad entry c is dropped. In withAd the presence of an "ad" entry leaves
  // both selfads out.
  std::vector<NiloAdvertismentData> mixed{entry("selfad", "3", "a"), entry("selfad", "2", "b"),
                                          entry("thirdad", "2", "c"), entry("selfad", "2", "d")};
  std::vector<std::string> order;
  for (auto& d : NiloAdDataHelper::SortKQData(mixed)) order.push_back(d.AdID());
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a"}));
  order.clear();
  for (auto& d : NiloAdDataHelper::SortKQData(withAd)) order.push_back(d.AdID());
  EXPECT_EQ(order, (std::vector<std::string>{"c"}));
}

TEST_F(AdsTest, AdvertisementRecordsReadBothKeySpellingsAndFindTheDefaultPicture) {
  // One record is filled in step by step, so each check also shows which field wins over those set
  // earlier: adId over adID, and iconPath over localImagePath. Only the DEFAULTAD kind puts the
  // folder in front of localImagePath; iconPath comes back as it is, even for that kind.
  NiloAdvertismentData d;
  d.adID = "old";
  EXPECT_EQ(d.AdID(), "old");
  d.adId = "new";
  EXPECT_EQ(d.AdID(), "new");
  d.localImagePath = "pic.png";
  EXPECT_EQ(d.LocalImagePath(), "pic.png");
  d.adType = AdKind::DEFAULTAD;
  EXPECT_EQ(d.LocalImagePath(), folder.Path().string() + "/pic.png");
  d.iconPath = "icon.png";
  EXPECT_EQ(d.LocalImagePath(), "icon.png");
}

TEST_F(AdsTest, TheSceneEntryAdSkipsTheWelcomeEntryOnceAndShowsOnlyOnA005) {
  struct Case {
    const char* channel;
    const char* config;
    size_t shown;  // after welcome entry, then two entries
  };
  const Case cases[] = {{"A005", "", 2},
                        {"A001", "", 0},
                        {"A005", "disable_native_ad = true", 0},
                        {"A005", "disable_native_ad_v2 = true", 0}};
  for (const Case& c : cases) {
    // Each case starts from a fresh front and an empty call log, so neither the welcome flag nor
    // the shown ads of one case count in the next.
    ShowInsertAD::Reset();
    phone->calls.clear();
    phone->channel = c.channel;
    Config(c.config);
    ShowInsertAD* ad = ShowInsertAD::Instance();
    ad->SetIsWelcomeEntry(true);
    ad->BeginShowInsertAD();
    EXPECT_EQ(NativeAds(), 0u) << "the entry from the welcome scene is skipped";
    // The skipped entry uses up the flag where isBanNativeEditorV2 is false and leaves it set
    // where that is true. For plain A005 the next two entries then both show, which makes the 2 in
    // the table.
    EXPECT_EQ(ad->isWelcomeEntry, ad->isBanNativeEditorV2) << "switched off, the entry ad changes nothing";
    ad->BeginShowInsertAD();
    ad->BeginShowInsertAD();
    EXPECT_EQ(NativeAds(), c.shown) << c.channel << " " << c.config;
  }
}

TEST_F(AdsTest, AnEntryAsksOnceAfterItsDelayAndRemovesItsObject) {
  phone->channel = "A005";
  clay::Object* holder = clay::Object::Create("GameScene");
  // The delay is 1 s: 30 frames are 0.5 s, and the 45 after them bring it to 1.25 s.
  holder->AddComponent<ShowInsertADEntry>()->SetDelayTime(1.0f);
  Frames(30);
  EXPECT_EQ(NativeAds(), 0u) << "still within its delay";
  Frames(45);
  EXPECT_EQ(NativeAds(), 1u);
  EXPECT_EQ(clay::Object::Find("GameScene"), nullptr);
  EXPECT_NE(clay::Object::Find(ShowInsertAD::kObjectName), nullptr) << "the front is kept for the run";
}

TEST_F(AdsTest, TheTimedAdShowsEveryFourMinutesOfPlayWhereTheEntryAdIsOff) {
  phone->channel = "A005";
  // The age of 5 lets the timed ad run; the next test uses 3, which holds it back.
  phone->methods["getAppAge"] = [](auto&) { return NativeValue(std::string("5")); };
  Config("disable_native_ad_v2 = true");
  ShowNativeAD* ad = ShowNativeAD::Instance();
  ad->DelayInvoke();
  Frames(70);
  EXPECT_EQ(NativeAds(), 0u) << "the first welcome scene of a run shows nothing";
  ad->ResetAgeAdTimeEndWel();
  // The count starts at the reset just above. These 14,340 frames are 239 s, and the next 120
  // carry it past 240 s.
  Frames(239 * 60);
  EXPECT_EQ(NativeAds(), 0u);
  Frames(2 * 60);
  EXPECT_EQ(NativeAds(), 1u) << "240 s of play";
  ad->DelayInvoke();
  Frames(70);
  EXPECT_EQ(NativeAds(), 1u) << "a return right after a timed ad shows nothing";
  // This reset between the two returns makes the difference: without it the return above showed
  // nothing, with it the total goes from 1 to 2.
  ad->ResetAgeAdTimeEndWel();
  ad->DelayInvoke();
  Frames(70);
  EXPECT_EQ(NativeAds(), 2u) << "the next return shows one";
}

TEST_F(AdsTest, AYoungAppAgeStopsThePlayAdButNotTheReturnAd) {
  phone->channel = "A005";
  phone->methods["getAppAge"] = [](auto&) { return NativeValue(std::string("3")); };
  Config("disable_native_ad_v2 = true");
  ShowNativeAD* ad = ShowNativeAD::Instance();
  // No first welcome visit is played out here, so the flag is cleared by hand before the single
  // return at the end.
  ad->isAlreadyShowADinGameScene = false;
  ad->ResetAgeAdTimeEndWel();
  // 250 s is past the four minutes, so the zero comes from the app's age and not from too short a
  // wait.
  Frames(250 * 60);
  EXPECT_EQ(NativeAds(), 0u);
  ad->DelayInvoke();
  Frames(70);
  EXPECT_EQ(NativeAds(), 1u);
}

}  // namespace
}  // namespace Tovaro::Product
