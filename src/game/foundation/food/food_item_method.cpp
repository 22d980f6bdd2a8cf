#include "game/foundation/food/food_item_method.h"

#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia {
namespace {

constexpr float kShareOfPrice = 0.1f;
constexpr float kOverTimeShare = 0.75f;

/// The integer part, plus one when a fraction remains.
int RoundUp(float amount) {
  int whole = int(amount);
  return amount - float(whole) > 0 ? whole + 1 : whole;
}

}  // namespace

std::shared_ptr<const clay::Sprite> FoodItem::ItemSprite() const {
  return ResourcesLoader::GeFoodSprite(ItemName);
}

int FoodItemMethod::OnTakeEndSailPrice(bool IsOverTime, float Score, int sailPrice) {
  if (Score < 1) return 1;
  // Single precision, product by product, so 7.5 and 1.575 round up as they always have.
  float s = float(sailPrice) * Score;
  float amount = IsOverTime ? kOverTimeShare * (s * kShareOfPrice) : kShareOfPrice * s;
  return RoundUp(amount);
}

FoodLevel FoodItemMethod::OnTakeFoodLevel(std::string_view levelStr) {
  if (levelStr == "Free") return FoodLevel::FREE;
  if (levelStr == "A") return FoodLevel::A;
  if (levelStr == "B") return FoodLevel::B;
  return FoodLevel::C;
}

bool FoodItemMethod::OnTakeIsDrink(std::string_view isDrinkStr) { return isDrinkStr == "是"; }

}  // namespace Pantrovia
