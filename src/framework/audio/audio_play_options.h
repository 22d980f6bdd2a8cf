#pragma once
// What a play request carries: the key, the gate rule that decides whether it may start, its 3D and fade
// settings. A default AudioPlayOptions has every field zero, which makes its mode IgnoreFromAny.
#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/flow/ease.h"

namespace Tovaro::Orn {

/// The play gate's rule: may a new sound start, and what becomes of the sounds already on the channel.
enum class AudioPlayMode : int32_t {
  IgnoreFromAny = 0,          // only when the channel has no valid current audio
  IgnoreFromSameKey = 1,      // unless the current audio has the same key; cuts the current audio
  Interrupt = 2,              // always; cuts the current audio
  Priority = 3,               // when the request's priority is strictly smaller than the current one's
  Multiple = 4,               // always, up to a per-key cap; never touches the current audio
  MultipleIgnoreSameKey = 5,  // unless a handle of the channel has the key; never touches the current audio
};
BOOST_DESCRIBE_ENUM(AudioPlayMode, IgnoreFromAny, IgnoreFromSameKey, Interrupt, Priority, Multiple,
                    MultipleIgnoreSameKey)

/// What a Multiple play does at its per-key cap.
enum class AudioMaxNumPlayStrategy : int32_t { StopOldest = 0, PreventNewest = 1 };
BOOST_DESCRIBE_ENUM(AudioMaxNumPlayStrategy, StopOldest, PreventNewest)

/// A fade's shape: linear when empty, else an ease of the tweening library or a curve over 0..1.
struct FadeShape {
  std::optional<clay::Ease> ease;
  std::function<float(float)> curve;

  static FadeShape Linear() { return {clay::Ease::Linear, {}}; }
  bool IsNone() const { return !ease && !curve; }
  /// The value between `from` and `to` at fraction `p` (0..1).
  float Interpolate(float from, float to, float p) const;
};

/// Fade-in and fade-out of one sound; fixed once made.
class AudioFadeOptions {
 public:
  /// No fades; linear shapes; fade-in ends at volume 1.
  AudioFadeOptions();
  AudioFadeOptions(float inTime, float outTime, float fadeInVolume);
  AudioFadeOptions(float inTime, clay::Ease inEase, float fadeInVolume, float outTime,
                   std::optional<clay::Ease> outEase = std::nullopt);
  AudioFadeOptions(float inTime, std::function<float(float)> inCurve, float fadeInVolume, float outTime,
                   std::function<float(float)> outCurve = {});

  float FadeInTime() const { return _fadeInTime; }
  const FadeShape& FadeInOption() const { return _fadeInOption; }
  float FadeInVolume() const { return _fadeInVolume; }
  float FadeOutTime() const { return _fadeOutTime; }
  const FadeShape& FadeOutOption() const { return _fadeOutOption; }

 private:
  float _fadeInTime = 0;
  FadeShape _fadeInOption;
  float _fadeInVolume = 1;
  float _fadeOutTime = 0;
  FadeShape _fadeOutOption;
};

using AudioFadeOptionsPtr = std::shared_ptr<const AudioFadeOptions>;

struct AudioSpatialSettings {
  float SpatialBlend = 0;
  float DopplerLevel = 0;
  float Spread = 0;
  clay::AudioRolloffMode RollOffMode = clay::AudioRolloffMode::Logarithmic;
  float MinDistance = 0;
  float MaxDistance = 0;

  /// Writes blend, Doppler level, spread, roll-off, minimum and maximum distance to the source.
  void ApplyTo(clay::AudioSource& source) const;
};
BOOST_DESCRIBE_STRUCT(AudioSpatialSettings, (),
                      (SpatialBlend, DopplerLevel, Spread, RollOffMode, MinDistance, MaxDistance))

struct AudioPlayOptions {
  std::string Key;
  bool Loop = false;
  AudioPlayMode PlayMode = AudioPlayMode::IgnoreFromAny;
  AudioSpatialSettings SpatialSettings;  // applied only when SpatialBlend is above 0
  int32_t Priority = 0;                  // a smaller value wins
  float Delay = 0;                       // seconds; 0 or less starts at once
  int16_t MaxNumAllowed = 0;             // per-key cap of Multiple; 0 or less: none
  AudioMaxNumPlayStrategy MaxNumPlayStrategy = AudioMaxNumPlayStrategy::StopOldest;
  AudioFadeOptionsPtr FadeOptions;
};

}  // namespace Tovaro::Orn
