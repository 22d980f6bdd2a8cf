/*
 * Loads and saves the download cache and the package description as JSON through the shared asset
 * bundle reader and writer, and looks up bundle hashes in the cache.
 */
#include "framework/content/download_cache.h"

#include "framework/content/asset_bundle_json.h"
#include "framework/content/common.h"

namespace Tovaro::Orn {

bool DownloadCache::Load(const std::string& fileName) {
  return AssetBundleJsonReader::ReadFromFile(Data, fileName);
}

bool DownloadCache::Save(const std::string& fileName) const {
  return AssetBundleJsonWriter::WriteToFile(Data, fileName);
}

std::string DownloadCache::GetHash(const std::string& assetbundle) const {
  auto* entry = Data.AssetBundles.Find(assetbundle);
  // An unknown bundle gives an empty string, the same as an entry whose hash is empty.
  return entry ? entry->Hash : std::string();
}

bool PackageJson::Load() {
  if (!AssetBundleJsonReader::ReadFromFile(Data, Common::GetInitialFileFullName(Common::PACKAGEJSON_NAME)))
    return false;
  for (auto& entry : Data.SubPkgDatas) {
    // The icon path needs the relative subpkgPath, so it is built before the next line replaces
    // that with a full path.
    entry.iconPath = Common::PATH() + "/" + entry.subpkgPath + "/" + entry.iconPath;
    entry.subpkgPath = Common::GetFileFullName(entry.subpkgPath);
  }
  return true;
}

bool PackageJson::Save(const std::string& fileName) const {
  return AssetBundleJsonWriter::WriteToFile(Data, fileName);
}

}  // namespace Tovaro::Orn
