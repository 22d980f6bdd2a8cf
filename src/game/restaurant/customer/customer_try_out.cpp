/*
 * Plays one complete visit of a group of guests, from the door to the way out, as a single
 * coroutine. Start links the shared floor, readies the coin bar and launches Run, which steps
 * through the stages. Between steps Run waits on counters and flags that callbacks raise: guests
 * seated, a tap, the order taken, the waiter back, meals eaten, payment done. Customers and dishes
 * share an index, which is how each meal finds its guest.
 */
#include "game/restaurant/customer/customer_try_out.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_answer.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia {

namespace {

// Indexed by the numeric value of Stage, so the order here must follow the enum.
constexpr const char* kStageNames[] = {"进门", "点单", "等菜", "上菜", "吃饭", "付钱", "离开", "结束"};

// An unset reference gives the origin instead of a null access.
glm::vec3 At(const clay::Ref<clay::Transform>& t) { return t ? t->Position() : glm::vec3(0); }

// The face and the way of paying for a dish's score, as the order cycle judges it.
ThinkFaceState FaceFor(float score) {
  // The bounds are exclusive: 7.5 still gives 不笑 and 2.5 gives 生气. React repeats them to choose
  // the payment, so change both together.
  if (score > 7.5f) return ThinkFaceState::大笑;
  if (score > 2.5f) return ThinkFaceState::不笑;
  return ThinkFaceState::生气;
}

}  // namespace

void CustomerTryOut::Start() {
  // Comes before Run creates any customer, so the links are in place when customers ask the floor.
  LinkFloor();
  // A scene without a coin bar gets one on its UI.
  if (!clay::Object::FindObjectOfType<EconomyManager>() && UIRoot)
    if (auto tpl = ResourcesLoader::LoadEconomyBar())
      Utility::InstantiateGO(tpl.get(), UIRoot.Get(), true, true);
  if (auto* bar = EconomyManager::Instance())
    bar->InitEconomyData(Data::StorageData::PlayerStorageData::CoinCount(), true);
  StartCoroutine(Run(), "CustomerTryOut");
}

void CustomerTryOut::LinkFloor() {
  // The lambdas read the fields when asked, so a reference assigned later is still seen. Since the
  // link itself is set, an empty field answers null and the floor does not search the scene.
  CustomerFloor& floor = CustomerFloor::Current();
  auto none = [] { return nullptr; };
  floor.EndPoint = clay::OwnedOr(
      this,
      [this]() -> std::optional<glm::vec3> {
        if (!Exit) return std::nullopt;
        return Exit->Position();
      },
      [] { return std::nullopt; });
  floor.UICamera = clay::OwnedOr(
      this, [this] { return UICamera.Get(); }, none);
  floor.UIRoot = clay::OwnedOr(
      this, [this] { return UIRoot.Get(); }, none);
  floor.PayMoneyManager = clay::OwnedOr(
      this, [this] { return PayMoneyManager.Get(); }, none);
  floor.ThinkManager = clay::OwnedOr(
      this, [this] { return ThinkManager.Get(); }, none);
}

void CustomerTryOut::OnPointerClick(clay::PointerEventData&) {
  // A tap on the table outside the ordering stage is dropped, not remembered for later.
  if (_stage == Stage::点单) _tapped = true;
}

void CustomerTryOut::Seat(int i) {
  auto tpl = ResourcesLoader::LoadCustomerTemplate(Group.at(i));
  // A member without a template is logged and never joins _customers, so the waits that compare
  // with that list's size do not count it.
  if (!tpl) {
    clay::LogError("CustomerTryOut: no template for {}; bake the cast", CustomerMemberName(Group.at(i)));
    return;
  }
  // Customers are made under this object's parent, as its siblings, so this object must have one.
  clay::Object* o = Utility::InstantiateGO(
      tpl.get(), &GetObject().GetTransform().Parent()->GetObject().GetTransform(), false, false);
  auto* c = o->GetComponent<OrderCustomerControl>();
  c->CurrentSitIndex = CustomerSitIndex(i);
  c->InitCustomerData(RestaurantType::西式);
  c->CoinTargetPosInScene = At(CoinPoints.at(i));
  OrderThinkControl* food = ThinkManager ? ThinkManager->OnCreatThinkCtrlFood() : nullptr;
  OrderThinkControl* face = ThinkManager ? ThinkManager->OnCreatThinkCtrlFace() : nullptr;
  c->OnSetShowData(_food, food, face);
  c->OnSetObjPos(At(Door), false);
  c->OnSetAngle(i, false);
  // Set before the walk begins, so the arrival is counted in _seated, on which Run waits.
  c->SitAcion = {this, [this] { ++_seated; }};
  _customers.push_back(c);
  // Each walks to the spot beside its chair and then onto the seat point.
  c->SetCustomerMove(At(Seats.at(i)), true, false);
}

