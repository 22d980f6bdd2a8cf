/*
 * Packs and unpacks LZMA data behind a 13-byte header, in memory or from file to file, with
 * liblzma's raw coder. StartEncoder or StartDecoder prepares a stream, then Pump drives it while
 * callbacks supply the input and take the output. The raw coder knows nothing of the header, so
 * the code here builds or parses it before pumping. File output goes through OutputFile, which
 * takes its final name only on Commit, after the size checks.
 */
#include "engine/codec/lzma.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <lzma.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

namespace clay {
namespace {

constexpr size_t kChunk = 64 * 1024;
// The largest byte that pb = 4, lp = 4 and lc = 8 can form, which is 224.
constexpr int kMaxPropertiesByte = (4 * 5 + 4) * 9 + 8;
// A declared dictionary larger than this needs more memory than a bundle ever should; the decoder
// refuses it rather than allocating it on a stranger's word.
constexpr uint64_t kMaxDecoderMemory = uint64_t(256) << 20;

std::string ReturnText(lzma_ret ret) {
  switch (ret) {
    case LZMA_MEM_ERROR:
      return "out of memory";
    case LZMA_MEMLIMIT_ERROR:
      return "the stream needs more memory than allowed";
    case LZMA_FORMAT_ERROR:
      return "not an LZMA stream";
    case LZMA_OPTIONS_ERROR:
      return "unsupported coder properties";
    case LZMA_DATA_ERROR:
      return "damaged data";
    // Pump offers a fresh output buffer on every call, so a coder that makes no progress is short
    // of input.
    case LZMA_BUF_ERROR:
      return "the data ends early; the file was cut short";
    default:
      return fmt::format("liblzma code {}", int(ret));
  }
}

// The initializer makes lzma_end harmless even when setting up the coder threw before it allocated
// anything.
struct Stream {
  lzma_stream s = LZMA_STREAM_INIT;
  ~Stream() { lzma_end(&s); }
};

/// Gives the next input, in the offered buffer or elsewhere; empty at the end of input.
using Reader = std::function<ByteSpan(uint8_t* buffer, size_t capacity)>;
using Writer = std::function<void(const uint8_t*, size_t)>;

/// Runs the coder until its stream ends; `what` leads every error message.
void Pump(lzma_stream& s, const Reader& read, const Writer& write, const std::string& what) {
  std::array<uint8_t, kChunk> in;
  std::array<uint8_t, kChunk> out;
  lzma_action action = LZMA_RUN;
  s.next_in = nullptr;
  s.avail_in = 0;
  for (;;) {
    // New input is fetched only once the old is used up, so a span from the reader must stay valid
    // until the next read. An empty span switches to LZMA_FINISH for good, and the reader is not
    // called again.
    if (s.avail_in == 0 && action == LZMA_RUN) {
      ByteSpan next = read(in.data(), in.size());
      s.next_in = next.data();
      s.avail_in = next.size();
      if (next.empty()) action = LZMA_FINISH;
    }
    s.next_out = out.data();
    s.avail_out = out.size();
    lzma_ret ret = lzma_code(&s, action);
    // Output is passed on before the result is examined, because the call that ends the stream can
    // also deliver its last bytes. The size may be 0.
    write(out.data(), out.size() - s.avail_out);
    if (ret == LZMA_STREAM_END) return;
    if (ret != LZMA_OK) throw CodecError(fmt::format("{}: {}", what, ReturnText(ret)));
  }
}

/// `maxOutput` also caps the window: the decoder never looks further back than what it has written.
void StartDecoder(lzma_stream& s, const LzmaHeader& header, uint64_t maxOutput = UINT64_MAX) {
  lzma_options_lzma options{};
  // Undoes the packing (pb * 5 + lp) * 9 + lc: 93 gives lc = 93 % 9 = 3, lp = 10 % 5 = 0 and pb =
  // 93 / 45 = 2.
  int p = header.properties;
  options.lc = p % 9;
  options.lp = (p / 9) % 5;
  options.pb = p / 45;
  // The header check lets lc reach 8 and lp reach 4, but liblzma also limits their sum.
  if (options.lc + options.lp > LZMA_LCLP_MAX)
    throw CodecError(fmt::format("LZMA: properties lc={} lp={} are beyond what this decoder supports",
                                 options.lc, options.lp));
  uint64_t dictionary = std::min<uint64_t>(header.dictionarySize, maxOutput);
  // A window larger than the whole output is never used. With a size of 1000 and a declared
  // dictionary of 8 MiB this gives 1000, which the next line raises to liblzma's minimum of 4096.
  if (header.size >= 0) dictionary = std::min<uint64_t>(dictionary, uint64_t(header.size));
  options.dict_size = uint32_t(std::max<uint64_t>(dictionary, LZMA_DICT_SIZE_MIN));
  // Lets a stream of known size carry an end marker as well; a stream of unknown size needs one.
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, header.size < 0 ? UINT64_MAX : uint64_t(header.size));
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  uint64_t memory = lzma_raw_decoder_memusage(filters);
  // UINT64_MAX is how liblzma reports filter options it does not support.
  if (memory == UINT64_MAX || memory > kMaxDecoderMemory)
    throw CodecError(
        fmt::format("LZMA: the declared dictionary of {} bytes needs too much memory; the "
                    "header is damaged or the file was made with an unusual coder",
                    header.dictionarySize));
  lzma_ret ret = lzma_raw_decoder(&s, filters);
  if (ret != LZMA_OK) throw CodecError(fmt::format("LZMA: cannot start the decoder: {}", ReturnText(ret)));
}

void StartEncoder(lzma_stream& s, uint32_t preset, uint8_t header[kLzmaHeaderSize], uint64_t size) {
  lzma_options_lzma options{};
  // lzma_lzma_preset returns true on failure. The range test also keeps out preset flag bits,
  // which sit far above 9.
  if (preset > 9 || lzma_lzma_preset(&options, preset))
    throw CodecError(fmt::format("LZMA: preset {} is not in 0..9", preset));
  options.ext_flags = 0;  // the size goes in the header, so the stream needs no end marker
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_ret ret = lzma_raw_encoder(&s, filters);
  if (ret != LZMA_OK) throw CodecError(fmt::format("LZMA: cannot start the encoder: {}", ReturnText(ret)));
  // The header records the values the preset filled in, so this has to follow lzma_lzma_preset.
  header[0] = uint8_t((options.pb * 5 + options.lp) * 9 + options.lc);
  // Lowest byte first: 8 MiB, 0x00800000, is stored as 00 00 80 00.
  for (int i = 0; i < 4; ++i) header[1 + i] = uint8_t(options.dict_size >> (8 * i));
  for (int i = 0; i < 8; ++i) header[5 + i] = uint8_t(size >> (8 * i));
}

/// Decoding checks that the stream gave exactly the size its header promised.
void CheckDecodedSize(const LzmaHeader& header, uint64_t produced, const std::string& what) {
  // A size of -1 promises nothing, so any amount passes.
  if (header.size >= 0 && produced != uint64_t(header.size))
    throw CodecError(
        fmt::format("{}: decoded {} bytes where the header promised {}", what, produced, header.size));
}

// Call this directly after the failing system call, before something else changes errno.
std::string ErrnoText(const std::string& action, const std::filesystem::path& path) {
  return fmt::format("LZMA: cannot {} {}: {}", action, path.string(), std::strerror(errno));
}

/// A file read through a descriptor that closes itself.
class InputFile {
 public:
  explicit InputFile(const std::filesystem::path& path) : _path(path) {
    _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) throw CodecError(ErrnoText("open", path));
  }
  // Runs only if the constructor succeeded, so the descriptor is valid here.
  ~InputFile() { ::close(_fd); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  uint64_t Size() const {
    struct stat st {};
    // Asks the open descriptor and not the path, so the answer concerns the file being read even
    // if its name now leads elsewhere.
    if (::fstat(_fd, &st) != 0) throw CodecError(ErrnoText("inspect", _path));
    return uint64_t(st.st_size);
  }
  // May return fewer bytes than asked; 0 means the end of the file, which Pump's reader passes on
  // as an empty span.
  size_t Read(uint8_t* data, size_t size) {
    for (;;) {
      ssize_t n = ::read(_fd, data, size);
      if (n >= 0) return size_t(n);
      if (errno != EINTR) throw CodecError(ErrnoText("read", _path));
    }
  }
  /// Reads exactly `size` bytes or reports how many came.
  size_t ReadFull(uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
      size_t n = Read(data + done, size - done);
      if (n == 0) break;
      done += n;
    }
    return done;
  }

