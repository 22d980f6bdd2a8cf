#pragma once
// The engine's console log. Every line goes to the registered sinks (the terminal, the driver's event
// list, the framework's logger); a sink may be added or removed while a line is being written. Any thread
// may log: sinks run on the main thread only, so a worker's line is printed at once and reaches them at
// the next MainThread::Drain (before the first drain, every thread counts as the main one).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace clay {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Adds a sink; the returned id removes it again.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
/// Silences the default terminal sink (the driver keeps stdout for its protocol).
void SetTerminalLog(bool enabled);

void Log(LogLevel level, std::string_view text);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  Log(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace clay
