/*
 * Starts up to three endless tweens on one transform, one for each motion that is not zero; they
 * are blendable, so they add up instead of overwriting each other.
 */
#include "game/frontend/common/idle_motion.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

void IdleMotion::Start() {
  clay::Transform& t = GetTransform();
  if (bob != glm::vec3(0))
    clay::Tween::BlendableLocalMove(t, bob, period / 2)
        .SetEase(clay::Ease::InOutSine)
        .SetLoops(-1, clay::LoopType::Yoyo)
        .SetDelay(delay);
  if (sway != glm::vec3(0)) {
    // A turn goes on from the angle reached, so one loop lasts the whole period; a sway spends
    // half of it each way.
    if (turn)
      clay::Tween::BlendableLocalRotate(t, sway, period)
          .SetEase(clay::Ease::Linear)
          .SetLoops(-1, clay::LoopType::Incremental)
          .SetDelay(delay);
    else
      clay::Tween::BlendableLocalRotate(t, sway, period / 2)
          .SetEase(clay::Ease::InOutSine)
          .SetLoops(-1, clay::LoopType::Yoyo)
          .SetDelay(delay);
  }
  // Relative to the scale at the start: at scale 2 a pulse of 0.05 adds 0.1.
  if (pulse != 0)
    clay::Tween::BlendableScale(t, t.LocalScale() * pulse, period / 2)
        .SetEase(clay::Ease::InOutSine)
        .SetLoops(-1, clay::LoopType::Yoyo)
        .SetDelay(delay);
}

}  // namespace Pantrovia
