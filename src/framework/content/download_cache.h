#pragma once
// Two small tables read and written like the manifest: the download cache "DownloadCache.cfg" (bundle
// name to hash) and the sub-package list "Package.json" in the built-in bundle folder.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "framework/content/ordered_table.h"

namespace Tovaro::Orn {

struct DownloadCacheBundle {
  std::string AssetBundleName;
  std::string Hash;
};
BOOST_DESCRIBE_STRUCT(DownloadCacheBundle, (), (AssetBundleName, Hash))

struct DownloadCacheData {
  OrderedTable<DownloadCacheBundle> AssetBundles;
};
BOOST_DESCRIBE_STRUCT(DownloadCacheData, (), (AssetBundles))

class DownloadCache {
 public:
  DownloadCacheData Data;
  bool Load(const std::string& fileName);
  bool Save(const std::string& fileName) const;
  bool HasData() const { return !Data.AssetBundles.empty(); }
  bool IsExist(const std::string& assetbundle) const { return Data.AssetBundles.Contains(assetbundle); }
  /// Empty for an absent name.
  std::string GetHash(const std::string& assetbundle) const;
};

struct PackageJsonSubPkgData {
  std::string iconPath, name, timestamp, subpkgPath;
};
BOOST_DESCRIBE_STRUCT(PackageJsonSubPkgData, (), (iconPath, name, timestamp, subpkgPath))

struct PackageJsonData {
  std::vector<PackageJsonSubPkgData> SubPkgDatas;
};
BOOST_DESCRIBE_STRUCT(PackageJsonData, (), (SubPkgDatas))

class PackageJson {
 public:
  PackageJsonData Data;
  /// Reads "Package.json" from the built-in bundle folder and makes each entry's folder and icon full
  /// paths below the persistent bundle folder.
  bool Load();
  bool Save(const std::string& fileName) const;
};

}  // namespace Tovaro::Orn
