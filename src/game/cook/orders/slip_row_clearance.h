#pragma once
// Keeps the order board's row of slips clear of the coin bar. The layout hides the bar while the board
// shows, but coins flying to it bring it into view for a few seconds (a table pays while the next order
// waits); the bar then slides down over the board's string and the first slip. While it stands there the
// row steps down just below it, and comes back up when the bar goes.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia::Cook {

class SlipRowClearance : public clay::Component {
 public:
  /// Canvas units left between the bar's lower edge and the string.
  static constexpr float kGap = 8;
  /// How quickly the row follows where it should be (a share of the way each second, roughly).
  static constexpr float kFollowRate = 12;

  /// The string the slips hang on: its top edge is what must clear the bar.
  clay::Ref<clay::RectTransform> String;

  void LateUpdate() override;
  void OnDisable() override;

  /// How far the row stands below its place now, in canvas units.
  float Drop() const { return _drop; }
  /// How far it should stand below its place for the bar as it is now, in canvas units.
  float WantedDrop() const;

 private:
  void Place(float drop);
  float _drop = 0;

 public:
  BOOST_DESCRIBE_CLASS(SlipRowClearance, (clay::Component), (String), (), ())
};

}  // namespace Pantrovia::Cook
