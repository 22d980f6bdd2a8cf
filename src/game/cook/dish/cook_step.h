#pragma once
// One step of a recipe as the dish data stores it, with the steps that must be cooked before it, and the
// record of a step the player has finished.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/asset_box.h"
#include "game/cook/cook_type.h"

namespace Pantrovia::Cook {

struct CookStep {
  /// Names the step's object template and the step's result.
  std::string StepName;
  /// Base of the id of the step's progress-bar settings; the step derives the final id from it.
  std::string ID;
  Pantrovia::CookType StepCookType = Pantrovia::CookType::切;
  ProgressBarDirection BarDirection = ProgressBarDirection::横;
  float OptimumDuration = 0;  // seconds
  // Reference times with cookers of grade A, B and C (the spelling is the stored one).
  float ALevelDuraiton = 0;
  float BLevelDuraiton = 0;
  float CLevelDuraiton = 0;
  /// Ingredient pictures; the first is the step's icon on the step line.
  std::vector<std::shared_ptr<const clay::Sprite>> IngredientList;
  /// Sub-steps, all to be cooked before this one.
  std::vector<CookStep> StepList;
};
BOOST_DESCRIBE_STRUCT(CookStep, (),
                      (StepName, ID, StepCookType, BarDirection, OptimumDuration, ALevelDuraiton,
                       BLevelDuraiton, CLevelDuraiton, IngredientList, StepList))

/// A finished step: its name, its score (0 to 10) and the food's final look when the step has one.
struct CookStepResult {
  std::string StepName;
  float Score = 0;
  std::shared_ptr<clay::render::Material> FinalMaterial;
};

}  // namespace Pantrovia::Cook
