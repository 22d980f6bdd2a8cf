#pragma once
// The bundles step: packs the baked folders into bundles by the content table (bundle_table.h) and writes
// what the game reads and what the content server serves:
//   <out>/app/AssetBundle/Android/<name>_<version>   the built-in bundles
//   <out>/app/AssetBundle/Android/ResourcesManifest.cfg, ResourcesPackage.cfg
//   <out>/server/AssetBundle/Android/<name>_<version>.7z   the package bundles, LZMA-packed, as served
//   <out>/app/package_sources.txt   the baked folders that feed only packages, one a line, each with (after a
//     tab) where its files lie in the package: they do not ship, and the game reads below them only
//     through their packages
// A bundle's version code comes from its bytes, so a changed bundle gets a new file name and downloads
// again. Bundles whose inputs did not change are not rewritten; outputs of bundles that are gone go.
#include <filesystem>
#include <string>
#include <vector>

#include "bundles/bundle_table.h"
#include "jobs/job.h"

namespace bake {

inline constexpr const char* kBuiltinBundleFolder = "app/AssetBundle/Android";
inline constexpr const char* kPackageBundleFolder = "server/AssetBundle/Android";
inline constexpr const char* kPackageSourcesFile = "app/package_sources.txt";

struct BundleBakeResult {
  int written = 0, upToDate = 0;
  std::vector<std::string> errors;  // each names the bundle or file
};

BundleBakeResult BakeBundles(const BundleTable& table, const std::filesystem::path& out);

/// Runs when the content has a "bundles" folder holding bundles.lua.
StepKind BundleStep();

}  // namespace bake
