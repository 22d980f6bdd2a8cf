#pragma once
// The flyer rider of a long rest: a delivery child on a bicycle rides along the night street, throws a
// flyer that sails onto the lawn along a Bezier arc, and rides on out of sight. The flyer on the lawn is a
// button that opens the mini-game invitation.
#include <boost/describe.hpp>

#include <functional>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/foundation/ui/object_button.h"
#include "ui/components/bezier_curve.h"

namespace Pantrovia::Ascend {

class AscendStarSenderControl : public clay::Component {
 public:
  static constexpr float kFlightSeconds = 1.2f;

  clay::Ref<clay::Transform> MoveTrans;
  /// Units a second along the street.
  float MoveSpeed = 2;
  clay::Ref<clay::Animator> CharacterAnima, BikeAnima, FlyerAnima;
  clay::Ref<ObjectButton> FlyerButton;
  clay::Ref<clay::Transform> SendFlyerPoint, MoveEndPoint, FlyerFallPoint;
  /// The ease of the flyer's flight.
  clay::AnimationCurve Cureve{"", "", {{0, 0, 0, 0}, {1, 1, 0, 0}}};

  void SetFlyerClickCallback(std::function<void()> action);
  /// Rides to the throwing point after `delayTime` seconds, throws, and rides on.
  void StartMove(float delayTime);
  void PlaySend();
  void OnDisable() override { t.Kill(); }

  bool HasThrown() const { return _thrown; }
  bool FlyerLanded() const { return _landed; }

 private:
  /// The flyer's arc from `from` down onto the lawn, kept on the landing point.
  BezierCurve* FlightPath(glm::vec3 from);
  clay::Tween t;
  bool _thrown = false, _landed = false;

 public:
  BOOST_DESCRIBE_CLASS(AscendStarSenderControl, (clay::Component),
                       (MoveTrans, MoveSpeed, CharacterAnima, BikeAnima, FlyerAnima, FlyerButton, Cureve), (),
                       (_thrown, _landed))
};

}  // namespace Pantrovia::Ascend
