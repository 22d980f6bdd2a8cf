/*
 * Sums wall-clock stretches into _lastTimeSpan, each measured from _time, and logs the total.
 * Start has to come first, since Pause, Resume and Stop throw on a watch that is not running.
 */
#include "framework/core/timer/realtime_stopwatch.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/clock.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {

RealtimeStopwatch::RealtimeStopwatch(std::string description, bool startImmediately)
    : _desc(std::move(description)) {
  if (startImmediately) Start();
}

RealtimeStopwatch::~RealtimeStopwatch() {
  // The check keeps Stop from throwing inside a destructor. An override of Stop in a derived class
  // is not reached from here.
  if (_isRunning) Stop(true);
}

void RealtimeStopwatch::RequireRunning() const {
  if (!_isRunning) throw std::logic_error("Stopwatch is not Started yet!");
}

void RealtimeStopwatch::Start() {
  _isRunning = true;
  _lastTimeSpan = 0;
  _time = clay::Clock::WallClock();
}

void RealtimeStopwatch::Pause() {
  RequireRunning();
  if (_paused) return;
  _lastTimeSpan += clay::Clock::WallClock() - _time;
  _paused = true;
}

void RealtimeStopwatch::Resume() {
  RequireRunning();
  // Starts a new stretch, so the pause is left out: 2 s, a pause of 10 s and 3 s total 5 s.
  _time = clay::Clock::WallClock();
  _paused = false;
}

void RealtimeStopwatch::Stop(bool displayResult) {
  RequireRunning();
  if (!_paused) _lastTimeSpan += clay::Clock::WallClock() - _time;
  _isRunning = false;
  // Has to log before the total is cleared below.
  if (displayResult) DisplayResult();
  _lastTimeSpan = 0;
}

void RealtimeStopwatch::DisplayResult() {
  ULog::Info(_desc + "\ntook: " + fmt::format("{:.4f}", _lastTimeSpan) + " seconds.");
}

}  // namespace Tovaro::Orn
