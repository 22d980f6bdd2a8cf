#pragma once
// The standard ease curves. Each maps 0 to exactly 0 and 1 to exactly 1, so a tween ends on its end value;
// Back and Elastic pass beyond the ends on the way. Tweens default to OutQuad, sequences to Linear.
// An Out elastic springs past its end only: it never drops below its start, so a panel growing from
// nothing with it is never drawn turned inside out (and an In elastic never rises above its end).
#include <boost/describe/enum.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace clay {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
                    OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// How far Back eases overshoot by default (about 10%).
inline constexpr float kBackOvershoot = 1.70158f;
/// Elastic's amplitude by default: the usual spring, about a third past the end at its first swing.
inline constexpr float kElasticAmplitude = 1;

/// An ease with its shape parameters, or a curve of the caller's own.
struct EaseCurve {
  Ease ease = Ease::OutQuad;
  /// Back: the overshoot (kBackOvershoot when not given). Elastic: the amplitude, at least 1
  /// (kElasticAmplitude when not given); a larger one swings further past the end, never behind the start.
  std::optional<float> overshoot;
  /// Elastic: the period as a fraction of the duration; 0 takes the usual 0.3 (0.45 for InOut).
  float period = 0;
  std::function<float(float)> custom;

  /// The eased fraction of `t` in [0, 1]; exactly 0 at 0 and 1 at 1 (a custom curve's own ends).
  float Evaluate(float t) const;
};

float Evaluate(Ease ease, float t, std::optional<float> overshoot = std::nullopt, float period = 0);

/// The ease named as in content ("OutBack"), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace clay
