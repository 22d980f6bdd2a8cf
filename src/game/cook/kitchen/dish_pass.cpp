/*
 * Takes a cooked order from its last step to the pass and ends the cooking once the target number
 * of dishes is reached. In normal cooking DoneDish gathers the step results, ShowDish builds the
 * dish, FinishedDishFlyToPoint moves it to its slip, and TakeCareofDoneDish leads to PutDoneDish,
 * which either resumes cooking or stops it and hands the dishes back. In a challenge ShowDish
 * records the result and gives the dish to the challenge instead. InitCookDishInfo has to set the
 * target first: with the default of 0, the first dish put down already ends the cooking.
 */
#include "game/cook/kitchen/dish_pass.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/cook_resources.h"
#include "game/cook/dish/face_tool.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cooker_progress_control.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/kitchen_analytics.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia::Cook {
namespace {
// kOnPassAfter counts from arrival, so a dish reaches the pass about 2.4 s after its flight starts
// (0.4 + 2).
constexpr float kFlySeconds = 0.4f, kFlyScale = 300, kOnPassAfter = 2;
constexpr float kAssistantHandBackDelay = 1;
// The use-count bar floats above the front of a station's cooker, below the step line across the top.
constexpr glm::vec3 kUseBarOffset{0, 0.25f, 0.16f};
}  // namespace

void DishPass::InitCookDishInfo(int dishCount) {
  _targetDishCount = dishCount;
  _dishResultList.clear();
  _finishedDishList.clear();
}

int DishPass::DishesOnPass() const {
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  return pass ? int(pass->Dishes().size()) : int(_finishedDishList.size());
}

// Dishes destroyed in the meantime are skipped, so the list can be shorter than the results kept
// beside it.
std::vector<FinishedDishBase*> DishPass::GetFinishedDish() const {
  std::vector<FinishedDishBase*> out;
  for (const auto& d : _finishedDishList)
    if (d) out.push_back(d.Get());
  return out;
}

// The fallback applies only while no step is current. A current step without an order gives null,
// not the slip shown last.
OrderItem* DishPass::CurrentSlip() const {
  const auto& current = _kitchen.Steps().Current();
  return current ? current->Order.Get() : _shownSlip.Get();
}

void DishPass::DoneDish(OrderItem* order) {
  if (!order) return;
  KitchenAnalytics::FunnelStep("菜品制作完成");
  order->StopCountDown();
  _kitchen.EndGuidedDish();
  _kitchen.ResetStepCount();
  clay::LogInfo("==============================IsThisOrderLastStepDone");
  // Stays set through the show and the flight; TakeCareofDoneDish clears it at the end.
  _kitchen.IsThisOrderLastStepDone = true;
  std::vector<CookStepResult> results = _kitchen.Steps().TakeResults(order);
  clay::Ref<OrderItem> slip(order);
  // While the use-count circle is up, the show is parked here and the circle's own timer runs it.
  // The slip is held as a Ref because it may be destroyed during that wait, in which case no dish
  // is shown.
  if (_isShowingCookerLifeTimeCircle) {
    _waitForCircleCallback = clay::Owned(&_kitchen, [slip, results, this] {
      if (slip) ShowDish(slip.Get(), results);
    });
  } else {
    ShowDish(order, std::move(results));
  }
  if (OrderManager* line = order->Order.Get()) line->StopShakeItems();
}

