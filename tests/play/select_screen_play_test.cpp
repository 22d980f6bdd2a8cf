// The mini-games' ways in, by touches: the map panel's start is free the first time and then costs the
// chef's rank's price, paid as the coins fly and the game loads after them; a game this build lacks
// costs nothing. The panel's games button opens the select screen, where every way to play is chosen
// and the carousel is dragged and flicked to each of the ten games, a side card tapped to the middle and
// the middle one started. A game started there returns to the carousel; the map never does.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driven_scene.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/map/map_choice_guid_control.h"
#include "game/frontend/map/map_choice_scene_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/little_game_start_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/select/game_select_scroll.h"
#include "game/littlegame/select/little_game_choose.h"
#include "game/littlegame/select/title_control.h"
#include "game/restaurant/economy/economy_manager.h"

namespace {

using Pantrovia::CookGameStartManager;
using Pantrovia::GameMode;
using Pantrovia::LittleGameType;
using Pantrovia::RestaurantCommonData;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::LittleGame::GameSelectScroll;

constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kSelect = "小游戏选择(暂用)";

class SelectScreenPlay : public DrivenScene {
 protected:
  /// Development builds have the developer's chooser.
  virtual bool Debug() const { return false; }
  void SetUp() override {
    Start("frontend/map.scene", "select", [this](Pantrovia::Host::Options& o) {
      o.language = "en";
      o.debug = Debug();
    });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    auto games = PlayerStorageData::LittleGameData();
    games->TempCharacterLevel = Pantrovia::LittleGame::LittleGameLevel::四阶;  // the fourth rank, index 3
    PlayerStorageData::SetLittleGameData(games);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 1800)) << "no map";
    // The airship's lesson: its tap downloads the package and the panel opens by itself.
    auto* map = clay::Object::FindObjectOfType<Pantrovia::MapChoice::MapChoiceSceneManager>();
    ASSERT_TRUE(map && map->GuidControl);
    ASSERT_TRUE(StepUntil([&] { return map->GuidControl->IsShown(); }, 600)) << "no airship";
    Run("step 30");
    ASSERT_TRUE(TapTarget("Airship/Ship/Tap")) << "the airship cannot be touched";
    ASSERT_TRUE(StepUntil([&] { return PanelGrown(); }, 60 * 60)) << "the panel never opened";
    // Its start takes taps once the board has settled.
    Run("step 30");
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  static Pantrovia::LittleGameStartManager& Panel() { return *Pantrovia::LittleGameStartManager::Instance(); }
  static bool PanelGrown() {
    auto* p = Pantrovia::LittleGameStartManager::Instance();
    return p && p->EntryPanel && p->EntryPanel->ActiveInHierarchy() &&
           p->EntryPanel->GetTransform().LocalScale().x > .99f;
  }
  /// A stand-in scene under pull radishes' name, so that a start has somewhere to go; and a recent list
  /// that leaves only pull radishes for the map's draw.
  static void PullRadishesIsTheOnlyGameLeft() {
    std::string scene = Pantrovia::LittleGame::SceneOfLittleGame(LittleGameType::拔萝卜大赛);
    if (!clay::SceneManager::CanLoad(scene))
      clay::SceneManager::RegisterScene(scene, -1, [](clay::Scene&) { clay::Object::Create("Radishes"); });
    auto record = PlayerStorageData::LittleGameData();
    record->UsedLittleGameTypeName.clear();
    for (const auto& g : Pantrovia::LittleGame::LittleGames())
      if (g.Type != LittleGameType::拔萝卜大赛)
        record->UsedLittleGameTypeName.push_back(Pantrovia::LittleGame::LittleGameMemberName(g.Type));
    PlayerStorageData::SetLittleGameData(record);
  }
  /// Taps the first target whose path ends with `suffix`; false when there is none.
  bool TapTarget(const std::string& suffix, int after = 20) {
    auto at = Target(suffix);
    if (!at) return false;
    Tap(*at, after);
    return true;
  }
  GameSelectScroll* Carousel() { return GameSelectScroll::Instance(); }
  bool CarouselOpen() {
    auto* c = clay::Object::FindObjectOfType<GameSelectScroll>();
    return c && c->GetObject().ActiveInHierarchy() && Target("CarouselReturn").has_value();
  }
  /// Opens the select screen from the open panel and chooses a way to play by its button.
  void ChooseMode(const std::string& button) {
    ASSERT_TRUE(StepUntil([&] { return Target(button).has_value(); }, 300)) << "no " << button;
    // The panels unfold before they take taps.
    Run("step 30");
    ASSERT_TRUE(TapTarget(button));
    // As the carousel opens, its title panel never stands at its size without a name to read on it for
    // more than the name's turn in takes (its plate empty, the name edge-on or not yet given).
    auto* carousel = Carousel();  // hidden until the mode panel hands over
    ASSERT_TRUE(carousel && carousel->titleControl && carousel->titleControl->Title && carousel->TitlePanel);
    auto& title = *carousel->titleControl;
    int emptyFrames = 0;
    bool open = false;
    for (int frame = 0; frame < 600 && !open; ++frame) {
      Run("step 1");
      bool full = carousel->TitlePanel->ActiveInHierarchy() &&
                  carousel->TitlePanel->GetTransform().LocalScale().x > .95f;
      bool named =
          std::abs(title.Title->LocalEulerAngles().x) <= 60 && title.TitleImage && title.TitleImage->sprite;
      if (full && !named) ++emptyFrames;
      open = named && carousel->currentShowTitleType != LittleGameType::无 && CarouselOpen();
    }
    ASSERT_TRUE(open) << button << " opened no carousel with its title";
    EXPECT_LE(emptyFrames, 10) << "the title panel stood empty for " << emptyFrames << " frames";
    Run("step 40");
  }
  /// The screen point (pixels from the top left) of the card `offset` cards right of the middle one.
  Point Card(int offset) {
    auto* carousel = clay::Object::FindObjectOfType<GameSelectScroll>();
    clay::Canvas* canvas = carousel ? clay::Canvas::Of(carousel->GetObject()) : nullptr;
    if (!canvas || !carousel->Panel()) return {0, 0};
    glm::vec2 middle = canvas->WorldToScreen(carousel->GetObject().GetTransform().Position());
    float step = carousel->Panel()->ItemSize() * canvas->ScaleFactor();
    return {int(middle.x + float(offset) * step), clay::Screen::Height() - int(middle.y)};
  }
  /// A drag across the carousel: `steps` moves of `dx` pixels, one a frame. Counts in `edgeOnFrames` the
  /// frames in which the title above stood more edge-on than not (its plate then shows no name to read).
  void Drag(int steps, int dx) {
    auto [x, y] = Card(0);
    auto* carousel = clay::Object::FindObjectOfType<GameSelectScroll>();
    auto look = [&] {
      if (carousel && carousel->titleControl && carousel->titleControl->Title &&
          std::abs(carousel->titleControl->Title->LocalEulerAngles().x) > 60)
        ++edgeOnFrames;
    };
    Run(fmt::format("down 3 {} {}", x, y));
    Run("step 1");
    for (int i = 1; i <= steps; ++i) {
      Run(fmt::format("move 3 {} {}", x + dx * i, y));
      Run("step 1");
      look();
    }
    Run(fmt::format("up 3 {} {}", x + dx * steps, y));
    for (int i = 0; i < 50; ++i) {
      Run("step 1");
      look();
    }
  }
  int edgeOnFrames = 0;
};

