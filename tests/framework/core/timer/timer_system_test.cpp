/*
 * Checks a single timer driven by hand, then the service that updates registered timers once per
 * frame. Registered timers may have an owner, and they leave the service when they complete, when
 * their owner is destroyed or when they are removed. Changes to the list show up in a later pass,
 * so many tests step one frame more to see them. Frames last a sixtieth of a second, which the
 * expected counts depend on.
 */
#include "framework/core/timer/timer_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using clay::Object;

TEST(SimpleTimer, IntervalFiresOncePerWholePeriodAndCarriesTheRest) {
  SimpleTimer t(SimpleTimerMode::Interval);
  std::vector<int> counts;
  t.OnTrigger.Add([&](int n) { counts.push_back(n); });
  t.Start(1.0f);
  // 3.5 seconds hold three whole periods, so the trigger runs three times with the counts 1, 2 and
  // 3. The remaining 0.5 is kept, and the next 0.5 completes a fourth period.
  t.Update(3.5f);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(t.CurrentTime(), 0.5f);
  t.Update(0.5f);
  EXPECT_EQ(counts.size(), 4u);
}

TEST(SimpleTimer, TriggerThatClearsTheTimeEndsTheCatchUp) {
  SimpleTimer t(SimpleTimerMode::Interval);
  int fired = 0;
  t.OnTrigger.Add([&](int) {
    // Stops the timer and clears its time from inside its own trigger. Ten periods were due, but
    // the catch-up ends after the second.
    if (++fired == 2) t.Stop(true);
  });
  t.Start(1.0f);
  t.Update(10.0f);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(t.IsRunning());
}

TEST(SimpleTimer, TimeoutCompletesOnceAndZeroLengthNeverCompletes) {
  SimpleTimer t(SimpleTimerMode::Timeout);
  int fired = 0;
  t.OnTrigger.Add([&](int) { ++fired; });
  t.Start(-2.0f);
  EXPECT_FLOAT_EQ(t.Time(), 2.0f) << "a negative time runs as its absolute value";
  t.Update(1.0f);
  EXPECT_FLOAT_EQ(t.Progress(), 0.5f);
  EXPECT_FALSE(t.Completed());
  t.Update(5.0f);
  // The timer completed in the update before, so this one must not fire it again.
  t.Update(5.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(t.Progress(), 1.0f);
  EXPECT_TRUE(t.Completed());

  SimpleTimer zero(SimpleTimerMode::Timeout);
  // A timer of length zero does not start running at all, and its progress reads 0.
  zero.Start(0);
  zero.Update(1.0f);
  EXPECT_FALSE(zero.IsRunning());
  EXPECT_FALSE(zero.Completed());
  EXPECT_EQ(zero.Progress(), 0.0f);
}

TEST(SimpleTimer, StartingARunningTimerFailsAndChangesNothing) {
  SimpleTimer t(SimpleTimerMode::Interval);
  t.Start(2.0f);
  t.Update(1.0f);
  try {
    // The refusal comes before any field is written, so the time of 2 and the elapsed 1 survive.
    t.Start(5.0f);
    ADD_FAILURE() << "Start on a running timer";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "SimpleTimer is already running");
  }
  EXPECT_FLOAT_EQ(t.Time(), 2.0f);
  EXPECT_FLOAT_EQ(t.CurrentTime(), 1.0f);
}

class TimerSystemTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterCoreTypes();
  }
  static size_t Count() { return TimerSystem::Ins()->Count(); }
  ConsoleCapture console;
};

TEST_F(TimerSystemTest, TimeoutFiresOnceAndLeavesInTheNextPass) {
  int fired = 0;
  auto t = TimerSystem::Timeout(
      0.05f, [&] { ++fired; }, nullptr);
  // Two frames make about 0.033 seconds, short of 0.05; the third reaches it. The completed timer
  // is still counted after that frame and is gone after the next.
  Frames(2);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(t->Completed());
  EXPECT_EQ(Count(), 1u);
  Frames(1);
  EXPECT_EQ(Count(), 0u);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerSystemTest, ZeroTimeoutFiresInTheFirstFrameAndStaysInert) {
  int fired = 0;
  TimerSystem::Timeout(
      0, [&] { ++fired; }, nullptr);
  // The action runs once, but the timer stays registered, since it never reaches the completed
  // state that would take it out.
  Frames(5);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Count(), 1u);
}

TEST_F(TimerSystemTest, TimeScaleZeroHoldsTimeoutsAndIntervalsButNotLoops) {
  int timeouts = 0, intervals = 0, loops = 0;
  TimerSystem::Timeout(
      0.05f, [&] { ++timeouts; }, nullptr);
  TimerSystem::Interval(
      0.05f, [&](int) { ++intervals; }, nullptr);
  TimerSystem::FrameLoop([&] { ++loops; }, nullptr);
  clay::Clock::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(timeouts + intervals, 0);
  EXPECT_EQ(loops, 10);
  clay::Clock::SetTimeScale(1);
  // Four frames make about 0.067 seconds: past the first 0.05 but short of 0.1, so the interval
  // fires once as well.
  Frames(4);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(intervals, 1);
}

