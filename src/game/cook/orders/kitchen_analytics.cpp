#include "game/cook/orders/kitchen_analytics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia::Cook::KitchenAnalytics {

namespace {

using E = EventCollectType;

/// The running restaurant day, looked up without the singleton's complaint when there is none.
RestaurantManager* Day() {
  auto* day = clay::Object::FindObjectOfType<RestaurantManager>();
  return day && day->RestaurantData ? day : nullptr;
}

int Stars(const RestaurantManager& day) { return std::clamp(int(day.RestaurantData->RestaurantLevel), 0, 5); }

/// "X" or "R" followed by "star0" to "star5".
std::string RestaurantStarLabel(const RestaurantManager& day) {
  return CollectingManager::GetRestaurantLabel1(day.RestaurantType) +
         CollectingManager::GetRestaurantLevelLabel1(RestaurantLevel(Stars(day)));
}

}  // namespace

void FunnelStep(const std::string& step) {
  if (auto* day = Day()) day->SendCollection(step);
}

void SelfCook(const std::string& dish) {
  if (auto* day = Day())
    CollectingManager::SendEvent(E::各星级自己做菜, RestaurantStarLabel(*day),
                                 CollectingManager::GetToolTypeLabel(dish));
}

void OverTime(const std::string& dish) {
  if (auto* day = Day())
    CollectingManager::SendEvent(E::各星级自己做菜超时, RestaurantStarLabel(*day),
                                 CollectingManager::GetToolTypeLabel(dish));
}

void TimeResult(const std::string& dish, float total, float used) {
  auto* day = Day();
  if (!day) return;
  float delta = total - used;
  int state = delta > 0 ? 1 : delta < 0 ? -1 : 0;
  // Six events for each restaurant, one for each star count from none to five, from its profile's first.
  auto first = RestaurantProfile::Of(day->RestaurantType).FirstOwnCookEvent;
  auto event = EventCollectType(int(first) + Stars(*day));
  CollectingManager::SendEvent(event, CollectingManager::GetToolTypeLabel(dish),
                               CollectingManager::GetCookLabel2(state, std::fabs(delta)));
}

void Verdict(const std::string& face) { CollectingManager::SendEvent(E::自己做菜菜品_最终状态, face); }

}  // namespace Pantrovia::Cook::KitchenAnalytics
