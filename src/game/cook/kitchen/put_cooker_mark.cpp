/*
 * Keeps a floating button turned to the camera and passes its taps to a callback, with _isShow
 * deciding whether the collider may take touches.
 */
#include "game/cook/kitchen/put_cooker_mark.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/kitchen_camera.h"

namespace Pantrovia::Cook {

void PutCookerMark::Awake() {
  _btn = GetComponent<Pantrovia::ObjectButton>();
  _collider = GetComponent<clay::Collider>();
  if (_collider && !_isShow) _collider->SetEnabled(false);
  if (_btn) _btn->SetClickCallback(clay::Owned(this, [this] { OnClick(); }));
}

void PutCookerMark::Start() {
  if (_btn) _btn->SetOriScale({1, 1, 1});
}

void PutCookerMark::LateUpdate() {
  clay::Camera* cam = KitchenCamera::Main();
  if (!cam) return;
  // Face the camera from the mark's own x, so it never leans sideways.
  glm::vec3 eye = cam->GetTransform().Position();
  clay::Transform& t = GetTransform();
  glm::vec3 at = t.Position();
  glm::vec3 look{at.x, eye.y, eye.z};
  // A point at the mark's own position would give no direction to look in.
  if (glm::length(look - at) > 1e-4f) t.LookAt(look);
}

void PutCookerMark::OnClick() {
  if (_isCanClick && _clickCallback) _clickCallback();
}

void PutCookerMark::Show() {
  clay::Tweens::Kill(&GetTransform(), true);
  GetTransform().SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(GetTransform(), 1, kShowSeconds).SetOwner(this);
  // Set before SetEnable, which reads it; the other way round the collider would stay off.
  _isShow = true;
  SetEnable(true);
}

void PutCookerMark::Hide() {
  // A pop-in still running would otherwise scale the hidden mark up again.
  clay::Tweens::Kill(&GetTransform(), false);
  GetTransform().SetLocalScale(glm::vec3(0));
  _isShow = false;
  SetEnable(false);
}

void PutCookerMark::SetEnable(bool enable) {
  if (_btn) _btn->SetEnabled(enable);
  // Enabling a hidden mark leaves its collider off until Show.
  if (_collider) _collider->SetEnabled(enable && _isShow);
}

}  // namespace Pantrovia::Cook
