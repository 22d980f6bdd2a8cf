#include "framework/core/routine/easy_routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using clay::Object;
using clay::Ref;

/// Counts its steps: one before the first wait, then one per `Wait` it gets past.
template <typename Wait>
clay::Routine Counting(int& steps, int waits, Wait wait) {
  ++steps;
  for (int i = 0; i < waits; ++i) {
    co_await Wait(wait);
    ++steps;
  }
}
clay::Routine Stepper(int& steps, int waits) { return Counting(steps, waits, clay::NextFrame{}); }

class EasyRoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterCoreTypes();
  }
  static EasyRoutine& Runner() { return *EasyRoutine::Ins(); }
  ConsoleCapture console;
};

TEST_F(EasyRoutineTest, RoutineWithoutWaitsRunsInsideStartAndItsHostIsRecycledNextFrame) {
  int steps = 0;
  Runner().StartRoutine(Stepper(steps, 0));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(Runner().HostCount(), 1u);
  Frames(1);
  EXPECT_EQ(Runner().HostCount(), 0u);
  EXPECT_EQ(Runner().GetObject().Name(), "[EasyRoutine]");
}

TEST_F(EasyRoutineTest, StopByReferenceObjectStopsEveryRoutineBoundToIt) {
  auto plain = std::make_shared<int>(0);
  Ref<Object> owner(Object::Create("Owner"));
  for (RefObject ref : {RefObject(owner), RefObject(plain)}) {
    int a = 0, b = 0, other = 0;
    Runner().StartRoutine(ref, Stepper(a, 100));
    Runner().StartRoutine(ref, Stepper(b, 100));
    Ref<Object> otherOwner(Object::Create("Other"));
    Runner().StartRoutine(Stepper(other, 100), otherOwner);
    Frames(2);
    Runner().StopRoutine(ref);
    Frames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(other, 6) << "a routine bound to another object goes on";
    Runner().StopRoutine(otherOwner);
  }
}

TEST_F(EasyRoutineTest, RoutineOfADestroyedObjectTakesNoFurtherStep) {
  // End-of-frame waits resume after the frame's destruction, so they show a late check too.
  for (bool endOfFrame : {false, true}) {
    int steps = 0;
    Ref<Object> owner(Object::Create("Owner"));
    if (endOfFrame)
      Runner().StartRoutine(Counting(steps, 100, clay::EndOfFrame{}), owner);
    else
      Runner().StartRoutine(Stepper(steps, 100), owner);
    Frames(2);
    int before = steps;
    Object::Destroy(owner.Get());
    Frames(1);
    EXPECT_EQ(steps, before + (endOfFrame ? 0 : 1)) << "endOfFrame " << endOfFrame;
    before = steps;
    Frames(3);
    EXPECT_EQ(steps, before) << "endOfFrame " << endOfFrame;
    EXPECT_EQ(Runner().HostCount(), 0u);
  }
}

TEST_F(EasyRoutineTest, RoutineOfAReleasedPlainObjectEnds) {
  int steps = 0;
  auto plain = std::make_shared<int>(0);
  Runner().StartRoutine(Stepper(steps, 100), plain);
  Frames(2);
  plain.reset();
  int before = steps;
  Frames(3);
  EXPECT_EQ(steps, before);
}

TEST_F(EasyRoutineTest, UnboundRoutineSurvivesSceneChangesUntilStoppedById) {
  clay::SceneManager::RegisterScene("Next", -1, [](clay::Scene&) {});
  int steps = 0;
  uint32_t id = Runner().StartRoutine(Stepper(steps, 1000));
  clay::SceneManager::LoadScene("Next");
  Frames(3);
  EXPECT_EQ(clay::SceneManager::ActiveScene()->Name(), "Next");
  EXPECT_EQ(steps, 4);
  Runner().StopRoutine(id);
  Frames(2);
  EXPECT_EQ(steps, 4);
}

TEST_F(EasyRoutineTest, ReusedHostKeepsItsIdSoTheOldIdStopsTheNewRoutine) {
  int first = 0, second = 0;
  uint32_t oldId = Runner().StartRoutine(Stepper(first, 0));
  Frames(1);
  uint32_t newId = Runner().StartRoutine(Stepper(second, 100));
  EXPECT_EQ(newId, oldId);
  Runner().StopRoutine(oldId);
  Frames(2);
  EXPECT_EQ(second, 1);
}

TEST_F(EasyRoutineTest, HostsBeyondTheTwentiethIdleOneAreDestroyedWithAnOverflowEach) {
  int steps = 0;
  for (int i = 0; i < 22; ++i) Runner().StartRoutine(Stepper(steps, 1));
  Frames(2);
  EXPECT_EQ(steps, 44);
  EXPECT_EQ(console.At(clay::LogLevel::Error).size(), 2u);
  EXPECT_EQ(Runner().GetObject().GetComponents<EasyRoutineHost>().size(), 20u);
}

clay::Routine Failing(int& steps) {
  ++steps;
  co_await clay::NextFrame{};
  throw std::runtime_error("burnt");
}

TEST_F(EasyRoutineTest, FaultEndsThatRoutineOnly) {
  int failing = 0, healthy = 0;
  Runner().StartRoutine(Failing(failing));
  Runner().StartRoutine(Stepper(healthy, 100));
  Frames(3);
  EXPECT_EQ(clay::Faults::Count(), 1);
  EXPECT_TRUE(console.Contains("burnt"));
  EXPECT_EQ(healthy, 4);
  EXPECT_EQ(Runner().HostCount(), 1u) << "the failed routine's host was recycled";
}

}  // namespace
}  // namespace Tovaro::Orn
