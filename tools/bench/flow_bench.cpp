// The frame loop under a busy restaurant's load: 5,000 objects with an Update each, 1,000 tweens and
// 500 routines; and cloning a 50-object template, as a customer or a dish is made.
#include <benchmark/benchmark.h>
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace {

// Seconds of game time handed to each tick, however long the tick really takes.
constexpr double kFrame = 1.0 / 60;

struct Bobber : clay::Component {
  float phase = 0;
  float speed = 1;
  int served = 0;
  clay::Ref<clay::Object> buddy;
  void Update() override { phase += speed * clay::Clock::DeltaTime(); }
};
// Names the base and the fields for Boost's compile-time reflection; a field added to Bobber is
// not described until it is listed here.
BOOST_DESCRIBE_STRUCT(Bobber, (clay::Component), (phase, speed, served, buddy))

void Setup() {
  clay::SetTerminalLog(false);
  clay::RegisterBuiltinTypes();
  clay::RegisterSceneTypes();
  clay::RegisterComponent<Bobber>(clay::TypeRegistry::Module("bench"), "Bench.Bobber");
  // Both benchmarks run in one process, so each starts from an emptied engine and a clock set
  // back.
  clay::Engine::Reset();
  clay::Clock::Reset();
}

// Runs without end, so the number of routines stays level while frames are timed. Each round waits
// once for the next frame and once for 0.05 s, three frames of 1/60 s, which exercises both kinds
// of wait. It keeps a plain pointer, so the Bobber must outlive the routine.
clay::Routine Patrol(Bobber* b) {
  for (;;) {
    ++b->served;
    co_await clay::NextFrame();
    co_await clay::Seconds(0.05f);
  }
}

void BM_FrameWithUpdatesTweensAndRoutines(benchmark::State& state) {
  Setup();
  std::vector<Bobber*> bobbers;
  for (int i = 0; i < 5000; ++i) {
    auto* o = clay::Object::Create("bobber");
    bobbers.push_back(o->AddComponent<Bobber>());
  }
  // Endless yoyo loops keep all 1,000 tweens alive through the run. Targets and lengths vary so
  // they do not turn together: object 13 goes to x = 6 in 0.8 s.
  for (int i = 0; i < 1000; ++i)
    clay::Tween::Move(bobbers[size_t(i)]->GetTransform(), {float(i % 7), 1, 0}, 0.5f + float(i % 10) * 0.1f)
        .SetLoops(-1, clay::LoopType::Yoyo)
        .SetEase(clay::Ease::InOutSine);
  // Objects 1000 to 1499, so no object carries both a tween and a routine.
  for (int i = 0; i < 500; ++i) bobbers[size_t(1000 + i)]->StartCoroutine(Patrol(bobbers[size_t(1000 + i)]));
  clay::Engine::Tick(kFrame);  // starts
  for (auto _ : state) clay::Engine::Tick(kFrame);
  // The three counts are read before the reset below clears the engine; they show that the load
  // was still there after the last frame.
  state.counters["behaviours"] = double(clay::Engine::LiveBehaviourCount());
  state.counters["tweens"] = double(clay::Tweens::Count());
  state.counters["routines"] = double(clay::RoutineCount());
  clay::Engine::Reset();
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
  Setup();
  // A tree of 50: a root, 7 limbs and 6 parts on each, every object with a component that refers to
  // another one inside the template.
  auto tmpl = clay::Object::CreateTemplate("Customer");
  tmpl->AddComponent<Bobber>();
  for (int limb = 0; limb < 7; ++limb) {
    auto limbTmpl = clay::Object::CreateTemplate("Limb");
    // Set before the copy is made, and pointing outside the limb's own template, to the root.
    limbTmpl->AddComponent<Bobber>()->buddy = tmpl.get();
    clay::Object* l = clay::Object::Instantiate(*limbTmpl, tmpl.get());
    for (int part = 0; part < 6; ++part) {
      auto partTmpl = clay::Object::CreateTemplate("Part");
      partTmpl->AddComponent<Bobber>();
      clay::Object* p = clay::Object::Instantiate(*partTmpl, l);
      // Set on the copy already hanging in the tree, so the reference is to the limb there and not
      // to a template of its own.
      p->GetComponent<Bobber>()->buddy = l;
    }
  }
  std::vector<clay::Object*> clones;
  for (auto _ : state) {
    clones.push_back(clay::Object::Instantiate(*tmpl));
    // Clones are cleared in batches with the clock stopped, so destroying them is not measured and
    // at most 200 * 50 = 10,000 cloned objects are alive. Pausing once per 200 clones also keeps
    // the cost of the pause itself out of most iterations.
    if (clones.size() == 200) {
      state.PauseTiming();
      for (auto* c : clones) clay::Engine::DestroyNow(c, nullptr);
      clones.clear();
      state.ResumeTiming();
    }
  }
  // Clears the last, unfilled batch: after 450 iterations, 50 clones remain.
  for (auto* c : clones) clay::Engine::DestroyNow(c, nullptr);
  clay::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_FrameWithUpdatesTweensAndRoutines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);
