/*
 * Drives the chef's animations and tells other code when certain ones are over. Play and Stop
 * methods turn an action into animator parameters through Trigger and Bool, which do nothing while
 * no animator is set. In the other direction, OnEnable hooks the animator's state behaviours to
 * this component, and leaving a state looks up its hash in _playEndAction. The callback setters
 * fill that map under the hash of a full state path, so the path constants must match the
 * controller's states exactly.
 */
#include "game/foundation/character/character_animator.h"

#include "engine/scene/object.h"
#include "framework/core/util/animation_helpers.h"

namespace Pantrovia::Character {

namespace {

// States the end callbacks key on (full paths), and the three rank reactions (bare names).
constexpr const char* kFireSpeak = "Base Layer.女生_着火_说话";
constexpr const char* kSendCustomer = "Base Layer.女生_通用_送客";
constexpr const char* kSpeakHappy = "Base Layer.女生_通用_开心说话";
constexpr const char* kSpeakSorry = "Base Layer.女生_通用_沮丧说话";
constexpr const char* kSendMaterial = "Base Layer.女生_结算_奖励道具";
constexpr const char* kEnd = "Base Layer.女生_结算_结算动画";
constexpr const char* kWakeUp = "Base Layer.女生_休业_醒来";

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid afterwards.
// The last three entries carry no "Base Layer." prefix, so their hashes differ from those of a
// full path.
const std::vector<const char*>& CharacterAnimator::StateNames() {
  static const std::vector<const char*> names = {
      "Base Layer.待机.女生_通用_呼吸待机",
      "Base Layer.待机.女生_通用_表演待机",
      "Base Layer.女生_通用_走路",
      kSendCustomer,
      kSpeakHappy,
      kSpeakSorry,
      kFireSpeak,
      "Base Layer.女生_着火_灭火",
      kEnd,
      "Base Layer.女生_结算_拍手",
      "Base Layer.女生_休业_休息_1躺下",
      "Base Layer.女生_休业_休息_2睡觉",
      kWakeUp,
      kSendMaterial,
      "女生_比赛_换帽开心",
      "女生_比赛_换装开心",
      "女生_比赛_降级伤心",
  };
  return names;
}

// Each name passed to Trigger or Bool below also stands in this list, so a new or renamed
// parameter has to be changed in both places.
const std::vector<const char*>& CharacterAnimator::ParameterNames() {
  static const std::vector<const char*> names = {
      "待机",     "取消待机", "走路",     "送客",         "开心说话",   "沮丧说话",   "着火说话",
      "着火灭火", "结算动画", "拍手",     "躺下",         "强制睡觉",   "醒来",       "奖励道具",
      "换帽开心", "换装开心", "降级伤心", "挑战开场动画", "推车",       "接勋章",     "挑战成功",
      "挑战失败", "挑战VS",   "捧菜",     "拍照",         "小游戏成功", "小游戏失败",
  };
  return names;
}

void CharacterAnimator::Awake() {
  // An animator assigned beforehand is kept; the search through the children only fills an empty
  // reference.
  if (!CurrentCharacterAnimator)
    CurrentCharacterAnimator = GetObject().GetComponentInChildren<clay::Animator>(true);
}

void CharacterAnimator::OnEnable() {
  if (!CurrentCharacterAnimator) return;
  // The callbacks are assigned, not added, so the second run from Start replaces the hooks of the
  // first and a state change is still reported once.
  for (auto* b : CurrentCharacterAnimator->GetBehaviours<Tovaro::Orn::AnimationStateMachine>()) {
    b->EnterStateCallback = {this, &CharacterAnimator::SetCurrentAnimationState};
    b->ExitStateCallback = {this, &CharacterAnimator::SetExitAnimationState};
  }
}

void CharacterAnimator::SetExitAnimationState(int hash) {
  // Uses find instead of the index operator, so leaving a state nobody registered for adds no
  // empty entry to the map. An entry holding an empty callback is skipped as well.
  auto it = _playEndAction.find(hash);
  if (it != _playEndAction.end() && it->second) {
    auto action = it->second;  // the action may replace its own entry
    action();
  }
}

// One action is kept per state: a second call replaces the first, and passing an empty callback
// switches the notice off. The same holds for the setters below.
void CharacterAnimator::SetPlayFireSpeakEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kFireSpeak)] = std::move(a);
}
void CharacterAnimator::SetPlaySendCustomerEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kSendCustomer)] = std::move(a);
}
void CharacterAnimator::SetPlaySpeakHappyEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kSpeakHappy)] = std::move(a);
}
void CharacterAnimator::SetPlaySpeakSorryEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kSpeakSorry)] = std::move(a);
}
void CharacterAnimator::SetPlaySendMaterialEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kSendMaterial)] = std::move(a);
}
// Tied to the single state kEnd, not to the end of whichever animation is playing.
void CharacterAnimator::SetPlayEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kEnd)] = std::move(a);
}
void CharacterAnimator::SetPlayWakeUpEndCallback(clay::OwnedCallback<> a) {
  _playEndAction[clay::StringToHash(kWakeUp)] = std::move(a);
}

