/*
 * Advances one timer by the step it is given and emits the trigger count whenever the mode says it
 * is due. Start sets the length and the running flag; Update then serves timeouts, intervals and
 * frame loops, while FixedUpdate serves fixed-step loops. Listeners run in the middle of a step
 * and may change the timer, so its fields are read again after each trigger.
 */
#include "framework/core/timer/simple_timer.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"

namespace Tovaro::Orn {

void SimpleTimer::Start(float time) {
  if (_isRunning) throw std::logic_error("SimpleTimer is already running");
  _currentTime = 0;
  _time = std::fabs(time);
  _isRunning = true;
}

void SimpleTimer::SetTime(float time) { _time = std::fabs(time); }

void SimpleTimer::Update() { Update(clay::Clock::DeltaTime()); }

void SimpleTimer::Update(float time) {
  if (!_isRunning || _mode == SimpleTimerMode::FixedFrameLoop) return;
  if (_mode == SimpleTimerMode::FrameLoop) {
    ++_triggerTimes;
    Fire();
    return;
  }
  if (_time == 0) {
    // A zero interval fires once a step; a zero timeout fires once and stops.
    ++_triggerTimes;
    Fire();
    if (_mode == SimpleTimerMode::Timeout) _isRunning = false;
    return;
  }
  _currentTime += time;
  if (_currentTime < _time) return;
  ++_triggerTimes;
  Fire();
  if (_mode == SimpleTimerMode::Interval) {
    // Subtracts the period instead of zeroing, to carry the rest: a step of 3.5 with period 1
    // leaves 2.5, 1.5, then 0.5 after three triggers.
    _currentTime -= _time;
    // Catch up on every whole period of a long step; a trigger that cleared the time ends it.
    while (_time != 0 && _currentTime >= _time) {
      ++_triggerTimes;
      Fire();
      _currentTime -= _time;
    }
    return;
  }
  // Drops any overshoot, so that the exact comparison with 1 in Completed holds.
  _currentTime = _time;
  // Cleared after the trigger, so listeners still see the timer running.
  _isRunning = false;
}

void SimpleTimer::FixedUpdate() {
  if (_mode != SimpleTimerMode::FixedFrameLoop) return;
  ++_triggerTimes;
  Fire();
}

void SimpleTimer::Stop(bool resetData) {
  _isRunning = false;
  if (resetData) {
    _time = 0;
    _triggerTimes = 0;
    _currentTime = 0;
  }
}

void SimpleTimer::Reset() {
  if (_isRunning) Stop(false);
  _time = 0;
  _triggerTimes = 0;
  _currentTime = 0;
}

bool SimpleTimer::Completed() const {
  // The test for zero avoids 0 / 0 and means a zero-length timeout never counts as completed.
  return _mode == SimpleTimerMode::Timeout && !_isRunning && _time != 0 && _currentTime / _time == 1.0f;
}

void SimpleTimer::Fire() {
  if (!OnTrigger.Empty()) OnTrigger.Emit(_triggerTimes);
}

}  // namespace Tovaro::Orn
