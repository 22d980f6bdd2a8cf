/*
 * Turns a recipe table into one mono clip. RenderEffect takes the layers in order and adds each
 * into a single float buffer that grows to fit. Layers with a `drum` or `notes` key play through
 * the synth passed in; the others are computed sample by sample as an oscillator or crackle, an
 * optional filter and an envelope. All tone layers draw from one Noise sequence, so their order is
 * part of the result. Length, then loop folding or a closing fade, are applied once the mix is
 * complete.
 */
#include "effect_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "sound_font.h"

namespace Pantrovia::SoundBake {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// At 44100 samples a second this gives a new cutoff about every 0.36 ms and spares a sine and
// cosine per sample.
constexpr int kFilterUpdate = 16;  // samples between filter coefficient updates during a sweep

/// Small deterministic generator for the synthesiser's noise (the game's random source is not for bakes:
/// parallel clips must not share a sequence).
struct Noise {
  uint64_t state;
  explicit Noise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull) {
    // An xorshift generator in state 0 would return 0 for ever, so that one state is replaced.
    if (!state) state = 1;
  }
  uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  /// Uniform in [-1, 1].
  float Bipolar() { return static_cast<float>((Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0); }
  // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor is 1 /
  // 2^53. The cast to float can round the largest draws up to 1.
  float Unit() { return static_cast<float>((Next() >> 11) * (1.0 / 9007199254740992.0)); }
};

// A second-order filter in transposed direct form II. The defaults pass the input through
// unchanged; z1 and z2 carry the signal's history from one Run to the next.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  // Changes only the coefficients and leaves z1 and z2 alone, so a sweep can call it in mid-sound
  // without restarting the filter.
  void Set(const std::string& kind, double freq, double q) {
    // The upper limit is 19845 Hz, below the 22050 Hz Nyquist limit, where sin(w) and with it
    // alpha would fall to zero.
    freq = std::clamp(freq, 20.0, kEffectRate * 0.45);
    double w = kTwoPi * freq / kEffectRate, cs = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05));
    double a0;
    if (kind == "lowpass") {
      b0 = (1 - cs) / 2, b1 = 1 - cs, b2 = (1 - cs) / 2;
    } else if (kind == "highpass") {
      b0 = (1 + cs) / 2, b1 = -(1 + cs), b2 = (1 + cs) / 2;
    } else if (kind == "bandpass") {
      b0 = alpha, b1 = 0, b2 = -alpha;
    } else {
      throw std::runtime_error("filter.kind '" + kind + "' is unknown: use lowpass, highpass or bandpass");
    }
    a0 = 1 + alpha, a1 = -2 * cs, a2 = 1 - alpha;
    // Run has no a0 term, so all coefficients are scaled to make a0 equal to 1.
    b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
  }
  float Run(float x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
  }
};

/// A value that moves from `from` to `to` over `time` seconds, exponentially or linearly.
struct Sweep {
  double from = 0, to = 0, time = 0;
  bool exponential = true;
  double At(double t) const {
    if (time <= 0 || from == to) return t > 0 && time <= 0 ? to : from;
    double u = std::clamp(t / time, 0.0, 1.0);
    // Equal ratios in equal times: 880 to 440 is at about 622 halfway, where the linear curve
    // gives 660. A zero or negative end has no such ratio, so a sweep down to 0 takes the linear
    // path.
    if (exponential && from > 0 && to > 0) return from * std::pow(to / from, u);
    return from + (to - from) * u;
  }
};

// Without `toKey` the end equals the start and the value stays constant. `glide` and `curve` are
// read from the table passed in, so the pitch, the FM index and the filter cutoff each have their
// own.
Sweep ReadSweep(const LuaValue& table, const char* key, const char* toKey, double fallback, double time) {
  Sweep s;
  s.from = table.Number(key, fallback);
  s.to = table.Number(toKey, s.from);
  s.time = table.Number("glide", time);
  s.exponential = table.String("curve", "exp") != "linear";
  return s;
}

