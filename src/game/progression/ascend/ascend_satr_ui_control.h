#pragma once
// The outside scene's screen: the full-screen fade, the dim background, the construction-material
// counter and the return button.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Ascend {

class AscendSatrUIControl : public clay::Component {
 public:
  clay::Ref<clay::Camera> UICamera;
  clay::Ref<CommonUIButtonBase> ReturnButton;
  clay::Ref<clay::Text> MaterialCountText;
  clay::Ref<clay::Transform> MaterialShowPoint;
  clay::Ref<clay::Transform> MaterialPoint;
  clay::Ref<clay::Object> MoveEndEffect, MoveEffect, ShowEffect;
  clay::Ref<clay::Image> MaskImage;

  void Start() override;

  void InitData(bool isAscendStar, RestaurantType restaurantType, RestaurantLevel restaurantLevel);
  int GetCuttentMatCount() const { return _materialCount; }
  void OnMaskPass(std::function<void()> action, float delayTime, float duration) {
    HideMask(std::move(action), delayTime, duration);
  }
  /// Blacks the screen out over `duration`, runs `action`, and clears it again after `delayTime`.
  void HideMask(std::function<void()> action, float delayTime, float duration);
  void ShowMask(std::function<void()> action, float delayTime);
  void ShowBgMask();
  void HideBgMask();
  void SetMaterialCountAdd();
  void OnClickReturnButtonCallback();

 private:
  void WriteCount();
  glm::vec4 colorHide{0, 0, 0, 1};
  glm::vec4 colirShow{0, 0, 0, 0};
  RestaurantType _restaurantType = RestaurantType::西式;
  int _materialCount = 0;

 public:
  BOOST_DESCRIBE_CLASS(AscendSatrUIControl, (clay::Component),
                       (UICamera, ReturnButton, MaterialCountText, MaterialShowPoint, MaterialPoint,
                        MoveEndEffect, MoveEffect, ShowEffect, MaskImage),
                       (), (_materialCount))
};

/// The ceremony's camera: named poses and the camera's own moves.
class AscendSatrCameraControl : public clay::Component {
 public:
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Animator> CameraAnimator;
  clay::Ref<ObjectPosition> Gop;
  clay::Ref<clay::Animator> OpenCameraAanima;
  /// Draws the show layer over the screen's dimming (the material's show, as the interface would); off
  /// otherwise.
  clay::Ref<clay::Camera> ShowCamera;
  /// The layer the show camera draws: the interface's.
  static constexpr int kShowLayer = 5;

  /// Turns the show camera on with the main camera's lens, or off.
  void SetShowCamera(bool on);
  /// After `delayTime` of real time, moves to the pose named `desc` in `duration`, taking its shadow
  /// distance (the camera's own for a pose that gives none).
  void MoveToPoint(const std::string& desc, float duration, std::function<void()> callback, float delayTime);
  /// A shadow distance of 0 is the camera's own, as its scene made it.
  void MoveToPoint(glm::vec3 pos, glm::quat rot, float fieldOfView, float duration,
                   std::function<void()> callback, float shadowDistance = 0);
  /// Levels 2 to 5 start from the pose "升N星初始".
  void SetNormalCameraState(RestaurantLevel level);

  void Awake() override;

 private:
  float _ownShadowDistance = 0;

 public:
  BOOST_DESCRIBE_CLASS(AscendSatrCameraControl, (clay::Component),
                       (MainCamera, CameraAnimator, Gop, OpenCameraAanima, ShowCamera), (), ())
};

}  // namespace Pantrovia::Ascend
