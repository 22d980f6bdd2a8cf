#include "game/cook/kitchen/kitchen_guide.h"

namespace Pantrovia::Cook {

// Until the kitchen controller lands in a scene, a step plays as outside the tutorial.
bool KitchenGuide::IsNeedGuide() { return false; }
bool KitchenGuide::IsFirstDishGuided() { return false; }
bool KitchenGuide::IsGuideSecondDayFirstDish() { return false; }
bool KitchenGuide::IsWaitForFlipOrDone() { return false; }
void KitchenGuide::StopWaitToOperate() {}
KitchenGuide::CharacterSex KitchenGuide::ChefSex() { return CharacterSex::男; }

}  // namespace Pantrovia::Cook
