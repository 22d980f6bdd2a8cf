#include "engine/flow/ease.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace clay {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

/// Elastic's decaying swing in its "in" form, for `t` in (0, 1). The swing leaves its end (t = 1) already
/// heading back the way it came, its phase set by the amplitude so it starts exactly on 1; it is held at
/// most 1, so the Out form, 1 - in(1 - t), never drops below 0 whatever the amplitude and period. (With
/// the phase the other way round, an amplitude above 1 first pulls an Out curve behind its start.)
float InElastic(float t, float amplitude, float period) {
  float a = std::max(1.f, amplitude);
  float phase = std::acos(1 / a);
  float u = 1 - t;
  return std::min(1.f, a * std::pow(2.f, -10 * u) * std::cos(u * (2 * kPi) / period + phase));
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

/// In, out and in-out of a curve given by its "in" form.
template <typename In>
float Shape(int form, float t, In in) {
  switch (form) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace

float Evaluate(Ease ease, float t, std::optional<float> overshoot, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  int index = int(ease) - int(Ease::InSine);
  int family = index / 3, form = index % 3;  // form: 0 in, 1 out, 2 in-out
  switch (family) {
    case 0:
      return Shape(form, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
    case 1:
    case 2:
    case 3:
    case 4:
      return Shape(form, t, [n = family + 1](float x) { return Power(x, n); });
    case 5:
      return Shape(form, t, [](float x) { return std::pow(2.f, 10 * x - 10); });
    case 6:
      return Shape(form, t, [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); });
    case 7: {
      float p = period > 0 ? period : (form == 2 ? 0.45f : 0.3f);
      float a = overshoot.value_or(kElasticAmplitude);
      return Shape(form, t, [&](float x) { return InElastic(x, a, p); });
    }
    case 8: {
      // The in-out form spreads the overshoot over both halves, as the usual curves do.
      float back = overshoot.value_or(kBackOvershoot);
      float s = form == 2 ? back * 1.525f : back;
      return Shape(form, t, [s](float x) { return x * x * ((s + 1) * x - s); });
    }
    case 9:
      return Shape(form, t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  return t;
}

float EaseCurve::Evaluate(float t) const {
  if (custom) return custom(t);
  return clay::Evaluate(ease, t, overshoot, period);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  Ease e{};
  if (boost::describe::enum_from_string(std::string(name).c_str(), e)) return e;
  return std::nullopt;
}

}  // namespace clay
