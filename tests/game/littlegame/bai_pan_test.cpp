// Plating's table and plates on a small scene built in code: the table is topped up only to what a
// plate asks and keeps the options left from earlier plates, repeating foods only when there are fewer
// foods than options; a drop on the plate fills the outline of its food, refuses any other (or a second
// of a food whose outline is filled) and sends it home, and the last outline finishes the plate; the
// rank picks its round set; a plate finished after the race ended counts for nothing; and the bake
// refuses data that breaks plating's rules.
#include "game/littlegame/games/bai_pan/bai_pan_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/littlegame/games/bai_pan/bai_pan_types.h"
#include "game/littlegame/games/bai_pan/food_item_control.h"

namespace {

using namespace Pantrovia::LittleGame::BaiPan;
using Pantrovia::LittleGame::FoodDrop;

constexpr int kFoods = 9;

class BaiPanTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterBaiPanTypes(clay::TypeRegistry::Module("app-main"));
    auto* cam = clay::Object::Create("FoodCamera");
    cam->GetTransform().SetPosition({0, 0, -5});
    camera = cam->AddComponent<clay::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    // The table is made inactive and woken once its templates and camera are set, as a scene does.
    auto* o = clay::Object::Create("Table");
    o->SetActive(false);
    table = o->AddComponent<FoodItemControl>();
    table->FoodCamera = camera;
    table->FoodGeneratePoint = &clay::Object::Create("Generate", o)->GetTransform();
    table->MinX = -1.5f;
    table->MaxX = -0.1f;
    auto* templates = clay::Object::Create("Templates", o);
    for (int i = 0; i < kFoods; ++i) {
      auto* t = clay::Object::Create("Food" + std::to_string(i), templates);
      t->SetActive(false);
      auto* food = t->AddComponent<FoodItem>();
      food->Name = PlatingFoodName(i);
      table->_itemList.emplace_back(food);
    }
    auto* points = clay::Object::Create("Points");
    for (int i = 0; i < 5; ++i) slots.emplace_back(&clay::Object::Create("Slot", points)->GetTransform());
    o->SetActive(true);
    table->SetHitWrongCallback([this] { ++refused; });
    table->SetDoneOneCallback([this] { ++plates; });
  }
  std::set<PlatingFoodName> Kinds() const {
    std::set<PlatingFoodName> kinds;
    for (auto& o : table->Options()) kinds.insert(o->Name);
    return kinds;
  }
  FoodItem* OptionOf(PlatingFoodName name, FoodItem* besides = nullptr) const {
    for (auto& o : table->Options())
      if (o->Name == name && o.Get() != besides) return o.Get();
    return nullptr;
  }
  FoodItem* OptionNotOnThePlate() const {
    for (auto& o : table->Options()) {
      bool wanted = std::any_of(table->Targets().begin(), table->Targets().end(),
                                [&](auto& t) { return t->Name == o->Name; });
      if (!wanted) return o.Get();
    }
    return nullptr;
  }
  static void Drop(FoodItem& food, FoodDrop at) {
    food.OnDown();
    food.OnDrop(at);
  }

  clay::Camera* camera = nullptr;
  FoodItemControl* table = nullptr;
  std::vector<clay::Ref<clay::Transform>> slots;
  int refused = 0, plates = 0;
};

TEST_F(BaiPanTest, TheTableIsToppedUpToThePlatesAskAndKeepsWhatIsLeft) {
  table->GenerateExtraOptions(3);
  ASSERT_EQ(table->Options().size(), 3u);
  EXPECT_EQ(Kinds().size(), 3u) << "new options are different foods";
  std::vector<FoodItem*> first;
  for (auto& o : table->Options()) first.push_back(o.Get());
  table->GenerateExtraOptions(2);
  table->GenerateExtraOptions(3);
  ASSERT_EQ(table->Options().size(), 3u) << "a table that holds enough gets nothing";
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(table->Options()[i].Get(), first[i]) << "left in place";
  table->GenerateExtraOptions(12);
  ASSERT_EQ(table->Options().size(), 12u);
  EXPECT_EQ(int(Kinds().size()), kFoods) << "every food before any repeats";
  Frames(90);  // the last of nine new options lands 1.14 s after the top-up
  for (size_t i = 0; i < table->Options().size(); ++i) {
    FoodItem& o = *table->Options()[i];
    glm::vec3 at = o.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.z, -float(i) * FoodItemControl::kLayerDistance) << "option " << i << "'s depth";
    EXPECT_GE(at.x, table->GenerateXRange().x - 1e-4f);
    EXPECT_LE(at.x, table->GenerateXRange().y + 1e-4f);
    EXPECT_TRUE(o.CanDrag()) << "landed options can be dragged";
  }
}

