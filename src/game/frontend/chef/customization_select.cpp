/*
 * Runs the choice of a chef from the greeting to the opening of the editor. Init gives each chef
 * SelectCharacter as its tap callback; a tap marks that chef, stops the sounds and the hand, and
 * goes on to ConfirmButtonOnClick, which hides the others and passes the camera a callback that
 * opens the editor. SelectCharacterInMaochoice gets there without a tap and sets isForceInit,
 * which makes later Init calls keep the single chef. _selectedItem carries the pick between these
 * steps. The greeting and the hand are coroutines, each started and stopped under its own key.
 */
#include "game/frontend/chef/customization_select.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/frontend/chef/customization_camera.h"
#include "game/frontend/welcome/welcome_scene_manager.h"

namespace Pantrovia::Customization {

namespace {
constexpr const char* kSoundLoop = "SelectSoundLoop";
constexpr float kGreetingPause = 8;
constexpr const char* kHintLoop = "SelectHintLoop";
// Seconds of waiting before the hand first shows, and on each chef.
constexpr float kHintWait = 3;
// With both chefs tappable the hand stands on the first from 3 to 5.5 seconds, on the second until
// 8, and then returns to the first.
constexpr float kHintEach = 2.5f;
}  // namespace

// ---- one chef ----

void CustomizationCharacterUISelectCharacterItem::OnPointerClick(clay::PointerEventData&) {
  if (_selectCallback) _selectCallback(this);
}

void CustomizationCharacterUISelectCharacterItem::SelectedState(float duration) {
  if (SelectedObject) SelectedObject->SetActive(true);
  // Zero is relative to the parent, so the front is the way the parent faces. A tap turns the chef
  // in 0.5 seconds; the chef-change mode passes 0.
  if (Character) clay::Tween::LocalRotate(Character->GetTransform(), glm::vec3(0), duration);
}

void CustomizationCharacterUISelectCharacterItem::UnselectedState() {
  if (SelectedObject) SelectedObject->SetActive(false);
}

void CustomizationCharacterUISelectCharacterItem::Show() { GetObject().SetActive(true); }
void CustomizationCharacterUISelectCharacterItem::Hide() { GetObject().SetActive(false); }

void CustomizationCharacterUISelectCharacterItem::EnableClick() {
  if (ClickTriggerObject) ClickTriggerObject->SetActive(true);
}

// HintLoop looks at this same object, so a chef whose tap area is off is also passed over by the
// hand.
void CustomizationCharacterUISelectCharacterItem::DisableClick() {
  if (ClickTriggerObject) ClickTriggerObject->SetActive(false);
}

// ---- the screen ----

void CustomizationCharacterUISelectCharacter::OnEnable() {
  if (ConfirmButton)
    _confirmListener = ConfirmButton->onClick.Add(
        clay::Owned(this, &CustomizationCharacterUISelectCharacter::ConfirmButtonOnClick));
  StartCoroutine(SoundLoop(), kSoundLoop);
  StartHint();
}

void CustomizationCharacterUISelectCharacter::OnDisable() {
  if (ConfirmButton && _confirmListener) ConfirmButton->onClick.Remove(_confirmListener);
  _confirmListener = 0;
  StopHint();
}

clay::Routine CustomizationCharacterUISelectCharacter::HintLoop() {
  co_await clay::Seconds(kHintWait);
  while (true) {
    // Tells whether this pass found a chef to point at. A pass without one reaches no co_await, so
    // going round again would spin without yielding; the loop ends instead.
    bool shown = false;
    for (auto& item : Items) {
      if (!item || !item->ClickTriggerObject || !item->ClickTriggerObject->ActiveInHierarchy()) continue;
      if (!Hint) co_return;
      // The target is set before the hand is shown, so it does not come up at the previous chef.
      Hint->Target = clay::Ref<clay::Transform>(&item->ClickTriggerObject->GetTransform());
      Hint->GetObject().SetActive(true);
      shown = true;
      co_await clay::Seconds(kHintEach);
    }
    if (!shown) break;
  }
  if (Hint) Hint->GetObject().SetActive(false);
}

void CustomizationCharacterUISelectCharacter::StartHint() {
  // OnEnable and Init both come here, so a loop already waiting is ended first and the wait starts
  // again from zero.
  StopHint();
  // The hand points only at chefs that take a tap: none while the chef-change mode opens the editor.
  if (!GetObject().ActiveInHierarchy()) return;
  StartCoroutine(HintLoop(), kHintLoop);
}

void CustomizationCharacterUISelectCharacter::StopHint() {
  StopCoroutine(kHintLoop);
  // A loop stopped in the middle of a wait does not reach its own last line, so the hand is hidden
  // here too.
  if (Hint) Hint->GetObject().SetActive(false);
}

clay::Routine CustomizationCharacterUISelectCharacter::SoundLoop() {
  while (true) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS20072);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS20092);
    co_await clay::Seconds(kGreetingPause);
  }
}

