// The testers' log console in the running game, by touches: opened from its corner button, a line found
// with the error filter, a long log served by nine rows and scrolled back by a drag, closed again; every
// line forwarded to the phone's own log viewer; the sectioned file stream's stage opened from it, its file
// arriving in three sections under its drawer until the drawer's X closes it; and none of it in a build
// for players.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "host/phone/phone_stand_in.h"
#include "ui/logcat/log_cat.h"
#include "ui/logcat/log_console.h"
#include "ui/logcat/sectioned_stream_bench.h"

using Tovaro::Orn::LogCat::AutoAddLogMessage;
using Tovaro::Orn::LogCat::AutoScrollController;
using Tovaro::Orn::LogCat::LogStyle;
using Tovaro::Orn::LogCat::ManualScrollController;
using Tovaro::Orn::LogCat::SectionedStreamBench;

namespace {

class LogConsolePlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start("startup/startup.scene", "logcat", [](Pantrovia::Host::Options& o) { o.debug = true; });
    WaitForTitle();
    console = AutoAddLogMessage::Instance();
    ASSERT_TRUE(console) << "no console in a debug build";
    list = console->AutoScrollController.Get();
    ASSERT_TRUE(list);
  }
  bool ViewShown() const { return console->GetObject().ActiveInHierarchy(); }
  void Press(const std::string& button) {
    auto at = Target("LogCat/" + button);
    ASSERT_TRUE(at) << "the console's " << button << " button cannot be touched";
    Tap(*at, 4);
  }
  /// The texts of the rows in use, top to bottom.
  std::vector<std::string> Rows() const {
    std::vector<std::string> texts;
    for (auto& row : list->item)
      if (row->GetObject().ActiveSelf())
        texts.push_back(row->GetObject().FindChild("Text")->GetComponent<clay::Text>()->text);
    return texts;
  }
  static bool AnyHolds(const std::vector<std::string>& rows, const std::string& part) {
    for (auto& r : rows)
      if (r.find(part) != std::string::npos) return true;
    return false;
  }
  AutoAddLogMessage* console = nullptr;
  AutoScrollController* list = nullptr;
};

TEST_F(LogConsolePlay, OpensFindsAnErrorByTheFilterAndCloses) {
  EXPECT_FALSE(ViewShown()) << "the console opens hidden";
  Press("Show");
  ASSERT_TRUE(ViewShown());
  clay::LogWarning("a warning of the tester");
  clay::LogError("the tester's error 7");
  Run("step 2");
  // Under the filter for all lines the error is stored, and shown only once the list is rebuilt.
  EXPECT_FALSE(AnyHolds(Rows(), "the tester's error 7"));
  EXPECT_TRUE(AnyHolds(Rows(), "a warning of the tester"));
  Shot("open");

  Press("Filter");  // to the analytics lines
  EXPECT_EQ(console->LogStyle, LogStyle::Umeng);
  EXPECT_FALSE(AnyHolds(Rows(), "the tester's error 7"));
  Press("Filter");  // to the errors
  ASSERT_EQ(console->LogStyle, LogStyle::Error);
  auto rows = Rows();
  EXPECT_TRUE(AnyHolds(rows, "the tester's error 7"));
  EXPECT_FALSE(AnyHolds(rows, "a warning of the tester"));
  for (auto& r : rows) EXPECT_EQ(r.rfind("No.", 0), 0u) << r;
  // With the error filter a new error shows at once; an exception is not an error here.
  clay::Log(clay::LogLevel::Exception, "the tester's exception");
  clay::LogError("the tester's error 8");
  Run("step 2");
  EXPECT_TRUE(AnyHolds(Rows(), "the tester's error 8"));
  EXPECT_FALSE(AnyHolds(Rows(), "the tester's exception"));
  Shot("errors");

  Press("Filter");  // back to every line
  EXPECT_EQ(console->LogStyle, LogStyle::None);
  Press("Show");
  EXPECT_FALSE(ViewShown());
  EXPECT_FALSE(Target("LogCat/Filter")) << "the buttons hide with the view";
}

TEST_F(LogConsolePlay, NineRowsServeALongLogAndADragScrollsBack) {
  Press("Show");
  for (int i = 1; i <= 40; ++i) clay::LogInfo("tester's line {}", i);
  Run("step 2");
  ASSERT_EQ(list->item.size(), 9u) << "the template has nine rows";
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_NE(rows.back().find("tester's line 40\n"), std::string::npos) << rows.back();
  EXPECT_NE(rows[7].find("tester's line 39\n"), std::string::npos) << "rows in order, newest at the bottom";
  EXPECT_TRUE(list->BottomInside(*list->item.back()) ||
              AutoScrollController::Bottom(*list->item.back()) >= -list->Height() - 1)
      << "the newest row's bottom is inside the window";
  Shot("long");

  // A finger drags the list down: older lines come in at the top.
  auto at = Target("Container/Row5");
  ASSERT_TRUE(at);
  Run(fmt::format("down 1 {} {}", at->first, at->second));
  Run("step 1");
  for (int y = 6; y <= 300; y += 6) {
    Run(fmt::format("move 1 {} {}", at->first, at->second + y));
    Run("step 1");
  }
  Run(fmt::format("up 1 {} {}", at->first, at->second + 300));
  Run("step 2");
  EXPECT_TRUE(ManualScrollController::IsManualMove);
  rows = Rows();
  EXPECT_FALSE(AnyHolds(rows, "tester's line 40\n")) << "the drag brought older lines into view";
  Shot("dragged");
  // While scrolled by hand a new line is only stored.
  clay::LogInfo("tester's line 41");
  Run("step 2");
  EXPECT_FALSE(AnyHolds(Rows(), "tester's line 41"));
  // Hiding and showing again rebuilds the list, which follows the newest line again.
  Press("Show");
  Press("Show");
  EXPECT_FALSE(ManualScrollController::IsManualMove);
  rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_NE(rows.back().find("tester's line 41"), std::string::npos) << rows.back();
  // Clearing empties the store and the rows.
  Press("Clear");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(console->allLogs.empty());
}