TEST_F(BaiPanTest, APlateTakesItsOwnFoodsAndRefusesTheRest) {
  table->GenerateExtraOptions(12);  // three foods twice
  table->GenerateTarget(3, slots);
  Frames(60);
  ASSERT_EQ(table->Targets().size(), 3u);
  for (auto& t : table->Targets()) {
    EXPECT_TRUE(OptionOf(t->Name)) << "an outline shows a food on the table";
    EXPECT_FALSE(t->CanDrag()) << "an outline cannot be dragged";
  }
  // A food the plate does not want: refused, and home again, still an option.
  FoodItem* stranger = OptionNotOnThePlate();
  ASSERT_TRUE(stranger);
  glm::vec3 home = stranger->RestLocalPosition();
  stranger->GetTransform().SetLocalPosition(home + glm::vec3(0.3f, 0.2f, 0));
  Drop(*stranger, FoodDrop::Plate);
  Frames(30);
  EXPECT_EQ(refused, 1);
  EXPECT_LT(glm::distance(stranger->GetTransform().LocalPosition(),
                          glm::vec3(home.x, home.y, stranger->RestLocalPosition().z)),
            1e-3f)
      << "sent home";
  EXPECT_TRUE(stranger->CanDrag());
  // Two of one wanted food: the first fills its outline, the second is refused afterwards.
  FoodItem* twin = nullptr;
  PlatingFoodName twinned{};
  for (auto& t : table->Targets())
    if (FoodItem* a = OptionOf(t->Name); a && OptionOf(t->Name, a)) twin = a, twinned = t->Name;
  ASSERT_TRUE(twin) << "the twelve options repeat three foods";
  FoodItem* other = OptionOf(twinned, twin);
  Drop(*twin, FoodDrop::Plate);
  Frames(30);
  EXPECT_EQ(table->Targets().size(), 2u) << "its outline is filled";
  EXPECT_EQ(table->Placed().size(), 1u);
  Drop(*other, FoodDrop::Plate);
  Frames(30);
  EXPECT_EQ(refused, 2) << "a second of a food already placed is the wrong food";
  // A drop beside the plate is no fault; the rest fill the plate.
  Drop(*OptionOf(table->Targets().front()->Name), FoodDrop::Nothing);
  Frames(30);
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(plates, 0);
  while (!table->Targets().empty()) {
    Drop(*OptionOf(table->Targets().front()->Name), FoodDrop::Plate);
    Frames(30);
  }
  EXPECT_EQ(plates, 1) << "the last outline finishes the plate";
  // The next plate's outlines send the placed foods back to the spares.
  table->GenerateTarget(1, slots);
  EXPECT_TRUE(table->Placed().empty());
  EXPECT_GE(table->Spares(), 3);
}

TEST_F(BaiPanTest, TheRankPicksTheRoundSetAndTheArcadeCountsGroups) {
  struct Case {
    int rank, set;
  };
  for (auto c :
       {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{7, 2}, Case{8, 3}, Case{9, 3}})
    EXPECT_EQ(BaiPanMagager::RoundSetOf(c.rank, 0), c.set) << "rank value " << c.rank;
  EXPECT_EQ(BaiPanMagager::RoundSetOf(10, 2), 2) << "another rank keeps the set";
  std::vector<DifficaltyRoundData> groups{
      {Difficalty::难度1, 3}, {Difficalty::难度2, 3}, {Difficalty::难度3, 4}};
  for (auto [plates, round] :
       std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}})
    EXPECT_EQ(BaiPanMagager::ArcadeRoundOf(plates, groups), round) << plates << " plates";
}

