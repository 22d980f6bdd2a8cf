/*
 * Evaluates a keyframe curve at a given time, holding the end values outside the keys and
 * otherwise interpolating by the mode of the key on the left.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace clay {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two checks above leave t strictly between the first and last key, so with keys sorted by
  // time both neighbours of t exist.
  auto it =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  switch (a.interpolation) {
    case KeyInterpolation::Constant:
      return a.value;
    case KeyInterpolation::Linear:
      return a.value + (b.value - a.value) * u;
    case KeyInterpolation::Smooth:
      break;
  }
  // Cubic Hermite with the keys' tangents (value change per second).
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace clay
