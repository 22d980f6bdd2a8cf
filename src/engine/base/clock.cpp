/*
 * Keeps one process-wide set of time counters that only Advance moves, so the time getters give
 * the same answer throughout a frame. State has no lock. Wall time comes from the system or, once
 * SetWallClockOrigin asks for it, from the frame counters.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace clay {
namespace {

struct ClockState {
  double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0;
  int64_t frame = 0;
  float scale = 1;
  double wallOrigin = 0;
  bool wallFollowsFrames = false;
};

ClockState& State() {
  static ClockState state;
  return state;
}

double SystemUnixSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

float Clock::Time() { return float(State().time); }
float Clock::DeltaTime() { return float(State().delta); }
float Clock::UnscaledTime() { return float(State().unscaledTime); }
float Clock::UnscaledDeltaTime() { return float(State().unscaledDelta); }
double Clock::RealtimeSinceStartup() { return State().unscaledTime; }
int64_t Clock::FrameCount() { return State().frame; }
float Clock::TimeScale() { return State().scale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards; DeltaTime reflects
// the change from the next Advance.
void Clock::SetTimeScale(float scale) { State().scale = scale < 0 ? 0 : scale; }

double Clock::WallClock() {
  auto& s = State();
  if (s.wallFollowsFrames) return s.wallOrigin + s.unscaledTime;
  return SystemUnixSeconds();
}

void Clock::Advance(double unscaledDelta) {
  auto& s = State();
  s.unscaledDelta = unscaledDelta;
  s.unscaledTime += unscaledDelta;
  // At scale 0.5 a 0.02 s frame adds 0.01 s to time and the full 0.02 s to unscaledTime.
  s.delta = unscaledDelta * s.scale;
  s.time += s.delta;
  ++s.frame;
}

void Clock::SetWallClockOrigin(double unixSeconds, bool followFrames) {
  State().wallOrigin = unixSeconds;
  State().wallFollowsFrames = followFrames;
}

void Clock::Reset() { State() = ClockState{}; }

}  // namespace clay
