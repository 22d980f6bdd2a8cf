#include "framework/core/log/ulog.h"

#include <mutex>

#include "framework/core/log/engine_ulogger.h"

namespace Tovaro {
namespace {

struct LoggerSlot {
  std::mutex mutex;
  std::shared_ptr<IULog> logger;
};

LoggerSlot& Slot() {
  static LoggerSlot slot;
  return slot;
}

}  // namespace

LogObject::LogObject(const char* text) {
  if (text) _value = clay::Box(text);
}

LogObject::LogObject(const std::exception& e) : _isException(true), _exceptionText(e.what()) {}

LogObject::LogObject(const std::exception_ptr& e) {
  if (!e) return;
  _isException = true;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    _exceptionText = ex.what();
  } catch (...) {
    _exceptionText = "unknown exception";
  }
}

std::string LogObject::Text() const { return _isException ? _exceptionText : _value.ToString(); }

std::shared_ptr<IULog> ULog::Logger() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (!slot.logger) slot.logger = std::make_shared<Orn::EngineULogger>();
  return slot.logger;
}

void ULog::SetLogger(std::shared_ptr<IULog> logger) {
  auto& slot = Slot();
  std::shared_ptr<IULog> old;
  std::lock_guard lock(slot.mutex);
  // The old logger is released outside the lock, in case its destructor logs.
  old = std::exchange(slot.logger, std::move(logger));
}

std::string ULog::CombineObjs(const LogObjects& objs) {
  std::string out;
  for (size_t i = 0; i < objs.size(); ++i) {
    if (i) out += ' ';
    out += objs[i].Text();
  }
  return out;
}

}  // namespace Tovaro
