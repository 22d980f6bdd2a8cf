#pragma once
// Shows a child who waits on the ornament list how an ornament gets into the room: when nobody has touched
// the screen for a few seconds, a hand takes a free card, pulls it up out of the list and glides to a
// free slot's ring, again and again, until a finger comes down. (A tap on a card does nothing for an
// ornament, unlike a floor or a wallpaper: it has to be dragged to a ring.) The hand never shows while an
// ornament waits for its Yes or No.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {

class DecorateDecorationScrollItem;
class DecoratePosItemControl;

class DecorateIdleHint : public clay::Component {
 public:
  /// Seconds without a touch before the hand shows.
  static constexpr float kWaitSeconds = 4;
  /// One glide from the card to the ring, with its pauses at both ends.
  static constexpr float kGlideSeconds = 2.6f;
  /// How far the hand first pulls the card straight up, as a pull out of the list must start, in pixels.
  static constexpr float kPullPixels = 90;

  /// The ornament list: the hand shows only while it does.
  clay::Ref<clay::Object> OrnamentList;
  /// The hand; its pivot is the tip of its finger.
  clay::Ref<clay::RectTransform> Hand;

  void Update() override;
  void OnDisable() override;

  bool Showing() const;
  /// The card and the slot the hand goes between, or nothing while none is to be shown.
  std::optional<std::pair<DecorateDecorationScrollItem*, DecoratePosItemControl*>> Route() const;
  /// Where the hand is at `share` (0 to 1) of its way from a card's screen point to a ring's, in screen
  /// pixels from the bottom left: straight up first, then over to the ring.
  static glm::vec2 AlongRoute(glm::vec2 card, glm::vec2 ring, float share);

 private:
  void Hide();
  float _idle = 0;
  float _phase = 0;

 public:
  BOOST_DESCRIBE_CLASS(DecorateIdleHint, (clay::Component), (OrnamentList, Hand), (), ())
};

}  // namespace Pantrovia
