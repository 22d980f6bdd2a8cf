#pragma once
// The camera rig of the restaurant interiors and the cook challenge: every flow frames its shots through
// it by pose name. A pose is a named snapshot in the pose store on the rig's object, which carries the
// main camera; the rig jumps or tweens to one, starts the camera animator's door shot, switches a second
// camera on for carried props with a mask plane in front of it, and softens the room behind the order
// list and the kitchen.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/position/object_position.h"
#include "game/restaurant/restaurant_enums.h"
#include "ui/components/mask_blur_effect.h"

namespace Pantrovia {

class RestaurantCameraControl : public Singleton<RestaurantCameraControl> {
 public:
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Camera> UICamera;
  clay::Ref<clay::Camera> PropCamera;
  clay::Ref<clay::Object> MaskPlane;
  clay::Ref<clay::Transform> MainCameraTransform;
  clay::Ref<clay::Animator> CurrentAnimator;
  /// The masked screen blur on the main camera while the order slips or the kitchen are up, and the
  /// textures of its two masks.
  clay::Ref<MaskBlurEffect> BlurEffect;
  std::string OrderMaskTex, CookMaskTex;

  void Awake() override;

  // ---- pose switches ----
  void OnChangeToOpenRestaurantCamera(const std::string& restaurantType);
  void OnChangeToCloseRestaurantCamera();
  void OnChangeToAscendStarCamera(RestaurantLevel level);
  void OnChangeToAscendStarCameraNear(RestaurantLevel level);
  void OnChangeToDecorateCamera(DecorateType type);
  void OnChangeToNearOrderCamera(DeskIndex deskIndex);
  void OnChangeToOrderCamera();
  void OnChangeToCountCamera();
  void OnChangeToSettlementCamera(const std::string& type);
  void OnChangeToCompleteOrderCamera();
  void OnChangeToServeFoodCamera();
  void OnChangeToFireAndCustomerRunCamera();

  // ---- general ----
  /// Stops the rig's moves and applies the pose; a name the store lacks is logged and leaves the camera.
  void SetCameraInfo(const std::string& desc);
  const TransformInformation* GetTransformInformation(const std::string& desc) const;
  void MoveToPoint(glm::vec3 pos, glm::quat rot, float duration, std::function<void()> callback);
  void MoveToPoint(const std::string& desc, float duration, std::function<void()> callback);
  void SetCameraPos(glm::vec3 pos);
  void KillMove(bool isCompelte);
  void DisableAnimator();
  void OpenPropCamera(bool isShowMask);
  void ShowMask();
  void ShutPropCamera();
  void HideMask();
  void SetOrderBlur();
  void SetCookBlur();
  void HideBlur();
  /// Frames the service view on what the day uses of the room: the service pose is drawn nearer (never
  /// further) and across until the points of `keep` (the open tables with their guests, the door, the
  /// counter) just fit the screen below the interface's top bar, up to a little larger; the pass's and
  /// the tables' own views come nearer with it. An empty list gives the poses as they are (but for a
  /// table's view on a narrow screen, see ApplyServiceFocus).
  void SetServiceFocus(std::vector<glm::vec3> keep);
  /// How far the service view is drawn nearer than its pose, in metres.
  float ServiceDolly() const { return _serviceDolly; }

  /// The last pose applied by name ("" before the first).
  const std::string& CurrentPose() const { return _currentPose; }

 private:
  clay::Transform& Rig() { return GetObject().GetTransform(); }
  /// Moves the rig, standing on a service pose, by the focus: `across` as well as nearer on the service
  /// view itself, only nearer on the views of the pass and the tables; a table's view also comes nearer
  /// on a screen narrower than the scenes are made for.
  void ApplyServiceFocus(bool across, bool tableView = false);
  clay::Ref<ObjectPosition> _gop;
  std::string _currentPose;
  std::vector<glm::vec3> _serviceKeep;
  float _serviceDolly = 0;
  float _serviceDistance = 0;   // the framed service view's distance from the heads it looks at
  glm::vec2 _serviceAcross{0};  // along the camera's right and up, metres

 public:
  BOOST_DESCRIBE_CLASS(RestaurantCameraControl, (Singleton<RestaurantCameraControl>),
                       (MainCamera, UICamera, PropCamera, MaskPlane, MainCameraTransform, CurrentAnimator,
                        BlurEffect, OrderMaskTex, CookMaskTex),
                       (), ())
};

}  // namespace Pantrovia
