/*
 * Runs one group of customers at one table, from taking their seats to leaving. The Round
 * coroutine is the main line: it starts the patience countdown, then waits in turn for the tap,
 * the taken order and the served dishes, whose handlers check the phase and emit. Each customer
 * then eats in its own Meal coroutine, gives a verdict and registers a payment, and the end of the
 * payments makes the group leave. The phase guards the way forward and the ending state the way
 * out. Waiting counts, occupied desks and the cooking flag are shared between tables through
 * OrderCustomerManager.
 */
#include "game/restaurant/flow/order_customer_in_desk.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/awaiters.h"
#include "engine/graphics/camera.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/customer/scene_pin.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"

namespace Pantrovia {
namespace {

// Seconds of patience before the random extra: a row per restaurant level and a column per face
// state, both indexed by the enums' integer values. Reordering either enum, or adding a state,
// means changing this table with it.
constexpr float kPatienceBase[5][3] = {
    {120, 60, 60}, {240, 180, 180}, {420, 360, 180}, {420, 420, 180}, {540, 540, 180}};

// These lookups search anew on each call and may give null, so their results are tested. The round
// asks again after a wait instead of trusting a pointer from before it.
RestaurantManager* Day() { return clay::Object::FindObjectOfType<RestaurantManager>(); }
RestaurantUIManager* Shell() {
  auto* day = Day();
  return day ? day->RestaurantUIManager.Get() : nullptr;
}
DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }
RestaurantCameraControl* Rig() { return clay::Object::FindObjectOfType<RestaurantCameraControl>(); }
Cook::CookManager* Kitchen() { return Cook::CookManager::Current(); }
OrderThinkManager* Think() {
  auto* shell = Shell();
  return shell && shell->ThinkObj ? shell->ThinkObj->GetComponent<OrderThinkManager>() : nullptr;
}
OrderPayMoneyManager* Payments() {
  auto* shell = Shell();
  return shell && shell->PayMoneyObj ? shell->PayMoneyObj->GetComponent<OrderPayMoneyManager>() : nullptr;
}
RestaurantType TypeOfDay() {
  auto* day = Day();
  return day ? day->RestaurantType : RestaurantType::西式;
}
RestaurantLevel LevelOfDay() {
  auto* day = Day();
  return day ? day->RestaurantLevel : RestaurantLevel::零星;
}
// A customer without a dish scores 0, which leads to the angry face, a step of -1 and the worst
// kind of payment.
float ScoreOf(const OrderCustomerControl& c) {
  return c.CurrentFinishDish ? c.CurrentFinishDish->Score : 0.f;
}

}  // namespace

// ---- rules ----

float OrderCustomerInDesk::OnTakeWaitTime(RestaurantLevel level, ThinkFaceState state) {
  // A level outside the table is clamped to its first or last row. The state is not clamped, so it
  // has to index one of the three columns. Row 0, column 0 gives 120 seconds plus a fresh draw
  // from Range(0, 10).
  int l = std::clamp(int(level), 0, 4);
  return kPatienceBase[l][int(state)] + float(clay::Random::Range(0, 10));
}

// The bounds belong to the lower face: exactly 7.5 gives 不笑 and exactly 2.5 gives 生气.
ThinkFaceState OrderCustomerInDesk::FaceOf(float s) {
  if (s > 7.5f) return ThinkFaceState::大笑;
  if (s > 2.5f) return ThinkFaceState::不笑;
  return ThinkFaceState::生气;
}

int OrderCustomerInDesk::VerdictStep(float s) { return s < 2.5f ? -1 : s > 7.5f ? 1 : 0; }

// Either extreme needs a unanimous table. Three customers scoring 8, 9 and 5 give 1 + 1 + 0 = 2,
// which is neither 3 nor -3, so the group is 一般; with 8, 9 and 10 the sum is 3 and the group is
// 满意.
CustomerReaction OrderCustomerInDesk::VerdictOf(int sum, int groupSize) {
  if (sum == groupSize) return CustomerReaction::满意;
  if (sum == -groupSize) return CustomerReaction::不满意;
  return CustomerReaction::一般;
}

// ---- helpers ----

OrderCustomerManager* OrderCustomerInDesk::Flow() const {
  // The group is a component on the same object as the manager. That is why a group ends with
  // Destroy(this): destroying the object would take the manager with it.
  return GetObject().GetComponent<OrderCustomerManager>();
}

DeskIndex OrderCustomerInDesk::Index() const { return Deskcontrol ? Deskcontrol->Index : DeskIndex::第一桌; }

// Leaves out customers that no longer exist, so the result can be shorter than
// CurrentCustomerLists. The head counts for waiting, payment and the group verdict use the full
// list instead.
std::vector<OrderCustomerControl*> OrderCustomerInDesk::Customers() const {
  std::vector<OrderCustomerControl*> out;
  for (auto& c : CurrentCustomerLists)
    if (c) out.push_back(c.Get());
  return out;
}

void OrderCustomerInDesk::OnDestroy() {
  // The eating loop plays through AudioPlayManager, not through this component, so it has to be
  // stopped by hand when the table goes away in the middle of a meal.
  if (_isPlayEatSoundEffect) StopEatSoundEffect();
}

// ---- 1. set-up ----

