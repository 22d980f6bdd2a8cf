#pragma once
// The free-dish draw the older food menu screen runs before it lists its dishes: a panel with two reel
// strips slides in, a hand wiggles by the lever and the chef invites the child to pull; the pulled strips
// spin upwards, the first settles on the won dish, an effect plays and the panel slides away. The dish is
// fixed before the spin: the catalogue's free dishes are handed out in order, one a draw, and the order
// starts again once five have been taken.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/food/food_item.h"

namespace Pantrovia::Menu {

/// One dish place on a reel strip.
class FoodMenuFreeFoodControl : public clay::Component {
 public:
  clay::Ref<clay::Image> FoodImage;
  clay::Ref<clay::RectTransform> ItemTrans;

  /// Shows the dish's picture.
  void OnInitItemData(const FoodItem& item);
  void ShowSprite(std::shared_ptr<const clay::Sprite> sprite);

  BOOST_DESCRIBE_CLASS(FoodMenuFreeFoodControl, (clay::Component), (FoodImage, ItemTrans), (), ())
};

/// The lever: a release more than kPullPixels below its press pulls it.
class FoodMenuFreeDragControl : public clay::Component,
                                public clay::IPointerDownHandler,
                                public clay::IPointerUpHandler,
                                public clay::IBeginDragHandler {
 public:
  static constexpr float kPullPixels = 10;

  void SetClickUpCallback(std::function<void()> clickUpCallback) {
    _clickUpCallback = std::move(clickUpCallback);
  }

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnBeginDrag(clay::PointerEventData& e) override;

 private:
  glm::vec2 _oriClickPos{0};
  std::function<void()> _clickUpCallback;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuFreeDragControl, (clay::Component), (), (), ())
};

class FoodMenuFreeFoodManager : public clay::Component {
 public:
  /// Places 0 to 4 lie on the first strip, 5 to 9 on the second; place k and k + 5 show the same dish.
  static constexpr int kPlacesPerStrip = 5;
  static constexpr float kShowDelay = .5f, kSlideSeconds = .5f, kStartDelay = .06f, kEndHold = 1;
  static constexpr float kWiggleDegrees = 20, kWiggleSeconds = .15f, kWiggleRest = 2.3f;

  std::vector<clay::Ref<FoodMenuFreeFoodControl>> FreeFoodCtrls;
  clay::Ref<clay::RectTransform> Trans1, Trans2;
  clay::Ref<clay::RectTransform> FreeContainerRectTrans;
  clay::Ref<clay::Transform> FreeContainerShowPoint;
  glm::vec3 oriPos{0};
  clay::Ref<clay::Object> ShowMask;
  clay::Ref<clay::Canvas> Canvas;
  clay::Ref<clay::Animator> HandAnima;
  clay::Ref<clay::Transform> HandShakeRotatePoint;
  clay::Ref<FoodMenuFreeDragControl> FreeDragControl;
  /// The picture that covers the won dish on the first strip until the spin ends.
  std::shared_ptr<const clay::Sprite> FreeSprite;
  clay::Ref<clay::Object> FreeFoodEffect;
  float MoveSpeed = 300;

  /// Prepares the draw from the catalogue's dishes and starts it; `action` runs once it has ended.
  void OnInitFreeFood(const std::vector<FoodItem>& foodItems, std::function<void()> action);
  /// The won dish, or none when no dish was drawn.
  const std::optional<FoodItem>& OnGetCurrentFreeFood() const { return _currentChooseFoodItem; }
  /// Starts both strips at once, as a pull does after its delay.
  void OnStartMoveItem();

  /// Whether a pull is taken now (the panel has arrived and nothing was pulled yet).
  bool IsCanClick() const { return _isCanClick; }
  /// Whether the draw has ended and handed on.
  bool IsDone() const { return _isDone; }
  /// The first strip's laps so far.
  int MoveCount() const { return _moveCount_1; }

 private:
  void ShowContainer();
  void OnPull();
  clay::Routine HandWiggle();
  /// One lap of a strip up to the top, after which it jumps to the bottom and `then` runs.
  void Lap(clay::RectTransform& strip, std::function<void()> then);
  void OnLapOne();
  void OnLapTwo();
  void EndDraw();

  std::shared_ptr<const clay::Sprite> _tempSprite;
  std::vector<FoodItem> _currentFoodItemLists;
  std::optional<FoodItem> _currentChooseFoodItem;
  std::function<void()> _showContainerAfterFreeFoodCallback;
  bool _isCanClick = false;
  bool _isDone = false;
  int _moveMax = 1;
  float _topPosY = 300, _buttonPosY = -700, _showPosY = -200;
  int _moveCount_1 = 0;

 public:
  BOOST_DESCRIBE_CLASS(FoodMenuFreeFoodManager, (clay::Component),
                       (FreeFoodCtrls, Trans1, Trans2, FreeContainerRectTrans, FreeContainerShowPoint, oriPos,
                        ShowMask, Canvas, HandAnima, HandShakeRotatePoint, FreeDragControl, FreeSprite,
                        FreeFoodEffect, MoveSpeed),
                       (), (_isCanClick, _moveMax, _topPosY, _buttonPosY, _showPosY, _moveCount_1))
};

}  // namespace Pantrovia::Menu