// Without an animator the request is dropped, not queued, so an action asked for before Awake has
// found one is not played later.
void CharacterAnimator::Trigger(const char* name) {
  if (CurrentCharacterAnimator) CurrentCharacterAnimator->SetTrigger(name);
}
void CharacterAnimator::Bool(const char* name, bool value) {
  if (CurrentCharacterAnimator) CurrentCharacterAnimator->SetBool(name, value);
}

void CharacterAnimator::PlayIdle() { Trigger("待机"); }
// Cancelling sets a trigger of its own and leaves a "待机" that is still pending in place;
// PlayLyingDownForce is where that one gets cleared.
void CharacterAnimator::StopIdle() { Trigger("取消待机"); }
// These leave the idle sub-machine, so they cancel it as well.
void CharacterAnimator::PlayWalk() {
  // Walking is a bool, so it stays on until StopWalk, unlike the triggers, which are used up by a
  // transition.
  Bool("走路", true);
  StopIdle();
}
void CharacterAnimator::StopWalk() {
  Bool("走路", false);
  StopIdle();
}
void CharacterAnimator::PlaySpeakHappy() {
  Trigger("开心说话");
  StopIdle();
}
void CharacterAnimator::PlaySpeakSorry() {
  Trigger("沮丧说话");
  StopIdle();
}
void CharacterAnimator::PlaySendCustomer() {
  Trigger("送客");
  StopIdle();
}
void CharacterAnimator::PlayEnd() {
  Trigger("结算动画");
  StopIdle();
}
void CharacterAnimator::PlayFirePull() {
  Trigger("着火灭火");
  StopIdle();
}
void CharacterAnimator::PlaySlapHand() {
  // Also a bool: the clapping lasts until StopSlapHand turns it off.
  Bool("拍手", true);
  StopIdle();
}
void CharacterAnimator::PlayLyingDown() {
  Trigger("躺下");
  StopIdle();
}
// Sets its trigger alone, without the idle cancel that PlayFirePull adds.
void CharacterAnimator::PlayFireSpeak() { Trigger("着火说话"); }
void CharacterAnimator::StopSlapHand() { Bool("拍手", false); }
// A forced sleep wins over a wait asked for in the same moment: night calls the chef back to waiting and
// puts it to bed at once, and a "待机" left pending (the chef already waiting) would take it out of bed as
// soon as it lay down.
void CharacterAnimator::PlayLyingDownForce() {
  // The reset comes before the sleep trigger and needs its own null check, because only Trigger
  // and Bool check the animator for their callers.
  if (CurrentCharacterAnimator) CurrentCharacterAnimator->ResetTrigger("待机");
  Trigger("强制睡觉");
}
// From here on an action sets one trigger and does not cancel idle. Of these, only waking up and
// the reward item have a matching end callback setter above.
void CharacterAnimator::PlayWakeUp() { Trigger("醒来"); }
void CharacterAnimator::PlaySendMaterial() { Trigger("奖励道具"); }
void CharacterAnimator::PlayOpening() { Trigger("挑战开场动画"); }
void CharacterAnimator::PlayVSPose() { Trigger("挑战VS"); }
void CharacterAnimator::PlayHoldDish() { Trigger("捧菜"); }
void CharacterAnimator::PlayShowDish() { Trigger("推车"); }
void CharacterAnimator::PlayCatchMedal() { Trigger("接勋章"); }
void CharacterAnimator::PlayWin() { Trigger("挑战成功"); }
void CharacterAnimator::PlayLose() { Trigger("挑战失败"); }
void CharacterAnimator::PlayWinLittleGame() { Trigger("小游戏成功"); }
void CharacterAnimator::PlayLoseLittleGame() { Trigger("小游戏失败"); }
void CharacterAnimator::PlayTakePicturePose() { Trigger("拍照"); }
void CharacterAnimator::PlayChangeChangeClothHappy() { Trigger("换装开心"); }
void CharacterAnimator::PlayChangeChangeHatHappy() { Trigger("换帽开心"); }
void CharacterAnimator::PlayChangeSad() { Trigger("降级伤心"); }

}  // namespace Pantrovia::Character
