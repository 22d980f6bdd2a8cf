#pragma once
// The older food menu screen's dish list: a container with its scroll view and items. An item takes a
// press, a tap and a drag: a tap on a locked dish buys it, a drag more sideways than up or down pulls its
// icon out of the list (buying a locked dish first) to drop it on an open menu slot, and any other drag
// scrolls the list.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/foundation/food/food_item.h"

namespace Pantrovia::Menu {

class FoodMenuChoiceControl;
using PointerAction = std::function<void(clay::PointerEventData&)>;

/// One dish of the list.
class FoodMenuScrollItemBase : public clay::Component,
                               public clay::IPointerClickHandler,
                               public clay::IPointerUpHandler,
                               public clay::IPointerDownHandler,
                               public clay::IBeginDragHandler,
                               public clay::IEndDragHandler,
                               public clay::IDragHandler {
 public:
  /// A press held longer than this is no tap.
  static constexpr float kTapSeconds = .2f;
  static constexpr float kPressScale = 1.2f, kIconPressScale = 1.6f, kScaleSeconds = .3f;

  bool IsLock = false;
  bool IsUsed = false;
  FoodItem CurrentFoodItem;
  clay::Ref<clay::RectTransform> IconTransform;
  clay::Ref<clay::Image> Image_Food;
  clay::Ref<clay::Object> LockObj;
  clay::Ref<clay::Text> LockPriceText;
  clay::Ref<clay::Object> Image_HandObj;
  clay::Ref<clay::Object> UsedMaskObj;
  clay::Ref<clay::Object> UnLockEffect;

  void Start() override {}
  void Update() override;
  /// The list's scroll view takes the gestures that start on the item.
  virtual void Init(PointerAction dragStart, PointerAction draging, PointerAction dragEnd);
  void OnInitItemData(const FoodItem& item, bool isLock);
  void SetUsedState(bool isUsed);
  /// The dish is bought: unlocked and saved, the item open; with `isJudgeAllUnLock` the screen checks
  /// whether every dish is open now.
  void BuySuccess(bool isJudgeAllUnLock);
  void OnJudgeIsAllUnLock(bool isJudgeAllUnLock);
  void OnChangeUIState(bool isLock);

  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;

  /// The press timer: seconds the current press has been held, frozen at its release.
  float ClickTime() const { return _clickTime; }
  /// Whether the dish's icon is out of the list under the finger.
  virtual bool IsDragItem() const { return false; }

 protected:
  /// Pays the dish's unlock price through the coin bar (which says when the coins are short).
  bool PayLockPrice() const;

  PointerAction _onDragStart, _onDraging, _onDragEnd;
  float _clickTime = 0;
  bool _isClick = false;
  bool _handsMade = false;
  glm::vec3 _oriIconScale{1};

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuScrollItemBase, (clay::Component),
                       (IsLock, IsUsed, CurrentFoodItem, IconTransform, Image_Food, LockObj, LockPriceText,
                        Image_HandObj, UsedMaskObj, UnLockEffect),
                       (), (_clickTime, _isClick))
};

class FoodMenuScrollItem : public FoodMenuScrollItemBase {
 public:
  /// The slot name marker that a drop looks for.
  static constexpr const char* _targetTag = "点餐块";

  /// The item's place in its list, which its callbacks report.
  int32_t foodType = 0;
  clay::Ref<FoodMenuChoiceControl> currentMenuChoiceControl;

  void Start() override;
  void SetIconDragParent(clay::Transform* parent) { _iconDragParent = parent; }
  void SetCallbacks(std::function<void()> startDragItemCallback, std::function<void()> dragEndItemCallback,
                    std::function<void(int)> dragSuccessItemCallback,
                    std::function<void(int)> clickItemCallback);

  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;

  bool IsDragItem() const override { return _isDragItem; }
  /// The first menu slot under a screen point along the UI camera's ray, or null.
  static FoodMenuChoiceControl* SlotUnder(glm::vec2 screen, int* hits = nullptr);

 private:
  bool _isDragItem = false;
  glm::vec3 _oriIconPos{0};
  clay::Ref<clay::Transform> _iconOriginalParent, _iconDragParent;
  std::function<void()> _startDragItemCallback, _dragEndItemCallback;
  std::function<void(int)> _dragSuccessItemCallback, _clickItemCallback;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuScrollItem, (FoodMenuScrollItemBase), (foodType), (), (_isDragItem))
};

/// A list container: its scroll view and the items whose presses also drive it.
class FoodMenuScrollUIBase : public clay::Component {
 public:
  clay::Ref<clay::ScrollRect> ScrollView;
  std::vector<clay::Ref<FoodMenuScrollItemBase>> itemBase;

  void Awake() override {}
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override {}
  virtual void ItemDragStart(clay::PointerEventData& e);
  virtual void ItemDraging(clay::PointerEventData& e);
  virtual void ItemDragEnd(clay::PointerEventData& e);
  virtual void ScrollDragBegin() {}
  virtual void ScrollDragEnd() {}

 protected:
  glm::vec3 _oriPosition{0};

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuScrollUIBase, (clay::Component), (ScrollView, itemBase), (), ())
};

class FoodMenuScrollUI : public FoodMenuScrollUIBase {
 public:
  /// The list's pop-in: its first items grow one after another.
  static constexpr int kPopItems = 4;
  static constexpr float kPopDelay = .3f, kPopStep = .1f, kPopSeconds = .15f;

  std::vector<clay::Ref<FoodMenuScrollItem>> items;
  clay::Ref<clay::Object> Book, PriceObj;

  void Start() override;
  void OnEnable() override;
  void ItemDraging(clay::PointerEventData& e) override;

  void OnInit(FoodItemScriptsObject& catalogue, int FoodNum);
  /// Fills the all-open list; marks as placed each item whose dish one of `itemBases` shows, and
  /// returns those items.
  std::vector<FoodMenuScrollItemBase*> OnInitUnLock(FoodItemScriptsObject& catalogue, int FoodNum,
                                                    const std::vector<FoodMenuScrollItemBase*>& itemBases);
  /// The listed dishes: unlocked ones, then locked ones, each in catalogue order; free dishes never.
  static std::vector<FoodItem> OnOrderItemData(FoodItemScriptsObject& catalogue, int FoodNum);
  void ShowUIItem();
  void ShowBook();
  void HideBook() {}
  void OnSetUIItemShow(int i);

  BOOST_DESCRIBE_CLASS(FoodMenuScrollUI, (FoodMenuScrollUIBase), (items, Book, PriceObj), (), ())
};

}  // namespace Pantrovia::Menu
