/*
 * Compresses and decompresses gzip data in memory by running zlib over a fixed output buffer and
 * appending what it yields to the result. Both directions offer input in pieces that fit zlib's
 * counters and advance an offset by what zlib consumed. Decompression notes a failure as text,
 * leaves its loop, releases the zlib state and only then throws.
 */
#include "engine/codec/gzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace clay {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip wrapper instead of zlib's
constexpr size_t kChunk = 64 * 1024;
// zlib counts in unsigned int; feed it at most this much at a time.
constexpr size_t kMaxFeed = std::numeric_limits<uInt>::max() / 2;

// zlib may leave msg null, in which case the bare code has to do.
std::string ZlibMessage(const z_stream& z, int code) {
  return z.msg ? z.msg : fmt::format("zlib code {}", code);
}

}  // namespace

bool LooksLikeGzip(ByteSpan bytes) { return bytes.size() > 2 && bytes[0] == 0x1f && bytes[1] == 0x8b; }

Bytes GzipCompress(ByteSpan bytes, int level) {
  if (level < -1 || level > 9) throw CodecError(fmt::format("gzip: level {} is not in -1..9", level));
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw CodecError("gzip: zlib could not start a compressor (out of memory?)");
  Bytes out;
  std::array<uint8_t, kChunk> buffer;
  size_t offset = 0;
  int code = Z_OK;
  do {
    size_t feed = std::min(bytes.size() - offset, kMaxFeed);
    z.next_in = const_cast<Bytef*>(bytes.data() + offset);
    z.avail_in = uInt(feed);
    // Z_FINISH goes with the last piece only. Empty input is its own last piece, so it still
    // yields a complete, empty member.
    int flush = offset + feed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled buffer may mean that more output is waiting, so deflate runs again until
    // it leaves room.
    do {
      z.next_out = buffer.data();
      z.avail_out = uInt(buffer.size());
      code = deflate(&z, flush);
      out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
    } while (z.avail_out == 0);
    offset += feed - z.avail_in;
  } while (code != Z_STREAM_END && code != Z_STREAM_ERROR);
  // Released before the check below, so the throw does not leak the compressor.
  deflateEnd(&z);
  if (code != Z_STREAM_END) throw CodecError("gzip: zlib failed while compressing");
  return out;
}

Bytes GzipDecompress(ByteSpan bytes, size_t maxSize) {
  if (bytes.size() < 2 || bytes[0] != 0x1f || bytes[1] != 0x8b)
    throw CodecError("gzip: the data does not start with the signature 1f 8b; it is not gzip");
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) throw CodecError("gzip: zlib could not start a decoder");
  Bytes out;
  std::array<uint8_t, kChunk> buffer;
  size_t offset = 0;
  std::string error;
  while (error.empty()) {
    size_t feed = std::min(bytes.size() - offset, kMaxFeed);
    z.next_in = const_cast<Bytef*>(bytes.data() + offset);
    z.avail_in = uInt(feed);
    z.next_out = buffer.data();
    z.avail_out = uInt(buffer.size());
    // Z_BUF_ERROR alone is not fatal here. Truncated input shows up as a round that is fed 0 bytes
    // and produces none, which the no-progress branch reports.
    int code = inflate(&z, Z_NO_FLUSH);
    size_t produced = buffer.size() - z.avail_out;
    offset += feed - z.avail_in;
    // Tested before the append, so the result never grows past maxSize. The count covers all
    // members together, because out is not cleared between them.
    if (out.size() + produced > maxSize) {
      error = fmt::format("gzip: the data decodes to more than {} bytes; refusing it", maxSize);
      break;
    }
    out.insert(out.end(), buffer.data(), buffer.data() + produced);
    if (code == Z_STREAM_END) {
      // Another member may follow; anything else after a member is damage.
      if (offset == bytes.size()) break;
      if (bytes.size() - offset < 2 || bytes[offset] != 0x1f || bytes[offset + 1] != 0x8b) {
        error = fmt::format("gzip: {} stray bytes after the last member", bytes.size() - offset);
        break;
      }
      // Prepares the same decoder for the next member; the next round points it at offset, the
      // first byte after the finished one.
      inflateReset(&z);
    } else if ((code == Z_OK || code == Z_BUF_ERROR) && produced == 0 && feed == z.avail_in) {
      // No progress: the decoder wants input that is not there.
      error = offset == bytes.size() ? "gzip: the data ends early; the file was cut short"
                                     : "gzip: the decoder stalled; the data is damaged";
    } else if (code != Z_OK && code != Z_BUF_ERROR) {
      error = fmt::format("gzip: damaged data at input offset {}: {}", offset, ZlibMessage(z, code));
    }
  }
  inflateEnd(&z);
  if (!error.empty()) throw CodecError(error);
  return out;
}

}  // namespace clay