void CustomerTryOut::GetAngry() {
  // Keeps the patience loop from calling this again every frame.
  _angry = true;
  for (auto& c : _customers) {
    if (!c) continue;
    c->PlaySitAngry(true);
    c->ShowHeadAngry(1);
    c->ShowEffect(ThinkFaceState::生气, true);
  }
}

void CustomerTryOut::CalmDown() {
  // Run calls this after every tap, whether or not patience ran out, so a group that never got
  // angry is left alone.
  if (!_angry) return;
  _angry = false;
  for (auto& c : _customers) {
    if (!c) continue;
    c->StopSitAngry();
    c->HideHeadAngry(0);
    c->HideEffect(ThinkFaceState::生气, true);
  }
}

// Makes one dish per entry of _customers, even an empty one, so that the indices of the two lists
// stay aligned.
std::vector<Cook::FinishedDishBase*> CustomerTryOut::MakeDishes() {
  std::vector<Cook::FinishedDishBase*> out;
  // A named template wins; DishName is used to find the model only when DishTemplate is empty.
  auto tpl = DishTemplate.empty() ? ResourcesLoader::LoadFinishedDish(RestaurantType::西式, DishName, false)
                                  : clay::Resources::Load<clay::Object>(DishTemplate);
  for (size_t i = 0; i < _customers.size(); ++i) {
    clay::Object* o = tpl ? clay::Object::Instantiate(*tpl) : clay::Object::Create(DishName);
    o->GetTransform().SetPosition(At(Pass) + glm::vec3(0, .9f, 0));
    auto* dish = o->GetComponent<Cook::FinishedDishBase>();
    // Without a template, or with one lacking the component, the dish gets a plain component, so
    // the later steps still have a score to read.
    if (!dish) dish = o->AddComponent<Cook::FinishedDishBase>();
    dish->DishName = DishName;
    // A customer beyond the end of Scores gets 10, which means a laugh and a happy payment.
    dish->Score = i < Scores.size() ? Scores[i] : 10;
    _dishes.push_back(dish);
    out.push_back(dish);
  }
  return out;
}

// Turns the dish's score into face, effect, price and payment animation. Score 8 gives 大笑 and the
// happy payment, 5 gives 不笑 and the normal one, 2 gives 生气 and the unpalatable one, and 1 gives 生气
// with overTime set and the angry one.
void CustomerTryOut::React(int i) {
  clay::Ref<OrderCustomerControl> c = _customers.at(i);
  if (!c || !c->CurrentFinishDish) return;
  float score = c->CurrentFinishDish->Score;
  // No clock is read here: a score of 1 or less stands for a late dish, and it also goes into the
  // price and the effect.
  bool overTime = score <= 1;
  ThinkFaceState face = FaceFor(score);
  if (ThinkManager && c->FaceThinkControl) ThinkManager->SetFaceCtrlState(c->FaceThinkControl.Get(), face);
  c->ShowFoodReactionWithFace();
  c->ShowEffect(face, overTime);
  int price = c->OnGetPayMoneyCount(overTime);
  if (PayMoneyManager) {
    // _paid is one flag for the whole group, not a count per customer.
    PayMoneyManager->OnPayMoney(c->CustomerName, price, c->OnGetPayMoneyPos(), c->CoinTargetPosInScene,
                                clay::Owned(this, [this] { _paid = true; }), int(_customers.size()));
    c->PinPayLabel(*PayMoneyManager);
  }
  // Runs later, when the payment state is left, so it holds its own reference and tests it again.
  // The captured face and overTime make HideEffect match the ShowEffect above.
  auto done = [c, face, overTime] {
    if (!c) return;
    c->HideEffect(face, overTime);
    c->DestoryDishContainer();
  };
  CustomerAnimator* a = c->CurrentAnimator.Get();
  // In each branch the end action is stored before the animation starts, so the exit cannot come
  // first. The tests run downward: 2 fails the first two and passes the third.
  if (score > 7.5f) {
    a->SetPlayPayHappyEndCallback({this, done});
    c->PlaySitPayHappy();
  } else if (score > 2.5f) {
    a->SetPlayPayNormalEndCallback({this, done});
    c->PlaySitPayNormal();
  } else if (score > 1) {
    a->SetPlayPayUnpalatableEndCallback({this, done});
    c->PlaySitPayUnpalatable();
  } else {
    a->SetPlayPayAngryEndCallback({this, done});
    c->PlaySitPayAngry();
  }
}

