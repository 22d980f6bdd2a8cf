#pragma once
// Orders dishes in a kitchen that has no restaurant day around it, as if a table had ordered them: the
// kitchen puts up its order board with the dishes' slips and starts to cook. The stand-alone kitchen
// scene uses it so that a dish can be tried on its own; it may open the first slip's step line at once.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cook/orders/order_item.h"

namespace Pantrovia::Cook {

class KitchenTryOut : public clay::Component {
 public:
  /// The dish the scene orders when it starts, by its name in the restaurant's dish folder.
  std::string DishName = "汉堡薯条";
  /// The first slip opens its step line by itself, as if tapped; otherwise the player taps it.
  bool OpenOrderAtOnce = true;

  void Start() override;
  /// Orders these dishes (a new table's order).
  void Order(const std::vector<std::string>& dishes);
  /// The slip being cooked, else the order's first.
  OrderItem* Slip() const;

 public:
  BOOST_DESCRIBE_CLASS(KitchenTryOut, (clay::Component), (DishName, OpenOrderAtOnce), (), ())
};

}  // namespace Pantrovia::Cook
