/*
 * Gives the editor's chefs their reactions on top of the shared character model. Each overridden
 * setter first lets CharacterBase change the look, then, unless the first build is running, plays
 * its reaction through the animator companion, some with a voice as well. The companion turns
 * calls into animator triggers and listens for states being left, which is how PlayEnd learns that
 * the end reaction is over.
 */
#include "game/frontend/chef/customization_character.h"

#include "engine/graphics/particle_system.h"
#include "framework/core/util/animation_helpers.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Customization {

using namespace Configs::Character;
namespace Effect = AudioKeys::Effect;

namespace {

// A reaction's voice: a new copy stops the one still playing.
void PlayOnce(const char* key) { AudioPlayManager::PlayEffectSound(key, 1, true); }

// Switching the object off and on restarts whatever begins on enable; the explicit Play covers
// particle systems that don't start by themselves.
void Restart(const clay::Ref<clay::Object>& effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  for (auto* p : effect->GetComponentsInChildren<clay::ParticleSystem>()) p->Play();
}

}  // namespace

// ---- the animator ----

void CustomizationCharacterAnimator::Awake() { _endStateHash = clay::StringToHash(kEndState); }

void CustomizationCharacterAnimator::OnEnable() {
  if (!CharacterAnimator) return;
  for (auto* b : CharacterAnimator->GetBehaviours<Tovaro::Orn::AnimationStateMachine>())
    b->ExitStateCallback = {this, [this](int hash) {
                              // Every state behaviour reports here, so exits from states other
                              // than the end reaction are filtered out by hash.
                              if (hash != _endStateHash || !_playEndFinishCallback) return;
                              // Runs a copy, because the action may itself set a new finish
                              // callback and so replace the member in mid-call.
                              auto action = _playEndFinishCallback;
                              action();
                            }};
}

// Without an animator the trigger is dropped, which lets a model lacking one still change its
// look.
void CustomizationCharacterAnimator::Trigger(const char* name) {
  if (CharacterAnimator) CharacterAnimator->SetTrigger(name);
}

void CustomizationCharacterAnimator::PlayChangeEye() { Trigger("ChangeEye"); }
void CustomizationCharacterAnimator::PlayChangeHair() { Trigger("ChangeHair"); }
void CustomizationCharacterAnimator::PlayChangeOthers() { Trigger("ChangeOthers"); }
void CustomizationCharacterAnimator::PlayChangeSkin() { Trigger("ChangeSkin"); }
void CustomizationCharacterAnimator::PlayEnd() { Trigger("End"); }
void CustomizationCharacterAnimator::PlayNormalIdle() { Trigger("NormalIdle"); }

// ---- the model ----

void CustomizationCharacter::Start() {
  // Only one of the two chefs can match the saved sex; the other starts from its default look. The
  // saved look is copied, so edits in the editor don't alter the saved object directly.
  auto saved = Data::StorageData::PlayerStorageData::PlayerCharacterData();
  auto look = saved->Sex == Sex ? std::make_shared<Data::Character::CharacterData>(*saved)
                                : std::make_shared<Data::Character::CharacterData>(Sex);
  // The flag must be up for the whole of Init, since the setters test it to skip sounds and
  // animations while the first look is built.
  _isIniting = true;
  Init(look, true);
  _isIniting = false;
}

void CustomizationCharacter::SetEye(CharacterEyeType eye) {
  CharacterBase::SetEye(eye);
  if (_isIniting) return;
  PlayOnce(IsGirl() ? Effect::CTXS20091 : Effect::CTXS20078);
  if (CharacterAnimator) CharacterAnimator->PlayChangeEye();
}

void CustomizationCharacter::SetMouth(CharacterMouthType mouth) {
  CharacterBase::SetMouth(mouth);
  if (_isIniting) return;
  PlayOnce(IsGirl() ? Effect::CTXS20089 : Effect::CTXS20071);
  if (CharacterAnimator) CharacterAnimator->PlayChangeOthers();
}

void CustomizationCharacter::SetHair(CharacterHairType hair) {
  CharacterBase::SetHair(hair);
  if (_isIniting) return;
  // Two sounds on purpose of the change: this one is the same for both chefs, the next is the
  // chef's own voice.
  AudioPlayManager::PlayEffectSound(Effect::CTXS18003);
  PlayOnce(IsGirl() ? Effect::CTXS20090 : Effect::CTXS20077);
  Restart(HairEffect);
  if (CharacterAnimator) CharacterAnimator->PlayChangeHair();
}

void CustomizationCharacter::SetHat(CharacterHatType hat) {
  CharacterBase::SetHat(hat);
  if (!_isIniting && CharacterAnimator) CharacterAnimator->PlayChangeOthers();
}

void CustomizationCharacter::SetCloth(CharacterClothType cloth) {
  CharacterBase::SetCloth(cloth);
  if (!_isIniting && CharacterAnimator) CharacterAnimator->PlayChangeOthers();
}

// The girl has a skin reaction of her own; the boy shares the trigger used for mouth, hat and
// clothes, and the voice of his mouth change.
void CustomizationCharacter::SetSkinColor(CharacterSkinColor skinColor, bool playAnimation) {
  CharacterBase::SetSkinColor(skinColor);
  if (_isIniting || !playAnimation) return;
  if (IsGirl()) {
    if (CharacterAnimator) CharacterAnimator->PlayChangeSkin();
    PlayOnce(Effect::CTXS20111);
  } else {
    PlayOnce(Effect::CTXS20071);
    if (CharacterAnimator) CharacterAnimator->PlayChangeOthers();
  }
}

void CustomizationCharacter::PlayEnd(std::function<void()> finishCallback) {
  AudioPlayManager::PlayEffectSound(IsGirl() ? Effect::CTXS20088 : Effect::CTXS20070);
  AudioPlayManager::PlayEffectSound(Effect::CTXS18004);
  if (EndEffect) Restart(EndEffect);
  // With no animation to wait for, the callback runs at once, so the caller's flow still goes on.
  if (!CharacterAnimator) {
    if (finishCallback) finishCallback();
    return;
  }
  // Set before the trigger, so the exit of the end state can't come before its callback is in
  // place. It replaces the callback of an earlier PlayEnd.
  CharacterAnimator->SetPlayEndFinishCallback({this, std::move(finishCallback)});
  CharacterAnimator->PlayEnd();
}

void CustomizationCharacter::PlayNormalIdle() {
  if (CharacterAnimator) CharacterAnimator->PlayNormalIdle();
}

}  // namespace Pantrovia::Customization