void OrderCustomerInDesk::OnInitCurrentState(DecorateDeskControl* deskCtrl,
                                             std::vector<OrderCustomerControl*> customers,
                                             clay::Transform* bornPoint, bool isBeside) {
  Deskcontrol = deskCtrl;
  if (Deskcontrol) {
    Deskcontrol->OnCloseBoxCollider();
    Deskcontrol->OnSetClickCallback({this, &OrderCustomerInDesk::OnClickDeskCallback});
  }
  if (ThinkFaceControl) {
    ThinkFaceControl->SetClickCallback({this, &OrderCustomerInDesk::OnClickDeskCallback});
    ThinkFaceControl->GetTransform().SetLocalScale(glm::vec3(0));
  }
  CurrentCustomerLists.assign(customers.begin(), customers.end());
  // The last customer's sit-down starts the round. The callback is set before the loop places
  // anybody, so a customer seated directly cannot sit down ahead of it.
  if (!customers.empty()) customers.back()->SitAcion = {this, &OrderCustomerInDesk::OnSetThinkFaceControlPos};
  glm::vec3 born = bornPoint ? bornPoint->Position() : glm::vec3(0);
  for (size_t i = 0; i < customers.size(); ++i) {
    OrderCustomerControl* c = customers[i];
    clay::Transform* chair =
        Deskcontrol && i < Deskcontrol->CustomerPoint.size() ? Deskcontrol->CustomerPoint[i].Get() : nullptr;
    // A customer with no chair of its own, because the desk is missing or has fewer points than
    // the group has members, is given the born point as its seat.
    glm::vec3 seat = chair ? chair->Position() : born;
    if (chair) c->FollowChair(*chair);
    // A group already beside its table is put straight on its seats, with the navigation agents
    // switched off first. Otherwise the customers line up behind the born point and walk: they
    // start 0.2 apart along z, so the third one starts at an offset of 0.4.
    if (isBeside) {
      if (c->CurrentNavMeshAgent) c->CurrentNavMeshAgent->SetEnabled(false);
      c->OnSetObjPos(seat, true);
      c->SetCustomerMove(seat, true, false);
      c->OnSetAngle(int(i), false);
    } else {
      c->OnSetAngle(int(i), false);
      c->OnSetObjPos(born + glm::vec3(0, 0, 0.2f * float(i)), false);
      c->SetCustomerMove(seat, false, false);
    }
  }
}

// ---- 2. the face bubble ----

void OrderCustomerInDesk::ResetThinkFaceControlPos() {
  if (!ThinkFaceControl || !Deskcontrol) return;
  // Over the middle of the table at the height of its guests' heads, as the room's camera sees it.
  clay::Object& bubble = ThinkFaceControl->GetObject();
  ScenePin::Pin(bubble, &Deskcontrol->GetTransform(), {0, kFaceBubbleHeight, 0}, ScenePin::TailOf(bubble));
}

void OrderCustomerInDesk::OnSetThinkFaceControlPos() {
  ResetThinkFaceControlPos();
  if (ThinkFaceControl) ThinkFaceControl->GetTransform().SetLocalScale(glm::vec3(0));
  // A running round is stopped before the new one starts, so two rounds of the same table never
  // wait for the same tap.
  StopCoroutine("Round");
  StartCoroutine(Round(), "Round");
}

void OrderCustomerInDesk::SetFace(ThinkFaceState state) {
  _face = state;
  if (auto* think = Think(); think && ThinkFaceControl)
    think->SetFaceCtrlState(ThinkFaceControl.Get(), state);
}

// ---- the round ----

