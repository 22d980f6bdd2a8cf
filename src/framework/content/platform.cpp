#include "framework/content/platform.h"

#include "engine/assets/app_folders.h"

namespace Tovaro::Orn {

void Platform::Init() {
  _cachedStreamingAssetsPath = clay::AppFolders::StreamingAssetsPath();
  _cachedPersistantDataPath = clay::AppFolders::PersistentDataPath();
  _initialized = true;
}

// The class set-up of the original runs Init once before any use; here the first read does.
void Platform::InitOnce() {
  if (!_initialized) Init();
}

const std::string& Platform::STREAMING_ASSETS_PATH() {
  InitOnce();
  return _cachedStreamingAssetsPath;
}

const std::string& Platform::PERSISTENT_DATA_PATH() {
  InitOnce();
  return _cachedPersistantDataPath;
}

}  // namespace Tovaro::Orn
