#pragma once
// A task that runs a routine partly on a worker thread: the routine is stepped on the main thread by the
// framework's routine runner, and hands pieces of work to a worker with
//
//   co_await task.OnWorker([&] { Parse(bytes); });
//   if (task.Failed()) co_return;
//
// resuming on the main thread once the piece has returned. A piece that throws ends the task in the error
// state, logged; the routine sees Failed() and returns. A task whose owner goes away ends cancelled.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/base/thread_pool.h"
#include "engine/flow/routine.h"
#include "framework/core/ref_object.h"

namespace Tovaro::Orn {

class WorkerThreadTask : public std::enable_shared_from_this<WorkerThreadTask> {
 public:
  enum class TaskState { Initial, Running, Done, Cancelled, Error };
  using Body = std::function<clay::Routine(WorkerThreadTask&)>;

  explicit WorkerThreadTask(Body body) : _body(std::move(body)) {}

  /// Starts the routine on the routine runner, bound to `owner`; it runs to its first wait at once.
  void Start(RefObject owner = nullptr);
  TaskState State() const { return _state.load(); }
  /// Past running: done, cancelled or failed.
  bool IsOver() const { return State() > TaskState::Running; }
  bool Failed() const { return State() == TaskState::Error; }

  /// A nested routine that runs `work` on a worker thread.
  clay::Routine OnWorker(std::function<void()> work);
  /// A nested routine that waits for work already running elsewhere (a file read), in frames or, when
  /// waits are within the frame, at once.
  static clay::Routine Await(clay::Task<void> work);

  /// When set, a piece of worker work is awaited within the frame that starts it, so that a run under a
  /// fixed clock repeats exactly (the driver). Off by default: the frame goes on meanwhile.
  static void SetAwaitWithinFrame(bool on) { _awaitWithinFrame = on; }

 private:
  static clay::Routine Run(std::shared_ptr<WorkerThreadTask> self);

  Body _body;
  std::atomic<TaskState> _state{TaskState::Initial};
  static inline std::atomic<bool> _awaitWithinFrame{false};
};

}  // namespace Tovaro::Orn