void DishPass::ShowDish(OrderItem* order, std::vector<CookStepResult> results) {
  // Remembered so that CurrentSlip still finds the order when no step is current during the
  // flight.
  _shownSlip = order;
  bool burnt = IsBurntScore(order->FinalScore);
  auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>();
  clay::Object* parent = show && show->DishParent ? &show->DishParent->GetObject() : nullptr;
  clay::Object* dishObject = nullptr;
  if (auto tmpl = CookResources::LoadFinishedDish(_kitchen.RestaurantType, order->DishName(), burnt))
    dishObject = clay::Object::Instantiate(*tmpl, parent);
  else
    dishObject = clay::Object::Create(order->DishName(), parent);  // the flow goes on without a model
  dishObject->GetTransform().SetLocalPosition({0, 0, 0});
  auto* dish = dishObject->GetOrAddComponent<FinishedDishBase>();
  // A name the model brings along wins; the order's name only fills an empty one.
  if (dish->DishName.empty()) dish->DishName = order->DishName();
  dish->Init(results, order->FinalScore, order->DishContainerType());
  // Cooking rests during the show and the flight. PutDoneDish, or TakeCareofDoneDish in a
  // challenge, resumes it if dishes remain.
  _kitchen.Steps().SuspendCook();
  if (_kitchen.IsChallenge()) {
    _kitchen.Clock().DropReminder();
    if (auto* board = AllOrderManager::Current()) board->HideRemind(true);
    _kitchen.Clock().SetPause(true);
    _finishedDishList.emplace_back(dish);
    _dishResultList.emplace_back(dish->DishName, _kitchen.CookTime, int32_t(dish->Score));
    _kitchen.FixCookerRot();
    _kitchen.Clock().ClearHintLimit();
    // Marked done here because the challenge branch returns before the flight, whose arrival marks
    // the slip otherwise.
    order->SetDone();
    // The challenge shows the dish against the opponent's and hands it back (TakeCareofDoneDish).
    if (IKitchenChallenge* challenge = _kitchen.Challenge()) {
      // The result was added above, so this dish is counted: with a target of 3, the third dish
      // makes the size 3 and isLast true.
      bool isLast = int(_dishResultList.size()) >= _targetDishCount;
      auto picture = order->Dish() ? order->Dish()->DishPicture : nullptr;
      challenge->FinishOneDish(dish, std::move(picture), _kitchen.CookTime, isLast);
      _kitchen.Clock().LeaveUrgentMusic();
      return;
    }
  } else {
    _kitchen.Clock().SetShowingDishOrder(true);
    if (auto* board = AllOrderManager::Current()) {
      board->HideRemind(true);
      board->ShowFinishDishPanel();
    }
  }
  // The drawer and the put marks answer again once a dish is out.
  if (auto* drawer = _kitchen.CookerDrawer()) drawer->SetWorkable(true);
  _kitchen.SetPutMarksEnabled(true);
  if (show) {
    show->ShowFinalDish(dish, burnt,
                        clay::Owned(&_kitchen, [this](FinishedDishBase* d) { FinishedDishFlyToPoint(d); }));
  } else {
    // Without a show panel the dish skips the presentation and flies at once.
    FinishedDishFlyToPoint(dish);
  }
}

void DishPass::FinishedDishFlyToPoint(FinishedDishBase* dish) {
  if (!dish) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13014);
  // Looked up before the flight and kept as a Ref, so the arrival marks this slip even if the
  // current step changes meanwhile.
  OrderItem* slip = CurrentSlip();
  OrderManager* line = slip ? slip->Order.Get() : nullptr;
  clay::Ref<FinishedDishBase> dishRef(dish);
  clay::Ref<OrderItem> slipRef(slip);
  // Both ways of arriving are bound to the kitchen, so the pass is alive whenever this runs.
  auto arrive = [dishRef, slipRef, this] {
    if (!dishRef) return;
    dishRef->GetObject().SetParent(nullptr, true);
    // Shrunk to nothing for the wait before the pass; AddDish sets the scale back to 1.
    dishRef->GetTransform().SetLocalScale(glm::vec3(0));
    if (slipRef) slipRef->SetDone();
    clay::DelayedCall(&_kitchen, kOnPassAfter, [dishRef, this] {
      if (dishRef) TakeCareofDoneDish(dishRef.Get());
    });
  };
  if (line && line->StepListParent && line->StepListParent->GetObject().Parent()) {
    glm::vec3 target = line->FinishedDishPoint();
    dish->GetObject().SetParent(line->StepListParent->GetObject().Parent(), true);
    glm::vec3 own = dish->GetTransform().Position();
    // Only x and y follow the target and the dish keeps its depth: from z = 5 to a target of (1,
    // 2, 9) it ends at (1, 2, 5).
    clay::Tween::Move(dish->GetTransform(), {target.x, target.y, own.z}, kFlySeconds);
    // Move and scale take equally long, so the arrival hangs on one of them alone; on both it
    // would run twice.
    clay::Tween::Scale(dish->GetTransform(), kFlyScale, kFlySeconds).SetOwner(&_kitchen).OnComplete(arrive);
  } else {
    // With no slip line to fly to, the arrival still comes after the flight time, so the later
    // steps keep their timing.
    clay::DelayedCall(&_kitchen, kFlySeconds, arrive);
  }
}