TEST_F(SelectScreenPlay, TheFirstStartIsFreeAndLaterOnesCostTheRanksPrice) {
  auto& panel = Panel();
  // The guided opening of a free start keeps the child on the panel.
  EXPECT_EQ(panel.CurrentPrice(), 0);
  EXPECT_TRUE(Target("Board/Start").has_value());
  EXPECT_FALSE(Target("Board/StartCoin").has_value());
  EXPECT_FALSE(Target("Board/Return").has_value()) << "a free guided start withholds the return";
  PullRadishesIsTheOnlyGameLeft();
  PlayerStorageData::SetCoinCount(100);
  ASSERT_TRUE(TapTarget("Board/Start", 2));
  ASSERT_TRUE(StepUntil([&] { return Scene() != kMap; }, 20)) << "a free start loads at once";
  ASSERT_TRUE(StepUntil([&] { return Scene() == "(副本)拔萝卜"; }, 60 * 10));
  EXPECT_EQ(PlayerStorageData::CoinCount(), 100);
  EXPECT_FALSE(PlayerStorageData::IsFirstEnterLittleGame());

  // Back on the map the panel opens by itself, now priced by the chef's rank: 60 coins at the third.
  RestaurantCommonData::OnClickReturnButton();
  ASSERT_TRUE(StepUntil([&] { return Scene() == kMap && PanelGrown(); }, 60 * 15))
      << "no panel after the game";
  Run("step 30");
  EXPECT_EQ(Panel().CurrentPrice(), 60);
  EXPECT_EQ(Panel().CoinButtonPriceText->text, "60");
  EXPECT_FALSE(RestaurantCommonData::isClickBackToSelectScene) << "the map spends the return's flag";
  Run("step 60");
  Shot("priced");

  // Too few coins: nothing is paid and the start takes the next tap.
  PlayerStorageData::SetCoinCount(10);
  if (auto* economy = clay::Object::FindObjectOfType<Pantrovia::EconomyManager>())
    economy->InitEconomyData(10, true);
  PullRadishesIsTheOnlyGameLeft();
  ASSERT_TRUE(TapTarget("Board/StartCoin", 60));
  EXPECT_EQ(Scene(), kMap);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 10);

  // Enough coins: the price is paid at the tap, and the game loads 0.8 s later.
  PlayerStorageData::SetCoinCount(100);
  if (auto* economy = clay::Object::FindObjectOfType<Pantrovia::EconomyManager>())
    economy->InitEconomyData(100, true);
  // The use of coins goes to the maker's data service.
  std::vector<std::string> records;
  Pantrovia::AnalyticsCalls calls;
  calls.Invoke = [&](const std::string& path, const std::string& json) -> std::optional<std::string> {
    records.push_back(path + "|" + json);
    return std::nullopt;
  };
  Pantrovia::CollectingManager::SetCalls(calls);
  ASSERT_TRUE(TapTarget("Board/StartCoin", 30));
  EXPECT_EQ(PlayerStorageData::CoinCount(), 40);
  EXPECT_EQ(Scene(), kMap) << "the coins fly before the game loads";
  ASSERT_TRUE(StepUntil([&] { return Scene() != kMap; }, 40)) << "the game loads 0.8 s after the payment";
  Pantrovia::CollectingManager::SetCalls(Pantrovia::AnalyticsCalls::Product());
  ASSERT_EQ(records.size(), 1u) << "the coins' use is reported once";
  EXPECT_NE(records[0].find(R"("game_coin":"60")"), std::string::npos) << records[0];

  // A game this build lacks comes back through the loading screen, and costs nothing.
  ASSERT_TRUE(StepUntil([&] { return Scene() == "(副本)拔萝卜"; }, 60 * 10));
  RestaurantCommonData::OnClickReturnButton();
  ASSERT_TRUE(StepUntil([&] { return Scene() == kMap && PanelGrown(); }, 60 * 15));
  Run("step 30");
  // Every built game counts as played lately, so the map's draw takes one still to be built; once all ten
  // are built there is none left to draw.
  auto record = PlayerStorageData::LittleGameData();
  record->UsedLittleGameTypeName.clear();
  for (const auto& g : Pantrovia::LittleGame::LittleGames())
    if (Pantrovia::LittleGame::GameSelectScroll::IsGameReady(g.Type))
      record->UsedLittleGameTypeName.push_back(Pantrovia::LittleGame::LittleGameMemberName(g.Type));
  PlayerStorageData::SetLittleGameData(record);
  if (record->UsedLittleGameTypeName.size() < Pantrovia::LittleGame::LittleGames().size()) {
    int coins = PlayerStorageData::CoinCount();
    ASSERT_TRUE(TapTarget("Board/StartCoin", 5));
    ASSERT_TRUE(StepUntil([&] { return Scene() != kMap; }, 120));
    ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 60 * 20)) << "no way back to the map";
    EXPECT_EQ(PlayerStorageData::CoinCount(), coins);
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(SelectScreenPlay, EveryWayToPlayOpensTheCarouselAndItReachesEveryGame) {
  ASSERT_TRUE(TapTarget("Board/Games"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == kSelect; }, 60 * 10)) << "the games button opens nothing";
  // At every shape the rank strip, the three mode boards and the chef challenge's button with its name
  // stand apart: no badge of the strip runs under a board, and the corner button keeps off the boards.
  ASSERT_TRUE(StepUntil([&] { return Target("ChallengeButton").has_value(); }, 300));
  Run("step 60");
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("modes_{}x{}", w, h));
    std::vector<std::pair<std::string, std::pair<glm::vec2, glm::vec2>>> boxes;
    for (const char* name :
         {"Modes/Ranks", "Modes/ChallengePanel", "Modes/TwoPlayerPanel", "Modes/ArcadePanel",
          "Modes/ChefChallenge", "Modes/ChefChallenge/Name", "Modes/Return", "Modes/Chef"}) {
      clay::Object* o = clay::Object::Find(std::string("Canvas/") + name);
      if (!o) {
        for (auto* c : clay::Object::FindObjectsOfType<clay::Canvas>())
          if ((o = c->GetObject().FindChild(name))) break;
      }
      ASSERT_TRUE(o) << name;
      auto* rect = dynamic_cast<clay::RectTransform*>(&o->GetTransform());
      clay::Canvas* canvas = clay::Canvas::Of(*o);
      ASSERT_TRUE(rect && canvas) << name;
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (glm::vec3 c : rect->WorldCorners()) {
        glm::vec2 p = canvas->WorldToScreen(c);
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
      boxes.push_back({name, {lo, hi}});
    }
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (boxes[j].first.starts_with(boxes[i].first + "/")) continue;  // a part of the same
        auto [a0, a1] = boxes[i].second;
        auto [b0, b1] = boxes[j].second;
        bool meet = a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
        EXPECT_FALSE(meet) << boxes[i].first << " runs over " << boxes[j].first;
      }
    // The strip, resting on the chef's rank, shows whole medals only: none is cut by its view's edge.
    auto box = [](const char* path) {
      clay::Object* o = clay::Object::Find(path);
      auto* rect = o ? dynamic_cast<clay::RectTransform*>(&o->GetTransform()) : nullptr;
      glm::vec2 lo(1e9f), hi(-1e9f);
      if (!rect) return std::pair{lo, hi};
      for (glm::vec3 c : rect->WorldCorners()) {
        glm::vec2 p = clay::Canvas::Of(*o)->WorldToScreen(c);
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
      return std::pair{lo, hi};
    };
    auto [viewLo, viewHi] = box("Select/Canvas/Modes/Ranks/Viewport");
    ASSERT_LT(viewLo.x, viewHi.x) << "no view on the rank strip";
    int whole = 0;
    for (int i = 1; i <= 10; ++i) {
      auto [lo, hi] = box(fmt::format("Select/Canvas/Modes/Ranks/Viewport/Content/Rank{}", i).c_str());
      bool outside = hi.x <= viewLo.x + 1 || lo.x >= viewHi.x - 1;
      bool inside = lo.x >= viewLo.x - 1 && hi.x <= viewHi.x + 1;
      EXPECT_TRUE(outside || inside) << "rank " << i << " is cut by the strip's end";
      whole += inside;
    }
    EXPECT_GE(whole, 4) << "the strip shows too few ranks";
  }
  Run("size 1280 720");
  Run("step 2");
  struct Case {
    const char* button;
    GameMode mode;
  };
  for (auto c : {Case{"ChallengeButton", GameMode::挑战模式}, Case{"TwoPlayerPanel", GameMode::双人模式},
                 Case{"ArcadeButton", GameMode::街机模式}}) {
    SCOPED_TRACE(c.button);
    ChooseMode(c.button);
    EXPECT_EQ(CookGameStartManager::Instance()->CurrentMode, c.mode);
    EXPECT_FALSE(Target("ChallengeButton").has_value()) << "the mode panel steps aside";
    Shot(std::string("carousel_") + c.button);
    if (c.mode == GameMode::街机模式) break;
    ASSERT_TRUE(TapTarget("CarouselReturn", 30));
    ASSERT_TRUE(StepUntil([&] { return Target("ChallengeButton").has_value(); }, 120)) << "no way back";
  }

  // Drags and flicks bring each game to the middle: a slow drag flips one card, a fast one follows the
  // finger and settles on a card.
  auto* carousel = Carousel();
  ASSERT_TRUE(carousel);
  std::set<int> reached;
  int slow = 0, fast = 0;
  for (int target = 0; target < 10; ++target) {
    for (int tries = 0; tries < 12 && int(carousel->CentreGameType()) != target; ++tries) {
      int delta = (target - int(carousel->CentreGameType()) + 15) % 10 - 5;  // -5 .. 4
      if (std::abs(delta) == 1) {
        Drag(10, delta > 0 ? -5 : 5), ++slow;
      } else {
        // A flick passes card after card: the title turns on with each new name and stands edge-on
        // (its plate empty) only in its first turn's first frames, not again at every card passed.
        edgeOnFrames = 0;
        Drag(std::abs(delta) * 6, delta > 0 ? -30 : 30), ++fast;
        EXPECT_LE(edgeOnFrames, 4) << "the title plate stood empty while the carousel turned, "
                                   << edgeOnFrames << " frames";
      }
    }
    EXPECT_EQ(int(carousel->CentreGameType()), target) << "the carousel never brought game " << target;
    if (int(carousel->CentreGameType()) == target) reached.insert(target);
    EXPECT_EQ(carousel->currentShowTitleType, carousel->CentreGameType()) << "the title follows the middle";
  }
  EXPECT_EQ(reached.size(), 10u);
  EXPECT_GT(slow, 0);
  EXPECT_GT(fast, 0);

  // A side card comes to the middle when tapped; the middle one starts its game in the chosen mode.
  int side = (int(carousel->CentreGameType()) + 2) % 10;
  Tap(Card(2), 60);
  EXPECT_EQ(int(carousel->CentreGameType()), side) << "a tapped side card comes to the middle";
  Shot("carousel_middle");
  int coins = PlayerStorageData::CoinCount();
  Tap(Card(0), 5);
  ASSERT_TRUE(StepUntil([&] { return Scene() != kSelect; }, 120)) << "the middle card starts nothing";
  EXPECT_EQ(int(CookGameStartManager::Instance()->CurrentGame), side);
  EXPECT_EQ(PlayerStorageData::LittleGameData()->GameType, LittleGameType(side));
  // A game in this build opens, free; one not in it yet sends the child back from the loading screen to
  // the map, free too.
  std::string game = Pantrovia::LittleGame::SceneOfLittleGame(LittleGameType(side));
  bool ready = Pantrovia::LittleGame::GameSelectScroll::IsGameReady(LittleGameType(side));
  ASSERT_TRUE(StepUntil([&] { return Scene() == (ready ? game : std::string(kMap)); }, 60 * 20))
      << "game " << side << (ready ? " never opened" : " did not lead back to the map");
  EXPECT_EQ(PlayerStorageData::CoinCount(), coins);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(SelectScreenPlay, AGameStartedFromTheCarouselReturnsToIt) {
  PullRadishesIsTheOnlyGameLeft();
  ASSERT_TRUE(TapTarget("Board/Games"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == kSelect; }, 60 * 10));
  ChooseMode("TwoPlayerButton");
  auto* carousel = Carousel();
  for (int tries = 0; tries < 12 && carousel->CentreGameType() != LittleGameType::拔萝卜大赛; ++tries)
    Drag(10, -5);
  ASSERT_EQ(carousel->CentreGameType(), LittleGameType::拔萝卜大赛);
  PlayerStorageData::SetIsUnlockLittleGame(false);
  Tap(Card(0), 5);
  ASSERT_TRUE(StepUntil([&] { return Scene() == "(副本)拔萝卜"; }, 60 * 10));
  EXPECT_TRUE(PlayerStorageData::IsUnlockLittleGame())
      << "a game started from the carousel is a game started: the rest's rider may come";
  // The result's way back: the select screen, open on its carousel, the flag spent.
  RestaurantCommonData::ReturnFromLittleGameResult();
  ASSERT_TRUE(StepUntil([&] { return Scene() == kSelect && CarouselOpen(); }, 60 * 15))
      << "not back at the carousel";
  EXPECT_FALSE(RestaurantCommonData::isClickBackToSelectScene);
  EXPECT_FALSE(Target("ChallengeButton").has_value()) << "the mode panel stays aside";
  EXPECT_EQ(CookGameStartManager::Instance()->CurrentMode, GameMode::双人模式) << "the mode chosen before";
  // Its return brings the mode panel, whose home goes to the map; the map opens no carousel later.
  ASSERT_TRUE(TapTarget("CarouselReturn", 30));
  ASSERT_TRUE(StepUntil([&] { return Target("Modes/Return").has_value(); }, 120));
  ASSERT_TRUE(TapTarget("Modes/Return"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 60 * 15));
  EXPECT_FALSE(RestaurantCommonData::isClickBackToSelectScene);
  EXPECT_EQ(Run("events")["faults"], 0);
}

