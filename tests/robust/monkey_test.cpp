// The monkey touches the whole game from each start without a fault, its seed repeats its run exactly,
// and its watch sees what it is there to see: a caught fault and a game with nothing to touch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "driver.h"
#include "engine/base/clock.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "monkey.h"
#include "player.h"
#include "robust/robust_content.h"

using Pantrovia::Robust::MonkeyOptions;
using Pantrovia::Robust::MonkeyReport;
using Pantrovia::Robust::MonkeyStart;
using Pantrovia::Robust::RunMonkey;

namespace {

std::string Findings(const MonkeyReport& r) {
  std::string out;
  for (auto& f : r.findings)
    out += f.kind + " in '" + f.scene + "' at touch " + std::to_string(f.touch) + ": " + f.text + "\n";
  return out;
}

MonkeyOptions Options(const RobustTest::Scratch& scratch, uint64_t seed, int64_t touches, MonkeyStart start) {
  MonkeyOptions o;
  o.seed = seed;
  o.touches = touches;
  o.episodeTouches = touches;
  o.firstStart = int(start);
  o.contentDir = RobustTest::BakedContent().string();
  o.dataDir = scratch.String();
  return o;
}

/// The game in `scratch`'s folder, started with `seed` on a save past the restaurant's lessons, loading the
/// restaurant's day; null (and a failure) when it cannot start.
std::unique_ptr<Pantrovia::Drive::Driver> StartADayPastTheLessons(const RobustTest::Scratch& scratch,
                                                                  uint64_t seed) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  clay::SceneManager::ResetRegistry();
  Pantrovia::Host::Options host;
  host.contentDir = RobustTest::BakedContent().string();
  host.dataDir = scratch.String();
  host.seed = seed;
  auto driver = std::make_unique<Pantrovia::Drive::Driver>(host);
  std::string error;
  if (!driver->Start(error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  for (int i = 0; i < 360 && nlohmann::json::parse(driver->Execute("step 10"))["scene"] != "欢迎场景";) ++i;
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  clay::SceneManager::LoadScene("西式餐厅内景");
  return driver;
}

TEST(Monkey, EveryStartTakesAShortSeededRunWithoutAFinding) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  struct Case {
    MonkeyStart start;
    uint64_t seed;
  };
  for (Case c : {Case{MonkeyStart::NewSave, 11}, Case{MonkeyStart::Map, 12},
                 Case{MonkeyStart::Restaurant, 13}, Case{MonkeyStart::Outside, 14}}) {
    SCOPED_TRACE(Pantrovia::Robust::MonkeyStartName(c.start));
    RobustTest::Scratch scratch("short");
    auto report = RunMonkey(Options(scratch, c.seed, 60, c.start));
    EXPECT_GE(report.touches, 60);
    EXPECT_TRUE(report.findings.empty()) << Findings(report);
    EXPECT_GE(report.actions.size(), 6u) << "taps, drags, holds, second fingers and keys all come";
  }
}

TEST(Monkey, ASeedRepeatsItsRunAndItsLinesReplayInTheDriver) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  RobustTest::Scratch scratch("repeat");
  // From the map: its lines open the scene by the driver's own command.
  auto options = Options(scratch, 21, 50, MonkeyStart::Map);
  options.scriptPrefix = options.dataDir + "/lines-";
  auto first = RunMonkey(options);
  std::stringstream lines;
  lines << std::ifstream(options.scriptPrefix + "0.txt").rdbuf();
  auto again = RunMonkey(options);
  std::stringstream linesAgain;
  linesAgain << std::ifstream(options.scriptPrefix + "0.txt").rdbuf();
  ASSERT_EQ(first.saves.size(), 1u);
  EXPECT_GT(lines.str().size(), 1000u);
  EXPECT_EQ(lines.str(), linesAgain.str()) << "one seed, one run";
  EXPECT_TRUE(first.saves == again.saves) << "the second run in one process plays as the first did";
  EXPECT_EQ(first.touchesByScene, again.touchesByScene);
  // Plain pictures change nothing the game does: the long runs draw them to go faster.
  options.draft = true;
  EXPECT_TRUE(RunMonkey(options).saves == first.saves) << "a draft run plays as a full one";
  options.draft = false;