void DishPass::TakeCareofDoneDish(FinishedDishBase* dish) {
  if (_kitchen.IsChallenge()) {
    dish->GetObject().SetParent(nullptr, true);
    // Set aside rather than destroyed, since FinishAllDish receives the dishes at the end.
    dish->GetTransform().SetPosition(dish->GetTransform().Position() + glm::vec3(100, 0, 0));
    _kitchen.Steps().SetCurrent(nullptr);
    if (auto* board = AllOrderManager::Current()) board->FinishAllOrder();
    // ShowDish has already counted this dish. With a target of 3, sizes 1 and 2 restart the clock
    // and the cooking, and size 3 goes on to FinishAllDish.
    if (int(_dishResultList.size()) < _targetDishCount) {
      _kitchen.Clock().SetPause(false);
      if (_kitchen._areaControl) _kitchen._areaControl->ResetCookerRot();
      _kitchen.Steps().GoOnCook(true);
    } else if (IKitchenChallenge* challenge = _kitchen.Challenge()) {
      challenge->FinishAllDish(_dishResultList, GetFinishedDish());
    }
  } else {
    PutDoneDish(dish, false);
  }
  _kitchen.IsThisOrderLastStepDone = false;
}

void DishPass::PutDoneDish(FinishedDishBase* dish, bool DoneByAssistant) {
  // Has to be read before the two resets below; after them CurrentSlip would find nothing and the
  // drink would be lost.
  OrderItem* slip = CurrentSlip();
  _shownSlip = nullptr;
  _kitchen.Steps().SetCurrent(nullptr);
  // Set before AddDish, which reads it to decide whether a drink is placed beside the dish.
  dish->IsGetDrink = slip && slip->Order && slip->Order->IsCantainDrink;
  _finishedDishList.emplace_back(dish);
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  if (pass) pass->AddDish(dish);
  AllOrderManager* board = AllOrderManager::Current();
  if (board) board->HideFinishDishPanel();
  int onPass = pass ? int(pass->Dishes().size()) : int(_finishedDishList.size());
  // Dishes are still owed, so cooking resumes and the hand-back waits for a later call.
  if (onPass < _targetDishCount) {
    _kitchen.Steps().GoOnCook(true);
    return;
  }
  _kitchen.StopCook(false);
  clay::LogInfo("完成所有订单!!!!");
  // After an assistant's last dish the order panel comes up first and the board is finished a
  // second later; the player's own last dish is handed back at once.
  if (DoneByAssistant) {
    if (board) board->ShowOrderItemPanel();
    clay::DelayedCall(&_kitchen, kAssistantHandBackDelay, [this] {
      if (auto* b = AllOrderManager::Current()) b->FinishAllOrder();
      HandBack();
    });
  } else {
    if (board) board->FinishAllOrder();
    HandBack();
  }
  _kitchen.MarkFirstDishGuided();
}

// Over time means strictly more than the optimum: with an optimum of 60, a cook time of 60 is in
// time and 61 is over. In a challenge the callback is not run, as the results go out through
// FinishAllDish.
void DishPass::HandBack() {
  bool isOverTime = _kitchen.AllDishOprimumDuration < float(_kitchen.CookTime);
  std::vector<FinishedDishBase*> dishes;
  if (auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>())
    dishes = pass->Dishes();
  else
    for (auto& d : _finishedDishList)
      if (d) dishes.push_back(d.Get());
  if (!_kitchen.IsChallenge() && _serveFoodCallback) _serveFoodCallback(isOverTime, dishes);
}