struct Envelope {
  double attack, hold, decay, sustain, release, length;
  /// Attack linear, hold, then an exponential fall to `sustain` (or to silence) over `decay` seconds;
  /// a sustained layer ends with a `release` fall.
  double At(double t) const {
    if (t < 0 || t >= length) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    double level;
    if (sustain > 0) {
      // The fall approaches `sustain` without quite reaching it: with sustain 0.5 the level after
      // `decay` seconds is about 0.503.
      level = sustain + (1 - sustain) * std::exp(-5 * t / std::max(decay, 1e-4));
    } else {
      level = std::exp(-6.9 * t / std::max(decay, 1e-4));  // -60 dB at `decay`
    }
    // t has lost attack and hold by now, so both are taken off the length as well to get the time
    // left.
    double untilEnd = length - attack - hold - t;
    if (sustain > 0 && untilEnd < release) level *= untilEnd / release;
    return level;
  }
};

Envelope ReadEnvelope(const LuaValue& layer) {
  Envelope e;
  // The floor keeps a rise of about four samples even for attack 0, so a layer does not start with
  // a jump.
  e.attack = std::max(layer.Number("attack", 0.003), 1e-4);
  e.hold = layer.Number("hold", 0);
  e.decay = layer.Number("decay", 0.2);
  e.sustain = layer.Number("sustain", 0);
  e.release = layer.Number("release", 0.05);
  double natural = e.attack + e.hold + e.decay;
  e.length = layer.Number("length", natural);
  // Only a sustained layer needs extra time for its release. With the defaults a plain layer lasts
  // 0.203 s and a sustained one 0.253 s; an explicit `length` overrides both, and the release then
  // falls inside it.
  if (e.sustain > 0 && !layer.Find("length")) e.length = natural + e.release;
  return e;
}

// `phase` counts cycles, not radians, and only its fraction matters, so FM may push it below zero.
// `pink` is the filter memory of the pink wave and must live in the caller across samples.
double Oscillator(const std::string& wave, double phase, Noise& noise, float& pink) {
  double p = phase - std::floor(phase);
  if (wave == "sine") return std::sin(kTwoPi * p);
  if (wave == "triangle") return 4 * std::fabs(p - 0.5) - 1;
  if (wave == "square") return p < 0.5 ? 1 : -1;
  // The low part is -0.25 so that the wave averages zero: 0.2 * 1 - 0.8 * 0.25 = 0.
  if (wave == "pulse") return p < 0.2 ? 1 : -0.25;
  if (wave == "saw") return 2 * p - 1;
  if (wave == "noise") return noise.Bipolar();
  if (wave == "pink") {  // one-pole brown-ish noise: darker than white, cheap
    pink = 0.97f * pink + 0.03f * noise.Bipolar() * 4;
    return pink;
  }
  throw std::runtime_error("wave '" + wave +
                           "' is unknown: use sine, triangle, square, pulse, saw, noise or pink");
}

