#include "game/restaurant/camera/service_focus.h"

#include "engine/scene/object.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/scene/scene_door_control.h"

namespace Pantrovia {
namespace {

// A table's reach round its middle, across and along the room (its chairs and seated guests), and how
// high over the floor its guests' heads and their bubbles reach; the door's and the counter's heights.
constexpr float kTableReachX = .85f, kTableReachZ = .75f, kBubbleTop = 2.1f, kDoorTop = 2.3f,
                kCounterTop = 2.0f;

void Column(std::vector<glm::vec3>& out, glm::vec3 at, float top) {
  out.push_back({at.x, 0, at.z});
  out.push_back({at.x, top, at.z});
}

}  // namespace

std::vector<glm::vec3> ServiceFocusPoints(const OrderCustomerManager& flow) {
  std::vector<glm::vec3> keep;
  for (const auto& desk : flow.Desks()) {
    if (!desk) continue;
    glm::vec3 at = desk->GetTransform().Position();
    for (float dx : {-kTableReachX, kTableReachX})
      for (float dz : {-kTableReachZ, kTableReachZ}) Column(keep, at + glm::vec3(dx, 0, dz), kBubbleTop);
  }
  if (keep.empty()) return keep;
  if (auto* door = clay::Object::FindObjectOfType<SceneDoorControl>())
    Column(keep, door->GetTransform().Position(), kDoorTop);
  for (const auto& point : {flow.WaiterBornPoint, flow.WaiterTakeFoodPoint})
    if (point) Column(keep, point->Position(), kCounterTop);
  return keep;
}

}  // namespace Pantrovia
