#pragma once
// The contracts between the sound engine and whatever finds its clips. A channel never opens a file: its
// loader turns an audio key ("am://pantrovia/Effect/ctxs13001") into a clip. Every loader of this system
// is synchronous; the callback forms exist for loaders that are not.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace clay {
class AudioClip;
}

namespace Tovaro::Orn {

using AudioClipPtr = std::shared_ptr<clay::AudioClip>;

class IAudioLoader {
 public:
  virtual ~IAudioLoader() = default;
  /// True when clips arrive through the callback forms.
  virtual bool IsAsyncLoader() const = 0;
  /// Loads for the current language (AudioMaster::LocalizedKey()).
  virtual AudioClipPtr Load(const std::string& key) = 0;
  /// Loads for `lang`; null when nothing is found.
  virtual AudioClipPtr Load(const std::string& key, const std::string& lang) = 0;
  virtual void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) = 0;
  virtual void Load(const std::string& key, const std::string& lang,
                    std::function<void(AudioClipPtr)> onComplete) = 0;
};

/// Loaders that keep bundles open release them through this.
class IAudioUnload {
 public:
  virtual ~IAudioUnload() = default;
  virtual void Unload(const std::string& name) = 0;
  virtual void Unload(const std::vector<std::string>& names) = 0;
  virtual void UnloadAll() = 0;
};

/// The language used when a load names none.
class IAudioLocalizedKey {
 public:
  virtual ~IAudioLocalizedKey() = default;
  virtual std::string GetKey() = 0;
};

/// Reads a manifest file's bytes; empty when it cannot be read.
class IAudioManifestLoader {
 public:
  virtual ~IAudioManifestLoader() = default;
  virtual std::vector<uint8_t> Load(const std::string& path) = 0;
};

/// Thrown by the callback forms of the synchronous loaders.
struct AudioLoaderNotAsyncError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace Tovaro::Orn
