#pragma once
// The first audio manifest: one JSON file, "audiomanifest.bin", beside the application, naming groups of
// audio bundles (one for every language, or one per language). A key's bundle segment names the group;
// the group's bundle file for the language lies at: manifest folder / platform folder / "assetBundleUrl".
// Used only when "disable_audio_master_v2" is on.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"

namespace Tovaro::Orn {

struct AudioABConfigSubData {
  std::string key;            // language of a localized group's entry
  std::string audioBasePath;  // carried, not read
  std::string assetBundleUrl;
};
BOOST_DESCRIBE_STRUCT(AudioABConfigSubData, (), (key, audioBasePath, assetBundleUrl))

struct AudioABConfigData {
  std::string baseUrl;  // carried, not read
  std::string prefix;
  std::string name;
  bool isLocalizedData = false;
  std::vector<std::shared_ptr<AudioABConfigSubData>> subDataList;

  /// The first entry of exactly that language.
  std::shared_ptr<AudioABConfigSubData> GetSubDataByKey(const std::string& lang) const;
};
BOOST_DESCRIBE_STRUCT(AudioABConfigData, (), (baseUrl, prefix, name, isLocalizedData, subDataList))

struct AudioManifest {
  std::vector<std::shared_ptr<AudioABConfigData>> dataList;
  std::string prefix;
  /// The folder of the manifest file, set after loading (whatever the file says).
  std::string baseUrl;

  /// Every group takes the manifest's prefix.
  void Optimize();
};
BOOST_DESCRIBE_STRUCT(AudioManifest, (), (dataList, prefix, baseUrl))

class AudioManifestManagerOld {
 public:
  /// Reads streaming assets + "am_assetbundle_path" + "audiomanifest.bin".
  AudioManifestManagerOld();
  /// Reads no file (tests, and products that add their manifests themselves).
  struct Empty {};
  explicit AudioManifestManagerOld(Empty) {}

  /// Reads one more manifest; an unreadable or empty one is logged and left out.
  void LoadManifest(const std::string& path);
  static std::shared_ptr<AudioManifest> LoadFromLocalPath(const std::string& path,
                                                          IAudioManifestLoader& loader);
  /// The first group of that name (and prefix, unless none is given); null (logged) when none.
  std::shared_ptr<AudioABConfigData> GetConfigData(const std::string& name, const std::string& prefix,
                                                   std::string& baseUrl, bool ignoreCase) const;
  std::shared_ptr<AudioABConfigData> GetConfigDataBySubData(const AudioABConfigSubData* subData) const;
  const std::vector<std::shared_ptr<AudioManifest>>& Manifests() const { return _manifestList; }

 private:
  std::shared_ptr<IAudioManifestLoader> _loader;
  std::vector<std::shared_ptr<AudioManifest>> _manifestList;
};

struct AudioAssetBundleUtil {
  static constexpr const char* AUDIO_MANIFEST_FILE_NAME = "audiomanifest.bin";
  static constexpr const char* ASSET_BUNDLE_EXTENSIONS = ".bundle";
  static constexpr const char* AM_PROTOCOL_MATCHING_PATTERN = "am://(.+?)/(.+)";
  static constexpr const char* AM2_PROTOCOL_MATCHING_PATTERN = "am://(.+?)/(.+?)/(.+)";

  /// "am_assetbundle_path", or "app/audio".
  static std::string DEFAULT_ROOT();
  /// Where "~" in a manifest's folder points: the streaming-assets folder (the desktop's package).
  static std::string ABPathForAssetBundle();
  /// baseUrl / platform folder / relativePath; throws std::invalid_argument for an empty baseUrl.
  static std::string GetABPath(const std::string& baseUrl, const std::string& relativePath);
};

}  // namespace Tovaro::Orn
