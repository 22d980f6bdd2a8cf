/*
 * Checks how log calls become console lines: a call's values are joined with spaces, the current
 * logger writes the text, and the console capture keeps a level and a text for each line. The
 * logger, the recorded main thread and the main-thread queue are shared by the whole process, so
 * the fixture resets them before a test starts. Until a main thread is recorded, a worker's call
 * is written at once; afterwards it waits until MainThread::Drain runs. Tests of the waiting
 * therefore record the main thread first, log from a joined worker and drain last.
 */
#include "framework/core/log/ulog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/base/main_thread.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/core/log/custom_log.h"
#include "framework/core/log/engine_ulogger.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro {
namespace {

using clay::LogLevel;
using Line = std::pair<LogLevel, std::string>;

class ULogTest : public SceneTest {
 protected:
  // A main thread left recorded by an earlier test would make worker calls wait, and the test that
  // expects them at once would fail.
  void SetUp() override {
    SceneTest::SetUp();
    Orn::ThreadHelper::ResetMainThread();
    clay::MainThread::Reset();
    ULog::SetLogger(nullptr);
  }
  // A Recorder left installed would take the lines that later tests expect on the console.
  void TearDown() override {
    ULog::SetLogger(nullptr);
    Orn::ThreadHelper::ResetMainThread();
    SceneTest::TearDown();
  }
  /// Records this thread as the main one, as start-up does.
  static void RecordMainThread() {
    clay::RegisterComponent<Orn::ThreadHelper>(clay::TypeRegistry::Module("kq-orn"),
                                               "Tovaro.Orn.ThreadHelper");
    // Adding the component is what records the thread, so this must run on the test's own thread
    // and not inside OnWorker.
    clay::Object::Create("{ThreadHelper}")->AddComponent<Orn::ThreadHelper>();
  }
  // Joins before returning, so the calls made by `f` are complete and `console` can be read
  // without a race. An exception that leaves `f` would end the process, as nothing on the worker
  // catches it.
  static void OnWorker(const std::function<void()>& f) { std::thread(f).join(); }

  ConsoleCapture console;
};

TEST_F(ULogTest, JoinsValuesWithSpacesAtTheirLevel) {
  struct Case {
    std::function<void()> call;
    Line expected;
  };
  std::vector<int> list{1, 2};
  // The expected texts fix the format: a null pointer of either kind gives "null", a bool "True",
  // a vector "[1,2]", and a call without values still writes one empty line. Debug has no level of
  // its own here and arrives as Info.
  std::vector<Case> cases{
      {[] { ULog::Info("text", nullptr, 3); }, {LogLevel::Info, "text null 3"}},
      {[] { ULog::Info(); }, {LogLevel::Info, ""}},
      {[] { ULog::Debug("text", nullptr, 3); }, {LogLevel::Info, "text null 3"}},
      {[] { ULog::Warning("ratio", 7.5f, true); }, {LogLevel::Warning, "ratio 7.5 True"}},
      {[&] { ULog::Error("list", list, 'c', (const char*)nullptr); }, {LogLevel::Error, "list [1,2] c null"}},
      // An exception at a plain level is written by its text.
      {[] { ULog::Error("failed:", std::runtime_error("disk full")); },
       {LogLevel::Error, "failed: disk full"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Cleared for each case, so the comparison also fails when one call writes more than one line.
    console.lines.clear();
    cases[i].call();
    EXPECT_EQ(console.lines, std::vector<Line>{cases[i].expected}) << "case " << i;
  }
}

// Exception picks the exceptions out of its values and writes one line for each; strings and nulls
// are dropped. The first call gives two lines, the second none.
TEST_F(ULogTest, ExceptionWritesOnlyTheExceptions) {
  std::exception_ptr caught;
  try {
    throw std::out_of_range("slot 9");
  } catch (...) {
    // The pointer keeps the thrown object alive after the handler ends, so it can still be logged
    // below.
    caught = std::current_exception();
  }
  ULog::Exception("launch failed", std::runtime_error("no manifest"), nullptr, caught);
  ULog::Exception("just", "strings");
  EXPECT_EQ(console.lines,
            (std::vector<Line>{{LogLevel::Exception, "no manifest"}, {LogLevel::Exception, "slot 9"}}));
}

TEST_F(ULogTest, ReplacedLoggerTakesEveryCallAndNullRestoresTheDefault) {
  // The first letter shows which method was reached, so a Debug call passed on to Info would be
  // noticed even though both end at the same console level.
  struct Recorder : IULog {
    std::vector<std::string> calls;
    void Info(const LogObjects& o) override { calls.push_back("I " + ULog::CombineObjs(o)); }
    void Debug(const LogObjects& o) override { calls.push_back("D " + ULog::CombineObjs(o)); }
    void Warning(const LogObjects& o) override { calls.push_back("W " + ULog::CombineObjs(o)); }
    void Error(const LogObjects& o) override { calls.push_back("E " + ULog::CombineObjs(o)); }
    void Exception(const LogObjects& o) override { calls.push_back("X " + ULog::CombineObjs(o)); }
  };
  auto recorder = std::make_shared<Recorder>();
  ULog::SetLogger(recorder);
  ULog::Info(1);
  ULog::Debug(2);
  ULog::Warning(3);
  ULog::Error(4);
  ULog::Exception(5);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"I 1", "D 2", "W 3", "E 4", "X 5"}));
  EXPECT_TRUE(console.lines.empty());

