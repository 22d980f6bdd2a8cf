#pragma once
// The restaurant day: the scene singleton of an interior scene that runs one day, from the first frame to
// the settlement, as a chain of callbacks, nearly every step behind a screen fade of the UI shell: set-up,
// the star-up show after a star rise, the chef's opening talk, menu planning, the service, the see-off,
// cleaning and the settlement. It also offers the day's services to the kitchen, the floor and the
// editor: saving, the kitchen hand-offs, the day's tallies, the way into and out of the decoration editor,
// the funnel of the first two Western days and the window-material swap.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "framework/core/singleton/singleton.h"
#include "framework/core/time/date_time.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/food/food_item.h"
#include "game/restaurant/restaurant_enums.h"

namespace Pantrovia {

class RestaurantUIManager;
class DecoratePosControl;
class OrderCustomerManager;
class OrderCustomerControl;

class RestaurantManager : public Singleton<RestaurantManager> {
 public:
  // ---- scene values ----
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  /// Templates (asset paths) the set-up makes under this object's parent.
  std::string RestaurantUIObj, CharacterPosObj, DecoratePosObj, OrderCustomerManagerObj, CleanManagerObj;
  std::vector<clay::Ref<clay::Object>> HideWhenShowBookList;
  clay::Ref<clay::MeshRenderer> Window;
  std::string TempWindowMat;

  // ---- the day ----
  std::shared_ptr<Data::Restaurant::RestaurantData> RestaurantData;
  Pantrovia::RestaurantLevel RestaurantLevel = Pantrovia::RestaurantLevel::零星;
  Tovaro::DateTime CurrentDateTime;
  clay::Ref<Pantrovia::RestaurantUIManager> RestaurantUIManager;
  clay::Ref<Character::CharacterControl> CharacterControl;
  clay::Ref<Character::CharacterPosControl> CharacterPosControl;
  clay::Ref<Pantrovia::DecoratePosControl> DecoratePosControl;
  clay::Ref<Pantrovia::OrderCustomerManager> OrderCustomerManager;
  clay::Ref<clay::Object> CleanManager;
  std::vector<FoodItem> _foodItemList;
  int32_t FinishCleanCount = 0;
  int32_t tempUnluckCount = 1;
  int32_t tempUnlockNumber = 2;
  int32_t tempFoodNum = 0;
  DeskIndex CurrentServeDeskIndex = DeskIndex::第一桌;
  bool isInitCookerData = false;
  int32_t _tempCont = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- the chain ----
  void InitData();
  void InitRestaurant();
  void OnChooseOpenRestaurantType();
  void StarOpenResraurantAfterAscendStar();
  void StartFoodmenu();
  void SkipOpenTalkToFoodmenu();
  void SetFoodMenuState();
  void OnDoneSelectFoods(const std::vector<FoodItem>& foodItemLists);
  void AfternDoneSelectFoods();
  void SetOrdeCustomer(const std::vector<FoodItem>& foodItemLists);
  void StartCloseRestaurant();
  void StartClean();
  void DoneClean(int finishCount, bool isClean, bool isForceEnd);
  void StartSettlement(bool isClearn, bool isForceEnd);
  void WaitSometimeToDoSomething(float time, std::function<void()> action);

  // ---- services ----
  void SaveData(bool isAddStar);
  void InitCookerData();
  void StartDecorate();
  void CompleteDecorate();
  void SetStartCooker(const std::vector<std::string>& orderFoodName, DeskIndex index);
  void ShowCooker();
  void SetStartServeFood(bool isOverTime, const std::vector<Cook::FinishedDishBase*>& finishedDish);
  void SetAddServeCustomerCount(const std::vector<OrderCustomerControl*>& customers);
  void SetAddDecorateCount(int decorateCount);
  void SetAddClearningDayCount();
  void SendCollection(const std::string& type);
  void ChangeWindowMat();
  void ReturnWindowMat();

  // ---- what the floor, tests and the driver read ----
  Configs::Character::CharacterSex ChefSex() const;
  /// The step the day is in, in the words of its log lines ("设置", "开场", "菜单", "营业", "送客", "打扫",
  /// "结算").
  const std::string& Stage() const { return _stage; }
  const std::vector<FoodItem>& FoodItemList() const { return _foodItemList; }

 private:
  void Fade(float hideSeconds, float holdSeconds, std::function<void()> action);
  void PlaceChef(clay::Transform* point, bool turn = true);
  void SetStage(std::string stage);
  clay::Routine WaitRoutine(float time, std::function<void()> action);
  void ReadDebugKeys();

  std::string _stage;
  bool _isMenuOpened = false;
  clay::Tween _talkEndCall;
  std::shared_ptr<clay::render::Material> _oriWindowMat;

 public:
  BOOST_DESCRIBE_CLASS(RestaurantManager, (Singleton<RestaurantManager>),
                       (RestaurantType, RestaurantUIObj, CharacterPosObj, DecoratePosObj,
                        OrderCustomerManagerObj, CleanManagerObj, HideWhenShowBookList, Window, TempWindowMat,
                        RestaurantLevel, RestaurantUIManager, CharacterControl, CharacterPosControl,
                        DecoratePosControl, OrderCustomerManager, CleanManager, FinishCleanCount,
                        tempUnluckCount, tempUnlockNumber, tempFoodNum, CurrentServeDeskIndex,
                        isInitCookerData, _tempCont),
                       (), ())
};

/// Names to the scene loads what a restaurant's start builds by name from the save (the player's chef in
/// its look, the waiter dressed for the stars, the guests from the mini-games' package), so a restaurant
/// brought in behind the loading screen reads them there rather than in its first frame.
void RegisterRestaurantReadAhead();

}  // namespace Pantrovia
