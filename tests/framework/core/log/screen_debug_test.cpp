#include "framework/core/log/screen_debug.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/platform.h"
#include "engine/input/screen.h"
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

// The messages stand at the foot of the screen, centred, with the newest lowest, and never climb past
// the lower half however many lines they wrap to; nothing dark is laid behind them (they were drawn from
// the middle of the screen downwards on a box that hid the buttons there).
TEST_F(ScreenDebugTest, TheMessagesStandAtTheFootOfTheScreenWithinItsLowerHalf) {
  clay::Platform::SetDebugBuild(true);
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(w);
    clay::Screen::SetSize(w, h);
    for (int i = 0; i < 5; ++i)
      ScreenDebug::Log("game_level:stageA-0 game_user_level:1 game_status0 game_duration0 line " +
                       std::to_string(i));
    Frames(1);
    clay::DebugGui::EndFrame();
    const auto& vertices = clay::DebugGui::ShownMesh().vertices;
    ASSERT_FALSE(vertices.empty());
    float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
    for (const auto& v : vertices) {
      lowest = std::min(lowest, v.position.y), highest = std::max(highest, v.position.y);
      left = std::min(left, v.position.x), right = std::max(right, v.position.x);
    }
    // Every message ends in a line feed, so the lowest line is an empty one, 30 pixels high.
    EXPECT_LT(lowest, 40) << "the text stands at the foot of the screen";
    EXPECT_LE(highest, h * 0.5f + 15 + 1) << "and stays within the lower half";
    EXPECT_NEAR((left + right) / 2, w / 2.0f, 30) << "centred";
    for (const auto& v : vertices) EXPECT_GT(v.color.w, 0.99f) << "no see-through box behind the text";
  }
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
