/*
 * Splits a range of indices among threads that claim them one by one from a shared counter.
 * ParallelFor queues a batch, works on it itself, then waits for the indices that workers still
 * hold. _mutex guards the queue and the stop flag; a batch has its own mutex for its error and its
 * end.
 */
#include "base/worker_pool.h"

#include <atomic>
#include <exception>

namespace bake {

struct WorkerPool::Batch {
  // Points at the caller's function, which stays valid because ParallelFor does not return before
  // done reaches count.
  const std::function<void(size_t)>* body;
  size_t count;
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr error;
};

WorkerPool::WorkerPool(int threads) {
  for (int i = 1; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& t : _threads) t.join();
}

WorkerPool& WorkerPool::Inline() {
  static WorkerPool pool(1);
  return pool;
}

bool WorkerPool::RunOne(Batch& batch) {
  // The counter runs past count once the indices are used up; a claim beyond the end just returns
  // false.
  size_t i = batch.next.fetch_add(1);
  if (i >= batch.count) return false;
  try {
    (*batch.body)(i);
  } catch (...) {
    std::lock_guard lock(batch.mutex);
    if (!batch.error) batch.error = std::current_exception();
  }
  if (batch.done.fetch_add(1) + 1 == batch.count) {
    // Taking the lock keeps this notify from falling between the waiter's check and its sleep,
    // where it would be lost.
    std::lock_guard lock(batch.mutex);
    batch.finished.notify_all();
  }
  return true;
}

void WorkerPool::ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  if (count == 0) return;
  if (_threads.empty() || count == 1) {
    for (size_t i = 0; i < count; ++i) body(i);
    return;
  }
  auto batch = std::make_shared<Batch>();
  batch->body = &body;
  batch->count = count;
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(batch);
  }
  _wake.notify_all();
  while (RunOne(*batch)) {
  }
  {
    std::lock_guard lock(_mutex);
    // A worker that found the batch used up may have erased it already; then this does nothing.
    std::erase(_queue, batch);
  }
  std::unique_lock lock(batch->mutex);
  batch->finished.wait(lock, [&] { return batch->done.load() == batch->count; });
  if (batch->error) std::rethrow_exception(batch->error);
}

void WorkerPool::Work() {
  for (;;) {
    std::shared_ptr<Batch> batch;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      // The newest batch first: it is the innermost work of some waiting caller.
      batch = _queue.back();
    }
    if (!RunOne(*batch)) {
      std::lock_guard lock(_mutex);
      std::erase(_queue, batch);
    }
  }
}

}  // namespace bake