clay::Routine CustomerTryOut::Run() {
  auto stage = [this](Stage s) {
    _stage = s;
    clay::LogInfo("客人试玩: {}", kStageNames[int(s)]);
  };
  // One item shared by the whole group; it must exist before Seat hands it to each customer.
  _food = std::make_shared<FoodItem>();
  _food->ItemName = DishName;
  _food->ItemSailPrice = DishPrice;

  // The waiter waits at home in the costume of the level.
  if (auto tpl = ResourcesLoader::LoadWaiterTemplate(RestaurantType::西式)) {
    clay::Object* w = Utility::InstantiateGO(tpl.get(), WaiterHome.Get(), true, false);
    _waiter = w->GetComponent<OrderWaiterControl>();
    _waiter->OnSetWaiterData(At(Pass), At(PassOut));
    _waiter->SetWaiterCloth(RestaurantType::西式, WaiterLevel);
  }

  stage(Stage::进门);
  // The shortest list sets the group's size, so the indexed lookups stay in range: 4 members, 4
  // seats, 3 coin points and 4 food points give 3 customers.
  int count = int(std::min({Group.size(), Seats.size(), CoinPoints.size(), FoodPoints.size()}));
  for (int i = 0; i < count; ++i) {
    Seat(i);
    // Spaces the entrances: the fourth guest starts 2.4 seconds after the first.
    co_await clay::Seconds(.8f);
  }
  co_await clay::Until([this] { return _seated >= int(_customers.size()); });

  // Seated: the order bubbles pop up and the group thinks it over, then talks while it waits.
  stage(Stage::点单);
  for (auto& c : _customers) {
    if (!c) continue;
    // The returned vector is the scale the bubble grows to; the OutBack ease overshoots it
    // slightly before settling.
    glm::vec3 to = c->ShowFoodThinkCtrl();
    // A tap on a bubble calls the waiter as a tap on the table does.
    if (c->FoodThinkControl) c->FoodThinkControl->SetClickCallback({this, [this] { _tapped = true; }});
    if (c->FoodThinkControl)
      clay::Tween::Scale(c->FoodThinkControl->GetObject().GetTransform(), to, .3f)
          .SetEase(clay::Ease::OutBack);
    c->PlaySitThink();
  }
  float waited = 0;
  // Waits without limit for a tap. Passing kPatience only makes the group angry; the tap is still
  // needed to go on.
  while (!_tapped) {
    co_await clay::NextFrame();
    waited += clay::Clock::DeltaTime();
    if (!_angry && waited > kPatience) GetAngry();
  }
  CalmDown();

  // The waiter takes the order and walks away with it.
  if (_waiter) {
    _waiter->OnStartOrder(At(WaiterOrderPoint));
    // Stored before PlayCompleteOrderMenu starts the animation that the wait below depends on.
    _waiter->SetPlayCompleteOrderCallback({this, [this] { _orderTaken = true; }});
    co_await clay::Seconds(1);
    _waiter->PlayNoteOrder();
    _waiter->PlayCompleteOrderMenu();
    co_await clay::Until([this] { return _orderTaken; });
    _waiter->StopAnyAnimationToIdle();
    // Carries no dishes and no callback: Run goes on without waiting for this walk to end.
    _waiter->OnSetWalk(OrderWaiterControl::kOrderTaken, {}, nullptr);
  }
  for (auto& c : _customers)
    if (c) {
      c->IsServe = true;
      c->HideFoodThinkCtrl();
      c->PlaySitTalk();
    }

  // The kitchen cooks; the waiter runs for the dishes and carries them out.
  stage(Stage::等菜);
  co_await clay::Seconds(3);
  // Made before the waiter is sent, because the walk is given the dishes to carry.
  auto dishes = MakeDishes();
  stage(Stage::上菜);
  if (_waiter) {
    _waiter->OnSetWalk(OrderWaiterControl::kCookingDone, dishes,
                       clay::Owned(this, [this] { _waiterBack = true; }));
    co_await clay::Until([this] { return _waiterBack; });
    _waiter->PlaySendFood_SendFood();
    _waiter->PlayWalk();
    clay::Transform& wt = _waiter->GetObject().GetTransform();
    // Time is distance over speed: 3 metres at 1.5 per second take 2 seconds. The linear tween and
    // the wait share it, so the walk animation stops on arrival.
    float t = glm::distance(wt.Position(), At(WaiterOrderPoint)) / _waiter->_walkSpeed;
    clay::Tween::Move(wt, At(WaiterOrderPoint), t).SetEase(clay::Ease::Linear);
    co_await clay::Seconds(t);
    _waiter->StopWalk();
    _waiter->PlaySendFood_ServeFood();
    co_await clay::Seconds(.6f);
  }
  for (size_t i = 0; i < _customers.size() && i < _dishes.size(); ++i) {
    auto& c = _customers[i];
    auto& d = _dishes[i];
    if (!c || !d) continue;
    clay::Transform* point = FoodPoints.at(i).Get();
    // Reparenting without keeping the world pose and then clearing the local one puts the dish
    // exactly on its food point. This also runs when there is no waiter, so the meal is served
    // either way.
    d->GetObject().SetParent(&point->GetObject(), false);
    d->GetObject().GetTransform().SetLocalPosition(glm::vec3(0));
    d->GetObject().GetTransform().SetLocalEulerAngles(glm::vec3(0));
    d->GetObject().GetTransform().SetLocalScale(glm::vec3(1));
    // The drink flew onto the tray on its own; it goes down beside its dish.
    if (d->Drink) {
      d->Drink->GetObject().SetParent(&point->GetObject(), false);
      d->Drink->SetLocalPosition({.2f, 0, -.12f});
      d->Drink->SetLocalEulerAngles(glm::vec3(0));
      d->Drink->SetLocalScale(glm::vec3(1));
    }
    // The eating stage and React both skip a customer without a dish, so this must be set first.
    c->CurrentFinishDish = d;
    // Leaving the talk for the meal then runs no action still registered on it.
    c->CurrentAnimator->RemoveTalkEndCallback();
  }
  co_await clay::Seconds(.5f);
  if (_waiter) {
    _waiter->PlayHappySpeak();
    co_await clay::Seconds(1.2f);
    _waiter->StopHappySpeak();
    _waiter->StopAnyAnimationToIdle();
    _waiter->OnReseatPosAndQua();
  }

  // Eating: each customer's last bite brings its verdict and its payment.
  stage(Stage::吃饭);
  for (int i = 0; i < int(_customers.size()); ++i) {
    auto& c = _customers[i];
    if (!c || !c->CurrentFinishDish) continue;
    // Registered before PlayEat, on the state that fits the dish's container. The index is
    // captured by value, because the loop has moved on when the action runs.
    c->CurrentAnimator->SetPlayEatEndCallback({this,
                                               [this, i] {
                                                 ++_eaten;
                                                 React(i);
                                               }},
                                              c->CurrentFinishDish->DishContainerType);
    c->PlayEat(false);
    c->StopEat();
  }
  co_await clay::Until([this] { return _eaten >= int(_customers.size()); });
  // End actions run at every exit until removed; one left here could count a meal and ask for
  // payment a second time.
  for (auto& c : _customers)
    if (c) c->CurrentAnimator->OnRemoveEatEndCallback();
  stage(Stage::付钱);
  // Payments start in React, while others may still be eating, so the flag can already be up and
  // this wait passes at once.
  co_await clay::Until([this] { return _paid; });

  // Paid: they get up one after another and walk out.
  stage(Stage::离开);
  for (auto& c : _customers) {
    if (!c) continue;
    c->PlayStandUp(false);
    co_await clay::Seconds(.4f);
  }
  // A customer counts as gone once its object is inactive or no longer exists.
  co_await clay::Until([this] {
    return std::all_of(_customers.begin(), _customers.end(), [](const clay::Ref<OrderCustomerControl>& c) {
      return !c || !c->GetObject().ActiveSelf();
    });
  });
  stage(Stage::结束);
}

}  // namespace Pantrovia
