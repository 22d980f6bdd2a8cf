#pragma once
// What the sound system tells the outside: every play by the clip's sound name (the file name without folder
// or extension) and every sound asked for and not found, by its path. The driver turns them into `sound` and
// `missing` events. Listeners may be added or removed while one is being told.
#include <functional>
#include <string_view>

namespace clay {

struct AudioEvents {
  using Listener = std::function<void(std::string_view)>;

  /// The returned id removes the listener again.
  static int AddPlayListener(Listener listener);
  static int AddMissingListener(Listener listener);
  static void RemoveListener(int id);

  static void ReportPlay(std::string_view soundName);
  static void ReportMissing(std::string_view path);

  /// Drops every listener.
  static void Reset();
};

}  // namespace clay
