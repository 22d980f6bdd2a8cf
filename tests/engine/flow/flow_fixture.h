#pragma once
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/flow/routine.h"
#include "engine/flow/sequence.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

/// A component that records what happens to it, with messages for the named calls.
struct FlowProbe : clay::Component {
  std::vector<std::string>* log = nullptr;
  int updates = 0;
  int lateUpdates = 0;
  float value = 0;  // what value tweens move
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void Ping() {
    if (log) log->push_back(fmt::format("Ping@{}", clay::Clock::FrameCount()));
  }
  void Boom() { throw std::runtime_error("boom"); }
};
BOOST_DESCRIBE_STRUCT(FlowProbe, (clay::Component), ())

/// Tweens the probe's value, owned by the probe.
inline clay::Tween ValueTo(FlowProbe* p, float end, float duration) {
  return clay::Tween::To<float>(
      p, [p] { return p->value; }, [p](float v) { p->value = v; }, end, duration);
}

/// Each test starts with an empty scene, a fresh clock, no faults, no routines or tweens, and collects
/// the error lines logged.
class FlowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterComponent<FlowProbe>(clay::TypeRegistry::Module("tests"), "Tests.FlowProbe")
        .Message("Ping", &FlowProbe::Ping)
        .Message("Boom", &FlowProbe::Boom);
    _sink = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
      if (level == clay::LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    clay::RemoveLogSink(_sink);
    SceneTest::TearDown();
  }
  /// An active object with a probe.
  FlowProbe* MakeProbe(const char* name = "probe") {
    auto* p = clay::Object::Create(name)->AddComponent<FlowProbe>();
    p->log = &log;
    return p;
  }
  static int64_t Frame() { return clay::Clock::FrameCount(); }
  /// Runs frames until `done` or `limit` frames; returns the frames run.
  template <typename F>
  static int FramesUntil(F&& done, int limit = 600) {
    int n = 0;
    while (n < limit && !done()) {
      Frames(1);
      ++n;
    }
    return n;
  }

  std::vector<std::string> log;
  std::vector<std::string> errors;
  // Counters for routines; members, so routines still running at the end of a test never point at a
  // test body's finished locals.
  int a = 0, b = 0, c = 0, d = 0, destroyed = 0;

 private:
  int _sink = 0;
};
