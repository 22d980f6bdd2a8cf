/*
 * Runs the stage directions of the crew's visit: animator triggers, sounds, smoke, atmosphere
 * objects and tables. Start clears the floor and saves where the first table stood; ReturnSeats
 * undoes that from the saved position. StartShow fires the crew's animators and starts a routine
 * for the sounds. The later steps are separate switches that don't call each other, so the caller
 * sets their order, and Destroy does not put the tables back.
 */
#include "game/cook/fire/fire_man_control.h"

#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia::Cook {

namespace {
void SetAll(const std::vector<clay::Ref<clay::Object>>& list, bool active) {
  for (auto& o : list)
    if (o) o->SetActive(active);
}
}  // namespace

void FireManControl::Start() {
  auto* restaurant = RestaurantManager::Instance();
  if (restaurant) {
    const RestaurantProfile& profile = RestaurantProfile::Of(restaurant->RestaurantType);
    _fixSeat1Pos = profile.FireCrewSeatAt;
    if (profile.FireShowsCutFloor)
      if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowCutFloorMeshrender();
  }
  DecoratePosControl* seats = restaurant ? restaurant->DecoratePosControl.Get() : nullptr;
  if (seats && seats->GetObject().ChildCount() > 0) {
    clay::Object& first = seats->GetObject().Child(0);
    if (first.ChildCount() > 0) {
      // The table to move is the first grandchild of the decoration object. Its position is read
      // before the move, since ReturnSeats has no other record of it.
      _seat1 = &first.Child(0).GetTransform();
      _oriSeat1Pos = _seat1->Position();
      _seat1->SetPosition(_fixSeat1Pos);
      // Starts at 1 because child 0 is the moved table, which stays visible.
      for (size_t i = 1; i < first.ChildCount(); ++i) first.Child(i).SetActive(false);
    }
  }
  SetAll(FireExtinguisherSmokeList, false);
}

void FireManControl::StartShow() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS14007);
  for (auto& a : Anims)
    if (a) a->SetTrigger("Start");
  StartCoroutine(PlayShowSounds(), "PlayShowSounds");
}

clay::Routine FireManControl::PlayShowSounds() {
  for (const char* key :
       {AudioKeys::Effect::CTXS20108, AudioKeys::Effect::CTXS20109, AudioKeys::Effect::CTXS20110}) {
    // Each sound waits out the one before: a 1.5 s clip delays the next by 1.5 s. A length of 0
    // still waits 0.05 s.
    float length = AudioPlayManager::PlayEffectSound(key);
    co_await clay::Seconds(std::max(length, 0.05f));
  }
}

void FireManControl::ShowFireExtinguisherSmoke() { SetAll(FireExtinguisherSmokeList, true); }

void FireManControl::ReturnSeats() {
  // _seat1 is set only when Start found a table; without one, nothing was moved or hidden.
  if (!_seat1) return;
  if (clay::Transform* parent = _seat1->Parent()) {
    clay::Object& first = parent->GetObject();
    for (size_t i = 1; i < first.ChildCount(); ++i) first.Child(i).SetActive(true);
  }
  _seat1->SetPosition(_oriSeat1Pos);
}

void FireManControl::StopEffect() {
  for (auto& a : FireEffectAnimList)
    if (a) a->SetTrigger("PutOut");
}

void FireManControl::ShowPutOffAtmosphere() {
  if (PutOffAtmosphere) PutOffAtmosphere->SetActive(true);
  if (EnterAtmosphere) EnterAtmosphere->SetActive(false);
  SetAll(ToolAnimObjList, false);
}

void FireManControl::Destroy() {
  AudioPlayManager::StopEffectSound();
  clay::Object::Destroy(&GetObject());
}

}  // namespace Pantrovia::Cook
