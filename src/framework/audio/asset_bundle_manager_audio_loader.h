#pragma once
// The default way a key finds its clip: the key's parts name a file of the second audio index, and the
// clip at that asset path comes from the bundles. A key without a code name takes the loader's.
#include <optional>
#include <string>

#include "framework/audio/audio_loader.h"

namespace Tovaro::Orn {

class AssetBundleManagerAudioLoader : public IAudioLoader {
 public:
  AssetBundleManagerAudioLoader() = default;
  explicit AssetBundleManagerAudioLoader(std::string codeName) : _codeName(std::move(codeName)) {}

  const std::optional<std::string>& CodeName() const { return _codeName; }

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  /// Null (logged) when the key does not resolve. A key without the "am://" scheme throws
  /// std::invalid_argument: the old path keys are no longer served.
  AudioClipPtr Load(const std::string& key, const std::string& lang) override;
  /// Throws AudioLoaderNotAsyncError.
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;

  /// Whether the key's bundle is localized; false before the index exists.
  bool IsLocalizedKey(const std::string& key) const;

  /// The message of the error a key without the "am://" scheme raises.
  static std::string OldKeyMessage();

 private:
  std::optional<std::string> _codeName;
};

}  // namespace Tovaro::Orn
