// The airship's mini-game panel on the world map, by touches: a restaurant with its first star brings the
// airship in with the spotlight and a tapping hand on it; a tap downloads its package and the panel grows by
// itself while the buildings hold still, with no return while its start is free; its start leaves for a
// mini-game and, with no such game yet, the loading screen brings the child back to the map with the coins
// untouched; Return then closes it and gives the buildings their touches back; a tap on the airship opens it
// again. The board shows the player's chef
// and the chef's rank strip, and every shape of screen keeps it whole.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>

#include "driven_scene.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fingertip_check.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/map/map_choice_guid_control.h"
#include "game/frontend/map/map_choice_manager.h"
#include "game/frontend/map/map_choice_scene_manager.h"
#include "game/littlegame/little_game_start_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/select/game_select_scroll.h"

namespace {

using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::MapChoice::MapChoiceSceneManager;

constexpr const char* kMap = "Pantrovia欢迎场景";

class AirshipPanelPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start("frontend/map.scene", "airship", [](Pantrovia::Host::Options& o) { o.language = "en"; });
    WaitForTitle();
    // A player back after the first day: a star on the Western restaurant, the map's material lesson
    // behind them, the airship's lesson still ahead.
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    // A chef of the third rank with two of its stars from earlier mini-games.
    auto games = PlayerStorageData::LittleGameData();
    games->TempCharacterLevel = Pantrovia::LittleGame::LittleGameLevel::三阶;
    games->CharacterStar = 2;
    PlayerStorageData::SetLittleGameData(games);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == kMap; }, 1800)) << "no map";
  }
  static Pantrovia::LittleGameStartManager& Panel() {
    auto* p = Pantrovia::LittleGameStartManager::Instance();
    if (!p || !p->EntryPanel) throw std::runtime_error("the map has no mini-game panel");
    return *p;
  }
  static bool PanelOpen() { return Panel().EntryPanel->ActiveInHierarchy(); }
  /// The panel has grown to its size.
  static bool PanelGrown() { return PanelOpen() && Panel().EntryPanel->GetTransform().LocalScale().x > .99f; }
  /// The rectangle a canvas widget covers on the screen, in pixels.
  static std::pair<glm::vec2, glm::vec2> ScreenBox(clay::Object& o) {
    auto* r = dynamic_cast<clay::RectTransform*>(&o.GetTransform());
    auto* canvas = r ? clay::Canvas::Of(o) : nullptr;
    glm::vec2 lo(1e9f), hi(-1e9f);
    if (!canvas) return {lo, hi};
    for (glm::vec3 c : r->WorldCorners()) {
      glm::vec2 s = canvas->WorldToScreen(c);
      lo = glm::min(lo, s), hi = glm::max(hi, s);
    }
    return {lo, hi};
  }
  bool TapTarget(const std::string& suffix, int after = 30) {
    auto at = Target(suffix);
    if (!at) return false;
    Tap(*at, after);
    return true;
  }
};

