#pragma once
// A dish as a data asset: its description and its recipe as a tree of steps. The asset is shared by every
// order of the dish and nothing writes to it after loading; the step lines cut their own copies of the
// tree.
//
// The tree's root holds no step; its children are the dish's top-level steps (the last of the recipe) and
// every step's children are its sub-steps, which are cooked first. A leaf can be cooked now.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/easy_tree.h"
#include "game/cook/dish/cook_step.h"

namespace Pantrovia::Cook {

using CookStepTree = MVTools::EasyTree<std::shared_ptr<const CookStep>>;

class DishData {
 public:
  std::string ID;
  /// Orders, finished-dish templates and results name the dish by it.
  std::string DishName;
  std::shared_ptr<const clay::Sprite> DishPicture;
  Pantrovia::CookType MainCookType = Pantrovia::CookType::切;
  Pantrovia::Cook::ContainerType DishContainerType = ContainerType::盘子;
  int32_t Price = 0;
  /// Reference cooking time in seconds; the order's time budget adds these up.
  float OptimumDuration = 0;
  float ALevelDuraiton = 0;
  float BLevelDuraiton = 0;
  float CLevelDuraiton = 0;
  /// The top-level steps, each holding its own sub-steps.
  std::vector<CookStep> StepList;
  /// The cook types the dish needs; the first counts for the drink-machine rule of the time budget.
  std::vector<Pantrovia::CookType> AllCookTypeList;

  /// The step tree, built on first use. Callers that remove nodes copy it first (CookStepTree::CopyTree).
  const std::shared_ptr<CookStepTree>& DishStepTree();
  /// Builds the tree anew from StepList, dropping an older one.
  void GenerateDishStepTree();
  /// Copies the description (not the steps, not the tree) from `other`.
  void ResetInfo(const DishData& other);

 private:
  static void FillTree(CookStepTree& parent, const std::vector<CookStep>& steps);
  std::shared_ptr<CookStepTree> _dishStepTree;

 public:
  BOOST_DESCRIBE_CLASS(DishData, (),
                       (ID, DishName, DishPicture, MainCookType, DishContainerType, Price, OptimumDuration,
                        ALevelDuraiton, BLevelDuraiton, CLevelDuraiton, StepList, AllCookTypeList),
                       (), ())
};

/// Every step of a tree below `root`, depth first (a step before its sub-steps).
int CountSteps(const CookStepTree& root);
/// The steps that can be cooked now: the leaves below `root`, depth first.
std::vector<std::shared_ptr<CookStepTree>> GetReadySteps(const std::shared_ptr<CookStepTree>& root);

}  // namespace Pantrovia::Cook
