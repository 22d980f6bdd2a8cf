/*
 * Tests when SelfAD offers a promotion, which one it picks and how answers affect later offers.
 * Clock, app information and storage are doubles installed in SelfADServiceProvider, and the
 * service reads them through that shared provider. A test plants run statistics, calls Start() to
 * imitate a new launch, then asks ShowSelfAD and answers with AcceptAD or RejectAD. What survives
 * between launches lives in dataService->data and in the PLAY_TIME_KEY setting, not in the service
 * object. The retry test uses the real SelfADDataService against a loopback server instead.
 */
#include "product/hubora/self_ad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/http_server.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/time/time_util.h"
#include "product/product_fixture.h"

namespace Tovaro::Product::Hubora {
namespace {

using ProductTesting::ProductTest;

/// A container-app build for Chinese players on a domestic channel, with the three doubles installed.
class SelfADTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    Config("hubora = true");
    language->code = "zh";
    phone->channel = "A001";
    watchDog = std::make_shared<MockSelfADWatchDog>();
    watchDog->currentTime = DateTime(2026, 3, 11, 10);  // a Wednesday outside every holiday
    appInfo = std::make_shared<MockSelfADAppInfo>();
    appInfo->targetAppKey = "com.example.box";
    appInfo->selfAppKey = "com.example.game";
    dataService = std::make_shared<MockSelfADDataService>();
    SelfADServiceProvider::WatchDog = watchDog;
    SelfADServiceProvider::AppInfo = appInfo;
    SelfADServiceProvider::DataService = dataService;
  }
  /// A new run: the service is made again and does its start-of-run bookkeeping.
  SelfAD& Start() {
    // The previous instance is discarded here, so don't use a reference from an earlier Start()
    // after calling it again.
    SelfAD::Reset();
    SelfAD::Init();
    SelfAD::Ins()->CheckResetTimeData();
    return *SelfAD::Ins();
  }
  /// Recorded runs of typical length and a current run past their mean.
  void TypicalRuns() {
    // Replaces the whole record, which also clears decline counts, install blocks and the module
    // index. Set those after this call, not before. The mean is (600 + 700) / 2 = 650, and 800 is
    // past it.
    dataService->data = SelfADData{};
    dataService->data->averagePlayTimes = {600, 700};
    watchDog->upTime = 800;
  }
  static SelfADServerData Entry(const char* type, const char* code = "", const char* logo = "") {
    SelfADServerData e;
    e.type = type;
    e.child_code = code;
    e.logo = logo;
    return e;
  }

  std::shared_ptr<MockSelfADWatchDog> watchDog;
  std::shared_ptr<MockSelfADAppInfo> appInfo;
  std::shared_ptr<MockSelfADDataService> dataService;
};

TEST_F(SelfADTest, APromotionNeedsTwoTypicalRunsAndACurrentRunPastTheirMean) {
  SelfAD& first = Start();
  watchDog->upTime = 900;
  EXPECT_FALSE(first.ShowSelfAD()) << "no recorded runs: mean 0";

  struct Case {
    std::vector<float> runs;
    float up;
    bool offered;
  };
  // With runs of 600 and 700 the mean is 650, so 640 is refused and 800 accepted, while 1900 is
  // too long. A run of 200 isn't typical and leaves only one that counts. In the last row 100 does
  // no harm, and a current run of exactly 650 is enough.
  const Case cases[] = {{{600, 700}, 800, true},   {{600, 700}, 640, false}, {{200, 700}, 800, false},
                        {{600, 700}, 1900, false}, {{600}, 800, false},      {{100, 600, 700}, 650, true}};
  for (const Case& c : cases) {
    dataService->data = SelfADData{};
    dataService->data->averagePlayTimes = c.runs;
    watchDog->upTime = c.up;
    EXPECT_EQ(Start().ShowSelfAD().has_value(), c.offered) << c.runs.size() << " runs, up " << c.up;
  }
}

