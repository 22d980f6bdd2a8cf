// The debug tooling beside the log console: the on-screen trail keeps the last eleven lines in debug
// builds and nothing elsewhere; marked static methods become commands whose native button runs them on the
// main thread; the viewer's levels follow the engine's log types.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/platform.h"
#include "engine/reflect/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "ui/logcat/log_cat.h"

using namespace Tovaro::Orn;
using LogCat::LogType;
using LogCat::NLogType;

namespace {

class LogCatTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    clay::Platform::SetCurrent(clay::RuntimePlatform::Android);
    clay::Platform::SetDebugBuild(true);
  }
  void TearDown() override {
    clay::Platform::SetDebugBuild(false);
    clay::Platform::SetCurrent(clay::RuntimePlatform::Desktop);
    UITest::TearDown();
  }
};

TEST_F(LogCatTest, TheTrailShowsTheLastElevenLinesInDebugBuildsOnly) {
  auto* window = clay::Object::Create("windebug")->AddComponent<WindowDebug>();
  for (int i = 1; i <= 12; ++i) window->WinDebug("line " + std::to_string(i));
  std::string shown;
  for (int i = 2; i <= 12; ++i) shown += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(window->Shown(), shown) << "the twelfth line drops the first";
  EXPECT_EQ(window->Lines().size(), 11u);

  window->Update();
  auto* label = clay::Object::Find("windebug/Trail/Text");
  ASSERT_TRUE(label) << "the trail is drawn";
  EXPECT_NE(label->GetComponent<clay::Text>()->text.find("line 12\n"), std::string::npos);

  clay::Platform::SetDebugBuild(false);
  window->WinDebug("a player's build");
  EXPECT_EQ(window->Shown(), shown) << "a build for players ignores every line";
  clay::Platform::SetDebugBuild(true);
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  window->WinDebug("the editor");
  EXPECT_EQ(window->Shown(), shown) << "so does the editor";
}

// The trail is laid from the foot of the screen upwards and never climbs past the lower half, however many
// lines it holds or wraps to: the oldest lines are left out first and the newest is always shown (eleven
// lines and their wraps ran up over the pause board's buttons and the privacy screen's accept and decline).
TEST_F(LogCatTest, TheTrailShowsTheNewestLinesThatFitTheLowerHalf) {
  const std::string lineOf =
      "发送消耗采集数据 game_item: SC1 game_amount: 1 game_coin: 0 game_level: stageA-0 line ";
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(w);
    clay::Screen::SetSize(w, h);
    std::string name = "windebug" + std::to_string(w);
    auto* window = clay::Object::Create(name)->AddComponent<WindowDebug>();
    window->WinDebug("short line 0");
    Frames(2);  // the trail's canvas takes the screen's size as a frame ends
    auto* text = clay::Object::Find(name + "/Trail/Text")->GetComponent<clay::Text>();
    EXPECT_EQ(text->text, "short line 0\n") << "one line fits whole";
    for (int i = 1; i <= 11; ++i) window->WinDebug(lineOf + std::to_string(i));
    Frames(1);
    glm::vec2 room = text->GetRectTransform().Size();
    float scale = text->GetObject().GetComponentInParent<clay::Canvas>()->ScaleFactor();
    EXPECT_NEAR(room.y * scale, h / 2.0f + 25, 1) << "the rectangle is the lower half, in pixels";
    EXPECT_LE(text->Measure().y, room.y) << "the text stays within its rectangle";
    EXPECT_EQ(window->Lines().size(), 11u) << "the trail still keeps its eleven lines";
    EXPECT_FALSE(text->text.starts_with(lineOf + "1\n")) << "the oldest went first";
    EXPECT_TRUE(text->text.ends_with(lineOf + "11\n")) << "the newest stays";
    // What is shown is the tail of the lines kept, with no line cut off.
    EXPECT_TRUE(window->Shown().ends_with(text->text));
    EXPECT_TRUE(text->text.starts_with(lineOf)) << text->text;
  }
}

