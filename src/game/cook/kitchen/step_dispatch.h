#pragma once
// Step dispatch: a tap on a step card starts the step at the free station of its kind with the best
// cooker (or moves the camera to it when it runs already, or explains by voice why it cannot, or lets it
// wait for a cooker); the records of the started steps, their done reports and done presses, the
// player's touch on a step away from the camera, and suspending and resuming every running step.
#include <memory>
#include <vector>

#include "game/cook/kitchen/cook_step_info.h"

namespace Pantrovia::Cook {

class StepDispatch : KitchenPart {
 public:
  explicit StepDispatch(CookManager& kitchen) : KitchenPart(kitchen) {}

  void ChooseCookStep(OrderItem* order, CookStepItem* cookStepItem);
  void OnCookStepClickDone();
  void CameraOutOfFocus();
  void SuspendCook();
  void GoOnCook(bool isDoneOneDish);

  /// The started steps of the order, in the order they were started.
  std::vector<std::shared_ptr<CookStepInfo>>& Records() { return _cookStepInfoList; }
  const std::vector<std::shared_ptr<CookStepInfo>>& Records() const { return _cookStepInfoList; }
  /// The record of the step the player picked last; null between dishes.
  const std::shared_ptr<CookStepInfo>& Current() const { return _currentCookStepInfo; }
  void SetCurrent(std::shared_ptr<CookStepInfo> info) { _currentCookStepInfo = std::move(info); }
  /// A new order: no done press counted.
  void ResetDonePresses() { _lastDishClickDoneButtonCount = 0; }
  /// Takes the records of `order`'s steps out, giving their results with the last started first.
  std::vector<CookStepResult> TakeResults(OrderItem* order);
  /// Destroys every step not done, without result (a challenge that ends).
  void DestroyUnfinished();

 private:
  void OnCookStepDone(CookStepControlBase* step);
  void OnInteractStep(CookStepControlBase* step);
  std::shared_ptr<CookStepInfo> FindInfo(const CookStepControlBase* step) const;

  std::vector<std::shared_ptr<CookStepInfo>> _cookStepInfoList;
  std::shared_ptr<CookStepInfo> _currentCookStepInfo;
  int32_t _lastDishClickDoneButtonCount = 0;
};

}  // namespace Pantrovia::Cook