TEST_F(SelfADTest, TheLastRunIsCountedOnceAndPausesRecordTheRun) {
  Start();
  // The setting is an integer, so the fraction is dropped: 612.7 is stored as 612.
  watchDog->upTime = 612.7f;
  watchDog->Pause(true);
  EXPECT_EQ(Orn::AppSettings::Current().GetInt(SelfAD::PLAY_TIME_KEY), 612);
  // The start moves the stored time into averagePlayTimes and leaves -1 as the mark for "nothing
  // to count". The third start finds that mark and adds nothing.
  SelfAD& next = Start();
  EXPECT_EQ(next.Data().averagePlayTimes, std::vector<float>{612});
  EXPECT_EQ(Orn::AppSettings::Current().GetInt(SelfAD::PLAY_TIME_KEY), -1);
  Start();
  EXPECT_EQ(dataService->data->averagePlayTimes, std::vector<float>{612}) << "counted once";
  watchDog->upTime = 30;
  watchDog->Quit();
  EXPECT_EQ(Orn::AppSettings::Current().GetInt(SelfAD::PLAY_TIME_KEY), 30);
}

TEST_F(SelfADTest, FourSimilarRunsOrAHolidayChangeRestartTheStatistics) {
  dataService->data = SelfADData{};
  dataService->data->averagePlayTimes = {600, 620, 700, 640};
  EXPECT_TRUE(Start().Data().averagePlayTimes.empty()) << "four similar runs";
  // 900 lies far from the other three, so the list isn't taken as settled and all four runs stay.
  dataService->data->averagePlayTimes = {600, 620, 900, 640};
  EXPECT_EQ(Start().Data().averagePlayTimes.size(), 4u);

  watchDog->currentTime = DateTime(2026, 10, 2, 10);  // National Day
  SelfAD& enter = Start();
  EXPECT_TRUE(enter.Data().averagePlayTimes.empty());
  EXPECT_EQ(enter.Data().holidayIndex, int(Orn::ChineseHoliday::国庆节));
  // A run is planted after the wipe so that a second wipe would show. One entry also can't trigger
  // the rule of four similar runs.
  dataService->data->averagePlayTimes = {500};
  EXPECT_EQ(Start().Data().averagePlayTimes.size(), 1u) << "a later holiday start keeps them";
  watchDog->currentTime = DateTime(2026, 3, 11, 10);
  SelfAD& leave = Start();
  EXPECT_TRUE(leave.Data().averagePlayTimes.empty());
  EXPECT_EQ(leave.Data().holidayIndex, 0);
  dataService->data->averagePlayTimes = {500};
  EXPECT_EQ(Start().Data().averagePlayTimes.size(), 1u) << "no holiday after 无 changes nothing";
}

TEST_F(SelfADTest, DeclinedRegularPromotionsBlockOnlyAtTheSecondDecline) {
  // With the target installed the offer is a regular promotion; without it the service offers an
  // install.
  appInfo->appInstalled = true;
  TypicalRuns();
  SelfAD& ad = Start();
  ASSERT_TRUE(ad.ShowSelfAD());
  ad.RejectAD({});
  EXPECT_TRUE(ad.ShowSelfAD()) << "one decline: the run may offer again";
  ad.RejectAD({});
  EXPECT_FALSE(ad.ShowSelfAD()) << "the second decline closes the run";
  // Declines add up across runs. This run starts with two, yet it still offers, because the block
  // falls when the count reaches two and not while it stands there or goes higher.
  SelfAD& later = Start();
  ASSERT_TRUE(later.ShowSelfAD());
  later.RejectAD({});
  later.RejectAD({});
  ASSERT_TRUE(later.ShowSelfAD());
  later.RejectAD({});
  EXPECT_TRUE(later.ShowSelfAD()) << "from the third decline on declines never block";
  later.AcceptAD({});
  auto launches = phone->Requests("hubora/launchAppWithParams");
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].args["appKey"], "com.example.box");
  EXPECT_EQ(launches[0].args["params"], R"({"fromAppKey":"com.example.game","subPackageName":""})");
  watchDog->Pause(false);
  EXPECT_FALSE(later.ShowSelfAD()) << "an accepted regular promotion closes the run";
}

