/*
 * Writes at once on the main thread; elsewhere it queues the line, moving the text into the task.
 */
#include "framework/content/content_log.h"

#include "engine/base/main_thread.h"

namespace Tovaro::Orn {

void ContentLog(clay::LogLevel level, std::string text) {
  if (clay::MainThread::IsCurrent()) {
    clay::Log(level, text);
    return;
  }
  clay::MainThread::Post([level, text = std::move(text)] { clay::Log(level, text); }, "ContentLog");
}

}  // namespace Tovaro::Orn