// The trail steps aside while a screen it gives way to stands (the pause board, the level panel, the older
// menu), so its lines never lie over their buttons, and shows again as the screen closes or goes.
TEST_F(LogCatTest, TheTrailStepsAsideWhileAScreenItGivesWayToStands) {
  auto* window = HelperSingleton<WindowDebug>::Instance();
  window->WinDebug("a line");
  auto* board = clay::Object::Create("board");
  clay::Object* panel = clay::Object::Create("panel", board);
  WindowDebug::GiveWayTo(panel);
  WindowDebug::GiveWayTo(panel);
  Frames(1);
  auto* label = window->GetObject().FindChild("Trail/Text");
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->ActiveSelf()) << "hidden under a standing screen";
  board->SetActive(false);
  Frames(1);
  EXPECT_TRUE(label->ActiveSelf()) << "a screen whose parent is closed no longer stands";
  board->SetActive(true);
  Frames(1);
  EXPECT_FALSE(label->ActiveSelf());
  clay::Object::Destroy(board);
  Frames(2);
  EXPECT_TRUE(label->ActiveSelf()) << "a screen that went is forgotten";

  clay::Platform::SetDebugBuild(false);
  auto* other = clay::Object::Create("a player's screen");
  WindowDebug::GiveWayTo(other);
  clay::Platform::SetDebugBuild(true);
  Frames(1);
  EXPECT_TRUE(label->ActiveSelf()) << "a build for players keeps no screens";
}

struct Commands {
  static inline int coins = 0;
  static void AddCoins(int n) { coins += n; }
  static void Plain() {}
};

TEST_F(LogCatTest, MarkedStaticMethodsBecomeCommandsThatRunOnTheMainThread) {
  auto& m = clay::TypeRegistry::Module("logcat-test");
  clay::Register<Commands>(m, "Tests.LogCatCommands")
      .Method("Plain", &Commands::Plain)
      .Method("AddCoins", &Commands::AddCoins)
      .MethodAttribute(LogCat::MethodEntryAttribute::kAttributeName,
                       LogCat::MethodEntryAttribute::Mark("coins", {clay::Box(25)}))
      .MethodAttribute(LogCat::MethodEntryAttribute::kAttributeName,
                       LogCat::MethodEntryAttribute::Mark("more coins", {clay::Box(100)}));
  std::vector<LogCat::MethodEntry> mine;
  for (auto& e : LogCat::MethodEntryAttribute::GetMethodEntrys())
    if (e.method->name == "AddCoins") mine.push_back(e);
  ASSERT_EQ(mine.size(), 2u) << "one pair for every mark, in declaration order; the unmarked method none";
  EXPECT_EQ(mine[0].attribute.ToString(), "coins, 25");
  EXPECT_EQ(mine[1].attribute.Description, "more coins");

  Commands::coins = 0;
  auto entry = mine[1];
  LogCat::LogFuncListener listener([entry] { entry.method->invoke({}, entry.attribute.Args); });
  ASSERT_TRUE(listener.GetLogFunction()) << "a device gets a proxy of the native interface";
  EXPECT_EQ(listener.GetLogFunction()->InterfaceName(), "com.tovaro.listeners.LogFuncListener");
  listener.GetLogFunction()->Invoke("onClick", {});
  EXPECT_EQ(Commands::coins, 100);

  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  EXPECT_FALSE(LogCat::LogFuncListener([] {}).GetLogFunction()) << "the editor has no native side";
  clay::Platform::SetCurrent(clay::RuntimePlatform::IPhonePlayer);
  EXPECT_FALSE(LogCat::LogFuncListener([] {}).GetLogFunction()) << "nor is one made on iOS";
}

TEST_F(LogCatTest, TheConsolesBenchWritesTwentySampleLinesOfEachKind) {
  int lines[4] = {0, 0, 0, 0};  // by engine level
  int sink = clay::AddLogSink([&](clay::LogLevel level, std::string_view text) {
    if (text.find("sample") != std::string_view::npos) ++lines[int(level)];
  });
  auto* bench = clay::Object::Create("InitAuto")->AddComponent<InitAuto>();
  bench->Start();  // no console: a multiple of 5 is written as the others are
  clay::RemoveLogSink(sink);
  EXPECT_EQ(bench->Count(), 20);
  EXPECT_EQ(lines[int(clay::LogLevel::Error)], 3) << "0, 7 and 14";
  EXPECT_EQ(lines[int(clay::LogLevel::Info)], 17);
}

TEST(LogCatLevels, EachEngineLogTypeHasItsViewerLevel) {
  const std::pair<LogType, NLogType> table[] = {
      {LogType::Error, NLogType::ERROR},     {LogType::Assert, NLogType::ASSERT},
      {LogType::Warning, NLogType::WARN},    {LogType::Log, NLogType::VERBOSE},
      {LogType::Exception, NLogType::ERROR}, {LogType::Umeng, NLogType::VERBOSE},
      {LogType(42), NLogType::VERBOSE},
  };
  for (auto [type, level] : table) EXPECT_EQ(LogCat::LogCat::handleLogType(type), level) << int(type);
  EXPECT_EQ(LogCat::ToLogType(clay::LogLevel::Info), LogType::Log);
  EXPECT_EQ(LogCat::ToLogType(clay::LogLevel::Exception), LogType::Exception);
}

}  // namespace
