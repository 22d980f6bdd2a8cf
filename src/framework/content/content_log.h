#pragma once
// Logging from the content layer's worker steps: a line written off the main thread is handed to the main
// thread and written there in the next frame, so log sinks (the driver's events, the on-screen log) only
// ever run on the main thread.
#include <string>

#include "engine/base/log.h"

namespace Tovaro::Orn {

void ContentLog(clay::LogLevel level, std::string text);

}  // namespace Tovaro::Orn
