/*
 * Turns a dish's nested step list into a tree, built once and then cached, and answers how many
 * steps a tree holds and which can be cooked now.
 */
#include "game/cook/dish/dish_data.h"

namespace Pantrovia::Cook {

const std::shared_ptr<CookStepTree>& DishData::DishStepTree() {
  if (!_dishStepTree) GenerateDishStepTree();
  return _dishStepTree;
}

void DishData::GenerateDishStepTree() {
  _dishStepTree = std::make_shared<CookStepTree>();
  FillTree(*_dishStepTree, StepList);
}

void DishData::FillTree(CookStepTree& parent, const std::vector<CookStep>& steps) {
  // Nodes hold copies of the steps, so later edits to StepList show only after
  // GenerateDishStepTree runs again.
  for (const CookStep& step : steps) {
    // Each listing is its own node, so a step listed twice is cooked twice.
    auto node = std::make_shared<CookStepTree>(std::make_shared<const CookStep>(step));
    parent.AddNode(node);
    if (!step.StepList.empty()) FillTree(*node, step.StepList);
  }
}

// AllCookTypeList also keeps its old value.
void DishData::ResetInfo(const DishData& other) {
  ID = other.ID;
  DishName = other.DishName;
  DishPicture = other.DishPicture;
  MainCookType = other.MainCookType;
  DishContainerType = other.DishContainerType;
  Price = other.Price;
  OptimumDuration = other.OptimumDuration;
  ALevelDuraiton = other.ALevelDuraiton;
  BLevelDuraiton = other.BLevelDuraiton;
  CLevelDuraiton = other.CLevelDuraiton;
}

int CountSteps(const CookStepTree& root) {
  int n = 0;
  // The root is not counted: with A (sub-steps B and C) and D below it, the sum is 3 + 1 = 4.
  for (auto& child : root.Nodes) n += 1 + CountSteps(*child);
  return n;
}

namespace {
// The leaves below `node`, depth first, in child order.
void GetLeafNodes(const std::shared_ptr<CookStepTree>& node,
                  std::vector<std::shared_ptr<CookStepTree>>& out) {
  for (auto& child : node->Nodes) {
    if (child->Nodes.empty())
      out.push_back(child);
    else
      GetLeafNodes(child, out);
  }
}
}  // namespace

std::vector<std::shared_ptr<CookStepTree>> GetReadySteps(const std::shared_ptr<CookStepTree>& root) {
  std::vector<std::shared_ptr<CookStepTree>> out;
  // For that same tree this gives B, C, D. A null or childless root gives an empty list.
  if (root) GetLeafNodes(root, out);
  return out;
}

}  // namespace Pantrovia::Cook
