#pragma once
// A table to try the customers at, without a restaurant day: a group walks in over the nav mesh, sits
// and shows what it wants; a tap on the table (or on a bubble) sends the waiter to take the order; the dishes
// come from the pass on the waiter's tray; the customers eat, react by each dish's score, pay coins into the
// coin bar and walk out. Waiting too long for the waiter makes the whole group angry until the tap. The
// "Customers" scene uses it to show every state of a customer's life, and its play test plays one.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"

namespace Pantrovia {

class CustomerTryOut : public clay::Component, public clay::IPointerClickHandler {
 public:
  /// Seconds the group waits for the waiter before it grows angry.
  static constexpr float kPatience = 12;

  /// The group, one customer a seat, and the score of the dish each is served.
  std::vector<CustomerName> Group;
  std::vector<float> Scores;
  std::string DishName = "汉堡薯条";
  /// The served dish's template; the kitchen's finished dish of that name when empty.
  std::string DishTemplate;
  int DishPrice = 10;
  RestaurantLevel WaiterLevel = RestaurantLevel::零星;
  /// Seat points on the floor at the chairs (seat 1 to 4), and the coin and dish points on the table.
  std::vector<clay::Ref<clay::Transform>> Seats, CoinPoints, FoodPoints;
  clay::Ref<clay::Transform> Door, Exit;
  clay::Ref<clay::Transform> WaiterHome, WaiterOrderPoint, Pass, PassOut;
  clay::Ref<OrderThinkManager> ThinkManager;
  clay::Ref<OrderPayMoneyManager> PayMoneyManager;
  clay::Ref<clay::Transform> UIRoot;
  clay::Ref<clay::Camera> UICamera;

  /// What the try-out is doing, for tests and the driver.
  enum class Stage { 进门, 点单, 等菜, 上菜, 吃饭, 付钱, 离开, 结束 };
  Stage CurrentStage() const { return _stage; }
  const std::vector<clay::Ref<OrderCustomerControl>>& Customers() const { return _customers; }
  OrderWaiterControl* Waiter() const { return _waiter.Get(); }

  void Start() override;
  void OnPointerClick(clay::PointerEventData&) override;

 private:
  clay::Routine Run();
  void LinkFloor();
  void Seat(int i);
  void GetAngry();
  void CalmDown();
  void React(int i);
  std::vector<Cook::FinishedDishBase*> MakeDishes();

  Stage _stage = Stage::进门;
  std::vector<clay::Ref<OrderCustomerControl>> _customers;
  std::vector<clay::Ref<Cook::FinishedDishBase>> _dishes;
  clay::Ref<OrderWaiterControl> _waiter;
  std::shared_ptr<FoodItem> _food;
  int _seated = 0;
  int _eaten = 0;
  bool _tapped = false;
  bool _angry = false;
  bool _orderTaken = false;
  bool _paid = false;
  bool _waiterBack = false;

 public:
  BOOST_DESCRIBE_CLASS(CustomerTryOut, (clay::Component),
                       (Group, Scores, DishName, DishTemplate, DishPrice, WaiterLevel, Seats, CoinPoints,
                        FoodPoints, Door, Exit, WaiterHome, WaiterOrderPoint, Pass, PassOut, ThinkManager,
                        PayMoneyManager, UIRoot, UICamera),
                       (), ())
};

}  // namespace Pantrovia