TEST_F(SelfADTest, TwoFailedInstallsBlockInstallsForTheNextTwoStarts) {
  TypicalRuns();
  for (int run = 0; run < 2; ++run) {
    watchDog->upTime = 800;
    SelfAD& ad = Start();
    auto offer = ad.ShowSelfAD();
    ASSERT_TRUE(offer) << "run " << run;
    EXPECT_EQ(offer->adType, SelfADType::Install);
    ad.AcceptAD({});
    // Pausing also stores 800 as a played run, so the next start works with 600, 700 and 800.
    // Their mean is 700, and the 800 set at the top of the loop is still past it.
    watchDog->Pause(true);
    watchDog->Pause(false);  // back, still not installed
    EXPECT_FALSE(ad.ShowSelfAD()) << "an answered install closes the run";
  }
  EXPECT_EQ(phone->Requests("apk/openOtherMarket").size(), 2u);
  EXPECT_EQ(dataService->data->installChannelDisableTimes, 2);
  for (int blocked = 0; blocked < 2; ++blocked) {
    watchDog->upTime = 800;
    // The runs are set again before each start, so a refusal can come only from the install block
    // and not from missing statistics.
    dataService->data->averagePlayTimes = {600, 700};
    EXPECT_FALSE(Start().ShowSelfAD()) << "blocked start " << blocked;
  }
  watchDog->upTime = 800;
  dataService->data->averagePlayTimes = {600, 700};
  EXPECT_TRUE(Start().ShowSelfAD()) << "open again";
}

TEST_F(SelfADTest, RegularPromotionsRotateThroughTheTargetsModules) {
  appInfo->appInstalled = true;
  dataService->serverData = {Entry("3", "B", "b.png"), Entry("2", "", "regular.png"),
                             Entry("3", "A", "a.png")};
  // The target's module list gives the order A, B, not the order of the server entries. The entry
  // without a module code comes after them, which makes three places: 0 is A, 1 is B and 2 is the
  // regular one.
  dataService->configs = {{"com.example.box", SelfADConfig{{{"A"}, {"B"}}}}};
  std::vector<std::string> icons;
  for (int i = 0; i < 4; ++i) {
    TypicalRuns();
    // TypicalRuns has just replaced the record, so the index must be written after it. Setting it
    // by hand checks the lookup apart from the advance.
    dataService->data->lastJumpModuleIndex = int16_t(i % 3);
    auto offer = Start().ShowSelfAD();
    ASSERT_TRUE(offer);
    icons.push_back(offer->icon);
  }
  EXPECT_EQ(icons, (std::vector<std::string>{"a.png", "b.png", "regular.png", "a.png"}));
  TypicalRuns();
  // Index 5 is outside the three places, so the first module is used and the index becomes 0
  // instead of moving on to 1.
  dataService->data->lastJumpModuleIndex = 5;  // the list shrank
  SelfAD& ad = Start();
  EXPECT_EQ(ad.ShowSelfAD()->icon, "a.png");
  EXPECT_EQ(ad.Data().lastJumpModuleIndex, 0) << "module 0 is offered twice in a row";
}

TEST_F(SelfADTest, NewModulesNeverLandAfterTheLast) {
  SelfAD& ad = Start();
  // A new name goes in before the last entry: once "a" is alone in the list, "b" and every later
  // name land ahead of it. Adding "a" again doesn't lengthen the list.
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) ad.AddModule(name);
  ad.AddModule("a");
  auto config = dataService->LoadConfig("com.example.game");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->availableModules.size(), 6u);
  EXPECT_EQ(config->availableModules.back().name, "a") << "the first stays last";
  ad.RemoveModule("c");
  EXPECT_EQ(dataService->LoadConfig("com.example.game")->availableModules.size(), 5u);
}

TEST_F(SelfADTest, NothingIsOfferedWhereTheServiceDoesNotApply) {
  // The statistics would allow an offer throughout, and each condition is restored before the next
  // is broken, so every refusal has a single cause.
  TypicalRuns();
  language->code = "en";
  EXPECT_FALSE(Start().ShowSelfAD());
  language->code = "zh";
  phone->channel = "A030";
  EXPECT_FALSE(Start().ShowSelfAD());
  phone->channel = "A001";
  Config("");
  EXPECT_FALSE(Start().ShowSelfAD()) << "not a container-app build";
}