/// From the last customer's sit-down to the dishes on the table. The taps, the order and the dishes come
/// from outside (the handlers below only check and emit); the round takes each up where it arrives, so
/// everything happens in the frame and at the point where it did when these were separate callbacks.
clay::Routine OrderCustomerInDesk::Round() {
  // Waiting: the patience counts down on its own, until the tap stops it.
  _patience = StartCoroutine(PatienceRoutine(), "Patience");
  co_await clay::NextEmission(_tapped);

  // Tapped: every table's bubble goes, the waiter comes to take the order.
  auto* shell = Shell();
  auto* day = Day();
  if (shell) shell->ShowUnclockPanel();
  if (day) day->SendCollection("餐桌点击");
  OrderCustomerManager* flow = Flow();
  if (flow) {
    flow->StopShakeThinkControl();
    flow->StopGuidSound();
    // This flag is shared by all tables. While it is set, another table's patience keeps counting,
    // but its bubble does not grow, its desk is not opened for taps, and a group whose patience
    // runs out leaves without the black screen.
    flow->IsCooking = true;
  }
  OnStopAllCustomerAngry(false);
  if (flow)
    for (int i = 0; i < kDeskCount; ++i) {
      auto* group = flow->DeskOf(DeskIndex(i));
      if (!group || !group->Deskcontrol || group->Deskcontrol->State != DeskState::忙碌) continue;
      if (group->ThinkFaceControl) {
        // The tween is killed before the scale is zeroed; a bubble still growing would otherwise
        // overwrite the zero in its next step and show up again.
        clay::Tweens::Kill(&group->ThinkFaceControl->GetTransform());
        group->ThinkFaceControl->GetTransform().SetLocalScale(glm::vec3(0));
      }
      group->Deskcontrol->OnCloseBoxCollider();
    }
  if (CurrentWaiterControl) {
    CurrentWaiterControl->GetObject().SetActive(true);
    CharacterSoundControl::PlayWaiterStarOrder(TypeOfDay());
    if (Deskcontrol && Deskcontrol->WaiterOrderPoint)
      CurrentWaiterControl->OnStartOrder(Deskcontrol->WaiterOrderPoint->Position());
    // The waiter's animation is one of several ways to finish the order; the skip button and a
    // click on a food bubble lead to the same handler, which accepts the first and ignores the
    // rest.
    CurrentWaiterControl->SetPlayCompleteOrderCallback({this, &OrderCustomerInDesk::OnCompleteCurrentOrder});
  }
  // The skip button comes half a second on, unless the order is taken first.
  _armSkipCall = clay::DelayedCall(this, 0.5f, [this] {
    if (auto* s = Shell()) {
      s->OnSetScreenButtonClickCallback({this, &OrderCustomerInDesk::OnClickScreenButtonPassCallback});
      s->HideUnclickPanel();
    }
  });
  if (auto* dressing = Dressing()) dressing->HideCookerInDesk();
  if (auto* rig = Rig()) rig->OnChangeToNearOrderCamera(Index());
  // From here the group can no longer lose patience. Left running, the countdown would reach
  // WalkOut and send away customers whose order is being taken.
  if (_patience) StopCoroutine(_patience);
  if (ThinkFaceControl) ThinkFaceControl->GetObject().SetActive(false);
  if (Deskcontrol) Deskcontrol->OnCloseBoxCollider();
  for (auto* c : Customers()) c->IsServe = true;
  ShowOrderBubbles();
  co_await clay::NextEmission(_orderTaken);

  // Ordered: behind a fade the waiter goes back, the order goes to the kitchen and the waiter, once
  // it has said so, to the pass.
  _armSkipCall.Kill();
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS13003);
  shell = Shell();
  if (shell && shell->ThinkObj) shell->ThinkObj->GetTransform().SetLocalScale(glm::vec3(0));
  if (shell)
    co_await clay::UntilCalled([&](std::function<void()> done) { shell->OnMaskPass(done, 0, 0.5f); });
  if (auto* dressing = Dressing()) dressing->OnShowInDecorateDecoration();
  if (auto* s = Shell()) s->OnRemoveScreenButtonClickCallback();
  // The fade hides this reset. The completion callback is cleared before the animations are
  // stopped, so ending them cannot report the order a second time.
  if (CurrentWaiterControl) {
    CurrentWaiterControl->GetObject().SetActive(false);
    CurrentWaiterControl->SetPlayCompleteOrderCallback({});
    CurrentWaiterControl->StopAnyAnimationToIdle();
    CurrentWaiterControl->OnReseatPosAndQua();
    CurrentWaiterControl->GetObject().SetActive(true);
  }
  // The names go to the kitchen in seat order, one for each customer that has a food item, so two
  // customers with the same wish give the same name twice.
  std::vector<std::string> names;
  for (auto* c : Customers()) {
    c->HideFoodThinkCtrl();
    c->PlaySitIdle();
    if (c->CurrentFoodItem) names.push_back(c->CurrentFoodItem->ItemName);
  }
  float talk = CharacterSoundControl::PlayWaiterCompleteOrder(TypeOfDay());
  if (CurrentWaiterControl) CurrentWaiterControl->PlayHappySpeak();
  if (auto* rig = Rig()) rig->OnChangeToCompleteOrderCamera();
  if (auto* d = Day()) d->SetStartCooker(names, Index());
  if (auto* f = Flow()) {
    // A group leaves the waiting count when its order goes to the kitchen, or in WalkOut if it
    // never ordered. With five customers waiting, a group of two brings it to 3. The leaving step
    // later reads this count to tell whether the table was the last.
    f->CurrentWaitToServeCount -= int32_t(CurrentCustomerLists.size());
    if (auto* kitchen = Kitchen()) kitchen->SetPeopleCount(f->CurrentWaitToServeCount, false);
  }
  StartCoroutine(CookStartRoutine(talk), "CookStart");
  co_await clay::NextEmission(_served);

  // Served: the waiter fetches the dishes; behind a fade it stands at the table and sets them down.
  std::vector<clay::Ref<Cook::FinishedDishBase>> dishes = std::move(_dishes);
  std::vector<Cook::FinishedDishBase*> carried;
  for (auto& d : dishes)
    if (d) carried.push_back(d.Get());
  // The round goes on when the walk calls back. Without a waiter this step is skipped and the
  // dishes still reach the table.
  if (CurrentWaiterControl)
    co_await clay::UntilCalled([&](std::function<void()> done) {
      CurrentWaiterControl->OnSetWalk(OrderWaiterControl::kCookingDone, carried, done);
    });
  if (auto* s = Shell())
    co_await clay::UntilCalled([&](std::function<void()> done) { s->OnMaskPass(done, 0, 0.5f); });
  if (auto* dressing = Dressing()) dressing->OnHideInDecorateDecoration();
  StopCustomerTalk();
  CharacterSoundControl::PlayRestaurantBGM(TypeOfDay());
  if (auto* rig = Rig()) rig->OnChangeToNearOrderCamera(Index());
  if (CurrentWaiterControl && Deskcontrol && Deskcontrol->WaiterOrderPoint) {
    clay::Tweens::Kill(&CurrentWaiterControl->GetTransform());
    CurrentWaiterControl->GetTransform().SetPosition(Deskcontrol->WaiterOrderPoint->Position());
    CurrentWaiterControl->GetTransform().SetEulerAngles({0, CurrentWaiterControl->StanceYaw, 0});
    CurrentWaiterControl->PlaySendFood_ServeFood();
  }
  // The customers show their anger as the late dishes arrive. Meal ends it for each of them before
  // it lets them eat.
  if (_isOverTime)
    for (auto* c : Customers()) {
      c->PlaySitAngry(true);
      c->ShowHeadAngry(1);
      c->ShowEffect(ThinkFaceState::生气, true);
    }
  co_await clay::Delay(RestaurantProfile::Of(TypeOfDay()).DishSetDownSeconds);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13018);
  SetDishesDown(dishes);

  // Eating: the waiter leaves and, half a second on, every customer starts its meal.
  StartCoroutine(WaiterExitRoutine(), "WaiterExit");
  // The meals run side by side as separate coroutines, so a slow eater does not hold up another's
  // verdict. The round itself ends after this loop, and the remaining steps are driven by the
  // meals and the payments.
  co_await clay::Delay(0.5f);
  for (auto* c : Customers()) {
    StartCoroutine(Meal(c), "Meal");
    OnJudgeAllCustomerReaction(ScoreOf(*c));
  }
}

// ---- 3. patience ----

