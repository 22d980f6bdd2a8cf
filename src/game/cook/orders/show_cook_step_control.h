#pragma once
// A stand-alone step list for one dish: it makes a card for each step that can be cooked now, and when a
// step is marked done its parent step's card appears in turn, until the dish is complete.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/orders/cook_step_item.h"

namespace Pantrovia::Cook {

class ShowCookStepControl : public clay::Component {
 public:
  /// The step card template (asset path) and where the cards go.
  std::string CookStepItemOriginalObj;
  clay::Ref<clay::Transform> CookStepItemParent;
  /// Steps of every dish set so far.
  int StepCount = 0;

  void SetDish(std::shared_ptr<DishData> dish);
  void SetCallback(std::function<void(const CookStep&)> clickCallback, std::function<void()> doneCallback);
  /// The step is done: its card shows the sad face of score 0 and the steps it waited for open.
  void SetDoneStep(const CookStep* step);
  CookStepItemBarControl* GetStepBar(const CookStep* step) const;
  const std::vector<clay::Ref<CookStepItem>>& Items() const { return _currentCookStepList; }

 private:
  /// Makes cards for the newly ready steps; true when nothing is left to cook.
  bool Refresh();
  CookStepItem* ItemOf(const CookStep* step) const;

  std::shared_ptr<DishData> _dish;
  std::shared_ptr<CookStepTree> _dishStepTree = std::make_shared<CookStepTree>();
  std::vector<std::shared_ptr<CookStepTree>> _currentShowSteps;
  std::vector<clay::Ref<CookStepItem>> _currentCookStepList;
  std::function<void(const CookStep&)> _clickCookStepCallback;
  std::function<void()> _doneStepCallback;

 public:
  BOOST_DESCRIBE_CLASS(ShowCookStepControl, (clay::Component),
                       (CookStepItemOriginalObj, CookStepItemParent, StepCount), (), ())
};

}  // namespace Pantrovia::Cook
