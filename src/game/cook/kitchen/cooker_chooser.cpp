// The kitchen controller's cooker chooser: choosing a cooker from the drawer suspends the kitchen, and a
// step that waits for a cooker starts by itself once one is put.
#include "game/cook/kitchen/cooker_chooser.h"

#include "engine/base/log.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"

namespace Pantrovia::Cook {

// ---- cooker chooser ----

void CookerChooser::SetCookerDrawer(ICookerDrawer* drawer) {
  _drawer = drawer;
  // A drawer that is not a component leaves this reference empty, and CookerDrawer() then returns
  // the raw pointer as it is. For a component, the reference is how CookerDrawer() notices that
  // the drawer is gone.
  _drawerComponent = dynamic_cast<clay::Component*>(drawer);
}

// Returns false, with the kitchen left as it was, when no chooser can open. The tutorial flag lets
// the drawer open even while it is not taking input.
bool CookerChooser::TryOpenCookerChooser(Pantrovia::CookType type, bool isStepWait) {
  if (!_kitchen.Lessons().IsNeedChooseCookerGuide && !(CookerDrawer() && CookerDrawer()->IsWork()))
    return false;
  // Still needed after the test above, which the tutorial flag passes without looking for a
  // drawer.
  if (!CookerDrawer()) return false;
  clay::LogInfo("尝试展开厨具选择!!!");
  SetInChooseCookerMode();
  Pantrovia::CookerType kind = CookerKindFor(type);
  // Cut and drink are left out because CookerKindFor maps them to the pot, and the step would seem
  // to wait for one.
  if (isStepWait && type != Pantrovia::CookType::切 && type != Pantrovia::CookType::饮料机)
    _waitingForCookerType = kind;
  if (_kitchen.Lessons().IsNeedChooseCookerGuide)
    CookerDrawer()->OpenCookerContainerInGuid(kind);
  else
    CookerDrawer()->OpenButtonContainer(kind, true, false, true);
  return true;
}

void CookerChooser::SetInChooseCookerMode() {
  if (_kitchen._areaControl) {
    _kitchen._areaControl->StartChooseCooker();
    _kitchen._areaControl->StopWork(true);
  }
  // The area calls above repeat on every entry, but the rest runs once per opening. A second pass
  // would suspend the steps again and forget that a cooker had already been put.
  if (_isChoosingCooker) return;
  _isChoosingCooker = true;
  _kitchen.Steps().SuspendCook();
  // The board slides away for the coin bar, which shows what the drawer's cookers cost.
  if (auto* board = AllOrderManager::Current()) {
    board->Hide(true);
    board->SlideCoinContainer(true);
  }
  _isPutCookerThisTime = false;
}

void CookerChooser::OnOpenCookerChooser(bool isOpenSelf) {
  if (!CookerDrawer() || !CookerDrawer()->IsWork()) return;
  SetInChooseCookerMode();
  if (isOpenSelf && _kitchen._areaControl)
    CookerDrawer()->OpenButtonContainer(CookerKindFor(_kitchen._areaControl->GetNearestCookType()), true,
                                        false, false);
}

// Turning to another kind gives up the wait: if a step waits for 锅 and 烤箱 is chosen, it will not
// start by itself.
void CookerChooser::OnChooseCookerType(Pantrovia::CookerType cookerType) {
  if (_kitchen._areaControl) _kitchen._areaControl->OnChooseCookerType(cookerType);
  if (_waitingForCooker && cookerType != _waitingForCookerType) StopWaitForCooker();
}

void CookerChooser::OnSelectCooker(clay::Object* cooker) {
  if (!cooker || !_kitchen._areaControl) return;
  const std::string& name = cooker->Name();
  // Boiling is the fallback for a name that holds none of the three words below.
  Pantrovia::CookType type = Pantrovia::CookType::煮;
  if (name.find("油炸") != std::string::npos)
    type = Pantrovia::CookType::油炸;
  else if (name.find("烤箱") != std::string::npos)
    type = Pantrovia::CookType::烤箱;
  else if (name.find("铁板") != std::string::npos)
    type = Pantrovia::CookType::铁板;
  _kitchen._areaControl->RefrehCookerHint(cooker, type);
}

void CookerChooser::DropCooker() {
  if (_kitchen._areaControl) _kitchen._areaControl->DropCooker();
}

void CookerChooser::OnCloseCookerChooser() { DropCooker(); }

void CookerChooser::OnPutCooker(CookPlaceBase* cookPlace) {
  if (cookPlace) cookPlace->SetPutCookerCallback(nullptr);
  // Must be set before ForceQuit, which by its interface calls EndChooseCooker, and that reads the
  // flag to decide whether the waiting step starts.
  _isPutCookerThisTime = true;
  if (_waitingForCooker && CookerDrawer()) CookerDrawer()->ForceQuit();
}

void CookerChooser::StopWaitForCooker() { _waitingForCooker = nullptr; }

// Keeps the step and asks each empty station of its cook type to report a put cooker. `info` must
// not be null. The awaited kind is not set here but by TryOpenCookerChooser with `isStepWait`.
void CookerChooser::WaitForCooker(std::shared_ptr<CookStepInfo> info) {
  _waitingForCooker = info;
  if (_kitchen._areaControl && info->StepItem && info->StepItem->Step())
    for (auto* empty : _kitchen._areaControl->FindEmptyCookPlace(info->StepItem->Step()->StepCookType))
      empty->SetPutCookerCallback({&_kitchen, [this](CookPlaceBase* cp) { OnPutCooker(cp); }});
}

// Undoes SetInChooseCookerMode: camera, steps, area and board come back in turn. A waiting step
// starts only if a cooker was put during this opening.
void CookerChooser::EndChooseCooker() {
  bool goBack = true;
  if (_waitingForCooker && _isPutCookerThisTime) {
    // The waiting step starts at the new cooker's station, not back where the camera was.
    OrderItem* order = _waitingForCooker->Order.Get();
    // Slip and item are read out before StopWaitForCooker, which clears the pointer they are
    // reached through.
    CookStepItem* item = _waitingForCooker->StepItem.Get();
    StopWaitForCooker();
    // Cleared before the step is chosen, so that IsChoosingCooker() already answers false during
    // that call.
    _isChoosingCooker = false;
    _kitchen.Steps().ChooseCookStep(order, item);
    goBack = false;
  }
  // `goBack` is false only when the waiting step was just started.
  if (_kitchen._areaControl) _kitchen._areaControl->StopChooseCooker(goBack);
  _isChoosingCooker = false;
  _kitchen.Steps().GoOnCook(false);
  if (_kitchen._areaControl) _kitchen._areaControl->StartWork(false);
  if (auto* board = AllOrderManager::Current()) {
    board->Show(true);
    board->SlideCoinContainer(false);
  }
  _kitchen.Clock().ShowDueReminder("从厨具选择退出, 显示提示!!!");
}

}  // namespace Pantrovia::Cook
