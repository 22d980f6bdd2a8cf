// The sandwich game's rules on a small scene built in code: a wanted sandwich is a bread, fillings that
// never repeat and a bread, as tall as its difficulty allows; the rank picks its round set and the arcade
// counts its runs; a stack offers its copies one after another and lies whole again after the last; and
// the plate takes only the wanted layer once the order stands in the bubble, refusing anything else; and
// the bake refuses data that breaks the game's rules.
#include "game/littlegame/games/make_sandwich/sandwich_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"
#include "game/littlegame/games/make_sandwich/sandwich_types.h"

namespace {

using namespace Pantrovia::LittleGame::MakeSandwich;
using I = IngredientType;

// Each test starts from the base class's scene set-up with the sandwich component types registered
// on top, before a test body adds any component.
class SandwichTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterSandwichTypes(clay::TypeRegistry::Module("app-main"));
  }
  static bool IsBread(I t) { return t == I::白面包 || t == I::绿面包 || t == I::三角面包; }
};

TEST_F(SandwichTest, AWantedSandwichIsBreadFillingsBread) {
  struct Case {
    int least, most;
  };
  // The first 2 list entries are the breads and the other four are fillings. As no filling may
  // repeat, 2 breads and 4 fillings make 6 layers the tallest sandwich this list can give, which
  // is the upper bound of the last case.
  Difficalty d{
      DifficaltyLevel::难度1, 2, {I::白面包, I::三角面包, I::黄瓜片, I::西红柿, I::培根, I::香肠片}, 0, 0};
  // One layer is a lone bread, which is bottom and top at once; two layers are bread on bread with
  // no filling.
  for (auto c : {Case{3, 3}, Case{1, 1}, Case{2, 2}, Case{4, 6}}) {
    d.MinOptionCount = c.least;
    d.MaxOptionCount = c.most;
    std::set<int> heights;
    std::set<I> tops, bottoms;
    // Both breads and every height must turn up within these draws, so the count is large: at even
    // odds, one of three heights is missed with a chance of about (2/3)^200.
    for (int draw = 0; draw < 200; ++draw) {
      auto layers = SandwichManager::DrawSandwich(d);
      SCOPED_TRACE(::testing::Message() << c.least << " to " << c.most << " layers, draw " << draw);
      ASSERT_GE(int(layers.size()), c.least);
      ASSERT_LE(int(layers.size()), c.most);
      heights.insert(int(layers.size()));
      ASSERT_TRUE(IsBread(layers.front()) && IsBread(layers.back())) << "bread at the bottom and on top";
      bottoms.insert(layers.front());
      tops.insert(layers.back());
      // With one layer, begin + 1 is already the end, so stepping the end back would give a
      // reversed range; the condition keeps it empty. With four layers the range covers indices 1
      // and 2.
      std::set<I> fillings(layers.begin() + 1, layers.end() - (layers.size() > 1 ? 1 : 0));
      for (size_t i = 1; i + 1 < layers.size(); ++i) EXPECT_FALSE(IsBread(layers[i])) << "a filling between";
      // The guard matters because size() is unsigned: for a single layer, size() - 2 would wrap to
      // a huge number.
      if (layers.size() > 2) {
        EXPECT_EQ(fillings.size(), layers.size() - 2) << "no filling twice";
      }
    }
    // For 4 to 6 layers this expects 6 - 4 + 1 = 3 different heights; for equal bounds it expects
    // one.
    EXPECT_EQ(int(heights.size()), c.most - c.least + 1) << "every height drawn";
    EXPECT_EQ(bottoms.size(), 2u) << "either bread at the bottom";
    if (c.most > 1) {
      EXPECT_EQ(tops.size(), 2u) << "and on top, drawn on its own";
    }
  }
}