class DeveloperChooserPlay : public SelectScreenPlay {
 protected:
  bool Debug() const override { return true; }
};

TEST_F(SelectScreenPlay, OnlyADevelopmentBuildHasTheChooser) {
  EXPECT_FALSE(Target("Board/Dev").has_value());
}

TEST_F(DeveloperChooserPlay, TheChooserSavesTheRankAndTheGameAndLoadsIt) {
  ASSERT_TRUE(TapTarget("Board/Dev"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == "小游戏开发选择"; }, 60 * 10)) << "the chooser does not open";
  Run("step 30");
  auto* chooser = clay::Object::FindObjectOfType<Pantrovia::LittleGame::LittleGameChoose>();
  ASSERT_TRUE(chooser && chooser->Slider && chooser->SliderText);
  EXPECT_EQ(chooser->SliderText->text, "一阶") << "the saved game rank's name, before the slider moves";
  EXPECT_EQ(chooser->Slider->Value(), 1);
  // The slider dragged to its far end: the tenth rank.
  auto* slider = dynamic_cast<clay::RectTransform*>(&chooser->Slider->GetTransform());
  auto bar = Target("Rank/Slider");
  ASSERT_TRUE(slider && bar);
  Run(fmt::format("down 1 {} {}", bar->first, bar->second));
  Run("step 1");
  Run(fmt::format("move 1 {} {}", bar->first + 600, bar->second));
  Run("step 1");
  Run(fmt::format("up 1 {} {}", bar->first + 600, bar->second));
  Run("step 2");
  EXPECT_EQ(chooser->SliderText->text, "10 阶");
  PullRadishesIsTheOnlyGameLeft();
  ASSERT_TRUE(TapTarget("Buttons/拔萝卜大赛", 2));
  auto record = PlayerStorageData::LittleGameData();
  EXPECT_EQ(record->GameType, LittleGameType::拔萝卜大赛);
  EXPECT_EQ(record->GameLevel, Pantrovia::LittleGame::LittleGameLevel::十阶);
  ASSERT_TRUE(StepUntil([&] { return Scene() == "(副本)拔萝卜"; }, 60 * 10)) << "the game does not load";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The chef challenge's name under its corner button is written in the player's language, not in one for