// Asks for the unburnt model whatever the score. If there is none, a bare object with the dish's
// name stands in, so the result can still go on the pass.
clay::Object* DishPass::AssistantGetDoneDish(const std::string& dishName) {
  auto tmpl = CookResources::LoadFinishedDish(_kitchen.RestaurantType, dishName, false);
  clay::Object* dish = tmpl ? clay::Object::Instantiate(*tmpl) : clay::Object::Create(dishName);
  if (auto* d = dish->GetOrAddComponent<FinishedDishBase>(); d->DishName.empty()) d->DishName = dishName;
  return dish;
}

void DishPass::DoneDishByAssistant(OrderItem* order, clay::Object* dishObj) {
  if (!order) return;
  if (!dishObj) dishObj = AssistantGetDoneDish(order->DishName());
  auto* dish = dishObj->GetOrAddComponent<FinishedDishBase>();
  // No step results exist for an assistant's dish, so it starts with an empty list and the order's
  // score. It goes straight to the pass, without show or flight.
  dish->Init({}, order->FinalScore, order->DishContainerType());
  _shownSlip = order;
  PutDoneDish(dish, true);
}

// A slip counts as finished when some result carries its dish name. With a result for soup and
// slips for soup and rice, only rice is added, with score 0; a second call then adds nothing,
// because rice has a result by now.
void DishPass::AddUnfinishedResults(int32_t cookTime) {
  if (auto* board = AllOrderManager::Current())
    for (auto& slip : board->OrderItemList) {
      if (!slip) continue;
      bool finished = std::any_of(_dishResultList.begin(), _dishResultList.end(),
                                  [&](const DishResult& r) { return r.DishName == slip->DishName(); });
      if (!finished) _dishResultList.emplace_back(slip->DishName(), cookTime, 0);
    }
}

void DishPass::ShowingCookerLifeTimeCircle(bool isLastTime) {
  _isShowingCookerLifeTimeCircle = true;
  clay::LogInfo("设置=============是否为最后一步=======IsThisOrderLastStepDone {}================",
                _kitchen.IsThisOrderLastStepDone);
  // While the circle shows, no put mark answers, and on a last use the drawer waits too.
  _kitchen.SetPutMarksEnabled(false);
  ICookerDrawer* drawer = _kitchen.CookerDrawer();
  if (isLastTime && !_kitchen.IsChallenge() && drawer) drawer->SetWorkable(false);
  // The circle stays 2 s for a cooker's last use and 1.5 s otherwise. The timer is bound to the
  // kitchen, like the other delays here.
  clay::DelayedCall(&_kitchen, isLastTime ? 2.f : 1.5f, [this, isLastTime] {
    _isShowingCookerLifeTimeCircle = false;
    // Moved out and emptied before it runs, so a parked show runs once. The flag is already down,
    // so a dish finished from now on is shown directly.
    if (auto wait = std::move(_waitForCircleCallback)) {
      _waitForCircleCallback = nullptr;
      wait();
    }
    clay::LogInfo(
        "设置=============恢复厨具选择功能=======_isCookerUseLastTime  "
        "{}================IsThisOrderLastStepDone  {}",
        isLastTime, _kitchen.IsThisOrderLastStepDone);
    if (_kitchen.IsChallenge()) return;
    // The drawer is asked for again instead of reusing the pointer from before the delay.
    if (isLastTime && _kitchen.CookerDrawer()) _kitchen.CookerDrawer()->SetWorkable(true);
    _kitchen.SetPutMarksEnabled(true);
  });
}

CookerProgressControl* DishPass::ShowCookerUseReduceCircle(CookPlaceBase* cp) {
  if (!cp) return nullptr;
  auto tmpl = ResourcesLoader::LoadCookerTimeCircle();
  if (!tmpl) {
    clay::LogError("使用次数提示不存在: no use-count bar template; the station shows no count");
    return nullptr;
  }
  clay::Transform& point = cp->GetCookerPoint();
  clay::Object* circle = clay::Object::Instantiate(*tmpl, &point.GetObject());
  // Placed in world space although it is a child of the cooker point, so the point's own turn does
  // not swing the offset: a point at (1, 1, 2) puts the bar at (1, 1.25, 2.16).
  circle->GetTransform().SetPosition(point.Position() + kUseBarOffset);
  circle->GetTransform().SetEulerAngles({0, 0, 0});
  return circle->GetComponent<CookerProgressControl>();
}

}  // namespace Pantrovia::Cook
