// The kitchen's row played through the driver: every station stands with its cooker from the save,
// swipes walk the camera from station to station (the first one to a middle station), and a tap on an
// idle station brings the camera to its row point.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>
#include <functional>

#include "driver.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/cookers/oven_cooker.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cooker_progress_control.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;

namespace {

std::filesystem::path BakedContent() {
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (std::filesystem::exists(p / "build/baked/kitchen/kitchen.scene")) return p / "build/baked";
  return {};
}

/// Where a widget over the kitchen stands on the screen through the kitchen's camera, in pixels from the
/// bottom left.
struct ScreenBox {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  bool Within(float w, float h) const { return left >= 0 && right <= w && bottom >= 0 && top <= h; }
};
ScreenBox OnScreen(clay::RectTransform& rect) {
  ScreenBox box;
  for (glm::vec3 corner : rect.WorldCorners()) {
    glm::vec3 p = KitchenCamera::Main()->WorldToScreenPoint(corner);
    box.top = std::max(box.top, p.y), box.bottom = std::min(box.bottom, p.y);
    box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
  }
  return box;
}

class KitchenRow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
    // A data folder of each test's own, so tests run side by side.
    auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto data =
        std::filesystem::temp_directory_path() /
        fmt::format("pantrovia-kitchen-row-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    // The start-up runs to its end first, so the phone's splash is gone.
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    PrepareSave();
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    ASSERT_EQ(Run("step 30")["scene"], "Kitchen");
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  void FinishTheDish(float score, const std::string& shot);
  /// Changes the save before the kitchen opens.
  virtual void PrepareSave() {}
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    return a;
  }
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS")) Run(fmt::format("shot {}/{}.png", shots, name));
  }
  /// A quick sideways swipe across the middle of the screen: `dx` pixels a frame for four frames.
  void Swipe(int dx) {
    Run("down 1 640 500");
    Run("step 1");
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} 500", 640 + i * dx));
      Run("step 1");
    }
    Run(fmt::format("up 1 {} 500", 640 + 4 * dx));
    Run("step 30");
  }
  /// The camera stands where row point `index` is.
  void ExpectAtRowPoint(int index) {
    auto* area = clay::Object::FindObjectOfType<CookAreaController>();
    ASSERT_TRUE(area);
    ASSERT_EQ(area->CurrentPlaceIndex(), index);
    clay::Transform* point = &clay::Object::Find("Kitchen/CameraPoints")->Child(size_t(index)).GetTransform();
    glm::vec3 eye = KitchenCamera::Main()->GetTransform().Position();
    EXPECT_NEAR(glm::distance(eye, point->Position()), 0, 1e-3) << "row point " << index;
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(KitchenRow, EveryStationHoldsItsCookerAndSwipesWalkTheRowFromEndToEnd) {
  auto* area = clay::Object::FindObjectOfType<CookAreaController>();
  ASSERT_TRUE(area);
  ASSERT_EQ(area->CookPlaceList.size(), 6u);
  // A new save's cookers: the cola machine and the four grade-A cookers.
  const char* cookers[6] = {"可乐机", nullptr, "A级锅", "A级铁板锅", "A级油炸沙漏", "A级烤箱"};
  for (int i = 0; i < 6; ++i) {
    CookPlaceBase* place = area->CookPlaceList[size_t(i)].Get();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->CurrentState, CookPlaceState::可用) << place->GetObject().Name();
    if (!cookers[i]) continue;
    ASSERT_TRUE(place->Cooker) << place->GetObject().Name() << " has no cooker";
    EXPECT_TRUE(place->Cooker->GetObject().Name().starts_with(cookers[i]))
        << place->Cooker->GetObject().Name();
  }
  // The first swipe to the left goes to the fryer, whatever the camera showed; then on to the oven.
  Swipe(-40);
  ExpectAtRowPoint(4);
  Shot("row_4_fryer");
  Swipe(-40);
  ExpectAtRowPoint(5);
  Shot("row_5_oven");
  Swipe(-40);
  ExpectAtRowPoint(5);  // the end of the row
  for (int i = 4; i >= 0; --i) {
    Swipe(40);
    ExpectAtRowPoint(i);
    Shot(fmt::format("row_{}", i));
  }
  Swipe(40);
  ExpectAtRowPoint(0);
}