// all: a table of languages, the longest names among them.
class SelectScreenLanguage : public DrivenScene,
                             public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SelectScreenLanguage, TheChefChallengesNameIsInThePlayersLanguage) {
  auto [language, name] = GetParam();
  Start("frontend/map.scene", "select_language", [&](Pantrovia::Host::Options& o) { o.language = language; });
  PlayerStorageData::SetIsFirstEnterGame(false);
  LoadScene(kSelect);
  clay::Text* label = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* c : clay::Object::FindObjectsOfType<clay::Canvas>())
          if (auto* o = c->GetObject().FindChild("Modes/ChefChallenge/Name"))
            label = o->GetComponent<clay::Text>();
        return label != nullptr;
      },
      300))
      << "no chef challenge button";
  Run("step 30");
  EXPECT_EQ(label->text, name);
  Shot(fmt::format("chef_challenge_{}", language));
}

INSTANTIATE_TEST_SUITE_P(Languages, SelectScreenLanguage,
                         testing::Values(std::pair{"en", "Chef Challenge"}, std::pair{"zh", "厨师挑战"},
                                         std::pair{"vi", "Thách đấu bếp"}, std::pair{"ar", "تحدي الطاهي"}),
                         [](const testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
                           return std::string(info.param.first);
                         });

}  // namespace
