#include "framework/core/log/engine_ulogger.h"

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro::Orn {

bool EngineULogger::Defer(LogFunction fn, const LogObjects& objs) {
  if (ThreadHelper::IsMainThread()) return false;
  // The queue keeps the logger alive until its calls are written. A logger not held by a shared pointer
  // may be gone by then, so a default logger writes its calls instead.
  std::shared_ptr<EngineULogger> self = weak_from_this().lock();
  if (self) {
    clay::MainThread::Post([self, fn, objs] { ((*self).*fn)(objs); }, "ULog");
  } else {
    auto stray = std::make_shared<EngineULogger>();
    clay::MainThread::Post([stray, fn, objs] { ((*stray).*fn)(objs); }, "ULog");
  }
  return true;
}

// Info and Debug are one level in the console.
void EngineULogger::Info(const LogObjects& objs) { Debug(objs); }

void EngineULogger::Debug(const LogObjects& objs) {
  if (!Defer(&EngineULogger::Debug, objs)) clay::Log(clay::LogLevel::Info, ULog::CombineObjs(objs));
}

void EngineULogger::Warning(const LogObjects& objs) {
  if (!Defer(&EngineULogger::Warning, objs)) clay::Log(clay::LogLevel::Warning, ULog::CombineObjs(objs));
}

void EngineULogger::Error(const LogObjects& objs) {
  if (!Defer(&EngineULogger::Error, objs)) clay::Log(clay::LogLevel::Error, ULog::CombineObjs(objs));
}

void EngineULogger::Exception(const LogObjects& objs) {
  if (Defer(&EngineULogger::Exception, objs)) return;
  for (auto& obj : objs)
    if (obj.IsException()) clay::Log(clay::LogLevel::Exception, obj.Text());
}

}  // namespace Tovaro::Orn