clay::Routine OrderCustomerInDesk::PatienceRoutine() {
  // The countdown runs through the three faces in turn and ends in WalkOut. For the lowest level
  // the table's row adds up to 120 + 60 + 60 = 240 seconds; the first wait, the bubble's growth
  // and three random extras come on top.
  co_await clay::Seconds(kFirstWait);
  OrderCustomerManager* flow = Flow();
  if (flow) flow->StarShakeThinkControl();
  StartCustomerTalk();
  RestaurantLevel level = LevelOfDay();
  float t = OnTakeWaitTime(level, ThinkFaceState::大笑);
  SetFace(ThinkFaceState::大笑);
  if (ThinkFaceControl) {
    ThinkFaceControl->GetObject().SetActive(true);
    // The negative x scale mirrors the bubble horizontally. If another table is already being
    // served, the bubble stays at scale zero while the faces and the timing go on.
    if (!(flow && flow->IsCooking))
      clay::Tween::Scale(ThinkFaceControl->GetTransform(), {-1, 1, 1}, kBubbleGrow);
  }
  co_await clay::Seconds(kBubbleGrow);
  clay::LogInfo("开始计时");
  if (!(flow && flow->IsCooking) && Deskcontrol) Deskcontrol->OnOpenBoxCollider();
  // The tutorial's voice has begun for this table: it waits without limit.
  if (flow && flow->PlayGuidSound()) co_return;
  co_await clay::Seconds(t);
  SetFace(ThinkFaceState::不笑);
  co_await clay::Seconds(OnTakeWaitTime(level, ThinkFaceState::不笑));
  SetFace(ThinkFaceState::生气);
  StopCustomerTalk();
  OnSetAllCustomerAngry();
  co_await clay::Seconds(OnTakeWaitTime(level, ThinkFaceState::生气));
  // At this type and level the group does not walk out: the routine ends here, the customers stay
  // angry at their table and the waiting count is left as it is.
  if (TypeOfDay() == RestaurantType::西式 && level == RestaurantLevel::零星) {
    clay::LogError("西式0星不离开啊");
    co_return;
  }
  WalkOut();
}

void OrderCustomerInDesk::WalkOut() {
  OrderCustomerManager* flow = Flow();
  if (!flow) return;
  // The event is sent only by the group that finds the flag unset; later groups that walk out
  // while it is still set send nothing.
  if (!flow->IsOverTimeOut) {
    flow->IsOverTimeOut = true;
    CollectingManager::SendEvent(EventCollectType::未点单客人走掉, std::to_string(int(LevelOfDay())));
  }
  // Passing true keeps the anger over the customers' heads visible while they walk out.
  OnStopAllCustomerAngry(true);
  if (ThinkFaceControl) clay::Object::Destroy(&ThinkFaceControl->GetObject());
  ThinkFaceControl = nullptr;
  if (Deskcontrol) Deskcontrol->OnCloseBoxCollider();
  // The count is lowered before it is tested, because the test decides whether this was the last
  // group: two waiting minus a group of two leaves 0, so the leaving takes the last-table path.
  // During cooking the group just goes, without a fade and without reporting the round.
  flow->CurrentWaitToServeCount -= int32_t(CurrentCustomerLists.size());
  if (auto* kitchen = Kitchen()) kitchen->SetPeopleCount(flow->CurrentWaitToServeCount, flow->IsCooking);
  if (flow->IsCooking)
    OnSetOverTimeLeaveInCook();
  else
    OnRemoveThis(flow->CurrentWaitToServeCount <= 0, true);
}

// ---- 4-6. anger, talk and shaking ----

void OrderCustomerInDesk::OnSetAllCustomerAngry() {
  OrderCustomerManager* flow = Flow();
  for (auto* c : Customers()) {
    // The angry sound is held back while another table is being served, but the animation and the
    // effects are shown all the same.
    if (!(flow && flow->IsCooking)) AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13042);
    c->PlaySitAngry(true);
    c->ShowHeadAngry(1);
    c->ShowEffect(ThinkFaceState::生气, true);
  }
}

void OrderCustomerInDesk::OnStopAllCustomerAngry(bool isOverTimeLeave) {
  for (auto* c : Customers()) {
    c->StopSitAngry();
    if (!isOverTimeLeave) c->HideHeadAngry(0);
    c->HideEffect(ThinkFaceState::生气, true);
  }
}

// Passes the talk round in a ring: the end of one customer's talk starts the next one's. With
// three customers the order is 0, 1, 2, then 0 again, since (2 + 1) % 3 is 0. A single customer
// has nobody to talk to and stays silent.
void OrderCustomerInDesk::StartCustomerTalk() {
  auto group = Customers();
  if (group.size() < 2) return;
  for (size_t i = 0; i < group.size(); ++i) {
    clay::Ref<OrderCustomerControl> next = group[(i + 1) % group.size()];
    if (group[i]->CurrentAnimator)
      group[i]->CurrentAnimator->SetPlayTalkEndCallback({next, [next] { next->PlaySitTalk(); }});
  }
  group.front()->PlaySitTalk();
}

void OrderCustomerInDesk::StopCustomerTalk() {
  auto group = Customers();
  if (group.size() < 2) return;
  // Removing the end callbacks is what breaks the ring; with them left in place, the end of a talk
  // would set the next neighbour talking.
  for (auto* c : group) {
    c->PlaySitIdle();
    if (c->CurrentAnimator) c->CurrentAnimator->RemoveTalkEndCallback();
  }
}

void OrderCustomerInDesk::ShakeThinkControl(float delayTime, float delayCount) {
  // At most one shake is pending per table. The delay is the product of both values, so a step of
  // 0.5 with a count of 3 starts the shake after 1.5 seconds, which lets the manager stagger the
  // tables.
  _shakeCall.Kill();
  _shakeCall = clay::DelayedCall(this, delayTime * delayCount, [this] {
    if (ThinkFaceControl) ThinkFaceControl->StarShakeThinkControl();
  });
}

void OrderCustomerInDesk::StopShakeThinkControl() {
  _shakeCall.Kill();
  if (ThinkFaceControl) ThinkFaceControl->StopShakeThinkControl();
}

// ---- 7-9. what the round awaits: the tap and the order ----

