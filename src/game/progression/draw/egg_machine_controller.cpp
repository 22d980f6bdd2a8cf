/*
 * Animates one capsule from spin to opening and tells the mini-game lottery, if there is one,
 * about the tap and the opening. Awake stores the capsule's home pose and disarms it; DrawEgg
 * moves it to the front and arms it; the tap disarms it again, and ReportOpen returns it home. The
 * gesture's enabled state is the only record of being armed. Show and HideMachine move the machine
 * itself and share the flag that remembers which part was lifted.
 */
#include "game/progression/draw/egg_machine_controller.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/scene.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/cook_draw_manager.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia::Draw {

namespace {

void SetShown(const clay::Ref<clay::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void Restart(const clay::Ref<clay::ParticleSystem>& effect) {
  if (!effect) return;
  effect->GetObject().SetActive(true);
  // Stopping first makes an effect that is still playing begin again from the start.
  effect->Stop(true);
  effect->Play();
}

/// Up (or down) by `by` in the parent's units: the machine's stage may be scaled among the widgets.
void Lift(clay::Transform& t, float by) { t.SetLocalPosition(t.LocalPosition() + glm::vec3(0, by, 0)); }

}  // namespace

void EggMachineController::Awake() {
  if (EggTrasform) {
    // The home pose is taken before any draw moves the capsule, since ReportOpen restores these
    // values.
    _oriLocalPos = EggTrasform->LocalPosition();
    _oriLocalRot = EggTrasform->LocalEulerAngles();
    // Zero scale, not deactivation, hides the capsule until DrawEgg brings it out.
    EggTrasform->SetLocalScale(glm::vec3(0));
    _gesture = EggTrasform->GetObject().GetComponent<GestureEvent>();
    _shakeEggHint = EggTrasform->GetObject().GetComponent<ShakeHint>();
  }
  if (EggMachineTransform) Lift(*EggMachineTransform, kLift);
  if (_gesture)
    _gesture->AddCallback({}, {}, {},
                          clay::Owned(this, [this](clay::PointerEventData& e) { OnClickEgg(e); }));
  // Disarmed until a capsule has been presented; IsArmed reads this same switch.
  if (_gesture) _gesture->SetEnabled(false);
  if (_shakeEggHint) _shakeEggHint->SetEnabled(false);
  RandomEgg();
}

void EggMachineController::RandomEgg() {
  if (OutEggs.empty()) return;
  int pick = clay::Random::Range(0, int(OutEggs.size()));
  for (size_t i = 0; i < OutEggs.size(); ++i) {
    SetShown(OutEggs[i], int(i) == pick);
    // The same index is used in both lists so that the two capsules correspond; a shorter
    // PickedEggs simply has no partner for the extra ones.
    if (i < PickedEggs.size()) SetShown(PickedEggs[i], int(i) == pick);
  }
}

void EggMachineController::Show(std::function<void()> callback) {
  if (!EggMachineTransform) {
    // Without a machine to move, the callback still runs so that the caller's sequence goes on.
    if (callback) callback();
    return;
  }
  // Undoes HideMachine(true), which raised only the first child. Clearing the flag keeps the next
  // Show from lowering that child a second time.
  if (onliHideMachine && EggMachineTransform->GetObject().ChildCount() > 0) {
    Lift(EggMachineTransform->GetObject().Child(0).GetTransform(), -kLift);
    onliHideMachine = false;
  }
  _shown = true;
  // The target is absolute, so the machine lands in the same place whatever height it starts from.
  clay::Tween::LocalMove(*EggMachineTransform, kShownPosition, kDropSeconds)
      .SetEase(clay::Ease::OutBounce)
      .SetOwner(this)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void EggMachineController::StartDraw() { StartCoroutine(DrawEgg(), "DrawEgg"); }

clay::Routine EggMachineController::DrawEgg() {
  if (EggMachineAnim) EggMachineAnim->SetTrigger("Play");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02007);
  Restart(EggMachineWorkEffect);
  co_await clay::Seconds(kSpinSeconds);

  // Tested after the wait, as the capsule may have gone during the spin.
  if (!EggTrasform) co_return;
  EggTrasform->SetLocalScale(glm::vec3(1));
  if (EggMachineAnim) EggMachineAnim->SetTrigger("Idle");
  SetShown(PreMask, false);
  SetShown(Mask, true);
  // The capsule rolls out of the chute to the front.
  if (ShowEggPoint) EggTrasform->GetObject().SetParent(&ShowEggPoint->GetObject(), true);
  // Local zero is the new parent's origin, so these tweens carry the capsule to ShowEggPoint and
  // straighten it there.
  clay::Tween::LocalMove(*EggTrasform, glm::vec3(0), kPresentSeconds).SetOwner(this);
  clay::Tween::LocalRotate(*EggTrasform, glm::vec3(0), kPresentSeconds).SetOwner(this);
  clay::Tween::Scale(*EggTrasform, 1, kPresentSeconds).SetOwner(this);
  co_await clay::Seconds(kPresentSeconds);

  // Armed only after the roll has finished, so taps made while the capsule is still moving do
  // nothing.
  if (_gesture) _gesture->SetEnabled(true);
  if (_shakeEggHint) {
    _shakeEggHint->Strength = 30;
    _shakeEggHint->Duration = .5f;
    _shakeEggHint->SetTween(true);
    _shakeEggHint->StartShakeLoop([] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02008); });
    _shakeEggHint->SetEnabled(true);
  }
}

