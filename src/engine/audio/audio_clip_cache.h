#pragma once
// Decoded sounds by path, so a click never reopens or re-decodes a file. A failed load is remembered too:
// it is logged once and reported missing on every ask, without touching the disk again. Main thread only.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace clay {

class AudioClip;

class AudioClipCache {
 public:
  /// The decoded clip of the Ogg Vorbis file at `path`, decoded on the first ask; the same object afterwards.
  /// Null (the path reported missing) when the file is absent or damaged.
  std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
  /// A clip of the file that is read as it plays (music), opened on the first ask.
  std::shared_ptr<AudioClip> LoadStream(const std::filesystem::path& path);
  /// Decodes `bytes` (from a bundle) under `key` unless that key is cached. Null when the bytes are damaged.
  std::shared_ptr<AudioClip> LoadFromMemory(std::string_view key, std::span<const std::byte> bytes);

  /// The cached clip (decoded first, then streamed) or null; never loads.
  std::shared_ptr<AudioClip> Find(std::string_view key) const;
  /// Forgets one key (a failure too, so it is tried again); sources that play the clip keep it.
  void Release(std::string_view key);
  void Clear();
  size_t Size() const { return _clips.size() + _streams.size(); }

  /// The key a path is cached under.
  static std::string KeyOf(const std::filesystem::path& path);

 private:
  using Map = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
  template <typename Make>
  static std::shared_ptr<AudioClip> Get(Map& map, const std::string& key, Make&& make);

  // A null clip is a remembered failure. Streamed and decoded clips of one file are different objects.
  Map _clips;
  Map _streams;
};

}  // namespace clay
