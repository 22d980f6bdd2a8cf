#pragma once
// The kitchen's record of one step the player has started: which slip and step card it came from, the
// station that cooks it, its step control and, once done, its result.
#include <memory>

#include "engine/scene/ref.h"
#include "game/cook/dish/cook_step.h"

namespace Pantrovia::Cook {

class CookPlaceBase;
class CookStepControlBase;
class CookStepItem;
class OrderItem;

struct CookStepInfo {
  clay::Ref<OrderItem> Order;
  clay::Ref<CookStepItem> StepItem;
  clay::Ref<CookPlaceBase> CookPlace;
  clay::Ref<CookStepControlBase> CookStepControl;
  std::shared_ptr<CookStepResult> result;
  bool IsStepDone = false;

  /// Still worth a call: its step object lives and is not done.
  bool IsRunning() const;
};

/// The part of the kitchen controller that owns one of its responsibilities. The parts live and die with
/// the controller and reach each other through it.
class KitchenPart {
 protected:
  explicit KitchenPart(class CookManager& kitchen) : _kitchen(kitchen) {}
  CookManager& _kitchen;
};

}  // namespace Pantrovia::Cook
