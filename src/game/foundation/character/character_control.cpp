/*
 * Chef actions run as one-shot calls that start an animation and set off sound, effects, props and
 * shadow beside it; later steps are left to delayed calls, tweens and callbacks. Both kinds of
 * walk set _isWalk and _moveTargetPos, and Update ends the walk once the chef is close enough.
 * Scene references are tested before use, so a chef without a cart, medal or shadow still plays
 * the rest of an action. Some calls build on earlier ones: PlayFirePull brings out the tool that
 * PlayFireSpeak uses, and the rank reactions read the hat already written in the look record.
 */
#include "game/foundation/character/character_control.h"

#include "engine/flow/sequence.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Character {

using Configs::Character::CharacterHatType;
using Configs::Character::CharacterSex;

namespace {

void Show(const clay::Ref<clay::Object>& o, bool show) {
  if (o) o->SetActive(show);
}

void ShowAnimatorObject(const clay::Ref<clay::Animator>& a, bool show) {
  if (a) a->GetObject().SetActive(show);
}

// A prop hung on a new parent takes the parent's exact pose this way, whatever offset, turn or
// scale it had before.
void ResetLocal(clay::Transform& t) {
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}

}  // namespace

void CharacterControl::Voice(const char* girl, const char* boy) {
  Sound(Sex == CharacterSex::女 ? girl : boy);
}

void CharacterControl::Sound(const std::string& key) { AudioPlayManager::PlayEffectSound(key); }

void CharacterControl::ShadowFollows(bool follow) {
  if (Shadow) Shadow->IsFollow = follow;
}

// ---- placement and movement ----

void CharacterControl::SetCharacterPos(glm::vec3 worldPosition) { GetTransform().SetPosition(worldPosition); }

void CharacterControl::SetCharacterDir(glm::vec3 direction, bool isRotateAnima,
                                       std::function<void()> action) {
  if (!isRotateAnima) {
    GetTransform().SetEulerAngles(direction);
    return;
  }
  auto turn = clay::Tween::Rotate(GetTransform(), direction, 0.3f).SetOwner(this);
  if (action) turn.OnComplete(std::move(action));
}

// The offset replaces the model's local position, so repeated calls do not add up; a call for the
// other sex changes nothing.
void CharacterControl::SetCharacterPosDelta(glm::vec3 deltaPos, CharacterSex sex) {
  if (sex != Sex || GetObject().ChildCount() == 0) return;
  GetObject().Child(0).GetTransform().SetLocalPosition(deltaPos);
}

void CharacterControl::SetCharacterMove(glm::vec3 target, std::function<void()> arriveCallback) {
  _moveTargetPos = target;
  _arriveCallback = std::move(arriveCallback);
  // The delayed call reads the target from the member when it runs, so a second order within the
  // 0.1 s sends the chef to the newer place. The agent is enabled first because StopWalk leaves it
  // disabled.
  clay::DelayedCall(
      this, 0.1f,
      [this] {
        if (CurrentNavMeshAgent) {
          CurrentNavMeshAgent->SetEnabled(true);
          CurrentNavMeshAgent->speed = _moveSpeed;
          CurrentNavMeshAgent->SetDestination(_moveTargetPos);
        }
        PlayWalk();
      },
      true);
}

// Goes by tween, with no path finding: 1.8 units at speed 0.9 take 2 s. Update still stops the
// walking animation within kArriveDistance while the tween covers the rest; the callback given
// here waits for the tween's end.
float CharacterControl::SetCharacterMoveNormal(glm::vec3 target, std::function<void()> arriveCallback) {
  PlayWalk();
  _moveTargetPos = target;
  float duration = glm::distance(GetTransform().Position(), target) / _moveSpeed;
  auto walk = clay::Tween::Move(GetTransform(), target, duration).SetOwner(this);
  if (arriveCallback) walk.OnComplete(std::move(arriveCallback));
  return duration;
}

void CharacterControl::PlayWalk() {
  _isWalk = true;
  if (CharacterAnimator) CharacterAnimator->PlayWalk();
}

void CharacterControl::StopWalk() {
  if (CurrentNavMeshAgent) CurrentNavMeshAgent->SetEnabled(false);
  _isWalk = false;
  if (CharacterAnimator) CharacterAnimator->StopWalk();
}

void CharacterControl::Update() {
  if (!_isWalk || glm::distance(_moveTargetPos, GetTransform().Position()) >= kArriveDistance) return;
  StopWalk();
  // The callback is taken out of the member before it runs, because it may itself call
  // SetCharacterMove; clearing the member afterwards would wipe the callback of that new walk.
  if (auto arrived = std::move(_arriveCallback)) {
    _arriveCallback = nullptr;
    arrived();
  }
}

