#pragma once
// The readers of audio manifest files. The default one reads the file system; the internal one also
// reads files inside the application package ("...!assets/app/audio/audiomanifest.bin").
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"

namespace Tovaro::Orn {

class DefaultAudioManifestLoader : public IAudioManifestLoader {
 public:
  /// The file's bytes; empty, with "在路径: ... 找不到audio manifest文件" logged, when it does not exist.
  std::vector<uint8_t> Load(const std::string& path) override;
};

namespace Internal {

class AudioManifestLoaderInternal : public DefaultAudioManifestLoader {
 public:
  std::vector<uint8_t> Load(const std::string& path) override;
};

}  // namespace Internal
}  // namespace Tovaro::Orn
