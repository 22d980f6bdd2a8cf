/*
 * Reads and writes bundle files: an index of lower-case paths, then the assets' bytes. Open and
 * FromBytes each wrap their input in a Source and run ReadIndex over it, which fills the path map
 * or throws. After that, Read looks up a range and copies it out, from the bytes in memory or
 * straight from the open file. WriteBundle produces the layout that ReadIndex expects, so the two
 * must change together.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/base/log.h"

namespace clay {
namespace {

constexpr char kMagic[8] = {'P', 'V', 'B', 'U', 'N', 'D', 'L', '1'};

// Lowest byte first, the order Source::Uint reads back: 258 at width 2 becomes the bytes 2, 1.
void PutUint(std::vector<uint8_t>& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

// Only A to Z change, so UTF-8 sequences pass through untouched and the length stays the same,
// which WriteBundle's index size relies on.
std::string ToLowerAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Where the index is read from: bytes in memory, or the start of a file read as far as the index needs.
struct Bundle::Source {
  std::vector<uint8_t> bytes;  // read so far (all of it for a bundle in memory)
  uint64_t total = 0;          // the whole bundle's size
  int file = -1;
  size_t pos = 0;
  const std::string& name;

  // Makes `n` bytes from `pos` available in `bytes`, or throws. For a large file the first call
  // reads 4096 bytes, and a later one that runs past them grows the buffer to 12288. A bundle in
  // memory already holds all its bytes, so it returns before the read. Growing may move the
  // buffer, so pointers into it are taken only after this call.
  void Need(size_t n) {
    if (total < pos || total - pos < n)
      throw std::runtime_error(fmt::format("bundle '{}' is cut short at byte {}", name, pos));
    if (pos + n <= bytes.size()) return;
    // The index is read in growing pieces: a few kilobytes hold most bundles' whole index.
    size_t want = size_t(std::min<uint64_t>(total, std::max<uint64_t>(pos + n, bytes.size() * 2 + 4096)));
    size_t have = bytes.size();
    bytes.resize(want);
    while (have < want) {
      ssize_t got = ::pread(file, bytes.data() + have, want - have, off_t(have));
      if (got <= 0)
        throw std::runtime_error(fmt::format("bundle '{}' cannot be read past byte {}", name, have));
      have += size_t(got);
    }
  }
  uint64_t Uint(int width) {
    Need(size_t(width));
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint64_t(bytes[pos + size_t(i)]) << (8 * i);
    pos += size_t(width);
    return v;
  }
};

void Bundle::ReadIndex(Source& r) {
  r.Need(sizeof kMagic);
  if (std::memcmp(r.bytes.data(), kMagic, sizeof kMagic) != 0)
    throw std::runtime_error(fmt::format("'{}' is not a bundle (wrong signature)", _name));
  r.pos = sizeof kMagic;
  uint64_t count = r.Uint(4);
  // Each entry takes at least 18 bytes, so a count beyond that is damage, not a huge bundle.
  if (count > (r.total - r.pos) / 18)
    throw std::runtime_error(
        fmt::format("bundle '{}' claims {} entries, more than it can hold", _name, count));
  for (uint64_t i = 0; i < count; ++i) {
    size_t len = size_t(r.Uint(2));
    r.Need(len);
    std::string path(reinterpret_cast<const char*>(r.bytes.data() + r.pos), len);
    r.pos += len;
    uint64_t offset = r.Uint(8);
    uint64_t size = r.Uint(8);
    // Subtracting from the total, rather than adding offset and size, keeps a huge size from
    // wrapping round and passing the check.
    if (offset > r.total || size > r.total - offset)
      throw std::runtime_error(fmt::format("bundle '{}' entry '{}' lies outside the file", _name, path));
    // Two entries whose paths differ only in case share one key, and the later one wins.
    _index[ToLowerAscii(path)] = {offset, size};
  }
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::vector<uint8_t> bytes) {
  auto b = std::make_shared<Bundle>();
  b->_name = std::move(name);
  Source source{std::move(bytes), 0, -1, 0, b->_name};
  source.total = source.bytes.size();
  b->ReadIndex(source);
  // The bytes come back from the Source only now, as ReadIndex needed them there; the offsets in
  // the index count from their start.
  b->_bytes = std::move(source.bytes);
  return b;
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  return Open(file, file.filename().string());
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, std::string name) {
  auto b = std::make_shared<Bundle>();
  b->_name = std::move(name);
  b->_file = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // On a throw here or in ReadIndex, `b` is destroyed and its destructor closes the descriptor if
  // one was opened.
  if (b->_file < 0 || ::fstat(b->_file, &info) != 0 || !S_ISREG(info.st_mode))
    throw std::runtime_error(fmt::format("cannot open bundle '{}'", file.string()));
  Source source{{}, uint64_t(info.st_size), b->_file, 0, b->_name};
  b->ReadIndex(source);
  return b;
}

Bundle::~Bundle() {
  if (_file >= 0) ::close(_file);
}

bool Bundle::Contains(std::string_view path) const { return _index.count(ToLowerAscii(path)) != 0; }

std::vector<uint8_t> Bundle::Read(std::string_view path) const {
  auto it = _index.find(ToLowerAscii(path));
  // An asset of zero bytes gives the same empty result as an absent one; Contains tells them
  // apart.
  if (it == _index.end()) return {};
  auto [offset, size] = it->second;
  if (_file < 0) {
    auto begin = _bytes.begin() + std::ptrdiff_t(offset);
    return std::vector<uint8_t>(begin, begin + std::ptrdiff_t(size));
  }
  std::vector<uint8_t> out(static_cast<size_t>(size));
  size_t have = 0;
  while (have < out.size()) {
    // pread takes its own offset and leaves the descriptor's position alone, so reads of different
    // assets do not disturb each other. It may return fewer bytes than asked, hence the loop.
    ssize_t got = ::pread(_file, out.data() + have, out.size() - have, off_t(offset + have));
    if (got <= 0) {
      LogError("bundle '{}': '{}' cannot be read from its file, which is shorter than when it was opened",
               _name, path);
      return {};
    }
    have += size_t(got);
  }
  return out;
}

std::vector<std::string> Bundle::Paths() const {
  std::vector<std::string> out;
  for (auto& [p, e] : _index) out.push_back(p);
  return out;
}

void WriteBundle(const std::filesystem::path& file,
                 const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
  std::vector<uint8_t> header(kMagic, kMagic + sizeof kMagic);
  PutUint(header, entries.size(), 4);
  size_t indexSize = 0;
  // Offsets count from the start of the file, so the index size must be known before the first
  // entry is written. One entry named "a.png" takes 2 + 5 + 16 = 23 bytes; after the 12 bytes of
  // signature and count, its data starts at 35.
  for (auto& [path, data] : entries) indexSize += 2 + path.size() + 16;
  uint64_t offset = header.size() + indexSize;
  for (auto& [path, data] : entries) {
    if (path.size() > 0xffff) throw std::runtime_error(fmt::format("bundle path too long: '{}'", path));
    std::string lower = ToLowerAscii(path);
    PutUint(header, lower.size(), 2);
    header.insert(header.end(), lower.begin(), lower.end());
    PutUint(header, offset, 8);
    PutUint(header, data.size(), 8);
    offset += data.size();
  }
  auto tmp = file;
  tmp += ".partial";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(fmt::format("cannot write bundle '{}'", file.string()));
    out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    for (auto& [path, data] : entries)
      out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) throw std::runtime_error(fmt::format("cannot write bundle '{}'", file.string()));
  }
  std::filesystem::rename(tmp, file);
}

}  // namespace clay
