// A restaurant's rest night played through the driver: the street's night after a day without a star
// leads into it, taps anywhere on the street (one target the size of the screen) take a second each off
// the board, the rest goes on counting through a restart, and at zero the morning outside opens the next
// day.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/rest/ascend_star_littlegame_panel.h"
#include "game/progression/rest/ascend_star_rest_manager.h"
#include "game/progression/rest/ascend_star_sender.h"
#include "mesh_bounds.h"

using Pantrovia::Ascend::AscendStarRestManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

constexpr const char* kMap = "Pantrovia欢迎场景";

int64_t Now() { return Pantrovia::Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()); }

class RestNightPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/western_night.scene", "rest"); }

  void ToWelcome() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  }
  /// Marks the Western restaurant resting for `target` seconds begun `ago` seconds back.
  static void Rest(int target, int ago) {
    auto record = PlayerStorageData::WesternRestaurantData();
    record->IsResting = true;
    record->TargetRestTime = target;
    record->StartRestTime = int32_t(Now() - ago);
    record->isAscendStar = false;
    PlayerStorageData::SetWesternRestaurantData(record);
  }
  bool UntilScene(const std::string& scene, int frames) {
    for (int i = 0; i < frames; ++i)
      if (Run("step 1")["scene"] == scene) return true;
    return false;
  }
  /// Quits and starts the game again as if `seconds` had gone by while it was closed: the driver's clock,
  /// which starts at a fixed date, goes on from where the last run left it.
  void RestartAfter(int seconds) {
    double quit = clay::Clock::WallClock();
    Restart();
    clay::Clock::SetWallClockOrigin(quit + seconds - clay::Clock::UnscaledTime(), true);
  }
  static AscendStarRestManager* Night() { return clay::Object::FindObjectOfType<AscendStarRestManager>(); }
};

TEST_F(RestNightPlay, TheClockNeverLengthensNorEndsARest) {
  struct Case {
    int target;
    int64_t start, now;
    int left;
  } cases[] = {
      {300, 1000, 1000, 300},                         // just begun
      {300, 1000, 1100, 200},  {300, 1000, 1400, 0},  // long over
      {300, 1000, 500, 300},  // the clock set back before the start: no time gone, no time added
      {300, 1000, -5000, 300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AscendStarRestManager::RestLeft(c.target, c.start, c.now), c.left)
        << c.target << " from " << c.start << " at " << c.now;
  Pantrovia::Data::Restaurant::RestaurantData record;
  AscendStarRestManager::BeginRest(record, Pantrovia::RestaurantType::西式, 5000);
  EXPECT_TRUE(record.IsResting);
  EXPECT_EQ(record.StartRestTime, 5000);
  EXPECT_GT(record.TargetRestTime, 0);
  EXPECT_TRUE(AscendStarRestManager::ShowsRestNight(record, 5000));
  EXPECT_FALSE(AscendStarRestManager::ShowsRestNight(record, 5000 + record.TargetRestTime - 10))
      << "ten seconds or less left: straight on to the morning";
}

TEST_F(RestNightPlay, TheStreetsNightLeadsIntoTheRestWhoseTapsShortenItAndWhichEndsInTheMorning) {
  ToWelcome();
  Rest(40, 0);
  clay::SceneManager::LoadScene("西式餐厅外景白天");
  ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 900)) << "the street's night leads into the rest";
  Run("step 60");
  auto* night = Night();
  ASSERT_TRUE(night);
  EXPECT_TRUE(night->IsResting());
  int before = night->CurrentTime();
  EXPECT_LE(before, 40);
  EXPECT_GT(before, 25);
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("night_{}x{}", w, h));
    // What takes the taps is there to be found: the street, one target as large as the screen.
    json targets = Run("targets")["targets"];
    auto area = std::find_if(targets.begin(), targets.end(), [](const json& t) {
      return t["path"].get<std::string>().ends_with("Night Camera/TapArea");
    });
    ASSERT_NE(area, targets.end()) << "nothing on the sleeping street to touch: " << targets.dump();
    EXPECT_EQ((*area)["w"].get<int>(), w);
    EXPECT_EQ((*area)["h"].get<int>(), h);
  }
  // The chef sleeps wholly on the near pavement before the door, which runs from the lawn's fence 8 m out
  // to the kerb at 11 m, where the road begins: a parent never sees a child asleep in the road.
  ASSERT_TRUE(night->CharacterControl);
  auto box = MeshBounds::Empty();
  for (auto* body :
       night->CharacterControl->GetObject().GetComponentsInChildren<clay::SkinnedMeshRenderer>()) {
    auto posed = MeshBounds::Posed(*body);
    box.min = glm::min(box.min, posed.min);
    box.max = glm::max(box.max, posed.max);
  }
  ASSERT_LE(box.min.z, box.max.z) << "the chef has a body";
  EXPECT_GT(box.min.z, 8.f) << "the chef lies on the lawn";
  EXPECT_LT(box.max.z, 11.f) << "the chef lies in the road";
  auto area = Target("Night Camera/TapArea");
  ASSERT_TRUE(area);
  for (int i = 0; i < 5; ++i) Tap(*area, 2);
  Run("step 1");
  Shot("minus");
  int after = night->CurrentTime();
  EXPECT_LE(after, before - 5) << "five taps, five seconds off";
  EXPECT_GE(after, before - 6);
  ASSERT_TRUE(UntilScene("西式餐厅外景白天", 60 * 50)) << "at zero the morning outside";
  auto record = PlayerStorageData::WesternRestaurantData();
  EXPECT_FALSE(record->IsResting);
  EXPECT_TRUE(UntilScene("西式餐厅内景", 60 * 30)) << "and the next day opens";
}

