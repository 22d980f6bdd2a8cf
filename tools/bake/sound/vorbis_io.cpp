/*
 * Converts between interleaved float samples and Ogg Vorbis bytes held in memory. Encoding feeds
 * PCM to libvorbis in chunks, puts the resulting packets into one Ogg stream and appends each
 * finished page to a string. Decoding runs vorbisfile over the caller's bytes through a read
 * callback. The two directions share no state, and every library object lives for one call only.
 */
#include "vorbis_io.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Pantrovia::SoundBake {
namespace {

void AppendPage(const ogg_page& page, std::string& out) {
  out.append(reinterpret_cast<const char*>(page.header), page.header_len);
  out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Cursor over bytes the caller owns. `at` never passes bytes.size(), so the unsigned subtraction
// in ReadCallback cannot wrap.
struct MemoryReader {
  std::string_view bytes;
  size_t at = 0;
};

size_t ReadCallback(void* dest, size_t size, size_t count, void* source) {
  auto* reader = static_cast<MemoryReader*>(source);
  size_t wanted = size * count;
  size_t n = std::min(wanted, reader->bytes.size() - reader->at);
  std::memcpy(dest, reader->bytes.data() + reader->at, n);
  reader->at += n;
  // Like fread, the result counts whole items, not bytes; 0 tells vorbisfile that the data has
  // ended.
  return size ? n / size : 0;
}

}  // namespace

std::string EncodeVorbis(const Wave& wave, float quality, uint32_t serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, wave.channels, wave.rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("libvorbisenc refused " + std::to_string(wave.channels) + " channels at " +
                             std::to_string(wave.rate) + " Hz, quality " + std::to_string(quality));
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The mask keeps the serial non-negative as an int, so 0x80000001 and 1 name the same stream.
  ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

  std::string out;
  ogg_packet header, commentPacket, codePacket;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codePacket);
  // Flushing forces out a part-filled page, which pageout would hold back. The three header
  // packets so end on a page boundary and audio starts on a fresh page, as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

  constexpr size_t kChunk = 4096;
  const size_t frames = wave.Frames();
  size_t at = 0;
  for (;;) {
    // 10000 frames go in as 4096, 4096, 1808 and then 0; an empty wave goes straight to the 0 that
    // ends the stream.
    size_t n = std::min(kChunk, frames - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t f = 0; f < n; ++f)
        for (int c = 0; c < wave.channels; ++c) buffer[c][f] = wave.samples[(at + f) * wave.channels + c];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // zero marks the end of the stream
    at += n;
    // One write may complete no block or several, so everything ready is drained before more
    // samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) AppendPage(page, out);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

  // The block and the analysis state refer to `info`, so it is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

Wave DecodeVorbis(std::string_view bytes) {
  MemoryReader reader{bytes};
  // With no seek callback the bytes are read once, front to back; with no close callback ov_clear
  // leaves the reader alone.
  ov_callbacks callbacks{ReadCallback, nullptr, nullptr, nullptr};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    throw std::runtime_error("not an Ogg Vorbis stream");
  vorbis_info* info = ov_info(&file, -1);
  Wave wave;
  wave.rate = static_cast<int>(info->rate);
  wave.channels = info->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // `pcm` holds one array per channel, owned by the decoder and valid only until the next read,
    // so the samples are interleaved into the wave at once.
    long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n <= 0) break;
    for (long f = 0; f < n; ++f)
      for (int c = 0; c < wave.channels; ++c) wave.samples.push_back(pcm[c][f]);
  }
  ov_clear(&file);
  return wave;
}

}  // namespace Pantrovia::SoundBake
