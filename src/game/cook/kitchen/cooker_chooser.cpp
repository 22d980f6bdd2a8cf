// The kitchen controller's cooker chooser and fire hooks: choosing a cooker from the drawer suspends the
// kitchen, and a step that waits for a cooker starts by itself once one is put; the fire marks step
// items, loses the burning station's step, suspends and resumes the others, keeps the camera, and
// decides where it spreads.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/fire/fire_control.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_burn.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {

// ---- cooker chooser ----

bool CookManager::TryOpenCookerChooser(Pantrovia::CookType type, bool isStepWait) {
  if (!IsNeedChooseCookerGuide && !(_drawer && _drawer->IsWork())) return false;
  if (!_drawer) return false;
  clay::LogInfo("尝试展开厨具选择!!!");
  SetInChooseCookerMode();
  Pantrovia::CookerType kind = CookerKindFor(type);
  if (isStepWait && type != Pantrovia::CookType::切 && type != Pantrovia::CookType::饮料机)
    _waitingForCookerType = kind;
  if (IsNeedChooseCookerGuide)
    _drawer->OpenCookerContainerInGuid(kind);
  else
    _drawer->OpenButtonContainer(kind, true, false, true);
  return true;
}

void CookManager::SetInChooseCookerMode() {
  if (_areaControl) {
    _areaControl->StartChooseCooker();
    _areaControl->StopWork(true);
  }
  if (_isChoosingCooker) return;
  _isChoosingCooker = true;
  SuspendCook();
  // The board slides away for the coin bar, which shows what the drawer's cookers cost.
  if (auto* board = AllOrderManager::Current()) {
    board->Hide(true);
    board->SlideCoinContainer(true);
  }
  _isPutCookerThisTime = false;
}

void CookManager::OnOpenCookerChooser(bool isOpenSelf) {
  if (!_drawer || !_drawer->IsWork()) return;
  SetInChooseCookerMode();
  if (isOpenSelf && _areaControl)
    _drawer->OpenButtonContainer(CookerKindFor(_areaControl->GetNearestCookType()), true, false, false);
}

void CookManager::OnChooseCookerType(Pantrovia::CookerType cookerType) {
  if (_areaControl) _areaControl->OnChooseCookerType(cookerType);
  if (_waitingForCooker && cookerType != _waitingForCookerType) StopWaitForCooker();
}

void CookManager::OnSelectCooker(clay::Object* cooker) {
  if (!cooker || !_areaControl) return;
  const std::string& name = cooker->Name();
  Pantrovia::CookType type = Pantrovia::CookType::煮;
  if (name.find("油炸") != std::string::npos)
    type = Pantrovia::CookType::油炸;
  else if (name.find("烤箱") != std::string::npos)
    type = Pantrovia::CookType::烤箱;
  else if (name.find("铁板") != std::string::npos)
    type = Pantrovia::CookType::铁板;
  _areaControl->RefrehCookerHint(cooker, type);
}

void CookManager::DropCooker() {
  if (_areaControl) _areaControl->DropCooker();
}

void CookManager::OnCloseCookerChooser() { DropCooker(); }

void CookManager::OnPutCooker(CookPlaceBase* cookPlace) {
  if (cookPlace) cookPlace->SetPutCookerCallback(nullptr);
  _isPutCookerThisTime = true;
  if (_waitingForCooker && _drawer) _drawer->ForceQuit();
}

void CookManager::StopWaitForCooker() { _waitingForCooker = nullptr; }

void CookManager::EndChooseCooker() {
  bool goBack = true;
  if (_waitingForCooker && _isPutCookerThisTime) {
    // The waiting step starts at the new cooker's station, not back where the camera was.
    OrderItem* order = _waitingForCooker->Order.Get();
    CookStepItem* item = _waitingForCooker->StepItem.Get();
    StopWaitForCooker();
    _isChoosingCooker = false;
    ChooseCookStep(order, item);
    goBack = false;
  }
  if (_areaControl) _areaControl->StopChooseCooker(goBack);
  _isChoosingCooker = false;
  GoOnCook(false);
  if (_areaControl) _areaControl->StartWork(false);
  if (auto* board = AllOrderManager::Current()) {
    board->Show(true);
    board->SlideCoinContainer(false);
  }
  if (!IsChallenge() && _isWaitToShowRemind) {
    clay::LogInfo("从厨具选择退出, 显示提示!!!");
    TryShowReminder();
  }
}

// ---- fire hooks ----

