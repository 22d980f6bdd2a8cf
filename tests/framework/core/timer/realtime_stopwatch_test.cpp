/*
 * Checks a stopwatch that leaves out paused time and logs its total when it goes out of scope, and
 * that misuse of a stopped one throws. Time comes from the engine clock, which the tests advance
 * by hand.
 */
#include "framework/core/timer/realtime_stopwatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

class StopwatchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ULog::SetLogger(nullptr);
    clay::Clock::SetWallClockOrigin(1.7e9, true);
  }
  void TearDown() override {
    clay::Clock::Reset();
    SceneTest::TearDown();
  }
  static void Seconds(int s) {
    for (int i = 0; i < s * 60; ++i) clay::Clock::Advance(1.0 / 60);
  }
  ConsoleCapture console;
};

TEST_F(StopwatchTest, PausedStretchesDoNotCount) {
  {
    // The inner block ends the watch, whose destructor writes the line. Seven seconds pass, five
    // of them paused, which leaves 1 + 1 = 2.0000.
    RealtimeStopwatch watch("bake", true);
    Seconds(1);
    watch.Pause();
    Seconds(5);
    watch.Pause();  // a second pause adds nothing
    watch.Resume();
    Seconds(1);
  }
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].second, "bake\ntook: 2.0000 seconds.");
}

TEST_F(StopwatchTest, StoppedWatchRefusesPauseResumeAndStop) {
  RealtimeStopwatch watch("idle");
  // Constructed without the second argument, the watch is not running, so both calls must throw.
  for (auto call : {&RealtimeStopwatch::Pause, &RealtimeStopwatch::Resume}) {
    try {
      (watch.*call)();
      ADD_FAILURE() << "a watch that was never started";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Stopwatch is not Started yet!");
    }
  }
  EXPECT_THROW(watch.Stop(false), std::logic_error);
  watch.Start();
  Seconds(1);
  // Passing false stops the watch without a log line.
  watch.Stop(false);
  EXPECT_TRUE(console.lines.empty());
}

}  // namespace
}  // namespace Tovaro::Orn
