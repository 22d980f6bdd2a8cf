/*
 * Moves and animates the waiter through an order: taking it at the table, fetching the finished
 * dishes and carrying them out. OnSetWaiterData must come first, since it stores the home pose and
 * the two pick-up points that OnSetWalk and OnReseatPosAndQua use. OnSetWalk picks the step by its
 * string and, for finished dishes, chains tweens and delayed calls that end in the caller's
 * action. The body, the order book and the plate have separate animators that are triggered side
 * by side. The dishes fly to tray slots chosen by the number being served.
 */
#include "game/restaurant/waiter/order_waiter_control.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

namespace {

constexpr const char* kOrderLoop = AudioKeys::Effect::CTXS13003;
constexpr const char* kCloseBook = AudioKeys::Effect::CTXS20098;
constexpr const char* kToPickUp = AudioKeys::Effect::CTXS13016;
constexpr const char* kPickUp = AudioKeys::Effect::CTXS13017;
constexpr float kTurnSeconds = .3f;

void Fire(clay::Animator* a, const char* trigger) {
  if (a) a->SetTrigger(trigger);
}

/// The yaw that faces from `from` towards `to` on the floor.
float YawTowards(glm::vec3 from, glm::vec3 to) {
  // The height difference is ignored. A yaw of 0 faces +z and 90 faces +x: from (0,0,0) to (2,5,0)
  // d is (2,5,0), and atan2(2, 0) gives 90 degrees. Equal points give 0.
  glm::vec3 d = to - from;
  return glm::degrees(std::atan2(d.x, d.z));
}

}  // namespace

void OrderWaiterControl::Awake() {
  // An animator already assigned is kept; the search covers the case where none was set.
  if (!CurrentAnimator) CurrentAnimator = GetObject().GetComponentInChildren<WaiterAnimatorBase>(true);
}

void OrderWaiterControl::ShowObject(clay::Animator* a, bool on) {
  if (a) a->GetObject().SetActive(on);
}

// Call it while the waiter stands at its home place: the pose at this moment is what
// OnReseatPosAndQua restores and what the waiter turns back to at the pick-up point.
void OrderWaiterControl::OnSetWaiterData(glm::vec3 takeFoodPos, glm::vec3 takeFoodOutPos) {
  _oriPos = GetObject().GetTransform().Position();
  _oriQua = GetObject().GetTransform().Rotation();
  _takeFoodPos = takeFoodPos;
  _takeFoodOutPos = takeFoodOutPos;
}

void OrderWaiterControl::SetWaiterCloth(RestaurantType type, RestaurantLevel level) {
  // Set before the costume is loaded, so the sounds and the order time follow the new restaurant
  // even when no costume is found.
  resType = type;
  auto tpl = ResourcesLoader::LoadWaiterCloth(type, level);
  if (!tpl) {
    clay::LogError("OrderWaiterControl: no costume for {} at {}; bake the cast", Utility::EnumName(type),
                   Utility::EnumName(level));
    return;
  }
  // The costume is merged from a short-lived copy, so its bones resolve as they do in a scene.
  clay::Object* copy = clay::Object::Instantiate(*tpl);
  auto* cloth = copy ? copy->GetComponent<WaiterCloth>() : nullptr;
  if (cloth && cloth->ClothRoot && NewBody) {
    Utility::ChangeCloth(NewBody.Get(), {cloth->ClothRoot.Get()});
    // Recorded after a successful merge only, so a failed change leaves the level of the costume
    // still worn.
    _clothLevel = int(level);
  } else {
    clay::LogError("OrderWaiterControl: the costume of {} has no WaiterCloth root", Utility::EnumName(level));
  }
  if (copy) {
    // The copy has served its purpose whether or not the merge worked. It is hidden before it is
    // destroyed, so it does not show in the room meanwhile.
    copy->SetActive(false);
    clay::Object::Destroy(copy);
  }
}

// The position jumps in both cases; isAnima only decides whether the turn takes 0.3 s or happens
// at once.
void OrderWaiterControl::SetWaiterPosAndRotate(glm::vec3 pos, glm::vec3 rotate, bool isAnima) {
  clay::Transform& t = GetObject().GetTransform();
  t.SetPosition(pos);
  if (isAnima)
    clay::Tween::LocalRotate(t, rotate, kTurnSeconds);
  else
    t.SetEulerAngles(rotate);
}

void OrderWaiterControl::OnStartOrder(glm::vec3 pos) {
  clay::Transform& t = GetObject().GetTransform();
  t.SetPosition(pos);
  t.SetEulerAngles({0, StanceYaw, 0});
  // The book is shown before PlayOrderMenu fires its trigger, so its animator is active to take
  // it.
  ShowObject(BookAnimator.Get(), true);
  PlayOrderMenu();
}