TEST_F(LogConsolePlay, EveryLineReachesThePhonesLogViewerAtItsLevel) {
  auto& phone = driver->GetRuntime().Phone();
  EXPECT_FALSE(phone.LogViewer().empty()) << "the start-up's lines were forwarded";
  clay::LogError("viewer: an error");
  clay::Log(clay::LogLevel::Exception, "viewer: an exception");
  clay::LogWarning("viewer: a warning");
  clay::LogInfo("viewer: a line");
  Run("step 1");
  const std::pair<std::string, int> expected[] = {
      {"viewer: an error", 4}, {"viewer: an exception", 4}, {"viewer: a warning", 3}, {"viewer: a line", 0}};
  for (auto& [text, level] : expected) {
    bool found = false;
    for (auto& line : phone.LogViewer())
      if (line.message == text + "\n") {
        found = true;
        EXPECT_EQ(line.level, level) << text;
        EXPECT_EQ(line.tag, "clay");
      }
    EXPECT_TRUE(found) << text << " never reached the viewer";
  }
  EXPECT_EQ(phone.LogFunctionCount(), 0u) << "no method of the game is a debug command";
  // The front end's analytics write the on-screen trail.
  auto* trail = HelperSingleton<Tovaro::Orn::WindowDebug>::Instance();
  EXPECT_FALSE(trail->Lines().empty());
  Shot("trail");
}

TEST_F(LogConsolePlay, TheSectionedStreamsStageFillsItsFileUnderItsDrawerUntilTheDrawersXClosesIt) {
  Press("Show");
  Press("Sectioned");
  auto* bench = clay::Object::FindObjectOfType<SectionedStreamBench>();
  ASSERT_TRUE(bench) << "the console's button opened no stage";
  EXPECT_FALSE(ViewShown()) << "the console's window stands aside";
  auto* drawer = bench->Drawer();
  ASSERT_TRUE(drawer && drawer->IsActiveAndEnabled()) << "the stream is pictured";
  EXPECT_TRUE(HelperSingleton<Tovaro::Orn::WindowDebug>::Instance()->GivesWay())
      << "the debug trail's lines lie over the drawer's rows";
  Run("step 60");
  auto* stream = bench->Stream();
  ASSERT_TRUE(stream);
  auto sections = stream->GetDebugInfo();
  ASSERT_EQ(sections.size(), 3u) << "three downloads, each its own section";
  for (auto& s : sections) EXPECT_GT(s.length, 0);
  EXPECT_TRUE(std::filesystem::exists(SectionedStreamBench::FileName() + "+0")) << "the sections are files";
  Shot("sectioned");
  for (int i = 0; i < 120 && bench->Received() < SectionedStreamBench::kFileLength; ++i) Run("step 10");
  ASSERT_EQ(bench->Received(), SectionedStreamBench::kFileLength) << "the file arrived whole";
  // Read across the sections, the whole file is each download's bytes in its third, none overrunning.
  std::vector<char> file(size_t(SectionedStreamBench::kFileLength));
  EXPECT_EQ(stream->Read(0, file.data(), int64_t(file.size()), 0, -1), SectionedStreamBench::kFileLength);
  for (int d = 0; d < SectionedStreamBench::kDownloads; ++d) {
    int64_t from = SectionedStreamBench::kFileLength * d / SectionedStreamBench::kDownloads;
    int64_t to = SectionedStreamBench::kFileLength * (d + 1) / SectionedStreamBench::kDownloads;
    EXPECT_EQ(std::count(file.begin() + from, file.begin() + to, char('a' + d)), to - from) << d;
  }
  for (auto& s : stream->GetDebugInfo()) EXPECT_FALSE(s.overflowed);
  for (int i = 0; i < 60 && bench->Rounds() == 0; ++i) Run("step 10");
  EXPECT_EQ(bench->Rounds(), 1) << "a whole file arrives again";

  // The drawer's X, touched where it is drawn, closes the stage and removes its files.
  glm::vec2 screen(float(clay::Screen::Width()), float(clay::Screen::Height()));
  glm::vec2 x = drawer->Buttons(screen).back().Center();
  Tap({int(x.x), int(screen.y - x.y)}, 4);
  EXPECT_FALSE(clay::Object::FindObjectOfType<SectionedStreamBench>());
  EXPECT_FALSE(std::filesystem::exists(SectionedStreamBench::FileName() + "+0"));
  EXPECT_TRUE(ViewShown()) << "the console's window stands again";
}

TEST(LogConsoleAbsent, APlayersBuildHasNoConsoleForwarderOrTrail) {
  struct Game : DrivenGame {
  } game;
  game.Start("startup/startup.scene", "logcat-none");
  game.WaitForTitle();
  EXPECT_FALSE(AutoAddLogMessage::Instance());
  EXPECT_TRUE(game.Run("find LogCat/Show")["objects"].empty());
  EXPECT_FALSE(game.Target("LogCat/Show"));
  EXPECT_TRUE(game.Run("find NativeLogCat")["objects"].empty());
  EXPECT_TRUE(game.driver->GetRuntime().Phone().LogViewer().empty());
  EXPECT_TRUE(HelperSingleton<Tovaro::Orn::WindowDebug>::Instance()->Lines().empty());
  EXPECT_FALSE(SectionedStreamBench::Open()) << "nor the sectioned stream's stage";
  game.Stop();
}

}  // namespace
