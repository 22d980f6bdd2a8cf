#pragma once
// A clip's samples as bytes, and a clip written as a 16-bit PCM WAV file in memory.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Tovaro {

struct AudioClipExtension {
  /// Every interleaved sample as a 32-bit little-endian float.
  static std::vector<uint8_t> GetData(const clay::AudioClip& clip);
  /// Writes 32-bit little-endian floats into the clip from its start. Throws std::invalid_argument when
  /// the byte count is not a multiple of 4, or when the clip cannot take samples (a streamed clip).
  static void SetData(clay::AudioClip& clip, const std::vector<uint8_t>& bytes);
  /// Every sample times 32767, cut toward zero, as 16-bit little-endian integers.
  static std::vector<uint8_t> GetData16(const clay::AudioClip& clip);
  /// A RIFF/WAVE file: a 44-byte PCM header, then GetData16.
  static std::vector<uint8_t> EncodeToWAV(const clay::AudioClip& clip);
};

}  // namespace Tovaro
