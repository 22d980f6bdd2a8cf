#pragma once
// What the sound system tells the outside: every play by the clip's sound name (the file name without folder
// or extension) and every sound asked for and not found, by its path. The driver turns them into `sound` and
// `missing` events. Main thread only.
#include <string_view>

#include "engine/base/signal.h"

namespace clay {

struct AudioEvents {
  static Signal<std::string_view>& Played();
  static Signal<std::string_view>& Missing();
  /// Drops every listener.
  static void Reset();
};

}  // namespace clay