TEST_F(AirshipPanelPlay, TheAirshipsPanelOpensWorksAndGivesTheMapBack) {
  auto* map = clay::Object::FindObjectOfType<MapChoiceSceneManager>();
  ASSERT_TRUE(map && map->GuidControl);
  // The airship sails in along its path, swinging out of the straight line from its start to its place.
  ASSERT_TRUE(map->ShipTrans && map->ArrivalPath);
  ASSERT_TRUE(StepUntil([&] { return map->ShipTrans->GetObject().ActiveInHierarchy(); }, 600))
      << "no airship";
  glm::vec3 from = map->ArrivalPath->GetVector(0), home = map->ArrivalPath->GetVector(1);
  glm::vec3 along = glm::normalize(home - from);
  float farthest = 0;
  for (int i = 0; i < 40; ++i) {
    Run("step 4");
    if (i == 16) Shot("arrival");
    glm::vec3 off = map->ShipTrans->Position() - from;
    farthest = std::max(farthest, glm::length(off - glm::dot(off, along) * along));
  }
  EXPECT_GT(farthest, 0.5f) << "the airship came in on a straight line";
  // The spotlight rests on it at its place; the buildings wait.
  ASSERT_TRUE(StepUntil([&] { return map->GuidControl->IsShown(); }, 600)) << "no spotlight on the airship";
  EXPECT_LT(glm::distance(map->ShipTrans->Position(), home), 0.1f)
      << "the airship stopped short of its place";
  Run("step 30");
  Shot("lesson");
  ASSERT_TRUE(map->Building(0) && map->Building(1));
  EXPECT_FALSE(map->Building(0)->_isCanClick) << "the restaurant waits while the airship is shown";
  // A hand taps on the airship as it floats, its fingertip on it, at every shape.
  ASSERT_TRUE(map->GuidEffect);
  EXPECT_TRUE(map->GuidEffect->GetObject().ActiveSelf()) << "no hand on the airship in its lesson";
  for (auto [w, h] : {std::pair{960, 720}, {1280, 720}, {1680, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 45");
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    json ship, targets = Run("targets")["targets"];
    for (auto& t : targets)
      if (t["path"] == "Map/Airship/Ship/Tap") ship = t;
    ASSERT_FALSE(ship.is_null()) << "the airship cannot be touched";
    auto [lo, hi] = ScreenBox(map->GuidEffect->GetObject());
    float tipX = (lo.x + hi.x) / 2, tipY = float(h) - hi.y;  // the fingertip, from the top
    EXPECT_GE(tipX, ship["x"].get<float>()) << "the hand points beside the airship";
    EXPECT_LE(tipX, ship["x"].get<float>() + ship["w"].get<float>()) << "the hand points beside the airship";
    EXPECT_GE(tipY, ship["y"].get<float>()) << "the hand points above the airship";
    EXPECT_LE(tipY, ship["y"].get<float>() + ship["h"].get<float>()) << "the hand points below the airship";
    Shot(fmt::format("lesson_{}x{}", w, h));
  }
  Run("size 1280 720");
  Run("step 2");
  int coins = PlayerStorageData::CoinCount();

  // The tap downloads the package (a real download from the local server) and the panel grows by itself.
  ASSERT_TRUE(TapTarget("Airship/Ship/Tap"));
  EXPECT_FALSE(map->GuidControl->IsShown()) << "the tap takes the spotlight away";
  EXPECT_FALSE(map->GuidEffect->GetObject().ActiveSelf()) << "and the hand";
  ASSERT_TRUE(StepUntil([&] { return PanelGrown(); }, 60 * 60)) << "the panel never opened";
  EXPECT_FALSE(Target("Western/Model/Tap")) << "the buildings hold still under the panel";
  EXPECT_FALSE(Target("Airship/Ship/Tap"));
  EXPECT_FALSE(Panel().HomeButton->GetObject().ActiveSelf()) << "home waits while the panel is open";

  // The board shows the player's own chef and the rank strip: the ranks below the chef's lit, the
  // chef's own with its star row out and two of five stars lit, the ones above under their padlocks.
  auto& panel = Panel();
  ASSERT_TRUE(panel.PanelChef()) << "no chef on the panel";
  EXPECT_EQ(panel.PanelChef()->GetObject().GetTransform().Parent(),
            panel.CharacterStage.Get() ? &panel.CharacterStage->GetTransform() : nullptr);
  ASSERT_EQ(panel.Items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(fmt::format("rank {}", i + 1));
    auto& item = *panel.Items.at(i);
    EXPECT_EQ(item._isLock, i > 2);
    EXPECT_EQ(item.GlassObj->ActiveSelf(), i > 2) << "the padlock";
    EXPECT_EQ(item.StarImageRect->GetObject().ActiveSelf(), i == 2) << "the star row";
    EXPECT_EQ(item.BgImage->material != nullptr, i > 2) << "the medal grey";
  }
  auto& own = *panel.Items.at(2);
  for (int s = 0; s < 5; ++s)
    EXPECT_EQ(own.StarImages.at(s)->material != nullptr, s >= 2) << "star " << s + 1;
  EXPECT_GT(own.StarImageRect->AnchoredPosition().y, 40) << "the star row stands above the medal";

  // At every shape the board, its start and its return stand whole on the screen, as large as a
  // child's finger needs.
  ASSERT_TRUE(panel.StartButton && panel.SelectButton);
  for (auto [w, h] : {std::pair{960, 720}, {1280, 720}, {1680, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 30");
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    float unit = clay::Canvas::Of(*panel.EntryPanel)->ScaleFactor();
    for (clay::Object* o : {clay::Object::Find("Map/Canvas/Panel/Entry/Board"),
                            &panel.StartButton->GetObject(), &panel.SelectButton->GetObject()}) {
      ASSERT_TRUE(o) << "the panel has no board";
      auto [lo, hi] = ScreenBox(*o);
      EXPECT_GE(lo.x, 0) << o->Path();
      EXPECT_GE(lo.y, 0) << o->Path();
      EXPECT_LE(hi.x, float(w)) << o->Path();
      EXPECT_LE(hi.y, float(h)) << o->Path();
      EXPECT_GE(std::min(hi.x - lo.x, hi.y - lo.y) / unit, 72.f) << o->Path() << " is too small to touch";
    }
    // The rank strip reads from across the room: every rank's star row stands over the shelf, the first
    // and last ones' too, with stars two-thirds of a medal; each medal's number stays inside its disc ("10").
    auto [shelfLo, shelfHi] = ScreenBox(*clay::Object::Find("Map/Canvas/Panel/Entry/Board/Shelf"));
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(fmt::format("rank {}", i + 1));
      auto& item = *panel.Items.at(i);
      for (auto& star : item.StarImages) {
        auto [lo, hi] = ScreenBox(star->GetObject());
        EXPECT_GE(lo.x, shelfLo.x) << "a star hangs past the strip's left end";
        EXPECT_LE(hi.x, shelfHi.x) << "a star hangs past the strip's right end";
        if (i == 2) {
          EXPECT_GE((hi.x - lo.x) / unit, 48.f) << "a star too small to read";
        }
      }
      clay::Object* number = item.GetObject().FindChild("Number");
      ASSERT_TRUE(number && item.BgImage && item.BgImage->sprite);
      auto* text = number->GetComponent<clay::Text>();
      float disc = item.BgImage->GetRectTransform().Size().x *
                   FingertipCheck::OpaqueHeightShare(*item.BgImage->sprite);
      // The glyphs' advance, their outline and bearings aside, keeps to the medal's face inside its rim.
      EXPECT_LE(text->Measure().x, .55f * disc) << "the number is wider than its medal";
    }
    Shot(fmt::format("open_{}x{}", w, h));
  }
  Run("size 1280 720");
  Run("step 30");

  // The guided opening of a free start keeps the child on the panel: it has no return yet.
  EXPECT_FALSE(Target("Panel/Entry/Board/Return")) << "a free guided start withholds the return";
  // A child who waits before the open panel is shown no way into the restaurant beneath it.
  Run(fmt::format("step {}", int(MapChoiceSceneManager::kIdlePointSeconds * 60) + 60));
  ASSERT_TRUE(map->GuidEffect);
  EXPECT_FALSE(map->GuidEffect->GetObject().ActiveSelf()) << "the idle pointer points under the panel";
  Run("events");

  // Start leaves for a mini-game; with a game not built yet the loading screen brings the map back. The
  // draw takes a game not played lately: every built game has been. Once all ten are built the start
  // plays one, and the game's way back leads to the map.
  bool allBuilt = false;
  {
    auto games = PlayerStorageData::LittleGameData();
    games->UsedLittleGameTypeName.clear();
    for (const auto& game : Pantrovia::LittleGame::LittleGames())
      if (Pantrovia::LittleGame::GameSelectScroll::IsGameReady(game.Type))
        games->UsedLittleGameTypeName.push_back(Pantrovia::LittleGame::LittleGameMemberName(game.Type));
    allBuilt = games->UsedLittleGameTypeName.size() == Pantrovia::LittleGame::LittleGames().size();
    PlayerStorageData::SetLittleGameData(games);
  }
  ASSERT_TRUE(TapTarget("Panel/Entry/Board/Start", 5));
  ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] != kMap; }, 120)) << "start went nowhere";
  Run("step 60");
  Shot("loading");
  if (allBuilt) {
    ASSERT_TRUE(StepUntil(
        [&] { return Pantrovia::LittleGame::IsLittleGameScene(Run("step 0")["scene"].get<std::string>()); },
        60 * 20))
        << "the start played no game";
    Pantrovia::RestaurantCommonData::OnClickReturnButton();
  }
  ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == kMap; }, 60 * 20)) << "no way back to the map";
  EXPECT_EQ(PlayerStorageData::CoinCount(), coins) << "a game that never started costs nothing";
  Run("step 120");
  Shot("back");
  EXPECT_FALSE(PanelOpen() && !PanelGrown()) << "the map comes back steady";

  // Now the start has a price, and the panel a return that closes it; the map takes touches again.
  Run("step 300");                                                // the airship flies back in first
  map = clay::Object::FindObjectOfType<MapChoiceSceneManager>();  // the map is a new one
  ASSERT_TRUE(map);
  if (!PanelOpen()) {
    ASSERT_TRUE(TapWhenStill("Airship/Ship/Tap"));
  }
  ASSERT_TRUE(StepUntil([&] { return PanelGrown(); }, 300));
  Run("step 30");
  ASSERT_TRUE(TapTarget("Panel/Entry/Board/Return"));
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(Target("Western/Model/Tap")) << "the restaurant can be entered again";
  EXPECT_TRUE(Target("Panel/Home")) << "and home is back";
  EXPECT_TRUE(map->Building(0)->_isCanClick && map->Building(1)->_isCanClick);

  // The airship opens it again, now at once.
  ASSERT_TRUE(TapTarget("Airship/Ship/Tap"));
  ASSERT_TRUE(StepUntil([&] { return PanelGrown(); }, 120)) << "the airship's second tap opens nothing";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
