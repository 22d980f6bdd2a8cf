#pragma once
// The application's two base folders: the persistent data folder (settings, downloads, photos: what must
// survive a restart) and the streaming-assets folder (files shipped with the application, read as they
// are). The host sets both at start-up; tests point them at folders of their own. Both are read from any
// thread.
#include <string>

namespace clay {

struct AppFolders {
  /// The persistent data folder. Before the host sets it, a warning says so once and files land in the
  /// working directory.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  /// The streaming-assets folder; empty until set, with the same warning.
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  /// Forgets both (tests and the driver between runs).
  static void Reset();
};

}  // namespace clay
