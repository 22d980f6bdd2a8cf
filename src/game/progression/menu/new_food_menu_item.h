#pragma once
// One card of the daily menu's grid: a dish card (tap to put the dish on today's menu and pay its price,
// tap again for the coins back), the reward card (50 coins, then a 600-second cool-down kept in the save
// on the wall clock) or the gift card, which this restaurant never offers.
#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"

namespace Pantrovia::Menu {

enum class ItemType : int32_t { 礼物 = 0, 奖励 = 1, 食物 = 2 };
BOOST_DESCRIBE_ENUM(ItemType, 礼物, 奖励, 食物)

class NewFoodMenuItem : public clay::Component,
                        public clay::IPointerDownHandler,
                        public clay::IPointerUpHandler,
                        public clay::IPointerClickHandler {
 public:
  static constexpr int kCoolDownSeconds = 600;
  static constexpr float kPressedScale = 1.05f;

  Menu::ItemType ItemType = Menu::ItemType::食物;
  FoodItem CurrentFoodItem;
  clay::Ref<clay::Image> Background;
  clay::Ref<clay::Image> Icon;
  clay::Ref<clay::Object> FoodLevelHandGameobject;
  clay::Ref<clay::Object> LockGameobject;
  clay::Ref<clay::Object> UnLockGameobject;
  clay::Ref<clay::Object> ChooseStateGameobject;
  clay::Ref<clay::Text> SailPriceText;
  clay::Ref<clay::Object> EffectGameobject;
  // The reward card's looks.
  clay::Ref<clay::Object> ActiveGameobject;
  clay::Ref<clay::Object> CDGameobject;
  clay::Ref<clay::Image> FillProgressImage;
  clay::Ref<clay::Text> FillPregressText;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Shows one dish on a food card.
  void SetNormalData(const FoodItem& item, std::shared_ptr<const clay::Sprite> background, bool isLock,
                     std::function<void(bool, const FoodItem&)> onClickFoodItem);
  void ShowEffectGameobject();
  void HideEffectGameobject();
  void SetIsCanClick(bool flag) { _isCanClick = flag; }
  void SetClickCallback(clay::OwnedCallback<> action) { _onClickCallback = std::move(action); }
  void SetGuidClickCallback(clay::OwnedCallback<NewFoodMenuItem&> action) {
    _onClickFoodItemCallbackInGuid = std::move(action);
  }
  void SetLock(bool isLock) { _isLock = isLock; }
  void SetIsGuid(bool isGuid) { _isGuid = isGuid; }

  void OnPointerDown(clay::PointerEventData&) override;
  void OnPointerUp(clay::PointerEventData&) override;
  void OnPointerClick(clay::PointerEventData&) override;
  /// The tap itself (what a click does).
  void Click();

  // ---- the reward card ----
  /// Enters the cool-down and saves its start at once.
  void SetCdState();
  void StartCdCount();
  void ProgressEndCallback();
  /// One countdown update: `delta` seconds have passed.
  void OnChangeDateTimeProgreess(float delta);
  bool GetIsInCdState() const { return !_isCdEnd; }
  int GetTargetTime() const { return kCoolDownSeconds; }
  /// Whole seconds from one local time stamp to another.
  static int GetDeltaTime(int64_t oldStamp, int64_t nowStamp) { return int(nowStamp - oldStamp); }
  /// "{mm}:{ss}" of the whole seconds left.
  static std::string FormatLeft(float secondsLeft);

  bool IsChoose() const { return _isChoose; }
  bool IsLock() const { return _isLock; }
  bool IsCanClick() const { return _isCanClick; }
  float DeltaTime() const { return _deltaTime; }
  int HandCount() const { return _handCount; }

 private:
  /// The restaurant of the menu the card belongs to.
  RestaurantType MenuRestaurant() const;
  void InitRewardCard();
  void ClickReward();
  void ClickFood();

  bool _isInit = false;
  bool _isLock = true;
  bool _isGuid = true;
  bool _isChoose = false;
  bool _isCanClick = true;
  bool _isCdEnd = true;
  int _targetTime = kCoolDownSeconds;
  float _deltaTime = 0;
  int _handCount = 0;
  clay::Tween _timeTtween;
  clay::OwnedCallback<> _onClickCallback;
  std::function<void(bool, const FoodItem&)> _onClickFoodItemCallback;
  clay::OwnedCallback<NewFoodMenuItem&> _onClickFoodItemCallbackInGuid;

 public:
  BOOST_DESCRIBE_CLASS(NewFoodMenuItem, (clay::Component),
                       (ItemType, Background, Icon, FoodLevelHandGameobject, LockGameobject, UnLockGameobject,
                        ChooseStateGameobject, SailPriceText, EffectGameobject, ActiveGameobject,
                        CDGameobject, FillProgressImage, FillPregressText),
                       (), (_isLock, _isChoose, _isCanClick, _isCdEnd, _deltaTime))
};

}  // namespace Pantrovia::Menu
