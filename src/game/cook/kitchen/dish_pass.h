#pragma once
// The pass and the hand-back: a finished dish is shown, flies to its slip and is put on the pass; after
// the order's last dish the dishes go back to the restaurant day with the over-time flag, or, in a cook
// challenge, each dish and its result go to the challenge. A dish an assistant made takes the same way
// from the pass on, and the cooker's use-count circle holds the dish's show until it has been seen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/scene/ref.h"
#include "game/cook/dish/dish_result.h"
#include "game/cook/kitchen/cook_step_info.h"

namespace clay {
class Object;
}

namespace Pantrovia::Cook {

class CookerProgressControl;
class FinishedDishBase;

class DishPass : KitchenPart {
 public:
  explicit DishPass(CookManager& kitchen) : KitchenPart(kitchen) {}

  void InitCookDishInfo(int dishCount);
  int TargetDishCount() const { return _targetDishCount; }
  /// The dishes put on the pass so far (the serving points', or the kitchen's own without them).
  int DishesOnPass() const;

  void DoneDish(OrderItem* order);
  void FinishedDishFlyToPoint(FinishedDishBase* dish);
  void TakeCareofDoneDish(FinishedDishBase* dish);
  void PutDoneDish(FinishedDishBase* dish, bool DoneByAssistant);
  clay::Object* AssistantGetDoneDish(const std::string& dishName);
  void DoneDishByAssistant(OrderItem* order, clay::Object* dishObj);

  const std::vector<DishResult>& GetDishResult() const { return _dishResultList; }
  std::vector<FinishedDishBase*> GetFinishedDish() const;
  /// A challenge that ends early: every dish of the board without a result counts, with a score of 0.
  void AddUnfinishedResults(int32_t cookTime);

  void ShowingCookerLifeTimeCircle(bool isLastTime);
  bool IsShowingCookerLifeTimeCircle() const { return _isShowingCookerLifeTimeCircle; }
  CookerProgressControl* ShowCookerUseReduceCircle(CookPlaceBase* cp);

  void SetServeFoodCallback(clay::OwnedCallback<bool, std::vector<FinishedDishBase*>> callback) {
    _serveFoodCallback = std::move(callback);
  }

 private:
  void ShowDish(OrderItem* order, std::vector<CookStepResult> results);
  void HandBack();
  /// The slip whose dish is on its way: the current step's, else the one shown last.
  OrderItem* CurrentSlip() const;

  int32_t _targetDishCount = 0;
  bool _isShowingCookerLifeTimeCircle = false;
  clay::Ref<OrderItem> _shownSlip;  // the slip whose dish is on its way to the pass
  std::vector<DishResult> _dishResultList;
  std::vector<clay::Ref<FinishedDishBase>> _finishedDishList;
  std::function<void()> _waitForCircleCallback;
  clay::OwnedCallback<bool, std::vector<FinishedDishBase*>> _serveFoodCallback;
};

}  // namespace Pantrovia::Cook
