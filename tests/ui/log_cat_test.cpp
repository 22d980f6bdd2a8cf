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
  EXPECT_EQ(label->GetComponent<clay::Text>()->text, shown);

  clay::Platform::SetDebugBuild(false);
  window->WinDebug("a player's build");
  EXPECT_EQ(window->Shown(), shown) << "a build for players ignores every line";
  clay::Platform::SetDebugBuild(true);
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  window->WinDebug("the editor");
  EXPECT_EQ(window->Shown(), shown) << "so does the editor";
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
