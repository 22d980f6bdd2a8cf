#include "game/restaurant/flow/order_customer_in_desk.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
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

constexpr float kPatienceBase[5][3] = {
    {120, 60, 60}, {240, 180, 180}, {420, 360, 180}, {420, 420, 180}, {540, 540, 180}};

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
float ScoreOf(const OrderCustomerControl& c) {
  return c.CurrentFinishDish ? c.CurrentFinishDish->Score : 0.f;
}

}  // namespace

// ---- rules ----

float OrderCustomerInDesk::OnTakeWaitTime(RestaurantLevel level, ThinkFaceState state) {
  int l = std::clamp(int(level), 0, 4);
  return kPatienceBase[l][int(state)] + float(clay::Random::Range(0, 10));
}

ThinkFaceState OrderCustomerInDesk::FaceOf(float s) {
  if (s > 7.5f) return ThinkFaceState::大笑;
  if (s > 2.5f) return ThinkFaceState::不笑;
  return ThinkFaceState::生气;
}

int OrderCustomerInDesk::VerdictStep(float s) { return s < 2.5f ? -1 : s > 7.5f ? 1 : 0; }

CustomerReaction OrderCustomerInDesk::VerdictOf(int sum, int groupSize) {
  if (sum == groupSize) return CustomerReaction::满意;
  if (sum == -groupSize) return CustomerReaction::不满意;
  return CustomerReaction::一般;
}

// ---- helpers ----

OrderCustomerManager* OrderCustomerInDesk::Flow() const {
  return GetObject().GetComponent<OrderCustomerManager>();
}

DeskIndex OrderCustomerInDesk::Index() const { return Deskcontrol ? Deskcontrol->Index : DeskIndex::第一桌; }

std::vector<OrderCustomerControl*> OrderCustomerInDesk::Customers() const {
  std::vector<OrderCustomerControl*> out;
  for (auto& c : CurrentCustomerLists)
    if (c) out.push_back(c.Get());
  return out;
}

void OrderCustomerInDesk::OnDestroy() {
  if (_isPlayEatSoundEffect) StopEatSoundEffect();
}

// ---- 1. set-up ----