void CustomizationCharacterUISelectCharacter::StopSoundLoop() {
  // Ending the coroutine only prevents the next round; the sounds already begun need the second
  // call.
  StopCoroutine(kSoundLoop);
  AudioPlayManager::StopEffectSound();
}

void CustomizationCharacterUISelectCharacter::Init() {
  if (isForceInit) {
    // Back from the editor in the chef-change mode: the player's own chef stays alone, tappable to be
    // dressed again and pointed at by the hand, beside the way back to the map.
    if (_selectedItem) {
      _selectedItem->SetSelectCallback({this, &CustomizationCharacterUISelectCharacter::SelectCharacter});
      _selectedItem->EnableClick();
    }
    if (ReturnButton) ReturnButton->GetObject().SetActive(true);
    StartHint();
    return;
  }
  for (auto& item : Items) {
    if (!item) continue;
    item->SetSelectCallback({this, &CustomizationCharacterUISelectCharacter::SelectCharacter});
    item->UnselectedState();
    item->Show();
    item->EnableClick();
  }
  // A tap calls ConfirmButtonOnClick by itself, so the choice needs no second press.
  if (ConfirmButton) ConfirmButton->GetObject().SetActive(false);
  if (ReturnButton) ReturnButton->GetObject().SetActive(true);
  StartHint();
}

void CustomizationCharacterUISelectCharacter::SelectCharacter(Item* item) {
  CollectingManager::SendEvent(EventCollectType::角色选择页面角色_点击);
  CollectingManager::SendEventEnd(EventCollectType::角色选择页面);
  CollectingManager::SendEventBegin(EventCollectType::角色编辑页面);
  if (auto* welcome = WelcomeSceneManager::Instance())
    welcome->CurrentSceneType = EventCollectType::角色编辑页面;
  for (auto& other : Items) {
    if (!other) continue;
    if (other.Get() == item) {
      other->SelectedState(0.5f);
      if (other->Character) other->Character->PlayNormalIdle();
    } else {
      other->UnselectedState();
    }
  }
  StopSoundLoop();
  StopHint();
  // Must be set before the next call, which does nothing without a pick.
  _selectedItem = item;
  ConfirmButtonOnClick();
}

void CustomizationCharacterUISelectCharacter::ConfirmButtonOnClick() {
  if (!_selectedItem) return;
  for (auto& item : Items) {
    if (!item) continue;
    if (item != _selectedItem) item->Hide();
    // The picked chef loses its tap area as well, so a second tap during the camera move does not
    // start the choice again.
    item->DisableClick();
  }
  auto* camera = CustomizationCharacterCameraManager::Instance();
  auto open = clay::Owned(this, [this] {
    if (_selectedItem) _confirmCallback(_selectedItem->Character.Get());
  });
  glm::vec3 at = _selectedItem->LookAtPoint ? _selectedItem->LookAtPoint->Position()
                                            : _selectedItem->GetTransform().Position();
  if (camera)
    camera->LookAtCharacter(at, open);
  else
    open();
}

void CustomizationCharacterUISelectCharacter::SelectCharacterInMaochoice(
    Configs::Character::CharacterSex sex) {
  isForceInit = true;
  for (auto& item : Items) {
    if (!item) continue;
    item->DisableClick();
    // A chef without a model counts as no match and is hidden.
    if (item->Character && item->Character->Sex == sex) {
      item->SelectedState(0);
      item->Character->PlayNormalIdle();
      _selectedItem = item;
    } else {
      item->Hide();
    }
  }
  StopSoundLoop();
  StopHint();
  if (!_selectedItem) return;
  auto open = clay::Owned(this, [this] {
    if (_selectedItem) _confirmCallback(_selectedItem->Character.Get());
  });
  glm::vec3 at = _selectedItem->LookAtPoint ? _selectedItem->LookAtPoint->Position()
                                            : _selectedItem->GetTransform().Position();
  if (auto* camera = CustomizationCharacterCameraManager::Instance())
    camera->LookAtCharacterWithoutAnima(at, open);
  else
    open();
}

}  // namespace Pantrovia::Customization