  // Its lines, fed to the driver as they stand, come to the same save.
  clay::SceneManager::ResetRegistry();
  Pantrovia::Host::Options host;
  host.contentDir = options.contentDir;
  host.dataDir = options.dataDir + "/replay";
  host.seed = options.seed;
  std::string error;
  {
    Pantrovia::Drive::Driver driver(host);
    ASSERT_TRUE(driver.Start(error)) << error;
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty() || line[0] == '#') continue;
      ASSERT_TRUE(nlohmann::json::parse(driver.Execute(line))["ok"]) << line;
    }
    EXPECT_TRUE(nlohmann::json::parse(driver.Execute("save"))["save"].dump() == first.saves[0]);
  }
  clay::SceneManager::ResetRegistry();

  options.seed = 22;
  EXPECT_NE(RunMonkey(options).saves, first.saves) << "another seed plays another run";
}

TEST(Monkey, WhereverItStopsThePlayerTakesOverAndFinishesTheDay) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  struct Case {
    MonkeyStart start;
    uint64_t seed;
  };
  for (Case c : {Case{MonkeyStart::Restaurant, 15}, Case{MonkeyStart::Played, 16}}) {
    SCOPED_TRACE(Pantrovia::Robust::MonkeyStartName(c.start));
    RobustTest::Scratch scratch("takeover");
    auto o = Options(scratch, c.seed, 60, c.start);
    o.playedFrames = 60 * 60 * 6;
    o.takeOverFrames = 60 * 60 * 30;
    auto report = RunMonkey(o);
    EXPECT_TRUE(report.findings.empty()) << Findings(report);
    EXPECT_GE(report.takeOverDays, 1);
  }
}

// A monkey that leaves the game in the inn's room: the player finishes the inn's day there, and the day
// counts as a finished day, though the diner's record stays on its day.
TEST(Monkey, ADayFinishedInTheInnCountsForTheTakeOver) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  using Pantrovia::Data::StorageData::PlayerStorageData;
  RobustTest::Scratch scratch("inn-day");
  auto game = StartADayPastTheLessons(scratch, 93);
  ASSERT_TRUE(game);
  Pantrovia::Drive::Driver& driver = *game;
  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(western);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  auto inn = PlayerStorageData::JapaneseRestaurantData();
  inn->BuildingState = Pantrovia::BuildingState::已解锁;
  PlayerStorageData::SetJapaneseRestaurantData(inn);
  auto* downloader = Pantrovia::YumbriaDownloader::Instance();
  ASSERT_TRUE(downloader);
  downloader->StartDownload(Pantrovia::DownloadItemType::日式餐厅, nullptr, nullptr, nullptr, nullptr);
  for (int i = 0; i < 60 * 60 && !downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅); i += 10)
    driver.Execute("step 10");
  ASSERT_TRUE(downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅)) << "the inn's package came";
  ASSERT_TRUE(Pantrovia::ResourcesLoader::LoadAssetbundleScene("日式场景内景")) << "from the package";
  driver.Execute("step 60");
  const int western_day = PlayerStorageData::WesternRestaurantData()->DayCount;
  const int inn_day = PlayerStorageData::JapaneseRestaurantData()->DayCount;
  const int days = Pantrovia::Robust::DaysPlayed();
  for (int played = 0; played < 60 * 60 * 30 && Pantrovia::Robust::DaysPlayed() == days;)
    played += std::max(1, Pantrovia::Drive::Player::Play(driver, 600));
  EXPECT_EQ(PlayerStorageData::JapaneseRestaurantData()->DayCount, inn_day + 1) << "the inn's day was played";
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->DayCount, western_day);
  EXPECT_EQ(Pantrovia::Robust::DaysPlayed(), days + 1);
  EXPECT_EQ(nlohmann::json::parse(driver.Execute("events"))["faults"], 0);
  clay::SceneManager::ResetRegistry();
}

