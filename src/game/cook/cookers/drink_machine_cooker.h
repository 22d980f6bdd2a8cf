#pragma once
// The cola machine on the drink station: a cup stand, a lever the player holds down to pour and the
// press-here hint that shows half a second after it is asked for.
#include <boost/describe.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia::Cook {

class DrinkMachineCooker : public CookerBase {
 public:
  clay::Ref<clay::Transform> CupPoint;
  /// The lever's press gesture.
  clay::Ref<GestureEvent> _gestrue;
  clay::Ref<clay::Animator> Anim;
  clay::Ref<clay::Object> ClickHintEffect;
  /// The lever, turned down about its x axis while held.
  clay::Ref<clay::Transform> Lever;
  float LeverAngle = 28;

  void SetCallback(std::function<void(clay::PointerEventData&)> downCallback,
                   std::function<void()> startStayDownCallback, std::function<void()> upCallback);
  /// Drops the step's callbacks (the step has ended).
  void ClearCallback();
  void SetWorkable(bool isWork);
  clay::Transform* UseCupPoint() const { return CupPoint.Get(); }
  void PlayClickHintEffect();
  void StopClickHintEffect();
  bool IsHintShown() const { return ClickHintEffect && ClickHintEffect->ActiveSelf(); }
  bool IsHeld() const { return _isHeld; }

 protected:
  void OnAwake() override;

 private:
  void OnDown(clay::PointerEventData& e);
  void OnUp();
  void TurnLever(bool down);

  std::function<void(clay::PointerEventData&)> _downCallback;
  std::function<void()> _startStayDownCallback, _upCallback;
  clay::Tween _delayToShowEffect;
  bool _isHeld = false;

 public:
  BOOST_DESCRIBE_CLASS(DrinkMachineCooker, (CookerBase),
                       (CupPoint, _gestrue, Anim, ClickHintEffect, Lever, LeverAngle), (), ())
};

}  // namespace Pantrovia::Cook
