#include "engine/base/fault.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"

namespace clay {
namespace {

std::atomic<int64_t> gCount{0};
std::mutex gMutex;
std::vector<std::pair<int, std::function<void(std::string_view)>>> gListeners;
int gNextId = 1;

void CallListeners(const std::string& text) {
  std::vector<std::function<void(std::string_view)>> copy;
  {
    std::lock_guard lock(gMutex);
    for (auto& [id, l] : gListeners) copy.push_back(l);
  }
  for (auto& l : copy) l(text);
}

}  // namespace

int64_t Faults::Count() { return gCount.load(); }
void Faults::Reset() { gCount = 0; }

void Faults::Report(std::string_view where, std::string_view what) {
  ++gCount;
  std::string text = fmt::format("{}: {}", where, what);
  Log(LogLevel::Exception, text);
  // Listeners, like the log's sinks, hear of a fault on a worker (a download's handler that threw) on the
  // main thread, at the next frame's drain; it is counted at once.
  if (MainThread::IsCurrent())
    CallListeners(text);
  else
    MainThread::Post([text] { CallListeners(text); }, "Faults.Report");
}

int Faults::AddListener(std::function<void(std::string_view)> listener) {
  std::lock_guard lock(gMutex);
  gListeners.emplace_back(gNextId, std::move(listener));
  return gNextId++;
}

void Faults::RemoveListener(int id) {
  std::lock_guard lock(gMutex);
  std::erase_if(gListeners, [id](auto& e) { return e.first == id; });
}

}  // namespace clay
