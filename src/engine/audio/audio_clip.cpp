/*
 * Builds clips along two routes and reads or rewrites their samples. Decoded clips go through
 * FromSamples, which checks the layout, into FromPcm, which holds the PCM data; streamed ones go
 * through FromStream, which takes only the header figures, and then get a path or shared bytes
 * from which OpenStream makes readers. GetData and SetData choose their way by whether samples are
 * present. Positions are counted in frames, one sample per channel, while buffers are interleaved.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/audio_error.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/pcm_data.h"

namespace clay {
namespace {

// Decoding once suits effects and voices; anything longer is music and streams.
constexpr int kMaxDecodedSeconds = 600;

// The name a sound is reported under, whatever folder or extension its name or path carries.
std::string SoundNameOf(std::string_view name) {
  // For example "music/theme.ogg" gives "theme"; only the last extension goes, and a name that
  // merely starts with a dot, such as ".ogg", is kept whole.
  auto slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

template <typename T>
void CheckLayout(const std::string& name, const std::vector<T>& samples, int channels, int rate) {
  if (channels < 1 || channels > 2)
    throw AudioError(
        fmt::format("Clip '{}': {} channels given; a clip is mono (1) or stereo (2)", name, channels));
  if (rate <= 0)
    throw AudioError(fmt::format("Clip '{}': sample rate {} Hz; give a positive rate", name, rate));
  // The modulo relies on the channel check above, as zero channels would divide by zero. Five
  // stereo samples are refused; an empty list passes and makes a clip of zero frames.
  if (samples.size() % size_t(channels) != 0)
    throw AudioError(
        fmt::format("Clip '{}': {} samples do not make whole {}-channel frames; pass interleaved frames",
                    name, samples.size(), channels));
}

}  // namespace

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::shared_ptr<PcmData> pcm) {
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->_soundName = SoundNameOf(name);
  clip->_name = std::move(name);
  clip->_channels = pcm->channels;
  clip->_rate = pcm->rate;
  clip->_frames = pcm->frames;
  clip->_format = pcm->isFloat ? SampleFormat::Float32 : SampleFormat::Int16;
  clip->_pcm = std::move(pcm);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int rate) {
  CheckLayout(name, samples, channels, rate);
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = channels;
  pcm->rate = rate;
  pcm->frames = int64_t(samples.size()) / channels;
  pcm->float32 = std::move(samples);
  return FromPcm(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int rate) {
  CheckLayout(name, samples, channels, rate);
  auto pcm = std::make_shared<PcmData>();
  pcm->channels = channels;
  pcm->rate = rate;
  pcm->frames = int64_t(samples.size()) / channels;
  pcm->int16 = std::move(samples);
  // The clip's format and SetData go by this flag, so it must match the vector that was filled.
  pcm->isFloat = false;
  return FromPcm(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::DecodeOgg(std::string name, std::span<const std::byte> bytes) {
  auto reader = OggReader::FromView(name, bytes);
  // Compared in frames, so at 44100 Hz the limit is 26460000 frames, and a sound of exactly that
  // length still decodes.
  if (reader->Frames() > int64_t(kMaxDecodedSeconds) * reader->Rate())
    throw AudioError(fmt::format("Sound '{}' lasts {} s, too long to decode at once; stream it instead", name,
                                 reader->Frames() / reader->Rate()));
  // The declared length sizes the buffer; the decoded count is what the clip keeps, so a stream cut short
  // still gives a clip of the length that actually plays.
  std::vector<int16_t> samples(size_t(reader->Frames()) * size_t(reader->Channels()));
  int64_t frames = reader->Read(std::span<int16_t>(samples));
  // Read counts frames, so 1000 decoded stereo frames keep 2000 samples; without the trim a stream
  // cut short would end in undecoded zeros.
  samples.resize(size_t(frames) * size_t(reader->Channels()));
  return FromSamples(std::move(name), std::move(samples), reader->Channels(), reader->Rate());
}

std::shared_ptr<AudioClip> AudioClip::DecodeOggFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw AudioError(
        fmt::format("Sound file '{}' cannot be opened; bake the sound or fix the path", path.string()));
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = DecodeOgg(path.string(), std::as_bytes(std::span<const char>(raw)));
  clip->SetName(SoundNameOf(path.string()));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromStream(std::string name, const OggReader& reader) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->_soundName = SoundNameOf(name);
  clip->_name = std::move(name);
  clip->_channels = reader.Channels();
  clip->_rate = reader.Rate();
  clip->_frames = reader.Frames();
  clip->_format = SampleFormat::Float32;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::StreamOggFile(const std::filesystem::path& path) {
  auto clip = FromStream(SoundNameOf(path.string()), *OggReader::FromFile(path));
  clip->_streamPath = path;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::StreamOgg(std::string name, std::vector<std::byte> bytes) {
  // The bytes sit behind a shared pointer, so the clip can hand them to each new reader without
  // giving up its own hold.
  auto shared = std::make_shared<const std::vector<std::byte>>(std::move(bytes));
  auto reader = OggReader::FromMemory(name, shared);
  auto clip = FromStream(std::move(name), *reader);
  clip->_streamBytes = std::move(shared);
  return clip;
}

// Every call makes a separate reader, so two sources playing one clip keep their own places in it.
std::unique_ptr<OggReader> AudioClip::OpenStream() const {
  if (_streamBytes) return OggReader::FromMemory(_name, _streamBytes);
  if (_streamPath.empty())
    throw AudioError(fmt::format("Clip '{}' is decoded, not streamed; read its samples instead", _name));
  return OggReader::FromFile(_streamPath);
}

bool AudioClip::GetData(std::span<float> out, int64_t offsetFrames) const {
  // An offset equal to the length is valid and gives silence.
  if (offsetFrames < 0 || offsetFrames > _frames) return false;
  std::fill(out.begin(), out.end(), 0.f);
  // With 100 stereo frames, offset 90 and room for 50 floats, min(25, 10) copies 10 frames, which
  // is 20 floats, and the other 30 stay zero.
  int64_t frames = std::min<int64_t>(int64_t(out.size()) / _channels, _frames - offsetFrames);
  if (frames <= 0) return true;
  if (_pcm) {
    for (int64_t f = 0; f < frames; ++f)
      for (int c = 0; c < _channels; ++c) out[size_t(f * _channels + c)] = _pcm->Sample(offsetFrames + f, c);
    return true;
  }
  auto reader = OpenStream();
  reader->Seek(offsetFrames);
  reader->Read(out.first(size_t(frames * _channels)));
  return true;
}

bool AudioClip::SetData(std::span<const float> samples, int64_t offsetFrames) {
  if (!_pcm || offsetFrames < 0 || offsetFrames > _frames) return false;
  // A new copy, so the device thread keeps reading the old samples until the next frame hands it these.
  auto pcm = std::make_shared<PcmData>(*_pcm);
  size_t start = size_t(offsetFrames) * size_t(_channels);
  // The offset check keeps start within the total, so this unsigned subtraction cannot wrap.
  size_t count = std::min(samples.size(), size_t(_frames) * size_t(_channels) - start);
  for (size_t i = 0; i < count; ++i) {
    float v = samples[i];
    // Float clips take values as given, while 16-bit ones clamp first so that the conversion fits:
    // 2.0 is stored as 32767 and 0.5 as 16383.
    if (pcm->isFloat)
      pcm->float32[start + i] = v;
    else
      pcm->int16[start + i] = int16_t(std::clamp(v, -1.f, 1.f) * 32767.f);
  }
  _pcm = std::move(pcm);
  return true;
}

}  // namespace clay