void OrderCustomerInDesk::OnInitCurrentState(DecorateDeskControl* deskCtrl,
                                             std::vector<OrderCustomerControl*> customers,
                                             clay::Transform* bornPoint, bool isBeside) {
  Deskcontrol = deskCtrl;
  if (Deskcontrol) {
    Deskcontrol->OnCloseBoxCollider();
    Deskcontrol->OnSetClickCallback([this] { OnClickDeskCallback(); });
  }
  if (ThinkFaceControl) {
    ThinkFaceControl->SetClickCallback([this] { OnClickDeskCallback(); });
    ThinkFaceControl->GetTransform().SetLocalScale(glm::vec3(0));
  }
  CurrentCustomerLists.assign(customers.begin(), customers.end());
  if (!customers.empty()) customers.back()->SitAcion = [this] { OnSetThinkFaceControlPos(); };
  glm::vec3 born = bornPoint ? bornPoint->Position() : glm::vec3(0);
  for (size_t i = 0; i < customers.size(); ++i) {
    OrderCustomerControl* c = customers[i];
    clay::Transform* chair =
        Deskcontrol && i < Deskcontrol->CustomerPoint.size() ? Deskcontrol->CustomerPoint[i].Get() : nullptr;
    glm::vec3 seat = chair ? chair->Position() : born;
    if (chair) c->FollowChair(*chair);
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
  _isPatienceRunning = true;
  _patience = StartCoroutine(PatienceRoutine(), "Patience");
}

void OrderCustomerInDesk::SetFace(ThinkFaceState state) {
  _face = state;
  if (auto* think = Think(); think && ThinkFaceControl)
    think->SetFaceCtrlState(ThinkFaceControl.Get(), state);
}

// ---- 3. patience ----

clay::Routine OrderCustomerInDesk::PatienceRoutine() {
  co_await clay::Seconds(kFirstWait);
  OrderCustomerManager* flow = Flow();
  if (flow) flow->StarShakeThinkControl();
  StartCustomerTalk();
  RestaurantLevel level = LevelOfDay();
  float t = OnTakeWaitTime(level, ThinkFaceState::大笑);
  SetFace(ThinkFaceState::大笑);
  if (ThinkFaceControl) {
    ThinkFaceControl->GetObject().SetActive(true);
    if (!(flow && flow->IsCooking))
      clay::Tween::Scale(ThinkFaceControl->GetTransform(), {-1, 1, 1}, kBubbleGrow);
  }
  co_await clay::Seconds(kBubbleGrow);
  clay::LogInfo("开始计时");
  if (!(flow && flow->IsCooking) && Deskcontrol) Deskcontrol->OnOpenBoxCollider();
  if (flow && flow->PlayGuidSound()) {
    _isPatienceRunning = false;
    co_return;
  }
  co_await clay::Seconds(t);
  SetFace(ThinkFaceState::不笑);
  co_await clay::Seconds(OnTakeWaitTime(level, ThinkFaceState::不笑));
  SetFace(ThinkFaceState::生气);
  StopCustomerTalk();
  OnSetAllCustomerAngry();
  co_await clay::Seconds(OnTakeWaitTime(level, ThinkFaceState::生气));
  _isPatienceRunning = false;
  if (TypeOfDay() == RestaurantType::西式 && level == RestaurantLevel::零星) {
    clay::LogError("西式0星不离开啊");
    co_return;
  }
  WalkOut();
}

void OrderCustomerInDesk::WalkOut() {
  OrderCustomerManager* flow = Flow();
  if (!flow) return;
  if (!flow->IsOverTimeOut) {
    flow->IsOverTimeOut = true;
    CollectingManager::SendEvent(EventCollectType::未点单客人走掉, std::to_string(int(LevelOfDay())));
  }
  OnStopAllCustomerAngry(true);
  if (ThinkFaceControl) clay::Object::Destroy(&ThinkFaceControl->GetObject());
  ThinkFaceControl = nullptr;
  if (Deskcontrol) Deskcontrol->OnCloseBoxCollider();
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

void OrderCustomerInDesk::StartCustomerTalk() {
  auto group = Customers();
  if (group.size() < 2) return;
  for (size_t i = 0; i < group.size(); ++i) {
    clay::Ref<OrderCustomerControl> next = group[(i + 1) % group.size()];
    if (group[i]->CurrentAnimator)
      group[i]->CurrentAnimator->SetPlayTalkEndCallback([next] {
        if (next) next->PlaySitTalk();
      });
  }
  group.front()->PlaySitTalk();
}

void OrderCustomerInDesk::StopCustomerTalk() {
  auto group = Customers();
  if (group.size() < 2) return;
  for (auto* c : group) {
    c->PlaySitIdle();
    if (c->CurrentAnimator) c->CurrentAnimator->RemoveTalkEndCallback();
  }
}

void OrderCustomerInDesk::ShakeThinkControl(float delayTime, float delayCount) {
  _shakeCall.Kill();
  _shakeCall = clay::DelayedCall(this, delayTime * delayCount, [this] {
    if (ThinkFaceControl) ThinkFaceControl->StarShakeThinkControl();
  });
}

void OrderCustomerInDesk::StopShakeThinkControl() {
  _shakeCall.Kill();
  if (ThinkFaceControl) ThinkFaceControl->StopShakeThinkControl();
}

// ---- 7-9. the tap and the order ----

void OrderCustomerInDesk::OnClickDeskCallback() {
  if (_isStartOrder || _isLeaving) return;
  _isStartOrder = true;
  auto* shell = Shell();
  auto* day = Day();
  if (shell) shell->ShowUnclockPanel();
  if (day) day->SendCollection("餐桌点击");
  OrderCustomerManager* flow = Flow();
  if (flow) {
    flow->StopShakeThinkControl();
    flow->StopGuidSound();
    flow->IsCooking = true;
  }
  OnStopAllCustomerAngry(false);
  if (flow)
    for (int i = 0; i < kDeskCount; ++i) {
      auto* group = flow->DeskOf(DeskIndex(i));
      if (!group || !group->Deskcontrol || group->Deskcontrol->State != DeskState::忙碌) continue;
      if (group->ThinkFaceControl) {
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
    CurrentWaiterControl->SetPlayCompleteOrderCallback([this] { OnCompleteCurrentOrder(); });
  }
  _armSkipCall = clay::DelayedCall(this, 0.5f, [this] {
    if (auto* s = Shell()) {
      s->OnSetScreenButtonClickCallback([this] { OnClickScreenButtonPassCallback(); });
      s->HideUnclickPanel();
    }
  });
  if (auto* dressing = Dressing()) dressing->HideCookerInDesk();
  if (auto* rig = Rig()) rig->OnChangeToNearOrderCamera(Index());
  if (_patience) StopCoroutine(_patience);
  _isPatienceRunning = false;
  if (ThinkFaceControl) ThinkFaceControl->GetObject().SetActive(false);
  if (Deskcontrol) Deskcontrol->OnCloseBoxCollider();
  for (auto* c : Customers()) c->IsServe = true;
  ShowOrderBubbles();
}

void OrderCustomerInDesk::ShowOrderBubbles() {
  thinkEndCount = 0;
  size_t size = CurrentCustomerLists.size();
  for (auto* c : Customers()) {
    glm::vec3 target = c->ShowFoodThinkCtrl();
    if (!c->FoodThinkControl) continue;
    c->FoodThinkControl->SetClickCallback([this] { OnClickScreenButtonPassCallback(); });
    clay::Tween::Scale(c->FoodThinkControl->GetTransform(), target, 0.3f)
        .SetDelay(0.5f)
        .SetOwner(this)
        .OnComplete([this, size] {
          if (++thinkEndCount == 1) {
            if (CurrentWaiterControl) CurrentWaiterControl->PlayNoteOrder();
            if (!_isCompleteOrder)
              AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS13003, 0.5f, 0.5f);
          }
          if (size_t(thinkEndCount) == size && !_isCompleteOrder && CurrentWaiterControl)
            CurrentWaiterControl->PlayCompleteOrderMenu();
        });
  }
}

void OrderCustomerInDesk::OnClickScreenButtonPassCallback() { OnCompleteCurrentOrder(); }

void OrderCustomerInDesk::OnCompleteCurrentOrder() {
  if (_isCompleteOrder || !_isStartOrder) return;
  _isCompleteOrder = true;
  _armSkipCall.Kill();
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS13003);
  auto* shell = Shell();
  if (shell && shell->ThinkObj) shell->ThinkObj->GetTransform().SetLocalScale(glm::vec3(0));
  auto behind = [this] {
    if (auto* dressing = Dressing()) dressing->OnShowInDecorateDecoration();
    if (auto* s = Shell()) s->OnRemoveScreenButtonClickCallback();
    if (CurrentWaiterControl) {
      CurrentWaiterControl->GetObject().SetActive(false);
      CurrentWaiterControl->SetPlayCompleteOrderCallback({});
      CurrentWaiterControl->StopAnyAnimationToIdle();
      CurrentWaiterControl->OnReseatPosAndQua();
      CurrentWaiterControl->GetObject().SetActive(true);
    }
    std::vector<std::string> names;
    for (auto* c : Customers()) {
      c->HideFoodThinkCtrl();
      c->PlaySitIdle();
      if (c->CurrentFoodItem) names.push_back(c->CurrentFoodItem->ItemName);
    }
    float t = CharacterSoundControl::PlayWaiterCompleteOrder(TypeOfDay());
    if (CurrentWaiterControl) CurrentWaiterControl->PlayHappySpeak();
    if (auto* rig = Rig()) rig->OnChangeToCompleteOrderCamera();
    if (auto* day = Day()) day->SetStartCooker(names, Index());
    if (auto* flow = Flow()) {
      flow->CurrentWaitToServeCount -= int32_t(CurrentCustomerLists.size());
      if (auto* kitchen = Kitchen()) kitchen->SetPeopleCount(flow->CurrentWaitToServeCount, false);
    }
    StartCoroutine(
        [](OrderCustomerInDesk* self, float wait) -> clay::Routine {
          co_await clay::Seconds(wait);
          clay::LogInfo("点餐结束！！等待服务人数减{}", self->CurrentCustomerLists.size());
          if (self->CurrentWaiterControl) {
            self->CurrentWaiterControl->StopHappySpeak();
            self->CurrentWaiterControl->OnSetWalk(OrderWaiterControl::kOrderTaken, {}, {});
          }
          if (auto* kitchen = Kitchen()) kitchen->StartCook();
        }(this, t),
        "CookStart");
  };
  if (shell)
    shell->OnMaskPass(behind, 0, 0.5f);
  else
    behind();
}

void OrderCustomerInDesk::SkipTalkAndGoRightToCook() {
  AudioPlayManager::StopHuamnVoice();
  StopAllCoroutines();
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

// ---- service: serving ----

void OrderCustomerInDesk::OnCompleteCookAndServeFood(bool isOverTime,
                                                     std::vector<Cook::FinishedDishBase*> finishedDish) {
  if (_isServed || _isLeaving) return;
  _isServed = true;
  if (auto* shell = Shell()) shell->ShowUnclockPanel();
  _isOverTime = isOverTime;
  std::vector<clay::Ref<Cook::FinishedDishBase>> dishes(finishedDish.begin(), finishedDish.end());
  if (Deskcontrol) Deskcontrol->State = DeskState::就餐;
  auto arrived = [this, dishes] {
    auto behind = [this, dishes] {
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
      if (_isOverTime)
        for (auto* c : Customers()) {
          c->PlaySitAngry(true);
          c->ShowHeadAngry(1);
          c->ShowEffect(ThinkFaceState::生气, true);
        }
      float setDown = TypeOfDay() == RestaurantType::日式 ? 1.7f : 1.1f;
      clay::DelayedCall(this, setDown, [this, dishes] {
        AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13018);
        std::vector<clay::Ref<Cook::FinishedDishBase>> left = dishes;
        for (auto* c : Customers()) {
          auto it = std::find_if(left.begin(), left.end(), [&](const clay::Ref<Cook::FinishedDishBase>& d) {
            return d && c->CurrentFoodItem && d->DishName == c->CurrentFoodItem->ItemName;
          });
          if (it == left.end()) continue;
          Cook::FinishedDishBase* dish = it->Get();
          left.erase(it);
          c->CurrentFinishDish = dish;
          if (Deskcontrol) {
            if (dish->Drink)
              if (clay::Transform* anchor = Deskcontrol->OnGetDrinkPoint(c->CurrentSitIndex)) {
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
        OnControlCustomerEat();
      });
    };
    if (auto* shell = Shell())
      shell->OnMaskPass(behind, 0, 0.5f);
    else
      behind();
  };
  std::vector<Cook::FinishedDishBase*> carried;
  for (auto& d : dishes)
    if (d) carried.push_back(d.Get());
  if (CurrentWaiterControl)
    CurrentWaiterControl->OnSetWalk(OrderWaiterControl::kCookingDone, carried, arrived);
  else
    arrived();
}

// ---- service: eating and reactions ----

void OrderCustomerInDesk::OnControlCustomerEat() {
  StartCoroutine(WaiterExitRoutine(), "WaiterExit");
  clay::DelayedCall(this, 0.5f, [this] {
    for (auto* c : Customers()) {
      if (_isOverTime)
        OverTimeReaction(c);
      else
        NormalReaction(c);
      OnJudgeAllCustomerReaction(ScoreOf(*c));
    }
  });
}

clay::Routine OrderCustomerInDesk::WaiterExitRoutine() {
  co_await clay::Seconds(kWaiterExitWait);
  OrderWaiterControl* waiter = CurrentWaiterControl.Get();
  if (!waiter) co_return;
  if (_isOverTime) {
    float t = CharacterSoundControl::PlayWaiterSorry(TypeOfDay());
    waiter->PlaySorrySpeak();
    co_await clay::Seconds(t);
    if (!CurrentWaiterControl) co_return;
  }
  clay::Transform& w = waiter->GetTransform();
  waiter->PlayRun();
  clay::Tween::LocalRotate(w, {0, 90, 0}, 0.2f);
  clay::Tween::LocalMove(w, w.LocalPosition() + glm::vec3(0.5f, 0, 0), 0.3f);
  co_await clay::Seconds(0.3f);
  if (!CurrentWaiterControl) co_return;
  clay::Tween::LocalRotate(w, {0, 0, 0}, 0.2f);
  clay::Tween::LocalMove(w, w.LocalPosition() + glm::vec3(0, 0, 5), 1.5f);
  co_await clay::Seconds(1.5f);
  if (!CurrentWaiterControl) co_return;
  waiter->StopRun();
  waiter->GetObject().SetActive(false);
}

void OrderCustomerInDesk::OverTimeReaction(OrderCustomerControl* c) {
  clay::Ref<OrderCustomerControl> ref = c;
  clay::DelayedCall(
      this, kOverTimeSulk,
      [this, ref] {
        if (!ref) return;
        if (ref->CurrentAnimator)
          ref->CurrentAnimator->SetPlaySitAngryEndCallback(
              [this, self = clay::Ref<OrderCustomerInDesk>(this), ref] {
                if (!self || !ref) return;
                ref->CurrentAnimator->SetPlaySitAngryEndCallback({});
                ref->HideHeadAngry(1);
                clay::DelayedCall(
                    this, 0.2f,
                    [this, ref] {
                      if (ref) NormalReaction(ref.Get());
                    },
                    true);
              });
        ref->StopSitAngry();
        ref->HideEffect(ThinkFaceState::生气, true);
      },
      true);
}

void OrderCustomerInDesk::NormalReaction(OrderCustomerControl* c) {
  if (_isLeaving) return;
  PlayEatSoundEffect();
  if (!c->CurrentFinishDish) {
    // Nothing to eat: it gives its verdict at once, so the table still pays and leaves.
    CustomerVerdict(c);
    return;
  }
  clay::Ref<OrderCustomerControl> ref = c;
  // The customer's animator outlives this table: its end actions check that the table still stands.
  clay::Ref<OrderCustomerInDesk> self(this);
  if (c->CurrentAnimator)
    c->CurrentAnimator->SetPlayEatEndCallback(
        [self, ref] {
          if (self && ref && !self->_isLeaving) self->CustomerVerdict(ref.Get());
        },
        c->CurrentFinishDish->DishContainerType);
  c->PlayEat(false);
  c->StopEat();
  // The verdict comes on the last bite's state exit. Should that never come, the table still pays and
  // leaves and the day goes on; that is a fault of the eating's animation, and it is said loudly.
  clay::DelayedCall(this, kEatVerdictLimit, [this, ref] {
    if (!ref || _isLeaving || _judged.count(ref.Get())) return;
    clay::LogError(
        "OrderCustomerInDesk: the meal of {} at table {} never played out to its last bite; its "
        "verdict comes without it",
        CustomerMemberName(ref->CustomerName), int(Index()) + 1);
    CustomerVerdict(ref.Get());
  });
}

void OrderCustomerInDesk::OnJudgeAllCustomerReaction(float score) {
  _currentScore += VerdictStep(score);
  ++_currentScoreCount;
  if (_currentScoreCount == int(CurrentCustomerLists.size()))
    CustomerReaction = VerdictOf(_currentScore, int(CurrentCustomerLists.size()));
}

void OrderCustomerInDesk::CustomerVerdict(OrderCustomerControl* c) {
  if (!_judged.insert(c).second) return;  // once a customer
  ++_verdicts;
  if (c->CurrentAnimator) c->CurrentAnimator->OnRemoveEatEndCallback();
  PlayReactionVoice();
  StopEatSoundEffect();
  float s = ScoreOf(*c);
  ThinkFaceState face = FaceOf(s);
  bool worst = s <= 1;
  c->ShowEffect(face, worst);
  if (auto* think = Think(); think && c->FaceThinkControl)
    think->SetFaceCtrlState(c->FaceThinkControl.Get(), face);
  c->ShowFoodReactionWithFace();
  clay::LogInfo("{}", s > 7.5f   ? "吃完开心付钱"
                      : s > 2.5f ? "吃完普通付钱"
                      : !worst   ? "吃完难吃付钱"
                                 : "吃完付钱");
  if (auto* pay = Payments()) {
    pay->OnPayMoney(
        c->CustomerName, c->OnGetPayMoneyCount(worst), c->OnGetPayMoneyPos(), c->CoinTargetPosInScene,
        [this] { OnSetAllCustomerLeave(); }, int(CurrentCustomerLists.size()));
    c->PinPayLabel(*pay);
  }
  clay::Ref<OrderCustomerControl> ref = c;
  clay::Ref<OrderCustomerInDesk> self(this);
  // After paying, a customer who liked it well enough eats on; never once the group has begun to leave
  // or its table has gone, or the eating sound would start again with nothing left to stop it.
  auto eatOn = [self, ref, face](const char* line) {
    if (!self || !ref || self->_isLeaving) return;
    ref->HideEffect(face, false);
    ref->PlayEat(false);
    self->PlayEatSoundEffect();
    clay::LogInfo("{}", line);
  };
  CustomerAnimator* anim = c->CurrentAnimator.Get();
  if (worst) {
    if (anim)
      anim->SetPlayPayAngryEndCallback([ref] {
        if (ref) ref->HideEffect(ThinkFaceState::生气, true);
      });
    c->PlaySitPayAngry();
  } else if (face == ThinkFaceState::大笑) {
    if (anim) anim->SetPlayPayHappyEndCallback([eatOn] { eatOn("开心继续吃"); });
    c->PlaySitPayHappy();
  } else if (face == ThinkFaceState::不笑) {
    if (anim) anim->SetPlayPayNormalEndCallback([eatOn] { eatOn("普通继续吃"); });
    c->PlaySitPayNormal();
  } else {
    if (anim) anim->SetPlayPayUnpalatableEndCallback([eatOn] { eatOn("难吃继续吃"); });
    c->PlaySitPayUnpalatable();
  }
}

void OrderCustomerInDesk::PlayEatSoundEffect() {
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
  if (_isPlayVoice) return;
  _isPlayVoice = true;
  auto* day = Day();
  CharacterSoundControl::PlayPayMoneyReactionVoice(
      day ? day->ChefSex() : Configs::Character::CharacterSex::男, CustomerReaction,
      int(CurrentCustomerLists.size()));
}

// ---- service: leaving ----

void OrderCustomerInDesk::OnSetAllCustomerLeave() {
  if (_isPaidAll) return;
  _isPaidAll = true;
  AudioPlayManager::StopEffectSound();
  StopEatSoundEffect();
  if (auto* day = Day()) day->SetAddServeCustomerCount(Customers());
  OrderCustomerManager* flow = Flow();
  if (flow && flow->CurrentWaitToServeCount > 0) {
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
  auto callback = std::move(_onCompleteThisRoundCallback);
  _onCompleteThisRoundCallback = nullptr;
  if (!callback) return;
  ++_roundEnds;
  callback();
}

void OrderCustomerInDesk::AllStandUpAndWalk() {
  _isLeaving = true;
  StopEatSoundEffect();
  for (auto* c : Customers()) {
    if (c->CurrentAnimator) c->CurrentAnimator->OnRemoveEatEndCallback();
    c->StopEat();
    c->PlayStandUp(false);
  }
}

void OrderCustomerInDesk::FreeDesk(bool reportRound) {
  if (!_isFreed) {
    _isFreed = true;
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
  if (reportRound) ReportRoundEnd();
}

void OrderCustomerInDesk::OnRemoveThis(bool isLast, bool isOutTimeLeave) {
  if (_isFreed && !isLast) return;
  clay::LogInfo("出去！{}", isLast);
  StopCoroutine("Linger");
  StopCoroutine("Patience");
  _isPatienceRunning = false;
  if (!isLast)
    AllStandUpAndWalk();
  else
    _isLeaving = true;
  auto next = [this, isLast, isOutTimeLeave] {
    if (isLast) {
      if (auto* shell = Shell()) shell->SetNormalMask(false);
      clay::DelayedCall(this, 0.1f, [this] { LastGroupExit(); });
    }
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
  };
  if (isLast)
    clay::DelayedCall(this, 0.05f, next);
  else
    next();
}

void OrderCustomerInDesk::LastGroupExit() {
  OrderCustomerManager* flow = Flow();
  OnSetAllCustomerLeaveByForce(true, false);
  if (!flow) return;
  glm::vec3 offset = TypeOfDay() == RestaurantType::日式 ? glm::vec3(0, 0, 0.4f) : glm::vec3(0.5f, 0, 0);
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
    c->GetTransform().SetPosition(out + offset * float(i++));
    c->SetCustomerForceMove(to);
  }
  if (flow->TempCustomerPoint) flow->TempCustomerPoint->GetObject().SetActive(false);
}

void OrderCustomerInDesk::OnSetOverTimeLeaveInCook() {
  AllStandUpAndWalk();
  StopAllCoroutines();
  FreeDesk(false);
  clay::Object::Destroy(this);
}

int OrderCustomerInDesk::OnSetAllCustomerLeaveByForce(bool isLast, bool isRun) {
  StopAllCoroutines();
  FreeDesk(false);
  int size = int(CurrentCustomerLists.size());
  if (isLast) {
    if (OrderCustomerManager* flow = Flow())
      for (int i = 0; i < kDeskCount; ++i) {
        auto it = flow->CustomerControlsDic.find(DeskIndex(i));
        if (it == flow->CustomerControlsDic.end()) continue;
        clay::LogInfo("{}", i);
        OrderCustomerInDesk* other = it->second.Get();
        flow->CustomerControlsDic.erase(it);
        if (other && other != this) other->OnDestoryByForce();
      }
    return 0;
  }
  if (!isRun) {
    AllStandUpAndWalk();
    for (auto* c : Customers()) c->DestoryDishContainer();
  }
  _isLeaving = true;
  clay::Object::Destroy(this);
  return size;
}

void OrderCustomerInDesk::OnDestoryByForce() {
  _isLeaving = true;
  for (auto* c : Customers()) {
    clay::LogInfo("强制销毁 {}", c->GetObject().Name());
    if (c->CurrentFinishDish) clay::Object::Destroy(&c->CurrentFinishDish->GetObject(), 0.5f);
  }
  FreeDesk(false);
  OnRemoveThisByForce();
}

void OrderCustomerInDesk::OnRemoveThisByForce() { clay::Object::Destroy(this); }

}  // namespace Pantrovia
