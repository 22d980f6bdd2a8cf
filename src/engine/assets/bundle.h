#pragma once
// A bundle: many assets in one file, found by lower-case path. The bake writes them; packages download
// them LZMA-packed and unpack them before they are opened. Opening checks every offset and length
// against the file, so a cut or damaged bundle is an error, never a crash.
//
// Layout, little-endian: "PVBUNDL1", entry count (u32), then per entry: path length (u16), path bytes,
// offset (u64, from the start of the file), size (u64); then the data.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clay {

class Bundle {
 public:
  /// Opens a bundle file, named by its file name; throws std::runtime_error naming the file and what is
  /// wrong. Only its index is read: each asset's bytes are read from the file when asked for, so a bundle
  /// of sounds kept open all day holds no copy of them (the file stays open while the bundle lives, so a
  /// file replaced under it by a new download goes on reading the old one).
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, std::string name);
  /// Reads a bundle from memory (the same checks).
  static std::shared_ptr<Bundle> FromBytes(std::string name, std::vector<uint8_t> bytes);

  Bundle() = default;
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& Name() const { return _name; }
  bool Contains(std::string_view path) const;
  /// The bytes of the asset at `path` (any case); empty when absent, or when the file no longer holds
  /// them (cut short since it was opened: logged).
  std::vector<uint8_t> Read(std::string_view path) const;
  std::vector<std::string> Paths() const;

 private:
  struct Source;
  void ReadIndex(Source& source);

  std::string _name;
  std::vector<uint8_t> _bytes;  // a bundle read from memory
  int _file = -1;               // or the file its assets are read from
  std::map<std::string, std::pair<uint64_t, uint64_t>, std::less<>> _index;
};

/// Writes a bundle; paths are stored lower-case. The file appears only when complete.
void WriteBundle(const std::filesystem::path& file,
                 const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

std::string ToLowerAscii(std::string_view text);

}  // namespace clay