void OrderCustomerInDesk::OnClickDeskCallback() {
  // Desk and bubble both lead here, so a second tap can follow the first. The phase moves on
  // before the emission, and the round therefore gets one tap. The comparison relies on the phases
  // being declared in the order of the round.
  if (_phase >= Phase::Ordering || IsLeaving()) return;
  _phase = Phase::Ordering;
  _tapped.Emit();
}

void OrderCustomerInDesk::ShowOrderBubbles() {
  thinkEndCount = 0;
  // Copied into the callbacks by value, because they run long after this function has returned.
  size_t size = CurrentCustomerLists.size();
  for (auto* c : Customers()) {
    glm::vec3 target = c->ShowFoodThinkCtrl();
    if (!c->FoodThinkControl) continue;
    c->FoodThinkControl->SetClickCallback({this, &OrderCustomerInDesk::OnClickScreenButtonPassCallback});
    clay::Tween::Scale(c->FoodThinkControl->GetTransform(), target, 0.3f)
        .SetDelay(0.5f)
        .SetOwner(this)
        .OnComplete([this, size] {
          // The first bubble grown, the waiter writes; the last, it closes its book.
          if (++thinkEndCount == 1) {
            if (CurrentWaiterControl) CurrentWaiterControl->PlayNoteOrder();
            // A click can finish the order while the bubbles are still growing. The round stops
            // the writing loop at that moment, so a loop started afterwards would have nothing
            // left to stop it.
            if (_phase < Phase::Ordered)
              AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS13003, 0.5f, 0.5f);
          }
          if (size_t(thinkEndCount) == size && _phase < Phase::Ordered && CurrentWaiterControl)
            CurrentWaiterControl->PlayCompleteOrderMenu();
        });
  }
}

void OrderCustomerInDesk::OnClickScreenButtonPassCallback() { OnCompleteCurrentOrder(); }

void OrderCustomerInDesk::OnCompleteCurrentOrder() {
  // The first of the competing callers moves the phase and the others return here, so one order is
  // not sent to the kitchen twice.
  if (_phase != Phase::Ordering) return;
  _phase = Phase::Ordered;
  _orderTaken.Emit();
}

// Waits for as long as the waiter's spoken line lasts, then sends it off and starts the cooking.
// SkipTalkAndGoRightToCook does the same work at once.
clay::Routine OrderCustomerInDesk::CookStartRoutine(float talk) {
  co_await clay::Seconds(talk);
  clay::LogInfo("点餐结束！！等待服务人数减{}", CurrentCustomerLists.size());
  if (CurrentWaiterControl) {
    CurrentWaiterControl->StopHappySpeak();
    CurrentWaiterControl->OnSetWalk(OrderWaiterControl::kOrderTaken, {}, {});
  }
  if (auto* kitchen = Kitchen()) kitchen->StartCook();
}

void OrderCustomerInDesk::StopRoundRoutines() {
  // The timed parts that stop when the group leaves; the round itself and the meals end with the table.
  for (const char* name : {"Patience", "CookStart", "WaiterExit", "Linger"}) StopCoroutine(name);
}

void OrderCustomerInDesk::SkipTalkAndGoRightToCook() {
  AudioPlayManager::StopHuamnVoice();
  // CookStart has to be stopped before the cooking is started here, or it would start the kitchen
  // a second time when its wait is over.
  StopRoundRoutines();
  if (CurrentWaiterControl) {
    CurrentWaiterControl->StopHappySpeak();
    CurrentWaiterControl->OnSetWalk(OrderWaiterControl::kOrderTaken, {}, {});
  }
  clay::LogInfo("跳过结束！！！！！等待服务人数减{}", CurrentCustomerLists.size());
  if (auto* kitchen = Kitchen()) kitchen->StartCook();
}

void OrderCustomerInDesk::OnGetCurrentCustomer() const {
  for (auto* c : Customers()) clay::LogInfo("{}", c->GetObject().Name());
}

// ---- service: what the round awaits, the dishes ----

void OrderCustomerInDesk::OnCompleteCookAndServeFood(bool isOverTime,
                                                     std::vector<Cook::FinishedDishBase*> finishedDish) {
  if (_phase >= Phase::Served || IsLeaving()) return;
  _phase = Phase::Served;
  if (auto* shell = Shell()) shell->ShowUnclockPanel();
  // The overtime flag and the dishes are stored before the emission, since the round reads both as
  // soon as it goes on.
  _isOverTime = isOverTime;
  _dishes.assign(finishedDish.begin(), finishedDish.end());
  if (Deskcontrol) Deskcontrol->State = DeskState::就餐;
  _served.Emit();
}

void OrderCustomerInDesk::SetDishesDown(const std::vector<clay::Ref<Cook::FinishedDishBase>>& dishes) {
  // Each customer in seat order takes the first dish left of the food it ordered.
  std::vector<clay::Ref<Cook::FinishedDishBase>> left = dishes;
  for (auto* c : Customers()) {
    auto it = std::find_if(left.begin(), left.end(), [&](const clay::Ref<Cook::FinishedDishBase>& d) {
      return d && c->CurrentFoodItem && d->DishName == c->CurrentFoodItem->ItemName;
    });
    if (it == left.end()) continue;
    // The pointer is taken before the erase, which invalidates the iterator.
    Cook::FinishedDishBase* dish = it->Get();
    left.erase(it);
    c->CurrentFinishDish = dish;
    if (Deskcontrol) {
      if (dish->Drink)
        if (clay::Transform* anchor = Deskcontrol->OnGetDrinkPoint(c->CurrentSitIndex)) {
          // The drink gets its own anchor on the desk, separate from the food. Parent first, then
          // the local values: they are relative to the new anchor.
          dish->Drink->GetObject().SetParent(&anchor->GetObject(), false);
          dish->Drink->SetLocalPosition(glm::vec3(0));
          dish->Drink->SetLocalScale(glm::vec3(1));
          dish->Drink->SetEulerAngles(glm::vec3(0));
        }
      Utility::ChangeLayer(&dish->GetObject(), 0, true);
      if (clay::Transform* anchor = Deskcontrol->OnGetFoodPoint(c->CurrentSitIndex)) {
        dish->GetObject().SetParent(&anchor->GetObject(), false);
        dish->GetTransform().SetLocalPosition(glm::vec3(0));
        dish->GetTransform().SetLocalScale(glm::vec3(1));
        dish->GetTransform().SetLocalEulerAngles(glm::vec3(0));
      }
    }
    dish->GetObject().SetActive(true);
  }
}

