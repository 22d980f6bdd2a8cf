/*
 * Gives kitchen tests a running CookManager with stations they can set by hand and content that
 * loads by name. SetUp registers the types, points the resources at a temporary folder, fills it,
 * and only then builds the scene and runs one frame. A derived fixture has to call this SetUp
 * before it uses Write or the stations, because both are filled there. The pointers the fixture
 * keeps belong to scene objects and are valid for one test. TearDown resets the static resources,
 * profile and physics, so the next test starts afresh.
 */
#pragma once
// A small kitchen built in code: a camera, the row of stations (drink station, cutting board and the four
// cooker stations) with their row points, the kitchen area, the controller, and on disk the two bar
// templates, a bar settings asset and a test step template, as the bake writes them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bar_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/rules/restaurant_profile.h"

/// A step that only counts what the contract tells it.
class TestStep : public Pantrovia::Cook::CookStepControlBase {
 public:
  int focus = 0, ended = 0;
  glm::vec4 weights{0};
  // Hands back whatever the test stored in weights, which is all zero until then.
  glm::vec4 ResetColorWeights() override { return weights; }
  void GetFocus() override {
    // The base still handles the focus, so Focused reports its real state and not one kept by the
    // test.
    CookStepControlBase::GetFocus();
    ++focus;
  }
  /// A delayed call and a loop sound, as a step family member starts them.
  void StartLater(float s, std::function<void()> f) { Later(s, std::move(f)); }
  bool Focused() const { return _isFocused; }

 protected:
  void OnStepEnded() override { ++ended; }

 public:
  // The member lists are empty, so reflection knows the base class but not focus, ended or
  // weights.
  BOOST_DESCRIBE_CLASS(TestStep, (Pantrovia::Cook::CookStepControlBase), (), (), ())
};

class KitchenTest : public BarTest {
 protected:
  using CookType = Pantrovia::CookType;
  using Place = Pantrovia::Cook::CookPlaceBase;

