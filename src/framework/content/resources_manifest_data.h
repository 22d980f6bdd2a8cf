#pragma once
// The records of the two bundle tables, as the bake writes them and the game reads them (JSON, keys
// spelled as the fields, in this order):
//
//   "ResourcesManifest.cfg"  {"Version": 3, "AssetBundles": {name: bundle, ...}, "Scenes": {level: scene}}
//   "ResourcesPackage.cfg"   {"Packages": {name: {"Name", "AssetsAndBundles": {key: member}, ...}}}
//
// A bundle's file is its name, "_" and its version code ("ui/map" version 12 is the file "ui/map_12");
// packed for download it has ".7z" after that. Asset paths are lower case.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/content/ordered_table.h"

namespace Tovaro::Orn {

/// One bundle of the manifest.
struct ResourcesManifestBundle {
  std::string AssetBundleName;
  std::vector<std::string> Assets;  // lower-case asset paths
  std::vector<std::string> Scenes;  // scene paths
  /// Every bundle this one needs, indirect ones included, in load order.
  std::vector<std::string> Dependencies;
  bool IsExternalBundle = false;
  std::string HashCode;
  int32_t VersionCode = 0;
  int64_t Size = 0;          // bytes of the bundle file
  int64_t CompressSize = 0;  // bytes of its packed form, downloaded when IsCompress
  bool IsCompress = false;
  /// Ships in the built-in bundle folder; loaded from there and never downloaded.
  bool IsNative = false;
  /// Stays loaded in the manager's permanent set once loaded.
  bool IsPermanent = false;
  std::string Md5;  // of the bundle file, 32 upper-case hex digits
  std::string Crc32Value;

  /// The bundle's file name: "ui/map_12".
  std::string AssetBundleNameWithVersion() const {
    return AssetBundleName + "_" + std::to_string(VersionCode);
  }
};
BOOST_DESCRIBE_STRUCT(ResourcesManifestBundle, (),
                      (AssetBundleName, Assets, Scenes, Dependencies, IsExternalBundle, HashCode, VersionCode,
                       Size, CompressSize, IsCompress, IsNative, IsPermanent, Md5, Crc32Value))

/// One scene that lives in a bundle.
struct ResourcesManifestScene {
  std::string SceneLevelName;  // the name the game loads it by
  std::string ScenePath;       // as listed in its bundle's Scenes
  bool IsExternalScene = false;
};
BOOST_DESCRIBE_STRUCT(ResourcesManifestScene, (), (SceneLevelName, ScenePath, IsExternalScene))

struct ResourcesManifestData {
  using AssetBundle = ResourcesManifestBundle;
  using Scene = ResourcesManifestScene;
  int32_t Version = 0;
  OrderedTable<ResourcesManifestBundle> AssetBundles;
  OrderedTable<ResourcesManifestScene> Scenes;
};
BOOST_DESCRIBE_STRUCT(ResourcesManifestData, (), (Version, AssetBundles, Scenes))

enum class emPackAssetType {
  AssetBundle = 0,
  File = 1,  // a plain file downloaded beside the bundles, such as a package icon
  NormalAsset = 2,
};
BOOST_DESCRIBE_ENUM(emPackAssetType, AssetBundle, File, NormalAsset)

/// One member of a package: a bundle, a scene, an asset or a plain file.
struct ResourcesPackageMember {
  std::string Name;
  bool IsAssetBundle = false;
  bool IsScene = false;
  emPackAssetType AssetType = emPackAssetType::AssetBundle;
  int64_t Size = 0;
};
BOOST_DESCRIBE_STRUCT(ResourcesPackageMember, (), (Name, IsAssetBundle, IsScene, AssetType, Size))

struct ResourcesPackage {
  std::string Name;
  /// Keyed by the member's name: a bundle name, a scene path, an asset path or a file name.
  OrderedTable<ResourcesPackageMember> AssetsAndBundles;
  bool IsExternalPackage = false;
};
BOOST_DESCRIBE_STRUCT(ResourcesPackage, (), (Name, AssetsAndBundles, IsExternalPackage))

struct ResourcesPackagesData {
  using Package = ResourcesPackage;
  using AssetData = ResourcesPackageMember;
  OrderedTable<ResourcesPackage> Packages;
};
BOOST_DESCRIBE_STRUCT(ResourcesPackagesData, (), (Packages))

/// The manifest held as a data asset: the same tables as arrays, filled when the asset is built.
struct AssetBundleDataAsset {
  std::vector<ResourcesManifestBundle> AssetBundleContents;
  std::vector<ResourcesManifestScene> SceneContaents;
  int32_t Version = 0;
  std::string MD5;
};
BOOST_DESCRIBE_STRUCT(AssetBundleDataAsset, (), (AssetBundleContents, SceneContaents, Version, MD5))

/// The package table held as a data asset.
struct AssetPackagesDataAsset {
  struct PackageData {
    std::vector<ResourcesPackageMember> AssetDataContents;
    bool IsExternalPackage = false;
    std::string PackageName;
  };
  std::vector<PackageData> Contents;
  std::string MD5;
};
BOOST_DESCRIBE_STRUCT(AssetPackagesDataAsset::PackageData, (),
                      (AssetDataContents, IsExternalPackage, PackageName))
BOOST_DESCRIBE_STRUCT(AssetPackagesDataAsset, (), (Contents, MD5))

/// One file to download, relative to the persistent bundle folder.
struct AssetDownloadItem {
  std::string Name;
  int64_t Size = 0;  // bytes to download
  bool IsCompress = false;
};
BOOST_DESCRIBE_STRUCT(AssetDownloadItem, (), (Name, Size, IsCompress))

}  // namespace Tovaro::Orn