void CookManager::CookPlaceFireAlarm(CookPlaceBase* cp) {
  ++_fireHintCount;
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if ((*it)->CookPlace.Get() == cp) {
      if ((*it)->Order && (*it)->Order->Order) (*it)->Order->Order->SetStepFireHintInfo(true);
      if ((*it)->StepItem) (*it)->StepItem->SetFireHint();
      return;
    }
}

void CookManager::CookPlaceStopFireAlarm(CookPlaceBase* cp) {
  if (_fireHintCount > 0) --_fireHintCount;
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if ((*it)->CookPlace.Get() == cp) {
      if ((*it)->StepItem) (*it)->StepItem->FreeFromFire();
      // The line's warning goes off once no station of the kitchen is still in alarm.
      FireControl* fire = IsChallenge() ? nullptr : FireControl::Instance();
      int left = fire ? fire->FireHintCount() : _fireHintCount;
      if (left <= 0 && (*it)->Order && (*it)->Order->Order) (*it)->Order->Order->SetStepFireHintInfo(false);
      return;
    }
}

void CookManager::ShowOrder() {
  if (auto* board = AllOrderManager::Current()) board->Show(false);
}

void CookManager::BeforeVeryGetFire() {
  IsOnFire = true;
  if (IsChallenge()) return;
  if (clay::Camera* cam = KitchenCamera::Main()) {
    _beforeFireCamPos = cam->GetTransform().Position();
    _beforeFireCamRot = cam->GetTransform().EulerAngles();
    _beforeFireCamFieldOfView = cam->fieldOfView;
    _beforeFireCamNear = cam->nearClip;
  }
  if (_drawer) _drawer->HideCooker();
  FixCookerRot();
}

void CookManager::FireBreaksOut() {
  HideOrder();
  IsOnFire = true;
  if (_areaControl) _areaControl->StopWork(false);
}

void CookManager::LookAtFire(CookPlaceBase* cp) {
  if (_areaControl) _areaControl->FocusOnCookPlace(cp, false, nullptr, true);
}

void CookManager::StationsWorkAfterFire() {
  if (_areaControl) _areaControl->StartWork(false);
}

int CookManager::StationCount() const { return _areaControl ? int(_areaControl->CookPlaceList.size()) : -1; }

std::optional<glm::vec2> CookManager::CameraRange() const {
  if (!_areaControl) return std::nullopt;
  return _areaControl->CameraRange();
}

void CookManager::CookPlaceGetFire(CookPlaceBase* cp) {
  if (auto* burn = CookPlaceGetBurnControl::Current(); burn && _areaControl) {
    auto& places = _areaControl->CookPlaceList;
    for (int k = 0; k < int(places.size()); ++k)
      if (places[size_t(k)].Get() == cp) burn->ShowBurn(k);
  }
  for (size_t i = _cookStepInfoList.size(); i-- > 0;) {
    auto info = _cookStepInfoList[i];
    if (info->IsStepDone) continue;
    if (info->CookPlace.Get() == cp) {
      // The burnt step is lost: its item can be cooked again from the beginning.
      if (info->CookStepControl) info->CookStepControl->DestroyStep();
      if (cp) cp->SetDone();
      if (info->StepItem) info->StepItem->SetReadyToCook(true);
      // The alarm has ended in the fire: the line warns no more once no other station is in alarm.
      FireControl* fire = IsChallenge() ? nullptr : FireControl::Instance();
      if ((!fire || fire->FireHintCount() <= 0) && info->Order && info->Order->Order)
        info->Order->Order->SetStepFireHintInfo(false);
      _cookStepInfoList.erase(_cookStepInfoList.begin() + std::ptrdiff_t(i));
      if (_currentCookStepInfo == info) _currentCookStepInfo = nullptr;
    } else if (!IsChallenge() && info->CookStepControl) {
      info->CookStepControl->Suspend();
    }
  }
}

void CookManager::CookPlaceStartToInfect(CookPlaceBase* cp) {
  if (!_areaControl || !cp) return;
  auto& places = _areaControl->CookPlaceList;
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
    target = clay::Random::Range(0, 2) == 0 ? i - 1 : i + 1;
  }
  cp->SetInfectTarget(target);
}

void CookManager::GetOnFireOverTime(CookPlaceBase* cp, int target) {
  if (_areaControl && target >= 0 && target < int(_areaControl->CookPlaceList.size()))
    if (auto* next = _areaControl->CookPlaceList[target].Get()) next->GetOnFire();
  CookPlaceStartToInfect(cp);
}

