/*
 * Checks when and in what order coroutines resume after waiting for tweens, delays, handed-out
 * callbacks and signals, and that callbacks bound to an owner stop with it. Small Routine
 * functions each await one thing and then push a line to the fixture's log; a test starts one on a
 * probe, steps frames or fires the source, and compares the log. The routines write through
 * pointers to data the test holds, so that data has to outlive the wait. Lines stamped with the
 * frame number also show in which frame a step ran.
 */
#include "engine/flow/awaiters.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/signal.h"
#include "engine/flow/owned_answer.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween_core.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

using Log = std::vector<std::string>;

std::string At(const char* what) { return fmt::format("{}@{}", what, Clock::FrameCount()); }

// ---- the owned callback slot ----

TEST_F(FlowTest, OwnedCallbackWhoseOwnerDiedIsNeverRunAndFreesItsCaptures) {
  // The owner goes three ways: its object destroyed, the component alone destroyed, or never set.
  for (int way : {0, 1, 2}) {
    auto* owner = MakeProbe("owner");
    // The callback captures a copy of token, so the use count is 2 while the slot keeps it and 1
    // once it is freed.
    auto token = std::make_shared<int>(0);
    int runs = 0;
    OwnedCallback<int> slot(way == 2 ? FlowOwner() : FlowOwner(owner), [&runs, token](int n) { runs += n; });
    if (way == 0) Object::Destroy(&owner->GetObject());
    if (way == 1) Object::Destroy(owner);
    Frames(1);
    EXPECT_FALSE(slot.IsSet()) << "way " << way;
    EXPECT_FALSE(slot(5)) << "way " << way;
    EXPECT_EQ(runs, 0) << "way " << way;
    EXPECT_EQ(token.use_count(), 1) << "way " << way << ": the dead owner's callback keeps its captures";
  }
}

TEST_F(FlowTest, OwnedCallbackRunsWhileItsOwnerLivesAndMayReplaceItselfWhileRunning) {
  auto* owner = MakeProbe("owner");
  OwnedCallback<> slot;
  slot = {owner, [&] {
            log.push_back("first");
            // Assigning to the slot from inside its own callback must not destroy the running
            // closure, whose captures the next line still uses.
            slot = {owner, [&] { log.push_back("second"); }};
            log.push_back("first ran on");
          }};
  EXPECT_TRUE(slot());
  EXPECT_TRUE(slot());
  // Take runs the function as it empties the slot: the first "second" in the log comes from
  // slot(), the other from here.
  EXPECT_TRUE(slot.Take());
  EXPECT_FALSE(slot()) << "Take empties the slot";
  EXPECT_EQ(log, (Log{"first", "first ran on", "second", "second"}));

  OwnedCallback<> bound(owner, &FlowProbe::Ping);
  bound();
  EXPECT_EQ(log.back(), "Ping@0");
}

TEST_F(FlowTest, OwnedListenerOnASignalRunsOnlyWhileItsOwnerLives) {
  auto* owner = MakeProbe("owner");
  Signal<int> changed;
  int sum = 0;
  changed.Add(Owned(owner, [&](int n) { sum += n; }));
  changed.Emit(2);
  Object::Destroy(&owner->GetObject());
  Frames(1);
  // The signal outlives the owner, so this emission still happens but must not reach the listener;
  // otherwise sum would be 7.
  changed.Emit(5);
  EXPECT_EQ(sum, 2);
}

TEST_F(FlowTest, OwnedAnswerFallsBackOnceItsOwnerDiesAndNeverRunsTheOwnersFunction) {
  auto* owner = MakeProbe("owner");
  int asked = 0;
  std::function<std::optional<int>(int)> link = OwnedOr(
      owner, [&](int n) -> std::optional<int> { return ++asked + n; }, [](int) { return std::nullopt; });
  EXPECT_EQ(link(10), 11);
  Object::Destroy(owner);
  Frames(1);
  EXPECT_EQ(link(10), std::nullopt);
  EXPECT_EQ(asked, 1);
  // A fallback that acts: a link's owner gone, the one asking still gets its work done.
  std::string done;
  std::function<void(std::string)> show = OwnedOr(
      FlowOwner(), [&](std::string s) { done = "owner " + s; }, [&](std::string s) { done = "hidden " + s; });
  show("a");
  EXPECT_EQ(done, "hidden a");
}

