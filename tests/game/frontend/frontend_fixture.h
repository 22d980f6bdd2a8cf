#pragma once
// Scenes built in code over a save of the test's own: the frame loop, a fresh clock, the front end's
// types, the scene switch forgotten between tests, and the run's error lines collected.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../engine/scene/scene_fixture.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/save_fixture.h"
#include "game/frontend/frontend_types.h"
#include "game/frontend/loading/scene_loading_manager.h"

class FrontendTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    clay::RegisterBuiltinTypes();
    clay::RegisterSceneTypes();
    clay::SceneManager::ResetRegistry();
    clay::Engine::Reset();
    clay::Clock::Reset();
    clay::Faults::Reset();
    Pantrovia::RegisterFrontendTypes(clay::TypeRegistry::Module("app-main"));
    Pantrovia::SceneLoadingManager::Reset();
    Pantrovia::RestaurantCommonData::Reset();
  }
  void TearDown() override {
    clay::Engine::Reset();
    clay::SceneManager::ResetRegistry();
    Pantrovia::SceneLoadingManager::Reset();
    SaveFixture::TearDown();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) clay::Engine::Tick(1.0 / 60);
  }
  /// Runs frames until `done` or `limit` frames have passed; returns whether it came true.
  static bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      clay::Engine::Tick(1.0 / 60);
    }
    return done();
  }
  static std::string ActiveName() {
    clay::Scene* s = clay::SceneManager::ActiveScene();
    return s ? s->Name() : std::string();
  }
  /// A scene of one object of the scene's own name.
  static void PlainScene(const std::string& name, int buildIndex = -1) {
    clay::SceneManager::RegisterScene(name, buildIndex,
                                      [name](clay::Scene&) { clay::Object::Create(name + " root"); });
  }
  static void Enter(const std::string& name) {
    clay::SceneManager::LoadScene(name);
    Frames(1);
  }
};
