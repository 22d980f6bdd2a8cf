#pragma once
// The small pieces of the older food menu screen: a menu slot that takes a dropped dish (its scene
// object has a collider and a name holding "点餐块"), the row of slots, the day panel, the price panel
// and its two plain buttons.
#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/week_day.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Menu {

class FoodMenuChoiceControl : public clay::Component {
 public:
  static constexpr float kHoverScale = 1.1f, kHoverSeconds = .2f;

  bool IsLock = true;
  bool IsExist = false;
  bool IsHover = false;
  clay::Ref<clay::Image> FoodBG, FoodImage;
  std::shared_ptr<const clay::Sprite> LockSprite, UnLock_UnSelectSprite, UnLock_SelectSprite;

  void OnUnlockBGSprite();
  void OnLockBGSprite();
  /// Shows `item` on an open slot and returns the dish it showed before (none for the first); a locked
  /// slot refuses it with an error line and returns none.
  std::optional<FoodItem> OnChangeShow(const FoodItem& item);
  const std::optional<FoodItem>& OnGetCurrentItem() const { return _oldFoodItem; }
  void OnHoverIn();
  void OnHoverOut();

 private:
  std::optional<FoodItem> _oldFoodItem;
  clay::Tween _hover;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuChoiceControl, (clay::Component),
                       (IsLock, IsExist, IsHover, FoodBG, FoodImage, LockSprite, UnLock_UnSelectSprite,
                        UnLock_SelectSprite),
                       (), ())
};

class FoodMenuChoiceManager : public clay::Component {
 public:
  std::vector<clay::Ref<FoodMenuChoiceControl>> controls;

  /// Opens the first `UnlockNum` slots and locks the rest.
  void OnInit(int UnlockNum);

  BOOST_DESCRIBE_CLASS(FoodMenuChoiceManager, (clay::Component), (controls), (), ())
};

class FoodMenuTimeControl : public clay::Component {
 public:
  clay::Ref<clay::Text> MonthText, WeekText, YearText;

  void OnInit(int dayCount, WeekDay weekDay);

  BOOST_DESCRIBE_CLASS(FoodMenuTimeControl, (clay::Component), (MonthText, WeekText, YearText), (), ())
};

class FoodMenuPriceControl : public clay::Component {
 public:
  clay::Ref<clay::Text> CostPrice;

  void OnAddPrice(int price);
  void OnDesPrice(int price);
  int Price() const { return _price; }

 private:
  void Show();
  int _price = 0;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuPriceControl, (clay::Component), (CostPrice), (), (_price))
};

/// The complete and the medal button: common buttons by their own names.
class FoodMenuCompleteButton : public CommonUIButtonBase {
  BOOST_DESCRIBE_CLASS(FoodMenuCompleteButton, (CommonUIButtonBase), (), (), ())
};
class FoodMenuCoinControl : public CommonUIButtonBase {
  BOOST_DESCRIBE_CLASS(FoodMenuCoinControl, (CommonUIButtonBase), (), (), ())
};

}  // namespace Pantrovia::Menu
