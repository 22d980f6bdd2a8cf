/*
 * Turns a dish's step tree into a growing list of cards. SetDish works on a copy of the tree, and
 * Refresh makes a card for each ready node not met before. SetDoneStep cuts the finished node out
 * of the copy and refreshes again, which lets a parent step come up. The done callback runs only
 * from SetDoneStep, when that refresh finds nothing ready.
 */
#include "game/cook/orders/show_cook_step_control.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"

namespace Pantrovia::Cook {

void ShowCookStepControl::SetCallback(std::function<void(const CookStep&)> clickCallback,
                                      std::function<void()> doneCallback) {
  _clickCookStepCallback = std::move(clickCallback);
  _doneStepCallback = std::move(doneCallback);
}

void ShowCookStepControl::SetDish(std::shared_ptr<DishData> dish) {
  _dish = std::move(dish);
  if (!_dish) return;
  _dishStepTree = std::make_shared<CookStepTree>(_dish->DishStepTree()->Data);
  CookStepTree::CopyTree(*_dish->DishStepTree(), *_dishStepTree);
  // Adds to the count rather than replacing it: dishes of 4 and then 3 steps leave 7.
  StepCount += CountSteps(*_dishStepTree);
  Refresh();
}

bool ShowCookStepControl::Refresh() {
  auto ready = GetReadySteps(_dishStepTree);
  if (ready.empty()) return true;
  auto tmpl = CookStepItemOriginalObj.empty() ? nullptr
                                              : clay::Resources::Load<clay::Object>(CookStepItemOriginalObj);
  for (auto& node : ready) {
    if (std::find(_currentShowSteps.begin(), _currentShowSteps.end(), node) != _currentShowSteps.end())
      continue;
    // Noted before the card is made, so a node whose card fails logs its error once and is passed
    // over by later refreshes.
    _currentShowSteps.push_back(node);
    clay::Object* parent = CookStepItemParent ? &CookStepItemParent->GetObject() : &GetObject();
    clay::Object* card = tmpl ? clay::Object::Instantiate(*tmpl, parent) : nullptr;
    auto* item = card ? card->GetComponent<CookStepItem>() : nullptr;
    if (!item) {
      clay::LogError("步骤列表: the step card template '{}' is missing or has no CookStepItem",
                     CookStepItemOriginalObj);
      continue;
    }
    card->SetName(node->Data->StepName);
    item->Init();
    item->SetCookStep(node->Data);
    item->SetReadyToCook(false);
    // The callback holds its own share of the step, so the step outlives changes to the tree.
    std::shared_ptr<const CookStep> step = node->Data;
    item->SetClickCallback(clay::Owned(this, [this, step](CookStepItem*) {
      if (_clickCookStepCallback) _clickCookStepCallback(*step);
    }));
    _currentCookStepList.emplace_back(item);
  }
  return false;
}

// Matches by address: an equal copy of a step is not found.
CookStepItem* ShowCookStepControl::ItemOf(const CookStep* step) const {
  for (auto& item : _currentCookStepList)
    if (item && item->Step().get() == step) return item.Get();
  return nullptr;
}

void ShowCookStepControl::SetDoneStep(const CookStep* step) {
  CookStepItem* item = ItemOf(step);
  if (!item) {
    clay::LogError("步骤列表: '{}' is not a shown step; mark only shown steps done",
                   step ? step->StepName : "?");
    return;
  }
  item->SetDone(0, false);
  // Once off this list the step is no longer found by ItemOf, so marking it done twice ends in the
  // error above.
  std::erase_if(_currentCookStepList, [item](const clay::Ref<CookStepItem>& i) { return i.Get() == item; });
  for (auto& node : _currentShowSteps)
    if (node->Data.get() == step)
      if (auto parent = node->Parent.lock()) parent->RemoveNode(node);
  // Refresh stands first in the condition so that new cards are made even when no done callback is
  // set.
  if (Refresh() && _doneStepCallback) _doneStepCallback();
}

CookStepItemBarControl* ShowCookStepControl::GetStepBar(const CookStep* step) const {
  CookStepItem* item = ItemOf(step);
  return item ? item->GetBar() : nullptr;
}

}  // namespace Pantrovia::Cook