 private:
  std::filesystem::path _path;
  int _fd = -1;
};

/// Output written beside its final name and renamed only by Commit; otherwise it is removed.
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path) : _path(path), _temp(path) {
    // The suffix follows the full name, as in data.bin.partial, which keeps both names in one
    // directory so that rename does not have to cross file systems.
    _temp += ".partial";
    _fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (_fd < 0) throw CodecError(ErrnoText("create", _temp));
  }
  ~OutputFile() {
    // Commit sets _fd to -1 when it takes over closing, so the descriptor is not closed twice.
    if (_fd >= 0) ::close(_fd);
    if (!_committed) ::unlink(_temp.c_str());
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(const uint8_t* data, size_t size) {
    // write may accept only part of the data, so the loop goes on with the rest.
    while (size > 0) {
      ssize_t n = ::write(_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw CodecError(ErrnoText("write", _temp));
      data += n;
      size -= size_t(n);
    }
  }
  void Commit() {
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. A failure at any step leaves _committed false, and the destructor removes
    // the temporary file.
    if (::fsync(_fd) != 0) throw CodecError(ErrnoText("sync", _temp));
    int fd = _fd;
    // Cleared before close, since a descriptor must not be closed again even when close reports an
    // error.
    _fd = -1;
    if (::close(fd) != 0) throw CodecError(ErrnoText("close", _temp));
    if (::rename(_temp.c_str(), _path.c_str()) != 0) throw CodecError(ErrnoText("rename into", _path));
    _committed = true;
  }

 private:
  std::filesystem::path _path;
  std::filesystem::path _temp;
  int _fd = -1;
  bool _committed = false;
};

}  // namespace