// ---- service: eating and reactions ----

clay::Routine OrderCustomerInDesk::WaiterExitRoutine() {
  co_await clay::Seconds(kWaiterExitWait);
  OrderWaiterControl* waiter = CurrentWaiterControl.Get();
  if (!waiter) co_return;
  if (_isOverTime) {
    float t = CharacterSoundControl::PlayWaiterSorry(TypeOfDay());
    waiter->PlaySorrySpeak();
    co_await clay::Seconds(t);
    // The waiter may be destroyed during any of these waits, so the reference is tested after each
    // one before the plain pointer is used again.
    if (!CurrentWaiterControl) co_return;
  }
  clay::Transform& w = waiter->GetTransform();
  waiter->PlayRun();
  clay::Tween::LocalRotate(w, {0, 90, 0}, 0.2f);
  clay::Tween::LocalMove(w, w.LocalPosition() + glm::vec3(0.5f, 0, 0), 0.3f);
  co_await clay::Seconds(0.3f);
  if (!CurrentWaiterControl) co_return;
  clay::Tween::LocalRotate(w, {0, 0, 0}, 0.2f);
  // This step starts from wherever the sidestep ended: half a unit along x in 0.3 seconds, then
  // five units along z in 1.5 seconds, after which the waiter is hidden.
  clay::Tween::LocalMove(w, w.LocalPosition() + glm::vec3(0, 0, 5), 1.5f);
  co_await clay::Seconds(1.5f);
  if (!CurrentWaiterControl) co_return;
  waiter->StopRun();
  waiter->GetObject().SetActive(false);
}

// The customer is held by reference rather than by plain pointer, because it can disappear during
// a wait; it is tested again after each of them.
clay::Routine OrderCustomerInDesk::Meal(clay::Ref<OrderCustomerControl> c) {
  if (_isOverTime) {
    // It sulks, unhurried by the game's time scale, and eats once its anger has played out.
    co_await clay::Delay(kOverTimeSulk, true);
    if (!c) co_return;
    co_await clay::UntilCalled([&](std::function<void()> done) {
      // The end callback is set before the anger is stopped, so that an end reported at once is
      // not missed.
      if (c->CurrentAnimator) c->CurrentAnimator->SetPlaySitAngryEndCallback({this, done});
      c->StopSitAngry();
      c->HideEffect(ThinkFaceState::生气, true);
    });
    if (!c) co_return;
    c->CurrentAnimator->SetPlaySitAngryEndCallback({});
    c->HideHeadAngry(1);
    co_await clay::Delay(0.2f, true);
    if (!c) co_return;
  }
  // The group may have begun to leave while the customer was sulking; starting the meal now would
  // switch the eating sound on again.
  if (IsLeaving()) co_return;
  PlayEatSoundEffect();
  if (!c->CurrentFinishDish) {
    // Nothing to eat: it gives its verdict at once, so the table still pays and leaves.
    CustomerVerdict(c.Get());
    co_return;
  }
  // The verdict comes on the last bite's state exit. Should that never come, the table still pays and
  // leaves and the day goes on; that is a fault of the eating's animation, and it is said loudly.
  auto late = std::make_shared<bool>(false);
  co_await clay::UntilCalled([&](std::function<void()> done) {
    if (c->CurrentAnimator)
      c->CurrentAnimator->SetPlayEatEndCallback({this, done}, c->CurrentFinishDish->DishContainerType);
    c->PlayEat(false);
    c->StopEat();
    clay::DelayedCall(this, kEatVerdictLimit, [late, done] {
      *late = true;
      done();
    });
  });
  if (!c || IsLeaving()) co_return;
  if (*late)
    clay::LogError(
        "OrderCustomerInDesk: the meal of {} at table {} never played out to its last bite; its "
        "verdict comes without it",
        CustomerMemberName(c->CustomerName), int(Index()) + 1);
  CustomerVerdict(c.Get());
}

// Adds one customer's step to the table's sum. The group's reaction is set with the last expected
// score; until then CustomerReaction keeps its earlier value.
void OrderCustomerInDesk::OnJudgeAllCustomerReaction(float score) {
  _currentScore += VerdictStep(score);
  ++_currentScoreCount;
  if (_currentScoreCount == int(CurrentCustomerLists.size()))
    CustomerReaction = VerdictOf(_currentScore, int(CurrentCustomerLists.size()));
}