TEST_F(SandwichTest, TheRankPicksTheRoundSetAndTheArcadeCountsRuns) {
  // The values sit at the edges of the bands: up to 2 gives set 0, 3 to 5 set 1, 6 to 9 set 2. The
  // value 10 is past the last band and falls back to set 0.
  for (auto [rank, set] :
       std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 0}})
    EXPECT_EQ(SandwichManager::RoundSetOf(rank), set) << "rank value " << rank;
  std::vector<DifficaltyRoundPair> pairs{{DifficaltyLevel::难度1, 2}, {DifficaltyLevel::难度2, 3}};
  // Rounds count from 1. The first pair lasts 2 sandwiches, so 0 and 1 made are in round 1 and 2
  // made opens round 2. The pairs are used up at 2 + 3 = 5, and from there on the last round
  // holds.
  for (auto [made, round] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 2}, {30, 2}})
    EXPECT_EQ(SandwichManager::ArcadeRoundOf(made, pairs), round) << made << " sandwiches";
}

TEST_F(SandwichTest, AStackOffersItsCopiesInTurnAndLiesWholeAfterTheLast) {
  IngredientItemList stack;
  for (int i = 0; i < 3; ++i)
    stack.IngredientList.emplace_back(clay::Object::Create("Copy")->AddComponent<IngredientItem>());
  stack.Reset();
  for (int i = 0; i < 3; ++i) {
    IngredientItem* offered = stack.GetFirstUsable();
    ASSERT_EQ(offered, stack.IngredientList[size_t(i)].Get()) << "copy " << i + 1 << " in turn";
    // Every copy is hidden as it is used, so the scale check at the end shows that the stack
    // brought them back.
    offered->Hide();
    stack.UseOne();
  }
  EXPECT_EQ(stack.GetFirstUsable(), stack.IngredientList[0].Get()) << "the first again";
  for (auto& copy : stack.IngredientList)
    EXPECT_EQ(copy->GetTransform().LocalScale().x, 1) << "all three lie there";
}

TEST_F(SandwichTest, ThePlateTakesOnlyTheWantedLayerOnceTheOrderStands) {
  auto* maker = clay::Object::Create("Maker")->AddComponent<MakeSandwichControl>();
  auto* o = clay::Object::Create("Grid");
  // The grid stays inactive until its cells have their types, copies and list places, so
  // activation finds it complete.
  o->SetActive(false);
  auto* grid = o->AddComponent<IngredientOptionsControl>();
  grid->MakeSandwichControl = maker;
  for (I type : {I::白面包, I::黄瓜片}) {
    auto* cellObject = clay::Object::Create("Cell", o);
    auto* cell = cellObject->AddComponent<OptionGridCollider>();
    cell->Type = type;
    cell->MakeSandwichControl = maker;
    // Two copies are needed: a stack of one would offer the same copy again after use, and the
    // check for a next copy would fail.
    for (int k = 0; k < 2; ++k)
      clay::Object::Create("Copy", cellObject)->AddComponent<IngredientItem>()->Type = type;
    grid->GridList.emplace_back(cell);
  }
  o->SetActive(true);
  int refused = 0;
  grid->Init([&] { ++refused; });
  grid->SetOptions({I::白面包, I::黄瓜片}, true);
  EXPECT_EQ(grid->OnOffer(), 2);
  grid->SetOptions({I::白面包}, false);
  EXPECT_EQ(grid->OnOffer(), 2) << "a cell is offered once";
  maker->SetTarget({I::白面包, I::黄瓜片, I::白面包});
  OptionGridCollider* bread = grid->GridList[0].Get();
  OptionGridCollider* cucumber = grid->GridList[1].Get();
  IngredientItem* first = bread->CurrentDragIngredient.Get();
  ASSERT_TRUE(first);
  // Before the bubble has expanded nothing is taken.
  maker->IsReady = false;
  // Bread is the wanted layer here, so this refusal comes from IsReady alone.
  grid->OnIngredientHitPlate(bread, first);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(maker->CurrentTargetIndex(), 0);
  maker->IsReady = true;
  // Cucumber is in the order but not yet due: the target index still stands at the bottom bread.
  grid->OnIngredientHitPlate(cucumber, cucumber->CurrentDragIngredient.Get());
  EXPECT_EQ(refused, 2) << "the wrong layer";
  EXPECT_EQ(maker->CurrentTargetIndex(), 0);
  // The copy refused earlier is accepted now, so a refusal does not use it up.
  grid->OnIngredientHitPlate(bread, first);
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(maker->CurrentTargetIndex(), 1) << "the bread is placed";
  EXPECT_EQ(maker->CurrentTargetType, I::黄瓜片);
  EXPECT_NE(bread->CurrentDragIngredient.Get(), first) << "the next copy is offered";
  EXPECT_EQ(first->GetTransform().LocalScale().x, 0) << "the used copy is hidden";
}

}  // namespace

