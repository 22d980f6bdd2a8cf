#pragma once
// The product layer's two sound channels, "KQAudio.sfx" (effects, several at once) and "KQAudio.voice"
// (one voice, a new key cuts the old), and the global mute used while native views cover the game.
#include <array>
#include <memory>

#include "framework/audio/audio_channel.h"
#include "framework/audio/audio_loader.h"

namespace Tovaro::Product {

class KQAudio {
 public:
  static constexpr const char* kChannelPrefix = "KQAudio.";
  static constexpr const char* kSfxId = "KQAudio.sfx";
  static constexpr const char* kVoiceId = "KQAudio.voice";

  /// Creates both channels over `loader`, effects first; a second call keeps the first channels.
  static void Init(std::shared_ptr<Orn::IAudioLoader> loader);
  /// Null before Init.
  static Orn::AudioChannelPtr Sfx() { return _channels[0]; }
  static Orn::AudioChannelPtr Voice() { return _channels[1]; }
  /// Sets every audio source there is, active or not, to volume 0 (pause) or 1.
  static void PauseAll(bool isPause);
  /// PauseAll, then the mute flag of every channel, the product's own skipped when `exceptKQAudio`.
  static void SetMuteAll(bool mute, bool exceptKQAudio);
  /// Forgets the channels (tests and the driver between runs; the audio master forgets its own).
  static void Reset() { _channels = {}; }

 private:
  static inline std::array<Orn::AudioChannelPtr, 2> _channels;
};

}  // namespace Tovaro::Product
