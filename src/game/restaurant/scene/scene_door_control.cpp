/*
 * Turns customers crossing the entrance's trigger volumes into calls on the scene's dressing
 * manager, which moves the door or the curtain. The door keeps one piece of state, the pending
 * close call, which an entry cancels and an exit sets again. The break scene's timer, at the end,
 * is independent of both.
 */
#include "game/restaurant/scene/scene_door_control.h"

#include "engine/base/log.h"
#include "engine/flow/routine.h"
#include "engine/physics/collider.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"

namespace Pantrovia {
namespace {

// Matches the word anywhere in the object's name, so waiters and props without it are ignored. The
// seen mark is added at the end and leaves the word in place: "客人2女" becomes "客人2女出现过啊" and still
// counts as a customer.
bool IsCustomer(const clay::Collider& c) {
  return c.GetObject().Name().find(SceneDoorControl::kCustomerWord) != std::string::npos;
}
// Searches the scene afresh on each call and may find nothing, which is why the callers test the
// result.
DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }

}  // namespace

void SceneDoorControl::OnTriggerEnter(clay::Collider& other) {
  if (!IsCustomer(other)) return;
  clay::LogInfo("客人！！进入！！");
  // Someone entering within half a second of the last tracked exit stops that close, so the door
  // does not shut on them.
  _closeCall.Kill();
  clay::Object& customer = other.GetObject();
  if (customer.Name().find(kSeenMark) == std::string::npos) {
    customer.SetName(customer.Name() + kSeenMark);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13023);
  }
  if (auto* dressing = Dressing()) dressing->OpenDoor(false);
}

void SceneDoorControl::OnTriggerStay(clay::Collider& other) {
  if (!IsCustomer(other)) return;
  // Set again for as long as a customer stands inside. When two overlap and one leaves, the exit
  // clears the flag and the other's next stay restores it.
  if (auto* dressing = Dressing()) dressing->IsCustomerInDoor = true;
}

void SceneDoorControl::OnTriggerExit(clay::Collider& other) {
  if (!IsCustomer(other)) return;
  clay::LogInfo("客人！！出去！！");
  auto* dressing = Dressing();
  if (dressing) dressing->IsCustomerInDoor = false;
  // A later exit replaces the tracked call; an earlier one still runs, and the door's own checks decide.
  _closeCall = clay::DelayedCall(this, kCloseDelay, [] {
    if (auto* d = Dressing()) d->CloseDoor(false);
  });
  if (dressing) dressing->CustomerForceRunCount();
}

void SceneDoorCurtainControl::OnTriggerEnter(clay::Collider& other) {
  if (!IsCustomer(other)) return;
  clay::LogInfo("客人！！进入！！");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13023);
  if (auto* dressing = Dressing()) dressing->OpenDoorCurtain();
}

void TakeBreakManager::Start() {
  StartCoroutine([]() -> clay::Routine {
    co_await clay::Seconds(3);
    RestaurantCommonData::ChangeSceneToWesternInside();
  }());
}

}  // namespace Pantrovia
