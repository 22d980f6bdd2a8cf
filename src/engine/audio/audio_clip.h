#pragma once
// A sound: decoded samples held in memory (effects and voices, decoded once) or an Ogg Vorbis file read as it
// plays (music). Either way its length is known as soon as it is loaded. Clips are shared: the clip cache,
// every source that plays it and the mixer's device thread hold the same object.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace clay {

struct PcmData;
class OggReader;

enum class SampleFormat { Float32, Int16 };

class AudioClip {
 public:
  /// A clip from interleaved samples; `channels` is 1 or 2, `rate` in Hz. Throws AudioError on bad sizes.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                int rate);
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int rate);
  /// Decodes Ogg Vorbis held in memory, once. Throws AudioError naming `name` when the data is damaged.
  static std::shared_ptr<AudioClip> DecodeOgg(std::string name, std::span<const std::byte> bytes);
  /// Decodes an Ogg Vorbis file, once; the clip's name is the file name without folder or extension.
  static std::shared_ptr<AudioClip> DecodeOggFile(const std::filesystem::path& path);
  /// Opens an Ogg Vorbis file that is read as it plays (music); only its header is read now.
  static std::shared_ptr<AudioClip> StreamOggFile(const std::filesystem::path& path);
  /// Keeps Ogg Vorbis compressed in memory (music from a bundle) and decodes it as it plays.
  static std::shared_ptr<AudioClip> StreamOgg(std::string name, std::vector<std::byte> bytes);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The name callers see and may change (the sound system renames a clip to its key).
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The name plays are reported under: the file name without folder or extension, kept through renames.
  const std::string& SoundName() const { return _soundName; }

  /// Seconds.
  float Length() const { return _frames > 0 && _rate > 0 ? float(double(_frames) / _rate) : 0.f; }
  /// Samples per channel.
  int64_t Frames() const { return _frames; }
  int Channels() const { return _channels; }
  int Frequency() const { return _rate; }
  SampleFormat Format() const { return _format; }
  bool IsStreaming() const { return !_streamPath.empty() || _streamBytes; }

  /// Copies interleaved samples starting at frame `offsetFrames` into `out`, as far as the clip reaches
  /// (the rest of `out` is zeroed). False when the offset lies outside the clip. A streamed clip is decoded
  /// from its file for this.
  bool GetData(std::span<float> out, int64_t offsetFrames) const;
  /// Overwrites samples from frame `offsetFrames` with `samples` (interleaved, clipped to the clip's end).
  /// Playing sources pick the new samples up on the next frame. False for a streamed clip or a bad offset.
  bool SetData(std::span<const float> samples, int64_t offsetFrames);

  // Engine side.
  /// The decoded samples; null for a streamed clip.
  std::shared_ptr<const PcmData> Pcm() const { return _pcm; }
  /// A fresh reader of a streamed clip. Throws AudioError when the file is gone or damaged.
  std::unique_ptr<OggReader> OpenStream() const;

 private:
  AudioClip() = default;
  static std::shared_ptr<AudioClip> FromPcm(std::string name, std::shared_ptr<PcmData> pcm);
  static std::shared_ptr<AudioClip> FromStream(std::string name, const OggReader& reader);

  std::string _name;
  std::string _soundName;
  int _channels = 1;
  int _rate = 48000;
  int64_t _frames = 0;
  SampleFormat _format = SampleFormat::Float32;
  std::shared_ptr<const PcmData> _pcm;
  std::filesystem::path _streamPath;
  std::shared_ptr<const std::vector<std::byte>> _streamBytes;
};

}  // namespace clay
