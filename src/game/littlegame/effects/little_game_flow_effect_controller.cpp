/*
 * Keeps an object bobbing and swaying about its resting place with one endless tween. StartFlow
 * stores the resting position and angles, each step sets offsets from them, and StopFlow puts them
 * back.
 */
#include "game/littlegame/effects/little_game_flow_effect_controller.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

void LittleGameFlowEffectController::Awake() {
  if (IsPlayOnAwake) StartFlow();
}

void LittleGameFlowEffectController::StartFlow() {
  // Stopping first restores the resting place before it is read; otherwise a restart in mid-swing
  // would take the displaced spot as home and drift.
  StopFlow();
  clay::Transform& t = GetObject().GetTransform();
  _home = t.LocalPosition();
  _homeEuler = t.LocalEulerAngles();
  // A random start keeps several objects from moving in step. The phase then runs one whole unit,
  // so a Duration of 1.5 makes a loop of 3 seconds.
  float start = IsRandomFlow ? clay::Random::Range(0.f, 1.f) : 0.f;
  glm::vec3 home = _home, euler = _homeEuler;
  glm::vec3 sway(RotationAmountX, RotationAmountY, RotationAmountZ);
  float depth = MoveAmount;
  // One phase value runs round the loop; position and sway follow it as a sine, so the loop is smooth.
  _t = clay::Tween::To<float>(
           this, [start] { return start; },
           clay::Owned(this,
                       [this, home, euler, sway, depth](float phase) {
                         // At phase 0.25 the object is MoveAmount below home with x and z fully
                         // swayed and y at rest; at phase 0 only y is swayed.
                         float s = std::sin(phase * 2 * std::numbers::pi_v<float>);
                         float c = std::cos(phase * 2 * std::numbers::pi_v<float>);
                         clay::Transform& tr = GetTransform();
                         tr.SetLocalPosition(home + glm::vec3(0, -depth * s, 0));
                         tr.SetLocalEulerAngles(euler + glm::vec3(sway.x * s, sway.y * c, sway.z * s));
                       }),
           start + 1, Duration * 2)
           .SetEase(clay::Ease::Linear)
           .SetLoops(-1);
}

void LittleGameFlowEffectController::StopFlow() {
  // Without a running tween there may be no stored home to return to, so the object is not
  // touched.
  if (!_t.IsActive()) return;
  _t.Kill();
  clay::Transform& t = GetObject().GetTransform();
  t.SetLocalPosition(_home);
  t.SetLocalEulerAngles(_homeEuler);
}

}  // namespace Pantrovia::LittleGame
