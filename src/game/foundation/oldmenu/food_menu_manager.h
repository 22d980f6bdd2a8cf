#pragma once
// The older food menu screen of a restaurant, kept beside the daily menu planner the restaurant day
// opens: the restaurant's dishes in a scrolling list, locked ones bought with coins, dishes dragged onto a
// row of menu slots whose number grows with the star level, and a complete button. The free-dish draw
// runs before the list shows. The screen is opened by OnInitData on the object that holds it (the
// developers' level panel does so); what is chosen here stays on the screen, and completing it closes
// the screen.
#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/oldmenu/food_menu_free_food.h"
#include "game/foundation/oldmenu/food_menu_panels.h"
#include "game/foundation/oldmenu/food_menu_scroll.h"
#include "game/progression/menu/medal_panal_control.h"

namespace Pantrovia::Menu {

class FoodMenuManager : public Singleton<FoodMenuManager> {
 public:
  static constexpr float kDrawDelay = .3f, kPopSeconds = .5f, kCloseSeconds = .3f;

  clay::Ref<clay::Transform> CenterTrans;
  std::vector<clay::Ref<clay::Object>> FoodMenuUIObj;
  std::vector<clay::Ref<FoodMenuScrollUI>> FoodMenuUI;
  clay::Ref<FoodMenuFreeFoodManager> FreeFoodManager;
  clay::Ref<FoodMenuChoiceManager> FoodChoiceMgr;
  clay::Ref<FoodMenuTimeControl> TimeControl;
  clay::Ref<FoodMenuPriceControl> PriceControl;
  clay::Ref<FoodMenuCompleteButton> CompleteButton;
  clay::Ref<FoodMenuCoinControl> CoinControl;
  clay::Ref<CommonUIButtonBase> DecorateButton;
  clay::Ref<clay::Canvas> FreeFoodCanvas;
  clay::Ref<clay::Object> BlackPanel;
  clay::Ref<clay::Object> MedalPanel;
  clay::Ref<MedalPanalControl> MedalPenalCtrl;
  clay::Ref<clay::Object> MedalBtnObj, BookBtnObj;

  /// The open screen, or null; unlike Instance it says nothing when there is none.
  static FoodMenuManager* Current();

  void OnInitData();
  void NormanlInit();
  void OnPutItemSuccess(const std::optional<FoodItem>& oldItem, const FoodItem& newItem,
                        FoodMenuScrollItemBase& itemBase);
  /// -1 when every dish was already open, 0 while a dish of the first list is locked, 1 when this check
  /// found every dish open and switched the screen to the second list.
  int OnJudgeIsAllUnLock();
  void ShowFoodMenu();
  void ShowUnlockUIContainer(const std::vector<FoodMenuScrollItemBase*>& itemBases);
  void OnClickCompleteButtonCallback();
  void OnClickCoinButtonCallback();
  void OnCloseMedalPanal();

  const std::vector<FoodItem>& MenuDishes() const { return _foodItemlists; }
  int UnlockNumber() const { return _currentUnlockNumber; }
  bool IsAllUnlock() const { return _isAllUnlock; }
  /// The list container in use: 0 while dishes are locked, 1 once all are open.
  int ShownContainer() const { return _isAllUnlock ? 1 : 0; }

 private:
  void AfterFreeFood();
  FoodMenuScrollUI* UsedContainer() const;

  RestaurantType _restaurantType = RestaurantType::西式;
  bool _isAllUnlock = false;
  std::shared_ptr<FoodItemScriptsObject> FoodScriptsObj;
  int _currentUnlockNumber = 0;
  int _currentFoodNum = 0;
  std::vector<FoodItem> _foodItemlists;
  std::vector<clay::Ref<FoodMenuScrollItemBase>> _foodMenuScrollItemBases;
  int _drawSortingOrder = 0;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuManager, (Singleton<FoodMenuManager>),
                       (CenterTrans, FoodMenuUIObj, FoodMenuUI, FreeFoodManager, FoodChoiceMgr, TimeControl,
                        PriceControl, CompleteButton, CoinControl, DecorateButton, FreeFoodCanvas, BlackPanel,
                        MedalPanel, MedalPenalCtrl, MedalBtnObj, BookBtnObj),
                       (), (_isAllUnlock, _currentUnlockNumber, _currentFoodNum))
};

}  // namespace Pantrovia::Menu
