/*
 * Checks stored poses and the objects that live on across scenes, in a small engine that is
 * stepped by hand. ObjectPosition looks up a snapshot by its name and applies it to its own
 * transform, in world or local values, and to a camera if the snapshot holds one. The scene test
 * loads a second scene that brings its own copy of the persistent tool and expects the first to
 * remain alone. The fixture clears engine and scene registry around each test, because both are
 * shared state.
 */
#include "game/foundation/position/object_position.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "game/foundation/app/dont_destory_manager.h"

namespace {

using namespace Pantrovia;

class PersistentScene : public testing::Test {
 protected:
  void SetUp() override {
    clay::RegisterBuiltinTypes();
    clay::RegisterSceneTypes();
    clay::SceneManager::ResetRegistry();
    clay::Engine::Reset();
    clay::Clock::Reset();
    RegisterFoundationSceneTypes(clay::TypeRegistry::Module("app-main"));
    // An empty scene, loaded and ticked once, gives the tests an active scene to create their
    // objects in.
    Scene("First", 0, [](clay::Scene&) {});
    clay::SceneManager::LoadScene("First");
    Step();
  }
  void TearDown() override {
    clay::Engine::Reset();
    clay::SceneManager::ResetRegistry();
  }
  void Scene(const std::string& name, int index, std::function<void(clay::Scene&)> build) {
    clay::SceneManager::RegisterScene(name, index, std::move(build));
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) clay::Engine::Tick(1.0 / 60);
  }
};

TEST_F(PersistentScene, SnapshotsApplyTheFirstOfTheirNameInWorldOrLocalSpace) {
  clay::Object* parent = clay::Object::Create("Parent");
  // A scaled and shifted parent makes local and world values differ: local x 0.5 lands at 10 + 2 x
  // 0.5 = 11.
  parent->GetTransform().SetLocalScale({2, 2, 2});
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  clay::Object* holder = clay::Object::Create("Holder", parent);
  auto* poses = holder->AddComponent<ObjectPosition>();
  TransformInformation kitchen;
  kitchen._desc = "厨房";
  kitchen._position = {1, 2, 3};
  kitchen._localPosition = {0.5f, 0, 0};
  kitchen._localScale = {3, 3, 3};
  // Same name with another position, so applying the wrong entry would show as 9, 9, 9.
  TransformInformation second = kitchen;
  second._position = {9, 9, 9};
  poses->_list = {kitchen, second};

  poses->SetInformation("厨房");
  EXPECT_EQ(holder->GetTransform().Position(), glm::vec3(1, 2, 3)) << "the first of the name";
  EXPECT_EQ(holder->GetTransform().LocalScale(), glm::vec3(3));
  poses->SetLocalInformation("厨房");
  EXPECT_EQ(holder->GetTransform().LocalPosition(), glm::vec3(0.5f, 0, 0));
  EXPECT_EQ(holder->GetTransform().Position(), glm::vec3(11, 0, 0)) << "placed by its local values";
  // An unknown name is no error: HasDesc says false and SetPosition returns null.
  EXPECT_FALSE(poses->HasDesc("大厅"));
  EXPECT_EQ(poses->SetPosition("大厅"), nullptr);
  EXPECT_EQ(TransformInformation()._desc, "初始");
}

TEST_F(PersistentScene, ACameraPartIsAppliedOnlyWhenTheSnapshotNamesACamera) {
  clay::Object* holder = clay::Object::Create("Holder");
  auto* poses = holder->AddComponent<ObjectPosition>();
  auto* own = clay::Object::Create("Own")->AddComponent<clay::Camera>();
  auto* other = clay::Object::Create("Other")->AddComponent<clay::Camera>();
  TransformInformation without;
  without._desc = "无相机";
  // Set although this snapshot has no camera, so that the 60 checked below proves the value is
  // ignored.
  without._fieldofView = 20;
  TransformInformation with = without;
  with._desc = "相机";
  // The snapshot's camera has two roles: it switches the camera part on, and it is the target when
  // the caller passes none. A camera passed in takes the values instead, and this one stays as it
  // was.
  with._camera = own;
  with._orthographic = true;
  poses->_list = {without, with};

  poses->SetInformation("无相机", false, nullptr, other);
  EXPECT_EQ(other->fieldOfView, 60) << "a snapshot without its own camera leaves the one passed in alone";
  poses->SetInformation("相机", false, nullptr, other);
  EXPECT_EQ(other->fieldOfView, 20);
  EXPECT_TRUE(other->orthographic);
  EXPECT_FALSE(own->orthographic);
  poses->SetInformation("相机");
  EXPECT_TRUE(own->orthographic);
}

TEST_F(PersistentScene, OnePersistentToolAndOneManagerAcrossScenes) {
  // Used for both scenes, so loading the second one creates a rival to the tool already kept.
  auto withTool = [](clay::Scene&) { clay::Object::Create("Keeper")->AddComponent<DontDestroyTool>(); };
  withTool(*clay::SceneManager::ActiveScene());
  DontDestroyTool* first = DontDestroyTool::Instance();
  ASSERT_NE(first, nullptr);
  Scene("Second", 1, withTool);
  DontDestoryManager::Instance()->Init();
  Step();
  clay::SceneManager::LoadScene("Second");
  // Two ticks, so that both the load and the removal of the second tool are over before the count.
  Step(2);
  EXPECT_EQ(DontDestroyTool::Instance(), first);
  EXPECT_EQ(clay::Object::FindObjectsOfType(clay::TypeOf<DontDestroyTool>()).size(), 1u);
  // A repeated Init must find the manager that came across from the first scene and not make
  // another.
  DontDestoryManager::Instance()->Init();
  EXPECT_EQ(clay::Object::FindObjectsOfType(clay::TypeOf<DontDestoryManager>()).size(), 1u);

  // Portrait is set first so that a change can be seen: losing the focus leaves it alone, and
  // gaining it turns on auto rotation with two of the four rotations allowed.
  clay::Screen::SetOrientation(clay::ScreenOrientation::Portrait);
  DontDestoryManager::Instance()->OnApplicationFocus(false);
  EXPECT_EQ(clay::Screen::Orientation(), clay::ScreenOrientation::Portrait);
  DontDestoryManager::Instance()->OnApplicationFocus(true);
  EXPECT_EQ(clay::Screen::Orientation(), clay::ScreenOrientation::AutoRotation);
  EXPECT_EQ(clay::Screen::Rotations(), (clay::Screen::AllowedRotations{false, false, true, true}));
}

}  // namespace