TEST_F(RestNightPlay, TimeInTheBackgroundCountsButAClockSetBackAddsNone) {
  ToWelcome();
  Rest(40, 0);
  clay::SceneManager::LoadScene("西式餐厅外景-夜晚");
  ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 120));
  Run("step 30");
  auto* night = Night();
  ASSERT_TRUE(night);
  // Away with the clock set back a minute: nothing is taken off, nothing added.
  auto away = [&](double seconds) {
    clay::Engine::SendApplicationFocus(false);
    clay::Clock::SetWallClockOrigin(clay::Clock::WallClock() + seconds - clay::Clock::UnscaledTime(), true);
    clay::Engine::SendApplicationFocus(true);
    Run("step 1");
  };
  int before = night->CurrentTime();
  away(-60);
  EXPECT_NEAR(night->CurrentTime(), before, 1);
  before = night->CurrentTime();
  away(20);
  EXPECT_NEAR(night->CurrentTime(), before - 20, 1) << "twenty seconds away";
  // Ten seconds away with less than that left end the rest on the way back.
  Tap({640, 500}, 0);
  for (int i = 0; night && night->CurrentTime() > 6 && i < 10; ++i) Tap({640, 500}, 0);
  away(10);
  EXPECT_FALSE(PlayerStorageData::WesternRestaurantData()->IsResting) << "the rest ended at once";
  EXPECT_TRUE(UntilScene("西式餐厅外景白天", 60 * 20)) << "and the morning comes";
}

TEST_F(RestNightPlay, TheMapSendsThePlayerToTheRestWhichCountsOnThroughARestart) {
  WaitForTitle();
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  Rest(600, 100);
  auto enterFromTheMap = [&] {
    ASSERT_TRUE(UntilScene(kMap, 1800));
    Run("step 120");
    ASSERT_TRUE(TapWhenStill("Western/Model/Tap", 600));
    ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 900)) << "a resting restaurant opens on its night";
    Run("step 30");
    ASSERT_TRUE(Night());
  };
  RestartAfter(0);
  enterFromTheMap();
  int left = Night()->CurrentTime();
  EXPECT_LE(left, 500);
  EXPECT_GT(left, 440);
  RestartAfter(120);  // quit in the middle of the rest and come back two minutes later
  enterFromTheMap();
  int start = PlayerStorageData::WesternRestaurantData()->StartRestTime;
  EXPECT_LT(Night()->CurrentTime(), left - 115) << "the rest counted on while the game was closed";
  EXPECT_NEAR(Night()->CurrentTime(), AscendStarRestManager::RestLeft(600, start, Now()), 2)
      << "by the clock, from the saved start";
  // A game started again on a clock set back (the driver's own starts at its fixed date each time)
  // neither lengthens the rest nor ends it.
  Restart();
  enterFromTheMap();
  EXPECT_LE(Night()->CurrentTime(), 600);
  EXPECT_GT(Night()->CurrentTime(), 0);
  EXPECT_TRUE(PlayerStorageData::WesternRestaurantData()->IsResting);
}

