/*
 * Reads a manifest whole into memory, from the file system or, when the path contains "!assets/"
 * or "!/assets/", from the Android package. Failure comes back as an empty vector, which callers
 * test for.
 */
#include "framework/audio/audio_manifest_loader.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "framework/core/config/orn_cfg_loaders.h"

namespace Tovaro::Orn {
namespace {

void LogMissing(const std::string& path) { clay::LogError("在路径: {}找不到audio manifest文件", path); }

}  // namespace

std::vector<uint8_t> DefaultAudioManifestLoader::Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogMissing(path);
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace Internal {

std::vector<uint8_t> AudioManifestLoaderInternal::Load(const std::string& pathIn) {
  clay::LogInfo("AudioManifestLoaderInternal is running");
  std::string path = pathIn;
  for (auto& c : path)
    if (c == '\\') c = '/';
  if (path.find("!/assets/") == std::string::npos && path.find("!assets/") == std::string::npos)
    return DefaultAudioManifestLoader::Load(path);
  // Package reads take a name relative to the assets root, so the root and the slash after it are
  // cut: with a 30-character root the name starts at index 31. The path must therefore begin with
  // StreamingAssetsPath().
  size_t skip = clay::AppFolders::StreamingAssetsPath().size() + 1;
  auto bytes =
      AndroidStreamingAssetSyncLoader::LoadFile(skip < path.size() ? path.substr(skip) : std::string());
  if (!bytes || bytes->empty()) {
    LogMissing(path);
    return {};
  }
  return std::move(*bytes);
}

}  // namespace Internal
}  // namespace Tovaro::Orn