namespace {

// The bake refuses sandwich data that breaks its rules: each case breaks one rule of a good game.
TEST_F(SandwichTest, TheBakeRefusesDataThatBreaksTheRules) {
  auto* o = clay::Object::Create("Game");
  o->SetActive(false);
  auto* game = o->AddComponent<SandwichManager>();
  game->MakeSandwichControl = clay::Object::Create("Maker", o)->AddComponent<MakeSandwichControl>();
  auto* gridObject = clay::Object::Create("Grid", o);
  auto* grid = gridObject->AddComponent<IngredientOptionsControl>();
  game->IngredientOptionsControl = grid;
  for (int i = 0; i < kIngredientTypes; ++i) {
    auto* cellObject = clay::Object::Create("Cell", gridObject);
    auto* cell = cellObject->AddComponent<OptionGridCollider>();
    cell->Type = I(i);
    clay::Object::Create("Copy", cellObject)->AddComponent<IngredientItem>()->Type = I(i);
    grid->GridList.emplace_back(cell);
  }
  // Bread may serve both ends, so one bread and one filling reach 3 layers, and two fillings reach
  // 4. Raising the second maximum to 5 would need a third filling.
  const std::vector<Difficalty> settings{
      {DifficaltyLevel::难度1, 1, {I::白面包, I::黄瓜片}, 3, 3},
      {DifficaltyLevel::难度2, 2, {I::白面包, I::绿面包, I::黄瓜片, I::西红柿}, 3, 4}};
  const DifficaltyRoundPairCount set{{{DifficaltyLevel::难度1, 5}, {DifficaltyLevel::难度2, 5}}};
  // Restores the settings the cases change, but not the grid's cell list. The case that removes a
  // cell must therefore stay last, or those after it would run with a cell short.
  auto reset = [&] {
    game->IsRound = true;
    game->DifficaltySetting = settings;
    game->ArcadeDifficaltySetting = settings;
    game->DifficaltyRoundSetting.assign(3, set);
    game->ArcadeRoundPair = {{DifficaltyLevel::难度1, 2}, {DifficaltyLevel::难度2, 2}};
  };
  reset();
  // The streamed message is evaluated only when the assertion fails, so the empty optional is not
  // dereferenced on success.
  ASSERT_EQ(game->CheckContent(), std::nullopt) << *game->CheckContent();
  struct Case {
    const char* fault;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"IsRound", [&] { game->IsRound = false; }},
      {"round sets", [&] { game->DifficaltyRoundSetting.pop_back(); }},
      {"exactly 10", [&] { game->DifficaltyRoundSetting[1].DifficaltyRoundPairCountList[1].Round = 4; }},
      {"no entry", [&] { game->ArcadeRoundPair[1].Level = DifficaltyLevel::难度6; }},
      {"never repeats", [&] { game->DifficaltySetting[1].MaxOptionCount = 5; }},
      {"least first", [&] { game->DifficaltySetting[0].MinOptionCount = 4; }},
      {"bread", [&] { game->ArcadeDifficaltySetting[0].BreadCount = 0; }},
      {"one cell", [&] { grid->GridList.pop_back(); }},
  };
  for (const Case& c : cases) {
    reset();
    c.breakIt();
    auto fault = game->CheckContent();
    ASSERT_TRUE(fault) << c.fault;
    // Matching part of the message shows that the data was refused for the rule this case broke,
    // not for some other one.
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

}  // namespace
