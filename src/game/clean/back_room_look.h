#pragma once
// The back room as each restaurant dresses it. The cleaning tasks stand in the same corners in every
// restaurant; what they stand among, the floor, the walls and the furniture, is the restaurant's own:
// the back room holds one dressing for each restaurant, and shows the one the day's restaurant's profile
// names (`RestaurantProfile::BackRoom`) when it wakes.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Clean {

class BackRoomLook : public clay::Component {
 public:
  /// Shows the day's restaurant's dressing.
  void Awake() override;
  /// Shows the dressing of `restaurant` and hides the others.
  void Show(RestaurantType restaurant);

  BOOST_DESCRIBE_CLASS(BackRoomLook, (clay::Component), (), (), ())
};

}  // namespace Pantrovia::Clean