TEST_F(BaiPanTest, APlateFinishedAfterTheRaceEndsCountsNothing) {
  auto* o = clay::Object::Create("Game");
  o->SetActive(false);
  auto* game = o->AddComponent<BaiPanMagager>();
  game->FoodItemContronInstance = table;
  game->DifficaltySetting = {{Difficalty::难度1, 1, 3}, {Difficalty::难度2, 2, 12}};
  game->DifficaltyRoundSetting.assign(
      4, LevelDifficaltyRoundData{{{Difficalty::难度1, 5}, {Difficalty::难度2, 5}}});
  game->GameMode = Pantrovia::GameMode::双人模式;
  game->IsEnter = true;
  game->InitDifficalty();
  ASSERT_EQ(game->PlateSequence().size(), 10u);
  game->SetRound(game->DifficaltySetting[1]);
  EXPECT_EQ(table->Options().size(), size_t(BaiPanMagager::kTwoPlayerOptions))
      << "two players get ten at most";
  game->OnDoneOnePlate();
  EXPECT_EQ(game->Score(), 1);
  game->CompleteCallback(false);
  Frames(60);
  for (auto& f : table->Options()) EXPECT_FALSE(f->CanDrag()) << "no food moves after the race";
  game->OnDoneOnePlate();
  EXPECT_EQ(game->Score(), 1) << "a late plate is ignored";
}

}  // namespace

namespace {

// The bake refuses plating data that breaks its rules: each case breaks one rule of a good game.
TEST_F(BaiPanTest, TheBakeRefusesDataThatBreaksTheRules) {
  auto* o = clay::Object::Create("Game");
  o->SetActive(false);
  auto* game = o->AddComponent<BaiPanMagager>();
  auto* hand = clay::Object::Create("Hand", o);
  game->HandAnim = hand->AddComponent<clay::Animator>();
  game->Plate = &clay::Object::Create("Plate", o)->GetTransform();
  auto* points = clay::Object::Create("Points", o);
  for (int i = 0; i < 5; ++i) clay::Object::Create("Slot", points);
  game->PlatePointParent = &points->GetTransform();
  game->FoodItemContronInstance = table;
  const std::vector<DifficaltyData> recipes{{Difficalty::难度1, 1, 3}, {Difficalty::难度2, 3, 5}};
  const std::vector<LevelDifficaltyRoundData> sets(
      4, LevelDifficaltyRoundData{{{Difficalty::难度1, 4}, {Difficalty::难度2, 6}}});
  const LevelDifficaltyRoundData arcade{{{Difficalty::难度1, 2}, {Difficalty::难度2, 3}}};
  auto reset = [&] {
    game->IsRound = true;
    game->DifficaltySetting = recipes;
    game->DifficaltyRoundSetting = sets;
    game->ArcadeModeDifficaltyRoundSetting = arcade;
  };
  reset();
  ASSERT_EQ(game->CheckContent(), std::nullopt) << *game->CheckContent();
  struct Case {
    const char* fault;
    std::function<void(BaiPanMagager&)> breakIt;
  };
  const Case cases[] = {
      {"IsRound", [](BaiPanMagager& g) { g.IsRound = false; }},
      {"round sets", [](BaiPanMagager& g) { g.DifficaltyRoundSetting.pop_back(); }},
      {"exactly 10",
       [](BaiPanMagager& g) { g.DifficaltyRoundSetting[2].LevelDifficaltyRoundList[0].RoundCount = 5; }},
      {"no recipe",
       [](BaiPanMagager& g) {
         g.ArcadeModeDifficaltyRoundSetting.LevelDifficaltyRoundList[0].Difficalty = Difficalty::难度5;
       }},
      {"outlines", [](BaiPanMagager& g) { g.DifficaltySetting[1].TargetNum = 6; }},
      {"options", [](BaiPanMagager& g) { g.DifficaltySetting[1].OptionNum = 2; }},
      {"arcade",
       [](BaiPanMagager& g) { g.ArcadeModeDifficaltyRoundSetting.LevelDifficaltyRoundList.clear(); }},
  };
  for (const Case& c : cases) {
    reset();
    c.breakIt(*game);
    auto fault = game->CheckContent();
    ASSERT_TRUE(fault) << c.fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

}  // namespace