void OrderCustomerInDesk::CustomerVerdict(OrderCustomerControl* c) {
  if (!_judged.insert(c).second) return;  // once a customer
  ++_verdicts;
  // The verdict may have come from the time limit or from a missing dish, so the last bite's
  // callback is removed before the pay animation takes over.
  if (c->CurrentAnimator) c->CurrentAnimator->OnRemoveEatEndCallback();
  PlayReactionVoice();
  StopEatSoundEffect();
  float s = ScoreOf(*c);
  ThinkFaceState face = FaceOf(s);
  // Of the scores that give the angry face, those up to 1 form a class of their own. A score of 2
  // pays with the unpalatable animation and may eat on; a score of 1, or no dish at all, pays
  // angrily and does not.
  bool worst = s <= 1;
  c->ShowEffect(face, worst);
  if (auto* think = Think(); think && c->FaceThinkControl)
    think->SetFaceCtrlState(c->FaceThinkControl.Get(), face);
  c->ShowFoodReactionWithFace();
  clay::LogInfo("{}", s > 7.5f   ? "吃完开心付钱"
                      : s > 2.5f ? "吃完普通付钱"
                      : !worst   ? "吃完难吃付钱"
                                 : "吃完付钱");
  // The payment is registered before a pay animation is started, because the animation's event
  // looks up the label and the coin point by customer name. The list's full size is passed so that
  // the end action waits for customers who are still eating.
  if (auto* pay = Payments()) {
    clay::OwnedCallback<> leave(this, &OrderCustomerInDesk::OnSetAllCustomerLeave);
    pay->OnPayMoney(
        c->CustomerName, c->OnGetPayMoneyCount(worst), c->OnGetPayMoneyPos(), c->CoinTargetPosInScene,
        [leave] { leave(); }, int(CurrentCustomerLists.size()));
    c->PinPayLabel(*pay);
  }
  clay::Ref<OrderCustomerControl> ref = c;
  // After paying, a customer who liked it well enough eats on; never once the group has begun to leave,
  // or the eating sound would start again with nothing left to stop it.
  auto eatOn = [this, ref, face](const char* line) {
    if (!ref || IsLeaving()) return;
    ref->HideEffect(face, false);
    ref->PlayEat(false);
    PlayEatSoundEffect();
    clay::LogInfo("{}", line);
  };
  CustomerAnimator* anim = c->CurrentAnimator.Get();
  if (worst) {
    if (anim) anim->SetPlayPayAngryEndCallback({ref, [ref] { ref->HideEffect(ThinkFaceState::生气, true); }});
    c->PlaySitPayAngry();
  } else if (face == ThinkFaceState::大笑) {
    if (anim) anim->SetPlayPayHappyEndCallback({this, [eatOn] { eatOn("开心继续吃"); }});
    c->PlaySitPayHappy();
  } else if (face == ThinkFaceState::不笑) {
    if (anim) anim->SetPlayPayNormalEndCallback({this, [eatOn] { eatOn("普通继续吃"); }});
    c->PlaySitPayNormal();
  } else {
    if (anim) anim->SetPlayPayUnpalatableEndCallback({this, [eatOn] { eatOn("难吃继续吃"); }});
    c->PlaySitPayUnpalatable();
  }
}

void OrderCustomerInDesk::PlayEatSoundEffect() {
  // One loop serves the whole table. The flag keeps further eaters from starting it again, and
  // lets the stop be called from several exits without touching a loop this table did not start.
  if (_isPlayEatSoundEffect) return;
  _isPlayEatSoundEffect = true;
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS13019);
}

void OrderCustomerInDesk::StopEatSoundEffect() {
  if (!_isPlayEatSoundEffect) return;
  _isPlayEatSoundEffect = false;
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS13019);
}

void OrderCustomerInDesk::PlayReactionVoice() {
  // The voice speaks for the whole group, so it comes with the table's first verdict and later
  // verdicts are silent.
  if (_isPlayVoice) return;
  _isPlayVoice = true;
  auto* day = Day();
  CharacterSoundControl::PlayPayMoneyReactionVoice(
      day ? day->ChefSex() : Configs::Character::CharacterSex::男, CustomerReaction,
      int(CurrentCustomerLists.size()));
}

// ---- service: leaving, and the one end of every round ----

void OrderCustomerInDesk::OnSetAllCustomerLeave() {
  if (_phase >= Phase::Paid) return;
  _phase = Phase::Paid;
  AudioPlayManager::StopEffectSound();
  StopEatSoundEffect();
  if (auto* day = Day()) day->SetAddServeCustomerCount(Customers());
  OrderCustomerManager* flow = Flow();
  if (flow && flow->CurrentWaitToServeCount > 0) {
    // Other customers are still waiting, so the round is reported now and the next one need not
    // wait for this group to get up. A group served late leaves at once; the others linger for a
    // while first.
    flow->IsOutTimeLeave = false;
    ReportRoundEnd();
    if (_isOverTime)
      OnRemoveThis(false, false);
    else
      StartCoroutine(LingerRoutine(), "Linger");
  } else {
    clay::LogInfo("最后一桌！");
    OnRemoveThis(true, false);
  }
}

clay::Routine OrderCustomerInDesk::LingerRoutine() {
  co_await clay::Seconds(kLingerSeconds);
  OnRemoveThis(false, false);
}

void OrderCustomerInDesk::ReportRoundEnd() {
  // Several exits lead here for the same round, so the callback is spent with Take, and an empty
  // one is passed over without being counted.
  if (!_onCompleteThisRoundCallback) return;
  ++_roundEnds;
  _onCompleteThisRoundCallback.Take();
}

void OrderCustomerInDesk::StartLeaving() {
  // Only a staying group changes state; a desk that is already freed must not fall back to
  // leaving, or FreeDesk would free it again.
  if (_ending == Ending::Staying) _ending = Ending::Leaving;
}

void OrderCustomerInDesk::AllStandUpAndWalk() {
  // The state changes before the eating is stopped, so that a meal or pay callback arriving in
  // between finds the group leaving and does not start eating again.
  StartLeaving();
  StopEatSoundEffect();
  for (auto* c : Customers()) {
    if (c->CurrentAnimator) c->CurrentAnimator->OnRemoveEatEndCallback();
    c->StopEat();
    c->PlayStandUp(false);
  }
}

void OrderCustomerInDesk::FreeDesk(bool reportRound) {
  // The desk is given back once, however many exits reach this point. The dictionary entry is
  // erased only while it still names this group, because a new group may already have been entered
  // for the same desk.
  if (_ending != Ending::Freed) {
    _ending = Ending::Freed;
    ++_freedCount;
    if (Deskcontrol) Deskcontrol->State = DeskState::空闲;
    if (OrderCustomerManager* flow = Flow()) {
      flow->NoteDeskFreed(Index());
      std::erase(flow->CurrentInDeskLists, Index());
      if (auto it = flow->CustomerControlsDic.find(Index());
          it != flow->CustomerControlsDic.end() && it->second.Get() == this)
        flow->CustomerControlsDic.erase(it);
    }
  }
  // Outside the block above on purpose: a desk freed earlier without a report can still have its
  // round reported here.
  if (reportRound) ReportRoundEnd();
}

