#pragma once
// On the tutorial days a hand shows a child what to touch next in the dining room, without a word or a
// sound: when a table's guests wait for their order to be taken and nothing has been touched for a moment,
// the hand taps on that table until it is touched. It keeps out of the way of a touch, a panel or the
// tutorial mask, and never shows once the tutorial is over.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/frontend/common/world_anchor.h"

namespace Pantrovia {

class RestaurantTapHint : public clay::Component {
 public:
  /// The hand: a picture pinned to the world point it taps on.
  clay::Ref<WorldAnchor> Hand;
  /// Seconds without a touch before the hand shows.
  float WaitSeconds = 1.5f;
  /// Height of the tap above the table's foot, in metres: the table top.
  float TableHeight = 0.8f;

  void Update() override;
  void OnDisable() override;

  /// The table the hand taps on now, or null when it is hidden.
  DecorateDeskControl* Pointed() const { return _pointed ? _pointed.Get() : nullptr; }
  /// The table waiting for a tap, or null: the first one whose guests wait to order, on a tutorial day.
  static DecorateDeskControl* WaitingTable();

  BOOST_DESCRIBE_CLASS(RestaurantTapHint, (clay::Component), (Hand, WaitSeconds, TableHeight), (), ())

 private:
  void Hide();
  float _idle = 0;
  clay::Ref<DecorateDeskControl> _pointed;
};

}  // namespace Pantrovia
