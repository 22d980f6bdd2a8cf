/*
 * Faults pass through a bounded queue: the listener added by Initialize appends records, and the
 * script's timer calls Report, which takes one off and sends it. The mutex guards the queue and is
 * released before logging or sending. Until Initialize has run, records are dropped and Report
 * does nothing.
 */
#include "product/crash/kq_crash_report.h"

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "framework/core/log/ulog.h"
#include "framework/core/timer/timer_system.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {

std::mutex& KQCrashReport::Mutex() {
  static std::mutex mutex;
  return mutex;
}

void KQCrashReport::Initialize() {
  if (_initialized) return;
  try {
    // The frame loop's guard is where an exception nobody caught ends; its report names the callback.
    _listener = clay::Faults::AddListener([](std::string_view text) {
      // The text arrives as a view, so the record takes its own copy. The stack trace is empty
      // here, so "boom" is sent as "boom" and a line break.
      OnUnHandledException(CrashRecord{std::string(text), std::string()});
    });
    ULog::Info("KQCrashReport Initialized.");
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
  // Set even when AddListener threw, so a failed install is not tried again before Reset.
  _initialized = true;
}

void KQCrashReport::UnInitialize() {
  if (!_initialized || !_listener) return;
  try {
    clay::Faults::RemoveListener(*_listener);
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
  _listener.reset();
}

void KQCrashReport::OnUnHandledException(const std::optional<CrashRecord>& record) {
  if (!record || !_initialized) return;
  size_t count = 0;
  {
    std::lock_guard lock(Mutex());
    // With 11 waiting, a twelfth record drops the oldest and count stays 11.
    if (_exceptions.size() >= kMaxPending) _exceptions.pop_front();
    _exceptions.push_back(*record);
    count = _exceptions.size();
  }
  // Logged outside the lock: a log sink may itself report.
  ULog::Error("UnhandledException added:", int64_t(count));
}

void KQCrashReport::Report() {
  if (!_initialized) return;
  std::optional<CrashRecord> record;
  {
    std::lock_guard lock(Mutex());
    if (_exceptions.empty()) return;
    record = std::move(_exceptions.front());
    // The record leaves the queue before it is sent, so one whose sending throws is not tried
    // again.
    _exceptions.pop_front();
  }
  try {
    std::string text = record->message + "\n" + record->stackTrace;
    ULog::Error(text);
    OpenProtocol::Invoke(kReportPath, CrashReportArgs{text});
  } catch (const std::exception& e) {
    ULog::Error("KQCrashReport: unable to send data", e.what());
  }
}

size_t KQCrashReport::PendingCount() {
  std::lock_guard lock(Mutex());
  return _exceptions.size();
}

void KQCrashReport::Reset() {
  if (_listener) clay::Faults::RemoveListener(*_listener);
  _listener.reset();
  _initialized = false;
  std::lock_guard lock(Mutex());
  _exceptions.clear();
}

void KQCrashReportScript::Awake() {
  KQCrashReport::Initialize();
  Orn::TimerSystem::Interval(
      kReportInterval, [](int) { KQCrashReport::Report(); }, this);
}

void KQCrashReportScript::OnDestroy() {
  // Ends the sending, but records still waiting stay in the queue.
  Orn::TimerSystem::RemoveTimer(Orn::RefObject(this));
  KQCrashReport::UnInitialize();
}

}  // namespace Tovaro::Product
