/*
 * Converts between a clip's float samples and little-endian bytes, and builds a WAV image in
 * memory. Reading starts with one interleaved float buffer, which is written out either bit for
 * bit or as 16-bit integers; the WAV encoder puts a header before the integer form.
 */
#include "framework/core/extension/audio_clip_extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Tovaro {
namespace {

std::vector<float> Samples(const clay::AudioClip& clip) {
  // One slot per channel per frame: 100 stereo frames need 200 floats.
  std::vector<float> samples(size_t(clip.Frames()) * size_t(clip.Channels()));
  if (!samples.empty()) clip.GetData(samples, 0);
  return samples;
}

// Writes the low byte first whatever the host's byte order, so 0x1234 in 2 bytes becomes 34 12.
// The caller must have sized the buffer already.
void PutLE(std::vector<uint8_t>& out, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> AudioClipExtension::GetData(const clay::AudioClip& clip) {
  auto samples = Samples(clip);
  std::vector<uint8_t> out(samples.size() * 4);
  for (size_t i = 0; i < samples.size(); ++i) PutLE(out, i * 4, std::bit_cast<uint32_t>(samples[i]), 4);
  return out;
}

void AudioClipExtension::SetData(clay::AudioClip& clip, const std::vector<uint8_t>& bytes) {
  // Checked before anything is decoded, so a bad length leaves the clip untouched.
  if (bytes.size() % 4 != 0)
    throw std::invalid_argument(
        fmt::format("clip '{}' takes 4 bytes a sample; {} bytes is not a whole number of samples",
                    clip.Name(), bytes.size()));
  std::vector<float> samples(bytes.size() / 4);
  for (size_t i = 0; i < samples.size(); ++i) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= uint32_t(bytes[i * 4 + size_t(b)]) << (8 * b);
    samples[i] = std::bit_cast<float>(v);
  }
  if (!clip.SetData(samples, 0))
    throw std::invalid_argument(fmt::format(
        "clip '{}' cannot take samples: it is streamed from its file; decode it instead", clip.Name()));
}

std::vector<uint8_t> AudioClipExtension::GetData16(const clay::AudioClip& clip) {
  auto samples = Samples(clip);
  std::vector<uint8_t> out(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Cut toward zero and keep the low 16 bits, so 1.0 gives 32767 and -1.0 gives -32767.
    auto v = int32_t(samples[i] * 32767.0f);
    // Negative values keep their two's complement form: -0.5 becomes -16383, stored as 01 C0.
    PutLE(out, i * 2, uint32_t(v) & 0xFFFFu, 2);
  }
  return out;
}

std::vector<uint8_t> AudioClipExtension::EncodeToWAV(const clay::AudioClip& clip) {
  constexpr size_t kHeader = 44;
  auto data = GetData16(clip);
  // 44 zero bytes, then the samples; the header is filled in afterwards.
  std::vector<uint8_t> out(kHeader + data.size(), 0);
  std::copy(data.begin(), data.end(), out.begin() + kHeader);
  auto channels = uint32_t(clip.Channels());
  auto rate = uint32_t(clip.Frequency());
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out its own 8-byte tag and length: 200 data bytes give 236.
  PutLE(out, 4, uint32_t(out.size() - 8), 4);
  std::memcpy(&out[8], "WAVE", 4);
  std::memcpy(&out[12], "fmt ", 4);
  PutLE(out, 16, 16, 4);
  // Format 1 is uncompressed PCM.
  PutLE(out, 20, 1, 2);
  PutLE(out, 22, channels, 2);
  PutLE(out, 24, rate, 4);
  // Bytes per second, at 2 bytes a sample: 44100 Hz stereo gives 176400.
  PutLE(out, 28, rate * channels * 2, 4);
  PutLE(out, 32, channels * 2, 2);
  PutLE(out, 34, 16, 2);
  std::memcpy(&out[36], "data", 4);
  PutLE(out, 40, uint32_t(data.size()), 4);
  return out;
}

}  // namespace Tovaro