  void SetUp() override {
    BarTest::SetUp();
    clay::RegisterGraphicsTypes();
    clay::RegisterPhysicsTypes();
    clay::Physics::Install();
    clay::RegisterTemplateLoader();
    clay::RegisterComponent<TestStep>(clay::TypeRegistry::Module("app-main"), "Tests.TestStep");
    // The test's name and the process id together give each test its own folder, even when test
    // processes run side by side.
    _root =
        std::filesystem::path(testing::TempDir()) /
        ("pantrovia_kitchen_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    clay::Resources::SetBuiltinRoot(_root);
    WriteContent();

    camera = clay::Object::Create("Main Camera")->AddComponent<clay::Camera>();
    camera->GetObject().SetTag("MainCamera");
    clay::Object* kitchen = clay::Object::Create("Kitchen");
    clay::Object* points = clay::Object::Create("CameraPoints", kitchen);
    // Tests pick stations by this order: 0 is the drink station, 1 the cutting board and 2 the pot
    // station.
    const CookType types[6] = {CookType::饮料机, CookType::切,   CookType::煮,
                               CookType::铁板,   CookType::油炸, CookType::烤箱};
    // The kitchen stays inactive while it is put together, so its components wake with their
    // points, cookers and station list already set.
    kitchen->SetActive(false);
    for (int i = 0; i < 6; ++i) {
      clay::Object* point = clay::Object::Create("Point", points);
      point->GetTransform().SetPosition({float(i), 1, -2});
      clay::Object* s = clay::Object::Create("Station", kitchen);
      // Station i stands at x = i, one unit from its neighbours, and its row point shares that x,
      // one unit up and two back.
      s->GetTransform().SetPosition({float(i), 0, 0});
      s->AddComponent<clay::BoxCollider>();
      auto* place = s->AddComponent<Place>();
      place->CookPlaceCookType = types[i];
      clay::Object* close = clay::Object::Create("CameraPoint", s);
      close->GetTransform().SetLocalPosition({0, 0.5f, -1});
      place->CameraPoint = &close->GetTransform();
      place->VProgressBarPoint = &clay::Object::Create("VBar", s)->GetTransform();
      place->HProgressBarPoint = &clay::Object::Create("HBar", s)->GetTransform();
      // Only stations 2 to 5 get a cooker, each of grade B with a Model child. The drink station
      // and the cutting board start without one.
      if (i >= 2) {
        clay::Object* cooker = clay::Object::Create("Cooker", s);
        clay::Object::Create("Model", cooker);
        place->Cooker = cooker->AddComponent<Pantrovia::Cook::CookerBase>();
        place->Cooker->CookerLevel = Pantrovia::CookerLevel::B;
      }
      stations.push_back(place);
    }
    auto* drag = kitchen->AddComponent<Pantrovia::Cook::CookAreaDragController>();
    drag->CameraPointsParent = &points->GetTransform();
    area = kitchen->AddComponent<Pantrovia::Cook::CookAreaController>();
    // The area's list has the same order as stations, so an index means the same place in both.
    for (auto* s : stations) area->CookPlaceList.emplace_back(s);
    kitchen->SetActive(true);
    cook = clay::Object::Create("CookManager")->AddComponent<Pantrovia::Cook::CookManager>();
    // Set by hand before the first frame, so the manager already has its area when that frame
    // runs.
    cook->_areaControl = area;
    Frames(1);
  }
  void TearDown() override {
    // The base part comes first, while the resources and physics are still installed; the folder
    // goes last.
    BarTest::TearDown();
    clay::Resources::Reset();
    Pantrovia::RestaurantProfile::Forget();
    clay::Physics::Reset();
    std::filesystem::remove_all(_root);
  }

  void Write(const std::string& path, const std::string& text) {
    auto file = _root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  /// The template writer keeps no transform kinds, so UI objects are marked as rectangles again here
  /// (as the kit writes them), or their graphics would replace their transforms while they wake.
  static void MarkRects(const clay::Object& o, nlohmann::ordered_json& j) {
    // Walks the object and its JSON side by side, matching children by index, so both must list
    // them in the same order. The loop stops at the shorter of the two, and a node without
    // "children" is a leaf.
    if (o.GetComponent<clay::RectTransform>()) j["transform"]["type"] = "RectTransform";
    if (!j.contains("children")) return;
    for (size_t i = 0; i < o.ChildCount() && i < j["children"].size(); ++i)
      MarkRects(o.Child(i), j["children"][i]);
  }
  static std::string TemplateText(const clay::Object& o) {
    // The ordered JSON type keeps the keys in the order the writer gave them, so only the marked
    // kinds differ from its text.
    auto j = nlohmann::ordered_json::parse(clay::WriteTemplate(o));
    MarkRects(o, j);
    return j.dump();
  }
  template <typename Bar>
  void WriteBar(const char* path, Pantrovia::Cook::ProgressBarDirection d) {
    // Builds a live bar, saves it and destroys it again. The path comes without its extension, and
    // the object's name follows the direction.
    auto* bar =
        MakeBar<Bar>(d == Pantrovia::Cook::ProgressBarDirection::横 ? "做菜进度条-横" : "做菜进度条-竖", d);
    Write(std::string(path) + ".tpl", TemplateText(bar->GetObject()));
    clay::Object::Destroy(&bar->GetObject());
  }
  void WriteContent() {
    WriteBar<Pantrovia::Cook::HorizontalProgressBar>("做菜/做菜进度条-横",
                                                     Pantrovia::Cook::ProgressBarDirection::横);
    WriteBar<Pantrovia::Cook::VerticalProgressBar>("做菜/做菜进度条-竖",
                                                   Pantrovia::Cook::ProgressBarDirection::竖);
    // Runs a frame after the two source bars are destroyed, before the rest of the content is
    // written.
    Frames(1);
    // C01 is the only row; LoadProgressDataItem answers any other id with its fallback row.
    Write("DataAssets/进度条配置.asset", R"({"type": "Pantrovia.Cook.CookProgressBarData", "fields": {
      "ProgressBarDataList": [{"ID": "C01", "ColorType": "红黄绿", "Time": 10}]}})");
    // The restaurant's profile: the kitchen's drink station takes its drink machine.
    Pantrovia::RestaurantProfile::Forget();
    Pantrovia::RegisterRestaurantProfileType(clay::TypeRegistry::Module("app-main"));
    // DrinkMachine names 可乐机, the same name under which CookerWearTest writes a template in 厨具/.
    Write("restaurants/western.asset", R"({"type": "Pantrovia.RestaurantProfile", "fields": {
      "Type": "西式", "DrinkMachine": "可乐机"}})");
    // The file name is the step's StepName. Only 切番茄 gets a template here, so a test that runs
    // another step writes its own, as CookerChooserTest does for 煮意面.
    clay::Object* step = clay::Object::Create("切番茄");
    step->AddComponent<TestStep>();
    Write("做菜/步骤/西式/切番茄.tpl", clay::WriteTemplate(*step));
    clay::Object::Destroy(step);
    Frames(1);
  }

  /// A cut step (or another kind) as the dish data holds it.
  static std::shared_ptr<const Pantrovia::Cook::CookStep> Step(
      std::string name, std::string id, CookType type,
      Pantrovia::Cook::ProgressBarDirection d = Pantrovia::Cook::ProgressBarDirection::竖) {
    // The step stands alone and is not added to a dish's StepList; the result is const, as a step
    // shared from a loaded dish would be.
    auto s = std::make_shared<Pantrovia::Cook::CookStep>();
    s->StepName = std::move(name);
    s->ID = std::move(id);
    s->StepCookType = type;
    s->BarDirection = d;
    return s;
  }
  TestStep* MakeStep(Place* at) {
    // The step hangs below the station's step point, and the scene owns it; the caller only
    // borrows the pointer.
    clay::Object* o = clay::Object::Create("Step", &at->CookStepPoint().GetObject());
    return o->AddComponent<TestStep>();
  }

  std::filesystem::path _root;
  clay::Camera* camera = nullptr;
  std::vector<Place*> stations;
  Pantrovia::Cook::CookAreaController* area = nullptr;
  Pantrovia::Cook::CookManager* cook = nullptr;
};