TEST_F(KitchenRow, EveryWesternDishComesOutNormalOrBurntUnderItsCatalogueNameWithItsPicture) {
  using Pantrovia::ResourcesLoader;
  const char* western[] = {"汉堡薯条",     "披萨薯条",     "千层肉卷",   "三明治",    "炸香蕉配土豆泥",
                           "甜甜圈",       "虾仁意面",     "烤鸡",       "炸鱼薯条",  "草莓松饼",
                           "培根土豆浓汤", "土豆饼配鸡腿", "肉酱焗意面", "红酒炖牛肉"};
  for (const char* name : western) {
    auto dish = ResourcesLoader::LoadDishData<DishData>("西式菜品", name);
    ASSERT_TRUE(dish) << name;
    EXPECT_TRUE(ResourcesLoader::GeFoodSprite(name)) << name << " has no picture";
    EXPECT_TRUE(dish->DishPicture) << name << " has no picture on its slip";
    // Every card on the dish's step line shows its food.
    std::function<void(const std::vector<Pantrovia::Cook::CookStep>&)> icons = [&](const auto& steps) {
      for (const auto& step : steps) {
        EXPECT_TRUE(!step.IngredientList.empty() && step.IngredientList.front())
            << name << ": the card of " << step.StepName << " has no icon";
        icons(step.StepList);
      }
    };
    icons(dish->StepList);
    for (bool burnt : {false, true}) {
      auto tmpl = ResourcesLoader::LoadFinishedDish(Pantrovia::RestaurantType::西式, name, burnt);
      ASSERT_TRUE(tmpl) << name << (burnt ? " burnt" : "");
      clay::Object* made = clay::Object::Instantiate(*tmpl);
      auto* finished = made->GetComponent<FinishedDishBase>();
      ASSERT_TRUE(finished) << name;
      // The customer eats only a dish whose name is the one ordered.
      EXPECT_EQ(finished->DishName, name);
      EXPECT_EQ(finished->DishContainerType, dish->DishContainerType) << name;
      ASSERT_TRUE(finished->Shadow) << name;
      EXPECT_FALSE(finished->Shadow->ActiveSelf()) << "the shadow shows only on the pass";
      clay::Object::Destroy(made);
    }
  }
}

/// A finished dish of `score`: the show presents it with its effect, then it waits on the pass.
void KitchenRow::FinishTheDish(float score, const std::string& shot) {
  auto* tryOut = clay::Object::FindObjectOfType<KitchenTryOut>();
  auto* kitchen = CookManager::Current();
  ASSERT_TRUE(tryOut && tryOut->Slip() && kitchen);
  bool burnt = score <= 2.5f;
  // The dish's steps are scored elsewhere; here its end: a slip whose dish scored `score`.
  tryOut->Slip()->FinalScore = score;
  kitchen->DoneDish(tryOut->Slip(), false);
  Run("step 60");
  auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>();
  ASSERT_TRUE(show) << "the kitchen makes its finished-dish show";
  ASSERT_TRUE(show->ShowPanel && show->ShowPanel->ActiveSelf());
  ASSERT_EQ(show->DishParent->GetObject().ChildCount(), 1u);
  clay::Object& shown = show->DishParent->GetObject().Child(0);
  auto* dish = shown.GetComponent<FinishedDishBase>();
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->DishName, "汉堡薯条");
  EXPECT_EQ(dish->Score, score);
  auto* model = clay::Object::Find(shown.Path() + "/Dish");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->GetComponent<clay::MeshRenderer>()->mesh,
            burnt ? "成品菜/模型/汉堡薯条_烧焦" : "成品菜/模型/汉堡薯条");
  EXPECT_EQ(show->GoodEffect->ActiveSelf(), !burnt);
  EXPECT_EQ(show->BadEffect->ActiveSelf(), burnt);
  Shot(shot);
  Run("step 360");
  EXPECT_FALSE(show->ShowPanel->ActiveSelf());
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->Dishes().size(), 1u);
  EXPECT_EQ(pass->Dishes()[0]->GetObject().Parent(), &pass->FinishedDishParentList[0]->GetObject());
  EXPECT_TRUE(pass->Dishes()[0]->Shadow->ActiveSelf());
  // From the kitchen's first view, the board's, the dish waits in sight below the step line.
  clay::Camera* camera = KitchenCamera::Main();
  clay::Transform& board = clay::Object::Find("Kitchen/CameraPoints")->Child(1).GetTransform();
  camera->GetTransform().SetPosition(board.Position());
  camera->GetTransform().SetRotation(board.Rotation());
  Run("step 1");
  const float width = float(clay::Screen::Width()), height = float(clay::Screen::Height());
  for (auto* r : pass->Dishes()[0]->GetObject().GetComponentsInChildren<clay::MeshRenderer>()) {
    glm::vec3 at = camera->WorldToScreenPoint(r->GetTransform().TransformPoint(r->LocalBounds().Center()));
    EXPECT_TRUE(at.x > width * .1f && at.x < width * .9f) << r->GetObject().Name() << " at x " << at.x;
    EXPECT_TRUE(height - at.y > height * .25f && height - at.y < height * .9f)
        << r->GetObject().Name() << " at y " << height - at.y;
  }
  Shot(shot + "_pass");
}

