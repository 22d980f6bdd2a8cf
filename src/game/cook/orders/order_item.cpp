#include "game/cook/orders/order_item.h"

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kCountDown = "CountDown";
// The kitchen hears of the dish this long after its last step, once the step's own show has begun.
constexpr float kDoneDishDelay = 0.3f;
// A dish's own limit: its reference time plus a margin that shrinks with the stars (no stars: 50 s).
constexpr float kTimeBonus = 50;
constexpr float kNoDrinkMachineCut = 5;
}  // namespace

void OrderItem::Init(std::shared_ptr<DishData> dish) {
  _dish = std::move(dish);
  if (!_dish) return;
  _totalTime = kTimeBonus + _dish->OptimumDuration;
  auto* kitchen = CookManager::Current();
  if (kitchen && !kitchen->HasDrinkMachine && !_dish->AllCookTypeList.empty() &&
      _dish->AllCookTypeList.front() == Pantrovia::CookType::饮料机)
    _totalTime -= kNoDrinkMachineCut;
  if (DishImg && _dish->DishPicture) DishImg->sprite = _dish->DishPicture;
}

const std::string& OrderItem::DishName() const {
  static const std::string kNone;
  return _dish ? _dish->DishName : kNone;
}

std::shared_ptr<const clay::Sprite> OrderItem::DishPic() const {
  return _dish ? _dish->DishPicture : nullptr;
}

ContainerType OrderItem::DishContainerType() const {
  return _dish ? _dish->DishContainerType : ContainerType::盘子;
}

OrderManager* OrderItem::OpenOrder(clay::Transform* parent) {
  if (!Order) {
    auto tmpl = clay::Resources::Load<clay::Object>(OrderTemplate);
    if (!tmpl) {
      clay::LogError("订单: the step-line template '{}' is missing; the slip of '{}' cannot open",
                     OrderTemplate, DishName());
      return nullptr;
    }
    clay::Object* line = clay::Object::Instantiate(*tmpl, parent ? &parent->GetObject() : nullptr);
    Order = line->GetComponent<OrderManager>();
    if (!Order) return nullptr;
    clay::Ref<OrderItem> self(this);
    Order->Init(
        _dish,
        [self](float score) {
          if (self) self->OnDoneCookDish(score);
        },
        [self](CookStepItem* item) {
          if (self) self->OnSelectCookStep(item);
        });
  }
  Order->ShowStepsToCook();
  return Order.Get();
}

void OrderItem::OnSelectCookStep(CookStepItem* item) {
  if (auto* kitchen = CookManager::Current()) kitchen->ChooseCookStep(this, item);
}

void OrderItem::OnDoneCookDish(float score) {
  clay::LogInfo("自己制作完成!!!!");
  FinalScore = score;
  clay::Ref<OrderItem> self(this);
  clay::DelayedCall(this, kDoneDishDelay, [self] {
    if (auto* kitchen = CookManager::Current()) kitchen->DoneDish(self.Get(), false);
  });
}

void OrderItem::StartCountDown() {
  StopCoroutine(kCountDown);
  StartCoroutine(CountDown(), kCountDown);
}

void OrderItem::StopCountDown() { StopCoroutine(kCountDown); }

clay::Routine OrderItem::CountDown() {
  while (true) {
    _usedTime += clay::Clock::DeltaTime();
    // The last third of the limit: the kitchen may remind the player.
    if (!_hintPassed && _totalTime - _usedTime <= _totalTime / 3) {
      _hintPassed = true;
      if (auto* kitchen = CookManager::Current()) kitchen->PassOrderHintTime();
    }
    co_await clay::NextFrame{};
  }
}

void OrderItem::SetDone() {
  ItemState = OrderItemState::制作完成;
  StopCountDown();
}

}  // namespace Pantrovia::Cook
