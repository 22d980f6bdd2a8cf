/*
 * Evaluates fade shapes, builds the fade settings of a sound and copies 3D settings onto its
 * source.
 */
#include "framework/audio/audio_play_options.h"

namespace Tovaro::Orn {

float FadeShape::Interpolate(float from, float to, float p) const {
  if (ease) return from + (to - from) * clay::Evaluate(*ease, p);
  if (curve) return from + (to - from) * curve(p);
  return from + (to - from) * p;
}

AudioFadeOptions::AudioFadeOptions()
    : _fadeInOption(FadeShape::Linear()), _fadeOutOption(FadeShape::Linear()) {}

// Both shapes stay empty here, which Interpolate treats as linear.
AudioFadeOptions::AudioFadeOptions(float inTime, float outTime, float fadeInVolume)
    : _fadeInTime(inTime), _fadeInVolume(fadeInVolume), _fadeOutTime(outTime) {}

// Without outEase the fade-out is linear, even when the fade-in is eased.
AudioFadeOptions::AudioFadeOptions(float inTime, clay::Ease inEase, float fadeInVolume, float outTime,
                                   std::optional<clay::Ease> outEase)
    : _fadeInTime(inTime),
      _fadeInOption{inEase, {}},
      _fadeInVolume(fadeInVolume),
      _fadeOutTime(outTime),
      _fadeOutOption{outEase, {}} {}

AudioFadeOptions::AudioFadeOptions(float inTime, std::function<float(float)> inCurve, float fadeInVolume,
                                   float outTime, std::function<float(float)> outCurve)
    : _fadeInTime(inTime),
      _fadeInOption{std::nullopt, std::move(inCurve)},
      _fadeInVolume(fadeInVolume),
      _fadeOutTime(outTime),
      _fadeOutOption{std::nullopt, std::move(outCurve)} {}

// All six values are overwritten, so fields the caller left alone write their defaults to the
// source.
void AudioSpatialSettings::ApplyTo(clay::AudioSource& source) const {
  source.spatialBlend = SpatialBlend;
  source.dopplerLevel = DopplerLevel;
  source.spread = Spread;
  source.rolloffMode = RollOffMode;
  source.minDistance = MinDistance;
  source.maxDistance = MaxDistance;
}

}  // namespace Tovaro::Orn