TEST_F(KitchenRow, AFinishedDishTurnsInFrontOfTheCameraThenWaitsOnThePass) { FinishTheDish(10, "dish_show"); }

TEST_F(KitchenRow, ADishScoredTwoAndAHalfComesOutBurntUnderSmoke) { FinishTheDish(2.5f, "dish_show_burnt"); }

/// A save whose cookers were bought with few uses left: grade D pot with 2, grade C iron plate with 1,
/// a grade-B basket with 5, and the oven of grade A owned for good.
class KitchenRowWorn : public KitchenRow {
 protected:
  void PrepareSave() override {
    using Pantrovia::Data::StorageData::PlayerStorageData;
    auto record = PlayerStorageData::WesternRestaurantData();
    auto& c = record->CookerData;
    c.Guo = Pantrovia::GuoType::D级锅;
    c.TieBanGuo = Pantrovia::TieBanGuoType::C级铁板锅;
    c.YouZhaShaLo = Pantrovia::YouZhaShaLouType::B级油炸沙漏;
    c.KaoXiang = Pantrovia::KaoXiangType::A级烤箱;
    c.UnLockCookers = {{"D级锅", 2}, {"C级铁板锅", 1}, {"B级油炸沙漏", 5}};
    c.UnLockUseForeverCookerNameList = {"A级烤箱"};
    // A cola machine bought by its uses, three of its five left.
    c.UnlockSeniorCookerList = {{"西式饮料机", 5}};
    c.CurrentDrinkMachineLifeTime = 3;
    PlayerStorageData::SetWesternRestaurantData(record);
  }
};

