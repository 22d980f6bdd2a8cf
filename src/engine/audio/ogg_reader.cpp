/*
 * Decodes Ogg Vorbis through vorbisfile, which pulls its bytes from memory or a file by way of
 * three callbacks over one Source. The factories fill an Impl and pass it to Open, which validates
 * the stream and caches its format before a reader exists. Both Read overloads then loop over the
 * codec, since one call may give less than asked, and check each block against that cached format.
 * Reads and seeks share one decoder position, so calls on one reader must not overlap.
 */
#include "engine/audio/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/audio/audio_error.h"
#include "engine/base/log.h"

namespace clay {
namespace {

const char* OvErrorText(long code) {
  switch (code) {
    case OV_EREAD:
      return "the data could not be read";
    case OV_ENOTVORBIS:
      return "the data is not Ogg Vorbis";
    case OV_EVERSION:
      return "the Vorbis version is not supported";
    case OV_EBADHEADER:
      return "the Vorbis header is damaged";
    case OV_EFAULT:
      return "the decoder failed";
    case OV_EBADLINK:
      return "a link of the stream is damaged";
    case OV_EINVAL:
      return "the stream is not open";
    case OV_ENOSEEK:
      return "the stream cannot seek";
    case OV_HOLE:
      return "a page is missing or damaged";
    default:
      return "the stream is damaged";
  }
}

// Where the codec reads from: bytes in memory or an open file.
struct Source {
  // Keeps shared bytes alive while `bytes` points into them; stays null for a view, whose caller
  // owns the data, and for a file.
  std::shared_ptr<const std::vector<std::byte>> owner;
  std::span<const std::byte> bytes;
  size_t offset = 0;
  // When set, the callbacks use the file and ignore `bytes` and `offset`.
  std::FILE* file = nullptr;

  ~Source() {
    if (file) std::fclose(file);
  }
};

size_t ReadSource(void* out, size_t size, size_t count, void* user) {
  auto* s = static_cast<Source*>(user);
  if (s->file) return std::fread(out, size, count, s->file);
  size_t want = size * count;
  // Cannot wrap below zero: reads stop at the end and SeekSource refuses targets outside the data.
  size_t left = s->bytes.size() - s->offset;
  size_t n = std::min(want, left);
  // Skipped at the end, where an empty span may have a null data pointer. With 100 bytes left and
  // 8192 wanted, 100 are copied; the next call returns 0, which the codec takes as the end.
  if (n) std::memcpy(out, s->bytes.data() + s->offset, n);
  s->offset += n;
  return size ? n / size : 0;
}

int SeekSource(void* user, ogg_int64_t offset, int whence) {
  auto* s = static_cast<Source*>(user);
  if (s->file) return std::fseek(s->file, long(offset), whence);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(s->offset) : int64_t(s->bytes.size());
  int64_t to = base + offset;
  // A target equal to the size is allowed, because the codec seeks to the end and asks for the
  // position to learn the length. A refused seek leaves the offset as it was.
  if (to < 0 || to > int64_t(s->bytes.size())) return -1;
  s->offset = size_t(to);
  return 0;
}

long TellSource(void* user) {
  auto* s = static_cast<Source*>(user);
  return s->file ? std::ftell(s->file) : long(s->offset);
}

}  // namespace

// The codec keeps a pointer to `source`, so an Impl stays at one heap address and only its
// unique_ptr moves.
struct OggReader::Impl {
  std::string name;
  Source source;
  OggVorbis_File file{};
  bool open = false;
  int channels = 0;
  int rate = 0;
  int64_t frames = 0;
  bool warnedHole = false;

  ~Impl() {
    // Runs before the members are destroyed, so the codec lets go of the source before the file
    // closes. Skipped when opening failed, as the codec has then cleaned up after itself.
    if (open) ov_clear(&file);
  }

  // Turns the codec's result into frames read, skipping damaged pages; -1 is a fatal error.
  bool Recover(long result) {
    if (result == OV_HOLE) {
      if (!warnedHole)
        LogWarning("Sound '{}': a damaged page was skipped; re-bake the sound to repair it", name);
      // Stays set for the reader's life, even across seeks, so a looping damaged sound warns once.
      warnedHole = true;
      return true;
    }
    return false;
  }