// ---- actions that only drive the animator ----

#define CHEF_FORWARD(name)                            \
  void CharacterControl::name() {                     \
    if (CharacterAnimator) CharacterAnimator->name(); \
  }
// Each line defines a method that passes the call to the animator's method of the same name and
// does nothing without an animator.
CHEF_FORWARD(PlayIdle)
CHEF_FORWARD(PlaySpeakHappy)
CHEF_FORWARD(PlaySpeakSorry)
CHEF_FORWARD(PlaySendCustomer)
CHEF_FORWARD(PlayEnd)
CHEF_FORWARD(PlaySendMaterial)
CHEF_FORWARD(PlaySlapHand)
CHEF_FORWARD(StopSlapHand)
CHEF_FORWARD(PlayTakePicturePose)
CHEF_FORWARD(PlayWinLittleGame)
CHEF_FORWARD(PlayLoseLittleGame)
#undef CHEF_FORWARD

// ---- the kitchen fire ----

void CharacterControl::PlayFirePull() {
  ShadowFollows(true);
  ShowAnimatorObject(ToolAnimator, true);
  if (ToolAnimator) ToolAnimator->SetTrigger("着火灭火");
  if (CharacterAnimator) {
    CharacterAnimator->PlayFirePull();
    // The tool has to stay out through the speech that follows, so hiding it is handed to the
    // animator as the speech's end callback.
    CharacterAnimator->SetPlayFireSpeakEndCallback({this, &CharacterControl::HideTool});
  }
}

void CharacterControl::PlayFireSpeak() {
  if (ToolAnimator) ToolAnimator->SetTrigger("着火说话");
  clay::DelayedCall(this, 1, [this] {
    if (FireExtinguisherEffect) FireExtinguisherEffect->Stop();
  });
  if (CharacterAnimator) CharacterAnimator->PlayFireSpeak();
}

void CharacterControl::HideTool() {
  ShadowFollows(false);
  ShowAnimatorObject(ToolAnimator, false);
}

// ---- the rest break ----

void CharacterControl::PlayLyingDown() {
  // The sleep bubbles rise once the chef has settled on the bed.
  clay::DelayedCall(this, Sex == CharacterSex::男 ? 3.32f : 2.44f, [this] { Show(SleepEffect, true); });
  if (CharacterAnimator) CharacterAnimator->PlayLyingDown();
}

void CharacterControl::PlayLyingDownForce() {
  if (Shadow) Shadow->ChangeDelta({-0.1f, 0, -0.3f});
  ShadowFollows(true);
  Show(SleepEffect, true);
  if (CharacterAnimator) CharacterAnimator->PlayLyingDownForce();
}

void CharacterControl::PlayWakeUp() {
  Voice(AudioKeys::Effect::CTXS20093, AudioKeys::Effect::CTXS20073);
  Show(SleepEffect, false);
  if (CharacterAnimator) CharacterAnimator->PlayWakeUp();
}

// ---- the cook challenge ----

void CharacterControl::PlayOpening() {
  if (CharacterAnimator) CharacterAnimator->PlayOpening();
  ShadowFollows(true);
  Voice(AudioKeys::Effect::CTXS20085, AudioKeys::Effect::CTXS20067);
}

void CharacterControl::PlayVSPose() {
  if (CharacterAnimator) CharacterAnimator->PlayVSPose();
  ShadowFollows(false);
}

void CharacterControl::PlayHoldDish(clay::Transform& dish) {
  if (HoldDishPoint) {
    dish.GetObject().SetParent(&HoldDishPoint->GetObject(), false);
    ResetLocal(dish);
  }
  if (CharacterAnimator) CharacterAnimator->PlayHoldDish();
}

void CharacterControl::PlayShowDish() {
  ShowAnimatorObject(CartAnimator, true);
  if (CartAnimator) CartAnimator->SetTrigger("ShowDish");
  if (CharacterAnimator) CharacterAnimator->PlayShowDish();
  ShadowFollows(true);
  Voice(AudioKeys::Effect::CTXS20084, AudioKeys::Effect::CTXS20076);
}

