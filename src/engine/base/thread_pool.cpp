#include "engine/base/thread_pool.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>

#include "engine/base/fault.h"

namespace clay {
namespace {

// Every live pool, for SettleAll. Never destroyed: a pool held by another static (the renderer's) goes
// at exit, perhaps after this list would have, and takes itself off it then.
std::mutex gPoolsMutex;
std::vector<ThreadPool*>& Pools() {
  static auto* pools = new std::vector<ThreadPool*>;
  return *pools;
}

}  // namespace

ThreadPool::ThreadPool(int workers, std::string name) : _name(std::move(name)) {
  {
    std::lock_guard lock(gPoolsMutex);
    Pools().push_back(this);
  }
  _workerCount = std::max(1, workers);
  _threads.reserve(size_t(_workerCount));
  for (int i = 0; i < _workerCount; ++i) {
    _threads.emplace_back([this] { WorkerLoop(); });
    // Linux limits thread names to 15 characters; the name only helps debuggers and profilers.
    std::string threadName = (_name + "-" + std::to_string(i)).substr(0, 15);
    pthread_setname_np(_threads.back().native_handle(), threadName.c_str());
  }
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(gPoolsMutex);
    std::erase(Pools(), this);
  }
  Shutdown();
}

void ThreadPool::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping)
      throw std::runtime_error("ThreadPool '" + _name +
                               "': work submitted after shutdown; submit before the pool is shut down");
    _queue.push_back(std::move(job));
    ++_busy;
  }
  _wake.notify_one();
}

void ThreadPool::Shutdown() {
  if (IsWorkerThread())
    throw std::logic_error("ThreadPool '" + _name +
                           "': Shutdown called from its own worker, which would deadlock");
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    threads.swap(_threads);
  }
  _wake.notify_all();
  for (auto& thread : threads) thread.join();
}

size_t ThreadPool::Pending() const {
  std::lock_guard lock(_mutex);
  return _queue.size();
}

size_t ThreadPool::Busy() const {
  std::lock_guard lock(_mutex);
  return _busy;
}

bool ThreadPool::WaitIdle(double maxSeconds) const {
  std::unique_lock lock(_mutex);
  return _idle.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return _busy == 0; });
}

bool ThreadPool::SettleAll(double maxSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  std::lock_guard lock(gPoolsMutex);
  for (;;) {
    // Idle in one pass over every pool: a pool waited for earlier may have been given work since.
    bool waited = false;
    for (ThreadPool* pool : Pools()) {
      if (pool->Busy() == 0) continue;
      waited = true;
      double left = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0 || !pool->WaitIdle(left)) return false;
    }
    if (!waited) return true;
  }
}

bool ThreadPool::IsWorkerThread() const {
  auto self = std::this_thread::get_id();
  std::lock_guard lock(_mutex);
  return std::any_of(_threads.begin(), _threads.end(),
                     [&](const std::thread& t) { return t.get_id() == self; });
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_queue.empty()) return;  // stopping, and everything queued has run
      job = std::move(_queue.front());
      _queue.pop_front();
    }
    // A packaged task keeps its own exceptions for the Task; this only catches what escapes the wrapper.
    Guard(_name, job);
    // What the work holds (its captures, a packaged task's function) goes before the pool counts as idle:
    // SettleAll's caller runs its frame next, and must not meet the last of a job still being destroyed.
    job = nullptr;
    {
      std::lock_guard lock(_mutex);
      --_busy;
    }
    _idle.notify_all();
  }
}

}  // namespace clay
