#pragma once
// The customer side of one restaurant day: how many customers come (the quota by star level), who they
// are, what each orders from the day's menu and how they are grouped at the tables. It seats the first
// wave at once, seats a new group whenever a table's round ends, and hands the day back once the quota has
// been served. Each seated group is run by its own OrderCustomerInDesk on this object. It also makes the
// day's waiter, sends everyone running from a kitchen fire, shakes the waiting bubbles in turn, plays the
// tutorial's tap-the-table voice and fills the show area of the settlement.
#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/customer_name.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"
#include "game/restaurant/restaurant_enums.h"

namespace Pantrovia {

class DecorateDeskControl;
class OrderCustomerControl;
class OrderCustomerInDesk;
class OrderWaiterControl;
class OrderThinkManager;

class OrderCustomerManager : public Singleton<OrderCustomerManager> {
 public:
  using FoodPtr = std::shared_ptr<const FoodItem>;

  // ---- the day ----
  RestaurantLevel _currentRestaurantLevel = RestaurantLevel::零星;
  RestaurantType _currentRestaurantType = RestaurantType::西式;
  /// Stand-up lengths by customer name and "起身" ("客人2女起身"), read from the customers' clips on waking.
  std::map<std::string, float> CustomerAnimationTime;

  // ---- scene anchors ----
  clay::Ref<clay::Transform> CustomerBornPoint, CustomerEndOutPoint, CustomerEndDesPoint, TempCustomerPoint,
      TempCustomerOutPoint, CustomerShowPointAll;
  std::vector<clay::Ref<clay::Transform>> WaiterInAscendPoints, WaiterInAscendNearPoints;
  clay::Ref<clay::Transform> WaiterBornPoint, WaiterTakeFoodPoint, WaiterTakeFoodOutPoint;

  // ---- counts ----
  int32_t MaxCustomerNum = 0;
  int32_t CurrentWaitToServeCount = 0;
  int32_t FirstInitCustomerDesk = 1;
  std::vector<int32_t> FirstInitCustomerCountEachDeskList;
  std::map<DeskIndex, clay::Ref<OrderCustomerInDesk>> CustomerControlsDic;
  std::vector<DeskIndex> CurrentInDeskLists;
  bool IsOverTimeOut = false;
  bool IsCooking = false;
  bool IsOutTimeLeave = false;

  void Awake() override;
  void OnDestroy() override;

  // ---- the day controller ----
  void OnInitCustomerData(RestaurantType type, RestaurantLevel level);
  void OnInitWaiterData(RestaurantType type, RestaurantLevel level, bool isAscendStar);
  void SetWaiterPosAndRotInAscend(RestaurantLevel level, bool isNear, bool isAnima);
  void SetFoodItemInit(const std::vector<FoodItem>& lists);
  void ShowWaiter(bool show);
  /// The waiter's star-up suit change with its animation; `done` when it ends.
  void PlayWaiterAscendStar(RestaurantType type, RestaurantLevel level, std::function<void()> done);

  // ---- the decoration part ----
  void OnSetDeskControlLists(const std::vector<DecorateDeskControl*>& lists);

  // ---- the tables ----
  void OnCompleteOndeDesk();
  void StarShakeThinkControl();
  void ShakeThinkControl();
  void StopShakeThinkControl();
  bool PlayGuidSound();
  void StopGuidSound();

  // ---- others ----
  void SetAllCustomerRunAway(std::function<void()> runAwayCallback);
  void SetCustomerForceEnd();
  void SetCustomerShow(clay::Transform* customer);
  /// The kitchen's skip of the waiter's talk: the table whose order the kitchen holds now.
  void SkipTalkAndGoRightToCook();

  // ---- what the tables, tests and the driver read ----
  OrderCustomerInDesk* DeskOf(DeskIndex index) const;
  OrderWaiterControl* Waiter() const;
  OrderThinkManager* ThinkManager() const;
  const std::vector<FoodPtr>& CurrentFoodItemList() const { return _currentFoodItemLists; }
  const std::vector<clay::Ref<DecorateDeskControl>>& Desks() const { return _deskControlLists; }
  const std::vector<CustomerName>& NamePool() const { return _customerNamesAllLists; }
  bool IsAllCustomerDownload() const { return _isAllCustomerDownload; }
  static CustomerName NameOf(const OrderCustomerControl& customer);
  /// Every freeing of a table by the group on it, in order (one entry a group), and the rounds ended.
  const std::vector<DeskIndex>& FreedLog() const { return _freedLog; }
  int RoundEnds() const { return _roundEnds; }
  void NoteDeskFreed(DeskIndex index) { _freedLog.push_back(index); }

  // ---- the rules, for tests ----
  static int QuotaMin(RestaurantLevel level);
  static int QuotaMax(RestaurantLevel level);
  /// A group size after the first wave (before the cap by what remains).
  int DrawGroupSize() const;
  void BuildNamePool(bool withPackage);
  CustomerName ChooseName(const std::vector<CustomerName>& inGroup);
  FoodPtr ChooseFood(bool isFirst);
  std::vector<FoodPtr> ChooseGroupFoods(int size, bool firstIsFirst);
  void SetMenu(const std::vector<FoodItem>& lists);
  /// The templates of the guests `restaurant` takes from packages, with their controllers, clips and
  /// meshes: the four from the mini-games' package once it is on the device (none before), and in the inn
  /// its own, which came with it. The scene's reading ahead names none of them.
  static std::vector<std::shared_ptr<void>> ReadPackageCustomers(RestaurantType restaurant);

 private:
  void OnNormalInitCustomer();
  void ReadPackageCustomersAhead();
  void SeatGroup(DecorateDeskControl& desk, int size, bool isBeside, bool firstIsFirst);
  int NextGroupSize(bool firstWave);
  void CloseTheDay();
  void RefillAfterServedRound();

  std::vector<FoodPtr> _currentFoodItemLists;
  std::vector<FoodPtr> _lastFoodItemLists;
  std::vector<clay::Ref<clay::Transform>> _customerShowLists;
  int _customerShowIndex = 0;
  bool _isAllCustomerDownload = false;
  std::vector<clay::Ref<DecorateDeskControl>> _deskControlLists;
  CustomerName _tempName = CustomerName::无;
  clay::Ref<OrderWaiterControl> _currentWaiterControl;
  std::vector<CustomerName> _customerNamesAllLists;
  bool _isInGuid = false;
  bool _isStarShake = false;
  bool _isPlayGuidSound = false;
  bool _isClosing = false;
  std::vector<DeskIndex> _freedLog;
  int _roundEnds = 0;
  clay::Tween _runTween;
  std::function<void()> _runAwayCallback;
  std::vector<clay::Ref<OrderCustomerControl>> _currentRunCustomerLists;
  std::vector<std::shared_ptr<void>> _readAhead;  // the package guests' templates and what they name

 public:
  BOOST_DESCRIBE_CLASS(OrderCustomerManager, (Singleton<OrderCustomerManager>),
                       (CustomerBornPoint, CustomerEndOutPoint, CustomerEndDesPoint, TempCustomerPoint,
                        TempCustomerOutPoint, CustomerShowPointAll, WaiterInAscendPoints,
                        WaiterInAscendNearPoints, WaiterBornPoint, WaiterTakeFoodPoint,
                        WaiterTakeFoodOutPoint, MaxCustomerNum, CurrentWaitToServeCount,
                        FirstInitCustomerDesk, IsOverTimeOut, IsCooking, IsOutTimeLeave),
                       (), ())
};

}  // namespace Pantrovia
