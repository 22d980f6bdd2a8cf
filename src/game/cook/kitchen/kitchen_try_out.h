#pragma once
// Puts one dish on the kitchen's pass as if a table had ordered it, without an order board or a
// restaurant day: its slip is made, its step line opens, and the kitchen starts to cook. A kitchen scene
// uses it to let a dish be cooked on its own.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/cook/orders/order_item.h"

namespace Pantrovia::Cook {

class KitchenTryOut : public clay::Component {
 public:
  /// The dish, by its name in the restaurant's dish folder.
  std::string DishName = "汉堡薯条";
  /// The step-line template (asset path) and where it is made (a rectangle of a screen canvas).
  std::string OrderTemplate = "做菜/订单UI/订单Manager";
  clay::Ref<clay::Transform> LineParent;

  void Start() override;
  OrderItem* Slip() const { return _slip.Get(); }

 private:
  clay::Ref<OrderItem> _slip;

 public:
  BOOST_DESCRIBE_CLASS(KitchenTryOut, (clay::Component), (DishName, OrderTemplate, LineParent), (), ())
};

}  // namespace Pantrovia::Cook
