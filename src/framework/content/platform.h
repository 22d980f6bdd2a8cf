#pragma once
// The application's two base folders, cached on the main thread so that the bundle manager's worker
// thread builds its paths from plain strings.
#include <string>

namespace Tovaro::Orn {

struct Platform {
  static constexpr const char* SAME_AS_DEVICE_KEY = "abm_persistant_dir_same_as_device";
  static constexpr const char* DEFAULT_RESOURCE_LOAD_MODE = "abm_load_mode";

  /// Caches the engine's streaming-assets and persistent data folders. Main thread.
  static void Init();
  static const std::string& STREAMING_ASSETS_PATH();
  static const std::string& PERSISTENT_DATA_PATH();

 private:
  static void InitOnce();
  static inline std::string _cachedStreamingAssetsPath, _cachedPersistantDataPath;
  static inline bool _initialized = false;
};

}  // namespace Tovaro::Orn