/// Adds one tone layer, once, starting at `start` seconds, with pitch scaled by `pitch` and level by `gain`.
void AddTone(const LuaValue& layer, double start, double pitch, double gain, Noise& noise,
             std::vector<float>& out) {
  const std::string wave = layer.String("wave", "sine");
  const Envelope env = ReadEnvelope(layer);
  const Sweep freq = ReadSweep(layer, "freq", "to", 440, env.length);
  const LuaValue* fm = layer.Find("fm");
  const double fmRatio = fm ? fm->Number("ratio", 2) : 0;
  const Sweep fmIndex = fm ? ReadSweep(*fm, "index", "to", 2, env.length) : Sweep{};
  const LuaValue* vib = layer.Find("vibrato");
  const double vibRate = vib ? vib->Number("rate", 6) : 0, vibDepth = vib ? vib->Number("depth", 0.3) : 0;
  const LuaValue* trem = layer.Find("tremolo");
  const double tremRate = trem ? trem->Number("rate", 12) : 0,
               tremDepth = trem ? trem->Number("depth", 0.5) : 0;
  const LuaValue* filterSpec = layer.Find("filter");
  Biquad filter, filter2;
  std::string filterKind;
  Sweep cutoff;
  double q = 0.707;
  if (filterSpec) {
    filterKind = filterSpec->String("kind", "lowpass");
    cutoff = ReadSweep(*filterSpec, "freq", "to", 2000, env.length);
    q = filterSpec->Number("q", 0.707);
  }
  const bool steep = filterSpec && filterSpec->Bool("steep", false);
  const double crackle = layer.Number("crackle", 0);  // impulses a second, for sizzles and frying
  const double amp = layer.Number("gain", 1) * gain;

  size_t first = static_cast<size_t>(start * kEffectRate);
  size_t count = static_cast<size_t>(env.length * kEffectRate);
  // The buffer only ever grows here, so a short layer cannot cut off a longer one mixed earlier.
  if (out.size() < first + count) out.resize(first + count, 0.f);
  double phase = 0, modPhase = 0;
  float pink = 0;
  double burst = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    double f = freq.At(t) * pitch;
    // Depth is in semitones: 0.3 swings 440 Hz up to about 447.7 Hz and down by the same ratio.
    if (vibRate > 0) f *= std::pow(2.0, vibDepth / 12 * std::sin(kTwoPi * vibRate * t));
    double s;
    // Crackle takes the place of the oscillator, so `wave`, `freq` and `fm` have no effect on such
    // a layer. A new pop replaces the level of the old one, and 0.93 per sample brings it down by
    // 60 dB in about 95 samples, or 2 ms.
    if (crackle > 0) {
      // Sparse pops of decaying noise: each sample starts a pop with probability crackle / rate.
      if (noise.Unit() < crackle / kEffectRate) burst = 0.4 + 0.6 * noise.Unit();
      s = burst * noise.Bipolar();
      burst *= 0.93;
    } else {
      double offset = 0;
      if (fmRatio > 0) {
        // The modulator runs at a multiple of the current pitch, so the timbre holds while the
        // pitch glides or wobbles. The index is in radians, hence the division by 2 pi: an index
        // of 2 shifts the phase by at most 0.32 cycles.
        modPhase += f * fmRatio / kEffectRate;
        offset = fmIndex.At(t) * std::sin(kTwoPi * modPhase) / kTwoPi;
      }
      s = Oscillator(wave, phase + offset, noise, pink);
      // Adding up small steps keeps the wave continuous while f changes; computing f * t afresh
      // would make the phase jump during a sweep.
      phase += f / kEffectRate;
    }
    if (filterSpec) {
      if (i % kFilterUpdate == 0) {
        // With `track` the cutoff follows the pitch of the repeat, not the layer's own sweep or
        // vibrato: a repeat 12 semitones up turns 2000 Hz into 4000 Hz.
        filter.Set(filterKind, cutoff.At(t) * (layer.Bool("track", false) ? pitch : 1), q);
        // The second stage takes the new coefficients but keeps its own history; copying the first
        // stage whole would overwrite it and click.
        filter2 = Biquad{filter.b0, filter.b1, filter.b2, filter.a1, filter.a2, filter2.z1, filter2.z2};
      }
      s = filter.Run(static_cast<float>(s));
      if (steep) s = filter2.Run(static_cast<float>(s));
    }
    double level = env.At(t);
    // The gain moves between 1 - depth and 1, so tremolo only ever lowers a level for depths from
    // 0 to 1.
    if (tremRate > 0) level *= 1 - tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * tremRate * t));
    out[first + i] += static_cast<float>(s * level * amp);
  }
}

