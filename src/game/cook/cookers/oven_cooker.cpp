/*
 * Runs the oven's moving parts: door, baking tray, button, effects and their sounds.
 * GetReadyToBake opens the door and slides the tray to its ready depth, PutBakingTrayIn and
 * GetBakingTrayOut shift it between that depth and the inside, and CloseOven shuts the door and,
 * when the bake is done, resets the rest. Door and tray each have one tween, replaced by the next
 * move, and both obey a shared pause flag. The button reports presses and releases only while the
 * oven is set to work.
 */
#include "game/cook/cookers/oven_cooker.h"

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/renderers.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kDoorSeconds = 0.5f;
constexpr float kCloseSoundDelay = 0.6f;
constexpr float kCapDepth = 0.005f;
}  // namespace

// A template that names no Cooker gets the first child instead; Start later looks for the animator
// on it.
void OvenCooker::Awake() {
  // The oven's parts come from its template; its rust material is taken at the first wear.
  if (!Cooker && GetObject().ChildCount() > 0) Cooker = &GetObject().Child(0);
  if (Button) {
    Button->AddCallback(clay::Owned(this, [this](clay::PointerEventData&) { OnButtonDown(); }), {},
                        clay::Owned(this, [this](clay::PointerEventData&) { OnButtonUp(); }));
  }
}

void OvenCooker::Start() {
  if (Cooker) _ovenAnim = Cooker->GetComponent<clay::Animator>();
  ResetOven();
}

// Works on a copy of the material, so changes made through _cookerMat stay with this oven and do
// not reach others that share the source material. The door joins the copy only when its material
// has the same name; a door with a different material keeps its own.
void OvenCooker::SetCookerMat() {
  if (!CookerRenderer) return;
  auto copy = std::make_shared<clay::render::Material>(CookerRenderer->GetMaterial(0));
  CookerRenderer->SetSharedMaterial(copy, 0);
  _cookerMat = copy;
  // The door is a model of its own but the same worn body: it rusts with it.
  if (Door)
    if (auto* door = Door->GetObject().GetComponent<clay::MeshRenderer>()) {
      auto worn = door->SharedMaterial(0);
      if (worn && worn->Name() == copy->Name()) door->SetSharedMaterial(copy, 0);
    }
}

void OvenCooker::ResetOven() {
  for (auto* fx : {&BurnEffect, &NormalOpenEffect, &WorkEffect, &BurnOpenEffect})
    if (*fx) (*fx)->SetActive(false);
  if (BakingTrayParent) {
    // The tween is killed before the position is set, or it would go on moving the tray away from
    // its start depth.
    if (_bakeTrayTween.IsActive()) _bakeTrayTween.Kill();
    glm::vec3 p = BakingTrayParent->LocalPosition();
    // The three depths are x for the hidden start, y for the tray standing out and ready, and z
    // for the tray inside the oven.
    BakingTrayParent->SetLocalPosition({p.x, p.y, BakingTrayParentZValues.x});
    BakingTrayParent->GetObject().SetActive(false);
  }
}

void OvenCooker::SetButtonEventCallback(std::function<void()> pressCallback,
                                        std::function<void()> upCallback) {
  _pressCallback = std::move(pressCallback);
  _upCallback = std::move(upCallback);
}

void OvenCooker::SetBakingTray(clay::Transform& tray) {
  if (BakingTrayParent) tray.GetObject().SetParent(&BakingTrayParent->GetObject(), false);
}

void OvenCooker::TurnDoor(bool open) {
  _isDoorOpen = open;
  if (!Door) return;
  if (_doorTween.IsActive()) _doorTween.Kill();
  _doorTween = clay::Tween::LocalRotate(*Door, {open ? DoorOpenAngle : 0, 0, 0}, kDoorSeconds)
                   .SetEase(open ? clay::Ease::OutBack : clay::Ease::OutBounce)
                   .SetOwner(this);
  // A door turned while the oven is paused gets its tween at once but holds still until PlayMove.
  if (_isPaused) _doorTween.Pause();
}

void OvenCooker::OpenOven() {
  if (_ovenAnim) _ovenAnim->SetTrigger("Open");
  TurnDoor(true);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01007);
}

void OvenCooker::CloseOven(bool isDone) {
  if (_ovenAnim) _ovenAnim->SetTrigger("Close");
  TurnDoor(false);
  // The door's thud lands as it shuts, also while the game is paused.
  _closeSound = clay::DelayedCall(
      this, kCloseSoundDelay, [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01009); }, true);
  // The reset happens in this same call, so the tray and the effects vanish as the door begins to
  // shut, not when it has closed.
  if (isDone) ResetOven();
}