void OrderWaiterControl::PlayOrderMenu() {
  // A restaurant without a key for this sound gives null and stays silent; the animation plays all
  // the same.
  if (const char* s = RestaurantProfile::EffectKey(RestaurantProfile::Of(resType).WaiterStartOrderSound))
    AudioPlayManager::PlayEffectSound(s);
  if (CurrentAnimator) CurrentAnimator->PlayOrderMenu();
  Fire(BookAnimator.Get(), "点单");
}

void OrderWaiterControl::PlayNoteOrder() {
  if (CurrentAnimator) CurrentAnimator->PlayNoteOrder();
  Fire(BookAnimator.Get(), "记录点单");
  if (const char* s = RestaurantProfile::EffectKey(RestaurantProfile::Of(resType).WaiterWriteOrderSound))
    AudioPlayManager::PlayEffectSound(s);
}

void OrderWaiterControl::PlayCompleteOrderMenu() {
  float wait = RestaurantProfile::Of(resType).WaiterOrderSeconds;
  // The whole closing step waits for the restaurant's own order time, so the writing loop stops,
  // the book shuts and its sound plays together.
  clay::DelayedCall(this, wait, [this] {
    AudioPlayManager::StopLoopEffectSound(kOrderLoop);
    if (CurrentAnimator) CurrentAnimator->PlayCompleteOrderMenu();
    Fire(BookAnimator.Get(), "完成点单");
    AudioPlayManager::PlayEffectSound(kCloseBook);
  });
}

void OrderWaiterControl::SetPlayCompleteOrderCallback(clay::OwnedCallback<> action) {
  // The animator holds the callback, so without one the callback is dropped and will not run.
  if (CurrentAnimator) CurrentAnimator->SetPlayCompleteOrderCallback(std::move(action));
}
void OrderWaiterControl::SetPlayChangeSuitEndCallback(clay::OwnedCallback<> action) {
  if (CurrentAnimator) CurrentAnimator->SetPlayChangeSuitEndCallback(std::move(action));
}

void OrderWaiterControl::Turn(glm::vec3 target, float seconds) {
  clay::Transform& t = GetObject().GetTransform();
  // The yaw is worked out once from where the waiter stands now and is not corrected as it moves.
  // Pitch and roll go to 0, which keeps the waiter upright.
  clay::Tween::LocalRotate(t, {0, YawTowards(t.Position(), target), 0}, seconds);
}