// ---- awaiting a tween, a delay and a signal ----

Routine AwaitTween(Tween t, Log* log, bool* completed) {
  *completed = co_await TweenEnd(std::move(t));
  log->push_back(At("resumed"));
}

TEST_F(FlowTest, TweenEndResumesRightAfterTheTweensOwnCallbacksAndSaysHowItEnded) {
  for (bool kill : {false, true}) {
    log.clear();
    auto* p = MakeProbe();
    // Starts as the opposite of the expected result, so the check proves that the routine wrote
    // it.
    bool completed = !kill;
    Tween t = ValueTo(p, 1, 0.05f).OnComplete([&] { log.push_back(At("complete")); }).OnKill([&] {
      log.push_back(At("kill"));
    });
    p->StartCoroutine(AwaitTween(t, &log, &completed));
    if (kill) {
      Frames(1);
      t.Kill();
      EXPECT_EQ(log, (Log{At("kill"), At("resumed")})) << "a killed tween resumes its waiter inside Kill";
      EXPECT_FALSE(completed);
    } else {
      // Stops once the log has an entry, so all three lines have to arrive in that one frame.
      FramesUntil([&] { return !log.empty(); });
      EXPECT_EQ(log, (Log{At("complete"), At("kill"), At("resumed")}))
          << "in the frame it completed, after OnComplete and the OnKill of its auto-kill";
      EXPECT_TRUE(completed);
      EXPECT_EQ(p->value, 1.f);
    }
    Object::Destroy(&p->GetObject());
    Frames(1);
  }
}

TEST_F(FlowTest, AwaitingAnEndedTweenGoesOnAtOnce) {
  auto* p = MakeProbe();
  Tween t = ValueTo(p, 1, 0.01f);
  Frames(3);
  bool completed = false;
  p->StartCoroutine(AwaitTween(t, &log, &completed));
  // No frame passes between StartCoroutine and this check, so awaiting the ended tween did not
  // suspend the routine.
  EXPECT_EQ(log, (Log{At("resumed")}));
}

Routine AwaitDelay(Log* log) {
  co_await Delay(0.1f);
  log->push_back(At("delay"));
}

TEST_F(FlowTest, DelayResumesWhereADelayedCallMadeWithItRuns) {
  auto* p = MakeProbe();
  DelayedCall(p, 0.1f, [&] { log.push_back(At("call")); });
  // Started between two delayed calls of equal length, so its place in the log shows whether it
  // keeps its turn.
  p->StartCoroutine(AwaitDelay(&log));
  DelayedCall(p, 0.1f, [&] { log.push_back(At("later call")); });
  FramesUntil([&] { return log.size() == 3; });
  ASSERT_EQ(log.size(), 3u);
  // substr(5) cuts "call@" and leaves the frame number, so "call@7" makes the expected line
  // "delay@7".
  EXPECT_EQ(log[1], fmt::format("delay@{}", log[0].substr(5))) << "the same frame as the call";
  EXPECT_EQ(log[2].substr(0, 10), "later call") << "in the order the calls were made";
}

Routine AwaitCall(std::function<void()>* handed, bool callAtOnce, Log* log) {
  // Keeps a copy of done so that the test can call it after the start function has returned, and
  // even after the routine was stopped.
  co_await UntilCalled([&](std::function<void()> done) {
    *handed = done;
    if (callAtOnce) done();
  });
  log->push_back("called back");
}

TEST_F(FlowTest, UntilCalledResumesWhenTheCallbackItHandedOutIsCalled) {
  auto* p = MakeProbe();
  std::function<void()> handed;
  p->StartCoroutine(AwaitCall(&handed, false, &log));
  Frames(3);
  EXPECT_EQ(log, Log{});
  handed();
  EXPECT_EQ(log, (Log{"called back"})) << "inside the call";
  handed();
  EXPECT_EQ(log.size(), 1u) << "a second call does nothing";

  p->StartCoroutine(AwaitCall(&handed, true, &log));
  EXPECT_EQ(log.size(), 2u) << "a call inside the start goes on at once";

  auto h = p->StartCoroutine(AwaitCall(&handed, false, &log));
  h.Stop();
  handed();
  EXPECT_EQ(log.size(), 2u) << "a stopped routine is not resumed";
}

