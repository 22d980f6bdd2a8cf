/*
 * Sets the ring's fill from the bar's current width in LateUpdate.
 */
#include "game/foundation/ui/time_left_ring.h"

#include <algorithm>

namespace Pantrovia {

float TimeLeftRing::ShareLeft(float length) const {
  float span = BarRange.y - BarRange.x;
  // For a range of 20 to 120, length 70 gives 0.5; an empty or reversed range gives 0.
  return span > 0 ? std::clamp((length - BarRange.x) / span, 0.f, 1.f) : 0.f;
}

void TimeLeftRing::LateUpdate() {
  if (Ring && Bar) Ring->fillAmount = ShareLeft(Bar->SizeDelta().x);
}

}  // namespace Pantrovia
