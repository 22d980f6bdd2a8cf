// What the bake asks of a dish: steps, a template for each and every bar row a step can ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/random.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_check.h"
#include "game/cook/dish/dish_data.h"

using namespace Pantrovia::Cook;
using Pantrovia::CookerLevel;
using Pantrovia::CookType;

namespace {

// Sub-steps are held by value inside their step, so one call can nest a whole branch of a recipe.
CookStep Step(std::string name, std::string id, CookType type, std::vector<CookStep> sub = {}) {
  CookStep s;
  s.StepName = std::move(name);
  s.ID = std::move(id);
  s.StepCookType = type;
  s.StepList = std::move(sub);
  return s;
}

// Whatever the grade and the draw, the id a step derives is one of those the bake checks.
TEST(DishCheck, EveryIdAStepDerivesIsOneTheBakeChecks) {
  const CookStep steps[] = {Step("切番茄", "C01", CookType::切),  Step("切洋葱", "C13A", CookType::切),
                            Step("煮意面", "Z-1", CookType::煮),  Step("接可乐", "YL", CookType::饮料机),
                            Step("炸薯条", "YZ", CookType::油炸), Step("煎蛋", "TB", CookType::铁板),
                            Step("烤披萨", "KX", CookType::烤箱)};
  // A fixed seed repeats the same draws on each run, so whether 40 draws per grade reach every id
  // does not change from run to run.
  clay::Random::Seed(7);
  for (const CookStep& step : steps) {
    auto all = CookStepControlBase::DerivableBarIds(step);
    std::set<std::string> seen;
    // Four grades with 40 draws each make 160 ids per step, and the set folds the repeats
    // together.
    for (CookerLevel level : {CookerLevel::A, CookerLevel::B, CookerLevel::C, CookerLevel::D})
      for (int draw = 0; draw < 40; ++draw) seen.insert(CookStepControlBase::DeriveBarId(step, level));
    for (const auto& id : seen)
      EXPECT_NE(std::find(all.begin(), all.end(), id), all.end()) << step.StepName << " derives " << id;
    // Every id seen is already known to be in the list, so equal sizes mean the two hold the same
    // ids and the list has no duplicates.
    EXPECT_EQ(seen.size(), all.size()) << step.StepName << ": every id checked can be asked for";
  }
}

TEST(DishCheck, ADishLackingStepsATemplateOrABarRowIsNamedWithWhatItLacks) {
  CookProgressBarData bars;
  // The plate step "TB" needs eight rows, S and F for each of the grades A to D, while the cut
  // step needs only its own C01.
  for (const char* id : {"C01", "TBAS", "TBAF", "TBBS", "TBBF", "TBCS", "TBCF", "TBDS", "TBDF"})
    bars.ProgressBarDataList.push_back(ProgressBarDataItem{.ID = id});
  CookProgressBarData shortOfD = bars;
  // Only the copy loses its row; the complete case still points at the full table.
  std::erase_if(shortOfD.ProgressBarDataList, [](auto& r) { return r.ID == "TBDF"; });
  auto sandwich = [] {
    DishData d;
    d.DishName = "三明治";
    // The tomato is a sub-step of the egg, so its missing template is found only if the check goes
    // down into nested steps.
    d.StepList = {Step("煎蛋", "TB", CookType::铁板, {Step("切番茄", "C01", CookType::切)})};
    return d;
  };
  DishData empty;
  empty.DishName = "空盘";
  auto all = [](const std::string&) { return true; };
  auto noTomato = [](const std::string& step) { return step != "切番茄"; };
  struct Case {
    const char* what;
    DishData dish;
    const CookProgressBarData* rows;
    std::function<bool(const std::string&)> templates;
    const char* fault;  // a part of the message, or null for none
  };
  // Each faulty case lacks exactly one thing, so the message has to come from that lack.
  const Case cases[] = {
      {"complete", sandwich(), &bars, all, nullptr},
      {"no steps", empty, &bars, all, "has no steps"},
      {"a sub-step without its template", sandwich(), &bars, noTomato, "'切番茄', which has no template"},
      {"no row for a grade-D plate", sandwich(), &shortOfD, all, "'TBDF', which is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fault = CheckDishContent(c.dish, *c.rows, c.templates);
    // A null expectation means the dish must pass, and the loop moves on because there is no
    // message to search. For the other cases the ASSERT stops the test before an empty result is
    // dereferenced.
    if (!c.fault) {
      EXPECT_FALSE(fault) << *fault;
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

}  // namespace