TEST_F(KitchenRowWorn, BoughtCookersStandWithTheirGradesAndShowTheirWear) {
  auto* area = clay::Object::FindObjectOfType<CookAreaController>();
  ASSERT_TRUE(area);
  struct Case {
    int station;
    const char* name;
    Pantrovia::CookerLevel level;
    int uses;
    float rust;
  };
  const Case cases[] = {{2, "D级锅", Pantrovia::CookerLevel::D, 2, .5f},
                        {3, "C级铁板锅", Pantrovia::CookerLevel::C, 1, 1.f},
                        {4, "B级油炸沙漏", Pantrovia::CookerLevel::B, 5, 0.f},
                        {5, "A级烤箱", Pantrovia::CookerLevel::A, -1, 0.f}};
  for (const Case& c : cases) {
    CookerBase* cooker = area->CookPlaceList[size_t(c.station)]->Cooker.Get();
    ASSERT_TRUE(cooker) << c.name;
    EXPECT_TRUE(cooker->GetObject().Name().starts_with(c.name)) << cooker->GetObject().Name();
    EXPECT_EQ(cooker->CookerLevel, c.level) << c.name;
    EXPECT_EQ(cooker->LifeTime, c.uses) << c.name;
    EXPECT_FLOAT_EQ(cooker->RustValue(), c.rust) << c.name;
  }
  // A step goes to the station whose cooker has the best grade; here each kind has one station.
  Swipe(40);
  Shot("worn_3_iron");
  Swipe(40);
  Shot("worn_2_pot");

  // A step ends on the worn pot: one of its two uses is spent and the bar over it counts down.
  CookPlaceBase* pot = area->CookPlaceList[2].Get();
  pot->SetUsing();
  pot->SetDone();
  Run("step 2");
  auto* bar = clay::Object::FindObjectOfType<CookerProgressControl>();
  ASSERT_TRUE(bar) << "the use bar shows over the pot";
  EXPECT_EQ(bar->ShownCount(), "2") << "first the uses it had";
  ASSERT_TRUE(bar->Image_Red && bar->Image_Green);
  EXPECT_TRUE(bar->Image_Red->GetObject().ActiveSelf() && !bar->Image_Green->GetObject().ActiveSelf())
      << "red with few uses left";
  EXPECT_FLOAT_EQ(bar->Image_Red->fillAmount, 0.5f) << "one of the pot's two uses left";
  Run("step 18");
  EXPECT_EQ(bar->Current(), 1);
  EXPECT_EQ(bar->ShownCount(), "1") << "then the uses left";
  // The number stands wholly on the screen, big enough to read from the kitchen's camera, at every shape.
  ASSERT_TRUE(bar->TimeCanUsedText);
  for (auto [w, h] : {std::pair{960, 720}, {1680, 720}, {1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 1");
    ScreenBox box = OnScreen(bar->TimeCanUsedText->GetRectTransform());
    EXPECT_GT(box.top - box.bottom, 0.06f * float(h))
        << w << "x" << h << ": the number is big enough to read";
    EXPECT_TRUE(box.Within(float(w), float(h))) << w << "x" << h;
  }
  Shot("worn_2_pot_use");
  using Pantrovia::Data::StorageData::PlayerStorageData;
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.UnLockCookers.at(0).lifeTime, 1);
  Run("step 90");
  EXPECT_FLOAT_EQ(pot->Cooker->RustValue(), 1) << "one use left: fully rusted";
  EXPECT_FALSE(clay::Object::FindObjectOfType<CookerProgressControl>()) << "the bar shrinks away";
  EXPECT_EQ(pot->CurrentState, CookPlaceState::可用);

  // Its last use: the pot vanishes in a puff, the station lacks a pot and its put mark comes up.
  pot->SetUsing();
  pot->SetDone();
  Run("step 30");
  Shot("worn_2_pot_vanish");
  Run("step 60");
  EXPECT_FALSE(pot->Cooker);
  EXPECT_EQ(pot->CurrentState, CookPlaceState::缺少厨具);
  EXPECT_TRUE(PlayerStorageData::WesternRestaurantData()->CookerData.Guo == Pantrovia::GuoType::无);
  ASSERT_TRUE(pot->PutMark);
  EXPECT_TRUE(pot->IsPutMarkShowing());
  Shot("worn_2_pot_gone");
}

// The cola machine bought by its uses counts them down over itself as the cookers do, out of five.
TEST_F(KitchenRowWorn, TheColaMachineCountsItsUsesOverItself) {
  auto* area = clay::Object::FindObjectOfType<CookAreaController>();
  ASSERT_TRUE(area);
  CookPlaceBase* drink = area->CookPlaceList[0].Get();
  ASSERT_TRUE(drink && drink->Cooker) << "the cola machine stands on the drink station";
  EXPECT_EQ(drink->Cooker->LifeTime, 3);
  for (int i = 0; i < 8 && area->CurrentPlaceIndex() != 0; ++i) Swipe(40);
  ASSERT_EQ(area->CurrentPlaceIndex(), 0) << "the camera walks the row to the drink station";
  drink->SetUsing();
  drink->SetDone();
  Run("step 20");
  auto* bar = clay::Object::FindObjectOfType<CookerProgressControl>();
  ASSERT_TRUE(bar && bar->TimeCanUsedText && bar->Image_Red);
  EXPECT_EQ(bar->ShownCount(), "2");
  EXPECT_NEAR(bar->Image_Red->fillAmount, 2.f / 5, 1e-4) << "two of five";
  Shot("worn_cola_use");
  EXPECT_TRUE(OnScreen(bar->TimeCanUsedText->GetRectTransform())
                  .Within(float(clay::Screen::Width()), float(clay::Screen::Height())))
      << "the number stands on the screen";
  EXPECT_EQ(drink->Cooker->LifeTime, 2);
}

// A worn oven rusts whole: its door, a model of its own, wears the body's rust.
TEST_F(KitchenRow, AWornOvensDoorRustsWithItsBody) {
  auto tmpl = Pantrovia::ResourcesLoader::LoadCookerTemplate("D级烤箱");
  ASSERT_TRUE(tmpl);
  clay::Object* oven = clay::Object::Instantiate(*tmpl, nullptr);
  Run("step 1");
  auto* cooker = oven->GetComponent<Pantrovia::Cook::OvenCooker>();
  ASSERT_TRUE(cooker && cooker->Door && cooker->CookerRenderer);
  cooker->CookerLevel = Pantrovia::CookerLevel::D;
  cooker->SetRustLevel(1, true);
  auto* door = cooker->Door->GetObject().GetComponent<clay::MeshRenderer>();
  ASSERT_TRUE(door);
  EXPECT_FLOAT_EQ(cooker->RustValue(), 1);
  EXPECT_FLOAT_EQ(door->SharedMaterial(0)->GetFloat("_Transitions"), 1) << "the door is as rusty as the body";
  EXPECT_EQ(door->SharedMaterial(0), cooker->CookerRenderer->SharedMaterial(0));
}

}  // namespace
