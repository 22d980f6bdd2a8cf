#pragma once
// What the dining room's service view must keep in sight on a day: the open tables with their guests and
// the bubbles over them, the door the guests come in by, and the counter where the waiter waits and takes
// the dishes. A day of few tables frames them nearer than the whole room's view.
#include <glm/glm.hpp>

#include <vector>

namespace Pantrovia {

class OrderCustomerManager;

/// Points of the room the service view keeps on the screen (see RestaurantCameraControl::SetServiceFocus).
std::vector<glm::vec3> ServiceFocusPoints(const OrderCustomerManager& flow);

}  // namespace Pantrovia
