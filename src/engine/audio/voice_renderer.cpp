#include "engine/audio/voice_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/pcm_data.h"

namespace clay {
namespace {

// Frames decoded at a time for a streamed clip: about 85 ms at 48 kHz.
constexpr int64_t kStreamWindow = 4096;
// How far the device's cursor may run from the frame clock's position before it jumps back to it. It is
// always a little ahead, by up to one frame and the device's buffer.
constexpr double kMaxDriftSeconds = 0.25;
constexpr size_t kExpectedVoices = 64;

// Moves a cursor on by `advance` clip frames; false when a clip that does not loop has ended.
bool MoveOn(double& position, double advance, const VoiceState& voice) {
  position += advance;
  if (position < double(voice.frames)) return true;
  if (!voice.loop || voice.frames <= 0) return false;
  position = std::fmod(position, double(voice.frames));
  return true;
}

// Mixes one voice into `out`. `fetch(i, l, r)` gives frame i as a stereo pair, false past the end.
// `seamless` says the first frame may be read right after the last one, as a loop plays it.
template <typename Fetch>
bool Mix(const VoiceState& voice, double& position, float fromGain, std::span<float> out, bool seamless,
         Fetch&& fetch) {
  const size_t n = out.size() / 2;
  const float toGain = voice.gain;
  const float gainStep = n ? (toGain - fromGain) / float(n) : 0.f;
  for (size_t k = 0; k < n; ++k) {
    auto i0 = int64_t(position);
    float t = float(position - double(i0));
    float l0, r0, l1, r1;
    if (!fetch(i0, l0, r0)) return false;
    int64_t i1 = i0 + 1;
    bool wraps = i1 >= voice.frames;
    if (wraps && voice.loop && seamless) i1 = 0;
    if ((wraps && !(voice.loop && seamless)) || !fetch(i1, l1, r1)) {
      l1 = l0;
      r1 = r0;
    }
    // The gain glides across the buffer so a change of volume does not click.
    float gain = fromGain + gainStep * float(k + 1);
    out[2 * k] += (l0 + (l1 - l0) * t) * gain;
    out[2 * k + 1] += (r0 + (r1 - r0) * t) * gain;
    if (!MoveOn(position, voice.step, voice)) return false;
  }
  return true;
}

}  // namespace

StreamFeed::StreamFeed(std::unique_ptr<OggReader> reader)
    : _reader(std::move(reader)),
      _channels(_reader->Channels()),
      _frames(_reader->Frames()),
      _window(size_t(kStreamWindow) * size_t(_channels)) {}

StreamFeed::~StreamFeed() = default;

bool StreamFeed::Refill() {
  // The last frame stays at the front, so the frame before the next one can still be interpolated.
  int64_t keep = _count > 0 ? 1 : 0;
  if (keep) std::copy_n(_window.data() + (_count - 1) * _channels, _channels, _window.data());
  _start += _count - keep;
  _count = keep;
  auto room = std::span<float>(_window).subspan(size_t(keep * _channels));
  int64_t got = _reader->Read(room);
  _count += got;
  return got > 0;
}

const float* StreamFeed::Frame(int64_t i) {
  if (Failed() || i < 0 || i >= _frames) return nullptr;
  try {
    if (i < _start || i > _start + _count + kStreamWindow) {
      _reader->Seek(i);
      _start = i;
      _count = 0;
    }
    while (i >= _start + _count)
      if (!Refill()) return nullptr;
  } catch (...) {
    // Nothing may throw into the device's callback; the main thread reports the failure.
    _failed.store(true, std::memory_order_relaxed);
    return nullptr;
  }
  return _window.data() + (i - _start) * _channels;
}

VoiceRenderer::VoiceRenderer(int outputRate) : _outputRate(outputRate) {
  // Room enough that the device thread does not allocate in a normal scene.
  _cursors.reserve(kExpectedVoices);
  _nextCursors.reserve(kExpectedVoices);
}

void VoiceRenderer::Adopt(const MixState& state) {
  _nextCursors.clear();
  size_t old = 0;
  for (const VoiceState& voice : state.voices) {
    while (old < _cursors.size() && _cursors[old].id < voice.id) ++old;
    Cursor cursor{voice.id, voice.epoch, voice.position, voice.gain, false};
    if (old < _cursors.size() && _cursors[old].id == voice.id && _cursors[old].epoch == voice.epoch) {
      const Cursor& mine = _cursors[old];
      double drift = mine.position - voice.position;
      if (voice.loop && voice.frames > 0) drift = std::remainder(drift, double(voice.frames));
      double rate = voice.step > 0 ? voice.step * _outputRate : 1.0;
      cursor.gain = mine.gain;
      if (std::abs(drift) <= kMaxDriftSeconds * rate) {
        cursor.position = mine.position;
        cursor.ended = mine.ended;
      }
    }
    _nextCursors.push_back(cursor);
  }
  std::swap(_cursors, _nextCursors);
}

void VoiceRenderer::MixVoice(const VoiceState& voice, Cursor& cursor, std::span<float> out) {
  if (!voice.running || cursor.ended) return;
  const size_t n = out.size() / 2;
  bool going = true;
  if (voice.gain == 0.f && cursor.gain == 0.f) {
    // Muted or silent: the cursor still runs, so the sound comes back at the right place.
    going = MoveOn(cursor.position, voice.step * double(n), voice);
  } else if (voice.pcm) {
    const PcmData& pcm = *voice.pcm;
    auto fetch = [&pcm](int64_t i, float& l, float& r) {
      if (i < 0 || i >= pcm.frames) return false;
      l = pcm.Sample(i, 0);
      r = pcm.channels == 2 ? pcm.Sample(i, 1) : l;
      return true;
    };
    going = Mix(voice, cursor.position, cursor.gain, out, true, fetch);
  } else if (voice.stream) {
    StreamFeed& feed = *voice.stream;
    const bool stereo = voice.channels == 2;
    auto fetch = [&feed, stereo](int64_t i, float& l, float& r) {
      const float* f = feed.Frame(i);
      if (!f) return false;
      l = f[0];
      r = stereo ? f[1] : l;
      return true;
    };
    // A stream does not read its first frame ahead at the loop's seam: that would seek back and forth.
    going = Mix(voice, cursor.position, cursor.gain, out, false, fetch);
  }
  cursor.gain = voice.gain;
  cursor.ended = !going;
}

void VoiceRenderer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.f);
  if (_states.Take()) Adopt(_states.Front());
  const MixState& state = _states.Front();
  // Paused: silence, and every cursor holds where it is.
  if (state.paused) return;
  for (size_t v = 0; v < state.voices.size(); ++v) MixVoice(state.voices[v], _cursors[v], out);
  const size_t n = out.size() / 2;
  const float gainStep = n ? (state.master - _masterGain) / float(n) : 0.f;
  for (size_t k = 0; k < n; ++k) {
    float gain = _masterGain + gainStep * float(k + 1);
    out[2 * k] = std::clamp(out[2 * k] * gain, -1.f, 1.f);
    out[2 * k + 1] = std::clamp(out[2 * k + 1] * gain, -1.f, 1.f);
  }
  _masterGain = state.master;
}

}  // namespace clay
