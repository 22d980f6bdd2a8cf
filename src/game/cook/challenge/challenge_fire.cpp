/*
 * Takes a station from alarm through fire to burn-out. StartFireAlarm and AllClear keep the alarm
 * list, and the shared shine and loop sound may stop only when it is empty. GetOnFire burns a
 * station through Burn and StartBurnOut, or queues it while IsCaughtFire is set. The delayed
 * FireDispear puts the fire out and hands over to the next queued station. Blocked input and
 * stopped area work last through that whole chain and end once no queued station is still on fire.
 */
#include "game/cook/challenge/challenge_fire.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/transform_extension.h"
#include "game/cook/challenge/challenge_ai.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
void Remove(std::vector<clay::Ref<CookPlaceBase>>& list, CookPlaceBase* cp) {
  // Null entries go too, so they cannot keep the list non-empty and the alarm running.
  std::erase_if(list, [cp](const clay::Ref<CookPlaceBase>& r) { return !r || r.Get() == cp; });
}
bool IsShowRed() {
  auto* timer = ChallengeTimeCounter::Current();
  return timer && timer->IsShowRed;
}
}  // namespace

CookChallengeFireControl* CookChallengeFireControl::Current() {
  for (auto* c : clay::Object::FindObjectsOfType<CookChallengeFireControl>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void CookChallengeFireControl::OnDestroy() {
  // The delayed call uses `this`, so it is cancelled before the control goes.
  _burnOut.Kill();
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS14001, true);
  Singleton<CookChallengeFireControl>::OnDestroy();
}

void CookChallengeFireControl::StartFireAlarm(CookPlaceBase* cp) {
  if (!cp) return;
  // Removing first keeps a repeated alarm to one entry, so FireHintCount counts stations, not
  // calls.
  Remove(_almostGetFirePlaceList, cp);
  _almostGetFirePlaceList.emplace_back(cp);
  if (auto* kitchen = CookManager::Current()) kitchen->CookPlaceFireAlarm(cp);
  if (ShineRedEffect) ShineRedEffect->SetActive(true);
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS14001);
}

void CookChallengeFireControl::QuietAlarm() {
  // Shine and sound serve all stations together: they stay while another station is in alarm or
  // the timer asks for red.
  if (!_almostGetFirePlaceList.empty() || IsShowRed()) return;
  if (ShineRedEffect) ShineRedEffect->SetActive(false);
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS14001);
}

void CookChallengeFireControl::AllClear(CookPlaceBase* cp) {
  // The removal must come first, because QuietAlarm tests the list.
  Remove(_almostGetFirePlaceList, cp);
  QuietAlarm();
  if (auto* kitchen = CookManager::Current()) kitchen->CookPlaceStopFireAlarm(cp);
}

void CookChallengeFireControl::GetOnFire(CookPlaceBase* cp) {
  if (!cp) return;
  if (IsCaughtFire) {
    // One fire burns at a time: this station burns once the first has gone out.
    if (cp != _currentGetFirePlace.Get() &&
        std::none_of(_waitingFirePlaces.begin(), _waitingFirePlaces.end(),
                     [cp](const clay::Ref<CookPlaceBase>& r) { return r.Get() == cp; }))
      _waitingFirePlaces.emplace_back(cp);
    return;
  }
  Burn(cp);
}

void CookChallengeFireControl::Burn(CookPlaceBase* cp) {
  _currentGetFirePlace = cp;
  // Set before the camera move below, so a station catching fire during that move is queued.
  IsCaughtFire = true;
  CollectingManager::SendEvent(EventCollectType::自己做菜_着火);
  Remove(_almostGetFirePlaceList, cp);
  QuietAlarm();
  if (BlockBoard) BlockBoard->SetActive(true);
  auto* kitchen = CookManager::Current();
  CookAreaController* area = kitchen ? kitchen->_areaControl.Get() : nullptr;
  if (area) area->StopWork(false);
  // A station at the screen's side is brought into view first.
  clay::Camera* cam = KitchenCamera::Main();
  if (cam && area && cp->FirePoint) {
    glm::vec3 screen = cam->WorldToScreenPoint(cp->FirePoint->Position());
    float width = float(clay::Screen::Width());
    // On a view 1920 wide, x = 50 or x = 1850 moves the camera first, while x = 960 burns at once.
    if (screen.x < kScreenMargin || screen.x > width - kScreenMargin) {
      clay::Ref<CookPlaceBase> place(cp);
      // The burn-out starts when the move ends. By then the station may be gone or no longer the
      // current one, so both are checked again.
      area->FocusOnCookPlace(cp, false,
                             {this,
                              [this, place] {
                                if (place && IsCaughtFire && _currentGetFirePlace.Get() == place.Get())
                                  StartBurnOut(place.Get());
                              }},
                             true);
      return;
    }
  }
  StartBurnOut(cp);
}

void CookChallengeFireControl::StartBurnOut(CookPlaceBase* cp) {
  _burnOut.Kill();
  // Started even without an effect or FirePoint, so the fire still ends.
  _burnOut = clay::DelayedCall(this, kBurnSeconds, [this] { FireDispear(); });
  if (FireEffect && cp->FirePoint) {
    FireEffect->GetObject().SetActive(true);
    FireEffect->GetObject().SetParent(&cp->FirePoint->GetObject(), false);
    MVTools::Extension::TransformExtension::Reset(*FireEffect);
    if (FireEffect->GetObject().ChildCount() > 0)
      if (auto* ps = FireEffect->GetObject().Child(0).GetComponent<clay::ParticleSystem>()) ps->Play();
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS15007);
  if (auto* kitchen = CookManager::Current()) {
    kitchen->BeforeVeryGetFire();
    kitchen->CookPlaceGetFire(cp);
  }
}

void CookChallengeFireControl::FireDispear() {
  auto* kitchen = CookManager::Current();
  if (kitchen && _currentGetFirePlace) kitchen->PutOutFireOnePlace(_currentGetFirePlace.Get(), false);
  _currentGetFirePlace = nullptr;
  IsCaughtFire = false;
  // A station that caught fire meanwhile burns now, with its step.
  while (!_waitingFirePlaces.empty()) {
    // Copied before the erase, which would invalidate a reference to the front element.
    clay::Ref<CookPlaceBase> next = _waitingFirePlaces.front();
    _waitingFirePlaces.erase(_waitingFirePlaces.begin());
    // A station whose fire ended while it waited is dropped.
    if (next && next->IsOnFire) {
      Burn(next.Get());
      return;
    }
  }
  if (kitchen) {
    kitchen->PutOutAllFire();
    if (kitchen->_areaControl) kitchen->_areaControl->StartWork(false);
  }
  if (BlockBoard) BlockBoard->SetActive(false);
}

// Cancels only the timer; IsCaughtFire, the queue and BlockBoard keep their values.
void CookChallengeFireControl::StopFireControl() { _burnOut.Kill(); }

}  // namespace Pantrovia::Cook
