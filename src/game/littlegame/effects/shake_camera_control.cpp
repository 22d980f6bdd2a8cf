/*
 * Shakes a transform or moves the camera rig with short tweens, using positions noted when the
 * component wakes. ShakeCamera is static and falls back on the transform of the component that
 * woke last; the rig moves need an instance and do nothing without a rig.
 */
#include "game/littlegame/effects/shake_camera_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

void ShakeCameraControl::Awake() {
  Singleton<ShakeCameraControl>::Awake();
  _shakeTransform = &GetTransform();
  _oriPos = GetTransform().Position();
  if (ShakeCameraTrans) _oriShakeCameraPos = ShakeCameraTrans->Position();
}

void ShakeCameraControl::ShakeCamera(clay::Transform* shakeTransform, float strength) {
  clay::Transform* target = shakeTransform ? shakeTransform : _shakeTransform.Get();
  if (!target) return;
  // Finishing the running tween first lets the new shake start from a settled pose; otherwise a
  // half-shaken pose would become its rest pose.
  clay::Tweens::Complete(target);
  clay::Tween shake =
      shakeTransform
          ? clay::Tween::ShakeRotation(*target, kShakeSeconds, target->Forward() * strength, 10, 90)
          : clay::Tween::ShakePosition(*target, kShakeSeconds, glm::vec3(0.1f, 0.1f, 0) * strength, 10, 90);
  shake.SetLoops(2, clay::LoopType::Yoyo).SetEase(clay::Ease::Linear);
}

void ShakeCameraControl::ShakeCameraByDirection(glm::vec3 direc, float strength) {
  if (!ShakeCameraTrans) return;
  clay::Tweens::Complete(ShakeCameraTrans.Get());
  clay::Tween::Move(*ShakeCameraTrans, _oriPos + direc * strength, kShakeSeconds);
}

void ShakeCameraControl::ResetCamera(float duration) {
  if (ShakeCameraTrans) clay::Tween::Move(*ShakeCameraTrans, _oriShakeCameraPos, duration);
}

}  // namespace Pantrovia::LittleGame
