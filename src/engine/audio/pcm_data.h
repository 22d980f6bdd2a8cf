#pragma once
// Decoded samples of a clip. Immutable once a clip shares it: the mixer's device thread reads it without a
// lock, so changing a clip's samples makes a new PcmData instead.
#include <cstdint>
#include <vector>

namespace clay {

struct PcmData {
  int channels = 1;
  int rate = 48000;
  int64_t frames = 0;
  // Exactly one holds the interleaved samples: decoded Vorbis is kept as 16-bit to halve its memory,
  // generated sound as float.
  std::vector<int16_t> int16;
  std::vector<float> float32;
  bool isFloat = true;

  float Sample(int64_t frame, int channel) const {
    size_t i = size_t(frame) * size_t(channels) + size_t(channel);
    return isFloat ? float32[i] : float(int16[i]) * (1.f / 32768.f);
  }
};

}  // namespace clay