void CharacterControl::PlayCatchMedal() {
  if (Sex == CharacterSex::女) {
    // The girl's arms hold the medal lower: the dish inside it moves down into them.
    clay::DelayedCall(this, 2.7f, [this] {
      if (!Medal) return;
      if (auto* dish = Medal->GetObject().GetComponentInChildren<Cook::FinishedDishBase>(true)) {
        auto& t = dish->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(-0.019f, 0, 0.2f));
        t.SetLocalScale(glm::vec3(0.7f));
      }
    });
  } else {
    // Medal and chef are slowed by the same factor, 0.9, so that hands and medal stay in step.
    if (MedalAnimator) MedalAnimator->speed = 0.9f;
    if (CharacterAnimator && CharacterAnimator->CurrentCharacterAnimator)
      CharacterAnimator->CurrentCharacterAnimator->speed = 0.9f;
  }
  ShadowFollows(true);
  if (MedalAnimator) {
    // MedalMoveFrom switches this animator off, so it must be enabled again before the trigger can
    // play the catch.
    MedalAnimator->SetEnabled(true);
    ShowAnimatorObject(MedalAnimator, true);
    MedalAnimator->SetTrigger("CatchMedal");
  }
  if (CharacterAnimator) CharacterAnimator->PlayCatchMedal();
  Show(ShowMedalEffect, true);
  Voice(AudioKeys::Effect::CTXS20083, AudioKeys::Effect::CTXS20075);
}

void CharacterControl::PlayWin(bool isPlayer) {
  if (CharacterAnimator) CharacterAnimator->PlayWin();
  if (isPlayer) Voice(AudioKeys::Effect::CTXS20086, AudioKeys::Effect::CTXS20068);
}

void CharacterControl::PlayLose(bool isPlayer) {
  if (CharacterAnimator) CharacterAnimator->PlayLose();
  if (isPlayer) Voice(AudioKeys::Effect::CTXS20087, AudioKeys::Effect::CTXS20069);
}

void CharacterControl::HideCart() { ShowAnimatorObject(CartAnimator, false); }

float CharacterControl::MedalMoveFrom(glm::vec3 pos) {
  // The full flight time is returned even without a medal, so a caller that waits on it keeps the
  // same timing.
  if (!Medal) return kMedalFlight;
  // A running animator would write its own pose over the tweens, so it is disabled while its
  // object is shown.
  if (MedalAnimator) {
    MedalAnimator->SetEnabled(false);
    ShowAnimatorObject(MedalAnimator, true);
  }
  clay::Transform& medal = *Medal;
  // Read before anything moves, since the completion handler puts all three back. The position is
  // a world point taken once, so the flight does not track a chef who moves meanwhile.
  const glm::vec3 oriPos = medal.Position(), oriScale = medal.LocalScale(), oriEuler = medal.EulerAngles();
  const glm::vec3 up(0, 1, 0);
  // It lands where it rests once caught, in the chef's arms, whatever the chef's size on its stage; a
  // fixed height over the feet missed the arms of a chef drawn larger.
  const glm::vec3 end = oriPos;
  const glm::vec3 start = pos + glm::vec3(0, 0.4f, -0.1f);
  // p1 is the middle of p0 and the end, lifted 0.7 to make an arc. With pos at the origin and the
  // end at (0, 1, 2), start is (0, 0.4, -0.1), p0 is (0, 0.9, -0.1) and p1 is (0, 1.65, 0.95).
  const glm::vec3 p0 = start + 0.5f * up;
  const glm::vec3 p1 = p0 + (end - p0) * 0.5f + 0.7f * up;

  medal.SetPosition(start);
  // It flies, with the dish it carries, at half again the size it rests at in the arms, so it reads
  // from across the stage; a fixed scale suits one model's proportions and not another's.
  medal.SetLocalScale(1.5f * oriScale);
  medal.SetLocalEulerAngles({30, 0, 0});
  clay::Transform* spinner =
      medal.GetObject().ChildCount() > 2 ? &medal.GetObject().Child(2).GetTransform() : nullptr;
  if (spinner) {
    spinner->SetPosition(spinner->Position() + 0.06f * up);
    // Incremental loops at linear speed join into one steady spin, a turn every 0.8 s. It has no
    // end of its own, which is why the flight's completion has to kill it.
    clay::Tween::LocalRotate(*spinner, spinner->LocalEulerAngles() + glm::vec3(0, 360, 0), 0.8f,
                             clay::RotateMode::FastBeyond360)
        .SetEase(clay::Ease::Linear)
        .SetLoops(-1, clay::LoopType::Incremental);
  }
  Sound(AudioKeys::Effect::CTXS15005);

  auto flight = clay::Sequence::Create(this);
  // The parts overlap on one timeline: up 0.9 from 0 to 0.4 s, along the path from 0.5 to 2.0 s,
  // down 0.3 from 0.7 to 1.3 s, then shrinking to nothing from 2.6 to 2.9 s. That last end must
  // match kMedalFlight, which callers get as the duration.
  flight.Insert(0, clay::Tween::BlendableMove(medal, 0.9f * up, 0.4f));
  flight.Insert(0.7f, clay::Tween::BlendableMove(medal, -0.3f * up, 0.6f).SetEase(clay::Ease::Linear));
  flight.Insert(0.5f, clay::Tween::Path(medal, {p0, p1, end}, 1.5f).SetEase(clay::Ease::Linear));
  flight.Insert(2.6f, clay::Tween::Scale(medal, 0.f, 0.3f).SetEase(clay::Ease::InCirc));
  clay::Ref<clay::Transform> medalRef(&medal);
  clay::Ref<clay::Transform> spinRef(spinner);
  flight.OnComplete([this, medalRef, spinRef, oriPos, oriScale, oriEuler] {
    if (medalRef) clay::Tweens::Kill(medalRef.Get(), true);
    if (spinRef) clay::Tweens::Kill(spinRef.Get(), true);
    // The object is hidden as its size comes back, or the medal would reappear in the arms after
    // shrinking away. The restored pose is also what the next flight measures from.
    ShowAnimatorObject(MedalAnimator, false);
    if (medalRef) {
      medalRef->SetLocalScale(oriScale);
      medalRef->SetEulerAngles(oriEuler);
      medalRef->SetPosition(oriPos);
    }
  });
  return kMedalFlight;
}

