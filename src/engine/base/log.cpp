#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/main_thread.h"

namespace clay {
namespace {

struct SinkList {
  std::mutex mutex;
  std::vector<std::pair<int, LogSink>> sinks;
  int nextId = 1;
  bool terminal = true;
};

SinkList& Sinks() {
  static SinkList list;
  return list;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "info";
}

int AddLogSink(LogSink sink) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  list.sinks.emplace_back(list.nextId, std::move(sink));
  return list.nextId++;
}

void RemoveLogSink(int id) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  std::erase_if(list.sinks, [id](auto& entry) { return entry.first == id; });
}

void SetTerminalLog(bool enabled) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  list.terminal = enabled;
}

namespace {

void CallSinks(LogLevel level, std::string_view text, bool terminal) {
  auto& list = Sinks();
  std::vector<LogSink> copy;
  {
    // Sinks are called outside the lock, so one may log or change the list itself.
    std::lock_guard lock(list.mutex);
    terminal = terminal && list.terminal;
    for (auto& [id, sink] : list.sinks) copy.push_back(sink);
  }
  if (terminal)
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), int(text.size()), text.data());
  for (auto& sink : copy) sink(level, text);
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  if (MainThread::IsCurrent()) {
    CallSinks(level, text, true);
    return;
  }
  // Sinks are the game's listeners (the driver's event list, the monkey's counts), which are not built
  // for other threads: a line logged on a worker (a download ending) is printed at once and reaches them
  // on the main thread, at the next frame's drain. The list is read then, so a sink removed meanwhile is
  // not called.
  {
    auto& list = Sinks();
    std::lock_guard lock(list.mutex);
    if (list.terminal)
      std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), int(text.size()), text.data());
  }
  MainThread::Post([level, line = std::string(text)] { CallSinks(level, line, false); }, "Log");
}

}  // namespace clay