/// A layer may repeat: `rep = {count, every, jitter, pitch, fade}` makes bubbles, footsteps, coin showers.
void AddToneLayer(const LuaValue& layer, double at, Noise& noise, std::vector<float>& out) {
  const LuaValue* rep = layer.Find("rep");
  int count = rep ? static_cast<int>(rep->Number("count", 1)) : 1;
  double every = rep ? rep->Number("every", 0.1) : 0;
  double jitter = rep ? rep->Number("jitter", 0) : 0;
  double spread = rep ? rep->Number("pitch", 0) : 0;  // semitones of random pitch per repeat
  double step = rep ? rep->Number("step", 0) : 0;     // semitones added each repeat
  double fade = rep ? rep->Number("fade", 1) : 1;
  if (count < 1 || count > 400) throw std::runtime_error("rep.count must be 1 to 400");
  double gain = 1;
  for (int i = 0; i < count; ++i) {
    // Jitter moves a repeat by up to half of jitter * every either way: 0.05 s for every 0.1 and
    // jitter 1. The first repeat stays exactly at `at`.
    double start = at + i * every + (i > 0 ? jitter * every * noise.Bipolar() * 0.5 : 0);
    // The draw is made even when `spread` is 0, so turning the spread on leaves the noise that
    // follows unchanged.
    double semis = step * i + spread * noise.Bipolar();
    // A large jitter or a negative `at` can put the start before zero, which AddTone could not
    // convert to a sample index.
    AddTone(layer, std::max(0.0, start), std::pow(2.0, semis / 12), gain, noise, out);
    gain *= fade;
  }
}

/// Plays drum hits or notes of a General MIDI program from the sound font and mixes them in.
void AddSoundFontLayer(const LuaValue& layer, double at, SoundFontSynth& synth, std::vector<float>& out) {
  const bool drum = layer.Find("drum") != nullptr;
  // Channel 9, counted from zero, is the General MIDI drum channel, where the key selects the
  // instrument; so only notes need a program.
  const int channel = drum ? 9 : 0;
  // The same synth serves every sound-font layer, so each layer resets it before setting its own
  // program and volume.
  synth.Reset();
  if (!drum) synth.Program(0, static_cast<int>(layer.Number("program", 0)));
  synth.Control(channel, 7, 127);
  std::vector<int> keys;
  const LuaValue* list = layer.Find(drum ? "drum" : "notes");
  // A single key may be written as a bare number instead of a list.
  if (list->kind == LuaValue::Kind::Number) keys.push_back(static_cast<int>(list->number));
  for (const auto& item : list->items) keys.push_back(static_cast<int>(item.number));
  if (keys.empty()) throw std::runtime_error(std::string(drum ? "drum" : "notes") + " lists no keys");
  const double step = layer.Number("step", 0.1);
  const double hold = layer.Number("hold", 0.25);
  const int velocity = static_cast<int>(layer.Number("velocity", 100));
  const double tail = layer.Number("tail", 0.6);
  const double gain = layer.Number("gain", 1);
  // Events in time order, at sample resolution.
  struct Event {
    size_t frame;
    bool on;
    int key;
  };
  std::vector<Event> events;
  // Key i starts at i * step and is held for `hold`, so notes may overlap. With step 0.1 and hold
  // 0.25, the second key starts at frame 4410, before the first ends at 11025; hence the sort
  // below.
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t on = static_cast<size_t>(i * step * kEffectRate);
    events.push_back({on, true, keys[i]});
    events.push_back({on + static_cast<size_t>(hold * kEffectRate), false, keys[i]});
  }
  // Stability matters on ties: when hold equals step, a key's off was pushed before the next key's
  // on, so a repeated key is released before it is struck again.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  Wave rendered;
  size_t now = 0;
  for (const Event& e : events) {
    // Sound up to an event must be rendered before the event changes the synth; events on one
    // frame are applied with no rendering between them.
    if (e.frame > now) synth.Render(e.frame - now, rendered), now = e.frame;
    if (e.on) {
      synth.NoteOn(channel, e.key, velocity);
    } else {
      synth.NoteOff(channel, e.key);
    }
  }
  synth.Render(static_cast<size_t>(tail * kEffectRate), rendered);
  size_t first = static_cast<size_t>(at * kEffectRate);
  size_t frames = rendered.Frames();
  if (out.size() < first + frames) out.resize(first + frames, 0.f);
  // The rendering is interleaved stereo, frame i at 2i and 2i + 1, and the average of the two
  // makes it mono.
  for (size_t i = 0; i < frames; ++i)
    out[first + i] +=
        static_cast<float>(0.5 * (rendered.samples[2 * i] + rendered.samples[2 * i + 1]) * gain * 8);
}

