#pragma once
// Reads Ogg Vorbis from memory or from a file, front to back with seeking. The codec stays inside
// ogg_reader.cpp so no header of the engine carries it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace clay {

class OggReader {
 public:
  /// Opens Ogg Vorbis held in memory; the reader shares `bytes`. `name` names the sound in errors.
  /// Throws AudioError when the data is not a mono or stereo Vorbis stream.
  static std::unique_ptr<OggReader> FromMemory(std::string name,
                                               std::shared_ptr<const std::vector<std::byte>> bytes);
  /// Opens Ogg Vorbis that the caller keeps alive for as long as the reader lives.
  static std::unique_ptr<OggReader> FromView(std::string name, std::span<const std::byte> bytes);
  /// Opens an Ogg Vorbis file for reading as it plays. Throws AudioError when the file is missing or damaged.
  static std::unique_ptr<OggReader> FromFile(const std::filesystem::path& path);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  int Channels() const;
  int Rate() const;
  /// Frames (samples per channel) the stream declares.
  int64_t Frames() const;
  const std::string& Name() const;

  /// Decodes up to out.size() / Channels() frames as interleaved samples; returns the frames written, 0 at
  /// the end. A damaged page in the middle is skipped with one warning, so the rest still plays.
  int64_t Read(std::span<float> out);
  int64_t Read(std::span<int16_t> out);
  /// Moves to `frame` (clamped to the stream). Throws AudioError when the stream cannot seek there.
  void Seek(int64_t frame);

 private:
  struct Impl;
  explicit OggReader(std::unique_ptr<Impl> impl);
  static std::unique_ptr<OggReader> Open(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace clay
