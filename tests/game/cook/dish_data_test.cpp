/*
 * Checks how a recipe becomes a tree of steps, how scores map to faces, and how dish, bar and face
 * assets are read from disk. The tree and score tests use values built in code. The CookDataTest
 * ones write JSON into a temporary folder that SetUp makes the resource root, then ask
 * CookResources or FaceTool by name. Loaded assets and the face table are static state, so an
 * asset must be written before it is first asked for, and TearDown resets both.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_types.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/dish/face_tool.h"

using namespace Pantrovia::Cook;
using Pantrovia::CookType;

namespace {

CookStep Step(std::string name, std::vector<CookStep> sub = {}) {
  CookStep s;
  s.StepName = std::move(name);
  s.StepList = std::move(sub);
  return s;
}

// Keeps order and repeats, so a comparison also checks the sequence. Each node must hold a step:
// the root of a tree has null Data and cannot be passed here.
std::vector<std::string> Names(const std::vector<std::shared_ptr<CookStepTree>>& nodes) {
  std::vector<std::string> out;
  for (auto& n : nodes) out.push_back(n->Data->StepName);
  return out;
}

class CookDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types must be known before a test loads an asset, since the JSON names its type and
    // enumerators as text.
    clay::RegisterBuiltinTypes();
    RegisterCookTypes(clay::TypeRegistry::Module("app-main"));
    // A folder of each test's own: ctest runs tests in parallel processes.
    _root = std::filesystem::path(testing::TempDir()) /
            ("pantrovia_cook_data_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The folder is not created
    // here; Write makes the directories it needs.
    std::filesystem::remove_all(_root);
    clay::Resources::SetBuiltinRoot(_root);
    RegisterCookTypes(clay::TypeRegistry::Module("app-main"));
  }
  void TearDown() override {
    clay::Resources::Reset();
    FaceTool::Reset();
    std::filesystem::remove_all(_root);
  }
  void Write(const std::string& path, const std::string& text) {
    auto file = _root / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the test reads it. Binary mode writes the text byte for byte.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path _root;
};

}  // namespace

TEST(DishStepTree, MirrorsTheRecipeWithSubStepsBelowTheirStep) {
  DishData dish;
  // The burger: fry the patty after the tomato is cut and the lettuce peeled; fries on their own.
  dish.StepList = {Step("煎汉堡肉", {Step("切番茄"), Step("剥生菜")}), Step("炸薯条"), Step("炸薯条")};
  const auto& tree = dish.DishStepTree();
  ASSERT_EQ(tree->Nodes.size(), 3u);
  EXPECT_EQ(tree->Data, nullptr) << "the root holds no step";
  EXPECT_EQ(tree->Nodes[0]->Data->StepName, "煎汉堡肉");
  ASSERT_EQ(tree->Nodes[0]->Nodes.size(), 2u);
  EXPECT_EQ(tree->Nodes[0]->Nodes[1]->Data->StepName, "剥生菜");
  EXPECT_NE(tree->Nodes[1], tree->Nodes[2]) << "a step listed twice is two nodes";
  EXPECT_EQ(&dish.DishStepTree(), &tree) << "the tree is built once";
  // Three top-level steps and two sub-steps make 5; the root is not counted.
  EXPECT_EQ(CountSteps(*tree), 5);
  // Ready means nothing is left below the step: 煎汉堡肉 is held back by its two sub-steps, which are
  // listed in its place. Recipe order is kept and the fries appear twice.
  EXPECT_EQ(Names(GetReadySteps(tree)), (std::vector<std::string>{"切番茄", "剥生菜", "炸薯条", "炸薯条"}));

  // A copy can lose its done steps without touching the dish's own tree.
  auto copy = std::make_shared<CookStepTree>();
  // CopyTree fills a node that the caller made. With its sub-steps cleared the patty becomes ready
  // in the copy, while the dish's tree still has both, so the two share no child lists.
  CookStepTree::CopyTree(*tree, *copy);
  copy->Nodes[0]->Nodes.clear();
  EXPECT_EQ(Names(GetReadySteps(copy)), (std::vector<std::string>{"煎汉堡肉", "炸薯条", "炸薯条"}));
  EXPECT_EQ(tree->Nodes[0]->Nodes.size(), 2u);

  DishData empty;
  EXPECT_TRUE(empty.DishStepTree()->Nodes.empty()) << "a dish without steps is complete at once";
  EXPECT_TRUE(GetReadySteps(empty.DishStepTree()).empty());
}

TEST(ScoreFace, ChangesAboveEachThreshold) {
  // A threshold itself belongs to the lower face: 2.5 is still face 0 and 7.5 still face 1. The
  // burnt check shares the first bound, so 2.5 is burnt and 2.51 is not.
  for (auto [score, face] : {std::pair{0.f, 0}, {2.5f, 0}, {2.6f, 1}, {7.5f, 1}, {7.6f, 2}, {10.f, 2}})
    EXPECT_EQ(ScoreFaceLevel(score), face) << "score " << score;
  EXPECT_TRUE(IsBurntScore(2.5f));
  EXPECT_FALSE(IsBurntScore(2.51f));
}

TEST_F(CookDataTest, ADishAssetLoadsItsNestedStepsByEnumeratorNames) {
  Write("DataAssets/西式菜品/汉堡薯条.asset", R"({"type": "Pantrovia.Cook.DishData", "fields": {
    "DishName": "汉堡薯条", "Price": 12, "MainCookType": "铁板", "DishContainerType": "盘子",
    "AllCookTypeList": ["铁板", "油炸", "切"],
    "StepList": [{"StepName": "煎汉堡肉", "ID": "TBB", "StepCookType": "铁板", "BarDirection": "横",
                  "StepList": [{"StepName": "切番茄", "ID": "C01", "StepCookType": "切", "BarDirection": "竖"}]}]}})");
  // The file name is the dish's name and the folder follows from the restaurant type, here 西式菜品.
  auto dish =
      CookResources::LoadDishData(CookResources::DishFolder(Pantrovia::RestaurantType::西式), "汉堡薯条");
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->Price, 12);
  EXPECT_EQ(dish->AllCookTypeList, (std::vector<CookType>{CookType::铁板, CookType::油炸, CookType::切}));
  ASSERT_EQ(dish->StepList.at(0).StepList.size(), 1u);
  const CookStep& tomato = dish->StepList[0].StepList[0];
  EXPECT_EQ(tomato.StepCookType, CookType::切);
  EXPECT_EQ(tomato.BarDirection, ProgressBarDirection::竖);
  // Compares pointers: the folder spelled out by hand must lead to the very object loaded above. A
  // change made to a loaded dish would therefore reach all of its orders.
  EXPECT_EQ(dish, CookResources::LoadDishData("西式菜品", "汉堡薯条")) << "every order shares the asset";
  EXPECT_FALSE(CookResources::LoadDishData("西式菜品", "没有这道菜"))
      << "a missing dish is null, not a crash";

  // Parses the text directly, without a file. 蒸 is no enumerator of the cook type, and refusing it
  // keeps a misspelt kind from loading as some default.
  EXPECT_THROW(clay::ReadDataAsset(R"({"type": "Pantrovia.Cook.DishData", "fields": {"StepList": [
    {"StepCookType": "蒸"}]}})",
                                   "bad"),
               std::runtime_error)
      << "an unknown cook type is refused";
}

TEST_F(CookDataTest, AMissingBarRowFallsBackToAPlainBarNamedLikeTheRequest) {
  Write("DataAssets/进度条配置.asset", R"({"type": "Pantrovia.Cook.CookProgressBarData", "fields": {
    "ProgressBarDataList": [{"ID": "C01", "ColorType": "红黄绿", "Time": 6, "ColorWeights": [0, 0.5, 0.25, 0.25]},
                            {"ID": "C01", "ColorType": "绿红"}]}})");
  // Two rows carry this id with different colours, so 红黄绿 shows that the later duplicate is
  // ignored.
  ProgressBarDataItem row = CookResources::LoadProgressDataItem("C01");
  EXPECT_EQ(row.ColorType, CookProgressBarColorType::红黄绿) << "the first row with the id";
  EXPECT_EQ(row.Time, 6);
  EXPECT_EQ(row.ColorWeights, glm::vec4(0, 0.5f, 0.25f, 0.25f));

  ProgressBarDataItem missing = CookResources::LoadProgressDataItem("c01");
  EXPECT_EQ(missing.ID, "c01") << "ids match exactly, so another case is missing";
  EXPECT_EQ(missing.ColorWeights, ProgressBarDataItem::Fallback("").ColorWeights);
  // The fallback also has a running time above zero.
  EXPECT_GT(missing.Time, 0);
}

TEST_F(CookDataTest, FacesComeFromTheFaceAssetAndATooShortOneNamesItself) {
  Write("DataAssets/表情配置.asset",
        R"({"type": "Pantrovia.Cook.FaceData", "fields": {"FaceInfoList": []}})");
  // A try block is used because the message matters too: it must name the asset, so that whoever
  // edits the data knows which file is too short. The list is empty, so index 1 is out of range.
  try {
    FaceTool::GetFaceSprite(1);
    FAIL() << "a face asset without faces must be refused";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("表情配置"), std::string::npos) << e.what();
  }
}

TEST_F(CookDataTest, TheFaceTableIsReadAgainOnceTheAssetCacheForgetsIt) {
  // A game after another on a new drawing device must not keep the old game's face pictures.
  Write("DataAssets/表情配置.asset",
        R"({"type": "Pantrovia.Cook.FaceData", "fields": {"FaceInfoList": []}})");
  int reads = 0;
  // The event reports the path of each asset read, so the filter keeps other assets out of the
  // count.
  auto id = clay::Resources::Read().Add([&](std::type_index, const std::string& path) {
    if (path.find("表情配置") != std::string::npos) ++reads;
  });
  // The face list is empty, so each lookup throws; the exception is swallowed because only the
  // number of reads matters. The second ask shows that a failed lookup does not cause another
  // read.
  auto ask = [] {
    try {
      FaceTool::GetFaceSprite(0);
    } catch (const std::out_of_range&) {
    }
  };
  ask();
  ask();
  EXPECT_EQ(reads, 1) << "read once while the cache holds it";
  clay::Resources::ForgetAll();
  ask();
  EXPECT_EQ(reads, 2) << "read afresh after the cache forgot it";
  // The handler writes to the local variable reads, so it has to be removed before the test
  // returns.
  clay::Resources::Read().Remove(id);
}
