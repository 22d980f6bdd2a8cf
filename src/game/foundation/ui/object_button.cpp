/*
 * Turns pointer events into scale tweens and a click callback, and shows or hides the object by
 * scaling it. Press, release, show and hide all drive the same transform, so each kills its
 * running tweens before setting a new scale. Awake must run before them, since it caches that
 * transform and the rest scale.
 */
#include "game/foundation/ui/object_button.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

void ObjectButton::Awake() {
  _transform = &GetTransform();
  _oriScale = _transform->LocalScale();
  _isShow = true;
}

void ObjectButton::SetCollider(bool enabled) {
  if (Coll) Coll->SetEnabled(enabled);
}

void ObjectButton::OnPointerClick(clay::PointerEventData&) {
  if (_clickCallback) _clickCallback();
}

void ObjectButton::OnPointerDown(clay::PointerEventData&) {
  // A second finger does not restart the press.
  if (!IsScale || _isClicked) return;
  _isClicked = true;
  clay::Tweens::Kill(_transform);
  // Starts from rest even if a killed tween left the scale midway. A rest scale of 2 with
  // PressScale 1.1 grows to 2.2.
  _transform->SetLocalScale(_oriScale);
  clay::Tween::Scale(*_transform, _oriScale * PressScale, kPressSeconds);
}

void ObjectButton::OnPointerUp(clay::PointerEventData&) {
  if (!IsScale) return;
  _isClicked = false;
  clay::Tweens::Kill(_transform);
  clay::Tween::Scale(*_transform, _oriScale, kPressSeconds);
}

void ObjectButton::Show(bool isSnap) {
  // Awake marks the object shown, so this has an effect only after a Hide.
  if (_isShow) return;
  _isShow = true;
  clay::Tweens::Kill(_transform);
  _transform->SetLocalScale(_oriScale);
  if (isSnap) {
    SetCollider(true);
    return;
  }
  SetCollider(false);
  _transform->SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(*_transform, _oriScale, kShowSeconds).SetOwner(this).OnComplete([this] {
    SetCollider(true);
  });
}

void ObjectButton::Hide(bool isSnap) {
  _isShow = false;
  clay::Tweens::Kill(_transform);
  SetCollider(false);
  if (isSnap)
    _transform->SetLocalScale(glm::vec3(0));
  else
    clay::Tween::Scale(*_transform, glm::vec3(0), kShowSeconds);
}

}  // namespace Pantrovia
