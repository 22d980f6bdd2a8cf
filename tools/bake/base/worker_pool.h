#pragma once
// The baker's workers. ParallelFor may be called from inside a job that is itself running on a worker:
// the caller works through its own range too, so nesting never waits on a thread that is busy waiting.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

class WorkerPool {
 public:
  /// `threads` counts the calling thread: 1 runs everything inline.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Runs body(i) for every i in [0, count), in any order and on any thread, and returns when all are
  /// done. Each index runs once; an exception from any is rethrown here after the rest have finished.
  void ParallelFor(size_t count, const std::function<void(size_t)>& body);
  int Threads() const { return int(_threads.size()) + 1; }

  /// A pool of one thread, for code that runs outside a bake (tests, previews).
  static WorkerPool& Inline();

 private:
  struct Batch;
  void Work();
  static bool RunOne(Batch& batch);

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<Batch>> _queue;
  std::vector<std::thread> _threads;
  bool _stopping = false;
};

}  // namespace bake
