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
  /// The last pose applied by name ("" before the first).
  const std::string& CurrentPose() const { return _currentPose; }

 private:
  clay::Transform& Rig() { return GetObject().GetTransform(); }
  clay::Ref<ObjectPosition> _gop;
  std::string _currentPose;

 public:
  BOOST_DESCRIBE_CLASS(RestaurantCameraControl, (Singleton<RestaurantCameraControl>),
                       (MainCamera, UICamera, PropCamera, MaskPlane, MainCameraTransform, CurrentAnimator,
                        BlurEffect, OrderMaskTex, CookMaskTex),
                       (), ())
};

}  // namespace Pantrovia
