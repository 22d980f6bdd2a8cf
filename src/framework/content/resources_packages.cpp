/*
 * Holds the package table and works out which bundles and files a package needs. FindAssetBundles
 * turns the members into bundle names, using the manifest for scenes and loose assets.
 * FindDownloadFullNames builds on that list, turning the names into versioned files with download
 * sizes and adding the plain files.
 */
#include "framework/content/resources_packages.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/content/asset_bundle_json.h"
#include "framework/content/file_helper.h"
#include "framework/content/resources_manifest.h"

namespace Tovaro::Orn {
namespace {

// Keeps the order of first appearance. The search is linear, so its cost grows with the list.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

bool ResourcesPackages::Load(const std::string& fileFullPath) {
  Md5String = FileHelper::GetMd5(fileFullPath);
  return AssetBundleJsonReader::ReadFromFile(Data, fileFullPath);
}

bool ResourcesPackages::LoadFromBytes(std::span<const uint8_t> bytes, std::string_view source) {
  Md5String = FileHelper::ToMd5(bytes);
  return AssetBundleJsonReader::ReadFromBytes(Data, bytes, source);
}

bool ResourcesPackages::LoadFromDataAsset(const AssetPackagesDataAsset* so) {
  // Cleared before the null check, so a missing asset leaves the package table empty.
  Data = ResourcesPackagesData();
  if (!so) return false;
  Md5String = so->MD5;
  for (auto& content : so->Contents) {
    ResourcesPackage package;
    package.Name = content.PackageName;
    package.IsExternalPackage = content.IsExternalPackage;
    for (auto& member : content.AssetDataContents) package.AssetsAndBundles.Set(member.Name, member);
    // Copied out beforehand because the next line moves the package, and its Name with it.
    std::string name = package.Name;
    Data.Packages.Set(std::move(name), std::move(package));
  }
  return true;
}

bool ResourcesPackages::Save(const std::string& fileFullPath) const {
  return AssetBundleJsonWriter::WriteToFile(Data, fileFullPath);
}

const ResourcesPackage* ResourcesPackages::Find(std::string_view name) const {
  return Data.Packages.Find(name);
}

// With a bundle member "ui/map" followed by an asset held by "ui/map" and "ui/common", the result
// is {"ui/map", "ui/common"}. Without a manifest only the bundle members can be resolved.
std::vector<std::string> ResourcesPackages::FindAssetBundles(std::string_view packName,
                                                             const ResourcesManifest* manifest) const {
  std::vector<std::string> names;
  auto* package = Find(packName);
  if (!package) return names;
  for (auto& [key, member] : package->AssetsAndBundles) {
    if (member.IsAssetBundle && !member.IsScene) {
      AddOnce(names, key);
    } else if (member.IsScene) {
      // IsScene takes precedence: a member with both flags set is resolved here by its scene path.
      if (!manifest) continue;
      std::string bundle = manifest->GetAssetBundleNameByScene(key);
      if (!bundle.empty()) names.push_back(bundle);
    } else if (manifest) {
      for (auto& bundle : manifest->GetAllAssetBundleName(key)) AddOnce(names, bundle);
    }
  }
  return names;
}

std::vector<AssetDownloadItem> ResourcesPackages::FindDownloadFullNames(
    std::string_view packName, const ResourcesManifest* manifest) const {
  std::vector<AssetDownloadItem> items;
  auto* package = Find(packName);
  // A null manifest gives an empty list, leaving out even the plain files, which do not need it.
  if (!package || !manifest) return items;
  for (auto& name : FindAssetBundles(packName, manifest)) {
    auto* bundle = manifest->Find(name);
    if (!bundle) {
      clay::LogError("{} ---该assetbundle 不存在,请注意package 是否配置正确", name);
      continue;
    }
    if (bundle->IsNative) continue;
    // A scene's bundle may also be listed as a member; one download of it is enough.
    std::string file = bundle->AssetBundleNameWithVersion();
    if (std::any_of(items.begin(), items.end(), [&](auto& i) { return i.Name == file; })) continue;
    // A bundle "ui/map" of version 12 with Size 500 and CompressSize 200 is listed as "ui/map_12"
    // with 200 bytes if IsCompress is set, otherwise with 500.
    items.push_back({file, bundle->IsCompress ? bundle->CompressSize : bundle->Size, bundle->IsCompress});
  }
  // Plain files have no manifest record, so their size comes from the member itself and they are
  // listed as uncompressed.
  for (auto& [key, member] : package->AssetsAndBundles)
    if (member.AssetType == emPackAssetType::File) items.push_back({member.Name, member.Size, false});
  return items;
}

}  // namespace Tovaro::Orn
