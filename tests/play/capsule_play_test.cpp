// The capsule machine played through the driver: a won mini-game challenge ends in one capsule tapped in
// the game's own scene and credited once; the appliance lottery scene gives a capsule and a free second
// one, started by the key C in debug builds only; and the rules' simulator, over ten thousand draws,
// gives the lottery settings' weights.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "driven_scene.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_draw_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/result/little_game_result_level_control.h"
#include "game/progression/collect_draw_piece_control.h"
#include "game/progression/draw/draw_manager.h"
#include "game/progression/draw/draw_simulator.h"

namespace {

using Pantrovia::CollectDrawPieceControl;
using Pantrovia::DrawItemType;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::Draw::DrawController;
using Pantrovia::Draw::DrawItemsConfig;
using Pantrovia::Draw::DrawManager;
using Pantrovia::Draw::DrawSimulator;
using Pantrovia::Draw::PrizeCoins;
using Pantrovia::LittleGame::CookDrawManager;

constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kEgg = "ShowEggPoint/Egg";

class CapsulePlay : public DrivenScene {
 protected:
  void StartGame(bool debug) {
    Start("draw/扭蛋抽奖.scene", debug ? "capsule_debug" : "capsule",
          [debug](Pantrovia::Host::Options& o) { o.debug = debug; });
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  /// Taps the presented capsule once it is armed; false when none comes within `frames`.
  bool TapCapsule(int frames = 600) {
    for (int i = 0; i < frames; i += 10) {
      auto* machine = clay::Object::FindObjectOfType<Pantrovia::Draw::EggMachineController>();
      if (machine && machine->IsArmed())
        if (auto at = Target(kEgg)) {
          Tap(*at, 2);
          return true;
        }
      Run("step 10");
    }
    return false;
  }
};

TEST_F(CapsulePlay, AWonChallengeEndsInOneCapsuleWhosePrizeIsCreditedOnce) {
  Start("frontend/map.scene", "capsule_won", [](Pantrovia::Host::Options& o) { o.language = "en"; });
  WaitForTitle();
  PlayerStorageData::SetIsFirstEnterGame(false);
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  auto games = PlayerStorageData::LittleGameData();
  games->IsEnterBaLuoBo = true;
  games->UsedLittleGameTypeName = {"爆米花",       "日式料理", "食物摆盘", "接水果", "切蔬菜",
                                   "传送带切东西", "做三明治", "火锅",     "切萝卜"};
  PlayerStorageData::SetLittleGameData(games);
  Restart();
  ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 1800));
  Pantrovia::CookGameStartManager::Instance()->CurrentMode = Pantrovia::GameMode::挑战模式;
  Run("goal littlegame 拔萝卜大赛 challenge");
  // The player plays the game to its result; the capsule machine then drops in.
  CookDrawManager* lottery = nullptr;
  for (int i = 0; i < 60 * 400 && !lottery; i += 30) {
    Run("play 30");
    lottery = clay::Object::FindObjectOfType<CookDrawManager>();
  }
  ASSERT_TRUE(lottery) << "the won challenge brought no capsule";
  EXPECT_NE(Scene().find("副本"), std::string::npos) << "in the game's own scene";
  int before = PlayerStorageData::CoinCount();
  Run("step 260");
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("machine_{}x{}", w, h));
    // The machine stands below the rank and its stars, which stay in sight while the capsule is drawn.
    auto* level = clay::Object::FindObjectOfType<Pantrovia::LittleGame::LittleGameResultLevelControl>();
    ASSERT_TRUE(level);
    clay::Object* shown = nullptr;
    for (auto& panel : {level->NormalLevelPanelObj, level->TopLevelPanelObj})
      if (panel && panel->ActiveInHierarchy()) shown = panel.Get();
    ASSERT_TRUE(shown) << "no rank shown over the result";
    auto* rank = dynamic_cast<clay::RectTransform*>(&shown->GetTransform());
    clay::Canvas* canvas = clay::Canvas::Of(*shown);
    ASSERT_TRUE(rank && canvas);
    float rankBottom = 1e9f;
    for (glm::vec3 c : rank->WorldCorners()) rankBottom = std::min(rankBottom, canvas->WorldToScreen(c).y);
    clay::Object* machine = lottery->GetObject().FindChild("Canvas/Stage/Machine");
    ASSERT_TRUE(machine);
    clay::Canvas* stage = clay::Canvas::Of(*machine);
    float machineTop = -1e9f;
    for (auto* r : machine->GetComponentsInChildren<clay::MeshRenderer>())
      if (auto mesh = r->GetMeshData())
        for (const glm::vec3& v : mesh->positions)
          machineTop = std::max(machineTop, stage->WorldToScreen(r->GetTransform().TransformPoint(v)).y);
    EXPECT_LT(machineTop, rankBottom) << "the capsule machine stands over the rank's stars";
  }
  ASSERT_TRUE(TapCapsule()) << "no capsule to tap";
  Run("step 110");
  Shot("prize");
  DrawItemType drawn = lottery->LastDraw().Type;
  // The result's buttons come back once the machine has gone; tapping on meanwhile changes nothing.
  ASSERT_TRUE(StepUntil([&] { return Target("Result/Buttons/Next").has_value(); }, 60 * 20));
  if (auto at = Target(kEgg)) Tap(*at, 30);
  Run("step 120");
  EXPECT_EQ(PlayerStorageData::CoinCount(), before + PrizeCoins(drawn))
      << Pantrovia::Utility::EnumName(drawn) << " paid once";
  EXPECT_FALSE(DrawController::IsTool(drawn)) << "the premium set is owned: coins or nothing";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(CapsulePlay, TheLotterySceneGivesACapsuleAndAFreeSecondOneStartedByTheDebugKey) {
  StartGame(true);
  LoadScene("扭蛋抽奖");
  Run("step 30");
  auto* lottery = DrawManager::Instance();
  ASSERT_TRUE(lottery);
  EXPECT_FALSE(CollectDrawPieceControl::IsFirstEnterDrawModule()) << "the first visit is over";
  EXPECT_EQ(CollectDrawPieceControl::ItemCollectState(DrawItemType::高级锅)[0], 1) << "the default piece";
  EXPECT_TRUE(CollectDrawPieceControl::GetNewCollectAllTypeList().empty());
  int notDrawn = CollectDrawPieceControl::GetItemNotDrawCount(DrawItemType::高级锅);
  Run("key C");
  int coins = PlayerStorageData::CoinCount();
  for (int draw = 0; draw < 2; ++draw) {
    ASSERT_TRUE(TapCapsule()) << "draw " << draw;
    Run("step 300");
    EXPECT_EQ(PlayerStorageData::CoinCount(), coins + PrizeCoins(lottery->LastDraw().Type))
        << "draw " << draw;
    coins = PlayerStorageData::CoinCount();
    if (draw == 0) {
      Shot("once_more");
      ASSERT_TRUE(Target("Canvas/OnceMore")) << "the free second draw is offered";
      ASSERT_TRUE(Target("Canvas/Return"));
      Tap(*Target("Canvas/OnceMore"));
    }
  }
  EXPECT_FALSE(Target("Canvas/OnceMore")) << "the second prize ends the lottery";
  EXPECT_EQ(CollectDrawPieceControl::GetItemNotDrawCount(DrawItemType::高级锅), notDrawn + 2)
      << "each draw counts for every tool in the pool";
  // A won tool piece (the owned premium set never comes out, but the collection still knows one) is
  // recorded once, and the first sets the flag.
  EXPECT_FALSE(CollectDrawPieceControl::IsGetFirstPiece());
  Pantrovia::Draw::RecordWonPiece(DrawItemType::西式可乐机, 1);
  EXPECT_TRUE(CollectDrawPieceControl::IsGetFirstPiece());
  EXPECT_EQ(CollectDrawPieceControl::ItemCollectState(DrawItemType::西式可乐机),
            (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(CapsulePlay, TheDebugKeyDoesNothingInAPlayersGame) {
  StartGame(false);
  LoadScene("扭蛋抽奖");
  Run("step 30");
  Run("key C");
  Run("step 400");
  auto* machine = clay::Object::FindObjectOfType<Pantrovia::Draw::EggMachineController>();
  ASSERT_TRUE(machine);
  EXPECT_FALSE(machine->IsShown());
  EXPECT_FALSE(machine->IsArmed());
}

TEST_F(CapsulePlay, TheSimulatorsTenThousandDrawsGiveTheSettingsWeights) {
  // Every draw writes the whole save for each tool it passes over: in memory, fifty thousand writes take
  // seconds rather than minutes.
  std::filesystem::path memory = "/dev/shm";
  std::filesystem::path folder = memory / fmt::format("pantrovia-simulator-{}", ::getpid());
  Start("draw/抽奖模拟.scene", "simulator", [&](Pantrovia::Host::Options& o) {
    o.debug = true;
    if (std::filesystem::is_directory(memory)) o.dataDir = folder.string();
  });
  LoadScene("抽奖模拟");
  Run("step 2");
  auto* simulator = DrawSimulator::Instance();
  ASSERT_TRUE(simulator);
  Run("step 2");
  Tap({640, 360}, 0);  // the button in the middle of the screen
  ASSERT_TRUE(simulator->IsDrawing());
  constexpr int kDraws = 10000;
  while (simulator->DrawCount() < kDraws) Run(fmt::format("step {}", kDraws - simulator->DrawCount()));
  // The settings' weights of what can come out: the tools weigh nothing once the pool is built.
  auto settings = Pantrovia::ResourcesLoader::LoadDrawData<DrawItemsConfig>();
  std::map<DrawItemType, float> weight;
  float sum = 0;
  for (auto& row : settings->ItemDataList) {
    weight[row->ItemType] = row->InitiakWeight;
    sum += row->InitiakWeight;
  }
  int n = simulator->DrawCount();
  for (auto [type, w] : weight) {
    float share = float(simulator->CountOf(type)) / float(n);
    EXPECT_NEAR(share, w / sum, .02) << Pantrovia::Utility::EnumName(type);
  }
  EXPECT_EQ(simulator->EmptyCount(), simulator->CountOf(DrawItemType::空));
  EXPECT_EQ(simulator->CoinCount(), simulator->CountOf(DrawItemType::金币1) * 10 +
                                        simulator->CountOf(DrawItemType::金币2) * 50 +
                                        simulator->CountOf(DrawItemType::金币3) * 100)
      << "the simulator counts its own amounts";
  // A pool that weighs nothing has no winner: its capsule is empty.
  for (auto& row : settings->ItemDataList) row->InitiakWeight = 0;
  auto* rules = DrawController::Instance();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(rules->DrawFromPool1().Type, DrawItemType::空);
  Stop();
  std::filesystem::remove_all(folder);
}

TEST_F(CapsulePlay, TheSimulatorIsADevelopersTool) {
  StartGame(false);
  CollectDrawPieceControl::AddCollect(DrawItemType::西式可乐机, 0, false);
  LoadScene("抽奖模拟");
  Run("step 5");
  Tap({640, 360}, 30);
  EXPECT_FALSE(DrawSimulator::Instance() && DrawSimulator::Instance()->IsDrawing());
  EXPECT_EQ(CollectDrawPieceControl::GetTotalPieceTypeCount(), 1) << "a player's collection is left alone";
}

}  // namespace
