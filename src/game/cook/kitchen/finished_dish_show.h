#pragma once
// The two ends of a finished dish's way: the panel that presents it, turning, with a good or a bad effect
// for 2.5 s, and the pass, a row of serving points that receives the finished dishes of the order.
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/finished_dish_base.h"

namespace Pantrovia::Cook {

class ShowFinishedDishControl : public Singleton<ShowFinishedDishControl> {
 public:
  /// The dish is presented this long, on real time.
  static constexpr float kShowSeconds = 2.5f;

  clay::Ref<clay::Object> ShowPanel;
  /// Where the kitchen makes the finished dish.
  clay::Ref<clay::Transform> DishParent;
  clay::Ref<clay::Object> GoodEffect;
  clay::Ref<clay::Object> BadEffect;

  void ShowFinalDish(FinishedDishBase* dish, bool isBad, std::function<void(FinishedDishBase*)> callback);
  void StopShowDish();
  void Destroy();

 private:
  clay::Ref<clay::Object> _currentShowDish;
  std::function<void(FinishedDishBase*)> _callback;
  clay::Tween _end;

 public:
  BOOST_DESCRIBE_CLASS(ShowFinishedDishControl, (clay::Component),
                       (ShowPanel, DishParent, GoodEffect, BadEffect), (), ())
};

class FinishedDishManager : public Singleton<FinishedDishManager> {
 public:
  /// The serving points, in the order they are filled.
  std::vector<clay::Ref<clay::Transform>> FinishedDishParentList;
  std::vector<clay::Ref<FinishedDishBase>> FinishedDishList;
  /// The drink template (asset path) stood beside a dish whose order has one; empty: the restaurant's.
  std::string DrinkTemplate;

  void ResetFinishedDishes() { FinishedDishList.clear(); }
  void AddDish(FinishedDishBase* dish);
  std::vector<FinishedDishBase*> Dishes() const;

  BOOST_DESCRIBE_CLASS(FinishedDishManager, (clay::Component), (FinishedDishParentList, DrinkTemplate), (),
                       ())
};

}  // namespace Pantrovia::Cook
