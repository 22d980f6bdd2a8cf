#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace clay {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { DoStateTransition(CurrentState(), true); }

void Selectable::OnDisable() {
  _pressed = _hovered = false;
  DoStateTransition(SelectionState::Normal, true);
}

Graphic* Selectable::Target() const { return targetGraphic.Get(); }

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(GetObject()).interactable; }

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (_hovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  DoStateTransition(CurrentState(), false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  DoStateTransition(CurrentState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* target = Target();
  if (target == nullptr || transition == Transition::None) {
    _shown = state;
    return;
  }
  // The resting scale is read afresh at each change, so a button that popped in (scaled from 0 by a
  // tween) squashes from the size it has now; what this transition already applied is taken out.
  glm::vec3 now = target->GetTransform().LocalScale();
  if (!_started || _scaleNow != 0) _restScale = _started ? now / _scaleNow : now;
  _started = true;
  glm::vec4 tints[] = {normalColor, highlightedColor, pressedColor, disabledColor};
  _tintFrom = target->tint;
  _tintTo = transition == Transition::ColorTint ? tints[int(state)] : glm::vec4(1);
  _scaleFrom = _scaleNow;
  // The scale transition still greys out a disabled button, as the game's buttons do.
  if (transition == Transition::Scale && state == SelectionState::Disabled) _tintTo = disabledColor;
  _scaleTo = transition == Transition::Scale && state == SelectionState::Pressed ? pressedScale : 1.f;
  _shown = state;
  _fade = instant || fadeDuration <= 0 ? 1.f : 0.f;
  Animate();
}

void Selectable::Update() {
  // A group above may have switched interactable off or on since the last change.
  if (SelectionState now = CurrentState(); now != _shown) DoStateTransition(now, false);
  Animate();
}

void Selectable::Animate() {
  Graphic* target = Target();
  if (target == nullptr || !_started) return;
  if (_fade < 1) _fade = std::min(1.f, _fade + Clock::UnscaledDeltaTime() / fadeDuration);
  float t = _fade;
  target->tint = _tintFrom + (_tintTo - _tintFrom) * t;
  float scale = _scaleFrom + (_scaleTo - _scaleFrom) * t;
  if (scale != _scaleNow) {
    _scaleNow = scale;
    target->GetTransform().SetLocalScale(_restScale * _scaleNow);
  }
}

}  // namespace clay
