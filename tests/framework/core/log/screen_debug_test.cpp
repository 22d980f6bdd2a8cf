#include "framework/core/log/screen_debug.h"

#include <gtest/gtest.h>

#include "engine/base/platform.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/debug_gui.h"
#include "framework/core/console_capture.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

class ScreenDebugTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterFrameworkTypes();
    clay::DebugGui::Reset();
  }
  void TearDown() override {
    clay::Platform::Reset();
    clay::DebugGui::Reset();
    SceneTest::TearDown();
  }
  ConsoleCapture console;
};

TEST_F(ScreenDebugTest, ADebugBuildShowsTheLastMessagesAndPushesOutTheOldest) {
  clay::Platform::SetDebugBuild(true);
  for (int i = 1; i <= 6; ++i) ScreenDebug::Log("m" + std::to_string(i));
  EXPECT_EQ(ScreenDebug::GetIns().Shown(), "m2\nm3\nm4\nm5\nm6\n");
  EXPECT_EQ(console.At(clay::LogLevel::Info).size(), 6u);
  Frames(1);
  clay::DebugGui::EndFrame();
  EXPECT_EQ(clay::DebugGui::ShownCount(), 1u) << "the messages are drawn every frame";
  EXPECT_NE(clay::Object::Find(ScreenDebug::kObjectName), nullptr);
}

TEST_F(ScreenDebugTest, ACountBelowOneKeepsOneMessage) {
  clay::Platform::SetDebugBuild(true);
  ScreenDebug::SetMaximumMessageCount(0);
  ScreenDebug::Log("m1");
  ScreenDebug::Log("m2");
  EXPECT_EQ(ScreenDebug::GetIns().Shown(), "m2\n");
}

TEST_F(ScreenDebugTest, AReleaseBuildOnlyWritesToTheConsole) {
  ScreenDebug::Log("hidden");
  EXPECT_EQ(ScreenDebug::GetIns().Shown(), "");
  EXPECT_EQ(console.At(clay::LogLevel::Info), std::vector<std::string>{"hidden"});
  Frames(1);
  clay::DebugGui::EndFrame();
  EXPECT_EQ(clay::DebugGui::ShownCount(), 0u);
}

}  // namespace
}  // namespace Tovaro::Orn
