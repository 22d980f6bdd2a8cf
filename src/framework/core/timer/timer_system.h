#pragma once
// The process-wide timer service: timeouts, intervals, per-frame and per-fixed-step loops, each bound to
// a reference object so that it goes away with its owner. Its object survives scene loads.
//
//   TimerSystem::Timeout(2.0f, [this] { ShowHint(); }, this);      // ends if this component is destroyed
//   auto t = TimerSystem::Interval(1.0f, [](int n) { Tick(n); }, nullptr);
//   TimerSystem::RemoveTimer(t);
//
// A timer without a reference object is bound to the general reference object, which outlives scenes.
// Timers registered later run first within a pass. A timeout leaves the service in the pass after it
// fired; a stopped or zero-length one stays, inert, until it is removed or its owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/ref_object.h"
#include "framework/core/singleton/legit_singleton.h"
#include "framework/core/timer/simple_timer.h"

namespace Tovaro::Orn {

class TimerSystem : public LazyMonoSingleton<TimerSystem> {
 public:
  using Timer = std::shared_ptr<SimpleTimer>;

  /// Calls `action` once after `timeout` scaled seconds.
  static Timer Timeout(float timeout, std::function<void()> action, RefObject refObj);
  static Timer Timeout(RefObject refObj, float timeout, std::function<void()> action) {
    return Timeout(timeout, std::move(action), std::move(refObj));
  }
  /// Calls `action` every `interval` scaled seconds with the trigger count (1, 2, 3 ...).
  static Timer Interval(float interval, std::function<void(int)> action, RefObject refObj);
  static Timer Interval(RefObject refObj, float interval, std::function<void(int)> action) {
    return Interval(interval, std::move(action), std::move(refObj));
  }
  /// Calls `action` once every frame.
  static Timer FrameLoop(std::function<void()> action, RefObject refObj);
  static Timer FrameLoop(RefObject refObj, std::function<void()> action) {
    return FrameLoop(std::move(action), std::move(refObj));
  }
  /// Calls `action` once every fixed step.
  static Timer FixedFrameLoop(std::function<void()> action, RefObject refObj);
  static Timer FixedFrameLoop(RefObject refObj, std::function<void()> action) {
    return FixedFrameLoop(std::move(action), std::move(refObj));
  }
  /// Unregisters every timer bound to `refObj`; the timers' own state is left as it is.
  static void RemoveTimer(const RefObject& refObj);
  /// Unregisters the latest registration of `timer`.
  static void RemoveTimer(const Timer& timer);

  /// Registered timers (the driver's stats and tests).
  size_t Count() const { return _items.size(); }

  void FixedUpdate() override;
  void Update() override;

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  struct Item {
    Timer timer;
    RefObject refObject;
    uint64_t serial;  // tells items apart while a trigger edits the list
  };
  static Timer Register(SimpleTimerMode mode, float time, std::function<void(int)> trigger, RefObject refObj);
  void Pass(bool fixedStep);

  std::vector<Item> _items;
  uint64_t _nextSerial = 1;
  clay::Ref<clay::Object> _generalRefObj;
  clay::ListenerId _sceneChanged = 0;
};

BOOST_DESCRIBE_STRUCT(TimerSystem, (clay::Component), ())

}  // namespace Tovaro::Orn
