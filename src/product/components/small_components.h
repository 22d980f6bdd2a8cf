#pragma once
// Small scene components: hiding an object a while after it shows, moving a UI element inward on very
// wide screens, and the mode-select marker.
#include <boost/describe.hpp>

#include "engine/scene/component.h"

namespace Pantrovia {

/// Deactivates its object `delayTime` seconds after each activation.
class AutoHide : public clay::Component {
 public:
  float delayTime = 5;
  float timer = 0;

  void OnEnable() override { timer = 0; }
  void Update() override;
};

/// On a screen more than twice as wide as high, moves its element 80 units in from its edge.
class IPhoneXUIX : public clay::Component {
 public:
  static constexpr float kMove = 80;
  bool isRight = false;

  void Awake() override;
  /// The shift of an element on a screen of that aspect (width over height): `moveX` above 2, or with
  /// `isLerp` rising from 0 at 2 to `moveX` at 2.2; nothing up to 2. Negative for an element at the right.
  static float WideScreenShift(float aspect, bool isRight, float moveX, bool isLerp);
};

/// Marks the cook-mode choice in a scene; it has no state or behaviour.
class CookModeSelectManager : public clay::Component {};

BOOST_DESCRIBE_STRUCT(AutoHide, (clay::Component), (delayTime))
BOOST_DESCRIBE_STRUCT(IPhoneXUIX, (clay::Component), (isRight))
BOOST_DESCRIBE_STRUCT(CookModeSelectManager, (clay::Component), ())

}  // namespace Pantrovia
