#pragma once
// Faults that nothing in the game caught (the frame loop's guard reports them) are collected, from any
// thread, and handed one a second to the native analytics as an error report. At most the newest eleven
// wait; the component on "[KQProductGlobal]/CrashReporter" installs the collector and sends.
#include <boost/describe.hpp>

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Tovaro::Product {

/// One collected fault: what it said and where it came from.
struct CrashRecord {
  std::string message;
  std::string stackTrace;
};

struct CrashReportArgs {
  std::string error;
};
BOOST_DESCRIBE_STRUCT(CrashReportArgs, (), (error))

class KQCrashReport {
 public:
  static constexpr size_t kMaxPending = 11;
  static constexpr const char* kReportPath = "analysis/caughtkvzError";

  /// Installs the collector once; later calls do nothing.
  static void Initialize();
  /// Removes the collector; it stays initialised, so a new Initialize does not install it again.
  static void UnInitialize();
  /// The collector: any thread. Keeps the newest eleven.
  static void OnUnHandledException(const std::optional<CrashRecord>& record);
  /// Sends the oldest pending record (main thread).
  static void Report();

  static size_t PendingCount();
  /// Back to not installed, nothing pending (tests and between runs).
  static void Reset();

 private:
  static std::mutex& Mutex();
  static inline bool _initialized = false;
  static inline std::optional<int> _listener;
  static inline std::deque<CrashRecord> _exceptions;
};

/// Starts the collector when it wakes and sends once a second while it lives.
class KQCrashReportScript : public clay::Component {
 public:
  static constexpr float kReportInterval = 1.0f;
  void Awake() override;
  void OnDestroy() override;
};

BOOST_DESCRIBE_STRUCT(KQCrashReportScript, (clay::Component), ())

}  // namespace Tovaro::Product
