/*
 * Connects waiting routines to tweens, animators and plain callbacks. Each Suspend leaves a
 * listener on its source that shares a heap-held state with the awaiter; when the event comes, the
 * listener stores the value and wakes the routine through the token in that state. The
 * await_resume calls then read what was stored.
 */
#include "engine/flow/awaiters.h"

#include "engine/flow/tween_core.h"

namespace clay {

using flow_detail::RoutineRun;
using flow_detail::SuspendOnEvent;

namespace {

/// Waits on the end of `core`; the tween itself holds the listener, so a tween freed early frees it too.
void SuspendOnTween(RoutineRun* run, const std::shared_ptr<flow_detail::TweenCore>& core,
                    const std::shared_ptr<flow_detail::EventState<bool>>& state) {
  SuspendOnEvent<bool>(run, state, [&core](std::function<void(bool)> deliver) {
    return core->ended.Connect(std::move(deliver));
  });
}

}  // namespace

bool UntilCalled::Suspend(RoutineRun* run) {
  // The callback holds its own reference to the state, so it can still be called after this
  // awaiter is gone.
  auto state = _state;
  _start([state] {
    if (state->value) return;
    state->value = true;
    flow_detail::Wake(state->token);
  });
  // A call made inside `_start` has already set the value, before any wait was registered.
  // Returning false then lets the coroutine run on instead of suspending for a wake that has been
  // and gone.
  if (state->value) return false;
  state->token = flow_detail::WaitExternally(run, {});
  return true;
}

bool TweenEnd::await_ready() const noexcept {
  auto* core = _tween.Core();
  return !core || core->IsKilled() || core->IsComplete();
}

void TweenEnd::Suspend(RoutineRun* run) {
  // The handle's core is shared; keep it while it is awaited, as the step only holds it while running.
  SuspendOnTween(run, _tween.Core()->shared_from_this(), _state);
}

bool TweenEnd::await_resume() const noexcept {
  // No value was delivered when await_ready skipped the wait, so the answer comes from the tween
  // itself: true if complete, false if killed or without a core.
  if (_state->value) return *_state->value;
  auto* core = _tween.Core();
  return core && core->IsComplete();
}

void Delay::Suspend(RoutineRun* run) {
  Tween call = DelayedCall(flow_detail::OwnerOf(run), _seconds, {}, _unscaled);
  SuspendOnTween(run, call.Core()->shared_from_this(), _state);
}

void StateExit::Suspend(RoutineRun* run) {
  // The liveness test runs after this function returns, so it captures a copy of the reference
  // rather than `this`.
  Ref<Animator> animator = _animator;
  SuspendOnEvent<bool>(
      run, _state,
      [this](std::function<void(bool)> deliver) {
        return _animator->StateExited.Connect(
            [deliver, name = _name, layer = _layer](const AnimatorStateInfo& info, int at) {
              // With `layer` -1 an exit on any layer counts; with 1, an exit on layer 0 is passed
              // over and the wait goes on.
              if ((layer < 0 || layer == at) && info.IsName(name)) deliver(true);
            });
      },
      [animator] { return bool(animator); });
}

void ClipEvent::Suspend(RoutineRun* run) {
  Ref<Animator> animator = _animator;
  SuspendOnEvent<Box>(
      run, _state,
      [this](std::function<void(Box)> deliver) {
        return _animator->EventFired.Connect([deliver, function = _function](const AnimationEvent& e) {
          if (e.function == function) deliver(e.parameter);
        });
      },
      [animator] { return bool(animator); });
}

}  // namespace clay