bool IsSoundFontLayer(const LuaValue& layer) { return layer.Find("drum") || layer.Find("notes"); }

}  // namespace

// Uses the same test as RenderEffect, so a caller can tell beforehand whether a recipe needs a
// synth. A recipe without layers gives false here and an error there.
bool UsesSoundFont(const LuaValue& recipe) {
  if (const LuaValue* layers = recipe.Find("layers"))
    for (const auto& layer : layers->items)
      if (IsSoundFontLayer(layer)) return true;
  return false;
}

Wave RenderEffect(const LuaValue& recipe, uint64_t seed, SoundFontSynth* soundFont) {
  const LuaValue* layers = recipe.Find("layers");
  if (!layers || layers->items.empty())
    throw std::runtime_error("an effect recipe needs a non-empty 'layers' list");
  std::vector<float> mix;
  Noise noise(seed);
  for (size_t i = 0; i < layers->items.size(); ++i) {
    const LuaValue& layer = layers->items[i];
    if (!layer.IsTable()) throw std::runtime_error("layers[" + std::to_string(i + 1) + "] is not a table");
    double at = layer.Number("at", 0);
    try {
      if (IsSoundFontLayer(layer)) {
        if (!soundFont) throw std::runtime_error("needs the sound font, which this bake did not open");
        AddSoundFontLayer(layer, at, *soundFont, mix);
      } else {
        AddToneLayer(layer, at, noise, mix);
      }
    } catch (const std::exception& e) {
      // Adds the position to the message, counted from 1 as in Lua.
      throw std::runtime_error("layers[" + std::to_string(i + 1) + "]: " + e.what());
    }
  }
  Wave wave;
  wave.rate = kEffectRate;
  wave.channels = 1;
  wave.samples = std::move(mix);
  // An explicit length both cuts a longer mix and pads a shorter one with silence.
  if (const double length = recipe.Number("length", 0); length > 0)
    wave.samples.resize(static_cast<size_t>(length * kEffectRate), 0.f);
  // Loops: the sound past the loop point is folded back onto its start with an equal-power cross-fade,
  // so the end runs into the beginning without a click.
  if (recipe.Bool("loop", false)) {
    double fold = recipe.Number("fold", 0.08);
    size_t n = static_cast<size_t>(fold * kEffectRate);
    // Folding shortens the clip by n samples: 2 s with the default fold comes out at 1.92 s. A
    // clip of no more than three folds is left as it is.
    if (wave.samples.size() > 3 * n && n > 0) {
      size_t loopEnd = wave.samples.size() - n;
      for (size_t i = 0; i < n; ++i) {
        double u = static_cast<double>(i) / n;
        // The squares of the two gains add up to 1. At i = 0 only the sample from loopEnd is
        // heard, which is the natural successor of the last sample kept.
        double in = std::sin(u * std::numbers::pi / 2), outGain = std::cos(u * std::numbers::pi / 2);
        wave.samples[i] = static_cast<float>(wave.samples[i] * in + wave.samples[loopEnd + i] * outGain);
      }
      wave.samples.resize(loopEnd);
    }
  } else {
    // The fade takes 10 ms, or a quarter of the clip if that is less.
    FadeOut(wave, std::min(0.01, wave.Seconds() / 4));
  }
  return wave;
}

}  // namespace Pantrovia::SoundBake
