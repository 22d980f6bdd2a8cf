/*
 * Each frame Update takes the table found by WaitingTable, adds up the time without a touch and
 * pins the hand to that table. Every early exit goes through Hide, which also clears _pointed, so
 * Pointed gives a table only while the hand has one.
 */
#include "game/restaurant/ui/restaurant_tap_hint.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

DecorateDeskControl* RestaurantTapHint::WaitingTable() {
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (!guide || !guide->IsInProgressGuid) return nullptr;
  auto* day = RestaurantManager::Instance();
  OrderCustomerManager* flow = day && day->OrderCustomerManager ? day->OrderCustomerManager.Get() : nullptr;
  if (!flow || flow->IsCooking) return nullptr;
  // The search starts afresh on each call, so once the first table has begun its order the hand
  // moves on to the next match.
  for (auto& [index, desk] : flow->CustomerControlsDic) {
    if (!desk || desk->IsStartOrder() || desk->IsFreed() || !desk->Deskcontrol) continue;
    if (desk->Deskcontrol->IsColliderOpen()) return desk->Deskcontrol.Get();
  }
  return nullptr;
}

void RestaurantTapHint::Update() {
  // A touch, a paused day or the tutorial mask over the screen: the hand steps aside and waits again.
  GuideMaskController* mask = GuideManager::Current();
  bool masked = mask && mask->MaskObj && mask->MaskObj->ActiveInHierarchy();
  DecorateDeskControl* table = WaitingTable();
  if (clay::Input::TouchCount() > 0 || clay::Clock::TimeScale() <= 0 || masked || !table) {
    // The count starts over, so after a touch the full WaitSeconds must pass again.
    _idle = 0;
    Hide();
    return;
  }
  _idle += clay::Clock::DeltaTime();
  if (_idle < WaitSeconds) {
    Hide();
    return;
  }
  // Only a table in sight: the kitchen's camera or a close-up elsewhere leaves it off the screen.
  clay::Camera* camera = clay::Camera::Main();
  glm::vec3 top = table->GetTransform().Position() + glm::vec3(0, TableHeight, 0);
  glm::vec3 screen = camera ? camera->WorldToScreenPoint(top) : glm::vec3(-1);
  // A positive z means the point lies in front of the camera; one behind it could still give x and
  // y within the screen. With no camera the point is -1 on each axis and fails the same test.
  bool inSight = screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= float(clay::Screen::Width()) &&
                 screen.y <= float(clay::Screen::Height());
  // The idle time is kept here, so the hand appears at once when the table comes back into view.
  if (!inSight || !Hand) {
    Hide();
    return;
  }
  Hand->Target = clay::Ref<clay::Transform>(&table->GetTransform());
  Hand->offset = glm::vec3(0, TableHeight, 0);
  _pointed = clay::Ref<DecorateDeskControl>(table);
  if (!Hand->GetObject().ActiveSelf()) {
    Hand->LateUpdate();  // in place before its first drawing
    Hand->GetObject().SetActive(true);
  }
}

void RestaurantTapHint::OnDisable() { Hide(); }

void RestaurantTapHint::Hide() {
  _pointed = nullptr;
  if (Hand && Hand->GetObject().ActiveSelf()) Hand->GetObject().SetActive(false);
}

}  // namespace Pantrovia
