#pragma once
// The games' camera shake on a hit or a cut: a short shake of a camera's turn, or of the scene's own
// shaker when no camera is named, and a push of the camera rig along a swipe.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "framework/core/singleton/singleton.h"

namespace clay {
class Transform;
}

namespace Pantrovia::LittleGame {

class ShakeCameraControl : public Singleton<ShakeCameraControl> {
 public:
  static constexpr float kShakeSeconds = 0.08f;

  clay::Ref<clay::Transform> ShakeCameraTrans;

  void Awake() override;
  /// Shakes `shakeTransform`'s turn about its forward axis by `strength`, or the scene's shaker's
  /// position when none is given; a shake already running on it ends at once first.
  static void ShakeCamera(clay::Transform* shakeTransform, float strength);
  void ShakeCameraByDirection(glm::vec3 direc, float strength);
  void ResetCamera(float duration);

 private:
  static inline clay::Ref<clay::Transform> _shakeTransform;
  glm::vec3 _oriShakeCameraPos{0}, _oriPos{0};

 public:
  BOOST_DESCRIBE_CLASS(ShakeCameraControl, (clay::Component), (ShakeCameraTrans), (), ())
};

}  // namespace Pantrovia::LittleGame