// Handles three steps and ignores any other string. After an order the waiter walks to the
// hand-out point; once served it only starts the walk animation; when cooking is done it runs the
// whole pick-up. The dishes and the action are used in the last of these alone.
void OrderWaiterControl::OnSetWalk(const std::string& typeStr,
                                   std::vector<Cook::FinishedDishBase*> finishedDish,
                                   std::function<void()> action) {
  clay::Transform& t = GetObject().GetTransform();
  if (typeStr == kOrderTaken) {
    // Distance over speed with linear easing gives a steady pace that fits the walk animation,
    // whatever the distance.
    float time = glm::distance(t.Position(), _takeFoodOutPos) / _walkSpeed;
    PlayWalk();
    clay::DelayedCall(this, .1f, [this] { Turn(_takeFoodOutPos, kTurnSeconds); });
    clay::Tween::Move(t, _takeFoodOutPos, time).SetEase(clay::Ease::Linear).SetOwner(this).OnComplete([this] {
      StopWalk();
    });
    return;
  }
  if (typeStr == kServed) {
    PlayWalk();
    return;
  }
  if (typeStr != kCookingDone) return;

  AudioPlayManager::PlayEffectSound(kToPickUp);
  // Set before any dish flies, because OnGetTargetPoint chooses the tray layout by this count.
  _currentServeCount = int(finishedDish.size());
  // The calls below run seconds later, when the caller's raw pointers may no longer be valid. The
  // references can be tested then, and a dish that is gone is passed over.
  std::vector<clay::Ref<Cook::FinishedDishBase>> dishes(finishedDish.begin(), finishedDish.end());
  float t1 = glm::distance(t.Position(), _takeFoodPos) / _runSpeed;
  PlayRun();
  clay::Tween::Move(t, _takeFoodPos, t1).SetEase(clay::Ease::Linear).SetOwner(this).OnComplete([this] {
    StopRun();
  });
  // Runs beside the move above, and its end starts the rest of the chain. With t1 = 2 s it ends at
  // 0.3 s, waits 1.7 s, turns home from 2.0 s to 2.3 s, and then the dishes are taken. A run
  // shorter than 0.3 s makes the wait 0, not negative.
  clay::Tween::LocalRotate(t, {0, YawTowards(t.Position(), _takeFoodPos), 0}, kTurnSeconds)
      .SetOwner(this)
      .OnComplete([this, t1, dishes, action] {
        clay::Transform& tr = GetObject().GetTransform();
        // The turn back home starts as the waiter arrives.
        clay::Tween::Rotate(tr, glm::degrees(glm::eulerAngles(_oriQua)), kTurnSeconds)
            .SetDelay(std::max(0.f, t1 - kTurnSeconds))
            .SetOwner(this)
            .OnComplete([this, dishes, action] {
              clay::Transform& w = GetObject().GetTransform();
              // Measured here, after the run, so it is the way from the pick-up point and not from
              // where the waiter set out.
              float t2 = glm::distance(w.Position(), _takeFoodOutPos) / _runSpeed;
              AudioPlayManager::PlayEffectSound(kPickUp);
              PlaySendFood_TakeFood();
              // Gives the take-food animation a second to bring the plate up before the dishes fly
              // to it.
              clay::DelayedCall(this, 1, [this, dishes] {
                for (int i = 0; i < int(dishes.size()); ++i) {
                  // A skipped dish leaves its slot empty; the others keep their own index and so
                  // their own place on the tray.
                  if (!dishes[i]) continue;
                  SetFoodFly(&dishes[i]->GetObject().GetTransform(), i);
                  if (dishes[i]->Drink) SetDrinkFly(dishes[i]->Drink.Get(), i);
                }
              });
              // The first dish sets off at 1 s and is fixed to the tray at 1.4 s, so it rides
              // along when the waiter leaves at 1.6 s.
              clay::DelayedCall(this, 1.6f, [this, t2, action] {
                clay::Transform& w2 = GetObject().GetTransform();
                Turn(_takeFoodOutPos, kTurnSeconds);
                clay::Tween::Move(w2, _takeFoodOutPos, t2).SetEase(clay::Ease::Linear).SetOwner(this);
                // The action comes after 30% of the way out, not on arrival: with t2 = 2 s it runs
                // 0.6 s after the waiter sets off.
                clay::DelayedCall(this, .3f * t2, [action] {
                  if (action) action();
                });
              });
            });
      });
}

void OrderWaiterControl::PlaySendFood_TakeFood() {
  if (CurrentAnimator) CurrentAnimator->PlayTakeFood();
  // Made visible before its trigger; the plate then stays through the sending step until
  // PlaySendFood_ServeFood or StopAnyAnimationToIdle hides it.
  ShowObject(PlateAnimator.Get(), true);
  Fire(PlateAnimator.Get(), "取餐");
}

void OrderWaiterControl::PlaySendFood_SendFood() {
  if (CurrentAnimator) CurrentAnimator->PlaySendFood();
  Fire(PlateAnimator.Get(), "送餐");
}

void OrderWaiterControl::PlaySendFood_ServeFood() {
  if (CurrentAnimator) CurrentAnimator->PlayServeFood();
  Fire(PlateAnimator.Get(), "上菜");
  // Hiding the plate at once would cut its serving animation short, so it stays for 3 s.
  clay::DelayedCall(this, 3, [this] { ShowObject(PlateAnimator.Get(), false); });
}

void OrderWaiterControl::PlayWalk() {
  if (CurrentAnimator) CurrentAnimator->PlayWalk();
}
void OrderWaiterControl::StopWalk() {
  if (CurrentAnimator) CurrentAnimator->StopWalk();
}
void OrderWaiterControl::PlayRun() {
  if (CurrentAnimator) CurrentAnimator->PlayRun();
}
void OrderWaiterControl::StopRun() {
  if (CurrentAnimator) CurrentAnimator->StopRun();
}
void OrderWaiterControl::PlayHappySpeak() {
  if (CurrentAnimator) CurrentAnimator->PlayHappySpeak();
}
void OrderWaiterControl::StopHappySpeak() {
  if (CurrentAnimator) CurrentAnimator->StopHappySpeak();
}
void OrderWaiterControl::PlaySorrySpeak() {
  if (CurrentAnimator) CurrentAnimator->PlaySorrySpeak();
}

void OrderWaiterControl::PlayChangeSuit() {
  if (const char* s = RestaurantProfile::EffectKey(RestaurantProfile::Of(resType).WaiterChangeSuitSound))
    AudioPlayManager::PlayEffectSound(s);
  if (ChangeEffect) ChangeEffect->SetActive(true);
  if (CurrentAnimator) CurrentAnimator->PlayChangeSuit();
}