// A monkey that pauses the day and leaves it so: in the dining room's service, and in the kitchen while a
// slip lands on the board (the board's panel that holds touches meanwhile lay over the pause panel). The
// pause panel's buttons take touches, and the player resumes by it and finishes the day.
TEST(Monkey, ThePlayerResumesADayLeftPausedAndFinishesIt) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  using Pantrovia::Data::StorageData::PlayerStorageData;
  struct Case {
    const char* where;
    std::function<bool()> ready;
  };
  // In the service, once the corner button has become the pause button and takes a touch.
  auto serving = [] {
    auto* day = Pantrovia::RestaurantManager::Instance();
    if (!day || day->Stage() != "营业") return false;
    for (auto& t : clay::TouchTargets::Collect())
      if (t.object && t.object->Path().ends_with("Pause/Corner")) return true;
    return false;
  };
  auto landing = [] {
    auto* board = Pantrovia::Cook::AllOrderManager::Current();
    return board && board->BlockPanel && board->BlockPanel->ActiveInHierarchy();
  };
  for (const Case& c :
       {Case{"the dining room's service", serving}, Case{"a slip landing in the kitchen", landing}}) {
    SCOPED_TRACE(c.where);
    RobustTest::Scratch scratch("paused");
    auto game = StartADayPastTheLessons(scratch, 206);
    ASSERT_TRUE(game);
    Pantrovia::Drive::Driver& driver = *game;
    auto run = [&](const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); };
    auto targets = [&] {
      std::vector<std::string> paths;
      nlohmann::json answer = run("targets");
      for (auto& t : answer["targets"]) paths.push_back(t["path"]);
      return paths;
    };
    // The moment comes in the middle of the player's moves: the frame it is seen in presses the corner
    // button (its finger came down a moment before, as a monkey's may).
    bool paused = false;
    auto watch = clay::Engine::AddSystem(clay::FramePhase::EndOfFrame, [&] {
      if (paused || !c.ready()) return;
      paused = true;
      if (auto* p = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>())
        p->OnClickPauseButtonCallback();
    });
    for (int played = 0; played < 60 * 60 * 5 && !paused;)
      played += std::max(1, Pantrovia::Drive::Player::Play(driver, 30));
    clay::Engine::RemoveSystem(clay::FramePhase::EndOfFrame, watch);
    ASSERT_TRUE(paused);
    run("step 120");
    auto touchable = targets();
    ASSERT_EQ(touchable.size(), 2u) << nlohmann::json(touchable).dump();
    for (const auto& path : touchable)
      EXPECT_TRUE(path.find("Pause/Panel/Board/") != std::string::npos) << path;
    int day = PlayerStorageData::WesternRestaurantData()->DayCount;
    for (int played = 0;
         played < 60 * 60 * 30 && PlayerStorageData::WesternRestaurantData()->DayCount == day;)
      played += std::max(1, Pantrovia::Drive::Player::Play(driver, 600));
    EXPECT_GT(PlayerStorageData::WesternRestaurantData()->DayCount, day) << "the player finished the day";
    EXPECT_EQ(run("events")["faults"], 0);
  }
  clay::SceneManager::ResetRegistry();
}

// Two games in a row in one process, as a monkey's episodes are: the second one's player plays as in a
// process of its own (it kept the first game's picked dishes, and so chose another menu, which the second
// game's lines, replayed in a driver of their own, did not).
TEST(Monkey, AGamePlaysTheSameAfterAnotherInTheSameProcess) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  using Pantrovia::Data::StorageData::PlayerStorageData;
  auto game = [](const char* name) {
    RobustTest::Scratch scratch(name);
    // A day past the lessons, whose menu the player chooses itself.
    auto game = StartADayPastTheLessons(scratch, 207);
    if (!game) return std::string();
    Pantrovia::Drive::Driver& driver = *game;
    auto run = [&](const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); };
    auto serving = [] {
      auto* day = clay::Object::FindObjectOfType<Pantrovia::RestaurantManager>();
      return day && day->Stage() == "营业";
    };
    for (int played = 0; played < 60 * 60 * 5 && !serving();)
      played += std::max(1, Pantrovia::Drive::Player::Play(driver, 30));
    EXPECT_TRUE(serving()) << "the player planned the menu";
    auto save = run("save")["save"].dump();
    clay::SceneManager::ResetRegistry();
    return save;
  };
  std::string first = game("process-first"), second = game("process-second");
  EXPECT_EQ(first, second);
}

