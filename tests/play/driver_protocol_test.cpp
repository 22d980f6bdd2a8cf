/*
 * Drives a small scene built in code through the driver's text commands and checks the JSON that
 * comes back, so no baked content is needed. The fixture registers the scene, starts a driver and
 * turns each command line into a parsed answer; the tests then compare answers with the engine's
 * own state, such as the screen size or a click count. Frames advance only through step commands
 * here, so a test steps before it looks for anything in the scene. The touch test adds its own
 * raycaster and target provider to check hits and reported rectangles separately.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "driver.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/render/png.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

using nlohmann::json;

namespace {

class DriverProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep the folders of tests running side by side apart.
    auto dir = std::filesystem::temp_directory_path() /
               ("pantrovia-driver-test-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    clay::SceneManager::ResetRegistry();
    // The button gets a position, turn and scale that all differ from the defaults, so reading
    // back a default pose cannot pass for the real one.
    clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) {
      clay::Object* root = clay::Object::Create("Canvas");
      clay::Object* button = clay::Object::Create("StartButton", root);
      button->GetTransform().SetLocalPosition({1.5f, -2, 0});
      button->GetTransform().SetLocalEulerAngles({0, 90, 0});
      button->GetTransform().SetLocalScale({2, 2, 1});
    });
    Pantrovia::Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  // The driver goes first, while the scene registry it was started with still stands.
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  // Leaves "ok" unchecked, since some tests send lines that must be refused; an answer that is not
  // JSON throws and fails the test.
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(DriverProtocol, EveryAnswerCarriesTheCommonFields) {
  auto a = Run("step 2");
  EXPECT_TRUE(a["ok"]);
  EXPECT_EQ(a["frame"], 2);
  EXPECT_EQ(a["scene"], "Boot");
  EXPECT_EQ(a["faults"], 0);
  // Covers an empty line, an unknown command, missing or malformed arguments, and a size that
  // parses but is refused (8 by 8). Even a refusal must carry the common fields.
  for (const char* bad :
       {"", "fly 3", "step x", "step -1", "get Canvas", "size 1024", "size 8 8", "size 1024 x"}) {
    auto r = Run(bad);
    EXPECT_FALSE(r["ok"]) << bad;
    EXPECT_TRUE(r.contains("error")) << bad;
    EXPECT_TRUE(r.contains("frame") && r.contains("scene") && r.contains("faults")) << bad;
  }
}

TEST_F(DriverProtocol, FindAndGetReadTheScene) {
  Run("step 1");
  // Part of a name is enough: "Start" finds StartButton, and its parent Canvas does not match.
  auto f = Run("find Start");
  ASSERT_EQ(f["objects"].size(), 1u);
  EXPECT_EQ(f["objects"][0]["path"], "Canvas/StartButton");
  EXPECT_EQ(f["objects"][0]["components"][0], "Transform");
  auto g = Run("get Canvas/StartButton Transform");
  EXPECT_TRUE(g["ok"]) << g.dump();
  // A transform answers its local pose.
  EXPECT_EQ(g["fields"]["localPosition"], json::parse(R"({"x":1.5,"y":-2,"z":0})")) << g.dump();
  EXPECT_EQ(g["fields"]["localEulerAngles"], json::parse(R"({"x":0,"y":90,"z":0})")) << g.dump();
  EXPECT_EQ(g["fields"]["localScale"], json::parse(R"({"x":2,"y":2,"z":1})")) << g.dump();
  EXPECT_FALSE(Run("get Canvas/Nothing Transform")["ok"]);
}

TEST_F(DriverProtocol, SizeChangesTheScreenAndItsPictures) {
  Run("step 1");
  ASSERT_TRUE(Run("size 1024 768")["ok"]);
  Run("step 1");
  EXPECT_EQ(clay::Screen::Width(), 1024);
  EXPECT_EQ(clay::Screen::Height(), 768);
  auto file = std::filesystem::temp_directory_path() /
              ("pantrovia-driver-test-size-" + std::to_string(::getpid()) + ".png");
  auto shot = Run("shot " + file.string());
  if (shot["ok"]) {  // a run without a drawing context has no picture to measure
    auto png = clay::render::ReadPng(file.string());
    EXPECT_EQ(png.width, 1024);
    EXPECT_EQ(png.height, 768);
    std::filesystem::remove(file);
  }
}

TEST_F(DriverProtocol, EventsDrainOnceAndQuitEndsTheRun) {
  Run("step 1");
  auto e = Run("events");
  ASSERT_TRUE(e["events"].is_array());
  bool sawStart = false;
  for (auto& ev : e["events"]) sawStart |= ev["kind"] == "log";
  EXPECT_TRUE(sawStart);
  // The first read emptied the queue and no frame has run since, so nothing may be left.
  EXPECT_TRUE(Run("events")["events"].empty());
  EXPECT_TRUE(Run("quit")["ok"]);
  EXPECT_TRUE(driver->QuitRequested());
}

}  // namespace

namespace {

// A square button at the top left of the screen, found by a raycaster of its own.
struct Square : clay::Component, clay::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(clay::PointerEventData&) override { ++clicks; }
};

struct SquareRaycaster : clay::IPointerRaycaster {
  clay::Ref<clay::Object> square;
  // 100 x 100 pixels at the top left of the screen (whatever its size), in bottom-left pixels.
  void RaycastPointer(glm::vec2 p, std::vector<clay::PointerHit>& hits) override {
    // Bottom-left pixels grow upwards, so the top edge is the screen's height: at 720 high the
    // square takes y from 620 up to, but not including, 720.
    float top = float(clay::Screen::Height());
    if (p.x >= 0 && p.x < 100 && p.y >= top - 100 && p.y < top) hits.push_back({square, 0, 1});
  }
};

TEST_F(DriverProtocol, TouchesReachHandlersAndTargetsUseTopLeftPixels) {
  clay::RegisterComponent<Square>(clay::TypeRegistry::Module("tests"), "Tests.Square");
  Run("step 1");  // the start scene loads at the end of the first frame
  // Drops what the start logged or queued, so the touch count at the end covers this test alone.
  Run("events");
  auto* square = clay::Object::Create("Square")->AddComponent<Square>();
  SquareRaycaster raycaster;
  raycaster.square = &square->GetObject();
  clay::EventSystem::AddRaycaster(&raycaster);
  // The rectangle is given by its lower edge in bottom-left pixels, height - 100; the answer must
  // flip it to the upper edge, height - (height - 100) - 100 = 0.
  auto provider = clay::TouchTargets::AddProvider([&](std::vector<clay::TouchTarget>& out) {
    out.push_back(
        {clay::Ref<clay::Object>(&square->GetObject()), 0, float(clay::Screen::Height() - 100), 100, 100});
  });

  auto t = Run("targets");
  ASSERT_EQ(t["targets"].size(), 1u) << t.dump();
  EXPECT_EQ(t["targets"][0]["path"], "Square");
  EXPECT_EQ(t["targets"][0]["x"], 0);
  EXPECT_EQ(t["targets"][0]["y"], 0);
  EXPECT_EQ(t["targets"][0]["w"], 100);

  Run("down 0 50 50");
  Run("step 1");
  Run("up 0 50 50");
  Run("step 2");
  EXPECT_EQ(square->clicks, 1);
  Run("down 0 50 400");  // below the square: no click
  Run("step 1");
  Run("up 0 50 400");
  Run("step 2");
  EXPECT_EQ(square->clicks, 1);
  // Two presses and two releases make four, as the touch that missed the square is recorded too.
  int touches = 0;
  auto events = Run("events");
  for (auto& e : events["events"]) touches += e["kind"] == "touch";
  EXPECT_EQ(touches, 4);

  // The provider and the raycaster both refer to locals of this test, so they are taken out before
  // it returns.
  clay::TouchTargets::RemoveProvider(provider);
  clay::EventSystem::RemoveRaycaster(&raycaster);
}

}  // namespace
