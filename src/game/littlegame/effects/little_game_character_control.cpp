/*
 * Drives the chef through triggers, a Run flag and a Direction value, sent to the body's animator
 * and, where the tool moves too, to the tool's. InitCharacterData places the chef, out of sight
 * when it is given a parent; InitToolData or PlayShow then brings it to its parent's origin. The
 * turning methods share one facing value and one tween, so a new turn carries on from wherever the
 * last one got to.
 */
#include "game/littlegame/effects/little_game_character_control.h"

#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::LittleGame {

namespace {
// A local offset where a newly parented chef waits until InitToolData or PlayShow moves it to
// zero.
constexpr glm::vec3 kOutOfSight{10, 10, 10};
constexpr float kEffectSeconds = 1;
// The conveyor cut's animations, girl and boy.
struct CutLength {
  float female, male;
};
// Seconds, kept by hand: callers wait on these figures, so they must change along with the
// animations.
constexpr CutLength kCut{0.54f, 0.4f}, kBounce{0.69f, 0.55f}, kStun{1.2f, 1.0f};
void Place(clay::Transform& t, glm::vec3 at) {
  t.SetLocalPosition(at);
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}
}  // namespace

// A tool gets the trigger only while it is active in the scene, so the one not used in this game
// is left alone.
void LittleGameCharacterControl::Trigger(std::string_view name, bool onTool) {
  if (CharacterAnima) CharacterAnima->SetTrigger(name);
  if (!onTool) return;
  if (BasketAnima && BasketAnima->GetObject().ActiveInHierarchy()) BasketAnima->SetTrigger(name);
  if (KnifeAnima && KnifeAnima->GetObject().ActiveInHierarchy()) KnifeAnima->SetTrigger(name);
}

void LittleGameCharacterControl::InitCharacterData(clay::Transform& parent) {
  GetObject().SetParent(&parent.GetObject(), false);
  // This follows the parenting because the values are local to the new parent.
  Place(GetTransform(), kOutOfSight);
}

void LittleGameCharacterControl::InitCharacterData() { Place(GetTransform(), glm::vec3(0)); }

// The position changes only for a game whose tool is present; for any other type the chef stays
// where it was and just the body is shown.
void LittleGameCharacterControl::InitToolData(Pantrovia::LittleGameType type) {
  if (type == Pantrovia::LittleGameType::传送带切东西 && KnifeAnima) {
    KnifeAnima->GetObject().SetActive(true);
    GetTransform().SetLocalPosition(glm::vec3(0));
    PlayCutIdle();
  }
  if (type == Pantrovia::LittleGameType::接水果 && BasketAnima) {
    BasketAnima->GetObject().SetActive(true);
    GetTransform().SetLocalPosition(glm::vec3(0));
  }
  if (Body) Body->SetActive(true);
}

// Run is a lasting flag, not a trigger, so it holds until StopRun clears it.
void LittleGameCharacterControl::PlayRun() {
  for (auto* a : {CharacterAnima.Get(), BasketAnima.Get()})
    if (a) a->SetBool("Run", true);
}

void LittleGameCharacterControl::StopRun() {
  for (auto* a : {CharacterAnima.Get(), BasketAnima.Get()})
    if (a) a->SetBool("Run", false);
}

void LittleGameCharacterControl::TurnTo(float facing) {
  // Two live tweens would both write Direction, so the old one ends first.
  if (_tween) _tween.Kill();
  // The time follows the distance left, which keeps the speed even: from 0.5 to 1 takes 0.25
  // seconds, from 0 to 1 takes 0.5.
  _turnTime = std::abs(facing - _currentDirecFloat) / kTurnSpeed;
  _tween = clay::Tween::To<float>(
      this, [this] { return _currentDirecFloat; },
      clay::Owned(this,
                  [this](float f) {
                    // Stored at every step, so a turn broken off halfway resumes from here without
                    // a jump.
                    _currentDirecFloat = f;
                    for (auto* a : {CharacterAnima.Get(), BasketAnima.Get()})
                      if (a) a->SetFloat("Direction", f);
                  }),
      facing, _turnTime);
}

