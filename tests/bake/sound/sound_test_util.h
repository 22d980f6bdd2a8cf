#pragma once
// Measurements the sound tests share: what a listener would notice, read from the samples.
#include <algorithm>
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

/// Normalised autocorrelation at the best lag between 1/`highHz` and 1/`lowHz`, over the loudest 40 ms:
/// near 1 for a pitched tone, low for noise.
inline double Periodicity(const Wave& w, double lowHz = 80, double highHz = 4000) {
  const size_t win = static_cast<size_t>(w.rate * 0.04);
  const size_t maxLag = static_cast<size_t>(w.rate / lowHz), minLag = static_cast<size_t>(w.rate / highHz);
  if (w.samples.size() < win + maxLag) return 0;
  size_t start = 0;
  double loudest = -1;
  for (size_t s = 0; s + win + maxLag < w.samples.size(); s += win / 2) {
    double e = 0;
    for (size_t i = 0; i < win; ++i) e += double(w.samples[s + i]) * w.samples[s + i];
    if (e > loudest) loudest = e, start = s;
  }
  double best = 0;
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    double c = 0, e1 = 0, e2 = 0;
    for (size_t i = 0; i < win; ++i) {
      double a = w.samples[start + i], b = w.samples[start + i + lag];
      c += a * b, e1 += a * a, e2 += b * b;
    }
    best = std::max(best, c / std::sqrt(e1 * e2 + 1e-12));
  }
  return best;
}

/// The median pitch of the voiced 40 ms frames of a voice (mono), in Hz; 0 when nothing is voiced.
inline double MedianPitch(const Wave& w) {
  std::vector<double> found;
  const size_t win = static_cast<size_t>(w.rate * 0.04), hop = static_cast<size_t>(w.rate * 0.01);
  const size_t minLag = w.rate / 500, maxLag = w.rate / 70;
  for (size_t s = 0; s + win + maxLag < w.samples.size(); s += hop) {
    double e = 0;
    for (size_t i = 0; i < win; ++i) e += double(w.samples[s + i]) * w.samples[s + i];
    if (e / win < 1e-4) continue;
    double best = 0;
    size_t bestLag = 0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
      double c = 0, e2 = 0;
      for (size_t i = 0; i < win; ++i)
        c += double(w.samples[s + i]) * w.samples[s + i + lag],
            e2 += double(w.samples[s + i + lag]) * w.samples[s + i + lag];
      double r = c / std::sqrt(e * e2 + 1e-12);
      if (r > best) best = r, bestLag = lag;
    }
    if (best > 0.75) found.push_back(double(w.rate) / bestLag);
  }
  if (found.empty()) return 0;
  std::sort(found.begin(), found.end());
  return found[found.size() / 2];
}

inline std::filesystem::path SourceDir() {
  const char* source = std::getenv("PANTROVIA_SOURCE");
  return source ? source : std::filesystem::current_path();
}

}  // namespace Pantrovia::SoundBake::Testing
