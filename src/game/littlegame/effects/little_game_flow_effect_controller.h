#pragma once
// A floating object's bob and sway: it sinks and rises a little along its own y axis and rocks about
// its axes, over and over, until stopped. Hotpot's slices float in the broth with it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"

namespace Pantrovia::LittleGame {

class LittleGameFlowEffectController : public clay::Component {
 public:
  /// Seconds of one bob; the whole loop is twice as long.
  float Duration = 1.6f;
  float RotationAmountX = 1, RotationAmountY = 1, RotationAmountZ = 1;
  float MoveAmount = 0.01f;
  bool IsPlayOnAwake = false;
  bool IsRandomFlow = false;

  void Awake() override;
  void OnDestroy() override { StopFlow(); }
  void StartFlow();
  /// Stops the loop and puts the object back where it started it.
  void StopFlow();
  bool Flowing() const { return _t.IsActive(); }

 private:
  clay::Tween _t;
  glm::vec3 _home{0}, _homeEuler{0};
};

BOOST_DESCRIBE_STRUCT(LittleGameFlowEffectController, (clay::Component),
                      (Duration, RotationAmountX, RotationAmountY, RotationAmountZ, MoveAmount, IsPlayOnAwake,
                       IsRandomFlow))

}  // namespace Pantrovia::LittleGame