void OrderWaiterControl::StopAnyAnimationToIdle() {
  StopWalk();
  if (CurrentAnimator) CurrentAnimator->PlayIdle();
  // The plate and the book get their Idle trigger while still active and are hidden afterwards.
  Fire(PlateAnimator.Get(), "Idle");
  ShowObject(PlateAnimator.Get(), false);
  Fire(BookAnimator.Get(), "Idle");
  ShowObject(BookAnimator.Get(), false);
}

// Jumps back to the pose stored by OnSetWaiterData, with no walk or turn in between.
void OrderWaiterControl::OnReseatPosAndQua() {
  clay::LogInfo("回到前台啊！！");
  GetObject().GetTransform().SetPosition(_oriPos);
  GetObject().GetTransform().SetRotation(_oriQua);
}

// The number of dishes chooses the layout, the index the place in it: with 2 dishes, index 1 and
// isFood the result is the second entry of FoodPointInPlates_Two. Callers must expect null.
clay::Transform* OrderWaiterControl::OnGetTargetPoint(int index, bool isFood) {
  const std::vector<clay::Ref<clay::Transform>>* slots = nullptr;
  switch (_currentServeCount) {
    case 1:
      slots = isFood ? &FoodPointInPlates_One : &DrinkPointInPlates_One;
      break;
    case 2:
      slots = isFood ? &FoodPointInPlates_Two : &DrinkPointInPlates_Two;
      break;
    case 3:
      slots = isFood ? &FoodPointInPlates_Three : &DrinkPointInPlates_Three;
      break;
    // Also takes counts of 0 and above 4, so a fifth dish asks the layout for four for index 4.
    default:
      slots = isFood ? &FoodPointInPlates_Four : &DrinkPointInPlates_Four;
      break;
  }
  // The lists are filled from outside the code, so a short one is logged with the index and count
  // instead of being read past its end.
  if (index < 0 || index >= int(slots->size())) {
    clay::LogError("OrderWaiterControl: the tray has no slot {} for {} dishes", index, _currentServeCount);
    return nullptr;
  }
  return slots->at(index).Get();
}

void OrderWaiterControl::SetFoodFly(clay::Transform* TargetFood, int foodIndex) {
  Fly(TargetFood, foodIndex, true);
}
void OrderWaiterControl::SetDrinkFly(clay::Transform* TargetDrink, int drinkIndex) {
  Fly(TargetDrink, drinkIndex, false);
}

void OrderWaiterControl::Fly(clay::Transform* item, int index, bool isFood) {
  if (!item) return;
  clay::Ref<clay::Transform> thing(item);
  // Dishes start one after another: index 0 at once, index 2 after two staggers. A dish and its
  // drink share an index and fly together.
  clay::DelayedCall(this, index * kFlightStagger, [this, thing, index, isFood] {
    // Looked up when the flight starts, not when it is ordered, so _currentServeCount must still
    // describe this tray by then.
    clay::Ref<clay::Transform> slot(OnGetTargetPoint(index, isFood));
    if (!thing || !slot) return;
    // The tray moves with the waiter, so the flight re-aims at the slot four times.
    for (int k = 0; k < 4; ++k)
      clay::DelayedCall(this, .1f * k, [thing, slot] {
        // Either end may have been destroyed since the flight was planned, so both are tested
        // again at each aim.
        if (!thing || !slot) return;
        clay::Tween::Rotate(*thing, glm::degrees(glm::eulerAngles(slot->Rotation())), .3f);
        clay::Tween::Move(*thing, slot->Position(), .3f);
      });
    // Aims start at 0, 0.1, 0.2 and 0.3 s and last 0.3 s each, so the final one would run until
    // 0.6 s. It is cut off at 0.4 s and the dish is put exactly in place.
    clay::DelayedCall(this, .4f, [thing, slot] {
      if (!thing || !slot) return;
      clay::LogInfo("daole ");
      // Must come before the parenting: a tween still running would pull the dish away from its
      // slot again.
      clay::Tweens::Kill(thing.Get());
      // As a child of the slot the dish follows the tray by itself. The local position, angles and
      // scale are then reset, so nothing of its pose in the kitchen remains.
      thing->GetObject().SetParent(&slot->GetObject(), false);
      thing->SetLocalPosition(glm::vec3(0));
      thing->SetLocalEulerAngles(glm::vec3(0));
      thing->SetLocalScale(glm::vec3(1));
    });
  });
}

}  // namespace Pantrovia
