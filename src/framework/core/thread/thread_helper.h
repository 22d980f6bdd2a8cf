#pragma once
// The bridge between threads: knows which thread is the main one, runs work handed over from other
// threads on the main thread in the next frame, and passes work to the framework's thread pool. Created
// early in start-up, so everything after it can tell threads apart.
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/fault.h"

#include "engine/base/thread_pool.h"
#include "engine/scene/component.h"

namespace Tovaro::Orn {

class ThreadHelper : public clay::Component {
 public:
  /// True before the main thread is recorded (every thread counts as main until then); afterwards,
  /// whether the calling thread is the recorded one.
  static bool IsMainThread();
  /// On the main thread runs `action` before returning; on any other thread queues it for the next frame,
  /// in submission order. An empty action is ignored.
  static void QueueOnMainThread(std::function<void()> action);
  /// Runs `callBack(state)` on a pool thread; it comes back with QueueOnMainThread. Empty is ignored.
  template <typename State>
  static void QueueOnThreadPool(std::function<void(State)> callBack, State state) {
    if (!callBack) return;
    Pool().Submit([callBack = std::move(callBack), state = std::move(state)] {
      clay::Guard("ThreadHelper.QueueOnThreadPool", [&] { callBack(state); });
    });
  }
  static void QueueOnThreadPool(std::function<void()> callBack);

  /// Forgets the recorded main thread (tests and the driver between runs).
  static void ResetMainThread();

  /// The first ThreadHelper records the main thread and is kept across scene loads; any later one
  /// destroys itself.
  void Awake() override;

 private:
  struct MainThreadRecord {
    std::mutex mutex;
    std::optional<std::thread::id> id;
  };
  static MainThreadRecord& Record();
  static clay::ThreadPool& Pool();
};

BOOST_DESCRIBE_STRUCT(ThreadHelper, (clay::Component), ())

}  // namespace Tovaro::Orn
