/*
 * Looks up the current CookManager afresh on every call to answer questions about mode, tutorial
 * and chef, so nothing goes stale when the kitchen changes; with no kitchen each query returns a
 * fixed default and StopWaitToOperate does nothing.
 */
#include "game/cook/kitchen/kitchen_guide.h"

#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_mode.h"

namespace Pantrovia::Cook {

KitchenMode CurrentKitchenMode() {
  auto* k = CookManager::Current();
  return k ? k->Mode() : KitchenMode::TryOut;
}

bool KitchenGuide::IsNeedGuide() {
  auto* k = CookManager::Current();
  return k && k->IsNeedGuide();
}
bool KitchenGuide::IsFirstDishGuided() {
  auto* k = CookManager::Current();
  return k && k->Lessons().IsFirstDishGuided;
}
bool KitchenGuide::IsGuideSecondDayFirstDish() {
  auto* k = CookManager::Current();
  return k && k->Lessons().IsGuideSecondDayFirstDish;
}
bool KitchenGuide::IsWaitForFlipOrDone() {
  auto* k = CookManager::Current();
  return k && k->Lessons().IsWaitForFlipOrDone;
}
void KitchenGuide::StopWaitToOperate() {
  if (auto* k = CookManager::Current()) k->StopWaitToOperate();
}
KitchenGuide::CharacterSex KitchenGuide::ChefSex() {
  auto* k = CookManager::Current();
  return k ? k->ChefSex : CharacterSex::男;
}

}  // namespace Pantrovia::Cook
