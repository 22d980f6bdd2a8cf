/*
 * Sorts a gesture on a dish into a purchase, a drop on a menu slot or a scroll of the list. The
 * press goes to the container's scroll view at once; FoodMenuScrollItem::OnBeginDrag then decides
 * whether the dish is pulled out instead, after which drag steps move the icon and not the list.
 * Purchases are saved in the running restaurant data, and drops are reported to FoodMenuManager.
 * The container's Start must have wired the items before they can scroll it, and OnInit leaves the
 * first items at zero scale until ShowUIItem or OnSetUIItemShow brings them up.
 */
#include "game/foundation/oldmenu/food_menu_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/oldmenu/food_menu_manager.h"
#include "game/foundation/oldmenu/food_menu_panels.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Menu {

namespace {

void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

// ---- an item ----

void FoodMenuScrollItemBase::Update() {
  if (_isClick) _clickTime += clay::Clock::DeltaTime();
}

void FoodMenuScrollItemBase::Init(PointerAction dragStart, PointerAction draging, PointerAction dragEnd) {
  _onDragStart = std::move(dragStart);
  _onDraging = std::move(draging);
  _onDragEnd = std::move(dragEnd);
}

// `isLock` says whether the dish's own lock flag is taken over. With false the item keeps the lock
// state it had, which is how OnInitUnLock fills the all-open list.
void FoodMenuScrollItemBase::OnInitItemData(const FoodItem& item, bool isLock) {
  CurrentFoodItem = item;
  if (Image_HandObj && !_handsMade) {
    _handsMade = true;
    clay::Object* parent = Image_HandObj->Parent();
    // One Image_HandObj is already in the scene, so a dish with ItemHnadNum 3 gets two copies.
    // _handsMade keeps a refill of the item from adding more.
    for (int i = 1; i < item.ItemHnadNum; ++i) clay::Object::Instantiate(*Image_HandObj, parent);
  }
  if (isLock) IsLock = item.IsLock;
  if (Image_Food) {
    Image_Food->sprite = ResourcesLoader::GeFoodSprite(item.ItemName);
    Image_Food->preserveAspect = true;
  }
  if (IconTransform) _oriIconScale = IconTransform->LocalScale();
  OnChangeUIState(IsLock);
}

void FoodMenuScrollItemBase::OnChangeUIState(bool isLock) {
  SetActive(LockObj, isLock);
  if (isLock && LockPriceText) LockPriceText->text = std::to_string(CurrentFoodItem.ItemLockPrice);
  if (!isLock && IconTransform) IconTransform->SetAnchoredPosition({0, 0});
}

// The flag also stops the press scaling and the pull in OnBeginDrag; scrolling that starts on the
// item still works.
void FoodMenuScrollItemBase::SetUsedState(bool isUsed) {
  IsUsed = isUsed;
  SetActive(UsedMaskObj, isUsed);
}

// Returns false when the scene has no EconomyManager or SetReduceCoin refuses, and callers unlock
// the dish only on true.
bool FoodMenuScrollItemBase::PayLockPrice() const {
  auto* coins = clay::Object::FindObjectOfType<EconomyManager>();
  if (!coins) {
    clay::LogError("旧菜单: no coin bar to pay {} with; the restaurant's corner makes one",
                   CurrentFoodItem.ItemName);
    return false;
  }
  return coins->SetReduceCoin(CurrentFoodItem.ItemLockPrice, true);
}

// Call it only after PayLockPrice returned true, as nothing here takes coins. The unlocked copy is
// stored and saved before the item changes its look.
void FoodMenuScrollItemBase::BuySuccess(bool isJudgeAllUnLock) {
  auto data = RestaurantCommonData::Running();
  FoodItem bought = CurrentFoodItem;
  bought.IsLock = false;
  data->FoodData.UnlockFoodLists.push_back(bought);
  RestaurantCommonData::SaveRunning(false);
  IsLock = false;
  CurrentFoodItem.IsLock = false;
  OnChangeUIState(false);
  SetActive(UnLockEffect, true);
  OnJudgeIsAllUnLock(isJudgeAllUnLock);
}

void FoodMenuScrollItemBase::OnJudgeIsAllUnLock(bool isJudgeAllUnLock) {
  if (!isJudgeAllUnLock) return;
  if (auto* menu = FoodMenuManager::Current()) menu->OnJudgeIsAllUnLock();
}

void FoodMenuScrollItemBase::OnPointerDown(clay::PointerEventData& e) {
  if (_onDragStart) _onDragStart(e);
  // Each press times itself from 0, so a slow press never counts against the next tap.
  _clickTime = 0;
  _isClick = true;
  if (IsUsed) return;
  if (IsLock) {
    clay::Tween::Scale(GetTransform(), kPressScale, kScaleSeconds);
  } else if (IconTransform) {
    clay::Tween::Scale(IconTransform->GetTransform(), kIconPressScale, kScaleSeconds);
    IconTransform->GetObject().SetAsLastSibling();
  }
}

// An icon that is out of the list keeps its size here, because OnEndDrag brings it home and scales
// it back.
void FoodMenuScrollItemBase::OnPointerUp(clay::PointerEventData& e) {
  if (_onDragEnd) _onDragEnd(e);
  _isClick = false;  // the timer stops at the release; the tap that follows reads it
  if (IsLock)
    clay::Tween::Scale(GetTransform(), 1.f, kScaleSeconds);
  else if (IconTransform && !IsDragItem())
    clay::Tween::Scale(IconTransform->GetTransform(), _oriIconScale, kScaleSeconds);
}

void FoodMenuScrollItemBase::OnPointerClick(clay::PointerEventData&) {
  if (!IsLock) return;
  // A press of 0.15 s buys the dish and one of 0.25 s is ignored; exactly kTapSeconds still counts
  // as a tap.
  if (_clickTime > kTapSeconds) {
    clay::LogInfo("超时 点击无效");
    _isClick = false;
    _clickTime = 0;
    return;
  }
  if (PayLockPrice()) BuySuccess(true);
}

// Empty because the scroll view gets its start with the press and its end with the release.
void FoodMenuScrollItemBase::OnBeginDrag(clay::PointerEventData&) {}
void FoodMenuScrollItemBase::OnDrag(clay::PointerEventData& e) {
  if (_onDraging) _onDraging(e);
}
void FoodMenuScrollItemBase::OnEndDrag(clay::PointerEventData&) {}

// ---- the item that pulls its dish out ----

void FoodMenuScrollItem::Start() {
  if (IconTransform) {
    // Remembered before a drag re-parents the icon, so that OnEndDrag can put it back.
    _iconOriginalParent =
        IconTransform->GetObject().Parent() ? &IconTransform->GetObject().Parent()->GetTransform() : nullptr;
    _oriIconScale = IconTransform->LocalScale();
  }
}

void FoodMenuScrollItem::SetCallbacks(std::function<void()> startDragItemCallback,
                                      std::function<void()> dragEndItemCallback,
                                      std::function<void(int)> dragSuccessItemCallback,
                                      std::function<void(int)> clickItemCallback) {
  _startDragItemCallback = std::move(startDragItemCallback);
  _dragEndItemCallback = std::move(dragEndItemCallback);
  _dragSuccessItemCallback = std::move(dragSuccessItemCallback);
  _clickItemCallback = std::move(clickItemCallback);
}

// `hits` receives the number of colliders the ray met, slots or not, and stays untouched when
// there is no screen, canvas or ray. A slot needs both the marker in its name and the component.
// Locked slots are returned too, so a caller that wants to drop has to check IsLock.
FoodMenuChoiceControl* FoodMenuScrollItem::SlotUnder(glm::vec2 screen, int* hits) {
  auto* menu = FoodMenuManager::Current();
  clay::Canvas* canvas = menu ? clay::Canvas::Of(menu->GetObject()) : nullptr;
  auto ray = canvas ? canvas->ScreenRay(screen) : std::nullopt;
  if (!ray) return nullptr;
  auto all = clay::Physics::RaycastAll(clay::Ray{ray->origin, ray->direction}, clay::Physics::kMaxRayDistance,
                                       clay::Physics::kAllLayers);
  if (hits) *hits = int(all.size());
  for (const auto& hit : all) {
    if (!hit.collider) continue;
    clay::Object& o = hit.collider->GetObject();
    if (o.Name().find(_targetTag) == std::string::npos) continue;
    if (auto* slot = o.GetComponent<FoodMenuChoiceControl>()) return slot;
  }
  return nullptr;
}

void FoodMenuScrollItem::OnBeginDrag(clay::PointerEventData& e) {
  // Only a first step more sideways than up or down pulls the dish; any other drag scrolls the list,
  // which the press already handed the gesture to.
  if (std::abs(e.delta.x) <= std::abs(e.delta.y) || IsUsed || !IconTransform) return;
  // A delta of (10, 4) gets this far, while (4, 10) and (5, 5) go on scrolling. If the payment
  // fails, _isDragItem stays false and the drag scrolls as well. The all-open check is left to
  // OnEndDrag, so this purchase does not switch the lists while the icon is in the air.
  if (IsLock) {
    if (!PayLockPrice()) return;
    BuySuccess(false);
  }
  _isClick = false;
  _isDragItem = true;
  clay::Object& icon = IconTransform->GetObject();
  if (_iconDragParent) {
    // Read before the parent changes and written back after, so the icon does not jump away from
    // the finger.
    glm::vec3 at = IconTransform->Position();
    icon.SetParent(&_iconDragParent->GetObject(), true);
    IconTransform->SetPosition(at);
  }
  // A dish that was locked at the press had its whole item scaled to 1.2. It is open now, so the
  // item returns to 1 and the icon alone takes the 1.6.
  clay::Tween::Scale(GetTransform(), 1.f, kScaleSeconds);
  clay::Tween::Scale(IconTransform->GetTransform(), kIconPressScale, kScaleSeconds);
  icon.SetAsLastSibling();
  if (_startDragItemCallback) _startDragItemCallback();
}

void FoodMenuScrollItem::OnDrag(clay::PointerEventData& e) {
  if (!_isDragItem) {
    FoodMenuScrollItemBase::OnDrag(e);
    return;
  }
  // On a screen 1536 pixels high a pixel counts 0.5, so a move of 100 pixels shifts the icon by
  // 50. The floor of 1 keeps a height of 0 out of the division.
  float perPixel = 768.f / float(std::max(1, clay::Screen::Height()));
  IconTransform->SetAnchoredPosition(IconTransform->AnchoredPosition() + e.delta * perPixel);
  FoodMenuChoiceControl* slot = SlotUnder(e.position);
  // The highlight moves only when another slot is reached. Over empty space the last slot stays
  // current until OnEndDrag releases it.
  if (slot && !slot->IsHover) {
    if (currentMenuChoiceControl) currentMenuChoiceControl->OnHoverOut();
    currentMenuChoiceControl = slot;
    slot->OnHoverIn();
  }
}

void FoodMenuScrollItem::OnEndDrag(clay::PointerEventData& e) {
  // For a drag that only scrolled there is nothing to put back; OnPointerUp closes the scroll
  // gesture.
  if (!_isDragItem) return;
  int hits = 0;
  FoodMenuChoiceControl* slot = SlotUnder(e.position, &hits);
  clay::LogInfo("{}", hits);
  if (slot && !slot->IsLock) {
    clay::LogInfo("防止成功");
    if (_dragSuccessItemCallback) _dragSuccessItemCallback(foodType);
    // The slot must take the dish first, because the manager is told the replaced dish together
    // with the new one.
    std::optional<FoodItem> before = slot->OnChangeShow(CurrentFoodItem);
    if (auto* menu = FoodMenuManager::Current()) menu->OnPutItemSuccess(before, CurrentFoodItem, *this);
  }
  if (_dragEndItemCallback) _dragEndItemCallback();
  if (currentMenuChoiceControl) {
    currentMenuChoiceControl->OnHoverOut();
    currentMenuChoiceControl = nullptr;
  }
  // Runs after a missed drop as well: the icon goes back into its item and springs from zero to
  // its stored scale.
  clay::Object& icon = IconTransform->GetObject();
  if (_iconOriginalParent) icon.SetParent(&_iconOriginalParent->GetObject(), false);
  IconTransform->SetAnchoredPosition({0, 0});
  IconTransform->SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(IconTransform->GetTransform(), _oriIconScale, kScaleSeconds)
      .SetEase(clay::Ease::OutElastic);
  if (IsUsed) icon.SetAsFirstSibling();
  _isDragItem = false;
  // Comes after the icon is home, because this check can switch the screen to the second list. It
  // also makes up for the check that a purchase at the drag's start left out.
  if (auto* menu = FoodMenuManager::Current()) menu->OnJudgeIsAllUnLock();
}

// ---- a list container ----

void FoodMenuScrollUIBase::Start() {
  for (auto& item : itemBase) {
    if (!item) continue;
    // These handlers are virtual, so a call through the pointers reaches an override such as
    // FoodMenuScrollUI::ItemDraging.
    item->Init(clay::Owned(this, &FoodMenuScrollUIBase::ItemDragStart),
               clay::Owned(this, &FoodMenuScrollUIBase::ItemDraging),
               clay::Owned(this, &FoodMenuScrollUIBase::ItemDragEnd));
  }
}

// Whatever moves the container while it is enabled is undone by OnDisable, so it comes back at the
// same place.
void FoodMenuScrollUIBase::OnEnable() { _oriPosition = GetTransform().LocalPosition(); }
void FoodMenuScrollUIBase::OnDisable() { GetTransform().SetLocalPosition(_oriPosition); }

void FoodMenuScrollUIBase::ItemDragStart(clay::PointerEventData& e) {
  if (ScrollView) ScrollView->OnBeginDrag(e);
}
void FoodMenuScrollUIBase::ItemDraging(clay::PointerEventData& e) {
  if (ScrollView) ScrollView->OnDrag(e);
}
void FoodMenuScrollUIBase::ItemDragEnd(clay::PointerEventData& e) {
  if (ScrollView) ScrollView->OnEndDrag(e);
}

void FoodMenuScrollUI::Start() {
  FoodMenuScrollUIBase::Start();
  // This loop covers `items`, while the base wired `itemBase`. A dish has to be in both lists to
  // scroll the container and to have its icon lifted out under it.
  for (auto& item : items) {
    if (!item) continue;
    item->SetIconDragParent(&GetTransform());
    item->SetCallbacks([] { clay::LogInfo("开始实例化3D模型替换UI图"); },
                       [] { clay::LogInfo("重置模型 UI图替换3D模型"); },
                       [](int) { clay::LogInfo("成功放置,反馈效果"); }, nullptr);
  }
}

void FoodMenuScrollUI::OnEnable() { FoodMenuScrollUIBase::OnEnable(); }

void FoodMenuScrollUI::ItemDraging(clay::PointerEventData& e) { FoodMenuScrollUIBase::ItemDraging(e); }

// Writes into the catalogue itself: each dish gets FoodNum, and each dish that is not free a fresh
// lock flag, before the copies are made. For A locked, B open, C free and D open the result is B,
// D, A.
std::vector<FoodItem> FoodMenuScrollUI::OnOrderItemData(FoodItemScriptsObject& catalogue, int FoodNum) {
  std::vector<FoodItem> open, locked;
  for (FoodItem& dish : catalogue.Items) {
    dish.ItemNum = FoodNum;
    if (dish.ItemLevel == FoodLevel::FREE) continue;
    dish.IsLock = RestaurantCommonData::OnJudgeIsUnlock(dish);
    (dish.IsLock ? locked : open).push_back(dish);
  }
  open.insert(open.end(), locked.begin(), locked.end());
  return open;
}

void FoodMenuScrollUI::OnInit(FoodItemScriptsObject& catalogue, int FoodNum) {
  std::vector<FoodItem> dishes = OnOrderItemData(catalogue, FoodNum);
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    // With 10 items and 8 dishes the last two items are hidden; dishes beyond the last item are
    // not shown.
    items[i]->GetObject().SetActive(i < dishes.size());
    if (i < dishes.size()) items[i]->OnInitItemData(dishes[i], true);
    if (i < kPopItems) items[i]->GetTransform().SetLocalScale(glm::vec3(0));
  }
}

