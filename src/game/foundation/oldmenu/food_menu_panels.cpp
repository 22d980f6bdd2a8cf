/*
 * Keeps the screen's small panels in step with the player's choices: a row of slots is opened or
 * locked, an open slot swaps the dish it holds for a dropped one, and the day and a running price
 * are written as text. A slot starts locked, so it has to be opened before it accepts a dish.
 */
#include "game/foundation/oldmenu/food_menu_panels.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Menu {

// ---- a menu slot ----

void FoodMenuChoiceControl::OnUnlockBGSprite() {
  if (FoodImage) FoodImage->GetObject().SetActive(false);
  if (FoodBG) FoodBG->sprite = UnLock_UnSelectSprite;
  IsLock = false;
}

void FoodMenuChoiceControl::OnLockBGSprite() {
  if (FoodImage) FoodImage->GetObject().SetActive(false);
  if (FoodBG) FoodBG->sprite = LockSprite;
  IsLock = true;
}

// Storing and fetching happen in one exchange: a slot that holds A and is given B keeps B and
// returns A.
std::optional<FoodItem> FoodMenuChoiceControl::OnChangeShow(const FoodItem& item) {
  if (IsLock) {
    clay::LogError("调用出错");
    return std::nullopt;
  }
  // Opening the slot hid its image, so the first dish has to switch it on; later dishes only
  // change the sprite.
  if (!IsExist) {
    IsExist = true;
    if (FoodImage) FoodImage->GetObject().SetActive(true);
    if (FoodBG) FoodBG->sprite = UnLock_SelectSprite;
  }
  std::optional<FoodItem> before = std::exchange(_oldFoodItem, item);
  if (FoodImage) {
    FoodImage->sprite = ResourcesLoader::GeFoodSprite(item.ItemName);
    FoodImage->SetNativeSize();
  }
  return before;
}

void FoodMenuChoiceControl::OnHoverIn() {
  if (IsLock) return;
  IsHover = true;
  GetObject().SetAsLastSibling();
  _hover.Kill();
  _hover = clay::Tween::Scale(GetTransform(), kHoverScale, kHoverSeconds);
}

void FoodMenuChoiceControl::OnHoverOut() {
  IsHover = false;
  clay::Tweens::Kill(&GetTransform());
  _hover = clay::Tween::Scale(GetTransform(), 1.f, kHoverSeconds);
}

// With 5 slots and UnlockNum 3, indexes 0 to 2 open and 3 to 4 lock. A number above the slot count
// is logged and opens all the slots there are.
void FoodMenuChoiceManager::OnInit(int UnlockNum) {
  if (int(controls.size()) < UnlockNum) clay::LogError("解锁数量错误");
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i]) continue;
    if (int(i) < UnlockNum)
      controls[i]->OnUnlockBGSprite();
    else
      controls[i]->OnLockBGSprite();
  }
}

// ---- the day and the price ----

void FoodMenuTimeControl::OnInit(int dayCount, WeekDay weekDay) {
  if (MonthText) MonthText->text = fmt::format("第{}天", dayCount);
  if (WeekText) WeekText->text = Utility::EnumName(weekDay);
}

void FoodMenuPriceControl::OnAddPrice(int price) {
  _price += price;
  Show();
}

void FoodMenuPriceControl::OnDesPrice(int price) {
  _price -= price;
  Show();
}

void FoodMenuPriceControl::Show() {
  if (CostPrice) CostPrice->text = std::to_string(_price);
}

}  // namespace Pantrovia::Menu