void LittleGameCharacterControl::SetRightRun() {
  // A second request the same way while dragging does not restart the turn.
  if (_isRight) return;
  // The two flags change together, which lets the opposite request through next. Both start false,
  // so the first request either way is accepted.
  isLeft = false;
  _isRight = true;
  TurnTo(1);
}

void LittleGameCharacterControl::SetLeftRun() {
  if (isLeft) return;
  isLeft = true;
  _isRight = false;
  TurnTo(0);
}

void LittleGameCharacterControl::PlayHit() {
  AudioPlayManager::PlayEffectSound(Female() ? AudioKeys::Effect::CTXS20094 : AudioKeys::Effect::CTXS20074, 1,
                                    true);
  Trigger("接水果晕", true);
}

void LittleGameCharacterControl::ShowShakeEffect() {
  // An effect already showing is left to run on.
  if (ShakeEffect && !ShakeEffect->ActiveSelf()) ShakeEffect->SetActive(true);
}

void LittleGameCharacterControl::StopShakeEffect() {
  if (ShakeEffect) ShakeEffect->SetActive(false);
}

// Local zero puts the effect on its parent's origin, so the caller has to attach it to the right
// point beforehand.
void LittleGameCharacterControl::ShowBasketEffect(clay::Object& effect) {
  effect.GetTransform().SetLocalPosition(glm::vec3(0));
  effect.SetActive(true);
  StartCoroutine(WaitSomeTime(kEffectSeconds, &effect), "WaitSomeTime");
}

void LittleGameCharacterControl::ShowBoomEffect(clay::Object& effect) { ShowBasketEffect(effect); }

// The Ref is held by value across the wait and tested afterwards, since the effect may be
// destroyed in the meantime.
clay::Routine LittleGameCharacterControl::WaitSomeTime(float time, clay::Ref<clay::Object> effect) {
  co_await clay::Seconds(time);
  // Hiding a pooled effect gives it back to its pool.
  if (effect) effect->SetActive(false);
}

// Answers at once, without waiting: 0.54 seconds for a girl, 0.4 for a boy. The two methods below
// work the same way with their own lengths.
float LittleGameCharacterControl::PlayCutSuccess() {
  Trigger("传送带切", true);
  return Female() ? kCut.female : kCut.male;
}
float LittleGameCharacterControl::PlayCutFail() {
  Trigger("传送带反弹", true);
  return Female() ? kBounce.female : kBounce.male;
}
float LittleGameCharacterControl::PlayCutBoom() {
  Trigger("传送带眩晕", true);
  return Female() ? kStun.female : kStun.male;
}
// Poses from here on go to the body's animator alone, so a tool keeps the state it is in.
void LittleGameCharacterControl::PlayCutIdle() { Trigger("传送带待机", false); }
void LittleGameCharacterControl::PlayIdle() { Trigger("待机", false); }
void LittleGameCharacterControl::PlayINormaldle() { Trigger("待机", false); }
void LittleGameCharacterControl::PlayShowIdle() { Trigger("小游戏待机", false); }
void LittleGameCharacterControl::PlayChangeClothHappy() { Trigger("小游戏换装开心", false); }
void LittleGameCharacterControl::PlayChangeHatHappy() { Trigger("小游戏换帽开心", false); }
void LittleGameCharacterControl::PlaySad() { Trigger("小游戏降段伤心", false); }
void LittleGameCharacterControl::PlayHappySpeak() { Trigger("开心说话", false); }

void LittleGameCharacterControl::PlayShow() {
  AudioPlayManager::PlayEffectSound(Female() ? AudioKeys::Effect::CTXS20079 : AudioKeys::Effect::CTXS20063);
  // Brings the chef back from the out-of-sight spot before the entrance starts.
  GetTransform().SetLocalPosition(glm::vec3(0));
  Trigger("小游戏出现", false);
}

}  // namespace Pantrovia::LittleGame
