/*
 * Drives a restaurant scene's full-screen fade, material counter, return button and camera moves.
 * The fade and the dimmed background share one mask image, switched off again when either ends,
 * while the counter shows a number held here that can lag behind the stored one until the delivery
 * is shown. The camera half is independent of the screen half: it looks up a named pose, then
 * tweens position, rotation, lens and shadow distance to it together. Both report through
 * callbacks, which is how a caller chains its steps.
 */
#include "game/progression/ascend/ascend_satr_ui_control.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/rest/ascend_star_rest_manager.h"

namespace Pantrovia::Ascend {

using Data::StorageData::PlayerStorageData;

void AscendSatrUIControl::Start() {
  if (ReturnButton) ReturnButton->onClick.Add(clay::Owned(this, [this] { OnClickReturnButtonCallback(); }));
}

void AscendSatrUIControl::WriteCount() {
  if (MaterialCountText) MaterialCountText->text = std::to_string(_materialCount);
}

// The restaurant type is kept before the early return because the return button's analytics need
// it in either case. Once the Japanese restaurant is unlocked the counter is hidden and its number
// is left as it was.
void AscendSatrUIControl::InitData(bool isAscendStar, RestaurantType restaurantType,
                                   RestaurantLevel restaurantLevel) {
  _restaurantType = restaurantType;
  clay::Object* counter = MaterialCountText ? MaterialCountText->GetObject().Parent() : nullptr;
  auto japanese = PlayerStorageData::JapaneseRestaurantData();
  if (japanese && japanese->BuildingState == BuildingState::已解锁) {
    if (counter) counter->SetActive(false);
    return;
  }
  if (counter) counter->SetActive(true);
  // Stored count first, then the pending delivery taken off: with 10 stored and a delivery of 10,
  // the counter opens at 0 and SetMaterialCountAdd later brings it to 10.
  _materialCount = PlayerStorageData::MaterialCount();
  // At the first Western star the settlement has already granted the material that is about to fly in.
  if (isAscendStar && restaurantType == RestaurantType::西式 && restaurantLevel == RestaurantLevel::一星)
    _materialCount -= RestaurantCommonData::TarggetJapanMatCount;
  WriteCount();
}

// The action runs while the screen is fully black, so a scene change inside it is not seen.
// Without a mask image the action still runs, at once, so the flow goes on.
void AscendSatrUIControl::HideMask(std::function<void()> action, float delayTime, float duration) {
  if (!MaskImage) {
    if (action) action();
    return;
  }
  MaskImage->GetObject().SetActive(true);
  // An earlier fade still running on the image would pull its colour the other way.
  clay::Tweens::Kill(MaskImage.Get());
  auto done = [this, action = std::move(action), delayTime] {
    if (action) action();
    ShowMask(nullptr, delayTime);
  };
  // With no duration the black and the action both happen before this call returns; only the
  // clearing is left to a tween.
  if (duration <= 0) {
    MaskImage->color = colorHide;
    done();
    return;
  }
  clay::Tween::ToColor(*MaskImage, colorHide, duration).SetOwner(this).OnComplete(done);
}

// Clears from whatever colour the mask has now, in 0.3 s after the delay. The image is switched
// off before the action runs, so the action may switch it on again.
void AscendSatrUIControl::ShowMask(std::function<void()> action, float delayTime) {
  if (!MaskImage) return;
  clay::Tween::ToColor(*MaskImage, colirShow, 0.3f)
      .SetDelay(delayTime)
      .SetOwner(this)
      .OnComplete([this, action] {
        MaskImage->GetObject().SetActive(false);
        if (action) action();
      });
}

// A fixed 70% black, with no tween; it stays until HideBgMask or another fade changes it.
void AscendSatrUIControl::ShowBgMask() {
  if (!MaskImage) return;
  clay::Tweens::Kill(MaskImage.Get());
  MaskImage->GetObject().SetActive(true);
  MaskImage->color = {0, 0, 0, 0.7f};
}

void AscendSatrUIControl::HideBgMask() {
  if (!MaskImage) return;
  MaskImage->color = colirShow;
  MaskImage->GetObject().SetActive(false);
}

// Reads the store again rather than adding, so the number ends right whatever InitData held back.
void AscendSatrUIControl::SetMaterialCountAdd() {
  _materialCount = PlayerStorageData::MaterialCount();
  WriteCount();
}

void AscendSatrUIControl::OnClickReturnButtonCallback() {
  // On the rest's night the rest is left running: what is left keeps counting down while away.
  RestaurantType type = _restaurantType;
  // When a rest is running its own restaurant type replaces the one from InitData, so the page
  // event names the restaurant that is resting.
  if (auto* rest = clay::Object::FindObjectOfType<AscendStarRestManager>()) {
    rest->OutRestSceneCallback();
    CollectingManager::SendEvent(EventCollectType::休业返回键_点击);
    type = rest->RestaurantType;
  }
  CollectingManager::SendEventEnd(RestaurantProfile::Of(type).AnalyticsPage);
  if (PlayerStorageData::WesternRestaurantData()->RestaurantLevel > RestaurantLevel::零星)
    RestaurantCommonData::OnClickReturnButton();
  else
    RestaurantCommonData::OnClickHomeButton();
}

// ---- the camera ----

void AscendSatrCameraControl::SetShowCamera(bool on) {
  if (!ShowCamera) return;
  // The lens is copied only at switch-on; a later zoom of the main camera is not followed until
  // this is called again.
  if (on && MainCamera) {
    ShowCamera->fieldOfView = MainCamera->fieldOfView;
    ShowCamera->nearClip = MainCamera->nearClip;
    ShowCamera->farClip = MainCamera->farClip;
  }
  ShowCamera->SetEnabled(on);
}

void AscendSatrCameraControl::MoveToPoint(const std::string& desc, float duration,
                                          std::function<void()> callback, float delayTime) {
  clay::DelayedCall(
      this, delayTime,
      [this, desc, duration, callback] {
        // The pose is looked up after the delay, not at the call. An unknown name moves nothing
        // but still runs the callback, so a sequence waiting on it continues.
        const TransformInformation* info = Gop ? Gop->GetInformation(desc) : nullptr;
        if (!info) {
          if (callback) callback();
          return;
        }
        MoveToPoint(info->_position, info->_rotation, info->_fieldofView, duration, callback,
                    info->_shadowDistance);
      },
      true);
}

// Taken before a pose can change it, since later moves use it as the fallback.
void AscendSatrCameraControl::Awake() {
  if (MainCamera) _ownShadowDistance = MainCamera->shadowDistance;
}

void AscendSatrCameraControl::MoveToPoint(glm::vec3 pos, glm::quat rot, float fieldOfView, float duration,
                                          std::function<void()> callback, float shadowDistance) {
  if (!MainCamera) return;
  clay::Camera* cam = MainCamera.Get();
  auto& t = cam->GetObject().GetTransform();
  // Stops the earlier move and turn, so a new pose can interrupt one still under way.
  clay::Tweens::Kill(&t);
  clay::Tween::To<float>(
      cam, [cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; }, fieldOfView,
      duration);
  // The shadows follow the view in: the map's texels go to what the pose has near.
  float shadows = shadowDistance > 0 ? shadowDistance : _ownShadowDistance;
  // With an own distance of 40, a pose giving 25 goes to 25 and a pose giving 0 goes back to 40;
  // if both are 0 the shadows are left alone.
  if (shadows > 0)
    clay::Tween::To<float>(
        cam, [cam] { return cam->shadowDistance; }, [cam](float v) { cam->shadowDistance = v; }, shadows,
        duration);
  clay::Tween::Move(t, pos, duration);
  // The turn carries the callback for the whole move, as all the tweens share one duration.
  clay::Tween::Rotate(t, clay::QuatToEuler(rot), duration).OnComplete([callback] {
    if (callback) callback();
  });
}

void AscendSatrCameraControl::SetNormalCameraState(RestaurantLevel level) {
  int n = int(level);
  // Levels 0 and 1 have no starting pose here and leave the camera where it stands; level 3 asks
  // for "升3星初始".
  if (n < 2 || n > 5 || !Gop || !MainCamera) return;
  Gop->SetInformation("升" + std::to_string(n) + "星初始", false, &MainCamera->GetObject().GetTransform(),
                      MainCamera.Get());
}

}  // namespace Pantrovia::Ascend
