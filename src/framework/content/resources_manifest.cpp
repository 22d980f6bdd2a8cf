/*
 * Holds the bundle manifest and answers lookups by asset, scene and bundle name. The loads fill
 * Data, and Build derives AssetTable and SceneTable from it. Those two are not updated when Data
 * is edited directly, so code that changes a bundle's asset or scene lists must load again before
 * relying on them.
 */
#include "framework/content/resources_manifest.h"

#include "framework/content/asset_bundle_json.h"
#include "framework/content/file_helper.h"

namespace Tovaro::Orn {

bool ResourcesManifest::Load(const std::string& fileFullName) {
  bool ok = AssetBundleJsonReader::ReadFromFile(Data, fileFullName);
  // Skipped after a failed read, so the lookups stay in step with the table that was kept.
  if (ok) Build();
  Md5String = FileHelper::GetMd5(fileFullName);
  return ok;
}

bool ResourcesManifest::LoadFromBytes(std::span<const uint8_t> bytes, std::string_view source) {
  bool ok = AssetBundleJsonReader::ReadFromBytes(Data, bytes, source);
  Build();
  Md5String = FileHelper::ToMd5(bytes);
  return ok;
}

bool ResourcesManifest::LoadFromDataAsset(const AssetBundleDataAsset* so) {
  // Starts from an empty table, so records of an earlier load do not mix with the new ones.
  Data = ResourcesManifestData();
  if (!so) {
    Build();
    return false;
  }
  Data.Version = so->Version;
  // Copied from the data asset rather than computed here.
  Md5String = so->MD5;
  for (auto& bundle : so->AssetBundleContents) Data.AssetBundles.Set(bundle.AssetBundleName, bundle);
  for (auto& scene : so->SceneContaents) Data.Scenes.Set(scene.SceneLevelName, scene);
  Build();
  return !Data.AssetBundles.empty();
}

bool ResourcesManifest::Save(const std::string& fileFullName) const {
  return AssetBundleJsonWriter::WriteToFile(Data, fileFullName);
}

// If bundles "a" and "b", in that order, both list asset "x" and scene "s", AssetTable["x"]
// becomes {"a", "b"}, while SceneTable["s"] stays "a" because try_emplace keeps the first entry.
void ResourcesManifest::Build() {
  AssetTable.clear();
  SceneTable.clear();
  for (auto& [name, bundle] : Data.AssetBundles) {
    for (auto& asset : bundle.Assets) AssetTable[asset].push_back(bundle.AssetBundleName);
    for (auto& scene : bundle.Scenes) SceneTable.try_emplace(scene, bundle.AssetBundleName);
  }
}

const ResourcesManifestBundle* ResourcesManifest::Find(std::string_view assetbundlename) const {
  return Data.AssetBundles.Find(assetbundlename);
}

// Gives write access to the stored record. The pointer refers into Data, so do not keep it across
// a load.
ResourcesManifestBundle* ResourcesManifest::Find(std::string_view assetbundlename) {
  return Data.AssetBundles.Find(assetbundlename);
}

const ResourcesManifestScene* ResourcesManifest::FindScene(std::string_view sceneName) const {
  return Data.Scenes.Find(sceneName);
}

std::vector<std::string> ResourcesManifest::GetAllAssetBundleName(const std::string& asset) const {
  auto it = AssetTable.find(asset);
  return it == AssetTable.end() ? std::vector<std::string>{} : it->second;
}

// Returns the stored list without walking further, as it already includes indirect dependencies.
std::vector<std::string> ResourcesManifest::GetAllDependencies(std::string_view assetBundleName) const {
  auto* bundle = Find(assetBundleName);
  return bundle ? bundle->Dependencies : std::vector<std::string>{};
}

std::string ResourcesManifest::GetAssetBundleNameByScene(const std::string& scenePath) const {
  auto it = SceneTable.find(scenePath);
  return it == SceneTable.end() ? std::string() : it->second;
}

// Resolves in two steps, level name to scene path and path to bundle; a miss in either gives an
// empty string.
std::string ResourcesManifest::GetAssetBundleNameBySceneLevelName(std::string_view sceneName) const {
  auto* scene = FindScene(sceneName);
  return scene ? GetAssetBundleNameByScene(scene->ScenePath) : std::string();
}

bool ResourcesManifest::IsPermanent(std::string_view assetbundlename) const {
  auto* bundle = Find(assetbundlename);
  return bundle && bundle->IsPermanent;
}

// Zero also stands for an unknown bundle, so use Find where the difference matters.
int64_t ResourcesManifest::GetAssetBundleSize(std::string_view assetbundlename) const {
  auto* bundle = Find(assetbundlename);
  return bundle ? bundle->Size : 0;
}

int64_t ResourcesManifest::GetAssetBundleCompressSize(std::string_view assetbundlename) const {
  auto* bundle = Find(assetbundlename);
  return bundle ? bundle->CompressSize : 0;
}

}  // namespace Tovaro::Orn