  // Ogg files can be chained from several streams, each with its own format. Callers size and step
  // their buffers by the format cached at opening, so a link that differs, say mono after stereo,
  // ends the read with an error.
  void CheckLink(int link) {
    vorbis_info* info = ov_info(&file, link);
    if (info && (info->channels != channels || info->rate != rate))
      throw AudioError(
          fmt::format("Sound '{}': a chained part changes from {} channels at {} Hz to {} at {} Hz; "
                      "re-encode it as one stream",
                      name, channels, rate, info->channels, info->rate));
  }
};

OggReader::OggReader(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
OggReader::~OggReader() = default;

std::unique_ptr<OggReader> OggReader::Open(std::unique_ptr<Impl> impl) {
  // No close function: the source closes its own file.
  ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
  int result = ov_open_callbacks(&impl->source, &impl->file, nullptr, 0, callbacks);
  if (result != 0)
    throw AudioError(fmt::format("Sound '{}' cannot be opened: {}; re-bake the sound as Ogg Vorbis",
                                 impl->name, OvErrorText(result)));
  // Set before the checks below, so a throw from them still clears the codec when `impl` is
  // destroyed.
  impl->open = true;
  vorbis_info* info = ov_info(&impl->file, -1);
  if (!info) throw AudioError(fmt::format("Sound '{}' has no Vorbis header; re-bake the sound", impl->name));
  if (info->channels < 1 || info->channels > 2)
    throw AudioError(
        fmt::format("Sound '{}' has {} channels; only mono and stereo play, so re-export it as one of those",
                    impl->name, info->channels));
  impl->channels = info->channels;
  impl->rate = int(info->rate);
  ogg_int64_t total = ov_pcm_total(&impl->file, -1);
  if (total < 0)
    throw AudioError(fmt::format("Sound '{}' has no readable length: {}; re-bake the sound", impl->name,
                                 OvErrorText(long(total))));
  impl->frames = total;
  return std::unique_ptr<OggReader>(new OggReader(std::move(impl)));
}

std::unique_ptr<OggReader> OggReader::FromMemory(std::string name,
                                                 std::shared_ptr<const std::vector<std::byte>> bytes) {
  auto impl = std::make_unique<Impl>();
  impl->name = std::move(name);
  // The span must be taken before `bytes` is moved from. Null bytes leave it empty, and opening
  // then fails with an AudioError.
  if (bytes) impl->source.bytes = std::span<const std::byte>(*bytes);
  impl->source.owner = std::move(bytes);
  return Open(std::move(impl));
}

std::unique_ptr<OggReader> OggReader::FromView(std::string name, std::span<const std::byte> bytes) {
  auto impl = std::make_unique<Impl>();
  impl->name = std::move(name);
  impl->source.bytes = bytes;
  return Open(std::move(impl));
}

std::unique_ptr<OggReader> OggReader::FromFile(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  impl->name = path.string();
  impl->source.file = std::fopen(path.c_str(), "rb");
  if (!impl->source.file)
    throw AudioError(fmt::format("Sound file '{}' cannot be opened: {}; bake the sound or fix the path",
                                 path.string(), std::strerror(errno)));
  return Open(std::move(impl));
}

int OggReader::Channels() const { return _impl->channels; }
int OggReader::Rate() const { return _impl->rate; }
int64_t OggReader::Frames() const { return _impl->frames; }
const std::string& OggReader::Name() const { return _impl->name; }

int64_t OggReader::Read(std::span<float> out) {
  const int channels = _impl->channels;
  // Rounds down to whole frames: 11 samples of stereo give 5 frames and leave the last sample
  // untouched. A span too small for one frame returns 0, just as the end does.
  const int64_t want = int64_t(out.size()) / channels;
  int64_t done = 0;
  while (done < want) {
    float** planes = nullptr;
    int link = 0;
    long got = ov_read_float(&_impl->file, &planes, int(std::min<int64_t>(want - done, 4096)), &link);
    if (got == 0) break;
    if (got < 0) {
      if (_impl->Recover(got)) continue;
      throw AudioError(
          fmt::format("Sound '{}' cannot be decoded: {}; re-bake the sound", _impl->name, OvErrorText(got)));
    }
    _impl->CheckLink(link);
    // `got` counts frames here, and `planes` holds one array per channel inside the decoder, valid
    // until its next call, so the samples are interleaved out at once.
    float* to = out.data() + done * channels;
    for (long f = 0; f < got; ++f)
      for (int c = 0; c < channels; ++c) *to++ = planes[c][f];
    done += got;
  }
  return done;
}

int64_t OggReader::Read(std::span<int16_t> out) {
  const int channels = _impl->channels;
  const int64_t frameBytes = int64_t(sizeof(int16_t)) * channels;
  // This overload counts in bytes, as ov_read does: 10 stereo samples are 5 frames of 4 bytes, so
  // 20 bytes.
  const int64_t wantBytes = int64_t(out.size()) / channels * frameBytes;
  const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  auto* bytes = reinterpret_cast<char*>(out.data());
  int64_t done = 0;
  while (done < wantBytes) {
    int link = 0;
    // Asks for signed 16-bit words in the machine's own byte order, already interleaved, so they
    // land directly in `out`.
    long got = ov_read(&_impl->file, bytes + done, int(std::min<int64_t>(wantBytes - done, 1 << 16)),
                       bigEndian, 2, 1, &link);
    if (got == 0) break;
    if (got < 0) {
      if (_impl->Recover(got)) continue;
      throw AudioError(
          fmt::format("Sound '{}' cannot be decoded: {}; re-bake the sound", _impl->name, OvErrorText(got)));
    }
    _impl->CheckLink(link);
    done += got;
  }
  return done / frameBytes;
}

void OggReader::Seek(int64_t frame) {
  // The frame count itself is a valid target: the next Read then returns 0.
  frame = std::clamp<int64_t>(frame, 0, _impl->frames);
  int result = ov_pcm_seek(&_impl->file, frame);
  if (result != 0)
    throw AudioError(fmt::format("Sound '{}' cannot seek to frame {}: {}; re-bake the sound", _impl->name,
                                 frame, OvErrorText(result)));
}

}  // namespace clay
