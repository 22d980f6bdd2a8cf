#pragma once
// The loaded package table: which bundles, scenes, assets and plain files make up each content package,
// and from that, which files a package needs on disk.
#include <span>
#include <string>
#include <vector>

#include "framework/content/resources_manifest_data.h"

namespace Tovaro::Orn {

class ResourcesManifest;

class ResourcesPackages {
 public:
  ResourcesPackagesData Data;
  std::string Md5String;

  bool Load(const std::string& fileFullPath);
  bool LoadFromBytes(std::span<const uint8_t> bytes, std::string_view source = "ResourcesPackage.cfg");
  /// Builds the table from its data-asset form (later names replace earlier ones); false only for a
  /// missing asset.
  bool LoadFromDataAsset(const AssetPackagesDataAsset* so);
  bool Save(const std::string& fileFullPath) const;

  const ResourcesPackage* Find(std::string_view name) const;
  /// The bundles a package needs, in member order; empty for an unknown package or one naming no bundle.
  /// A scene whose bundle a bundle member already named is listed again.
  std::vector<std::string> FindAssetBundles(std::string_view packName,
                                            const ResourcesManifest* manifest) const;
  /// The files a package needs in the persistent bundle folder: its bundles that are not built in (by file
  /// name with version, sized by their download form), then its plain files. A listed bundle the
  /// manifest lacks is logged and skipped.
  std::vector<AssetDownloadItem> FindDownloadFullNames(std::string_view packName,
                                                       const ResourcesManifest* manifest) const;
};

}  // namespace Tovaro::Orn
