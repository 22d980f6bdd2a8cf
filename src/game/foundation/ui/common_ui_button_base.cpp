#include "game/foundation/ui/common_ui_button_base.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia {

CommonUIButtonBase::CommonUIButtonBase() {
  // This button scales itself; the engine's squash would fight its tweens, so it keeps the press colours.
  transition = clay::Transition::ColorTint;
}

void CommonUIButtonBase::Awake() {
  clay::Button::Awake();
  if (_oriScale == glm::vec3(0)) _oriScale = GetTransform().LocalScale();
}

bool CommonUIButtonBase::BeingDestroyed() const { return DestroyPending() || GetObject().DestroyPending(); }

void CommonUIButtonBase::OnDisable() {
  clay::Button::OnDisable();
  // A button switched off while held never hears its pointer up; without this its next press would be
  // taken for a second finger and refused.
  if (_isClicked) {
    _isClicked = false;
    _scaleTween.Kill();
    if (!BeingDestroyed()) GetTransform().SetLocalScale(_oriScale);
  }
}

void CommonUIButtonBase::OnDestroy() {
  _scaleTween.Kill();
  t.Kill();
}

void CommonUIButtonBase::OnPointerDown(clay::PointerEventData& e) {
  clay::Button::OnPointerDown(e);
  AudioPlayManager::PlayEffectSound(PressSound());
  if (_isClicked) {
    clay::LogError("点击过啦!!!!");
    return;
  }
  _isClicked = true;
  if (_onClickDown) _onClickDown();
  _scaleTween.Kill();
  if (BeingDestroyed()) return;
  auto& transform = GetTransform();
  transform.SetLocalScale(_oriScale);
  // Unscaled: a paused game's buttons still answer the finger.
  _scaleTween = clay::Tween::Scale(transform, _oriScale * PressScale, kPressSeconds).SetUpdate(true);
}

void CommonUIButtonBase::OnPointerUp(clay::PointerEventData& e) {
  clay::Button::OnPointerUp(e);
  _isClicked = false;
  if (_onClickUp) _onClickUp();
  _scaleTween.Kill();
  if (BeingDestroyed()) return;
  _scaleTween = clay::Tween::Scale(GetTransform(), _oriScale, kPressSeconds);
}

void CommonUIButtonBase::OnPointerClick(clay::PointerEventData& e) { clay::Button::OnPointerClick(e); }

void CommonUIButtonBase::SetBreath() {
  t.Kill();
  BreathStep(kBreathScale);
}

void CommonUIButtonBase::BreathStep(float scale) {
  float next = scale == kBreathScale ? 1.f : kBreathScale;
  t = clay::Tween::Scale(GetTransform(), scale, kBreathSeconds).SetOwner(this).OnComplete([this, next] {
    BreathStep(next);
  });
}

void CommonUIButtonBase::StopBreath() {
  t.Kill();
  t = clay::Tween::Scale(GetTransform(), _oriScale, 0).SetOwner(this);
}

}  // namespace Pantrovia
