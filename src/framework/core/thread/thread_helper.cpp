#include "framework/core/thread/thread_helper.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/fault.h"
#include "engine/base/main_thread.h"

namespace Tovaro::Orn {
ThreadHelper::MainThreadRecord& ThreadHelper::Record() {
  static MainThreadRecord record;
  return record;
}

bool ThreadHelper::IsMainThread() {
  auto& r = Record();
  std::lock_guard lock(r.mutex);
  return !r.id || *r.id == std::this_thread::get_id();
}

void ThreadHelper::QueueOnMainThread(std::function<void()> action) {
  if (!action) return;
  if (IsMainThread()) {
    action();
    return;
  }
  // The engine's queue is drained once a frame on the main thread; a throwing action is logged and
  // counted, and the rest of the batch still runs.
  clay::MainThread::Post(std::move(action), "ThreadHelper.QueueOnMainThread");
}

void ThreadHelper::QueueOnThreadPool(std::function<void()> callBack) {
  if (!callBack) return;
  Pool().Submit(
      [callBack = std::move(callBack)] { clay::Guard("ThreadHelper.QueueOnThreadPool", callBack); });
}

void ThreadHelper::ResetMainThread() {
  auto& r = Record();
  std::lock_guard lock(r.mutex);
  r.id.reset();
}

clay::ThreadPool& ThreadHelper::Pool() {
  static clay::ThreadPool pool(int(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u)), "orn");
  return pool;
}

}  // namespace Tovaro::Orn
