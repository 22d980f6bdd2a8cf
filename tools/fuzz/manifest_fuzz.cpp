// Feeds arbitrary bytes to the bundle manifest and package table readers, plain or behind gzip: each
// must answer with a table or a refusal, never crash, hang or throw, and a refused read must leave the
// table it was given as it was. What is read must answer its lookups and list a package's files.
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/codec/gzip.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each refusal is logged; a million runs need no terminal output.
  clay::SetTerminalLog(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tovaro::Orn;
  std::span<const uint8_t> bytes(data, size);
  // The first byte chooses plain text or its gzip form, so both paths see every shape.
  clay::Bytes packed;
  if (size > 0 && data[0] == 'z') {
    packed = clay::GzipCompress(bytes.subspan(1));
    bytes = packed;
  }
  ResourcesManifest manifest;
  manifest.Data.AssetBundles.Set("keep", {});
  if (!manifest.LoadFromBytes(bytes) && !manifest.Find("keep")) std::abort();  // a refusal lost the table
  for (auto& [name, bundle] : manifest.Data.AssetBundles) {
    manifest.GetAllDependencies(name);
    // Every listed path is in the derived tables (under the first bundle that lists it).
    for (auto& asset : bundle.Assets) {
      manifest.GetAllAssetBundleName(asset);
      if (!manifest.AssetTable.count(asset)) std::abort();
    }
    for (auto& scene : bundle.Scenes) {
      manifest.GetAssetBundleNameByScene(scene);
      if (!manifest.SceneTable.count(scene)) std::abort();
    }
  }
  for (auto& [level, scene] : manifest.Data.Scenes) manifest.GetAssetBundleNameBySceneLevelName(level);

  ResourcesPackages packages;
  packages.LoadFromBytes(bytes);
  for (auto& [name, package] : packages.Data.Packages) {
    packages.FindAssetBundles(name, &manifest);
    packages.FindDownloadFullNames(name, &manifest);
  }
  return 0;
}
