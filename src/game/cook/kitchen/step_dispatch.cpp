/*
 * Starts the step behind a tapped card at a free station and follows it until its result is
 * collected. ChooseCookStep adds an entry to _cookStepInfoList, puts the step's object on the
 * station and sends the camera there; the step is initialised in the camera's callback.
 * OnCookStepDone stores the result on the entry, and TakeResults later hands over and removes the
 * entries of one slip. _currentCookStepInfo is kept apart from the list: it is the last card
 * chosen, even when that card found no station.
 */
#include "game/cook/kitchen/step_dispatch.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
// The chef's line for a cook type whose stations are all busy: male, female.
std::pair<const char*, const char*> BusyVoice(Pantrovia::CookType t) {
  using namespace AudioKeys::Voice;
  switch (t) {
    case Pantrovia::CookType::切:
      return {v01039, v01040};
    case Pantrovia::CookType::煮:
      return {v01009, v01027};
    case Pantrovia::CookType::油炸:
      return {v01010, v01028};
    case Pantrovia::CookType::铁板:
      return {v01011, v01029};
    case Pantrovia::CookType::烤箱:
      return {v01008, v01026};
    // Other types have no line; the caller checks for null and plays nothing.
    default:
      return {nullptr, nullptr};
  }
}
}  // namespace

// An entry without a control counts as not running, so a caller that tests this first can use the
// control.
bool CookStepInfo::IsRunning() const { return !IsStepDone && CookStepControl; }

std::shared_ptr<CookStepInfo> StepDispatch::FindInfo(const CookStepControlBase* step) const {
  for (auto& info : _cookStepInfoList)
    if (info->CookStepControl.Get() == step) return info;
  return nullptr;
}

