#pragma once
// Waits on events instead of time, so a flow that hangs on an animation or a tween reads top to bottom:
//
//   co_await TweenEnd(Tween::Move(plate, kTablePoint, 0.4f));
//   co_await StateExit(customer->Body(), "开心付钱");   // "paying happily" has played out
//   co_await NextEmission(button->Clicked);
//
// Each resumes its routine at once, inside whatever fired the event (the tween step, the animator's
// step, the signal's emission), exactly where a callback on it would have run. The routine's owner is
// tested first: a routine whose owner died, or that was stopped, is never resumed, and its listener is
// taken off the source. When the source goes first (the animator, or the holder named for a signal),
// the routine resumes in the next routine step without the event, which the awaiter's result says.
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"

namespace clay {
namespace flow_detail {

/// What an event awaiter shares with the listener it leaves on the source: which wait to wake and the
/// event's value, once it came.
template <typename T>
struct EventState {
  WakeToken token;
  std::optional<T> value;
};

/// Suspends `run` on an event: `connect(deliver)` puts `deliver` on the source and returns the
/// connection, which is dropped when the wait ends either way.
template <typename T, typename Connect>
void SuspendOnEvent(RoutineRun* run, const std::shared_ptr<EventState<T>>& state, Connect&& connect,
                    std::function<bool()> sourceAlive = {}) {
  auto connection = std::make_shared<SignalConnection>();
  state->token = WaitExternally(
      run, [connection] { connection->Disconnect(); }, std::move(sourceAlive));
  *connection = connect([state](T value) {
    if (state->value) return;
    state->value = std::move(value);
    Wake(state->token);
  });
}

}  // namespace flow_detail

/// Hands `start` a callback and resumes when it is called, for an operation that reports its end to a
/// callback of its own (a walk, a screen fade). A call inside `start` goes on without waiting; later
/// calls, and calls after the routine ended, do nothing.
class UntilCalled {
 public:
  explicit UntilCalled(std::function<void(std::function<void()>)> start) : _start(std::move(start)) {}
  bool await_ready() const noexcept { return false; }
  template <typename P>
  bool await_suspend(std::coroutine_handle<P> h) {
    return Suspend(h.promise().run);
  }
  void await_resume() const noexcept {}

 private:
  bool Suspend(flow_detail::RoutineRun* run);
  std::function<void(std::function<void()>)> _start;
  std::shared_ptr<flow_detail::EventState<bool>> _state = std::make_shared<flow_detail::EventState<bool>>();
};

/// Resumes when `tween` completes or dies (killed, or its owner or target gone), after its own
/// callbacks; gives true when it completed. A tween already over resumes at once.
class TweenEnd {
 public:
  explicit TweenEnd(Tween tween) : _tween(std::move(tween)) {}
  bool await_ready() const noexcept;
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h.promise().run);
  }
  bool await_resume() const noexcept;

 private:
  void Suspend(flow_detail::RoutineRun* run);
  Tween _tween;
  std::shared_ptr<flow_detail::EventState<bool>> _state = std::make_shared<flow_detail::EventState<bool>>();
};

/// Resumes when a delayed call of `seconds` made now would run: inside the tween step, timed as one,
/// owned by the routine's owner. For a flow taking over from delayed calls that must keep their exact
/// timing; `Seconds` resumes in the routine step instead.
class Delay {
 public:
  explicit Delay(float seconds, bool unscaled = false) : _seconds(seconds), _unscaled(unscaled) {}
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h.promise().run);
  }
  void await_resume() const noexcept {}

 private:
  void Suspend(flow_detail::RoutineRun* run);
  float _seconds;
  bool _unscaled;
  std::shared_ptr<flow_detail::EventState<bool>> _state = std::make_shared<flow_detail::EventState<bool>>();
};

/// Resumes when `animator` leaves the state `state` (its name within the layer, or its full path), on
/// `layer` or on any layer when it is -1. Gives true when it left it; false when the animator was gone
/// (at once, when it is gone already).
class StateExit {
 public:
  StateExit(Ref<Animator> animator, std::string state, int layer = -1)
      : _animator(animator), _name(std::move(state)), _layer(layer) {}
  bool await_ready() const noexcept { return !_animator; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h.promise().run);
  }
  bool await_resume() const noexcept { return _state->value.has_value(); }

 private:
  void Suspend(flow_detail::RoutineRun* run);
  Ref<Animator> _animator;
  std::string _name;
  int _layer;
  std::shared_ptr<flow_detail::EventState<bool>> _state = std::make_shared<flow_detail::EventState<bool>>();
};

/// Resumes when one of `animator`'s clips fires the event that calls `function`; gives its parameter,
/// or nothing when the animator was gone.
class ClipEvent {
 public:
  ClipEvent(Ref<Animator> animator, std::string function)
      : _animator(animator), _function(std::move(function)) {}
  bool await_ready() const noexcept { return !_animator; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h.promise().run);
  }
  std::optional<Box> await_resume() const { return _state->value; }

 private:
  void Suspend(flow_detail::RoutineRun* run);
  Ref<Animator> _animator;
  std::string _function;
  std::shared_ptr<flow_detail::EventState<Box>> _state = std::make_shared<flow_detail::EventState<Box>>();
};

/// Resumes at the next emission of `signal`. Gives, for a signal without arguments, whether it came;
/// for one argument, the argument; for more, a tuple of them; both empty when it did not come. The
/// signal must outlive the wait unless `holder`, the object or component it belongs to, is named: then
/// the routine resumes without the emission once the holder is gone.
template <typename... Args>
class NextEmission {
 public:
  using Value = std::conditional_t<sizeof...(Args) == 1,
                                   std::decay_t<std::tuple_element_t<0, std::tuple<Args..., int>>>,
                                   std::tuple<std::decay_t<Args>...>>;

  explicit NextEmission(Signal<Args...>& signal, FlowOwner holder = {}) : _signal(&signal), _holder(holder) {}
  bool await_ready() const noexcept { return !_holder.IsEmpty() && !_holder.Alive(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    std::function<bool()> alive;
    if (!_holder.IsEmpty()) alive = [holder = _holder] { return holder.Alive(); };
    flow_detail::SuspendOnEvent<Value>(
        h.promise().run, _state,
        [this](std::function<void(Value)> deliver) {
          return _signal->Connect([deliver](Args... args) {
            if constexpr (sizeof...(Args) == 1)
              deliver(Value(args...));
            else
              deliver(Value(std::forward<Args>(args)...));
          });
        },
        std::move(alive));
  }
  auto await_resume() const {
    if constexpr (sizeof...(Args) == 0)
      return _state->value.has_value();
    else
      return _state->value;
  }

 private:
  Signal<Args...>* _signal;
  FlowOwner _holder;
  std::shared_ptr<flow_detail::EventState<Value>> _state = std::make_shared<flow_detail::EventState<Value>>();
};

}  // namespace clay
