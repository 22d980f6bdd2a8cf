/*
 * Reads 16-bit PCM WAVE files into float samples and provides the measuring, resampling, trimming,
 * fading and levelling applied to them. Samples are interleaved, so loops step by frame and then
 * by channel, and lengths in seconds become frames through the wave's rate. ShiftPitch is built on
 * Resample, TrimSilence ends with both fades, and Level takes its gain from Measure. Functions
 * taking a Wave& change it in place; the others return a new one and keep nothing between calls.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Pantrovia::SoundBake {
namespace {

// Little-endian whatever the host. The top byte is made unsigned before the shift, because a byte
// of 128 or more would otherwise move into an int's sign bit.
uint32_t ReadU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// At 0 the quotient would be 0/0; its limit is 1.
double Sinc(double x) { return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

}  // namespace

float DbToGain(float db) { return std::pow(10.f, db / 20.f); }
// The floor avoids the logarithm of zero: gains of 1e-9 or less all read as -180 dB.
float GainToDb(float gain) { return gain > 1e-9f ? 20.f * std::log10(gain) : -180.f; }

// Walks the RIFF chunks in file order and skips the unknown ones. `bits` stays 0 until a format
// chunk is read, so a data chunk that comes first is refused. A file that cannot be opened yields
// no bytes and fails the header check.
Wave ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4))
    throw std::runtime_error(file.string() + ": not a RIFF WAVE file (did the speech program fail?)");
  Wave wave;
  int bits = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = ReadU32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    // A chunk may claim more than the file holds; only the bytes present are used. A data chunk
    // claiming 1000 bytes with 600 left gives 300 samples.
    size_t available = std::min<size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
      if (ReadU16(body) != 1) throw std::runtime_error(file.string() + ": only 16-bit PCM WAVE is read");
      wave.channels = ReadU16(body + 2);
      wave.rate = static_cast<int>(ReadU32(body + 4));
      bits = ReadU16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      if (bits != 16) throw std::runtime_error(file.string() + ": only 16-bit PCM WAVE is read");
      size_t count = available / 2;
      wave.samples.resize(count);
      for (size_t i = 0; i < count; ++i)
        wave.samples[i] = static_cast<int16_t>(ReadU16(body + 2 * i)) / 32768.f;
    }
    // RIFF pads chunks to an even length without counting the pad byte: a size of 5 advances by 8
    // + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (wave.channels < 1 || wave.channels > 2)
    throw std::runtime_error(file.string() + ": needs 1 or 2 channels");
  return wave;
}

Levels Measure(const Wave& wave) {
  Levels levels;
  double sum = 0;
  for (float s : wave.samples) {
    levels.peak = std::max(levels.peak, std::fabs(s));
    sum += double(s) * s;
  }
  // Leaves all levels at zero, before the divisions and max_element below, which need at least one
  // sample.
  if (wave.samples.empty()) return levels;
  levels.rms = static_cast<float>(std::sqrt(sum / wave.samples.size()));
  // Counted in samples but made of whole frames: 32000 Hz stereo gives 1600 * 2 = 3200. The
  // minimum of 1 keeps the loop advancing at tiny rates.
  size_t window = std::max<size_t>(1, static_cast<size_t>(wave.rate * 0.05) * wave.channels);
  std::vector<double> energies;
  for (size_t start = 0; start < wave.samples.size(); start += window) {
    size_t end = std::min(wave.samples.size(), start + window);
    double e = 0;
    for (size_t i = start; i < end; ++i) e += double(wave.samples[i]) * wave.samples[i];
    // The last window may be short, so each is divided by its own length.
    energies.push_back(e / (end - start));
  }
  double loudest = *std::max_element(energies.begin(), energies.end());
  // These are mean squares, so 40 dB is a factor of 10^-4, not 10^-2: a loudest window of 0.04
  // (RMS 0.2) puts the gate at 0.000004 (RMS 0.002).
  double gate = loudest * 1e-4;  // 40 dB below
  double gated = 0;
  size_t count = 0;
  for (double e : energies)
    if (e >= gate) gated += e, ++count;
  levels.gatedRms = count ? static_cast<float>(std::sqrt(gated / count)) : 0.f;
  return levels;
}

Wave Resample(const Wave& wave, int newRate) {
  if (newRate == wave.rate || wave.samples.empty()) {
    Wave copy = wave;
    copy.rate = newRate;
    return copy;
  }
  const double ratio = static_cast<double>(newRate) / wave.rate;
  const double cutoff = std::min(1.0, ratio) * 0.95;  // below the lower Nyquist, so nothing folds back
  constexpr int kHalfTaps = 16;
  // In input frames on either side. From 44100 to 22050 Hz the cutoff is 0.475 and the reach about
  // 33.7: the lower the cutoff, the wider the kernel.
  const double reach = kHalfTaps / cutoff;
  size_t inFrames = wave.Frames();
  size_t outFrames = static_cast<size_t>(std::llround(inFrames * ratio));
  Wave out;
  out.rate = newRate;
  out.channels = wave.channels;
  out.samples.assign(outFrames * wave.channels, 0.f);
  for (size_t o = 0; o < outFrames; ++o) {
    double center = o / ratio;
    long first = static_cast<long>(std::ceil(center - reach));
    long last = static_cast<long>(std::floor(center + reach));
    for (int c = 0; c < wave.channels; ++c) {
      double acc = 0;
      // Frames beyond either end count as silence, so the clip's edges are computed from fewer
      // terms.
      for (long i = std::max(0L, first); i <= std::min<long>(last, long(inFrames) - 1); ++i) {
        double x = i - center;
        double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);  // Hann
        // The factor `cutoff` keeps the volume: the sinc values across the input add up to about 1
        // / cutoff.
        acc += wave.samples[i * wave.channels + c] * cutoff * Sinc(x * cutoff) * window;
      }
      out.samples[o * wave.channels + c] = static_cast<float>(acc);
    }
  }
  return out;
}

Wave ShiftPitch(const Wave& wave, double factor) {
  // Read the samples as if recorded at a higher rate, then bring them back to the original rate.
  Wave faster = wave;
  // With factor 1.25, 32000 Hz is relabelled 40000 Hz; resampling back has ratio 0.8, so 32000
  // frames become 25600. The relabelled rate is a whole number of hertz, so the factor is met only
  // that closely.
  faster.rate = static_cast<int>(std::lround(wave.rate * factor));
  return Resample(faster, wave.rate);
}

Wave ToStereo(const Wave& mono) {
  if (mono.channels == 2) return mono;
  Wave out;
  out.rate = mono.rate;
  out.channels = 2;
  out.samples.reserve(mono.samples.size() * 2);
  for (float s : mono.samples) out.samples.insert(out.samples.end(), {s, s});
  return out;
}

void TrimSilence(Wave& wave, float threshold, double margin) {
  size_t frames = wave.Frames();
  // The bounds start crossed, so a clip with no sample above the threshold still has first > last
  // after the scan. One loud channel is enough to keep a frame.
  size_t first = frames, last = 0;
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < wave.channels; ++c)
      if (std::fabs(wave.samples[f * wave.channels + c]) > threshold) {
        first = std::min(first, f);
        last = std::max(last, f);
      }
  if (first > last) return;  // silent through: leave it for the caller to reject
  size_t keep = static_cast<size_t>(margin * wave.rate);
  // Compared before subtracting, because the unsigned difference would wrap when the sound starts
  // inside the margin.
  size_t begin = first > keep ? first - keep : 0;
  size_t end = std::min(frames, last + keep + 1);
  wave.samples = std::vector<float>(wave.samples.begin() + begin * wave.channels,
                                    wave.samples.begin() + end * wave.channels);
  // The fades are no longer than the margin, so where the full margin was kept they end before the
  // first loud frame and start after the last.
  FadeIn(wave, std::min(margin, 0.005));
  FadeOut(wave, std::min(margin, 0.01));
}

void FadeIn(Wave& wave, double seconds) {
  // A linear ramp from zero: 4 frames are scaled by 0, 0.25, 0.5 and 0.75. When n is 0 the loop
  // does not run, so nothing divides by it.
  size_t n = std::min(wave.Frames(), static_cast<size_t>(seconds * wave.rate));
  for (size_t f = 0; f < n; ++f)
    for (int c = 0; c < wave.channels; ++c) wave.samples[f * wave.channels + c] *= float(f) / n;
}

void FadeOut(Wave& wave, double seconds) {
  size_t frames = wave.Frames();
  size_t n = std::min(frames, static_cast<size_t>(seconds * wave.rate));
  for (size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the last frame becomes exactly zero.
    size_t f = frames - 1 - i;
    for (int c = 0; c < wave.channels; ++c) wave.samples[f * wave.channels + c] *= float(i) / n;
  }
}

void Level(Wave& wave, float targetDb, float peakDb) {
  Levels levels = Measure(wave);
  // A silent clip stays as it is; the gain limit below divides by the peak.
  if (levels.peak <= 0) return;
  const float ceiling = DbToGain(peakDb);
  // Up to 6 dB of peaks may go through the limiter; beyond that the clip is simply quieter.
  float gain = DbToGain(targetDb) / std::max(levels.gatedRms, 1e-6f);
  // With a ceiling of 0.8 and a peak of 0.5 the gain stops at 3.2, which puts the peak at 1.6
  // before limiting.
  gain = std::min(gain, ceiling * 2.f / levels.peak);
  const float knee = ceiling * 0.6f;
  for (float& s : wave.samples) {
    float x = s * gain;
    float a = std::fabs(x);
    // Below the knee samples pass unchanged, and the curve leaves it with slope 1, so there is no
    // kink. With a ceiling of 0.8 the knee is 0.48, and 1.6 comes out at about 0.799.
    if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    s = std::copysign(a, x);
  }
  // The limiter approaches the ceiling without reaching it; the encoder may still overshoot by a little,
  // which the ceiling's margin below the hard limit absorbs.
}

}  // namespace Pantrovia::SoundBake
