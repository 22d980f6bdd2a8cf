// Tweens that are killed, completed or lose their target while they run. These are the cases the
// sanitizer build exists for.
#include "engine/base/fault.h"
#include "engine/flow/sequence.h"
#include "flow_fixture.h"

using namespace clay;

namespace {

using Log = std::vector<std::string>;

TEST_F(FlowTest, TweenKilledFromItsOwnCallbacksStopsThere) {
  struct Case {
    const char* name;
    int killFrame;  // the OnUpdate of this frame kills it; 0: OnComplete does
    float value;    // where the value stays
    Log calls;
  };
  const Case cases[] = {
      {"from OnUpdate", 3, 5, {"kill"}},
      {"from OnComplete", 0, 10, {"complete", "kill"}},
  };
  for (const Case& c : cases) {
    auto* p = MakeProbe();
    Log calls;
    int updates = 0;
    Tween t = ValueTo(p, 10, 0.1f).SetEase(Ease::Linear).SetAutoKill(false);
    // The handle is captured by value: the tween holds itself until it is gone.
    t.OnUpdate([t, &updates, &c]() mutable {
       if (++updates == c.killFrame) t.Kill();
     })
        .OnComplete([&calls, &c, t]() mutable {
          calls.push_back("complete");
          if (c.killFrame == 0) t.Kill();
        })
        .OnKill([&calls] { calls.push_back("kill"); });
    Frames(12);
    EXPECT_FALSE(t.IsActive()) << c.name;
    EXPECT_NEAR(p->value, c.value, 0.01f) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(updates, c.killFrame ? c.killFrame : 6) << c.name;
  }
}

TEST_F(FlowTest, CallbacksMayKillCompleteOrRestartTweensByTargetAndId) {
  auto* p = MakeProbe();
  auto& t = p->GetTransform();
  Log calls;
  // Completing the tween that is running the callback, by its target.
  Tween::Move(t, {4, 0, 0}, 1).OnUpdate([&] { Tweens::Complete(&t); }).OnComplete([&] {
    calls.push_back("move complete");
  });
  // Killing others, and then everything, from inside a callback.
  ValueTo(p, 1, 0.05f).SetId("a").OnComplete([&] {
    calls.push_back("a complete");
    Tweens::KillById("b");
    Tweens::KillAll();
  });
  ValueTo(p, 2, 1).SetId("b").OnKill([&] { calls.push_back("b killed"); });
  Frames(5);
  EXPECT_EQ(t.Position().x, 4);
  EXPECT_EQ(calls, (Log{"move complete", "a complete", "b killed"}));
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(FlowTest, TweenWhoseTargetIsDestroyedMidwayDiesSilently) {
  auto* mover = MakeProbe("mover");
  auto* watcher = MakeProbe("watcher");
  auto* other = MakeProbe("other");
  Log calls;
  auto record = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
  Tween::Move(mover->GetTransform(), {5, 5, 5}, 0.5f)
      .OnComplete(record("move complete"))
      .OnKill(record("move kill"));
  ValueTo(mover, 3, 0.5f).OnUpdate(record("value update"));
  // Calls back into the watcher, so it dies with the watcher, though it moves another object.
  Tween::Move(other->GetTransform(), {1, 0, 0}, 0.5f).SetOwner(watcher).OnComplete(record("other complete"));
  // A sequence goes on without the child whose target went.
  Sequence s = Sequence::Create(other);
  s.Append(Tween::ScaleAxis(mover->GetTransform(), 0, 2, 0.5f)).Join(ValueTo(other, 8, 0.5f));
  DelayedCall(mover, 0.3f, record("delayed call"));
  Frames(5);
  calls.clear();
  Object::Destroy(&mover->GetObject());
  Object::Destroy(watcher);
  Frames(40);
  EXPECT_EQ(calls, (Log{"value update"})) << "one more step, in the frame that ends with the destruction";
  EXPECT_EQ(other->value, 8);
  EXPECT_EQ(Faults::Count(), 0);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(FlowTest, FaultsInTweensAreReportedAndEndOnlyWhatThrew) {
  auto* p = MakeProbe();
  int completed = 0;
  ValueTo(p, 1, 0.1f).OnComplete([] { throw std::runtime_error("burnt"); });
  Tween::To<float>(
      p, [] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 0.5f)
      .OnComplete([&] { ++completed; });
  Tween::To<float>(
      p, [] { return 0.f; }, [&](float) {}, 1, 0.2f)
      .OnComplete([&] { ++completed; });
  Frames(30);
  EXPECT_EQ(Faults::Count(), 2) << "the setter's fault is reported once and drops its tween";
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(p->value, 1);
}

}  // namespace