void OrderCustomerInDesk::OnRemoveThis(bool isLast, bool isOutTimeLeave) {
  // A freed group has nothing more to do, except as the last one, which must still run the closing
  // sequence.
  if (IsFreed() && !isLast) return;
  clay::LogInfo("出去！{}", isLast);
  StopCoroutine("Linger");
  StopCoroutine("Patience");
  if (!isLast) {
    AllStandUpAndWalk();
    return LeaveAfterMask(false, isOutTimeLeave);
  }
  // The last group stays seated a moment longer, while the screen goes black.
  StartLeaving();
  clay::DelayedCall(this, 0.05f, [this, isOutTimeLeave] { LeaveAfterMask(true, isOutTimeLeave); });
}

void OrderCustomerInDesk::LeaveAfterMask(bool isLast, bool isOutTimeLeave) {
  if (isLast) {
    if (auto* shell = Shell()) shell->SetNormalMask(false);
    // The order of the delays matters. Counted from this point, the last group is moved to the
    // exit after 0.1 seconds, and after 0.15 seconds the desk is freed, the round reported and
    // this component destroyed. Swapped, the component would be gone before the customers were
    // moved.
    clay::DelayedCall(this, 0.1f, [this] { LastGroupExit(); });
  }
  // Set before the round is reported, so that whoever handles the report finds this group's value.
  if (OrderCustomerManager* flow = Flow()) flow->IsOutTimeLeave = isOutTimeLeave;
  for (auto* c : Customers()) c->DestoryDishContainer();
  auto free = [this, isLast] {
    clay::LogError("消除 {} 链表数据是否最后一桌=={}", int(Index()), isLast);
    FreeDesk(true);
    clay::Object::Destroy(this);
  };
  if (isLast)
    clay::DelayedCall(this, 0.15f, free);
  else
    free();
}

void OrderCustomerInDesk::LastGroupExit() {
  OrderCustomerManager* flow = Flow();
  // Clears the other tables too. This group's desk is freed here without a report; the delayed
  // step in LeaveAfterMask makes the report afterwards.
  OnSetAllCustomerLeaveByForce(true, false);
  if (!flow) return;
  glm::vec3 offset = RestaurantProfile::Of(TypeOfDay()).LastGroupExitStep;
  clay::LogInfo("最后一桌客人数量！！{}", CurrentCustomerLists.size());
  glm::vec3 out = flow->CustomerEndOutPoint ? flow->CustomerEndOutPoint->Position() : glm::vec3(0);
  glm::vec3 to = flow->CustomerEndDesPoint ? flow->CustomerEndDesPoint->Position() : glm::vec3(0);
  int i = 0;
  for (auto* c : Customers()) {
    clay::LogError("最后一桌客人，设置离开 {}", c->GetObject().Name());
    if (flow->TempCustomerOutPoint) c->GetObject().SetParent(&flow->TempCustomerOutPoint->GetObject());
    if (c->CurrentAnimator) c->CurrentAnimator->OnRemoveEatEndCallback();
    c->StopEat();
    c->ForceStandUp();
    c->LeaveChair();
    c->OnSetAngle(2, true);
    c->GetObject().SetParent(&GetObject());
    // The customers are spaced by the restaurant's step so that they do not stand in one another:
    // the first at the exit point, the third two steps further on.
    c->GetTransform().SetPosition(out + offset * float(i++));
    c->SetCustomerForceMove(to);
  }
  if (flow->TempCustomerPoint) flow->TempCustomerPoint->GetObject().SetActive(false);
}

void OrderCustomerInDesk::OnSetOverTimeLeaveInCook() {
  AllStandUpAndWalk();
  StopRoundRoutines();
  // No round is reported, because another table's round is still running and will report its own
  // end.
  FreeDesk(false);
  clay::Object::Destroy(this);
}

// Returns how many customers were sent off, so a group of three gives 3; the last-group path gives
// 0. With isRun the standing up and the clearing of the dishes are skipped.
int OrderCustomerInDesk::OnSetAllCustomerLeaveByForce(bool isLast, bool isRun) {
  StopRoundRoutines();
  FreeDesk(false);
  int size = int(CurrentCustomerLists.size());
  if (isLast) {
    if (OrderCustomerManager* flow = Flow())
      for (int i = 0; i < kDeskCount; ++i) {
        auto it = flow->CustomerControlsDic.find(DeskIndex(i));
        if (it == flow->CustomerControlsDic.end()) continue;
        clay::LogInfo("{}", i);
        OrderCustomerInDesk* other = it->second.Get();
        // The entry is erased before the other group is destroyed, since that group's FreeDesk
        // searches the same dictionary and must not remove it through a second iterator.
        flow->CustomerControlsDic.erase(it);
        if (other && other != this) other->OnDestoryByForce();
      }
    return 0;
  }
  if (!isRun) {
    AllStandUpAndWalk();
    for (auto* c : Customers()) c->DestoryDishContainer();
  }
  StartLeaving();
  clay::Object::Destroy(this);
  return size;
}

void OrderCustomerInDesk::OnDestoryByForce() {
  StartLeaving();
  for (auto* c : Customers()) {
    clay::LogInfo("强制销毁 {}", c->GetObject().Name());
    // The dishes are removed with a delay of half a second, while the desk is given back at once.
    if (c->CurrentFinishDish) clay::Object::Destroy(&c->CurrentFinishDish->GetObject(), 0.5f);
  }
  FreeDesk(false);
  OnRemoveThisByForce();
}

void OrderCustomerInDesk::OnRemoveThisByForce() { clay::Object::Destroy(this); }

}  // namespace Pantrovia
