/*
 * Moves the camera rig and its orthographic size together, towards a chef or back to the start.
 * Awake records the starting position and size, which the later glides rely on, and the public
 * moves all end in GlideTo with different targets and durations.
 */
#include "game/frontend/chef/customization_camera.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"

namespace Pantrovia::Customization {

void CustomizationCharacterCameraManager::Awake() {
  Singleton<CustomizationCharacterCameraManager>::Awake();
  _originalPosition = GetTransform().Position();
  if (MainCamera) _originalOrthographic = MainCamera->orthographicSize;
}

// Starts two tweens of equal length, one for the rig and one for the zoom; endCallback hangs on
// the zoom. Without a camera there is no zoom to wait for, so it runs at once while the rig may
// still be moving.
void CustomizationCharacterCameraManager::GlideTo(glm::vec3 position, float size, float duration,
                                                  std::function<void()> endCallback) {
  clay::Tween::Move(GetTransform(), position, duration);
  if (!MainCamera) {
    if (endCallback) endCallback();
    return;
  }
  // The lambdas hold this reference and test it at every step, as the camera may be gone before
  // the tween ends.
  clay::Ref<clay::Camera> camera = MainCamera;
  clay::Tween::To<float>(
      MainCamera.Get(), [camera] { return camera ? camera->orthographicSize : 0.f; },
      [camera](float s) {
        if (camera) camera->orthographicSize = s;
      },
      size, duration)
      .SetOwner(this)
      .OnComplete([endCallback] {
        if (endCallback) endCallback();
      });
}

void CustomizationCharacterCameraManager::LookAtCharacter(glm::vec3 position,
                                                          std::function<void()> endCallback) {
  GlideTo({position.x, position.y, _originalPosition.z}, LookSize, kGlide, std::move(endCallback));
}

void CustomizationCharacterCameraManager::LookAtCharacterWithoutAnima(glm::vec3 position,
                                                                      std::function<void()> endCallback) {
  GlideTo({position.x, position.y, _originalPosition.z}, LookSize, 0, std::move(endCallback));
}

void CustomizationCharacterCameraManager::ReturnNormal(std::function<void()> endCallback) {
  GlideTo(_originalPosition, _originalOrthographic, kGlide, std::move(endCallback));
}

// Glides like ReturnNormal rather than jumping, but reports nothing when done.
void CustomizationCharacterCameraManager::Reset() {
  GlideTo(_originalPosition, _originalOrthographic, kGlide, {});
}

}  // namespace Pantrovia::Customization
