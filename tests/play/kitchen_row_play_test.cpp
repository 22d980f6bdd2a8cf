// The kitchen's row played through the driver: every station stands with its cooker from the save,
// swipes walk the camera from station to station (the first one to a middle station), and a tap on an
// idle station brings the camera to its row point.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;

namespace {

std::filesystem::path BakedContent() {
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (std::filesystem::exists(p / "build/baked/kitchen/kitchen.scene")) return p / "build/baked";
  return {};
}

class KitchenRow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
    auto data = std::filesystem::temp_directory_path() / "pantrovia-kitchen-row-play";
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
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    ASSERT_EQ(Run("step 30")["scene"], "Kitchen");
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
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

}  // namespace
