#pragma once
// Base of the tweens that write a transform themselves (rotations, shakes, paths). Internal to
// engine/flow.
#include "engine/flow/tween_core.h"
#include "engine/scene/transform.h"

namespace clay::flow_detail {

class TransformTween : public TweenCore {
 public:
  Ref<Transform> transform;
  /// Owned by, aimed at and writing `t`.
  void Bind(Transform& t);
};

}  // namespace clay::flow_detail
