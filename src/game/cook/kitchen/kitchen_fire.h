#pragma once
// The kitchen's fire hooks, called by the fire controls and the stations: the fire marks the step items,
// loses the burning station's step, suspends and resumes the others, keeps the camera's pose for the
// kitchen's return, and decides where it spreads. It owns the kitchen's "a fire burns" fact.
#include <glm/glm.hpp>

#include "game/cook/kitchen/cook_step_info.h"

namespace Pantrovia::Cook {

class KitchenFire : KitchenPart {
 public:
  explicit KitchenFire(CookManager& kitchen) : KitchenPart(kitchen) {}

  void CookPlaceFireAlarm(CookPlaceBase* cp);
  void CookPlaceStopFireAlarm(CookPlaceBase* cp);
  void BeforeVeryGetFire();
  void CookPlaceGetFire(CookPlaceBase* cp);
  void CookPlaceStartToInfect(CookPlaceBase* cp);
  void GetOnFireOverTime(CookPlaceBase* cp, int target);
  void PutOutFireOnePlace(CookPlaceBase* cp, bool isCanInfect);
  void PutOutAllFire();
  void FireBreaksOut();
  int FireHintCount() const { return _fireHintCount; }

 private:
  int _fireHintCount = 0;
  glm::vec3 _beforeFireCamPos{0}, _beforeFireCamRot{0};
  float _beforeFireCamFieldOfView = 20, _beforeFireCamNear = 0.2f;
};

}  // namespace Pantrovia::Cook
