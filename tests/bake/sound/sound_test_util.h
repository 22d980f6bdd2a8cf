#pragma once
// Measurements the sound tests share: what a listener would notice, read from the samples.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include "wave.h"

namespace Pantrovia::SoundBake::Testing {

inline Wave Sine(double hz, double seconds, int rate = 44100, float amplitude = 0.5f) {
  Wave w;
  w.rate = rate;
  w.samples.resize(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < w.samples.size(); ++i)
    w.samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return w;
}

/// Frequency from upward zero crossings of the first channel: good enough for clean tones.
inline double ZeroCrossingHz(const Wave& w) {
  int crossings = 0;
  for (size_t f = 1; f < w.Frames(); ++f)
    if (w.samples[(f - 1) * w.channels] < 0 && w.samples[f * w.channels] >= 0) ++crossings;
  return crossings / w.Seconds();
}

/// Zero-crossing rate of any signal: high for noise and hiss, low for tones and thumps.
inline double CrossingRate(const Wave& w) {
  int crossings = 0;
  for (size_t f = 1; f < w.Frames(); ++f)
    if ((w.samples[(f - 1) * w.channels] < 0) != (w.samples[f * w.channels] < 0)) ++crossings;
  return crossings / w.Seconds();
}

/// The largest jump between neighbouring samples: a click shows as a jump far above the signal's usual step.
inline float LargestStep(const std::vector<float>& s, int channels) {
  float worst = 0;
  for (size_t i = channels; i < s.size(); ++i) worst = std::max(worst, std::fabs(s[i] - s[i - channels]));
  return worst;
}

inline std::filesystem::path SourceDir() {
  const char* source = std::getenv("PANTROVIA_SOURCE");
  return source ? source : std::filesystem::current_path();
}

}  // namespace Pantrovia::SoundBake::Testing
