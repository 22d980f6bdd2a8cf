#include "game/progression/menu/menu_day.h"

#include "engine/flow/tween.h"
#include "game/progression/restaurant_record.h"

namespace Pantrovia::Menu {

RestaurantType MenuDay::Restaurant(RestaurantType fallback) { return fallback; }

int MenuDay::Level(RestaurantType type) { return int(Progression::RestaurantRecord(type)->RestaurantLevel); }

void MenuDay::SaveData(RestaurantType type) { Progression::SaveRestaurantRecord(type); }

void MenuDay::SendCollection(const std::string&) {}

void MenuDay::InitCookerData() {}

void MenuDay::OnDoneSelectFoods(const std::vector<FoodItem>&) {}

void MenuDay::StartDecorate() {}

void MenuDay::ShowUnclickPanel() {}

void MenuDay::SetGuideMask(clay::Transform*, float, float, int) {}

void MenuDay::ScaleGuideMask(float, float, float, std::function<void()> done) {
  if (done) done();
}

void MenuDay::ShowSecondGuideMask() {}

void MenuDay::HideGuideMasks() {}

}  // namespace Pantrovia::Menu
