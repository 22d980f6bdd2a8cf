/*
 * Makes the sounds and files that the audio tests feed to the engine. Samples are synthesised as
 * interleaved floats, encoded in memory to Ogg Vorbis, and written under a temporary folder that
 * belongs to the process. The results depend on the arguments alone, with no outside randomness,
 * so tests can compare decoded sound with its source.
 */
#include "engine/audio/ogg_test_sound.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include <unistd.h>

namespace clay::test {

// All channels carry the same wave, with a peak of 0.5. The frame count is rounded, so a product
// that falls a hair below a whole number does not lose a frame.
std::vector<float> Sine(double seconds, int channels, int rate, float hz) {
  auto frames = size_t(std::llround(seconds * rate));
  std::vector<float> samples(frames * size_t(channels));
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      samples[f * size_t(channels) + size_t(c)] =
          0.5f * float(std::sin(2 * std::numbers::pi * hz * double(f) / rate));
  return samples;
}

std::vector<float> Noise(double seconds, int channels, int rate) {
  std::vector<float> samples(size_t(std::llround(seconds * rate)) * size_t(channels));
  // A fixed seed gives the same noise on every run, and the unsigned arithmetic wraps on overflow
  // by definition.
  uint32_t state = 1;
  for (float& s : samples) {
    state = state * 1664525u + 1013904223u;
    // Read as signed and divided by 2^32, the state gives values from -0.5 to 0.5.
    s = float(int32_t(state)) / 4294967296.f;
  }
  return samples;
}

std::vector<std::byte> EncodeOgg(std::span<const float> samples, int channels, int rate) {
  std::vector<std::byte> out;
  auto append = [&out](const unsigned char* data, long size) {
    auto bytes = std::as_bytes(std::span(data, size_t(size)));
    out.insert(out.end(), bytes.begin(), bytes.end());
  };
  auto appendPage = [&append](const ogg_page& page) {
    append(page.header, page.header_len);
    append(page.body, page.body_len);
  };

  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.4f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The serial number marks the pages of one stream. Only one stream goes into the file, so it
  // need not differ from another.
  ogg_stream_init(&stream, 7);

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing here closes the header pages even if they are not full, so that audio data begins on
  // a fresh page, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) appendPage(page);

  // Moves whatever the encoder has ready into the output: blocks become packets, packets become
  // pages. Pages are taken only once full, so a remainder may wait in the stream for a later call
  // or the final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) appendPage(page);
      }
    }
  };
  const size_t frames = samples.size() / size_t(channels);
  constexpr size_t kChunk = 1024;
  for (size_t start = 0; start < frames; start += kChunk) {
    // The last chunk may be shorter: 2205 frames go in as 1024, 1024 and 157.
    size_t n = std::min(kChunk, frames - start);
    // The encoder wants one plane for each channel, so the interleaved input is split here. The
    // planes count as input only once vorbis_analysis_wrote is told how many frames were filled.
    float** planes = vorbis_analysis_buffer(&dsp, int(n));
    for (size_t f = 0; f < n; ++f)
      for (int c = 0; c < channels; ++c) planes[c][f] = samples[(start + f) * size_t(channels) + size_t(c)];
    vorbis_analysis_wrote(&dsp, int(n));
    drain();
  }
  // Zero frames mark the end of the input. The encoder then gives out its last blocks and records
  // the true length, which the tests for exact frame counts rely on. The flush after it writes the
  // last, partly filled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page)) appendPage(page);

  // The block and the encoder state refer to the stream info, so that is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::filesystem::path TempFolder() {
  // One folder a process, since test programs run side by side; it goes when the process ends.
  struct Folder {
    std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("pantrovia-audio-" + std::to_string(::getpid()));
    ~Folder() {
      // The error code overload keeps a failed removal from throwing out of a destructor.
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  // Built on the first call and shared by later ones, so files from different tests in a process
  // meet here, and a repeated name replaces the older file.
  static Folder folder;
  return folder.path;
}

std::filesystem::path WriteTempFile(const std::string& name, std::span<const std::byte> bytes) {
  auto path = TempFolder() / name;
  // The name may hold folders, as "assets/audio/BGM/theme.ogg" does, and opening a file does not
  // create them.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // The stream closes as the function returns, so the bytes are written out before the caller
  // opens the path.
  return path;
}

}  // namespace clay::test
