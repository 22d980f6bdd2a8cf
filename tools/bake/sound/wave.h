#pragma once
// Sampled sound in memory, and the plain operations every kind of clip goes through.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace Pantrovia::SoundBake {

struct Wave {
  int rate = 44100;
  int channels = 1;
  /// Interleaved when there are two channels.
  std::vector<float> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0; }
};

struct Levels {
  float peak = 0;
  /// Over the whole clip.
  float rms = 0;
  /// Over the 50 ms windows that are no quieter than 40 dB below the loudest one, so pauses do not count.
  float gatedRms = 0;
};

Wave ReadWav(const std::filesystem::path& file);
Levels Measure(const Wave& wave);
/// Band-limited (windowed sinc) change of sample rate.
Wave Resample(const Wave& wave, int newRate);
/// Raises the pitch by `factor` (above 1 is higher); the clip gets shorter by the same factor.
Wave ShiftPitch(const Wave& wave, double factor);
Wave ToStereo(const Wave& mono);
/// Drops leading and trailing sound quieter than `threshold`, keeping `margin` seconds on either side.
void TrimSilence(Wave& wave, float threshold, double margin);
void FadeIn(Wave& wave, double seconds);
void FadeOut(Wave& wave, double seconds);
/// Brings the gated RMS to `targetDb` (dBFS) unless that would push a peak past `peakDb`; a soft limiter
/// takes the peaks above the knee so loud hits keep their body instead of turning the whole clip down.
void Level(Wave& wave, float targetDb, float peakDb);
float DbToGain(float db);
float GainToDb(float gain);

}  // namespace Pantrovia::SoundBake
