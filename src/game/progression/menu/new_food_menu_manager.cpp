/*
 * Runs the daily menu: fills the grid from the catalogue and the saved dish record, collects the
 * dishes tapped and hands them to MenuDay. InitFoodMenuData prepares the record and the buttons,
 * then opens the free or the guided menu. Dish cards move the coins themselves and report to
 * OnClickItemCallback, which keeps the list and the total. Confirming sets _isEnd, which the tap
 * handlers here test first, so later taps are ignored. The medal and decorate buttons must be set
 * up before ShowFoodMenu, which acts on the flag and the callback they leave behind.
 */
#include "game/progression/menu/new_food_menu_manager.h"

#include "game/foundation/ui/shake_hint.h"

#include <algorithm>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "framework/core/log/ulog.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/ui/shake_hint.h"
#include "game/foundation/util/utility.h"
#include "game/progression/menu/medal_panal_control.h"
#include "game/progression/menu/menu_day.h"
#include "game/progression/menu/new_food_menu_coin_control.h"
#include "game/progression/restaurant_record.h"

namespace Pantrovia::Menu {

using Data::StorageData::PlayerStorageData;

using Tovaro::ULog;

namespace {

const char* const kGuideFirstDish = "汉堡薯条";
const char* const kGuideSecondDish = "披萨薯条";
constexpr int kFirstFoodSlot = 2;

// Moves an object under the out point instead of switching it off. Without an out point it stays
// where it is.
void Park(const clay::Ref<clay::Transform>& outPoint, clay::Object* object) {
  if (object && outPoint) object->SetParent(&outPoint->GetObject(), false);
}

// Falls back to the male voice when there is no chef data.
Configs::Character::CharacterSex ChefSex() {
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

}  // namespace

// ---- the grid ----

void NewFoodMenuItemContainer::InitItemData(const std::vector<FoodItem>& unlockList,
                                            const FoodItemScriptsObject& catalogue,
                                            std::function<void(bool, const FoodItem&)> onClickFood,
                                            bool isGuid) {
  // Counts food cards only, so the other types don't shift the match of card to dish: with gift,
  // reward, food, food, the last two cards take catalogue entries 0 and 1.
  size_t foodIndex = 0;
  for (auto& card : Items) {
    if (!card) continue;
    card->SetIsGuid(isGuid);
    if (card->ItemType != ItemType::食物) continue;
    size_t n = foodIndex++;
    // With 8 food cards and 6 dishes, cards 6 and 7 are switched off.
    if (n >= catalogue.Items.size()) {
      card->GetObject().SetActive(false);
      continue;
    }
    // The saved row of the dish, found by name; a dish the record lacks is shown from the catalogue.
    const FoodItem& dish = catalogue.Items[n];
    auto saved = std::find_if(unlockList.begin(), unlockList.end(),
                              [&](const FoodItem& f) { return f.ItemName == dish.ItemName; });
    card->SetNormalData(saved != unlockList.end() ? *saved : dish, UnLockBackgroundSprite, false,
                        onClickFood);
  }
}

void NewFoodMenuItemContainer::SetNewFoodUnlock() {
  // The callback is moved out and its slot emptied before the call. A second call then does
  // nothing, and a callback that sets a new one doesn't have it wiped.
  auto action = std::move(_showNewFoodEndCallback);
  _showNewFoodEndCallback = nullptr;
  if (action) action();
}

void NewFoodMenuItemContainer::SetAllUnClick() {
  for (auto& card : Items)
    if (card) card->SetIsCanClick(false);
}

// Keeps the grid's order, on which the guide relies for its first and second card. Cards switched
// off for lack of a dish are included, so a caller that needs a visible one must test for it.
std::vector<NewFoodMenuItem*> NewFoodMenuItemContainer::FoodCards() const {
  std::vector<NewFoodMenuItem*> out;
  for (auto& card : Items)
    if (card && card->ItemType == ItemType::食物) out.push_back(card.Get());
  return out;
}

// At level 2 only Building[2] is active; Srar[0] and Srar[1] lose the grey material and the later
// ones get it.
void NewFoodMenuBuildingStateControl::SetBuildingState(int level,
                                                       std::shared_ptr<clay::render::Material> grey,
                                                       Pantrovia::RestaurantType restaurant) {
  // The board shows the menu's own restaurant: the inn's pictures in the inn.
  const std::string& icons = RestaurantProfile::Of(restaurant).MenuBuildingIcons;
  for (size_t i = 0; i < Building.size(); ++i) {
    if (!Building[i]) continue;
    Building[i]->SetActive(int(i) == level);
    // Only the building on show gets a new picture. An empty prefix, or a sprite that doesn't
    // load, leaves the picture it already has.
    if (int(i) != level || icons.empty()) continue;
    if (auto* image = Building[i]->GetComponent<clay::Image>())
      if (auto sprite = clay::LoadSprite(icons + std::to_string(i))) image->sprite = sprite;
  }
  for (size_t i = 0; i < Srar.size(); ++i)
    if (Srar[i]) Srar[i]->material = int(i) >= level ? grey : nullptr;
}

// ---- the menu ----

bool NewFoodMenuManager::AddMissingDishes(Data::Restaurant::RestaurantFoodData& record,
                                          const FoodItemScriptsObject& catalogue) {
  // Dishes are matched by name, so a row already saved keeps its own data even where the
  // catalogue's row differs. The result tells the caller whether there is anything to save.
  bool changed = false;
  for (const FoodItem& dish : catalogue.Items) {
    bool known = std::any_of(record.UnlockFoodLists.begin(), record.UnlockFoodLists.end(),
                             [&](const FoodItem& f) { return f.ItemName == dish.ItemName; });
    if (known) continue;
    record.UnlockFoodLists.push_back(dish);
    // The dish leaves the locked list as it joins the unlocked one, so it doesn't stand in both.
    std::erase_if(record.LockFoodLists, [&](const FoodItem& f) { return f.ItemName == dish.ItemName; });
    changed = true;
  }
  return changed;
}

// Does its work once; later calls return at the first test. It also replaces RestaurantType with
// the day's restaurant, so it must run before a record is looked up by that field.
void NewFoodMenuManager::LoadCatalogue() {
  if (foodItemScriptsObject) return;
  RestaurantType = MenuDay::Restaurant(RestaurantType);
  foodItemScriptsObject = ResourcesLoader::LoadFoodScriptsObject(RestaurantType);
  if (!foodItemScriptsObject) {
    ULog::Error("菜单: no dish catalogue for", Utility::EnumName(RestaurantType));
    // An empty catalogue lets the callers dereference the pointer without a test. The food cards
    // are then all switched off, and the load isn't tried again.
    foodItemScriptsObject = std::make_shared<FoodItemScriptsObject>();
  }
}

void NewFoodMenuManager::InitFoodData() {
  LoadCatalogue();
  auto record = Progression::RestaurantRecord(RestaurantType);
  // On the first run the whole catalogue becomes the unlocked list. isFirstInit is cleared in the
  // new data, or the next opening would replace the saved rows again.
  if (record->FoodData.isFirstInit) {
    Data::Restaurant::RestaurantFoodData fresh{Data::Restaurant::AllUnlocked{}};
    fresh.UnlockFoodLists = foodItemScriptsObject->Items;
    fresh.isFirstInit = false;
    record->FoodData = std::move(fresh);
    MenuDay::SaveData(RestaurantType);
  } else if (AddMissingDishes(record->FoodData, *foodItemScriptsObject)) {
    MenuDay::SaveData(RestaurantType);
  }
}

void NewFoodMenuManager::InitFoodMenuData() {
  // The dish record is set up on the first day (and gains the dishes the catalogue has since added).
  InitFoodData();
  SetMedalButton();
  SetDecorateButton();
  if (ConfirmButton) ConfirmButton->SetOriginalScale(glm::vec3(1));
  LoadCatalogue();
  if (BuildingControl)
    BuildingControl->SetBuildingState(MenuDay::Level(RestaurantType), GreyMat, RestaurantType);
  if (TotalPriceText) TotalPriceText->text = "0";
  // Nothing is chosen yet, so the button starts grey and without a handler; the first dish enables
  // it.
  SetConfirmEnabled(false);
  if (ConfirmButton) ConfirmButton->GetObject().GetTransform().SetLocalScale(glm::vec3(1));
  // Without guide data, or at another guide step, the free menu opens.
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (guide && guide->IsInProgressGuid && guide->GuidStep == RestaurantGuidStep::第一天引导)
    ShowFoodMenuInGuid();
  else
    ShowFoodMenu();
}

void NewFoodMenuManager::ShowFoodMenu() {
  LoadCatalogue();
  auto record = Progression::RestaurantRecord(RestaurantType);
  if (ItemContainer) {
    ItemContainer->InitItemData(
        record->FoodData.UnlockFoodLists, *foodItemScriptsObject,
        clay::Owned(this, [this](bool choose, const FoodItem& item) { OnClickItemCallback(choose, item); }),
        false);
    auto& items = ItemContainer->Items;
    // The first two slots are used by position: slot 0 is moved out of the grid and slot 1 gets
    // the coin reward's handler.
    if (items.size() > 0 && items[0]) Park(OutPoint, &items[0]->GetObject());
    if (items.size() > 1 && items[1]) {
      NewFoodMenuItem& reward = *items[1];
      if (!reward.GetIsInCdState()) CollectingManager::SendEvent(EventCollectType::制定菜单金币_展示);
      reward.SetClickCallback({this, &NewFoodMenuManager::OnClickCoinButtonCallback});
    }
  }
  if (MaskQuad) MaskQuad->SetActive(true);
  if (ShowPoint) {
    clay::Tweens::Kill(ShowPoint.Get());
    clay::Tween::Scale(*ShowPoint, 1.f, 0.5f).SetEase(clay::Ease::OutElastic);
  }
  // When the medal panel has opened by itself, the container's waiting callback isn't run here.
  // That is left to the close callback SetMedalButton gave the panel, which is hidden after 2.2
  // seconds.
  if (_isAutoShowMedalControl) {
    _isAutoShowMedalControl = false;
    clay::DelayedCall(this, 2.2f, [this] {
      if (MedalPenalCtrl) MedalPenalCtrl->Hide();
    });
  } else if (ItemContainer) {
    ItemContainer->SetNewFoodUnlock();
  }
  RestartIdleHint();
}

namespace {
constexpr const char* kIdleHint = "MenuIdleHint";
// Seconds of waiting before the first hint, and between two wiggles of a card.
constexpr float kIdleHintWait = 4;
constexpr float kIdleHintEvery = 2;
}  // namespace

// Wiggles the first visible unchosen card after 4 seconds, then every 2 seconds. If a dish is
// already chosen, the confirm button breathes instead and the routine ends.
clay::Routine NewFoodMenuManager::IdleHint() {
  co_await clay::Seconds(kIdleHintWait);
  while (!_isEnd) {
    if (!_currentChooseFoodItemLists.empty()) {
      if (ConfirmButton) ConfirmButton->SetBreath();
      co_return;
    }
    // The card is looked up afresh each round, so the hint follows changes in the grid; with no
    // card left the routine ends.
    NewFoodMenuItem* card = nullptr;
    if (ItemContainer)
      for (NewFoodMenuItem* c : ItemContainer->FoodCards())
        if (!c->IsChoose() && c->GetObject().ActiveInHierarchy()) {
          card = c;
          break;
        }
    if (!card) co_return;
    card->GetObject().GetOrAddComponent<ShakeHint>()->ShakeOneTime();
    co_await clay::Seconds(kIdleHintEvery);
  }
}

void NewFoodMenuManager::RestartIdleHint() {
  // The old routine is stopped first, so each tap on a dish starts the 4-second wait anew and two
  // hints never run side by side.
  StopIdleHint();
  if (_isInGuid || _isEnd || !GetObject().ActiveInHierarchy()) return;
  StartCoroutine(IdleHint(), kIdleHint);
}

void NewFoodMenuManager::StopIdleHint() {
  StopCoroutine(kIdleHint);
  // In the guide the confirm button is scaled by the looping tween from OnClickItemCallbackInGuid,
  // so its breath is left alone.
  if (ConfirmButton && !_isInGuid) ConfirmButton->StopBreath();
}

void NewFoodMenuManager::ShowFoodMenuInGuid() {
  LoadCatalogue();
  _isInGuid = true;
  // Scrolling would move the cards away from the hole in the guide mask.
  if (ItemContainer && ItemContainer->ScrollRect) ItemContainer->ScrollRect->SetEnabled(false);
  auto record = Progression::RestaurantRecord(RestaurantType);
  if (!ItemContainer) return;
  ItemContainer->InitItemData(
      record->FoodData.UnlockFoodLists, *foodItemScriptsObject,
      clay::Owned(this, [this](bool choose, const FoodItem& item) { OnClickItemCallback(choose, item); }),
      true);
  auto& items = ItemContainer->Items;
  if (items.size() > 0 && items[0]) Park(OutPoint, &items[0]->GetObject());
  // The reward card is moved away too, so the guide is left with dishes.
  if (items.size() > 1 && items[1]) Park(OutPoint, &items[1]->GetObject());
  // The two guided cards wait locked until their turn; the others are free.
  auto food = ItemContainer->FoodCards();
  for (size_t i = 0; i < food.size(); ++i) {
    // This must come after InitItemData, because SetNormalData unlocks each card it fills.
    food[i]->SetLock(i < 2);
    if (i < 2) food[i]->SetGuidClickCallback({this, &NewFoodMenuManager::OnClickItemCallbackInGuid});
  }
  if (ShowPoint) clay::Tween::Scale(*ShowPoint, 1.f, 0.5f).SetEase(clay::Ease::OutElastic);
  // The hole goes round the first card once the menu has grown to its size, or it would circle the
  // card where it stood while the menu was still small.
  clay::DelayedCall(this, ShowPoint ? 0.55f : 0.f, [this] {
    // The wait of 0.55 seconds outlasts the 0.5-second growth by a little. The card list is read
    // again because the container may be gone by now.
    CharacterSoundControl::PlayFoodMenuGuid(ChefSex(), 1);
    auto food = ItemContainer ? ItemContainer->FoodCards() : std::vector<NewFoodMenuItem*>{};
    if (!food.empty()) {
      MenuDay::SetGuideMask(&food[0]->GetObject().GetTransform(), 160, 170, 1);
      food[0]->SetLock(false);
    }
  });
}

// ClickFood calls this before it pays and before OnClickItemCallback, so the tapped dish isn't in
// the chosen list yet.
void NewFoodMenuManager::OnClickItemCallbackInGuid(NewFoodMenuItem& item) {
  if (_isEnd) return;
  CharacterSoundControl::StopHumanVoiceLoop();
  item.SetLock(true);
  const std::string& name = item.CurrentFoodItem.ItemName;
  auto food = ItemContainer ? ItemContainer->FoodCards() : std::vector<NewFoodMenuItem*>{};
  // The guide moves on by card slot, whatever the dishes are called.
  bool first = !food.empty() && food[0] == &item;
  bool second = food.size() > 1 && food[1] == &item;
  // The dish names count only when the tapped card is in neither of the two slots.
  if (!first && !second) {
    if (name == kGuideFirstDish) first = true;
    if (name == kGuideSecondDish) second = true;
  }
  if (first) {
    // The hole widens from the first card's left edge over the second card, wherever the grid sets it.
    glm::vec2 card = food.empty() ? glm::vec2(160, 170)
                                  : MenuDay::GuideHoleSize(&food[0]->GetObject().GetTransform(), {160, 170});
    float width = 315;
    if (food.size() > 1)
      if (auto* canvas = clay::Canvas::Of(food[0]->GetObject()); canvas && canvas->ScaleFactor() > 0) {
        // Dividing by the scale factor turns screen pixels into canvas units: 300 pixels at a
        // scale of 1.5 are 200 units. With a card 160 wide the hole becomes 360; cards 140 units
        // apart would give 300, so the minimum of 315 holds.
        float apart = canvas->WorldToScreen(food[1]->GetObject().GetTransform().Position()).x -
                      canvas->WorldToScreen(food[0]->GetObject().GetTransform().Position()).x;
        width = std::max(width, std::abs(apart) / canvas->ScaleFactor() + card.x);
      }
    MenuDay::ScaleGuideMask(width, card.y, 0.5f, clay::Owned(this, [this] {
                              auto food = ItemContainer ? ItemContainer->FoodCards()
                                                        : std::vector<NewFoodMenuItem*>{};
                              if (food.size() > 1) food[1]->SetLock(false);
                              CharacterSoundControl::PlayFoodMenuGuid(ChefSex(), 2);
                            }));
  } else if (second) {
    CharacterSoundControl::PlayFoodMenuGuid(ChefSex(), 3);
    clay::DelayedCall(this, 0.1f, [this] {
      MenuDay::ShowSecondGuideMask(ConfirmButton ? &ConfirmButton->GetObject().GetTransform() : nullptr);
      // This scaling has no end of its own; OnClickConfirmButtonCallback kills it.
      if (ConfirmButton)
        clay::Tween::Scale(ConfirmButton->GetObject().GetTransform(), 1.1f, 0.3f)
            .SetLoops(-1, clay::LoopType::Yoyo);
    });
  }
}

// Only the list and the total are kept here; the card itself pays or refunds. Choosing dishes at
// 30 and 20 gives 50, and releasing the second gives 30.
void NewFoodMenuManager::OnClickItemCallback(bool isChoose, const FoodItem& item) {
  if (_isEnd) return;
  if (isChoose) {
    _totalCost += item.ItemOriPrice;
    _currentChooseFoodItemLists.push_back(item);
    if (_currentChooseFoodItemLists.size() == 1) SetConfirmEnabled(true);
  } else {
    _totalCost -= item.ItemOriPrice;
    // The total must not go below zero: it is reported as the cost on confirming and decides
    // whether the coin effect plays.
    if (_totalCost < 0) {
      ULog::Error("价格计算错误！！", _totalCost, item.ItemName, item.ItemOriPrice);
      _totalCost = 0;
    }
    // Removes a single entry, the first with this name, and a name that isn't in the list changes
    // nothing.
    auto it = std::find_if(_currentChooseFoodItemLists.begin(), _currentChooseFoodItemLists.end(),
                           [&](const FoodItem& f) { return f.ItemName == item.ItemName; });
    if (it != _currentChooseFoodItemLists.end()) _currentChooseFoodItemLists.erase(it);
    if (_currentChooseFoodItemLists.empty()) SetConfirmEnabled(false);
  }
  if (TotalPriceText) TotalPriceText->text = std::to_string(_totalCost);
  RestartIdleHint();
}

void NewFoodMenuManager::SetConfirmEnabled(bool enabled) {
  if (ConfirmButtonImage) ConfirmButtonImage->material = enabled ? nullptr : GreyMat;
  if (!ConfirmButton) return;
  // Clearing before adding keeps one handler on the button however often it is enabled, so one tap
  // confirms once.
  ConfirmButton->onClick.Clear();
  if (enabled) ConfirmButton->onClick.Add(clay::Owned(this, [this] { OnClickConfirmButtonCallback(); }));
  ConfirmButton->interactable = enabled;
}

void NewFoodMenuManager::OnClickConfirmButtonCallback() {
  if (_isEnd) return;
  StopIdleHint();
  // Set before the hand-over, which may come later, so a second tap in between does nothing. It
  // holds until OnDisable.
  _isEnd = true;
  if (_isDecorateButton) return;
  MenuDay::ShowUnclickPanel();
  // The cards have to be blocked themselves: ClickFood doesn't know of _isEnd, so a tap during the
  // wait would still move coins while OnClickItemCallback ignored it.
  ForceAllUnClick();
  CollectingManager::SendUseEvent(Utility::EnumName(EventToolType::食材消耗), 1, RestaurantType,
                                  RestaurantLevel(MenuDay::Level(RestaurantType)), _totalCost);
  if (_isInGuid) {
    MenuDay::HideGuideMasks();
    CharacterSoundControl::StopHumanVoiceLoop();
    if (ConfirmButton) clay::Tweens::Kill(&ConfirmButton->GetObject().GetTransform());
  }
  AudioPlayManager::StopHuamnVoice();
  MenuDay::SendCollection("制定菜单");
  ULog::Error("完成制定菜单");
  if (MaskQuad) MaskQuad->SetActive(false);
  MenuDay::InitCookerData();
  // A choice that cost nothing is handed over at once. Otherwise the coin effect is switched on
  // and the hand-over waits for kHandOverDelay.
  if (_totalCost <= 0) {
    HandOver();
    return;
  }
  if (CoinEffect) CoinEffect->SetActive(true);
  clay::DelayedCall(this, kHandOverDelay, [this] { HandOver(); });
}

void NewFoodMenuManager::HandOver() {
  // MenuDay is given this separate list, not the one the card callbacks work on.
  _handedOver = _currentChooseFoodItemLists;
  MenuDay::OnDoneSelectFoods(_handedOver);
}

void NewFoodMenuManager::ForceAllUnClick() {
  if (ItemContainer) ItemContainer->SetAllUnClick();
}

// Both flags last for one showing. Without the reset, a menu enabled again after confirming would
// ignore its taps.
void NewFoodMenuManager::OnDisable() {
  StopIdleHint();
  _isDecorateButton = false;
  _isEnd = false;
}

void NewFoodMenuManager::SetDecorateButton() {
  if (!DecorateButton) return;
  // At level 0 there is no decorating yet, so the button is moved out of the menu.
  if (MenuDay::Level(RestaurantType) == 0) {
    Park(OutPoint, &DecorateButton->GetObject());
    return;
  }
  DecorateButton->GetObject().SetActive(true);
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (guide && guide->IsGetDecorateGuide) {
    RestaurantCommonData::IsFirstDecorateGuid = false;
    CollectingManager::SendEvent(EventCollectType::制定菜单装修按钮_展示);
    // The click handler is added only when the container runs this callback, so while the medal
    // panel holds that back, the button doesn't get it yet.
    ItemContainer->SetNewFoodShowEndCallback({this, [this] {
                                                DecorateButton->onClick.Add(clay::Owned(this, [this] {
                                                  OnClickDecorateButtonCallback();
                                                  CollectingManager::SendEvent(
                                                      EventCollectType::制定菜单装修按钮_点击);
                                                }));
                                              }});
    return;
  }
  RestaurantCommonData::IsFirstDecorateGuid = true;
  ItemContainer->SetNewFoodShowEndCallback(
      {this, [this] {
         CharacterSoundControl::PlayFoodMenulockClick(ChefSex());
         clay::DelayedCall(this, 0.f, [this] {
           DecorateButton->SetBreath();
           MenuDay::SetGuideMask(&DecorateButton->GetObject().GetTransform(), 150, 120, 0);
           DecorateButton->onClick.Add(clay::Owned(this, [this] {
             AudioPlayManager::StopHuamnVoice();
             if (auto guide = PlayerStorageData::RestaurantProgressGuidData()) {
               // The guide is marked as done on the tap, not when it is shown, so a player who
               // leaves without tapping is shown it again.
               guide->IsGetDecorateGuide = true;
               PlayerStorageData::SetRestaurantProgressGuidData(guide);
             }
             DecorateButton->StopBreath();
             MenuDay::HideGuideMasks();
             OnClickDecorateButtonCallback();
           }));
         });
       }});
}

void NewFoodMenuManager::OnClickDecorateButtonCallback() {
  if (_isEnd) return;
  StopIdleHint();
  if (MaskQuad) MaskQuad->SetActive(false);
  _isDecorateButton = true;
  ULog::Error("装饰");
  MenuDay::StartDecorate();
}

void NewFoodMenuManager::SetMedalButton() {
  if (!MedalButton) return;
  auto record = Progression::RestaurantRecord(RestaurantType);
  if (record->MedalCount <= 0) {
    Park(OutPoint, &MedalButton->GetObject());
    return;
  }
  MedalButton->GetObject().SetActive(true);
  // Clearing first keeps a single handler when the menu is set up more than once.
  MedalButton->onClick.Clear();
  MedalButton->onClick.Add(clay::Owned(this, &NewFoodMenuManager::OnClickMedalButtonCallback));
  if (!MedalPenalCtrl) return;
  glm::vec3 origin = MedalButton->GetObject().GetTransform().Position() + glm::vec3(50, 0, 0);
  // With no new medal the panel is only filled, without a close callback, and waits for a tap on
  // the button.
  if (!record->IsShowNewMedal) {
    MedalPenalCtrl->SetInitData(origin, nullptr, RestaurantType, record->MedalCount, false);
    return;
  }
  // The flag is cleared and saved before the panel opens, so a new medal opens it by itself only
  // once, even if the game is closed meanwhile.
  record->IsShowNewMedal = false;
  MenuDay::SaveData(RestaurantType);
  MedalPenalCtrl->SetInitData(origin, clay::Owned(this, [this] { AutoOpenMedalPanelAndCloseCallback(); }),
                              RestaurantType, record->MedalCount, true);
  MedalPenalCtrl->Show();
  _isAutoShowMedalControl = true;
}

void NewFoodMenuManager::OnClickMedalButtonCallback() {
  if (_isEnd) return;
  ULog::Error("勋章");
  if (MedalPenalCtrl) MedalPenalCtrl->Show();
}

// A repeated close does no harm, since SetNewFoodUnlock empties its slot on the first call.
void NewFoodMenuManager::AutoOpenMedalPanelAndCloseCallback() {
  if (ItemContainer) ItemContainer->SetNewFoodUnlock();
}

void NewFoodMenuManager::OnClickCoinButtonCallback() {
  if (_isEnd) return;
  ULog::Error("金币");
  CollectingManager::SendEvent(EventCollectType::制定菜单金币_点击);
  if (!ItemContainer || ItemContainer->Items.size() < 2 || !ItemContainer->Items[1]) return;
  // The card is kept as a Ref and tested again in the callback, because it may be gone by the time
  // the show ends.
  clay::Ref<NewFoodMenuItem> card = ItemContainer->Items[1];
  card->HideEffectGameobject();
  // The cool-down is entered and saved before the show, so a second tap during it is turned away
  // by ClickReward. The countdown on the card starts only once the show has ended.
  card->SetCdState();
  if (!CoinControl) return;
  CoinControl->GetObject().SetActive(true);
  CoinControl->ShowCoinPanel(clay::Owned(this, [this, card] {
    if (card) {
      card->StartCdCount();
      card->ShowEffectGameobject();
    }
    if (CoinControl) CoinControl->GetObject().SetActive(false);
  }));
}

}  // namespace Pantrovia::Menu
