#pragma once
// The cook challenge as the kitchen reports to it: the challenge scene's manager implements this and
// registers with the kitchen (CookManager::SetChallenge) for as long as it lives. The order board tells
// it the dishes and the slip chosen, the clock its reminders, the pass each finished dish and the end.
#include <memory>
#include <string>
#include <vector>

#include "game/cook/dish/dish_result.h"

namespace clay {
struct Sprite;
}

namespace Pantrovia::Cook {

class DishData;
class FinishedDishBase;

class IKitchenChallenge {
 public:
  virtual ~IKitchenChallenge() = default;
  /// The order board has made the challenge's slips from these dishes.
  virtual void SetDishData(const std::vector<std::shared_ptr<DishData>>& dishes) = 0;
  /// The player picked the slip of `dishName`.
  virtual void OnSelectCookDish(const std::string& dishName) = 0;
  /// A reminder is due: the opponent speaks.
  virtual void OnOverLimitTime() = 0;
  /// The player's dish is finished after `playerCookDuration` counted seconds.
  virtual void FinishOneDish(FinishedDishBase* dish, std::shared_ptr<const clay::Sprite> dishPic,
                             int playerCookDuration, bool isLastDish) = 0;
  /// The last finished dish has been taken care of.
  virtual void FinishAllDish(const std::vector<DishResult>& results,
                             const std::vector<FinishedDishBase*>& dishes) = 0;
};

}  // namespace Pantrovia::Cook
