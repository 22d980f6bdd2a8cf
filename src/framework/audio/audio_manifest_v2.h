#pragma once
// The second audio manifest: not a file but an index built in memory, on the first lookup, from the bundle
// manifest. Every bundle whose name starts with "audio_master" is audio (except "audio_master/__exclude__"):
//
//   "audio_master/" [code "/"] bundle                 plain: one set of files
//   "audio_master/" [code "/"] "$" bundle "/" lang    localized: one set of files per language
//
// Each asset path becomes an entry under its file name without extension. Lookups lower-case the code
// name, bundle, file and language, so audio bundle names and file names are lower case.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/audio_bundle_catalog.h"
#include "framework/core/singleton/lazy_easy_access.h"

namespace Tovaro::Orn {

using FileTable = std::map<std::string, std::string>;  // file name -> asset path

struct AudioAssetBundleData {
  std::string Name;
  bool IsLocalized = false;
  FileTable Files;                                  // plain bundles
  std::map<std::string, FileTable> LocalizedFiles;  // language -> files; localized bundles
};

struct AudioManifestData {
  std::optional<std::string> CodeName;
  std::vector<AudioAssetBundleData> AssetBundles;
  AudioAssetBundleData* GetAssetBundleByName(const std::string& name);
  const AudioAssetBundleData* GetAssetBundleByName(const std::string& name) const {
    return const_cast<AudioManifestData*>(this)->GetAssetBundleByName(name);
  }
};

struct AudioManifestV2 {
  std::vector<AudioManifestData> ManifestDataList;
  /// The entry of exactly that code name (none finds the entry without one).
  AudioManifestData* GetManifestByCodeName(const std::optional<std::string>& codeName);
  const AudioManifestData* GetManifestByCodeName(const std::optional<std::string>& codeName) const {
    return const_cast<AudioManifestV2*>(this)->GetManifestByCodeName(codeName);
  }
};

class AudioManifestManagerV2 : public LazyEasyAccess<AudioManifestManagerV2> {
 public:
  AudioManifestManagerV2();

  /// The index; null until built.
  const AudioManifestV2* Mainfest() const { return _manifest.get(); }
  /// Builds the index when the catalog is ready; otherwise leaves it null for the next lookup.
  void LoadAudioManifest();
  /// The asset path of a file, or none (logged).
  std::optional<std::string> GetFilePath(std::optional<std::string> codeName, std::string bundleName,
                                         std::string fileName, std::optional<std::string> lang);
  /// Whether the bundle is localized; false before the index exists (this never builds it).
  bool IsLocalizedBundle(const std::optional<std::string>& codeName, const std::string& bundleName);

  /// Where bundle names, assets and clips come from; replacing it drops the index.
  const std::shared_ptr<IAudioBundleCatalog>& Catalog() const { return _catalog; }
  void SetCatalog(std::shared_ptr<IAudioBundleCatalog> catalog);

 private:
  void ReadPlain(AudioManifestV2& manifest, const std::string& name);
  void ReadLocalized(AudioManifestV2& manifest, const std::string& name);
  std::optional<std::vector<std::string>> AssetsOf(const std::string& name);

  std::shared_ptr<IAudioBundleCatalog> _catalog;
  std::unique_ptr<AudioManifestV2> _manifest;
};

}  // namespace Tovaro::Orn
