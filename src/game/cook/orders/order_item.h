#pragma once
// An order slip: one dish of a table's order. It opens the dish's step line, runs the dish's own
// countdown and, once the dish is finished, holds its score. Its step line's reports lead to the kitchen
// controller.
#include <boost/describe.hpp>

#include <memory>
#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/orders/order_manager.h"

namespace Pantrovia::Cook {

// Not cooked, done, assistant cooking, assistant done, first small showing.
enum class OrderItemState : int32_t {
  未制作 = 0,
  制作完成 = 1,
  助手制作中 = 2,
  助手制作完成 = 3,
  初次缩放显示 = 4
};
BOOST_DESCRIBE_ENUM(OrderItemState, 未制作, 制作完成, 助手制作中, 助手制作完成, 初次缩放显示)

class OrderItem : public clay::Component {
 public:
  clay::Ref<clay::Image> DishImg;
  /// The step-line template (asset path).
  std::string OrderTemplate;
  clay::Ref<OrderManager> Order;
  float FinalScore = 0;
  OrderItemState ItemState = OrderItemState::未制作;

  void Init(std::shared_ptr<DishData> dish);
  const std::string& DishName() const;
  std::shared_ptr<const clay::Sprite> DishPic() const;
  ContainerType DishContainerType() const;
  const std::shared_ptr<DishData>& Dish() const { return _dish; }
  /// Makes the step line under `parent` (once) and opens it for cooking.
  OrderManager* OpenOrder(clay::Transform* parent);
  void StartCountDown();
  void StopCountDown();
  /// The finished dish was handled.
  void SetDone();
  float UsedTime() const { return _usedTime; }
  float TotalTime() const { return _totalTime; }

 private:
  void OnDoneCookDish(float score);
  void OnSelectCookStep(CookStepItem* item);
  clay::Routine CountDown();

  std::shared_ptr<DishData> _dish;
  float _totalTime = 0;
  float _usedTime = 0;
  bool _hintPassed = false;

 public:
  BOOST_DESCRIBE_CLASS(OrderItem, (clay::Component), (DishImg, OrderTemplate, Order, FinalScore, ItemState),
                       (), ())
};

}  // namespace Pantrovia::Cook
