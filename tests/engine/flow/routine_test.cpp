/*
 * These tests start coroutines on probe components, on a scene or on the application, step the
 * engine a known number of frames, and compare logs and counters with exact values. A routine's
 * first stretch runs inside the call that starts it, so a loop that counts and then waits a frame
 * shows one more than the frames it lived through. Routines report through pointers handed to them
 * as arguments, and a guard object in the coroutine frame shows when that frame is destroyed. The
 * later tests apply the same frame arithmetic to exceptions and to calls made by message name.
 */
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/scene.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

using Log = std::vector<std::string>;

/// Records its destruction, to show that a routine's frame is destroyed exactly once.
struct FrameGuard {
  // Written through in the destructor, so the counter has to outlive the routine that holds the
  // guard.
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

Routine Steps(Log* log) {
  log->push_back("a");
  co_await NextFrame();
  log->push_back("b");
  co_await NextFrame();
  log->push_back("c");
}

TEST_F(FlowTest, RoutineRunsToItsFirstWaitInsideTheCallThatStartsIt) {
  auto* p = MakeProbe();
  auto h = p->StartCoroutine(Steps(&log), "Steps");
  EXPECT_EQ(log, (Log{"a"}));
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_EQ(log, (Log{"a", "b"}));
  Frames(1);
  EXPECT_EQ(log, (Log{"a", "b", "c"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(RoutineCount(), 0u);
}

// ---- each wait resumes in the right frame and phase ----

struct Resumed {
  int64_t frame = -1;
  int lateUpdates = -1;  // the probe's LateUpdate count then: tells end of frame from the routine step
};

// Shared between WaitOne's case 9 and the test that finishes it. It has to be set before that
// routine starts, because the routine awaits it during the starting call.
std::shared_ptr<AsyncOperation> gOperation;

Routine Inner(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

// Nothing is written to out until the wait is over, so a frame of -1 means still waiting. The
// LateUpdate count separates phases within a frame: in frame 1, a count of 0 is before LateUpdate
// and 1 is after it.
Routine WaitOne(int kind, FlowProbe* probe, Resumed* out) {
  switch (kind) {
    case 0:
      co_await NextFrame();
      break;
    case 1:
      co_await Seconds(0);
      break;
    case 2:
      co_await Seconds(0.105f);
      break;  // 6.3 frames at 60 per second
    case 3:
      co_await RealSeconds(0.105f);
      break;
    case 4:
      // One frame gathers 0.0167 s, short of a step, and two gather 0.0333 s, which holds one.
      co_await FixedStep();
      break;  // the first 0.02 s step falls in the second frame
    case 5:
      co_await EndOfFrame();
      break;
    case 6:
      co_await Until([] { return Clock::FrameCount() >= 3; });
      break;
    case 7:
      co_await While([] { return Clock::FrameCount() < 4; });
      break;
    case 8:
      co_await Until([] { return true; });
      break;
    case 9:
      co_await gOperation;
      break;  // finished by the test after frame 2
    case 10:
      co_await Inner(2);
      // The inner routine starts within the outer one's first stretch at frame 0 and waits through
      // frames 1 and 2. The outer one resumes in frame 2 itself, with no extra frame for the
      // return.
      break;
    case 11:
      co_await Inner(0);
      break;  // a nested routine that never waits resumes at once
  }
  *out = {Clock::FrameCount(), probe->lateUpdates};
}

TEST_F(FlowTest, EachWaitResumesWhereItShould) {
  struct Case {
    int kind;
    const char* name;
    float timeScale;
    int64_t frame;
    int lateUpdates;
  };
  // Expected frames are the wait times 60, rounded up: 0.105 s is 6.3 frames, so frame 7. At half
  // speed scaled time needs 12.6 frames, so frame 13, while real seconds still give 7.
  const Case cases[] = {
      {0, "next frame", 1, 1, 0},
      {1, "0 s is one frame", 1, 1, 0},
      {2, "scaled seconds", 1, 7, 6},
      {2, "scaled seconds at half speed", 0.5f, 13, 12},
      {3, "real seconds at half speed", 0.5f, 7, 6},
      {4, "fixed step", 1, 2, 1},
      {5, "end of frame", 1, 1, 1},
      {6, "until", 1, 3, 2},
      {7, "while", 1, 4, 3},
      {8, "a true predicate still waits a frame", 1, 1, 0},
      {9, "operation", 1, 3, 2},
      {10, "nested routine", 1, 2, 1},
      {11, "nested routine without waits", 1, 0, 0},
  };
  for (const Case& c : cases) {
    // The table holds absolute frame numbers, so the clock has to start again from zero for every
    // case.
    Engine::Reset();
    Clock::Reset();
    Clock::SetTimeScale(c.timeScale);
    gOperation = std::make_shared<AsyncOperation>();
    auto* p = MakeProbe();
    Resumed r;
    p->StartCoroutine(WaitOne(c.kind, p, &r));
    // The latest expected frame is 13, so 20 is enough, and a wait that never resumes fails the
    // checks below instead of looping forever. The routine without waits has filled r already, so
    // its case runs no frames.
    for (int i = 0; i < 20 && r.frame < 0; ++i) {
      Frames(1);
      // Finishing happens between frames, after frame 2 is over, so the waiting routine can resume
      // in frame 3 at the earliest.
      if (Frame() == 2) gOperation->Finish();
    }
    EXPECT_EQ(r.frame, c.frame) << c.name;
    EXPECT_EQ(r.lateUpdates, c.lateUpdates) << c.name;
  }
  gOperation.reset();
}

// ---- stopping ----

Routine Counter(int* count, int* destroyed) {
  // Lives in the coroutine frame. The loop never returns, so this destructor runs only when the
  // suspended frame is destroyed from outside.
  FrameGuard guard{destroyed};
  for (;;) {
    ++*count;
    co_await NextFrame();
  }
}

TEST_F(FlowTest, StopByHandleByNameOrAllEndsTheRightRoutines) {
  auto* p = MakeProbe();
  auto* other = MakeProbe("other");
  auto ha = p->StartCoroutine(Counter(&a, &destroyed), "count");
  p->StartCoroutine(Counter(&b, &destroyed), "count");
  p->StartCoroutine(Counter(&c, &destroyed), "other");
  other->StartCoroutine(Counter(&d, &destroyed), "count");
  Frames(1);
  p->StopCoroutine("count");
  EXPECT_FALSE(ha.IsRunning()) << "every copy with that name stops";
  EXPECT_EQ(destroyed, 2);
  Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 4) << "another name goes on";
  EXPECT_EQ(d, 4) << "the same name on another owner goes on";
  p->StopAllCoroutines();
  // By now three frames are destroyed: two stopped by name, one by StopAllCoroutines. This routine
  // adds the fourth, and the second Stop must add nothing. The count routine on the other probe is
  // the one left running.
  auto hd = RoutineHandle(other->StartCoroutine(Counter(&d, &destroyed)));
  hd.Stop();
  hd.Stop();
  Frames(1);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(destroyed, 4) << "each frame is destroyed once";
  EXPECT_EQ(RoutineCount(), 1u);
}

Routine StopsItselfByName(Component* self, Log* log, int* destroyed) {
  FrameGuard guard{destroyed};
  log->push_back("before");
  co_await NextFrame();
  // The body is executing here, so its frame cannot be destroyed yet. The stop takes effect at the
  // next co_await, which never resumes.
  self->StopCoroutine("self");
  log->push_back("after stop");  // runs on to its next wait
  co_await NextFrame();
  log->push_back("never");
}

TEST_F(FlowTest, RoutineStoppedByNameFromInsideItselfEndsAtItsNextWait) {
  auto* p = MakeProbe();
  p->StartCoroutine(StopsItselfByName(p, &log, &destroyed), "self");
  Frames(3);
  EXPECT_EQ(log, (Log{"before", "after stop"}));
  EXPECT_EQ(destroyed, 1);
}

Routine DestroysItsObject(Component* self, bool now, Log* log, int* destroyed) {
  FrameGuard guard{destroyed};
  co_await NextFrame();
  // Fetched before the destruction, since self belongs to the object. After an immediate destroy
  // neither pointer may be used, so the rest of the body touches only log and the guard's counter.
  Object* o = &self->GetObject();
  if (now)
    Engine::DestroyNow(o, nullptr);  // frees the object while this routine executes
  else
    Object::Destroy(o);
  log->push_back("destroyed");
  co_await NextFrame();
  log->push_back("never");
}

TEST_F(FlowTest, RoutineThatDestroysItsOwnObjectEndsSafely) {
  for (bool now : {false, true}) {
    log.clear();
    auto* p = MakeProbe();
    Ref<Object> object(&p->GetObject());
    destroyed = 0;
    p->StartCoroutine(DestroysItsObject(p, now, &log, &destroyed));
    Frames(3);
    EXPECT_FALSE(object) << "now " << now;
    EXPECT_EQ(log, (Log{"destroyed"})) << "now " << now;
    EXPECT_EQ(destroyed, 1) << "now " << now;
    EXPECT_EQ(RoutineCount(), 0u);
  }
}

TEST_F(FlowTest, DeactivatingTheObjectEndsItsRoutinesForGoodAndDisablingDoesNot) {
  auto* p = MakeProbe();
  Object* child = Object::Create("child", &p->GetObject());
  auto* childProbe = child->AddComponent<FlowProbe>();
  p->StartCoroutine(Counter(&a, &destroyed));
  childProbe->StartCoroutine(Counter(&b, &destroyed));
  StartRoutine(FlowOwner::Application(), Counter(&c, &destroyed));
  p->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(a, 2) << "a disabled component's routines go on";
  p->GetObject().SetActive(false);
  // Ending happens at deactivation and is not undone by becoming active again, so a stays at 2:
  // one from the start and one from the first frame.
  p->GetObject().SetActive(true);  // in the same frame: still ended
  Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2) << "deactivating a parent ends its children's routines";
  EXPECT_EQ(c, 4) << "the application owns routines that no object ends";
  EXPECT_EQ(destroyed, 2);
  p->GetObject().SetActive(false);
  // Starting on an inactive object gives a handle that is not running and logs one error, rather
  // than throwing.
  EXPECT_FALSE(p->StartCoroutine(Counter(&a, &destroyed)).IsRunning());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("inactive"), std::string::npos) << errors[0];
}

TEST_F(FlowTest, SceneOwnedRoutinesEndWithTheSceneAndApplicationOnesGoOn) {
  SceneManager::RegisterScene("Next", 1, [](Scene&) {});
  StartRoutine(FlowOwner::OfScene(*SceneManager::ActiveScene()), Counter(&a, &destroyed), "scene");
  StartRoutine(FlowOwner::Application(), Counter(&b, &destroyed), "app");
  // The load waits for the end of the next frame, so the scene's routine still gets that frame: 1
  // + 1 = 2. The application's routine gets all three: 1 + 3 = 4.
  SceneManager::LoadScene("Next");
  Frames(3);
  EXPECT_EQ(a, 2) << "the load happens at the end of the first frame";
  EXPECT_EQ(b, 4);
}

// ---- faults ----

Routine Throws() {
  // Waiting first makes the exception arise in a later frame, not inside StartCoroutine. It then
  // passes through the co_await in CallsThrower, whose frame unwinds without logging the second
  // entry.
  co_await NextFrame();
  throw std::runtime_error("burnt");
}

Routine CallsThrower(Log* log, int* destroyed) {
  FrameGuard guard{destroyed};
  log->push_back("outer");
  co_await Throws();
  log->push_back("never");
}

TEST_F(FlowTest, ExceptionInANestedRoutineEndsThatRoutineOnly) {
  auto* p = MakeProbe();
  p->StartCoroutine(CallsThrower(&log, &destroyed), "thrower");
  p->StartCoroutine(Counter(&a, &destroyed));
  Frames(3);
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_EQ(log, (Log{"outer"}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(a, 4);
}

// ---- named calls ----

TEST_F(FlowTest, NamedCallsRunTheirMessageOnTimeUntilCancelled) {
  auto* p = MakeProbe();
  p->Invoke("Ping", 0.05f);  // 3 frames
  EXPECT_TRUE(p->IsInvoking("Ping"));
  Frames(4);
  EXPECT_EQ(log, (Log{"Ping@3"}));
  EXPECT_FALSE(p->IsInvoking());

  log.clear();
  // Due times count from the call at frame 4, not from the frame a call ran in: 4, 10.3 and 16.6
  // give frames 5, 11 and 17. Counting from frame 5 would give 12 for the second. The next would
  // fall in frame 23, within the ten frames run after the cancel.
  p->InvokeRepeating("Ping", 0, 0.105f);
  p->SetEnabled(false);  // named calls go on while disabled
  Frames(13);
  EXPECT_EQ(log, (Log{"Ping@5", "Ping@11", "Ping@17"}));
  p->CancelInvoke("Ping");
  EXPECT_FALSE(p->IsInvoking("Ping"));
  Frames(10);
  EXPECT_EQ(log.size(), 3u);

  // Both calls are refused with an error and leave nothing pending: the first names no registered
  // message, the second has a zero interval.
  p->Invoke("Nothing", 0);
  p->InvokeRepeating("Ping", 0, 0);
  EXPECT_FALSE(p->IsInvoking());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("register it"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("above 0"), std::string::npos) << errors[1];
}

TEST_F(FlowTest, NamedCallsDieWithTheirComponentAndFaultsAreCounted) {
  auto* p = MakeProbe();
  // The interval is shorter than a frame, yet two frames give two faults: a repeating call runs at
  // most once a frame, and throwing does not cancel it.
  p->InvokeRepeating("Boom", 0, 0.01f);
  Frames(2);
  EXPECT_EQ(Faults::Count(), 2);
  p->Invoke("Ping", 0.1f);
  Object::Destroy(p);
  Frames(10);
  EXPECT_EQ(Faults::Count(), 3) << "it still runs in the frame that ends with its destruction";
  EXPECT_TRUE(log.empty());
}

}  // namespace
