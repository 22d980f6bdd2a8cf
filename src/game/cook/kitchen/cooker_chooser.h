#pragma once
// The cooker chooser: while the restaurant's cooker drawer is open the kitchen is held (its steps
// suspended, the board away, the coin container shown), and a picked step whose stations all lack their
// cooker waits for one to be put and then starts by itself.
#include <memory>

#include "game/cook/cook_type.h"
#include "game/cook/kitchen/cook_step_info.h"

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia::Cook {

class ICookerDrawer;

class CookerChooser : KitchenPart {
 public:
  explicit CookerChooser(CookManager& kitchen) : KitchenPart(kitchen) {}

  void SetCookerDrawer(ICookerDrawer* drawer);
  /// The drawer, or null once it is gone.
  ICookerDrawer* CookerDrawer() const {
    return _drawerComponent.IsEmpty() || _drawerComponent ? _drawer : nullptr;
  }
  bool TryOpenCookerChooser(Pantrovia::CookType type, bool isStepWait);
  void OnOpenCookerChooser(bool isOpenSelf);
  void OnChooseCookerType(Pantrovia::CookerType cookerType);
  void OnSelectCooker(clay::Object* cooker);
  void DropCooker();
  void OnCloseCookerChooser();
  void EndChooseCooker();
  void SetInChooseCookerMode();
  void StopWaitForCooker();
  bool IsChoosingCooker() const { return _isChoosingCooker; }
  bool IsWaitingForCooker() const { return bool(_waitingForCooker); }
  /// `info`'s step waits for a cooker to be put on one of the stations of its kind that lack one.
  void WaitForCooker(std::shared_ptr<CookStepInfo> info);

 private:
  void OnPutCooker(CookPlaceBase* cookPlace);

  ICookerDrawer* _drawer = nullptr;
  // The drawer's component when it is one (the restaurant's is): the drawer is dropped when it goes.
  clay::Ref<clay::Component> _drawerComponent;
  std::shared_ptr<CookStepInfo> _waitingForCooker;  // the slip and item of a step waiting for a cooker
  Pantrovia::CookerType _waitingForCookerType = Pantrovia::CookerType::锅;
  bool _isPutCookerThisTime = false;
  bool _isChoosingCooker = false;
};

}  // namespace Pantrovia::Cook