void OvenCooker::MoveTray(float z, float seconds, float delay) {
  if (!BakingTrayParent) return;
  if (_bakeTrayTween.IsActive()) _bakeTrayTween.Kill();
  _bakeTrayTween = clay::Tween::LocalMoveZ(*BakingTrayParent, z, seconds)
                       .SetDelay(delay)
                       .SetEase(clay::Ease::OutQuad)
                       .SetAutoKill(false)
                       .SetOwner(this);
  if (_isPaused) _bakeTrayTween.Pause();
}

// Calls back when the tray stands ready. The tray waits 0.5 seconds, as long as the door takes to
// open, then slides for 0.4, so the callback comes about 0.9 seconds after the call, later if the
// oven is paused meanwhile.
void OvenCooker::GetReadyToBake(std::function<void()> callback) {
  OpenOven();
  if (BakingTrayParent) {
    if (_bakeTrayTween.IsActive()) _bakeTrayTween.Kill();
    glm::vec3 p = BakingTrayParent->LocalPosition();
    BakingTrayParent->SetLocalPosition({p.x, p.y, BakingTrayParentZValues.x});
    BakingTrayParent->GetObject().SetActive(true);
  }
  MoveTray(BakingTrayParentZValues.y, 0.4f, 0.5f);
  // With no tray parent no move was started, so the callback runs at once and the caller is not
  // left waiting.
  if (_bakeTrayTween.IsActive()) {
    _bakeTrayTween.OnComplete([callback = std::move(callback)] {
      if (callback) callback();
    });
  } else if (callback) {
    callback();
  }
}

void OvenCooker::PutBakingTrayIn() { MoveTray(BakingTrayParentZValues.z, 0.8f); }

void OvenCooker::GetBakingTrayOut() { MoveTray(BakingTrayParentZValues.y, 0.8f); }

// The flag matters as well as the pausing: a door or tray move begun during the pause reads it and
// starts out paused.
void OvenCooker::PauseMove() {
  _isPaused = true;
  if (_ovenAnim) _ovenAnim->speed = 0;
  if (_bakeTrayTween.IsActive()) _bakeTrayTween.Pause();
  if (_doorTween.IsActive()) _doorTween.Pause();
}

void OvenCooker::PlayMove() {
  _isPaused = false;
  if (_ovenAnim) _ovenAnim->speed = 1;
  if (_bakeTrayTween.IsActive()) _bakeTrayTween.Play();
  if (_doorTween.IsActive()) _doorTween.Play();
}

void OvenCooker::UseCollider(bool isUse) {
  for (auto& c : OvenColls)
    if (c) c->SetEnabled(isUse);
}

void OvenCooker::PressCap(bool in) {
  if (!ButtonCap) return;
  // The cap's rest position is z = 0; pressed, it sits 0.005 behind that.
  clay::Tween::LocalMoveZ(*ButtonCap, in ? -kCapDepth : 0, 0.08f).SetOwner(this);
}

void OvenCooker::OnButtonDown() {
  if (!IsWorking) return;
  if (_ovenAnim) _ovenAnim->SetTrigger("Press");
  PressCap(true);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01002);
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS01048, 0.5f, 0);
  // Set before the callback runs. If the callback switches the oven off through SetWorkState, that
  // call finds the press and releases the cap and the loop sound.
  _isPressing = true;
  if (_pressCallback) _pressCallback();
}

void OvenCooker::OnButtonUp() {
  // A release without a counted press is dropped, for instance when the finger went down before
  // the oven was set to work.
  if (!IsWorking || !_isPressing) return;
  if (_ovenAnim) _ovenAnim->SetTrigger("Up");
  PressCap(false);
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS01048);
  // Cleared before the callback, so a SetWorkState(false) made from inside it does not release the
  // button a second time.
  _isPressing = false;
  if (_upCallback) _upCallback();
}

void OvenCooker::SetWorkState(bool isWork) {
  IsWorking = isWork;
  // Switching off in mid-press lets the button go without running the up callback. The finger's
  // own release later is ignored, as the oven no longer works.
  if (!isWork && _isPressing) {
    if (_ovenAnim) _ovenAnim->SetTrigger("Up");
    PressCap(false);
    _isPressing = false;
    AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS01048);
  }
}

void OvenCooker::ShowButtonHint() {
  if (ButtonHintEffect) ButtonHintEffect->SetActive(true);
}

void OvenCooker::HideButtonHint() {
  if (ButtonHintEffect) ButtonHintEffect->SetActive(false);
}

}  // namespace Pantrovia::Cook