TEST(SelfADUtilTest, VersionsCompareWithoutDotsAndTheEndOfAWindowStillCounts) {
  auto watchDog = std::make_shared<MockSelfADWatchDog>();
  watchDog->currentTime = DateTime(2026, 3, 11, 10);
  SelfADServiceProvider::WatchDog = watchDog;
  uint32_t now = TimeUtil::ToTimeStamp(watchDog->currentTime);
  auto update = [&](const char* version, uint32_t start, uint32_t end) {
    SelfADServerData e;
    e.type = "1";
    e.version = version;
    e.starttime = start;
    e.endtime = end;
    return e;
  };
  // Without dots the versions read 100, 210 and 999. The 999 starts one second from now and is
  // left out, while the 210 ends exactly now and still counts.
  ServerEntries entries{update("10.0", now - 10, now + 10), update("2.1.0", now - 10, now),
                        update("9.9.9", now + 1, now + 10)};
  const SelfADServerData* latest = SelfADUtil::GetLatestVersionUpdateData(&entries);
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->version, "2.1.0") << "210 beats 100; the window's last second counts";
  EXPECT_EQ(SelfADDataService::GetSimplifiedAppKey("com.example.app"), "app");
  EXPECT_EQ(SelfADDataService::GetSimplifiedAppKey("plain"), "plain");
  SelfADData counters;
  counters.jumpFailTimes = 255;
  counters.jumpFailTimes = uint8_t(counters.jumpFailTimes + 1);
  EXPECT_EQ(counters.jumpFailTimes, 0) << "8-bit counters wrap";
  SelfADServiceProvider::Reset();
}

TEST_F(SelfADTest, AFailedServerLoadRetriesThreeTimesForTheSameTarget) {
  clay::HttpServer server;
  std::vector<std::string> keys;
  std::mutex mutex;
  // The handler runs while the test thread polls the list, so both sides take the mutex.
  server.Handle("POST", "/v4/version_notifi", [&](const clay::HttpServerRequest& r) {
    std::lock_guard lock(mutex);
    keys.push_back(r.body);
    return clay::HttpReply::Json(R"({"status":0,"info":"busy"})");
  });
  server.Start();
  auto service = std::make_shared<SelfADDataService>();
  service->serverBaseUrl = server.Url();
  bool completed = false;
  service->LoadServerData("com.example.box", [&](const ServerEntries&) { completed = true; });
  auto requests = [&] {
    std::lock_guard lock(mutex);
    return keys.size();
  };
  // Real time for the transfer to end and its failure to be seen; game time for the retry timers.
  auto answered = [&](size_t n) {
    for (int i = 0; i < 2000 && requests() < n; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The request count rises when the server receives a request, before the client has seen the
    // answer. These 50 extra frames let the failure arrive and the retry timer start.
    for (int i = 0; i < 50; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  answered(1);
  for (int retry = 1; retry <= 3; ++retry) {
    // Retry n waits n * 60 s at 60 frames a second. For the first, up to 50 settling frames plus
    // 3540 make 3590, still short of 3600. The 61 frames below then pass it even if the failure
    // was seen on the last settling frame.
    Frames(retry * 60 * 60 - 60);
    EXPECT_EQ(requests(), size_t(retry)) << "not before " << retry * 60 << " s";
    Frames(61);
    answered(size_t(retry) + 1);
  }
  // Ten minutes of game time is well past the longest delay of 180 s, so a fourth retry would have
  // shown up.
  Frames(600 * 60);
  answered(4);
  // The handler refers to keys and mutex, which are destroyed before the server, so it must be
  // stopped here. Stopping before the lock is taken also lets a waiting handler finish.
  server.Stop();
  std::lock_guard lock(mutex);
  ASSERT_EQ(keys.size(), 4u) << "the first request and three retries";
  for (auto& body : keys) EXPECT_EQ(body, R"({"app_key":"com.example.box","platform":2})");
  // Giving up is silent: the callback isn't called with an empty result, so a caller can't wait
  // for it to learn of the failure.
  EXPECT_FALSE(completed);
  EXPECT_EQ(service->serverDataRetryTimes, 3);
}

}  // namespace
}  // namespace Tovaro::Product::Hubora
