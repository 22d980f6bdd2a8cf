#pragma once
// The daily menu: before service the player picks today's dishes from a grid of cards, each pick paying
// its menu price at once and a second tap giving it back; confirming hands the picks to the restaurant
// day, whose customers then order only from them. The screen also shows the building at its star level,
// the decorate button (from one star on), the medal button (once a medal is won) and the reward card.
// On the first tutorial day a guided menu leads to the two first dishes of the grid; on later days a
// child who waits sees a card wiggle, and once a dish is picked the confirm button breathes.
//
//   menu->InitFoodData();       // once per restaurant set-up: the dish record's first set-up
//   menu->InitFoodMenuData();   // a new day: opens the menu (the guided one on the tutorial day)
//   menu->ShowFoodMenu();       // back from the decoration editor, picks kept
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_food_data.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/progression/menu/new_food_menu_item.h"

namespace clay::render {
class Material;
}

namespace Pantrovia::Menu {

class MedalPanalControl;
class NewFoodMenuCoinControl;

/// The card grid: slot 0 the gift card, slot 1 the reward card, then one food card per catalogue dish.
class NewFoodMenuItemContainer : public clay::Component {
 public:
  std::vector<clay::Ref<NewFoodMenuItem>> Items;
  clay::Ref<clay::ScrollRect> ScrollRect;
  std::shared_ptr<const clay::Sprite> UnLockBackgroundSprite;

  /// Fills the food cards in catalogue order; every catalogue dish is available.
  void InitItemData(const std::vector<FoodItem>& unlockList, const FoodItemScriptsObject& catalogue,
                    std::function<void(bool, const FoodItem&)> onClickFood, bool isGuid);
  void SetNewFoodShowEndCallback(clay::OwnedCallback<> action) {
    _showNewFoodEndCallback = std::move(action);
  }
  /// The last step of the menu's appearance: runs the show-end action once.
  void SetNewFoodUnlock();
  void SetAllUnClick();
  /// Food cards in grid order.
  std::vector<NewFoodMenuItem*> FoodCards() const;

 private:
  clay::OwnedCallback<> _showNewFoodEndCallback;

 public:
  BOOST_DESCRIBE_CLASS(NewFoodMenuItemContainer, (clay::Component),
                       (Items, ScrollRect, UnLockBackgroundSprite), (), ())
};

/// The restaurant building at its star level above the grid, with one star per level.
class NewFoodMenuBuildingStateControl : public clay::Component {
 public:
  std::vector<clay::Ref<clay::Object>> Building;
  std::vector<clay::Ref<clay::Image>> Srar;

  /// Shows the building of `level` (from the restaurant's own pictures, its profile's
  /// `MenuBuildingIcons`) and greys the stars not yet won.
  void SetBuildingState(int level, std::shared_ptr<clay::render::Material> grey,
                        Pantrovia::RestaurantType restaurant = Pantrovia::RestaurantType::西式);

  BOOST_DESCRIBE_CLASS(NewFoodMenuBuildingStateControl, (clay::Component), (Building, Srar), (), ())
};

class NewFoodMenuManager : public clay::Component {
 public:
  static constexpr float kHandOverDelay = 0.8f;

  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  clay::Ref<NewFoodMenuItemContainer> ItemContainer;
  clay::Ref<clay::Image> ConfirmButtonImage;
  clay::Ref<CommonUIButtonBase> ConfirmButton;
  clay::Ref<CommonUIButtonBase> DecorateButton;
  clay::Ref<CommonUIButtonBase> MedalButton;
  clay::Ref<MedalPanalControl> MedalPenalCtrl;
  clay::Ref<NewFoodMenuBuildingStateControl> BuildingControl;
  clay::Ref<NewFoodMenuCoinControl> CoinControl;
  std::shared_ptr<clay::render::Material> GreyMat;
  clay::Ref<clay::Transform> ShowPoint;
  clay::Ref<clay::Transform> OutPoint;
  clay::Ref<clay::Object> MaskQuad;
  clay::Ref<clay::Text> TotalPriceText;
  clay::Ref<clay::Object> CoinEffect;

  void OnDisable() override;

  void InitFoodData();
  void InitFoodMenuData();
  void ShowFoodMenu();
  void ShowFoodMenuInGuid();

  void OnClickItemCallback(bool isChoose, const FoodItem& item);
  void OnClickItemCallbackInGuid(NewFoodMenuItem& item);
  void OnClickCoinButtonCallback();
  void OnClickDecorateButtonCallback();
  void OnClickMedalButtonCallback();
  void OnClickConfirmButtonCallback();
  void AutoOpenMedalPanelAndCloseCallback();
  void ForceAllUnClick();

  /// The catalogue dishes a saved unlocked list lacks are added to it (a record saved before the
  /// catalogue gained them); true when it changed. Every dish of the catalogue is available.
  static bool AddMissingDishes(Data::Restaurant::RestaurantFoodData& record,
                               const FoodItemScriptsObject& catalogue);

  /// The catalogue in use; loaded for the restaurant on first need unless one is given.
  void SetCatalogue(std::shared_ptr<FoodItemScriptsObject> catalogue) {
    foodItemScriptsObject = std::move(catalogue);
  }
  /// The menu last handed to the restaurant day (empty before the confirmation).
  const std::vector<FoodItem>& HandedOver() const { return _handedOver; }

  int TotalCost() const { return _totalCost; }
  const std::vector<FoodItem>& ChosenFoods() const { return _currentChooseFoodItemLists; }
  bool IsEnd() const { return _isEnd; }
  bool IsInGuid() const { return _isInGuid; }

 private:
  void LoadCatalogue();
  void SetMedalButton();
  void SetDecorateButton();
  void SetConfirmEnabled(bool enabled);
  void HandOver();
  /// While the child waits on a later day's menu: with nothing picked the first free card wiggles every
  /// two seconds; once a dish is picked the confirm button breathes. Any pick or release starts it over.
  clay::Routine IdleHint();
  void RestartIdleHint();
  void StopIdleHint();

  int _totalCost = 0;
  bool _isDecorateButton = false;
  bool _isEnd = false;
  bool _isAutoShowMedalControl = false;
  bool _isInGuid = false;
  std::shared_ptr<FoodItemScriptsObject> foodItemScriptsObject;
  std::vector<FoodItem> _currentChooseFoodItemLists;
  std::vector<FoodItem> _handedOver;

 public:
  BOOST_DESCRIBE_CLASS(NewFoodMenuManager, (clay::Component),
                       (RestaurantType, ItemContainer, ConfirmButtonImage, ConfirmButton, DecorateButton,
                        MedalButton, MedalPenalCtrl, BuildingControl, CoinControl, GreyMat, ShowPoint,
                        OutPoint, MaskQuad, TotalPriceText, CoinEffect),
                       (), (_totalCost, _isEnd, _isInGuid))
};

}  // namespace Pantrovia::Menu