void CookManager::PutOutFireOnePlace(CookPlaceBase* cp, bool isCanInfect) {
  if (!cp) return;
  cp->PutOutFire(isCanInfect);
  if (!isCanInfect || !_areaControl) return;
  auto& places = _areaControl->CookPlaceList;
  for (int k = 0; k < int(places.size()); ++k)
    if (places[k].Get() == cp) {
      if (k > 0 && places[k - 1]) places[k - 1]->SetInfectTarget(k);
      if (k + 1 < int(places.size()) && places[k + 1]) places[k + 1]->SetInfectTarget(k);
    }
}

void CookManager::PutOutAllFire() {
  IsOnFire = false;
  if (!IsChallenge()) {
    if (_drawer) _drawer->ShowCooker();
    bool japanese = RestaurantType == Pantrovia::RestaurantType::日式;
    if (japanese)
      AudioPlayManager::PlayBackGround(_isUrgent ? AudioKeys::BGM::BGM17 : AudioKeys::BGM::BGM16,
                                       _isUrgent ? 0.5f : 0, _isUrgent ? 0 : 0.5f);
    else if (RestaurantType == Pantrovia::RestaurantType::西式)
      AudioPlayManager::PlayBackGround(_isUrgent ? AudioKeys::BGM::BGM02_2 : AudioKeys::BGM::BGM02_1, 0,
                                       0.2f);
    if (clay::Camera* cam = KitchenCamera::Main()) {
      cam->GetTransform().SetPosition(_beforeFireCamPos);
      cam->GetTransform().SetEulerAngles(_beforeFireCamRot);
      cam->fieldOfView = _beforeFireCamFieldOfView;
      cam->nearClip = _beforeFireCamNear;
    }
    if (_areaControl) _areaControl->ResetCookerRot();
  }
  GoOnCook(false);
  // The board the fire took away comes back, its countdown running again.
  if (auto* board = AllOrderManager::Current()) {
    board->Show(true);
    board->SlideCoinContainer(false);
  }
  if (!IsChallenge() && _isWaitToShowRemind) {
    clay::LogInfo("从着火退出, 显示提示!!!");
    TryShowReminder();
  }
  if (auto* burn = CookPlaceGetBurnControl::Current()) burn->SetAllNormal();
}

void CookManager::GuideFireHint(CookPlaceBase* cp) {
  std::shared_ptr<CookStepInfo> hinted;
  for (auto& info : _cookStepInfoList) {
    // Records of finished steps have no object left to hold, nor food to save.
    if (info->IsStepDone || !info->CookStepControl) continue;
    if (info->CookPlace.Get() == cp) {
      hinted = info;
      break;
    }
    info->CookStepControl->Suspend();
  }
  if (!hinted || !cp) return;
  _fireHint = hinted;
  CookStepControlBase* step = hinted->CookStepControl.Get();
  FocusToCookPlaceWaitToOperate(step);
  if (_drawer) _drawer->HideCooker();
  // The board slides away and the order's clock stands while the chef teaches.
  if (auto* board = AllOrderManager::Current()) board->Hide(true);
  _isPause = true;
  _fireGuideGestureHintRoutine.Stop();
  if (cp->CookPlaceCookType == Pantrovia::CookType::铁板) {
    // On the iron plate the food is saved by turning it over: a hand shows the upward swipe.
    float voice = CharacterSoundControl::PlayGetFireGuide2(ChefSex);
    clay::LogInfo("着火引导: 翻面 {}", voice);
    step->StopShowGestureHint = true;
    _fireGuideGestureHintRoutine = StartCoroutine(ShowGestureHintForFire(clay::Ref<CookPlaceBase>(cp)));
  } else {
    CharacterSoundControl::PlayGetFireGuide(ChefSex);
  }
  IsWaitForFlipOrDone = true;
}

clay::Routine CookManager::ShowGestureHintForFire(clay::Ref<CookPlaceBase> cp) {
  while (cp) {
    auto* hand = GestureHintControl::Current();
    clay::Camera* camera = KitchenCamera::Main();
    if (hand && camera)
      hand->ShowDirectionGestureHint({0, 1, 0},
                                     glm::vec2(camera->WorldToScreenPoint(cp->GetCookerPoint().Position())));
    co_await clay::Seconds(kFireHintEvery);
  }
}

}  // namespace Pantrovia::Cook
