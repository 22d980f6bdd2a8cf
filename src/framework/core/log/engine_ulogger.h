#pragma once
// The default logger: writes to the engine console. The console may only be touched on the main thread,
// so a call made on a worker thread goes through the engine's main-thread queue and is written when the
// frame drains it, in arrival order and at its own level.
#include <memory>

#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {

class EngineULogger : public IULog, public std::enable_shared_from_this<EngineULogger> {
 public:
  void Info(const LogObjects& objs) override;
  void Debug(const LogObjects& objs) override;
  void Warning(const LogObjects& objs) override;
  void Error(const LogObjects& objs) override;
  void Exception(const LogObjects& objs) override;

 private:
  using LogFunction = void (EngineULogger::*)(const LogObjects&);

  /// On a worker thread queues the same operation for the main thread and returns true; on the main
  /// thread returns false, and the caller writes now.
  bool Defer(LogFunction fn, const LogObjects& objs);
};

}  // namespace Tovaro::Orn
