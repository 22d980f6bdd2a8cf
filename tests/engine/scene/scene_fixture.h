#pragma once
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

/// Each test starts with no scenes, a fresh clock and no faults.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clay::RegisterBuiltinTypes();
    clay::RegisterSceneTypes();
    clay::Engine::Reset();
    clay::Clock::Reset();
    clay::Faults::Reset();
  }
  void TearDown() override { clay::Engine::Reset(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) clay::Engine::Tick(1.0 / 60);
  }
};