void EggMachineController::OnClickEgg(clay::PointerEventData&) {
  if (!IsArmed()) return;
  clay::LogError("点击蛋！");
  // Switched off before anything else happens, so a second tap stops at the IsArmed test above.
  _gesture->SetEnabled(false);
  if (_shakeEggHint) {
    _shakeEggHint->StopShakeLoop();
    _shakeEggHint->SetEnabled(false);
  }
  if (EggAnim) EggAnim->SetTrigger("Play");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02009);
  // The lottery hears of the tap 1.4 s before the opening, which leaves it time to settle the
  // result.
  if (auto* lottery = clay::Object::FindObjectOfType<LittleGame::CookDrawManager>()) lottery->OnClickEgg();
  clay::DelayedCall(this, kOpenAfterTap, [this] { ReportOpen(); });
}

void EggMachineController::ReportOpen() {
  if (auto* lottery = clay::Object::FindObjectOfType<LittleGame::CookDrawManager>()) {
    // The scene is looked up at the opening, not at the tap, and decides which of the two reports
    // is sent.
    clay::Scene* scene = clay::SceneManager::ActiveScene();
    if (scene && LittleGame::IsLittleGameScene(scene->Name()))
      lottery->OnEggOpenInGame();
    else
      lottery->OnEggOpenInSelectScene();
  }
  if (!EggTrasform) return;
  // The opened capsule shrinks away and goes home for the next draw.
  clay::Tween::Scale(*EggTrasform, 0, .3f).SetDelay(.5f).SetOwner(this).OnComplete([this] {
    if (EggAnim) EggAnim->SetTrigger("Idle");
    // The parent is restored first because the stored position and angles are relative to it.
    if (OriEggParent) EggTrasform->GetObject().SetParent(&OriEggParent->GetObject(), false);
    EggTrasform->SetLocalPosition(_oriLocalPos);
    EggTrasform->SetLocalEulerAngles(_oriLocalRot);
    RandomEgg();
  });
}

void EggMachineController::PlayGetSomethingEffect() {
  Restart(OpenEggGetToolEffect);
  clay::DelayedCall(this, 1, [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF008); });
}

void EggMachineController::PlayGetEmptyEffect() { Restart(OpenEggGetEmptyEffect); }

void EggMachineController::SwitchToUIMask() {
  SetShown(Mask, false);
  SetShown(PreMask, true);
}

void EggMachineController::HideMachine(bool onlyMachine) {
  SetShown(PreMask, false);
  SetShown(Mask, false);
  if (!EggMachineTransform) return;
  _shown = false;
  // A drop still in progress would otherwise go on pulling the machine back into view.
  clay::Tweens::Kill(EggMachineTransform.Get());
  if (onlyMachine && EggMachineTransform->GetObject().ChildCount() > 0) {
    // Only the first child is raised; the machine's own transform and its other children stay
    // where they are.
    Lift(EggMachineTransform->GetObject().Child(0).GetTransform(), kLift);
    onliHideMachine = true;
    return;
  }
  // Set from the shown position, not added to the current one, so y is 4.39 however often this
  // runs.
  EggMachineTransform->SetLocalPosition(kShownPosition + glm::vec3(0, kLift, 0));
}

}  // namespace Pantrovia::Draw
