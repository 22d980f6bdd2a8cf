/*
 * Keeps the cooking steps, the order lines and the camera in line with fires at the stations. An
 * alarm marks the step at its station; if it turns into a fire, that step is thrown away and,
 * outside a challenge, the other unfinished steps are suspended. BeforeVeryGetFire saves the
 * camera and PutOutAllFire restores it, so the first has to run before anything moves the camera
 * for the fire. Spreading works on neighbours in CookPlaceList, whose order therefore matters.
 */
#include "game/cook/kitchen/kitchen_fire.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/fire/fire_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_burn.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_profile.h"

namespace Pantrovia::Cook {

void KitchenFire::CookPlaceFireAlarm(CookPlaceBase* cp) {
  ++_fireHintCount;
  // Searched from the newest record, because a station can have older records from earlier steps;
  // only the latest is marked.
  for (auto it = _kitchen.Steps().Records().rbegin(); it != _kitchen.Steps().Records().rend(); ++it)
    if ((*it)->CookPlace.Get() == cp) {
      if ((*it)->Order && (*it)->Order->Order) (*it)->Order->Order->SetStepFireHintInfo(true);
      if ((*it)->StepItem) (*it)->StepItem->SetFireHint();
      return;
    }
}

void KitchenFire::CookPlaceStopFireAlarm(CookPlaceBase* cp) {
  // Never goes below zero, so a surplus stop cannot cancel out a later alarm.
  if (_fireHintCount > 0) --_fireHintCount;
  for (auto it = _kitchen.Steps().Records().rbegin(); it != _kitchen.Steps().Records().rend(); ++it)
    if ((*it)->CookPlace.Get() == cp) {
      if ((*it)->StepItem) (*it)->StepItem->FreeFromFire();
      // The line's warning goes off once no station of the kitchen is still in alarm.
      FireControl* fire = _kitchen.IsChallenge() ? nullptr : FireControl::Instance();
      // Outside a challenge FireControl's count decides if there is one; otherwise the count kept
      // here does. With two stations in alarm, the first stop leaves 1 and the warning stays on.
      int left = fire ? fire->FireHintCount() : _fireHintCount;
      if (left <= 0 && (*it)->Order && (*it)->Order->Order) (*it)->Order->Order->SetStepFireHintInfo(false);
      return;
    }
}

void KitchenFire::BeforeVeryGetFire() {
  _kitchen.IsOnFire = true;
  // A challenge keeps its camera and drawer; PutOutAllFire skips the same parts, so nothing
  // unsaved is restored.
  if (_kitchen.IsChallenge()) return;
  if (clay::Camera* cam = KitchenCamera::Main()) {
    _beforeFireCamPos = cam->GetTransform().Position();
    _beforeFireCamRot = cam->GetTransform().EulerAngles();
    _beforeFireCamFieldOfView = cam->fieldOfView;
    _beforeFireCamNear = cam->nearClip;
  }
  if (auto* drawer = _kitchen.CookerDrawer()) drawer->HideCooker();
  _kitchen.FixCookerRot();
}

void KitchenFire::FireBreaksOut() {
  _kitchen.HideOrder();
  _kitchen.IsOnFire = true;
  if (_kitchen._areaControl) _kitchen._areaControl->StopWork(false);
}

void KitchenFire::CookPlaceGetFire(CookPlaceBase* cp) {
  if (auto* burn = CookPlaceGetBurnControl::Current(); burn && _kitchen._areaControl) {
    auto& places = _kitchen._areaControl->CookPlaceList;
    // The burn display goes by the station's index in the list, not by the station itself.
    for (int k = 0; k < int(places.size()); ++k)
      if (places[size_t(k)].Get() == cp) burn->ShowBurn(k);
  }
  // Runs backwards so that erasing is harmless to the loop: removing index 1 of three shifts only
  // index 2, which has been visited, and the loop goes on with 0.
  for (size_t i = _kitchen.Steps().Records().size(); i-- > 0;) {
    // A copy, not a reference, because info is compared with the current step after its record has
    // been erased.
    auto info = _kitchen.Steps().Records()[i];
    if (info->IsStepDone) continue;
    if (info->CookPlace.Get() == cp) {
      // The burnt step is lost: its item can be cooked again from the beginning.
      if (info->CookStepControl) info->CookStepControl->DestroyStep();
      if (cp) cp->SetDone();
      if (info->StepItem) info->StepItem->SetReadyToCook(true);
      // The alarm has ended in the fire: the line warns no more once no other station is in alarm.
      FireControl* fire = _kitchen.IsChallenge() ? nullptr : FireControl::Instance();
      if ((!fire || fire->FireHintCount() <= 0) && info->Order && info->Order->Order)
        info->Order->Order->SetStepFireHintInfo(false);
      _kitchen.Steps().Records().erase(_kitchen.Steps().Records().begin() + std::ptrdiff_t(i));
      if (_kitchen.Steps().Current() == info) _kitchen.Steps().SetCurrent(nullptr);
    } else if (!_kitchen.IsChallenge() && info->CookStepControl) {
      // Steps at other stations are kept and only paused; PutOutAllFire calls GoOnCook once the
      // fire is over.
      info->CookStepControl->Suspend();
    }
  }
}

// Chooses which neighbour the fire at cp spreads to next. A neighbour is open if it exists, is not
// burning and is not fire free. An end station has one candidate, and -1 means there is nowhere to
// spread, as with a single station.
void KitchenFire::CookPlaceStartToInfect(CookPlaceBase* cp) {
  if (!_kitchen._areaControl || !cp) return;
  auto& places = _kitchen._areaControl->CookPlaceList;
  int n = int(places.size()), i = -1;
  for (int k = 0; k < n; ++k)
    if (places[k].Get() == cp) i = k;
  if (i < 0) return;
  auto open = [&](int k) {
    return k >= 0 && k < n && places[k] && !places[k]->IsOnFire && !places[k]->IsFireFree;
  };
  int target = -1;
  if (i == 0) {
    target = open(1) ? 1 : -1;
  } else if (i == n - 1) {
    target = open(i - 1) ? i - 1 : -1;
  } else if (!open(i - 1)) {
    target = open(i + 1) ? i + 1 : -1;
  } else if (!open(i + 1)) {
    target = i - 1;
  } else {
    // Both sides are open here, so chance decides: station 2 aims at 1 or 3.
    target = clay::Random::Range(0, 2) == 0 ? i - 1 : i + 1;
  }
  cp->SetInfectTarget(target);
}

void KitchenFire::GetOnFireOverTime(CookPlaceBase* cp, int target) {
  if (_kitchen._areaControl && target >= 0 && target < int(_kitchen._areaControl->CookPlaceList.size()))
    if (auto* next = _kitchen._areaControl->CookPlaceList[target].Get()) next->GetOnFire();
  // Chosen anew after the neighbour was set on fire, so the pick goes by the stations' state after
  // that. A target of -1 lights nothing but still leads to a new choice.
  CookPlaceStartToInfect(cp);
}

void KitchenFire::PutOutFireOnePlace(CookPlaceBase* cp, bool isCanInfect) {
  if (!cp) return;
  cp->PutOutFire(isCanInfect);
  if (!isCanInfect || !_kitchen._areaControl) return;
  auto& places = _kitchen._areaControl->CookPlaceList;
  for (int k = 0; k < int(places.size()); ++k)
    if (places[k].Get() == cp) {
      // The station can catch fire again, so its neighbours are aimed back at it: putting out
      // station 2 gives stations 1 and 3 the target 2.
      if (k > 0 && places[k - 1]) places[k - 1]->SetInfectTarget(k);
      if (k + 1 < int(places.size()) && places[k + 1]) places[k + 1]->SetInfectTarget(k);
    }
}

void KitchenFire::PutOutAllFire() {
  _kitchen.IsOnFire = false;
  if (!_kitchen.IsChallenge()) {
    if (auto* drawer = _kitchen.CookerDrawer()) drawer->ShowCooker();
    const RestaurantProfile& profile = RestaurantProfile::Of(_kitchen.RestaurantType);
    (_kitchen.Clock().IsUrgent() ? profile.KitchenUrgentMusic : profile.KitchenMusic).Play();
    if (clay::Camera* cam = KitchenCamera::Main()) {
      // Puts back the position, angles, field of view and near plane saved by BeforeVeryGetFire.
      cam->GetTransform().SetPosition(_beforeFireCamPos);
      cam->GetTransform().SetEulerAngles(_beforeFireCamRot);
      cam->fieldOfView = _beforeFireCamFieldOfView;
      cam->nearClip = _beforeFireCamNear;
    }
    if (_kitchen._areaControl) _kitchen._areaControl->ResetCookerRot();
  }
  _kitchen.Steps().GoOnCook(false);
  // The board the fire took away comes back, its countdown running again.
  if (auto* board = AllOrderManager::Current()) {
    board->Show(true);
    board->SlideCoinContainer(false);
  }
  _kitchen.Clock().ShowDueReminder("从着火退出, 显示提示!!!");
  if (auto* burn = CookPlaceGetBurnControl::Current()) burn->SetAllNormal();
}

}  // namespace Pantrovia::Cook
