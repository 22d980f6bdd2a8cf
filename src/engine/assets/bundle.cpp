#include "engine/assets/bundle.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace clay {
namespace {

constexpr char kMagic[8] = {'P', 'V', 'B', 'U', 'N', 'D', 'L', '1'};

struct Reader {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
  const std::string& name;
  void Need(size_t n) const {
    if (bytes.size() - pos < n)
      throw std::runtime_error(fmt::format("bundle '{}' is cut short at byte {}", name, pos));
  }
  uint64_t Uint(int width) {
    Need(size_t(width));
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint64_t(bytes[pos + size_t(i)]) << (8 * i);
    pos += size_t(width);
    return v;
  }
};

void PutUint(std::vector<uint8_t>& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string name, std::vector<uint8_t> bytes) {
  auto b = std::make_shared<Bundle>();
  b->_name = std::move(name);
  b->_bytes = std::move(bytes);
  Reader r{b->_bytes, 0, b->_name};
  r.Need(sizeof kMagic);
  if (std::memcmp(b->_bytes.data(), kMagic, sizeof kMagic) != 0)
    throw std::runtime_error(fmt::format("'{}' is not a bundle (wrong signature)", b->_name));
  r.pos = sizeof kMagic;
  uint64_t count = r.Uint(4);
  // Each entry takes at least 18 bytes, so a count beyond that is damage, not a huge bundle.
  if (count > (b->_bytes.size() - r.pos) / 18)
    throw std::runtime_error(
        fmt::format("bundle '{}' claims {} entries, more than it can hold", b->_name, count));
  for (uint64_t i = 0; i < count; ++i) {
    size_t len = size_t(r.Uint(2));
    r.Need(len);
    std::string path(reinterpret_cast<const char*>(b->_bytes.data() + r.pos), len);
    r.pos += len;
    uint64_t offset = r.Uint(8);
    uint64_t size = r.Uint(8);
    if (offset > b->_bytes.size() || size > b->_bytes.size() - offset)
      throw std::runtime_error(fmt::format("bundle '{}' entry '{}' lies outside the file", b->_name, path));
    b->_index[ToLowerAscii(path)] = {offset, size};
  }
  return b;
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot open bundle '{}'", file.string()));
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(file.filename().string(), std::move(bytes));
}

bool Bundle::Contains(std::string_view path) const { return _index.count(ToLowerAscii(path)) != 0; }

std::span<const uint8_t> Bundle::Read(std::string_view path) const {
  auto it = _index.find(ToLowerAscii(path));
  if (it == _index.end()) return {};
  return std::span<const uint8_t>(_bytes).subspan(size_t(it->second.first), size_t(it->second.second));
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
