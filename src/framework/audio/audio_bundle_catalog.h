#pragma once
// What the audio index reads of the bundles: the bundle names of the bundle manifest in table order, each
// bundle's asset paths, and one clip loaded by asset path. The built-in catalog reads the audio bundles
// that ship inside the application by itself, before the bundle manager is ready (and in a game that has
// none): the built-in bundle folder's manifest names them, one per sound folder ("audio_master/<code>/
// effect" holds "audio/effect/ctxs13001.ogg") and one per language for localized ones ("audio_master/
// <code>/$voice/en"). They are permanent: a clip, once decoded, stays for the run, so a click never reopens
// a file, and a bundle file is read once, at its first clip.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"

namespace clay {
class Bundle;
}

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

  bool IsReady() override;
  std::vector<std::string> BundleNames() override;
  std::optional<std::vector<std::string>> Assets(const std::string& bundleName) override;
  AudioClipPtr LoadClip(const std::string& assetPath) override;

  const std::optional<std::string>& CodeName() const { return _codeName; }
  /// Clips decoded so far.
  size_t CachedClips() const { return _clips.size(); }

 private:
  void Read();

  struct BundleEntry {
    std::vector<std::string> assets;
    std::string file;  // the bundle file, below the built-in bundle folder
    std::shared_ptr<clay::Bundle> opened;
    bool failed = false;  // the file could not be read: said once
  };

  std::optional<std::string> _codeName;
  bool _read = false;
  std::vector<std::string> _order;
  std::map<std::string, BundleEntry> _bundles;
  std::map<std::string, std::string, std::less<>> _bundleOfAsset;
  std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

}  // namespace Tovaro::Orn