// An empty result means that the holder died before an emission came. An empty holder ties the
// wait to nothing, unlike an empty owner of OwnedCallback, which keeps the callback from running.
Routine AwaitEmission(Signal<int, std::string>* signal, FlowOwner holder, Log* log) {
  auto got = co_await NextEmission(*signal, holder);
  log->push_back(got ? fmt::format("got {} {}", std::get<0>(*got), std::get<1>(*got)) : "source gone");
}

TEST_F(FlowTest, NextEmissionResumesInsideTheEmissionOnceWithItsArguments) {
  auto* p = MakeProbe();
  Signal<int, std::string> signal;
  p->StartCoroutine(AwaitEmission(&signal, {}, &log));
  EXPECT_EQ(signal.Count(), 1u);
  signal.Emit(7, "plates");
  EXPECT_EQ(log, (Log{"got 7 plates"})) << "resumed inside Emit";
  signal.Emit(8, "cups");
  EXPECT_EQ(log.size(), 1u) << "only the next emission";
  EXPECT_EQ(signal.Count(), 0u) << "the listener leaves with the wait";
}

TEST_F(FlowTest, AWaitEndedWithItsOwnerNeverResumesAndLeavesNoListener) {
  // The routine ends three ways while it waits: stopped, its owner destroyed, its object deactivated.
  for (int way : {0, 1, 2}) {
    log.clear();
    auto* p = MakeProbe();
    Signal<int, std::string> signal;
    // The tween belongs to another probe, so ending p does not end the tween itself; only p's wait
    // on it has to go.
    Tween t = ValueTo(MakeProbe("other"), 1, 0.05f);
    bool completed = false;
    auto h = p->StartCoroutine(AwaitEmission(&signal, {}, &log));
    p->StartCoroutine(AwaitTween(t, &log, &completed));
    if (way == 0) p->StopAllCoroutines();
    if (way == 1) Object::Destroy(p);
    if (way == 2) p->GetObject().SetActive(false);
    Frames(10);
    signal.Emit(1, "late");
    EXPECT_EQ(log, Log{}) << "way " << way;
    EXPECT_FALSE(h.IsRunning()) << "way " << way;
    EXPECT_EQ(signal.Count(), 0u) << "way " << way;
    EXPECT_EQ(t.Core() ? t.Core()->ended.Count() : 0u, 0u) << "way " << way;
  }
}

TEST_F(FlowTest, NextEmissionGoesOnWithoutItWhenTheSignalsHolderDies) {
  auto* p = MakeProbe();
  auto* holder = MakeProbe("holder");
  auto signal = std::make_unique<Signal<int, std::string>>();
  p->StartCoroutine(AwaitEmission(signal.get(), holder, &log));
  Object::Destroy(&holder->GetObject());
  // The signal is freed before the next frame, so the wait must learn of the end from the holder
  // and must not touch the signal afterwards.
  signal.reset();
  Frames(2);
  EXPECT_EQ(log, (Log{"source gone"}));
}

TEST(SignalConnection, OutlivesItsSignalAndDisconnectsOnce) {
  int calls = 0;
  SignalConnection c;
  {
    Signal<> s;
    c = s.Connect([&] { ++calls; });
    s.Emit();
    EXPECT_TRUE(c.Connected());
    c.Disconnect();
    s.Emit();
    EXPECT_EQ(s.Count(), 0u);
    // This connection is still live when s goes out of scope, which alone must make Connected
    // false. It never hears an emission, so calls stays at 1 from the first Emit.
    c = s.Connect([&] { ++calls; });
  }
  EXPECT_FALSE(c.Connected());
  c.Disconnect();  // the signal is gone: nothing to do, nothing read
  EXPECT_EQ(calls, 1);
}

}  // namespace
