#include "framework/core/log/engine_ulogger.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro::Orn {

EngineULogger::~EngineULogger() {
  // The flush holds only a weak pointer, so a logger released off the main thread leaves a harmless step
  // that removes itself; on the main thread it goes at once.
  if (_inited && ThreadHelper::IsMainThread())
    clay::Engine::RemoveSystem(clay::FramePhase::Routines, _flushId);
}

void EngineULogger::Init() {
  if (_inited || !ThreadHelper::IsMainThread()) return;
  std::weak_ptr<EngineULogger> self = weak_from_this();
  if (self.expired()) return;  // not shared: no flush can outlive it, so calls are written at once
  _inited = true;
  auto id = std::make_shared<clay::ListenerId>(0);
  _flushId = clay::Engine::AddSystem(clay::FramePhase::Routines, [self, id] {
    if (auto logger = self.lock())
      logger->Update();
    else
      clay::Engine::RemoveSystem(clay::FramePhase::Routines, *id);
  });
  *id = _flushId;
}

bool EngineULogger::Defer(LogFunction fn, const LogObjects& objs) {
  if (!_inited) Init();
  if (ThreadHelper::IsMainThread()) return false;
  std::lock_guard lock(_queueLock);
  _delayLogDataList.push_back({fn, objs});
  return true;
}

void EngineULogger::Update() {
  std::deque<DelayLogData> batch;
  {
    std::lock_guard lock(_queueLock);
    batch.swap(_delayLogDataList);
  }
  for (auto& entry : batch) (this->*entry.fn)(entry.objs);
}

size_t EngineULogger::Pending() const {
  std::lock_guard lock(_queueLock);
  return _delayLogDataList.size();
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
