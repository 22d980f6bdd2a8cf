#include "game/restaurant/camera/restaurant_camera_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "game/decorate/decorate_scene_manager.h"

namespace Pantrovia {
namespace {

constexpr std::array<const char*, 6> kNearOrderPoses{"座位1", "座位2", "座位3", "座位4", "座位5", "座位6"};
constexpr std::array<const char*, 5> kAscendPoses{"座位2升星", "座位3升星", "座位4升星", "座位5升星",
                                                  "座位6升星"};
constexpr std::array<const char*, 5> kAscendNearPoses{"座位2升星近", "座位3升星近", "座位4升星近",
                                                      "座位5升星近", "座位6升星近"};

DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }

// The service view's framing: the share of the half-screen kept free at each side, at the bottom, and at
// the top, where the coin bar and the pause button stand; the least a service view may be drawn nearer to
// be worth the change, and the nearest any point may come to the camera.
constexpr float kFocusSide = .03f, kFocusBottom = 0, kFocusTop = .22f;
constexpr float kFocusMinDolly = .3f, kFocusNearest = 3;
// The service view is drawn at most this much larger than its pose, so the room stays a room around its
// tables; the pass's and the tables' views stand at most this share of its distance from what they look
// at, so tapping a table still draws the camera nearer.
constexpr float kFocusMaxZoom = 1.3f, kNearViewShare = .9f;
// On a narrow screen a table's own view stands at most this much nearer than its pose (see
// ApplyServiceFocus).
constexpr float kNarrowNearShare = .8f;
// The height the dining views look at: the seated guests' heads.
constexpr float kLookHeight = .7f;

/// How far a camera at `at` looking along `forward` stands from the seated guests' heads it looks at.
float LookDistance(glm::vec3 at, glm::vec3 forward) {
  return forward.y < -1e-3f ? (at.y - kLookHeight) / -forward.y : 0;
}

/// Half the screen's width and height as tangents of the camera's view: a screen narrower than the one the
/// scenes are made for keeps that one's width (the engine's rule for scene cameras), a wider one its height.
std::pair<float, float> HalfView(float fieldOfView) {
  float aspect = float(clay::Screen::Width()) / float(std::max(1, clay::Screen::Height()));
  float keep = clay::Camera::KeepWidthAspect();
  float v = std::tan(glm::radians(fieldOfView) / 2);
  if (keep > 0 && aspect < keep) return {v * keep, v * keep / aspect};
  return {v * aspect, v};
}

}  // namespace

void RestaurantCameraControl::SetServiceFocus(std::vector<glm::vec3> keep) {
  _serviceKeep = std::move(keep);
  _serviceDolly = 0;
  _serviceAcross = glm::vec2(0);
  const TransformInformation* pose = GetTransformInformation("点菜相机");
  if (_serviceKeep.empty() || !pose || !MainCamera) return;
  glm::quat q = pose->_rotation;
  glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0), forward = q * glm::vec3(0, 0, 1);
  float fov = pose->_fieldofView > 0 ? pose->_fieldofView : MainCamera->fieldOfView;
  auto [tanH, tanV] = HalfView(fov);
  // For a dolly t the camera may stand anywhere across in a box the points allow (each point must stay
  // inside the margins); the nearest dolly with a box left is the framing, at the box's middle.
  auto box = [&](float t, glm::vec2& lo, glm::vec2& hi) {
    lo = glm::vec2(-1e9f);
    hi = glm::vec2(1e9f);
    for (glm::vec3 p : _serviceKeep) {
      glm::vec3 d = p - pose->_position;
      float z = glm::dot(d, forward) - t;
      if (z < kFocusNearest) return false;
      float x = glm::dot(d, right), y = glm::dot(d, up);
      lo.x = std::max(lo.x, x - (1 - kFocusSide) * z * tanH);
      hi.x = std::min(hi.x, x + (1 - kFocusSide) * z * tanH);
      lo.y = std::max(lo.y, y - (1 - kFocusTop) * z * tanV);
      hi.y = std::min(hi.y, y + (1 - kFocusBottom) * z * tanV);
    }
    return lo.x <= hi.x && lo.y <= hi.y;
  };
  glm::vec2 lo, hi;
  // The pose already cuts a point off: it is left as it was made.
  if (!box(0, lo, hi)) return;
  float near = 0, far = LookDistance(pose->_position, forward) * (1 - 1 / kFocusMaxZoom);
  for (int i = 0; i < 30; ++i) {
    float mid = (near + far) / 2;
    (box(mid, lo, hi) ? near : far) = mid;
  }
  if (near < kFocusMinDolly) return;
  box(near, lo, hi);
  _serviceDolly = near;
  _serviceAcross = (lo + hi) / 2.f;
  _serviceDistance = LookDistance(pose->_position, forward) - near;
  if (_currentPose == "点菜相机") ApplyServiceFocus(true);
}

void RestaurantCameraControl::ApplyServiceFocus(bool across, bool tableView) {
  glm::quat q = Rig().Rotation();
  glm::vec3 forward = q * glm::vec3(0, 0, 1);
  float dolly = 0;
  if (across) {
    dolly = _serviceDolly;
  } else {
    float distance = LookDistance(Rig().Position(), forward);
    if (_serviceDolly > 0) dolly = std::max(0.f, distance - kNearViewShare * _serviceDistance);
    // A screen narrower than the scenes are made for shows the same width with more above and below: a
    // table's own view, whose group stands in the middle, comes nearer into that room.
    float aspect = float(clay::Screen::Width()) / float(std::max(1, clay::Screen::Height()));
    float keep = clay::Camera::KeepWidthAspect();
    if (tableView && keep > 0 && aspect < keep)
      dolly = std::max(dolly, distance * (1 - std::max(kNarrowNearShare, aspect / keep)));
  }
  if (dolly <= 0) return;
  glm::vec3 move = forward * dolly;
  if (across) move += q * glm::vec3(_serviceAcross.x, _serviceAcross.y, 0);
  Rig().SetPosition(Rig().Position() + move);
}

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
  if (i < 0 || i >= 6) return;
  SetCameraInfo(kNearOrderPoses[size_t(i)]);
  ApplyServiceFocus(false, true);
}

void RestaurantCameraControl::OnChangeToOrderCamera() {
  DisableAnimator();
  if (auto* dressing = Dressing()) dressing->HideMedalEffect();
  SetCameraInfo("点菜相机");
  ApplyServiceFocus(true);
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
void RestaurantCameraControl::OnChangeToServeFoodCamera() {
  SetCameraInfo("上菜");
  ApplyServiceFocus(false);
}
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