// Ends in one of four ways: the camera returns to a step already listed, a new step starts, the
// chef says that the stations are busy, or the step waits for a cooker. Without an area controller
// no step starts.
void StepDispatch::ChooseCookStep(OrderItem* order, CookStepItem* cookStepItem) {
  if (!order || !cookStepItem || !cookStepItem->Step()) return;
  CookAreaController* area = _kitchen._areaControl.Get();
  auto info = std::make_shared<CookStepInfo>();
  info->Order = order;
  info->StepItem = cookStepItem;
  // For a card already listed this fresh entry stands in until the camera callback swaps in the
  // listed one. Both name the same slip, which is what the readers of the current entry use.
  _currentCookStepInfo = info;
  OrderManager* line = order->Order.Get();

  for (auto& running : _cookStepInfoList)
    if (running->Order.Get() == order && running->StepItem.Get() == cookStepItem) {
      // The step runs already: only the camera goes there.
      if (area && running->CookPlace)
        area->FocusOnCookPlace(running->CookPlace.Get(), false,
                               {&_kitchen, [running, this] { _currentCookStepInfo = running; }}, true);
      if (line) line->StopShakeItems();
      return;
    }

  if (_kitchen.Lessons().IsWaitToClickStepItem) _kitchen.FinishMultiOperatio();
  const CookStep& step = *cookStepItem->Step();
  CookPlaceBase* place = area ? area->FindAvailableCookPlace(step.StepCookType) : nullptr;
  if (place) {
    if (_kitchen.IsNeedGuide() || _kitchen.Lessons().IsGuideSecondDayFirstDish)
      if (auto* board = AllOrderManager::Current()) board->SlideOutForStep();
    info->CookPlace = place;
    // Listed before the template is loaded, so the failure path below has to take the entry out
    // again.
    _cookStepInfoList.push_back(info);
    auto tmpl = CookResources::LoadCookStep(_kitchen.RestaurantType, step.StepName);
    clay::Object* stepObject =
        tmpl ? clay::Object::Instantiate(*tmpl, &place->CookStepPoint().GetObject()) : nullptr;
    auto* control = stepObject ? stepObject->GetComponent<CookStepControlBase>() : nullptr;
    if (!control) {
      clay::LogError("步骤模板不存在: no step template for '{}' (做菜/步骤/{}/{}) or it has no step control",
                     step.StepName, boost::describe::enum_to_string(_kitchen.RestaurantType, "?"),
                     step.StepName);
      std::erase(_cookStepInfoList, info);
      // An object made from a template without a step control would otherwise stay on the station.
      if (stepObject) clay::Object::Destroy(stepObject);
      return;
    }
    stepObject->GetTransform().SetLocalPosition({0, 0, 0});
    stepObject->GetTransform().SetLocalEulerAngles({0, 0, 0});
    info->CookStepControl = control;
    // The callbacks are tied to the kitchen and lead back here with the step's pointer, from which
    // FindInfo recovers the entry.
    control->SetDoneCallback({&_kitchen, [this](CookStepControlBase* s) { OnCookStepDone(s); }});
    cookStepItem->SetCooking();
    place->SetCookStepControl(control);
    // The tutorial's first steps hold the camera until they have started.
    bool guided = _kitchen.IsNeedGuide() && !_kitchen.Lessons().IsFirstDishGuided &&
                  (stepObject->Name().find("切番茄") != std::string::npos ||
                   stepObject->Name().find("煎汉堡肉") != std::string::npos);
    // The camera callback may run after the step, station or card has been destroyed, so it holds
    // Refs that it can test instead of raw pointers.
    clay::Ref<CookStepControlBase> stepRef(control);
    clay::Ref<CookPlaceBase> placeRef(place);
    clay::Ref<CookStepItem> itemRef(cookStepItem);
    auto stepData = cookStepItem->Step();
    area->FocusOnCookPlace(
        place, true,
        {&_kitchen,
         [stepRef, placeRef, itemRef, stepData, this] {
           // Without the step or station nothing is initialised or counted as started. A lost card
           // is tolerated: the step then gets a null bar.
           if (!stepRef || !placeRef) return;
           stepRef->Init(stepData, placeRef.Get(), itemRef ? itemRef->GetBar() : nullptr);
           // Set after Init and before GetFocus, so interactions are reported from the time the
           // step has its focus.
           stepRef->SetInterectCallback({&_kitchen, [this](CookStepControlBase* s) { OnInteractStep(s); }});
           // The camera arrived at the station: the step there has its focus.
           if (placeRef->IsCameraFocus()) stepRef->GetFocus();
           _kitchen.CountStartedStep();
         }},
        !guided);
  } else if (area && area->FindEmptyCookPlace(step.StepCookType).empty()) {
    // No station is available and none lacks a cooker, so all of this kind are in use. The camera
    // shows them and the chef says so, unless a cooker's lifetime circle is on screen.
    clay::LogInfo("没有地方可以做!!!!");
    if (!_kitchen.Pass().IsShowingCookerLifeTimeCircle()) {
      auto type = step.StepCookType;
      auto sex = _kitchen.ChefSex;
      area->FocusOnCookPlaceByType(type,
                                   {&_kitchen,
                                    [type, sex] {
                                      auto [male, female] = BusyVoice(type);
                                      const char* key =
                                          sex == Configs::Character::CharacterSex::女 ? female : male;
                                      if (key) AudioPlayManager::PlayHumanVoiceSound(key, true);
                                    }},
                                   true);
    }
  } else if (area) {
    // Stations of this kind lack their cooker: the step waits for one to be put.
    _kitchen.Chooser().WaitForCooker(info);
    if (!_kitchen.TryOpenCookerChooser(step.StepCookType, true))
      clay::LogInfo("缺少厨具: the step '{}' waits for a cooker to be put", step.StepName);
  }
  if (line) line->StopShakeItems();
}

void StepDispatch::OnCookStepDone(CookStepControlBase* step) {
  auto info = FindInfo(step);
  if (!info) return;
  // Name, score and material are kept on the entry, so TakeResults needs nothing from the step
  // control.
  info->result = std::make_shared<CookStepResult>(
      CookStepResult{step->StepName(), step->StepScore, step->GetFinalMaterial()});
  if (_kitchen._areaControl) _kitchen._areaControl->DoneUsingCookPlace(info->CookPlace.Get());
  // From here SuspendCook, GoOnCook and DestroyUnfinished pass over the entry, which stays listed
  // until TakeResults collects it for its slip.
  info->IsStepDone = true;
  _kitchen.CountDoneStep();
  if (OrderManager* line = info->Order ? info->Order->Order.Get() : nullptr) {
    line->DoneStep(info->StepItem.Get(), step->StepScore);
    line->ShakeItems(false);
  }
}

