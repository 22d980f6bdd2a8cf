#pragma once
// Routines are C++20 coroutines, so a timed flow reads top to bottom:
//
//   Routine Desk::TakeOrder() {
//     co_await WalkTo(kDeskPoint);          // a nested routine: resumes when it ends
//     co_await Seconds(1.5f);               // scaled seconds; RealSeconds ignores the time scale
//     co_await Until([this] { return _served; });
//   }
//   StartCoroutine(TakeOrder(), "TakeOrder");
//
// A routine runs to its first wait inside the call that starts it, then is resumed by the frame loop
// after Update (fixed-step waits after each fixed step, end-of-frame waits at the frame's end). Every wait
// but a nested routine lasts at least until the next frame. The owner is tested before each step:
// destroying it, or deactivating its object, ends its routines for good; disabling a component does not.
// An exception inside a routine is reported as a fault and ends that routine only.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/flow/owner.h"

namespace clay {

class AsyncOperation;

namespace flow_detail {

enum class WaitKind : uint8_t {
  None,
  NextFrame,
  ScaledTime,
  RealTime,
  FixedStep,
  EndOfFrame,
  Operation,
  Predicate,
  External  // resumed by Wake, at once, from whatever fires the event awaited
};

struct Wait {
  WaitKind kind = WaitKind::None;
  float until = 0;  // time waits: the clock reading to reach
  std::shared_ptr<AsyncOperation> operation;
  std::function<bool()> predicate;  // resumes when it returns `resumeWhen`
  bool resumeWhen = true;
  std::function<void()> release;  // run when the wait ends either way: drops an external subscription
};

struct RoutineRun;
/// Names one wait of one routine, so that an event firing late finds nothing to resume.
struct WakeToken {
  uint64_t run = 0;
  uint64_t serial = 0;
};
/// Makes the innermost routine of `run` wait until Wake is called with the token returned; `release`
/// runs when the wait ends, woken or not (the routine stopped, or its owner died). When `sourceAlive`
/// is given and turns false, the routine resumes in the next routine step without the event.
WakeToken WaitExternally(RoutineRun* run, std::function<void()> release,
                         std::function<bool()> sourceAlive = {});
/// Resumes the routine at once, from inside the caller, when it still waits on that token and its
/// owner lives; returns whether it did.
bool Wake(WakeToken token);
FlowOwner OwnerOf(const RoutineRun* run);
/// Records what the innermost routine of `run` waits for.
void SetWait(RoutineRun* run, Wait wait);
void ReportRoutineFault(RoutineRun* run, std::exception_ptr error);
/// The innermost frame of `run` changes when a nested routine starts or ends.
void SetLeaf(RoutineRun* run, std::coroutine_handle<> leaf);
void MarkFinished(RoutineRun* run);
bool Failed(const RoutineRun* run);

template <typename Promise>
void Suspend(std::coroutine_handle<Promise> h, Wait wait) {
  SetWait(h.promise().run, std::move(wait));
}

}  // namespace flow_detail

/// The return type of a routine. It does nothing until started with StartRoutine or awaited by another
/// routine; destroying an unstarted one destroys its frame.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct OperationWait {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
      flow_detail::Suspend(h, {flow_detail::WaitKind::Operation, 0, std::move(operation), {}, true});
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    flow_detail::RoutineRun* run = nullptr;
    Handle parent;  // the routine that awaits this one, when nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { flow_detail::ReportRoutineFault(run, std::current_exception()); }

    // `co_await operation` waits until a scene load, an asset load or a download is done.
    template <typename Op>
    requires std::is_convertible_v<Op, std::shared_ptr<AsyncOperation>> OperationWait
    await_transform(Op&& op) {
      return {std::shared_ptr<AsyncOperation>(std::forward<Op>(op))};
    }
    template <typename A>
    requires(!std::is_convertible_v<A, std::shared_ptr<AsyncOperation>>) A && await_transform(A&& awaitable)
    noexcept { return std::forward<A>(awaitable); }
  };

  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it nested: it starts at once and the caller resumes when it ends.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  /// Gives up the frame (to the scheduler that runs it).
  Handle Release() { return std::exchange(_h, {}); }

 private:
  explicit Routine(Handle h) : _h(h) {}
  Handle _h;
};

/// Refers to a started routine; stays valid (and inert) after the routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : _id(id) {}
  bool IsRunning() const;
  /// Ends the routine; from inside itself it ends at its next wait, and its frame is destroyed only
  /// once it no longer executes.
  void Stop() const;
  uint64_t Id() const { return _id; }
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t _id = 0;
};

/// Starts `routine` for `owner` and runs it to its first wait. Returns an inert handle, with an error
/// logged, when the owner is gone or its object is inactive.
RoutineHandle StartRoutine(FlowOwner owner, Routine routine, std::string name = {});
/// Ends every routine of `owner` started under `name`.
void StopRoutine(FlowOwner owner, std::string_view name);
void StopRoutines(FlowOwner owner);
/// Running routines (all owners): the driver's stats.
size_t RoutineCount();

// ---- waits ----

/// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::NextFrame});
  }
  void await_resume() const noexcept {}
};

/// Resumes once `seconds` of scaled time have passed (0 waits one frame).
struct Seconds {
  explicit Seconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::ScaledTime, seconds});
  }
  void await_resume() const noexcept {}
};

/// Resumes once `seconds` of real time have passed, whatever the time scale (0 waits one frame).
struct RealSeconds {
  explicit RealSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::RealTime, seconds});
  }
  void await_resume() const noexcept {}
};

/// Resumes after the next fixed step (after its FixedUpdate and physics).
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::FixedStep});
  }
  void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing (or of the next, when awaited there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::EndOfFrame});
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first routine step, from the next frame on, where `condition` is true.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::Predicate, 0, nullptr, std::move(condition), true});
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first routine step, from the next frame on, where `condition` is false.
struct While {
  explicit While(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    flow_detail::Suspend(h, {flow_detail::WaitKind::Predicate, 0, nullptr, std::move(condition), false});
  }
  void await_resume() const noexcept {}
};

}  // namespace clay
