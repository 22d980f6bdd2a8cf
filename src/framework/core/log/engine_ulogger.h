#pragma once
// The default logger: writes to the engine console. The console may only be touched on the main thread,
// so a call made on a worker thread waits in a queue that a per-frame flush writes, in arrival order and
// at its own level.
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/base/signal.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {

class EngineULogger : public IULog, public std::enable_shared_from_this<EngineULogger> {
 public:
  EngineULogger() = default;
  ~EngineULogger() override;

  void Info(const LogObjects& objs) override;
  void Debug(const LogObjects& objs) override;
  void Warning(const LogObjects& objs) override;
  void Error(const LogObjects& objs) override;
  void Exception(const LogObjects& objs) override;

  /// Writes what worker threads queued, oldest first. The frame loop calls it; tests may too.
  void Update();
  /// Calls waiting for the main thread.
  size_t Pending() const;

 private:
  using LogFunction = void (EngineULogger::*)(const LogObjects&);
  struct DelayLogData {
    LogFunction fn;
    LogObjects objs;
  };

  /// Registers the per-frame flush, once, from the main thread.
  void Init();
  /// On a worker thread queues the call and returns true; on the main thread returns false.
  bool Defer(LogFunction fn, const LogObjects& objs);

  std::atomic<bool> _inited = false;
  clay::ListenerId _flushId = 0;
  mutable std::mutex _queueLock;
  std::deque<DelayLogData> _delayLogDataList;
};

}  // namespace Tovaro::Orn
