// The cook challenge played by touches. One table of cases sets the Western restaurant's record, lets
// the built-in player (or a child cooking badly) play the challenge and checks what it leaves saved: the
// streaks, the ten-point time, the free tries, the dishes unlocked and the coins. The first case comes
// from the map through the select screen; the others open the challenge as the restaurant would. A won
// challenge pays exactly its reward whether the child catches none of the coins or all of them; leaving
// at any moment leaves nothing of the challenge running in the restaurant.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "game/cook/challenge/challenge_ai.h"
#include "game/cook/challenge/challenge_screens.h"
#include "game/cook/challenge/cook_challenge_manager.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/restaurant/economy/coin_generator.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "hands/hands.h"

namespace {

using Pantrovia::CoinGenerator;
using Pantrovia::CoinItem;
using Pantrovia::Cook::ChallengeAI;
using Pantrovia::Cook::CookChallengeManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

constexpr const char* kChallenge = "(厨师挑战)厨师挑战2级";
constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kInterior = "西式餐厅内景";
constexpr const char* kInn = "日式场景内景";

enum class Cooking { Well, Badly };
enum class Coins { None, All };

struct Case {
  const char* name;
  bool fromMap;
  bool japanese;  // come from the inn: its record and its dishes
  int locked;     // the catalogue's last dishes still locked
  int freeTries;
  Cooking cooking;
  Coins coins;
  // Afterwards.
  bool wins;
  int aiLevel, wonInRow, lostInRow;
  bool tenPointTimeSet;  // a loss with 10 points stores the player's time plus 10 s
  int lockedAfter;
};

const Case kCases[] = {
    // A real save: every dish unlocked, the free try kept for ever: an easy win, the last unlocked dish.
    {"won_from_the_map", true, false, 0, 1, Cooking::Well, Coins::None, true, 5, 1, 0, false, 0},
    // Eleven dishes locked meet the gentlest chef; the win unlocks the first of them.
    {"won_unlocks_a_dish", false, false, 11, 0, Cooking::Well, Coins::All, true, 1, 1, 0, false, 10},
    // Three locked meet the fastest chef, who scores 10 too and is quicker: lost on time with 10 points.
    {"lost_on_time_with_ten", false, false, 3, 0, Cooking::Well, Coins::None, false, 5, 0, 1, true, 3},
    // Cooked badly against it: lost on points.
    {"lost_cooking_badly", false, false, 3, 0, Cooking::Badly, Coins::None, false, 5, 0, 1, false, 3},
    // Come from the inn: the Japanese record and dish; the win unlocks the first of its locked dishes.
    {"japanese_won_unlocks_a_dish", false, true, 11, 0, Cooking::Well, Coins::None, true, 1, 1, 0, false, 10},
};

class ChallengePlay : public DrivenScene, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Start("challenge/challenge.scene", "challenge", [](Pantrovia::Host::Options& o) { o.language = "en"; });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    const Case& c = GetParam();
    auto kind = c.japanese ? Pantrovia::RestaurantType::日式 : Pantrovia::RestaurantType::西式;
    auto record = Record();
    auto catalogue = Pantrovia::ResourcesLoader::LoadFoodScriptsObject(kind);
    ASSERT_TRUE(catalogue);
    auto& food = record->FoodData;
    food.LockFoodLists.clear();
    food.UnlockFoodLists.clear();
    int n = int(catalogue->Items.size());
    for (int i = 0; i < n; ++i)
      (i < n - c.locked ? food.UnlockFoodLists : food.LockFoodLists).push_back(catalogue->Items[size_t(i)]);
    food.IsAllUnlck = c.locked == 0;
    food.IsTakeNewFoodItem = false;
    record->FreeChallengeTimes = c.freeTries;
    record->ContinueWinChallengeCount = record->ContinueLoseChallengeCount = 0;
    if (c.japanese)
      PlayerStorageData::SetJapaneseRestaurantData(record);
    else
      PlayerStorageData::SetWesternRestaurantData(record);
    PlayerStorageData::SetCoinCount(100);
    _firstLocked = c.locked > 0 ? food.LockFoodLists.front().ItemName : std::string();
    _unlockedBefore = int(food.UnlockFoodLists.size());
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 1800)) << "no map";
    // The inn's room comes with its package, which the game fetches by itself on wifi.
    if (c.japanese) {
      auto packageHere = [] {
        auto* downloader = Pantrovia::YumbriaDownloader::Instance();
        return downloader && downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅);
      };
      ASSERT_TRUE(StepUntil(packageHere, 60 * 60)) << "the inn's package came";
    }
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  /// The record of the case's restaurant.
  static std::shared_ptr<Pantrovia::Data::Restaurant::RestaurantData> Record() {
    return GetParam().japanese ? PlayerStorageData::JapaneseRestaurantData()
                               : PlayerStorageData::WesternRestaurantData();
  }
  static CookChallengeManager* Manager() { return CookChallengeManager::Current(); }
  static Pantrovia::Cook::CookChallengeUIManager* Screens() {
    return clay::Object::FindObjectOfType<Pantrovia::Cook::CookChallengeUIManager>();
  }
  static std::string Stage() { return Manager() ? Manager()->Stage() : std::string(); }
  /// Whether the opponent's middle stands inside the picture its window beside the timer films.
  static bool OpponentInItsWindow() {
    auto* screens = Screens();
    auto* ai = Manager() ? Manager()->AI() : nullptr;
    if (!screens || !screens->OpponentCamera || !ai) return false;
    const clay::Camera& camera = *screens->OpponentCamera;
    glm::vec3 at = camera.WorldToScreenPoint(ai->GetTransform().Position() + glm::vec3(0, .5f, 0));
    glm::vec2 size = camera.TargetSize();
    return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
  }
  template <typename F>
  bool PlayUntil(F done, int frames) {
    for (int played = 0; played < frames; played += 60) {
      if (done()) return true;
      Run("play 60");
    }
    return done();
  }
  /// Cooks the challenge's dish as a child who presses Done at once on every step.
  void CookBadly() {
    Pantrovia::Drive::Hands& hands = _hands;
    ASSERT_TRUE(StepUntil([&] { return Stage() == "cooking" && Pantrovia::Cook::AllOrderManager::Current(); },
                          60 * 30));
    auto* board = Pantrovia::Cook::AllOrderManager::Current();
    ASSERT_FALSE(board->OrderItemList.empty());
    std::string dish = board->OrderItemList.front()->DishName();
    ASSERT_TRUE(StepUntil([&] { return hands.Target("Items/" + dish).has_value(); }, 60 * 10));
    Run("step 30");
    ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, dish));
    for (int guard = 0; guard < 12 && Stage() == "cooking"; ++guard) {
      auto* line = board->CurentOrder ? board->CurentOrder->Order.Get() : nullptr;
      if (!line || line->GetCookableSteps().empty()) break;
      std::string name = line->GetCookableSteps().front()->Step()->StepName;
      ASSERT_TRUE(StepUntil([&] { return hands.Target("Steps/" + name).has_value(); }, 60 * 20)) << name;
      auto* step = Pantrovia::Drive::StartStep(hands, name);
      ASSERT_TRUE(step) << name;
      clay::Ref<Pantrovia::Cook::CookStepControlBase> ref(step);
      // A bar that waits for the first action to show (the cola's) is worked; every other one is left red.
      if (!hands.Target("DoneBody/Done")) {
        ASSERT_TRUE(Pantrovia::Drive::WorkStep(hands, *step));
      }
      if (ref && !ref->IsDone()) {
        ASSERT_TRUE(Pantrovia::Drive::PressDone(hands, *ref));
      }
      Run("step 60");
    }
  }
  /// Taps every coin of the rain that has landed, as a child catching all of them.
  void CatchEveryCoin() {
    auto* rain = CoinGenerator::Instance();
    auto* cam = clay::Camera::Main();
    if (!rain || !cam) return;
    for (auto* coin : rain->GetObject().GetComponentsInChildren<CoinItem>()) {
      if (coin->IsCollected) continue;
      glm::vec3 at = cam->WorldToScreenPoint(coin->GetTransform().Position());
      int x = int(at.x), y = int(float(clay::Screen::Height()) - at.y);
      if (at.z <= 0 || x < 0 || y < 0 || x >= clay::Screen::Width() || y >= clay::Screen::Height()) continue;
      Tap({x, y}, 1);
    }
  }
  std::string _firstLocked;
  int _unlockedBefore = 0;
  GameHands _hands{*this};
};