// A scene that throws from its update once the monkey has played a while, and one with nothing to touch.
struct Trap : clay::Component {
  void Update() override {
    if (clay::Clock::FrameCount() > 200) throw std::runtime_error("the trap springs");
  }
};

TEST(Monkey, ItsWatchSeesACaughtFaultAndAGameWithNothingToTouch) {
  clay::RegisterComponent<Trap>(clay::TypeRegistry::Module("tests"), "Tests.Trap");
  struct Case {
    bool trap;
    const char* kind;
  };
  for (Case c : {Case{true, "fault"}, Case{false, "stuck"}}) {
    SCOPED_TRACE(c.kind);
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Boot", 0, [trap = c.trap](clay::Scene&) {
      auto* o = clay::Object::Create("Canvas");
      if (trap) o->AddComponent<Trap>();
    });
    RobustTest::Scratch scratch(std::string("watch-") + c.kind);
    auto o = Options(scratch, 5, 400, MonkeyStart::NewSave);
    o.contentDir = o.dataDir;  // no baked game: only the scene above
    o.stuckSeconds = 3;
    auto report = RunMonkey(o);
    ASSERT_FALSE(report.findings.empty());
    EXPECT_EQ(report.findings[0].kind, c.kind) << Findings(report);
    EXPECT_EQ(report.findings[0].scene, "Boot");
    EXPECT_LT(report.touches, 400) << "it stops at the first finding";
  }
  clay::SceneManager::ResetRegistry();
}

// A pad at the screen's top left that a touch reaches only from frame 100 to 499 of every 600: the
// built-in player's moves over it end at the other frames, where the watch used to look alone.
struct Blink : clay::Component, clay::IPointerClickHandler {
  void OnPointerClick(clay::PointerEventData&) override {}
};

struct BlinkRaycaster : clay::IPointerRaycaster {
  clay::Ref<clay::Object> pad;
  void RaycastPointer(glm::vec2 p, std::vector<clay::PointerHit>& hits) override {
    int64_t phase = clay::Clock::FrameCount() % 600;
    if (pad && phase >= 100 && phase < 500 && p.x < 100 && p.y >= 620) hits.push_back({pad, 0, 1});
  }
};

BlinkRaycaster gBlink;
clay::ListenerId gBlinkTargets = 0;

TEST(Monkey, ItsWatchSeesWhatCouldBeTouchedWhileThePlayerPlays) {
  clay::RegisterComponent<Blink>(clay::TypeRegistry::Module("tests"), "Tests.Blink");
  clay::SceneManager::ResetRegistry();
  clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) {
    gBlink.pad = &clay::Object::Create("Pad")->AddComponent<Blink>()->GetObject();
    clay::EventSystem::RemoveRaycaster(&gBlink);
    clay::EventSystem::AddRaycaster(&gBlink);
    clay::TouchTargets::RemoveProvider(gBlinkTargets);
    gBlinkTargets = clay::TouchTargets::AddProvider([](std::vector<clay::TouchTarget>& out) {
      out.push_back({gBlink.pad, 0, 620, 100, 100});
    });
  });
  RobustTest::Scratch scratch("watch-blink");
  auto o = Options(scratch, 8, 20, MonkeyStart::Played);
  o.contentDir = o.dataDir;  // no baked game: only the scene above
  o.playedFrames = 60 * 60 * 3;
  o.stuckSeconds = 12;
  auto report = RunMonkey(o);
  clay::EventSystem::RemoveRaycaster(&gBlink);
  clay::TouchTargets::RemoveProvider(gBlinkTargets);
  clay::SceneManager::ResetRegistry();
  EXPECT_GT(report.frames, 3600 + 60 * 40) << "the player played the scene a while first";
  EXPECT_TRUE(report.findings.empty()) << Findings(report);
  EXPECT_EQ(report.touches, 20);
}

}  // namespace
