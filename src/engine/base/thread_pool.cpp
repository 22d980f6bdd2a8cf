#include "engine/base/thread_pool.h"

#include <pthread.h>

#include <algorithm>

#include "engine/base/fault.h"

namespace clay {

ThreadPool::ThreadPool(int workers, std::string name) : _name(std::move(name)) {
  _workerCount = std::max(1, workers);
  _threads.reserve(size_t(_workerCount));
  for (int i = 0; i < _workerCount; ++i) {
    _threads.emplace_back([this] { WorkerLoop(); });
    // Linux limits thread names to 15 characters; the name only helps debuggers and profilers.
    std::string threadName = (_name + "-" + std::to_string(i)).substr(0, 15);
    pthread_setname_np(_threads.back().native_handle(), threadName.c_str());
  }
}

ThreadPool::~ThreadPool() { Shutdown(); }

void ThreadPool::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping)
      throw std::runtime_error("ThreadPool '" + _name +
                               "': work submitted after shutdown; submit before the pool is shut down");
    _queue.push_back(std::move(job));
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
  }
}

}  // namespace clay
