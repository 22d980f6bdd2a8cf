#pragma once
// A fixed set of worker threads for work that must not hold up a frame: downloads, decoding, file copies.
// Work goes in with Submit and comes back as a Task, which the main thread polls once a frame (IsDone) or
// waits on. Results that must touch the scene go back through MainThread::Post.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace clay {

/// The handle of one piece of submitted work. Copies share the same result.
template <typename T>
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_future<T> future) : _future(std::move(future)) {}

  /// False for a default-constructed handle.
  bool IsValid() const { return _future.valid(); }
  /// True once the work has returned or thrown; never blocks.
  bool IsDone() const {
    return _future.valid() && _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  void Wait() const { Require().wait(); }
  /// Waits, then returns the result or rethrows what the work threw.
  decltype(auto) Get() const { return Require().get(); }

 private:
  const std::shared_future<T>& Require() const {
    if (!_future.valid())
      throw std::logic_error("Task: empty handle; keep the one ThreadPool::Submit returned");
    return _future;
  }

  std::shared_future<T> _future;
};

class ThreadPool {
 public:
  /// Starts `workers` threads (at least one). `name` appears in errors and in the threads' names.
  explicit ThreadPool(int workers, std::string name = "pool");
  /// Shuts down: queued work still runs, then the threads are joined.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  /// Queues `work`; what it returns or throws arrives through the Task. Throws std::runtime_error once the
  /// pool is shutting down, so late work is refused loudly rather than dropped.
  template <typename F>
  auto Submit(F&& work) -> Task<std::invoke_result_t<std::decay_t<F>>> {
    using R = std::invoke_result_t<std::decay_t<F>>;
    auto job = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
    Task<R> task(job->get_future().share());
    Enqueue([job] { (*job)(); });
    return task;
  }

  /// Stops taking work, lets the queued work finish and joins the threads. Safe to call twice; must not be
  /// called from one of this pool's own workers.
  void Shutdown();

  int WorkerCount() const { return _workerCount; }
  /// Work queued and not yet started.
  size_t Pending() const;
  /// Work queued or running.
  size_t Busy() const;
  /// Waits until no work is queued or running, or `maxSeconds` passed; true when idle.
  bool WaitIdle(double maxSeconds) const;
  /// True on one of this pool's workers.
  bool IsWorkerThread() const;

  /// Waits until every pool of the process is idle at once (work that submits more work, to any pool,
  /// is waited for too), or `maxSeconds` passed; true when all are idle. The driver calls it before each
  /// of its frames, so what background work gives back lands on a frame that only the game's inputs
  /// decide, never on one that the worker's speed does. Not from a worker.
  static bool SettleAll(double maxSeconds);

 private:
  void Enqueue(std::function<void()> job);
  void WorkerLoop();

  std::string _name;
  int _workerCount = 0;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  mutable std::condition_variable _idle;
  size_t _busy = 0;
  std::deque<std::function<void()>> _queue;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace clay