TEST_F(TimerSystemTest, LaterRegistrationRunsFirstWithinAPass) {
  std::vector<char> order;
  TimerSystem::FrameLoop([&] { order.push_back('a'); }, nullptr);
  TimerSystem::FrameLoop([&] { order.push_back('b'); }, nullptr);
  Frames(1);
  // A pass goes from the newest timer to the oldest.
  EXPECT_EQ(order, (std::vector<char>{'b', 'a'}));
}

TEST_F(TimerSystemTest, TimersGoWithADestroyedOwnerWithoutFiring) {
  auto* owner = Object::Create("Owner")->AddComponent<clay::Component>();
  int fired = 0;
  TimerSystem::FrameLoop([&] { ++fired; }, owner);
  TimerSystem::Timeout(
      0.01f, [&] { ++fired; }, owner);
  // Destruction waits for the frame's end, so both still fire in this frame.
  Object::Destroy(owner);
  Frames(1);
  EXPECT_EQ(Count(), 2u);
  // Cleared because both timers still fired in the frame that destroyed their owner; only later
  // firings would be wrong.
  fired = 0;
  Frames(2);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Count(), 0u);
}

TEST_F(TimerSystemTest, RemoveByPlainObjectRemovesOnlyItsTimers) {
  auto mine = std::make_shared<int>(1), other = std::make_shared<int>(2);
  int fired = 0, otherFired = 0;
  TimerSystem::FrameLoop([&] { ++fired; }, mine);
  TimerSystem::Interval(mine, 0.01f, [&](int) { ++fired; });
  TimerSystem::FrameLoop(other, [&] { ++otherFired; });
  // Matches timers by the identity of the owner object, whichever overload registered them.
  TimerSystem::RemoveTimer(RefObject(mine));
  Frames(2);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(otherFired, 2);
  EXPECT_EQ(Count(), 1u);
}

TEST_F(TimerSystemTest, StoppedFixedLoopFiresEveryFixedStepUntilRemoved) {
  int fired = 0;
  auto t = TimerSystem::FixedFrameLoop([&] { ++fired; }, nullptr);
  // Stopping does not silence a fixed loop; it fires until it is removed.
  t->Stop(false);
  // Frames a little over one fixed step: one step each.
  for (int i = 0; i < 10; ++i) clay::Engine::Tick(0.021);
  EXPECT_EQ(fired, 10);
  TimerSystem::RemoveTimer(t);
  clay::Engine::Tick(0.021);
  EXPECT_EQ(fired, 10);
}

TEST_F(TimerSystemTest, ThrowingActionIsAFaultAndTheTimerGoesOn) {
  int calls = 0;
  TimerSystem::FrameLoop(
      [&] {
        ++calls;
        throw std::runtime_error("overcooked");
      },
      nullptr);
  TimerSystem::FrameLoop(std::function<void()>(), nullptr);
  Frames(3);
  EXPECT_EQ(calls, 3);
  // The throwing action and the empty one each count as a fault in each of three frames: 2 * 3 =
  // 6.
  EXPECT_EQ(clay::Faults::Count(), 6);
  EXPECT_TRUE(console.Contains("overcooked"));
}

TEST_F(TimerSystemTest, TriggerEditsWaitForTheNextPass) {
  std::vector<char> order;
  TimerSystem::Timer first;
  first = TimerSystem::FrameLoop([&] { order.push_back('a'); }, nullptr);
  TimerSystem::FrameLoop(
      [&] {
        order.push_back('b');
        if (order.size() == 1) {
          // In the first frame b runs before a, and a, once removed, no longer fires in that pass.
          // The new c waits until the second frame, where it runs ahead of b as the newest, giving
          // b, c, b.
          TimerSystem::RemoveTimer(first);
          TimerSystem::FrameLoop([&] { order.push_back('c'); }, nullptr);
        }
      },
      nullptr);
  Frames(2);
  EXPECT_EQ(order, (std::vector<char>{'b', 'c', 'b'}));
}

TEST_F(TimerSystemTest, RemovingWithoutAServiceCreatesNone) {
  TimerSystem::RemoveTimer(RefObject(std::make_shared<int>(1)));
  TimerSystem::RemoveTimer(TimerSystem::Timer());
  // Searched for by type and not through Ins(), so the check itself does not ask for the service.
  EXPECT_TRUE(Object::FindObjectsOfType<TimerSystem>().empty());
}

TEST_F(TimerSystemTest, ServiceKeepsItsObjectAcrossSceneLoads) {
  clay::SceneManager::RegisterScene("Next", -1, [](clay::Scene&) {});
  int fired = 0;
  TimerSystem::Interval(
      0.05f, [&](int) { ++fired; }, nullptr);
  EXPECT_EQ(TimerSystem::Ins()->GetObject().Name(), "[TimerSystem]");
  clay::SceneManager::LoadScene("Next");
  // Seven frames make about 0.117 seconds, which hold two periods of 0.05. The count reaches 2
  // only if the timer survives the scene load.
  Frames(7);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace Tovaro::Orn
