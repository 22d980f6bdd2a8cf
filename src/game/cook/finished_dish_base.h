#pragma once
// A cooked dish ready to serve: the component on every finished-dish template. The kitchen sets its score
// (the mean of its step scores, 10 for an assistant's dish); the pass shows its shadow and may stand a
// drink beside it.
#include <boost/describe.hpp>

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/cook_type.h"
#include "game/cook/dish/cook_step.h"

namespace Pantrovia::Cook {

class FinishedDishBase : public clay::Component {
 public:
  std::string DishName;
  /// 0 to 10; a dish of at most 2.5 is burnt.
  float Score = 0;
  Pantrovia::Cook::ContainerType DishContainerType = ContainerType::盘子;
  /// The order of this dish includes a drink, which the pass stands beside it.
  bool IsGetDrink = false;
  clay::Ref<clay::Transform> Drink;
  clay::Ref<clay::Object> Shadow;

  /// Takes the dish's final score; the step results and the container are not kept.
  void Init(std::span<const CookStepResult> results, float finalScore, ContainerType ct);
  /// Shows the shadow just above the pass.
  void ShowShadow();
  void HideShadow();

  BOOST_DESCRIBE_CLASS(FinishedDishBase, (clay::Component),
                       (DishName, Score, DishContainerType, IsGetDrink, Drink, Shadow), (), ())
};

}  // namespace Pantrovia::Cook