void CharacterControl::SetDish(const std::vector<Cook::FinishedDishBase*>& dishList) {
  if (!DishParent) return;
  auto& cart = DishParent->GetObject();
  auto place = [&](Cook::FinishedDishBase* dish, size_t slot) {
    if (!dish || slot >= cart.ChildCount()) return;
    dish->GetObject().SetParent(&cart.Child(slot), false);
    ResetLocal(dish->GetTransform());
  };
  bool chickenInFront = false;
  // With dishes A, B, roast chicken, D, the first two go to slots 0 and 1; at i = 2 the chicken
  // takes slot 0 and A moves on to slot 2; D follows in slot 3. Null dishes and those past the
  // last slot are skipped by place.
  for (size_t i = 0; i < dishList.size(); ++i) {
    auto* dish = dishList[i];
    // Only the first roast chicken trades places; a second would push the first out of slot 0.
    if (i > 0 && dish && !chickenInFront && dish->DishName.find("烤鸡") != std::string::npos) {
      chickenInFront = true;
      place(dish, 0);
      place(dishList[0], i);
    } else {
      place(dish, i);
    }
  }
}

// ---- the rank reactions ----

void CharacterControl::PlayChangeChangeClothHappy() {
  Voice(AudioKeys::Effect::CTXS20081, AudioKeys::Effect::CTXS20065);
  Sound(AudioKeys::Effect::CTXS02032);
  ShowHatEffect();
  clay::DelayedCall(this, 1.5f, [this] {
    if (CharacterAnimator) CharacterAnimator->PlayChangeChangeClothHappy();
  });
}

void CharacterControl::PlayChangeChangeHatHappy() {
  Voice(AudioKeys::Effect::CTXS20080, AudioKeys::Effect::CTXS20064);
  Sound(AudioKeys::Effect::CTXS02032);
  ShowHatEffect();
  if (CharacterAnimator) CharacterAnimator->PlayChangeChangeHatHappy();
}

void CharacterControl::PlayChangeSad(const std::string&) {
  Voice(AudioKeys::Effect::CTXS20082, AudioKeys::Effect::CTXS20066);
  Sound(AudioKeys::Effect::CTXS02034);
  ShowHatEffect();
}

// The choice goes by the hat now in the record, not by the direction of the rank change, so the
// record must be updated before a reaction is played. A missing record, or any hat but 帽子02, gives
// DownHatEffect.
void CharacterControl::ShowHatEffect() {
  Show(Data() && Data()->Hat == CharacterHatType::帽子02 ? UpHatEffect : DownHatEffect, true);
}

void CharacterPosControl::ShowOpenRestaurantEffect() {
  if (CharacterEnterEffect) CharacterEnterEffect->SetActive(true);
}
void CharacterPosControl::HideOpenRestaurantEffect() {
  if (CharacterEnterEffect) CharacterEnterEffect->SetActive(false);
}

}  // namespace Pantrovia::Character
