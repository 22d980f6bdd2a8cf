#pragma once
// The chef editor's camera rig: it glides onto the chosen chef and zooms in, and back.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/graphics/camera.h"
#include "framework/core/singleton/singleton.h"

namespace Pantrovia::Customization {

class CustomizationCharacterCameraManager : public Singleton<CustomizationCharacterCameraManager> {
 public:
  static constexpr float kGlide = 0.5f;

  /// An orthographic camera under the rig.
  clay::Ref<clay::Camera> MainCamera;
  /// The zoomed camera's orthographic size, which frames the chosen chef's head and shoulders.
  float LookSize = 0.27f;

  void Awake() override;

  /// Glides over `position` (the rig keeps its depth) and zooms in over 0.5 s, then `endCallback`.
  void LookAtCharacter(glm::vec3 position, std::function<void()> endCallback = {});
  /// The same at once; the callback runs on the next tween step.
  void LookAtCharacterWithoutAnima(glm::vec3 position, std::function<void()> endCallback = {});
  /// Back to where the rig started, over 0.5 s, then `endCallback`.
  void ReturnNormal(std::function<void()> endCallback = {});
  void Reset();

 private:
  void GlideTo(glm::vec3 position, float size, float duration, std::function<void()> endCallback);

  glm::vec3 _originalPosition{0};
  float _originalOrthographic = 1;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterCameraManager, (clay::Component), (MainCamera, LookSize), (), ())
};

}  // namespace Pantrovia::Customization
