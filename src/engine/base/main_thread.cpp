/*
 * Holds a mutex-guarded queue that any thread fills and Drain empties in batches, together with
 * the id of the draining thread. IsCurrent compares against that id, which stays fixed until
 * Reset.
 */
#include "engine/base/main_thread.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/fault.h"

namespace clay {
namespace {

struct Posted {
  std::function<void()> work;
  std::string where;
};

struct QueueState {
  std::mutex mutex;
  std::vector<Posted> queue;
  std::optional<std::thread::id> mainThread;
};

QueueState& State() {
  static QueueState state;
  return state;
}

}  // namespace

void MainThread::Post(std::function<void()> work, std::string where) {
  if (!work) return;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.queue.push_back({std::move(work), std::move(where)});
}

int MainThread::Drain() {
  auto& s = State();
  std::vector<Posted> batch;
  {
    std::lock_guard lock(s.mutex);
    if (!s.mainThread) s.mainThread = std::this_thread::get_id();
    // Taking the whole queue under the lock and running it after release lets a callback call Post
    // or Pending, which lock the same non-recursive mutex.
    batch.swap(s.queue);
  }
  for (auto& posted : batch) Guard(posted.where, posted.work);
  return int(batch.size());
}

size_t MainThread::Pending() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.queue.size();
}

bool MainThread::IsCurrent() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return !s.mainThread || *s.mainThread == std::this_thread::get_id();
}

void MainThread::Reset() {
  auto& s = State();
  // Declared before the lock, so it is destroyed after the unlock: a dropped callback's captures
  // may then use the queue as they go.
  std::vector<Posted> dropped;
  std::lock_guard lock(s.mutex);
  dropped.swap(s.queue);
  s.mainThread.reset();
}

}  // namespace clay