TEST_F(RestNightPlay, TheReturnButtonLeadsToTheMapWithTheRestRunningOnAndTheTapsKept) {
  WaitForTitle();
  PlayerStorageData::SetIsFirstEnterGame(false);
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  PlayerStorageData::SetIsGetLittlegameClickGuide(true);  // the airship's lesson was played before
  Restart();
  ASSERT_TRUE(UntilScene(kMap, 1800));
  Rest(600, 0);
  Run("step 120");
  ASSERT_TRUE(TapWhenStill("Western/Model/Tap", 600));
  ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 900)) << Run("step 0")["scene"];
  Run("step 30");
  ASSERT_TRUE(Night());
  for (int i = 0; i < 20; ++i) Tap({300, 420}, 2);
  Run("step 1");
  int left = Night()->CurrentTime();
  EXPECT_LT(left, 582) << "twenty taps, twenty seconds off";
  ASSERT_TRUE(Target("Screen/Return")) << "the night has its return button";
  // The built-in player after a mini-game leaves the night by it.
  Run("goal littlegame 拔萝卜大赛 challenge");
  for (int i = 0; i < 10 && Run("step 0")["scene"] == "西式餐厅外景-夜晚"; ++i) Run("play 30");
  ASSERT_TRUE(UntilScene(kMap, 900)) << "the return button leads to the map";
  Run("goal restaurant");
  auto record = PlayerStorageData::WesternRestaurantData();
  EXPECT_TRUE(record->IsResting) << "the rest is left running";
  EXPECT_EQ(record->TargetRestTime, 600);
  int now = AscendStarRestManager::RestLeft(record->TargetRestTime, record->StartRestTime, Now());
  EXPECT_LE(now, left) << "the taps are kept: the saved start moved on by them";
  EXPECT_GE(now, left - 30);
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(RestNightPlay, OnALongRestTheRiderDropsAFlyerWhoseInvitationPlaysAMiniGame) {
  WaitForTitle();
  PlayerStorageData::SetIsFirstEnterGame(false);
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  PlayerStorageData::SetIsUnlockLittleGame(true);
  PlayerStorageData::SetIsGetLittlegameClickGuide(true);  // the airship's lesson was played before
  // Nine games offered lately: the invitation can only be to the tenth, pull radishes.
  auto games = PlayerStorageData::LittleGameData();
  games->IsEnterBaLuoBo = true;
  games->UsedLittleGameTypeName = {"爆米花",       "日式料理", "食物摆盘", "接水果", "切蔬菜",
                                   "传送带切东西", "做三明治", "火锅",     "切萝卜"};
  PlayerStorageData::SetLittleGameData(games);
  Restart();
  ASSERT_TRUE(UntilScene(kMap, 1800));
  auto* downloader = Pantrovia::YumbriaDownloader::Instance();
  downloader->StartDownload(Pantrovia::DownloadItemType::小游戏, {}, {}, {}, {});
  ASSERT_TRUE(
      StepUntil([&] { return downloader->IsDownSuccess(Pantrovia::DownloadItemType::小游戏); }, 60 * 60))
      << "the mini-games' package never came";
  Rest(300, 0);
  Run("step 120");
  ASSERT_TRUE(TapWhenStill("Western/Model/Tap", 600));
  ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 900));
  Run("step 30");
  auto* night = Night();
  ASSERT_TRUE(night && night->SenderControl) << "a long rest brings the rider";
  auto& rider = *night->SenderControl;
  ASSERT_TRUE(StepUntil([&] { return rider.HasThrown(); }, 60 * 12)) << "the rider never threw";
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("rider_{}x{}", w, h));
  }
  ASSERT_TRUE(StepUntil([&] { return rider.FlyerLanded(); }, 120));
  // A tap on the flyer takes no time off and opens the invitation.
  auto* camera = night->BoardControl->MainCamera.Get();
  glm::vec3 at = camera->WorldToScreenPoint(rider.FlyerAnima->GetTransform().Position());
  int before = night->CurrentTime();
  Tap({int(at.x), 720 - int(at.y)}, 60);
  ASSERT_TRUE(night->PanelControl->IsOpen()) << "the flyer's tap opens the invitation";
  EXPECT_GE(night->CurrentTime(), before - 2) << "the flyer's tap takes no second off";
  Run("step 60");
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("invitation_{}x{}", w, h));
  }
  int left = night->CurrentTime();
  ASSERT_TRUE(TapWhenStill("Invite/Panel/Confirm", 120));
  EXPECT_EQ(Pantrovia::CookGameStartManager::Instance()->CurrentMode, Pantrovia::GameMode::挑战模式);
  EXPECT_EQ(PlayerStorageData::LittleGameData()->GameType, Pantrovia::LittleGameType::拔萝卜大赛);
  EXPECT_TRUE(PlayerStorageData::LittleGameData()->UsedLittleGameTypeName.empty())
      << "ten offers empty the list";
  // The child plays the game to its result; its corner leads back to the map, and the map to the night.
  ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == "(副本)拔萝卜"; }, 60 * 60));
  Run("goal littlegame 拔萝卜大赛 challenge");
  for (int i = 0; i < 60 * 300 && !Target("Result/Buttons/Next"); i += 60) Run("play 60");
  ASSERT_TRUE(Target("Result/Buttons/Next")) << "the game never reached its result";
  Run("goal restaurant");
  for (int i = 0; i < 60 * 400 && Run("step 0")["scene"] != "西式餐厅外景-夜晚"; i += 60) Run("play 60");
  ASSERT_EQ(Run("step 0")["scene"], "西式餐厅外景-夜晚") << "the night never came back";
  Run("step 30");
  ASSERT_TRUE(Night());
  EXPECT_LT(Night()->CurrentTime(), left - 40) << "the rest counted on through the game";
  EXPECT_GT(Night()->CurrentTime(), 0);
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

}  // namespace