TEST_P(ChallengePlay, PlayedByTouchesItSavesWhatTheRulesSay) {
  const Case& c = GetParam();
  if (c.fromMap) {
    Run("goal challenge");
    ASSERT_TRUE(PlayUntil([&] { return Scene() == "小游戏选择(暂用)"; }, 60 * 120))
        << "the select screen never opened";
    Run("step 60");
    Shot("select");
    ASSERT_TRUE(PlayUntil([&] { return Scene() == kChallenge; }, 60 * 120)) << "the challenge never opened";
  } else {
    Run("goal challenge");
    PlayerStorageData::SetLastProjectSceneName(c.japanese ? "日式餐厅内景" : kInterior);
    clay::SceneManager::LoadScene(kChallenge);
    ASSERT_TRUE(StepUntil([&] { return Scene() == kChallenge; }, 120));
  }
  ASSERT_TRUE(Manager());
  EXPECT_EQ(Manager()->RestaurantType,
            c.japanese ? Pantrovia::RestaurantType::日式 : Pantrovia::RestaurantType::西式);
  EXPECT_EQ(Manager()->AIIndex, c.aiLevel);
  if (c.cooking == Cooking::Badly)
    CookBadly();
  else
    ASSERT_TRUE(PlayUntil([&] { return Stage() == "showing"; }, 60 * 240))
        << "never cooked; stage " << Stage();
  ASSERT_TRUE(StepUntil([&] { return Manager() && Manager()->IsDecided(); }, 60 * 30)) << "no decision";
  EXPECT_EQ(Manager()->LastDecision().PlayerWins, c.wins) << "row " << Manager()->LastDecision().Row;
  ASSERT_TRUE(StepUntil([&] { return Stage() == (c.wins ? "won" : "lost"); }, 60 * 30)) << Stage();
  if (c.wins) {
    ASSERT_TRUE(StepUntil(
        [&] { return CoinGenerator::Instance() && CoinGenerator::Instance()->SpawnedCount() > 0; }, 60 * 15));
    if (c.coins == Coins::All)
      for (int i = 0; i < 12 && Scene() == kChallenge; ++i) {
        Run("step 20");
        CatchEveryCoin();
      }
  }
  // The rain, its sweep and the count into the coin bar, then the restaurant the challenge came from.
  ASSERT_TRUE(StepUntil([&] { return Scene() == (c.japanese ? kInn : kInterior); }, 60 * 90))
      << "never back in the restaurant: " << Scene();
  auto record = Record();
  EXPECT_EQ(record->IsWinChallenge, c.wins);
  EXPECT_EQ(record->ContinueWinChallengeCount, c.wonInRow);
  EXPECT_EQ(record->ContinueLoseChallengeCount, c.lostInRow);
  EXPECT_EQ(record->FreeChallengeTimes, c.freeTries) << "free tries never fall";
  EXPECT_EQ(int(record->FoodData.LockFoodLists.size()), c.lockedAfter);
  EXPECT_EQ(int(record->FoodData.UnlockFoodLists.size()), _unlockedBefore + (c.locked - c.lockedAfter));
  if (c.wins && c.locked > 0) {
    EXPECT_EQ(record->FoodData.UnlockFoodLists.back().ItemName, _firstLocked);
    EXPECT_TRUE(record->FoodData.IsTakeNewFoodItem);
  }
  if (!c.wins) {
    if (c.tenPointTimeSet) {
      EXPECT_GT(record->LoseTenScoreCookTime, 10);
    } else {
      EXPECT_EQ(record->LoseTenScoreCookTime, -1);
    }
  }
  // The reward is paid once and whole, caught or not.
  EXPECT_EQ(PlayerStorageData::CoinCount(), 100 + (c.wins ? 200 : 0));
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// A picture of each of the challenge's screens, cooked by the hands to a win against the gentlest chef
// (PANTROVIA_SIZE gives the screen's shape, PANTROVIA_SHOTS where the pictures go).
class ChallengePictures : public ChallengePlay {};

TEST_P(ChallengePictures, EachScreen) {
  PlayerStorageData::SetLastProjectSceneName(kInterior);
  clay::SceneManager::LoadScene(kChallenge);
  ASSERT_TRUE(StepUntil([&] { return Scene() == kChallenge; }, 120));
  Run("step 420");
  Shot("1_stage");
  Run("step 300");
  Shot("2_opening");
  Run("step 30");
  Shot("3_versus");
  ASSERT_TRUE(StepUntil([&] { return Stage() == "cooking"; }, 60 * 10));
  Run("step 60");
  Shot("4_slip");
  // Before the dish is chosen the window already films the opponent waiting at its cart.
  EXPECT_TRUE(Screens() && Screens()->IsShowingOpponent()) << "the opponent's window as cooking opens";
  EXPECT_TRUE(OpponentInItsWindow()) << "the opponent in its window before the dish is chosen";
  GameHands hands(*this);
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());
  std::string dish = board->OrderItemList.front()->DishName();
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, dish));
  bool first = true;
  for (int guard = 0; guard < 12 && Stage() == "cooking"; ++guard) {
    auto* line = board->CurentOrder ? board->CurentOrder->Order.Get() : nullptr;
    if (!line || line->GetCookableSteps().empty()) break;
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    ASSERT_TRUE(StepUntil([&] { return hands.Target("Steps/" + name).has_value(); }, 60 * 20)) << name;
    auto* step = Pantrovia::Drive::StartStep(hands, name);
    ASSERT_TRUE(step) << name;
    if (first) {
      Run("step 40");
      Shot("5_cooking");
      EXPECT_TRUE(Screens() && Screens()->IsShowingOpponent()) << "the opponent's window while cooking";
      EXPECT_TRUE(OpponentInItsWindow()) << "the opponent in its window while cooking";
      first = false;
    }
    ASSERT_TRUE(Pantrovia::Drive::FinishStep(hands, *step)) << name;
    if (Stage() != "cooking") break;
    Run("step 40");
  }
  // The comparison lasts 3.2 s; its boards come up at 1.6 s.
  ASSERT_TRUE(StepUntil([&] { return Stage() == "comparing"; }, 60 * 20));
  Run("step 120");
  Shot("6_comparison");
  // The comparison's own card films the opponent; the window beside the timer is gone meanwhile.
  ASSERT_TRUE(Screens());
  EXPECT_FALSE(Screens()->IsShowingOpponent()) << "the opponent's window behind the comparison";
  ASSERT_TRUE(StepUntil([&] { return Stage() == "showing"; }, 60 * 20));
  Run("step 300");
  Shot("7_dish_show");
  // The two cooks hold their dishes up side by side: neither stands in front of the other.
  {
    auto* manager = CookChallengeManager::Current();
    auto* camera =
        manager->ShowDishCamera2 ? manager->ShowDishCamera2->GetComponent<clay::Camera>() : nullptr;
    ChallengeAI* ai = manager->AI();
    auto* chef = manager->ChefParent && manager->ChefParent->GetObject().ChildCount() > 0
                     ? &manager->ChefParent->GetObject().Child(0).GetTransform()
                     : nullptr;
    ASSERT_TRUE(camera && ai && ai->HoldDishPoint && chef);
    float apart = std::abs(camera->WorldToScreenPoint(chef->Position()).x -
                           camera->WorldToScreenPoint(ai->HoldDishPoint->Position()).x);
    EXPECT_GT(apart, 0.2f * float(clay::Screen::Width())) << "the opponent stands behind the chef";
  }
  ASSERT_TRUE(StepUntil([&] { return Stage() == "result"; }, 60 * 20));
  Run("step 330");
  Shot("8_result");
  ASSERT_TRUE(StepUntil([&] { return Stage() == "won"; }, 60 * 20));
  // The medal flies from the opponent into the chef's arms at a size a chef can hold: a medal the
  // size of the stage once filled the whole screen with gold for a second and a half.
  {
    auto* manager = CookChallengeManager::Current();
    auto* chef =
        manager->ChefParent && manager->ChefParent->GetObject().ChildCount() > 0
            ? manager->ChefParent->GetObject().Child(0).GetComponent<Pantrovia::Character::CharacterControl>()
            : nullptr;
    ASSERT_TRUE(chef && chef->Medal);
    auto* disc = chef->Medal->GetObject().GetComponentInChildren<clay::MeshRenderer>(true);
    ASSERT_TRUE(disc);
    float widest = 0;
    for (int frame = 0; frame < 200; frame += 4) {
      Run("step 4");
      if (!disc->GetObject().ActiveInHierarchy()) continue;
      glm::vec3 across = 2.f * disc->LocalBounds().Extents() * disc->GetTransform().LossyScale();
      widest = std::max({widest, across.x, across.y});
    }
    EXPECT_GT(widest, 0.05f) << "the medal was seen in flight";
    EXPECT_LT(widest, 0.5f) << "the medal in flight, metres across";
  }
  Shot("9_medal");
  Run("step 130");
  Shot("9_caught");
  Run("step 170");
  Shot("10_coins");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Win, ChallengePictures, testing::Values(kCases[1]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Cases, ChallengePlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Leaving the challenge at each of its stages: by the corner (the pause panel's way out while cooking),
// or by the screens' back button. The scene changes once, and nothing the challenge had waiting (the
// loss's return, the dish show's voice, the result) runs in the restaurant.
struct Leave {
  const char* name;
  const char* stage;  // left once the challenge reaches it
};
const Leave kLeaves[] = {
    {"opening", "opening"}, {"cooking", "cooking"}, {"showing", "showing"}, {"lost", "lost"}};

class ChallengeLeave : public DrivenScene, public testing::WithParamInterface<Leave> {
 protected:
  void SetUp() override {
    // Debug keys: C ends the cooking as if time were up.
    Start("challenge/challenge.scene", "challenge_leave", [](Pantrovia::Host::Options& o) {
      o.language = "en";
      o.debug = true;
    });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    // No free try: a dish not cooked loses.
    auto record = PlayerStorageData::WesternRestaurantData();
    record->FreeChallengeTimes = 0;
    PlayerStorageData::SetWesternRestaurantData(record);
    PlayerStorageData::SetLastProjectSceneName(kInterior);
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  static std::string Stage() {
    auto* m = CookChallengeManager::Current();
    return m ? m->Stage() : std::string();
  }
};

class ChallengeDrawnAhead : public DrivenScene {
 protected:
  void SetUp() override {
    Start("challenge/challenge.scene", "challenge_ahead",
          [](Pantrovia::Host::Options& o) { o.language = "en"; });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetLastProjectSceneName(kInterior);
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  // The challenge entered and played to the start of its cooking; null when it never got there.
  CookChallengeManager* UntilCooking() {
    clay::SceneManager::LoadScene(kChallenge);
    if (!StepUntil([&] { return Scene() == kChallenge; }, 120)) return nullptr;
    auto* manager = CookChallengeManager::Current();
    return StepUntil([&] { return manager->Stage() == "cooking"; }, 60 * 20) ? manager : nullptr;
  }
};

TEST_P(ChallengeLeave, LeavingAtAnyMomentLeavesNothingRunning) {
  const Leave& l = GetParam();
  clay::SceneManager::LoadScene(kChallenge);
  ASSERT_TRUE(StepUntil([&] { return Scene() == kChallenge; }, 120));
  std::string want = l.stage;
  if (want != "opening") {
    ASSERT_TRUE(StepUntil([&] { return Stage() == "cooking"; }, 60 * 20)) << Stage();
    Run("step 60");
    if (want != "cooking") {
      Run("key c");
      ASSERT_TRUE(StepUntil([&] { return Stage() == want; }, 60 * 30)) << "stage " << Stage();
    }
  } else {
    Run("step 120");
  }
  ASSERT_EQ(Stage(), want);
  Shot(want);
  if (want != "cooking") {
    // One back arrow at a time: off the kitchen the stage's own, and the corner is away.
    EXPECT_TRUE(Target("Canvas/Back").has_value());
    auto* ui = clay::Object::FindObjectOfType<Pantrovia::RestaurantCommonUIManager>();
    ASSERT_TRUE(ui && ui->PauseControl && ui->PauseControl->BackButton);
    EXPECT_FALSE(ui->PauseControl->BackButton->GetObject().ActiveInHierarchy())
        << "a second back arrow in the corner";
  }
  Run("events");  // forget what came before
  if (want == "cooking") {
    // Once the dish's slip is taken (its dimmed board lies over everything until then) the corner
    // pauses; the panel's way out leaves.
    GameHands hands(*this);
    auto* board = Pantrovia::Cook::AllOrderManager::Current();
    ASSERT_TRUE(board && !board->OrderItemList.empty());
    ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, board->OrderItemList.front()->DishName()));
    Run("step 60");
    ASSERT_TRUE(TapWhenStill("CommonUI/Pause/Corner"));
    ASSERT_TRUE(TapWhenStill("Panel/Board/Leave", 200));
  } else {
    ASSERT_TRUE(TapWhenStill("Canvas/Back"));
  }
  int loadings = 0;
  std::string last;
  for (int i = 0; i < 60 * 12; i += 10) {
    std::string now = Scene();
    if (now != last && now == "Loading") ++loadings;
    last = now;
    Run("step 10");
  }
  EXPECT_EQ(Scene(), kInterior);
  EXPECT_EQ(loadings, 1) << "the scene changed more than once";
  EXPECT_FALSE(CookChallengeManager::Current());
  // Left from the pause panel too: time runs and no channel stays paused.
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  auto& player = Pantrovia::AudioPlayManager::Instance()->Player();
  for (auto* channel :
       {player.EffectSound().get(), player.LoopEffectSound().get(), player.HumanVoiceSound().get()})
    if (channel) {
      EXPECT_FALSE(channel->IsPaused()) << "a channel stays paused in the restaurant";
    }
  // Nothing of the challenge spoke, played or returned in the restaurant.
  std::string events = Run("events").dump();
  for (const char* key : {"v08006", "v08007", "bgm19", "bgm20", "ctxs15006", "厨师挑战: result",
                          "厨师挑战: won", "厨师挑战: lost", "厨师挑战: showing"})
    EXPECT_EQ(events.find(key), std::string::npos) << key << " after leaving";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// Come in as the select screen brings it, behind the loading screen, each frame drawn as a window draws
// it: the loading screen draws the stage's states ahead, the worn cookers the stage puts on its stations
// by code too, so the stage's first drawing builds none of its own.
TEST_F(ChallengeDrawnAhead, TheStagesFirstDrawingMeetsNoNewDrawingState) {
  ASSERT_TRUE(clay::Graphics::Attached());
  Pantrovia::SceneLoadingManager::LoadScene(kChallenge);
  int loadingFrames = 0;
  for (int i = 0; i < 60 * 30 && Scene() != kChallenge; ++i) {
    Run("step 1");
    if (Scene() != kChallenge) {
      clay::Graphics::Draw(true);
      ++loadingFrames;
    }
  }
  ASSERT_EQ(Scene(), kChallenge);
  EXPECT_GT(loadingFrames, 30) << "no loading screen to draw ahead behind";
  Run("step 420");
  clay::GraphicsStats first = clay::Graphics::Draw(true);
  EXPECT_EQ(first.statesMet, 0) << "the slowest met first: " << first.slowestState;
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// A child slower than the opponent: once its time has come the opponent holds its dish up, and its window
// beside the timer turns to it there instead of filming its empty cart.
TEST_F(ChallengeDrawnAhead, TheOpponentsWindowKeepsTheOpponentInSightAtItsCartAndWithItsDish) {
  auto* manager = UntilCooking();
  ASSERT_TRUE(manager) << "the challenge never came to its cooking";
  Run("step 60");
  GameHands hands(*this);
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, board->OrderItemList.front()->DishName()));
  auto* screens = clay::Object::FindObjectOfType<Pantrovia::Cook::CookChallengeUIManager>();
  ChallengeAI* ai = manager->AI();
  ASSERT_TRUE(screens && screens->OpponentCamera && ai && ai->HoldDishPoint);
  auto inSight = [&] {
    glm::vec3 at = screens->OpponentCamera->WorldToScreenPoint(ai->HoldDishPoint->Position());
    glm::ivec2 size = screens->OpponentCamera->TargetSize();
    return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= float(size.x) && at.y <= float(size.y);
  };
  Run("step 120");
  EXPECT_TRUE(screens->IsShowingOpponent());
  EXPECT_TRUE(inSight()) << "at its cart";
  ASSERT_TRUE(StepUntil([&] { return ai->IsHoldingDish(); }, 60 * 240)) << "the opponent never got done";
  Run("step 30");
  EXPECT_TRUE(screens->IsShowingOpponent());
  EXPECT_TRUE(inSight()) << "holding its dish up";
  Shot("opponent_done");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// A child who waits at the start of cooking, the dish's slip untouched, is shown it: after a few idle
// seconds the board's hand taps on the slip, where a tap reaches the slip, as it does in the restaurant.
TEST_F(ChallengeDrawnAhead, AChildWaitingAtTheStartOfCookingIsShownTheSlip) {
  auto* manager = UntilCooking();
  ASSERT_TRUE(manager) << "the challenge never came to its cooking";
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto* hints = Pantrovia::Cook::GestureHintControl::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty() && hints);
  const std::string dish = board->OrderItemList.front()->DishName();
  const int idle = int(Pantrovia::Cook::AllOrderManager::kIdleHintSeconds * 60);
  Run(fmt::format("step {}", idle / 2));
  EXPECT_FALSE(board->IdleHintTarget()) << "no hand before the child has waited a while";
  ASSERT_TRUE(StepUntil(
      [&] {
        clay::Object* target = board->IdleHintTarget();
        return target && target->Path().ends_with("Items/" + dish) && hints->CurrentHint() &&
               hints->CurrentHint()->ActiveInHierarchy() && hints->IsTapping();
      },
      idle * 2))
      << "no hand taps on the slip";
  Shot("idle_slip");
  GameHands hands(*this);
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, dish)) << "the slip under the hand takes the tap";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// Seeds 441 to 443: a child starts a step of the challenge's dish (the save's guided dish, whose board
// slides out while a step works), swipes the row away from it and is left with neither the station nor
// a card. The board comes back with the swipe and the next card starts its step; the child cooks every
// other step and leaves the first under way with no card left to start. The built-in player, taking
// over, takes the camera back to it by its card, finishes it and the dish, and the challenge ends.
using ChallengeHalfCooked = ChallengeDrawnAhead;
TEST_F(ChallengeHalfCooked, ASwipeAwayFromAStepAtWorkBringsTheBoardBackAndTheDishIsFinished) {
  using Pantrovia::Cook::CookStepItemState;
  auto* manager = UntilCooking();
  ASSERT_TRUE(manager) << "the challenge never came to its cooking";
  Run("step 60");
  GameHands hands(*this);
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, board->OrderItemList.front()->DishName()));
  clay::Ref<Pantrovia::Cook::OrderManager> line(board->CurentOrder ? board->CurentOrder->Order.Get()
                                                                   : nullptr);
  ASSERT_TRUE(line);
  // The step left is one whose station no other step needs.
  std::vector<std::string> names;
  auto cookable = line->GetCookableSteps();
  bool leftChosen = false;
  for (auto* item : cookable) {
    auto kind = item->Step()->StepCookType;
    bool alone =
        std::ranges::count_if(cookable, [&](auto* o) { return o->Step()->StepCookType == kind; }) == 1;
    names.insert(alone && !leftChosen ? names.begin() : names.end(), item->Step()->StepName);
    leftChosen = leftChosen || alone;
  }
  ASSERT_TRUE(leftChosen) << "no step has a station of its own";
  ASSERT_GE(names.size(), 2u);
  clay::Ref<Pantrovia::Cook::CookStepControlBase> left(Pantrovia::Drive::StartStep(hands, names[0]));
  ASSERT_TRUE(left) << names[0];
  ASSERT_FALSE(board->IsShown()) << "the guided dish takes the board away while the step works";
  // The child swipes the kitchen row away from the station: the board is back within its slide.
  hands.Swipe({1100, 450}, -700, 0);
  Run("step 30");
  EXPECT_TRUE(board->IsShown()) << "the board stays away after the swipe";
  ASSERT_TRUE(hands.Target("Steps/" + names[1]).has_value()) << "no card to tap";
  // Every other step is cooked through, those it opens too; the first is left as it is.
  for (int cooked = 0; line && !line->GetCookableSteps().empty(); ++cooked) {
    ASSERT_LT(cooked, 12) << "the steps never run out";
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    auto* step = Pantrovia::Drive::StartStep(hands, name);
    ASSERT_TRUE(step) << name;
    ASSERT_TRUE(Pantrovia::Drive::FinishStep(hands, *step)) << name;
  }
  ASSERT_TRUE(line && left && !left->IsDone());
  ASSERT_TRUE(line->GetCookableSteps().empty());
  bool leftRunning = false;
  for (auto& item : line->Items())
    if (item && item->Step() && item->Step()->StepName == names[0])
      leftRunning = item->ItemState == CookStepItemState::制作中;
  ASSERT_TRUE(leftRunning) << "the first card stands for a step under way";
  // Its card takes the camera back to it.
  ASSERT_TRUE(Pantrovia::Drive::StartStep(hands, names[0]));
  EXPECT_TRUE(left->IsFocused()) << "the card of the step under way takes no tap";
  hands.Swipe({1100, 450}, -700, 0);
  Run("step 30");
  Run("goal challenge");
  auto stage = [] { return CookChallengeManager::Current() ? CookChallengeManager::Current()->Stage() : ""; };
  for (int played = 0; played < 60 * 240 && stage() == "cooking"; played += 60) Run("play 60");
  EXPECT_NE(stage(), "cooking") << "the dish was never finished";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, ChallengeLeave, testing::ValuesIn(kLeaves),
                         [](const testing::TestParamInfo<Leave>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
