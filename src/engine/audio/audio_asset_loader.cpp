/*
 * Decides for each asset path whether an ".ogg" becomes a streamed clip, which keeps a compressed
 * copy of the bytes, or is decoded at once; an empty predicate means decoding.
 */
#include "engine/audio/audio_asset_loader.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"

namespace clay {

void RegisterAudioClipLoader(StreamsPredicate streams) {
  Resources::RegisterLoader<AudioClip>(
      {".ogg"}, [streams = std::move(streams)](std::span<const uint8_t> bytes, const std::string& path) {
        auto data = std::as_bytes(bytes);
        auto name = path.substr(path.find_last_of('/') + 1);
        std::shared_ptr<AudioClip> clip;
        if (streams && streams(path)) {
          clip = AudioClip::StreamOgg(name, std::vector<std::byte>(data.begin(), data.end()));
        } else {
          // Decoding under the full path lets its errors name the file.
          clip = AudioClip::DecodeOgg(path, data);
          clip->SetName(name);
        }
        return clip;
      });
}

}  // namespace clay
