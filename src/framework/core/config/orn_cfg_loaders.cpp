/*
 * Supplies the text of orn.cfg from one of two places: a built-in resource, or a file under the
 * streaming assets folder. OrnCfgLoaderInternal::Load goes through
 * AndroidStreamingAssetSyncLoader::LoadFile, which cuts a package path down to a relative one and
 * refuses a path that leaves the folder before it touches the disk. Missing and empty content both
 * end as nullopt, so callers need only one test.
 */
#include "framework/core/config/orn_cfg_loaders.h"

#include <filesystem>

#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {

std::optional<std::string> DefaultOrnCfgLoader::Load() {
  auto bytes = clay::Resources::ReadBuiltinFile(OrnCfg::BUILD_EXPORT_PATH);
  if (bytes.empty()) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

std::optional<clay::Bytes> AndroidStreamingAssetSyncLoader::LoadFile(std::string path) {
  constexpr std::string_view kMarker = "!assets/";
  // For "base.apk!assets/dir/a.txt" the marker is found at 8 and is 8 characters long, which
  // leaves "dir/a.txt". A path without the marker is used as given.
  if (auto at = path.find(kMarker); at != std::string::npos) path = path.substr(at + kMarker.size());
  clay::LogInfo("AndroidStreamingAssetSyncLoader At: {}", path);
  std::filesystem::path relative(path);
  // Tested after the cut, so that "x!assets/../a" is caught too.
  bool escapes =
      relative.is_absolute() ||
      std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& p) { return p == ".."; });
  if (escapes) {
    clay::LogError("加载assets资源的时候 LoadFile Error: '{}' leaves the asset folder", path);
    clay::LogInfo("LoadFile is null");
    return std::nullopt;
  }
  try {
    std::string full = PathUtil::Build(clay::AppFolders::StreamingAssetsPath(), path);
    if (!KQFileUtil::FileExists(full)) return std::nullopt;
    auto bytes = KQFileUtil::ReadAllBytes(full);
    clay::LogInfo("assetsreadFromAssets {}", bytes.size());
    if (bytes.empty()) return std::nullopt;
    return bytes;
  } catch (const std::exception& e) {
    clay::LogError("加载assets资源的时候 LoadFile Error");
    clay::LogInfo("LoadFile is null");
    return std::nullopt;
  }
}

namespace Internal {

std::optional<std::string> OrnCfgLoaderInternal::Load() {
  auto bytes = AndroidStreamingAssetSyncLoader::LoadFile(OrnCfg::BUILD_EXPORT_PATH);
  if (!bytes || bytes->empty()) {
    clay::LogError("无法读取orn.cfg");
    return std::nullopt;
  }
  std::string text(bytes->begin(), bytes->end());
  // A UTF-8 byte order mark would otherwise become part of the first line's text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace Internal
}  // namespace Tovaro::Orn