LzmaHeader ParseLzmaHeader(ByteSpan bytes) {
  if (bytes.size() < kLzmaHeaderSize)
    throw CodecError(
        fmt::format("LZMA: {} bytes are too short for the {}-byte header", bytes.size(), kLzmaHeaderSize));
  LzmaHeader header;
  header.properties = bytes[0];
  if (header.properties > kMaxPropertiesByte)
    throw CodecError(
        fmt::format("LZMA: properties byte {} is invalid; this is not an LZMA file", header.properties));
  for (int i = 0; i < 4; ++i) header.dictionarySize |= uint32_t(bytes[1 + i]) << (8 * i);
  uint64_t size = 0;
  for (int i = 0; i < 8; ++i) size |= uint64_t(bytes[5 + i]) << (8 * i);
  header.size = int64_t(size);
  // Eight ff bytes read as -1, the mark for an unknown size; anything lower is refused.
  if (header.size < -1)
    throw CodecError(fmt::format("LZMA: decoded size {} in the header is negative", header.size));
  return header;
}

Bytes LzmaCompress(ByteSpan bytes, uint32_t preset) {
  Stream stream;
  Bytes out(kLzmaHeaderSize);
  // The header is filled in through a pointer into out, which is sound because nothing is appended
  // until Pump runs.
  StartEncoder(stream.s, preset, out.data(), bytes.size());
  bool fed = false;
  Pump(
      stream.s,
      [&](uint8_t*, size_t) {
        // exchange returns the old flag, so the first call hands over the whole input without
        // copying and the second returns an empty span, which Pump takes as the end.
        bool first = !std::exchange(fed, true);
        return first ? bytes : ByteSpan{};
      },
      [&](const uint8_t* data, size_t size) { out.insert(out.end(), data, data + size); }, "LZMA");
  return out;
}

