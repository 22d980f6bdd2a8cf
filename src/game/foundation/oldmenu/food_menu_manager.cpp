/*
 * Drives the older menu screen from opening to closing. Opening copies the day's state and the
 * dish catalogue, fills the list in use and, after a short delay, starts the free-dish draw; the
 * book, the rows and the buttons follow once that draw hands back. One flag selects between two
 * lists, the first while dishes are still locked and the second once all are unlocked, and it can
 * flip while the screen is open. The placed dishes and the rows showing them are kept in two
 * parallel lists that must change together.
 */
#include "game/foundation/oldmenu/food_menu_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "ui/logcat/log_cat.h"

namespace Pantrovia::Menu {

namespace {

// Accepts an unset reference, so callers can pass optional scene objects unchecked.
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

FoodMenuManager* FoodMenuManager::Current() { return clay::Object::FindObjectOfType<FoodMenuManager>(); }

// Picks the list by the unlock flag, index 1 when everything is unlocked and 0 otherwise. Gives
// null when the scene has fewer lists or the slot is unset, so callers test the result.
FoodMenuScrollUI* FoodMenuManager::UsedContainer() const {
  size_t i = _isAllUnlock ? 1 : 0;
  return i < FoodMenuUI.size() ? FoodMenuUI[i].Get() : nullptr;
}

void FoodMenuManager::OnInitData() {
  auto* day = RestaurantManager::Instance();
  if (!day || !day->RestaurantData) {
    clay::LogError("旧菜单: no restaurant day runs; open the older menu screen in a restaurant scene");
    return;
  }
  _restaurantType = day->RestaurantType;
  // Its lists, draw and confirm button stay clear of the debug trail.
  Tovaro::Orn::WindowDebug::GiveWayTo(&GetObject());
  // Must be set before UsedContainer is first called below, since it decides which list is filled.
  _isAllUnlock = day->RestaurantData->FoodData.IsAllUnlck;
  // Starts at nothing so that ShowFoodMenu can pop the centre up to full size.
  if (CenterTrans) CenterTrans->SetLocalScale(glm::vec3(0));
  // The screen marks its own copy of the catalogue (portions, locks), never the shared asset.
  if (auto catalogue = ResourcesLoader::LoadFoodScriptsObject(_restaurantType))
    FoodScriptsObj = std::make_shared<FoodItemScriptsObject>(*catalogue);
  else
    FoodScriptsObj = std::make_shared<FoodItemScriptsObject>();
  // Taken before the list is filled, because OnInit is given the dish count.
  _currentUnlockNumber = day->tempUnlockNumber;
  _currentFoodNum = day->tempFoodNum;
  _foodItemlists.clear();
  _foodMenuScrollItemBases.clear();

  for (size_t i = 0; i < FoodMenuUIObj.size(); ++i) SetActive(FoodMenuUIObj[i], int(i) == ShownContainer());
  if (auto* list = UsedContainer()) list->OnInit(*FoodScriptsObj, _currentFoodNum);
  // The canvas's own order, remembered so that the medal panel can lower it and put it back.
  if (FreeFoodCanvas) _drawSortingOrder = FreeFoodCanvas->sortingOrder;

  // The rest of this method runs before the draw begins, so the menu is already popping up by
  // then. Without a draw manager the delay still applies, and AfterFreeFood is called directly.
  clay::DelayedCall(this, kDrawDelay, [this] {
    if (FreeFoodManager)
      FreeFoodManager->OnInitFreeFood(FoodScriptsObj->Items, clay::Owned(this, [this] { AfterFreeFood(); }));
    else
      AfterFreeFood();
  });

  if (FoodChoiceMgr) FoodChoiceMgr->OnInit(_currentUnlockNumber);
  if (TimeControl) TimeControl->OnInit(day->RestaurantData->DayCount, day->RestaurantData->WeekDay);
  ShowFoodMenu();
}

// Second half of the opening, run when the draw has ended or been skipped. Each button's handlers
// are cleared before one is added, so running this again does not make a tap fire twice.
void FoodMenuManager::AfterFreeFood() {
  if (auto* list = UsedContainer()) {
    // The book belongs to the list with locks; with everything unlocked the rows alone are shown.
    if (!_isAllUnlock) list->ShowBook();
    list->ShowUIItem();
  }
  if (CompleteButton) {
    CompleteButton->onClick.Clear();
    CompleteButton->onClick.Add(clay::Owned(this, [this] { OnClickCompleteButtonCallback(); }));
  }
  auto* day = RestaurantManager::Instance();
  auto data = day ? day->RestaurantData : nullptr;
  if (CoinControl) {
    // Without a running day or with no medals the button is hidden and left without a handler.
    bool medals = data && data->MedalCount > 0;
    CoinControl->GetObject().SetActive(medals);
    CoinControl->onClick.Clear();
    if (medals) CoinControl->onClick.Add(clay::Owned(this, [this] { OnClickCoinButtonCallback(); }));
  }
  if (DecorateButton) {
    bool starred = day && day->RestaurantLevel > RestaurantLevel::零星;
    DecorateButton->GetObject().SetActive(starred);
    DecorateButton->onClick.Clear();
    // The editor takes the screen over: the older menu closes before it opens.
    if (starred)
      DecorateButton->onClick.Add(clay::Owned(this, [this] {
        GetObject().SetActive(false);
        if (auto* running = RestaurantManager::Instance()) running->StartDecorate();
        clay::Object::Destroy(&GetObject());
      }));
  }
}

// Brings the screen up without a draw: the hand and the effect are hidden and the centre pops up.
// No list is filled and no button wired here.
void FoodMenuManager::NormanlInit() {
  if (FreeFoodManager) {
    if (FreeFoodManager->HandAnima) FreeFoodManager->HandAnima->GetObject().SetActive(false);
    SetActive(FreeFoodManager->FreeFoodEffect, false);
  }
  ShowFoodMenu();
}

void FoodMenuManager::ShowFoodMenu() {
  if (CenterTrans) clay::Tween::Scale(*CenterTrans, 1.f, kPopSeconds).SetEase(clay::Ease::OutElastic);
}

// The old dish is released before the new one is added. With A and B placed, replacing A by C
// leaves B, C. If the same row is placed again, its used mark is cleared first and set last, so it
// ends up marked.
void FoodMenuManager::OnPutItemSuccess(const std::optional<FoodItem>& oldItem, const FoodItem& newItem,
                                       FoodMenuScrollItemBase& itemBase) {
  if (oldItem) {
    auto same = [&](const FoodItem& f) { return f.ItemName == oldItem->ItemName; };
    if (auto it = std::find_if(_foodItemlists.begin(), _foodItemlists.end(), same);
        it != _foodItemlists.end())
      _foodItemlists.erase(it);
    // Rows are matched by the dish they show now, and rows that have gone are passed over.
    auto shows = [&](const clay::Ref<FoodMenuScrollItemBase>& b) { return b && same(b->CurrentFoodItem); };
    if (auto it = std::find_if(_foodMenuScrollItemBases.begin(), _foodMenuScrollItemBases.end(), shows);
        it != _foodMenuScrollItemBases.end()) {
      (*it)->SetUsedState(false);
      _foodMenuScrollItemBases.erase(it);
    }
  }
  _foodItemlists.push_back(newItem);
  _foodMenuScrollItemBases.emplace_back(&itemBase);
  itemBase.SetUsedState(true);
}

// Gives -1 if the switch was made earlier, 0 while a visible row is still locked, and 1 on the
// call that makes the switch. Rows whose object is inactive do not count as locked.
int FoodMenuManager::OnJudgeIsAllUnLock() {
  if (_isAllUnlock) return -1;
  if (!FoodMenuUI.empty() && FoodMenuUI[0])
    for (auto& item : FoodMenuUI[0]->items)
      if (item && item->GetObject().ActiveSelf() && item->IsLock) return 0;
  // Set before the lists are swapped, so from here on UsedContainer answers with the second list.
  _isAllUnlock = true;
  if (auto* day = RestaurantManager::Instance(); day && day->RestaurantData) {
    day->RestaurantData->FoodData.IsAllUnlck = true;
    day->SaveData(false);
  }
  // Gathers the rows still alive, so that the second list can carry the placed dishes over.
  std::vector<FoodMenuScrollItemBase*> placed;
  for (auto& b : _foodMenuScrollItemBases)
    if (b) placed.push_back(b.Get());
  ShowUnlockUIContainer(placed);
  return 1;
}

void FoodMenuManager::ShowUnlockUIContainer(const std::vector<FoodMenuScrollItemBase*>& itemBases) {
  // Both lists are needed for the swap; without them the first stays on show.
  if (FoodMenuUIObj.size() < 2 || FoodMenuUI.size() < 2 || !FoodMenuUI[1]) return;
  SetActive(FoodMenuUIObj[0], false);
  SetActive(FoodMenuUIObj[1], true);
  std::vector<FoodMenuScrollItemBase*> placed =
      FoodMenuUI[1]->OnInitUnLock(*FoodScriptsObj, _currentFoodNum, itemBases);
  FoodMenuUI[1]->ShowUIItem();
  // The old rows belong to the hidden list. Taking over the second list's rows lets
  // OnPutItemSuccess find and release the right row later; the placed dishes themselves are
  // unchanged.
  _foodMenuScrollItemBases.assign(placed.begin(), placed.end());
}

void FoodMenuManager::OnClickCompleteButtonCallback() {
  clay::LogInfo("完成定制菜单");
  if (MedalPenalCtrl) MedalPenalCtrl->Clear();
  // Nothing is handed on: the screen only closes.
  if (CompleteButton) CompleteButton->onClick.Clear();
  // Falls back to the screen's own transform, so the tween still runs and its completion still
  // destroys the screen.
  clay::Transform* centre = CenterTrans ? CenterTrans.Get() : &GetTransform();
  clay::Tween::Scale(*centre, 0.f, kCloseSeconds)
      .SetEase(clay::Ease::InBack)
      .SetOwner(this)
      .OnComplete([this] { clay::Object::Destroy(&GetObject()); });
}

void FoodMenuManager::OnClickCoinButtonCallback() {
  clay::LogInfo("勋章");
  // The order matters: the medal panel goes last and so stands after the black panel among
  // siblings.
  if (BlackPanel) BlackPanel->SetAsLastSibling();
  if (MedalPanel) MedalPanel->SetAsLastSibling();
  // Worked out from the remembered order, not the current one, so repeated openings do not sink
  // the canvas further: 5 becomes 3 each time.
  if (FreeFoodCanvas) FreeFoodCanvas->sortingOrder = _drawSortingOrder - 2;
  SetActive(MedalBtnObj, false);
  SetActive(BookBtnObj, false);
  auto* day = RestaurantManager::Instance();
  if (!MedalPenalCtrl || !day || !day->RestaurantData) return;
  glm::vec3 origin = MedalBtnObj ? MedalBtnObj->GetTransform().Position() : glm::vec3(0);
  MedalPenalCtrl->SetInitData(origin, clay::Owned(this, [this] { OnCloseMedalPanal(); }), _restaurantType,
                              day->RestaurantData->MedalCount, false);
  MedalPenalCtrl->Show();
}

// Handed to the medal panel as its callback. Reverses the opening: the black panel goes back
// behind, the draw's canvas regains its order and both buttons return.
void FoodMenuManager::OnCloseMedalPanal() {
  if (BlackPanel) BlackPanel->SetAsFirstSibling();
  if (FreeFoodCanvas) FreeFoodCanvas->sortingOrder = _drawSortingOrder;
  SetActive(MedalBtnObj, true);
  SetActive(BookBtnObj, true);
}

}  // namespace Pantrovia::Menu
