#pragma once
// The loaded bundle manifest with its lookups: asset path to the bundles that hold it, scene to bundle,
// and each bundle's record. Filled once by a load, then only read (a later load replaces it whole).
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/content/resources_manifest_data.h"

namespace Tovaro::Orn {

class ResourcesManifest {
 public:
  ResourcesManifestData Data;
  /// Asset path to the bundles that list it, in manifest order; derived by each load.
  std::unordered_map<std::string, std::vector<std::string>> AssetTable;
  /// Scene path to the first bundle (in manifest order) that lists it.
  std::unordered_map<std::string, std::string> SceneTable;
  /// MD5 of the bytes the table was read from: the manager swaps in a new table only when it differs.
  std::string Md5String;

  /// Reads the manifest file; false (logged) when it is missing or unreadable, the table unchanged.
  bool Load(const std::string& fileFullName);
  bool LoadFromBytes(std::span<const uint8_t> bytes, std::string_view source = "ResourcesManifest.cfg");
  /// Builds the table from its data-asset form (a later record of the same name replaces an earlier one);
  /// false for a missing asset or one without bundles.
  bool LoadFromDataAsset(const AssetBundleDataAsset* so);
  bool Save(const std::string& fileFullName) const;

  const ResourcesManifestBundle* Find(std::string_view assetbundlename) const;
  ResourcesManifestBundle* Find(std::string_view assetbundlename);
  const ResourcesManifestScene* FindScene(std::string_view sceneName) const;
  /// The bundles that hold the exact (case-sensitive) asset path; empty when none.
  std::vector<std::string> GetAllAssetBundleName(const std::string& asset) const;
  /// The bundle's dependencies; empty for an unknown bundle.
  std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) const;
  /// Empty when no bundle holds the scene.
  std::string GetAssetBundleNameByScene(const std::string& scenePath) const;
  std::string GetAssetBundleNameBySceneLevelName(std::string_view sceneName) const;
  bool IsPermanent(std::string_view assetbundlename) const;
  int64_t GetAssetBundleSize(std::string_view assetbundlename) const;
  int64_t GetAssetBundleCompressSize(std::string_view assetbundlename) const;

 private:
  void Build();
};

}  // namespace Tovaro::Orn