Bytes LzmaDecompress(ByteSpan bytes, size_t maxSize) {
  LzmaHeader header = ParseLzmaHeader(bytes);
  if (header.size >= 0 && uint64_t(header.size) > maxSize)
    throw CodecError(fmt::format("LZMA: the header promises {} bytes, more than the {} allowed here",
                                 header.size, maxSize));
  Stream stream;
  StartDecoder(stream.s, header, maxSize);
  ByteSpan body = bytes.subspan(kLzmaHeaderSize);
  Bytes out;
  // Reserves no more than the compressed size makes plausible: a 100-byte body that claims 1 GiB
  // reserves 100 * 8 + 4096 = 4896 bytes, and the vector grows if more really arrives.
  if (header.size >= 0) out.reserve(size_t(std::min<int64_t>(header.size, int64_t(body.size()) * 8 + 4096)));
  bool fed = false;
  Pump(
      stream.s,
      [&](uint8_t*, size_t) {
        bool first = !std::exchange(fed, true);
        return first ? body : ByteSpan{};
      },
      [&](const uint8_t* data, size_t size) {
        // When the header gives no size, this is the check that bounds the output.
        if (out.size() + size > maxSize)
          throw CodecError(fmt::format("LZMA: the data decodes to more than {} bytes; refusing it", maxSize));
        out.insert(out.end(), data, data + size);
      },
      "LZMA");
  CheckDecodedSize(header, out.size(), "LZMA");
  return out;
}

void LzmaCompressFile(const std::filesystem::path& in, const std::filesystem::path& out, uint32_t preset) {
  InputFile input(in);
  uint64_t size = input.Size();
  Stream stream;
  uint8_t header[kLzmaHeaderSize];
  // Comes before OutputFile is created, so a bad preset leaves the disk untouched.
  StartEncoder(stream.s, preset, header, size);
  OutputFile output(out);
  output.Write(header, kLzmaHeaderSize);
  uint64_t read = 0;
  std::string what = fmt::format("LZMA: compressing {}", in.string());
  Pump(
      stream.s,
      [&](uint8_t* data, size_t capacity) {
        size_t n = input.Read(data, capacity);
        read += n;
        return ByteSpan(data, n);
      },
      [&](const uint8_t* data, size_t n) { output.Write(data, n); }, what);
  // The header already holds the size taken before reading. If the file grew or shrank since, that
  // promise is wrong, and throwing before Commit discards the output.
  if (read != size)
    throw CodecError(
        fmt::format("{}: the file changed size while it was read ({} then {} bytes)", what, size, read));
  output.Commit();
}

void LzmaDecompressFile(const std::filesystem::path& in, const std::filesystem::path& out) {
  InputFile input(in);
  std::string what = fmt::format("LZMA: unpacking {}", in.string());
  uint8_t headerBytes[kLzmaHeaderSize];
  // A short file gives fewer than 13 bytes; passing on the true count lets ParseLzmaHeader report
  // it.
  size_t got = input.ReadFull(headerBytes, kLzmaHeaderSize);
  LzmaHeader header;
  try {
    header = ParseLzmaHeader({headerBytes, got});
  } catch (const CodecError& e) {
    throw CodecError(fmt::format("{}: {}", in.string(), e.what()));
  }
  Stream stream;
  StartDecoder(stream.s, header);
  // Created only after the header and decoder are accepted, so a file that is not LZMA produces no
  // temporary output.
  OutputFile output(out);
  uint64_t produced = 0;
  Pump(
      stream.s, [&](uint8_t* data, size_t capacity) { return ByteSpan(data, input.Read(data, capacity)); },
      [&](const uint8_t* data, size_t n) {
        output.Write(data, n);
        produced += n;
      },
      what);
  // Must precede Commit, so that output of the wrong size never gets the final name.
  CheckDecodedSize(header, produced, what);
  output.Commit();
}

}  // namespace clay
