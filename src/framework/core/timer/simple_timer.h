#pragma once
// One timer: a timeout, an interval, or a loop that fires every frame or every fixed step. TimerSystem
// steps the timers it hands out; any owner may step its own. Timeouts and intervals count scaled game
// time, so a time scale of 0 holds them; loops fire whatever the time scale.
//
//   auto t = std::make_shared<SimpleTimer>(SimpleTimerMode::Interval);
//   t->OnTrigger.Add([](int count) { ... });
//   t->Start(1.0f);
//   t->Update(3.5f);  // fires with 1, 2 and 3 and keeps 0.5 s
#include <boost/describe.hpp>

#include "engine/base/signal.h"

namespace Tovaro::Orn {

enum class SimpleTimerMode { Timeout = 0, Interval = 1, FrameLoop = 2, FixedFrameLoop = 3 };
BOOST_DESCRIBE_ENUM(SimpleTimerMode, Timeout, Interval, FrameLoop, FixedFrameLoop)

class SimpleTimer {
 public:
  explicit SimpleTimer(SimpleTimerMode mode) : _mode(mode) { OnTrigger.SetName("SimpleTimer.OnTrigger"); }
  SimpleTimer(const SimpleTimer&) = delete;
  SimpleTimer& operator=(const SimpleTimer&) = delete;

  /// Fired with the trigger count. A listener that throws is reported as a fault; the others still run
  /// and the timer goes on.
  clay::Signal<int> OnTrigger;

  /// Runs for |time| seconds from 0. Throws std::logic_error "SimpleTimer is already running" when it is
  /// running (the timer is unchanged). The trigger count is kept.
  void Start(float time);
  /// One step with the engine's scaled frame time.
  void Update();
  /// One step of `time` seconds: an interval fires once for each whole period elapsed and carries the
  /// rest; a timeout fires once, then stops; a frame loop fires; a fixed-step loop does nothing.
  void Update(float time);
  /// A fixed-step loop fires (running or not); other modes do nothing.
  void FixedUpdate();
  /// Stops; with `resetData` also clears the time, trigger count and elapsed time.
  void Stop(bool resetData);
  /// Stops when running, then clears the time, trigger count and elapsed time.
  void Reset();

  SimpleTimerMode Mode() const { return _mode; }
  void SetMode(SimpleTimerMode mode) { _mode = mode; }
  /// The period or timeout, in seconds; never negative.
  float Time() const { return _time; }
  void SetTime(float time);
  int TriggerTimes() const { return _triggerTimes; }
  void SetTriggerTimes(int times) { _triggerTimes = times; }
  bool IsRunning() const { return _isRunning; }
  void SetIsRunning(bool running) { _isRunning = running; }
  /// Seconds since the start or the last interval trigger.
  float CurrentTime() const { return _currentTime; }

  /// A timeout that has fired by itself: stopped, of non-zero length, with all its time elapsed.
  bool Completed() const;
  /// Elapsed time over Time; 0 for a zero-length timer.
  float Progress() const { return _time == 0 ? 0.0f : _currentTime / _time; }

 private:
  void Fire();

  bool _isRunning = false;
  float _time = 0;
  int _triggerTimes = 0;
  SimpleTimerMode _mode;
  float _currentTime = 0;
};

}  // namespace Tovaro::Orn
