#pragma once
// What the audio index reads of the bundles: the bundle names of the bundle manifest in table order, each
// bundle's asset paths, and one clip loaded by asset path. The built-in catalog stands for the audio
// bundles that ship inside the application: the bake's "audio" folder (listed by audio/sound_clips.json)
// holds one bundle per folder, "audio/Effect" for instance, and a folder of languages for localized ones,
// "audio/Voice/en". They are permanent: a clip, once decoded, stays for the run, so a click never reopens
// a file.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"

namespace Tovaro::Orn {

class IAudioBundleCatalog {
 public:
  virtual ~IAudioBundleCatalog() = default;
  /// Whether the manifest is loaded; the index waits for it.
  virtual bool IsReady() = 0;
  /// Every bundle name, in the manifest's order.
  virtual std::vector<std::string> BundleNames() = 0;
  /// The asset paths of one bundle; none when the manifest has no entry of that name.
  virtual std::optional<std::vector<std::string>> Assets(const std::string& bundleName) = 0;
  /// The clip at an asset path; null (reported missing) when it cannot be read.
  virtual AudioClipPtr LoadClip(const std::string& assetPath) = 0;
};

class BuiltinAudioBundles : public IAudioBundleCatalog {
 public:
  /// The bundles are named "audio_master/" + `codeName` + "/" + lower-case folder, with "$" before the
  /// folder and "/" + language after it for localized ones; without a code name its segment is left out.
  explicit BuiltinAudioBundles(std::optional<std::string> codeName);

  static constexpr const char* kClipList = "audio/sound_clips.json";

  bool IsReady() override;
  std::vector<std::string> BundleNames() override;
  std::optional<std::vector<std::string>> Assets(const std::string& bundleName) override;
  AudioClipPtr LoadClip(const std::string& assetPath) override;

  const std::optional<std::string>& CodeName() const { return _codeName; }
  /// Clips decoded so far.
  size_t CachedClips() const { return _clips.size(); }

 private:
  void Read();

  std::optional<std::string> _codeName;
  bool _read = false;
  std::vector<std::string> _order;
  std::map<std::string, std::vector<std::string>> _assets;
  std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

}  // namespace Tovaro::Orn