std::vector<FoodMenuScrollItemBase*> FoodMenuScrollUI::OnInitUnLock(
    FoodItemScriptsObject& catalogue, int FoodNum, const std::vector<FoodMenuScrollItemBase*>& itemBases) {
  std::vector<FoodItem> dishes = OnOrderItemData(catalogue, FoodNum);
  std::vector<FoodMenuScrollItemBase*> placed;
  for (size_t i = 0; i < items.size(); ++i) {
    auto* item = items[i].Get();
    if (!item) continue;
    item->GetObject().SetActive(i < dishes.size());
    if (i >= dishes.size()) continue;
    item->OnInitItemData(dishes[i], false);
    if (i < kPopItems) SetActive(item->UnLockEffect, true);
    // Dishes are matched by ItemName, since the items passed in may belong to another list. The
    // result points at this container's own items, so the caller can use them in place of the old
    // ones.
    bool shown = std::any_of(itemBases.begin(), itemBases.end(), [&](FoodMenuScrollItemBase* b) {
      return b && b->CurrentFoodItem.ItemName == item->CurrentFoodItem.ItemName;
    });
    if (shown) {
      item->SetUsedState(true);
      placed.push_back(item);
    }
  }
  return placed;
}

void FoodMenuScrollUI::ShowUIItem() {
  // The four items start at 0.3, 0.4, 0.5 and 0.6 s, so the last is full size at 0.75 s.
  for (int i = 0; i < kPopItems && i < int(items.size()); ++i)
    if (items[i])
      clay::Tween::Scale(items[i]->GetTransform(), 1.f, kPopSeconds)
          .SetDelay(kPopDelay + kPopStep * float(i));
}

void FoodMenuScrollUI::ShowBook() {
  SetActive(Book, true);
  SetActive(PriceObj, true);
}

// Brings one item to full size at once, without the pop-in; an index outside the list is ignored.
void FoodMenuScrollUI::OnSetUIItemShow(int i) {
  if (i >= 0 && i < int(items.size()) && items[i]) items[i]->GetTransform().SetLocalScale(glm::vec3(1));
}

}  // namespace Pantrovia::Menu
