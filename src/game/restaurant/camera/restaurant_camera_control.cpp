#include "game/restaurant/camera/restaurant_camera_control.h"

#include <array>

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "game/decorate/decorate_scene_manager.h"

namespace Pantrovia {
namespace {

constexpr std::array<const char*, 6> kNearOrderPoses{"座位1", "座位2", "座位3", "座位4", "座位5", "座位6"};
constexpr std::array<const char*, 5> kAscendPoses{"座位2升星", "座位3升星", "座位4升星", "座位5升星",
                                                  "座位6升星"};
constexpr std::array<const char*, 5> kAscendNearPoses{"座位2升星近", "座位3升星近", "座位4升星近",
                                                      "座位5升星近", "座位6升星近"};

DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }

}  // namespace

void RestaurantCameraControl::Awake() {
  Singleton::Awake();
  _gop = GetObject().GetComponent<ObjectPosition>();
  if (!MainCamera) MainCamera = GetObject().GetComponent<clay::Camera>();
  if (MainCamera) MainCameraTransform = &MainCamera->GetTransform();
  // The store holds snapshots of the main camera; scene data cannot name it inside the list.
  if (_gop && MainCamera)
    for (auto& pose : _gop->_list)
      if (!pose._camera) pose._camera = MainCamera;
}

void RestaurantCameraControl::SetCameraInfo(const std::string& desc) {
  clay::Tweens::Kill(&Rig());
  if (!_gop || !_gop->HasDesc(desc)) {
    clay::LogError("镜头位置不存在: the camera rig holds no pose '{}'", desc);
    return;
  }
  _gop->SetInformation(desc, false, nullptr, nullptr, nullptr);
  _currentPose = desc;
}

const TransformInformation* RestaurantCameraControl::GetTransformInformation(const std::string& desc) const {
  return _gop ? _gop->GetInformation(desc) : nullptr;
}

void RestaurantCameraControl::OnChangeToOpenRestaurantCamera(const std::string& restaurantType) {
  SetCameraInfo("开场镜头");
  if (CurrentAnimator) {
    CurrentAnimator->SetEnabled(true);
    CurrentAnimator->SetTrigger(restaurantType + "开门");
  }
}

void RestaurantCameraControl::OnChangeToCloseRestaurantCamera() { SetCameraInfo("送客镜头"); }

void RestaurantCameraControl::OnChangeToAscendStarCamera(RestaurantLevel level) {
  DisableAnimator();
  int i = int(level);
  if (i >= 1 && i <= 5) SetCameraInfo(kAscendPoses[size_t(i - 1)]);
}

void RestaurantCameraControl::OnChangeToAscendStarCameraNear(RestaurantLevel level) {
  int i = int(level);
  if (i >= 1 && i <= 5) SetCameraInfo(kAscendNearPoses[size_t(i - 1)]);
}

void RestaurantCameraControl::OnChangeToDecorateCamera(DecorateType type) {
  auto* dressing = Dressing();
  if (dressing) dressing->HideMedalEffect();
  bool ornaments = type == DecorateType::摆件装饰;
  SetCameraInfo(ornaments ? "装饰品相机" : "普通装饰相机");
  if (!dressing) return;
  if (ornaments) {
    dressing->OnShowInDecorateDecoration();
    dressing->HideDecorateDecorationDesk();
  } else {
    dressing->OnHideInDecorateDecoration();
    dressing->ShowDecorateDecorationDesk();
  }
}

void RestaurantCameraControl::OnChangeToNearOrderCamera(DeskIndex deskIndex) {
  int i = int(deskIndex);
  if (i >= 0 && i < 6) SetCameraInfo(kNearOrderPoses[size_t(i)]);
}

void RestaurantCameraControl::OnChangeToOrderCamera() {
  DisableAnimator();
  if (auto* dressing = Dressing()) dressing->HideMedalEffect();
  SetCameraInfo("点菜相机");
}

void RestaurantCameraControl::OnChangeToCountCamera() {
  if (auto* dressing = Dressing()) dressing->ShowMedalEffect();
  SetCameraInfo("结算");
}

void RestaurantCameraControl::OnChangeToSettlementCamera(const std::string& type) {
  if (type == "客人展示区域")
    SetCameraInfo("客人展示区域");
  else if (type == "打扫展示区域")
    SetCameraInfo("结算");
}

void RestaurantCameraControl::OnChangeToCompleteOrderCamera() { SetCameraInfo("点餐完成说话"); }
void RestaurantCameraControl::OnChangeToServeFoodCamera() { SetCameraInfo("上菜"); }
void RestaurantCameraControl::OnChangeToFireAndCustomerRunCamera() { SetCameraInfo("客人着火镜头"); }

void RestaurantCameraControl::MoveToPoint(glm::vec3 pos, glm::quat rot, float duration,
                                          std::function<void()> callback) {
  clay::Tween::Rotate(Rig(), clay::QuatToEuler(rot), duration, clay::RotateMode::Fast)
      .SetEase(clay::Ease::Linear);
  clay::Tween::Move(Rig(), pos, duration)
      .SetEase(clay::Ease::Linear)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void RestaurantCameraControl::MoveToPoint(const std::string& desc, float duration,
                                          std::function<void()> callback) {
  const TransformInformation* info = GetTransformInformation(desc);
  if (!info) {
    clay::LogError("镜头位置不存在: the camera rig holds no pose '{}'", desc);
    return;
  }
  MoveToPoint(info->_position, info->_rotation, duration, std::move(callback));
}

void RestaurantCameraControl::SetCameraPos(glm::vec3 pos) { Rig().SetPosition(pos); }

void RestaurantCameraControl::KillMove(bool isCompelte) { clay::Tweens::Kill(&Rig(), isCompelte); }

void RestaurantCameraControl::DisableAnimator() {
  if (CurrentAnimator) CurrentAnimator->SetEnabled(false);
}

void RestaurantCameraControl::OpenPropCamera(bool isShowMask) {
  if (!PropCamera) return;
  if (MainCamera) {
    PropCamera->fieldOfView = MainCamera->fieldOfView;
    PropCamera->nearClip = MainCamera->nearClip;
    PropCamera->farClip = MainCamera->farClip;
  }
  PropCamera->SetEnabled(true);
  if (isShowMask) ShowMask();
}

void RestaurantCameraControl::ShowMask() {
  if (!MaskPlane || !PropCamera) return;
  clay::Transform& prop = PropCamera->GetTransform();
  MaskPlane->GetTransform().SetPosition(prop.Position() + prop.Forward() * (PropCamera->nearClip * 10));
  MaskPlane->SetActive(true);
}

void RestaurantCameraControl::ShutPropCamera() {
  if (PropCamera) PropCamera->SetEnabled(false);
  HideMask();
}

void RestaurantCameraControl::HideMask() {
  if (MaskPlane) MaskPlane->SetActive(false);
}

void RestaurantCameraControl::SetOrderBlur() {
  if (!BlurEffect) return;
  BlurEffect->MaskTex = OrderMaskTex;
  BlurEffect->SetEnabled(true);
}

void RestaurantCameraControl::SetCookBlur() {
  if (!BlurEffect) return;
  BlurEffect->MaskTex = CookMaskTex;
  BlurEffect->SetEnabled(true);
}

void RestaurantCameraControl::HideBlur() {
  if (BlurEffect) BlurEffect->SetEnabled(false);
}

}  // namespace Pantrovia
