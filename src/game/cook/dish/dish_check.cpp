/*
 * Walks a dish's recipe depth first and returns a message for the first missing piece of content,
 * or nothing when all of it is found. Each step is checked for its template, then its bar rows,
 * then its sub-steps, so a step's own gap is reported before those below it.
 */
#include "game/cook/dish/dish_check.h"

#include <fmt/format.h>

#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_data.h"

namespace Pantrovia::Cook {
namespace {

std::optional<std::string> CheckSteps(const DishData& dish, const std::vector<CookStep>& steps,
                                      const CookProgressBarData& bars,
                                      const std::function<bool(const std::string&)>& hasStepTemplate) {
  for (const CookStep& step : steps) {
    if (!hasStepTemplate(step.StepName))
      return fmt::format("the dish '{}' has the step '{}', which has no template", dish.DishName,
                         step.StepName);
    for (const std::string& id : CookStepControlBase::DerivableBarIds(step)) {
      const ProgressBarDataItem* row = bars.GetProgressBarData(id);
      if (!row)
        return fmt::format("the step '{}' of '{}' can ask for the bar settings row '{}', which is missing",
                           step.StepName, dish.DishName, id);
      // Only two-pointer rows need the companion rows checked below.
      if (row->BarType != ProgressBarType::上下游标) continue;
      // The companions share the id's first three characters: 'abcX' needs both 'abcF' and 'abcS'.
      for (const char* side : {"F", "S"})
        if (!bars.GetProgressBarData(id.substr(0, 3) + side))
          return fmt::format("the two-pointer row '{}' of the step '{}' of '{}' lacks its row '{}'", id,
                             step.StepName, dish.DishName, id.substr(0, 3) + side);
    }
    if (auto fault = CheckSteps(dish, step.StepList, bars, hasStepTemplate)) return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckDishContent(const DishData& dish, const CookProgressBarData& bars,
                                            const std::function<bool(const std::string&)>& hasStepTemplate) {
  // Only the dish itself must have steps; for a step, an empty list just ends the recursion.
  if (dish.StepList.empty())
    return fmt::format("the dish '{}' has no steps, so it can never be cooked", dish.DishName);
  return CheckSteps(dish, dish.StepList, bars, hasStepTemplate);
}

}  // namespace Pantrovia::Cook