  ULog::SetLogger(nullptr);
  // Null does not leave the facade without a logger: a default one of this type takes over, and
  // the next line reaches the console again.
  EXPECT_NE(dynamic_cast<Orn::EngineULogger*>(ULog::Logger().get()), nullptr);
  ULog::Info("back");
  EXPECT_EQ(console.At(LogLevel::Info), std::vector<std::string>{"back"});
}

TEST_F(ULogTest, BeforeTheMainThreadIsKnownEveryThreadWritesAtOnce) {
  OnWorker([] { ULog::Warning("early", 1); });
  EXPECT_EQ(console.lines, (std::vector<Line>{{LogLevel::Warning, "early 1"}}));
}

TEST_F(ULogTest, WorkerCallsWaitForTheMainThreadAndKeepOrderAndLevel) {
  RecordMainThread();
  OnWorker([] {
    ULog::Warning("first");
    ULog::Error("second", 2);
    ULog::Exception("only the exception", std::runtime_error("third"));
    ULog::Info("fourth");
  });
  EXPECT_TRUE(console.lines.empty()) << "worker calls must not touch the console";
  // The queue runs on the draining thread, in the order of the calls.
  clay::MainThread::Drain();
  EXPECT_EQ(console.lines, (std::vector<Line>{{LogLevel::Warning, "first"},
                                              {LogLevel::Error, "second 2"},
                                              {LogLevel::Exception, "third"},
                                              {LogLevel::Info, "fourth"}}));
  clay::MainThread::Drain();
  EXPECT_EQ(console.lines.size(), 4u) << "each call is written once";
}

TEST_F(ULogTest, AWorkerCallOutlivesAReplacedLogger) {
  RecordMainThread();
  OnWorker([] { ULog::Warning("written by the old logger"); });
  // Sets the logger between the call and the drain: a waiting line must not be lost by that.
  ULog::SetLogger(nullptr);
  clay::MainThread::Drain();
  EXPECT_EQ(console.lines, (std::vector<Line>{{LogLevel::Warning, "written by the old logger"}}));
}

TEST_F(ULogTest, CustomLogMarksItsSourceAndTheFacadePassesBoxesOn) {
  struct Source {};
  clay::Register<Source>(clay::TypeRegistry::Module("tests"), "Tests.Source");
  // A source type adds a second line built from its short name and the number: "Tests.Source" and
  // 12 give "(at Source:12)". With a null type the number is dropped and the message stands alone.
  Orn::CustomLog::LogErrorType("broken", &clay::TypeOf<Source>(), 12);
  Orn::CustomLog::LogErrorType("plain", nullptr, 3);
  Orn::ULogKalapi::Warning({clay::Box("a"), clay::Box(), clay::Box(2.5f)});
  EXPECT_EQ(console.lines, (std::vector<Line>{{LogLevel::Error, "broken\nORNMARKPATH..(at Source:12)"},
                                              {LogLevel::Error, "plain"},
                                              {LogLevel::Warning, "a null 2.5"}}));
}

}  // namespace
}  // namespace Tovaro
