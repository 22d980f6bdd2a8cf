// The sectioned stream's debug drawer: its labels, its picture of sections and writes by row, its buttons,
// and that only a debug build shows it and a stream that goes leaves it without a target.
#include "framework/content/download/sectioned_file_stream_debug_drawer.h"

#include <gtest/gtest.h>

#include "engine/base/platform.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/net/test_server.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/debug_gui.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using Drawer = SectionedFileStreamDebugDrawer;
using Mode = Drawer::TextMode;

TEST(SectionedFileStreamDebugDrawer, LabelsInEachTextModeAndTheModesTurnRound) {
  DebugBaseInfo section{250, 100};
  const std::pair<Mode, const char*> cases[] = {{Mode::Index, "#3"},
                                                {Mode::Start, "<250"},
                                                {Mode::StartPercent, "<25.0%"},
                                                {Mode::Size, "[100]"},
                                                {Mode::SizePercent, "[10.0%]"}};
  for (auto [mode, text] : cases) EXPECT_EQ(Drawer::Label(mode, 3, section, 1000), text);
  EXPECT_EQ(Drawer::Next(Mode::Index, -1), Mode::SizePercent);
  EXPECT_EQ(Drawer::Next(Mode::SizePercent, 1), Mode::Index);
}

class DrawerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterContentTypes();
    wasDebug = clay::Platform::IsDebugBuild();
    clay::Platform::SetDebugBuild(true);
    clay::Screen::SetSize(1280, 720);
    clay::Input::Reset();
    clay::DebugGui::Reset();
    drawer = clay::Object::Create("Drawer")->AddComponent<Drawer>();
    drawer->textModeShuffle = false;
  }
  void TearDown() override {
    clay::Platform::SetDebugBuild(wasDebug);
    clay::DebugGui::Reset();
    SceneTest::TearDown();
  }
  /// One frame of the drawer: its touches and its picture.
  void Frame() {
    clay::Input::BeginFrame();
    drawer->Update();
    clay::DebugGui::EndFrame();
  }
  void Tap(int button) {
    glm::vec2 at = drawer->Buttons({1280, 720})[size_t(button)].Center();
    clay::Input::QueueTouch(1, clay::TouchPhase::Began, at.x, at.y);
    Frame();
    clay::Input::QueueTouch(1, clay::TouchPhase::Ended, at.x, at.y);
    Frame();
  }
  /// The quads drawn in `color` (at any opacity: reads and writes fade).
  static int Quads(glm::vec4 color) {
    int n = 0;
    for (auto& v : clay::DebugGui::ShownMesh().vertices)
      n += glm::vec3(v.color) == glm::vec3(color) && v.color.w > 0;
    return n / 4;
  }
  Drawer* drawer = nullptr;
  bool wasDebug = false;
};

TEST_F(DrawerTest, DrawsSectionsAndWritesByRowUntilItsStreamGoes) {
  Frame();
  EXPECT_EQ(clay::DebugGui::ShownCount(), 7u) << "six buttons and the line asking for a target";

  clay::test::TempFolder folder;
  std::string file = (folder.Path() / "bundle").string();
  clay::test::WriteFile(file + "+0", std::string(300, 'a'));
  clay::test::WriteFile(file + "+600", std::string(100, 'b'));
  {
    SectionedFileStream stream(file, 1000);
    stream.SetDebugger(drawer->Debugger());
    const char bytes[10] = {};
    stream.Write(0, bytes, 10, 0, 10);
    Frame();
    // Each row is a fifth of the file: the first section fills the first row and half the second, the
    // other lies in the fourth.
    EXPECT_EQ(Quads(Drawer::kSectionColor), 3);
    EXPECT_EQ(Quads(Drawer::kOverflowedColor), 0);
    EXPECT_EQ(Quads(Drawer::kWriteColor), 1) << "the write, not yet faded";
    EXPECT_EQ(Quads(Drawer::kReadColor), 0);
  }
  Frame();
  EXPECT_EQ(clay::DebugGui::ShownCount(), 7u) << "the stream went: no target";
}

TEST_F(DrawerTest, ButtonsTurnTheModeSwitchTheTurnAndCloseTheDrawer) {
  Tap(1);
  EXPECT_EQ(drawer->textMode, Mode::Start);
  Tap(0);
  Tap(0);
  EXPECT_EQ(drawer->textMode, Mode::SizePercent);
  Tap(2);
  EXPECT_TRUE(drawer->textModeShuffle);
  Tap(5);
  EXPECT_FALSE(drawer->Enabled());

  clay::Platform::SetDebugBuild(false);
  auto* hidden = clay::Object::Create("Hidden")->AddComponent<Drawer>();
  EXPECT_FALSE(hidden->Enabled()) << "only a debug build shows the drawer";
}

}  // namespace
}  // namespace Tovaro::Orn