void StepDispatch::OnCookStepClickDone() {
  // Outside a challenge only the order's last dish counts.
  if (!_kitchen.IsChallenge() && _kitchen.Pass().DishesOnPass() < _kitchen.Pass().TargetDishCount() - 1)
    return;
  ++_lastDishClickDoneButtonCount;
  OrderItem* slip = _currentCookStepInfo ? _currentCookStepInfo->Order.Get() : nullptr;
  OrderManager* line = slip ? slip->Order.Get() : nullptr;
  // The presses are compared with the step count of the current slip: with four steps, the fourth
  // press stops the clock and the slip's countdown.
  if (line && _lastDishClickDoneButtonCount >= line->StepCount) {
    // The order's cook time ends with the last Done of its last dish.
    _kitchen.Clock().Stop();
    slip->StopCountDown();
  }
}

void StepDispatch::OnInteractStep(CookStepControlBase* step) {
  auto info = FindInfo(step);
  // A station that already has the camera needs no move, so repeated touches there end here.
  if (!info || !info->CookPlace || info->CookPlace->IsCameraFocus()) return;
  clay::LogInfo("开始交互");
  if (_kitchen._areaControl)
    _kitchen._areaControl->FocusOnCookPlace(info->CookPlace.Get(), false, nullptr, true);
  if (OrderManager* line = info->Order ? info->Order->Order.Get() : nullptr) line->StopShakeItems();
}

void StepDispatch::CameraOutOfFocus() {
  if (_currentCookStepInfo && _currentCookStepInfo->Order)
    if (OrderManager* line = _currentCookStepInfo->Order->Order.Get()) line->ShakeItems(false);
  // A guided dish takes the board away while its step works and brings it back when a step is done; the
  // child who swipes or taps away from the station first would have neither station nor cards before it.
  if (auto* board = AllOrderManager::Current()) board->ComeBackFromStep();
}

// Reaches the steps that are still running, newest first; GoOnCook resumes them in the same order.
void StepDispatch::SuspendCook() {
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if ((*it)->IsRunning()) (*it)->CookStepControl->Suspend();
}

// The flag only decides whether the order panel comes back; running steps resume either way.
void StepDispatch::GoOnCook(bool isDoneOneDish) {
  if (isDoneOneDish)
    if (auto* board = AllOrderManager::Current()) board->ShowOrderPanel();
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if ((*it)->IsRunning()) (*it)->CookStepControl->GoOn();
  if (!_kitchen.IsChallenge()) _kitchen.SetPutMarksEnabled(true);
}

// Empties the list of one slip's entries and returns their results, newest first: steps listed as
// A, B, C come back as C, B, A. An entry without a result is removed too and adds nothing.
std::vector<CookStepResult> StepDispatch::TakeResults(OrderItem* order) {
  std::vector<CookStepResult> results;
  // Walking backwards keeps the indexes still to be visited valid when an entry is erased.
  for (size_t i = _cookStepInfoList.size(); i-- > 0;) {
    auto& info = _cookStepInfoList[i];
    if (info->Order.Get() != order) continue;
    if (info->result) results.push_back(*info->result);
    // Must stay last in the loop, because info refers to the element being erased.
    _cookStepInfoList.erase(_cookStepInfoList.begin() + std::ptrdiff_t(i));
  }
  return results;
}

// Drops each entry that is not done, including one whose control is gone. Finished entries stay,
// so their results can still be taken.
void StepDispatch::DestroyUnfinished() {
  for (size_t i = _cookStepInfoList.size(); i-- > 0;) {
    auto& info = _cookStepInfoList[i];
    if (info->IsStepDone) continue;
    if (info->CookStepControl) info->CookStepControl->DestroyStep();
    _cookStepInfoList.erase(_cookStepInfoList.begin() + std::ptrdiff_t(i));
  }
}

}  // namespace Pantrovia::Cook
