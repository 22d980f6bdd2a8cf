/*
 * Turns each play call into one animator parameter and runs stored actions when states are left.
 * The end-action setters keep one action per state in a map keyed by the hash of the state's full
 * path. OnEnable hooks the animator's state machine behaviours to OnStateExit, which looks the
 * reported hash up in that map, so an action may be set before or after the hooking. Parameters
 * and states have separate names: paying happily is triggered as 坐着开心付钱 but its end is awaited on
 * 开心付钱.
 */
#include "game/restaurant/customer/customer_animator.h"

#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/scene/object.h"
#include "framework/core/util/animation_helpers.h"

namespace Pantrovia {

namespace {

// Bare names, to which StateHash adds the prefix. Anger and eating run over numbered states, so
// their end actions wait on number 3; on number 1 they would run while the sequence is still
// going.
constexpr const char* kSitAngryLast = "坐着生气3";
constexpr const char* kEatForkLast = "刀叉进食_3";
constexpr const char* kEatChopsticksLast = "筷勺进食_3";
constexpr const char* kPayHappy = "开心付钱";
constexpr const char* kPayNormal = "正常付钱";
constexpr const char* kPayUnpalatable = "难吃付钱";
constexpr const char* kPayAngry = "生气付钱";
constexpr const char* kThink = "坐着思考";
constexpr const char* kTalk = "坐着交谈";

}  // namespace

const std::vector<const char*>& CustomerAnimator::StateNames() {
  static const std::vector<const char*> names = {
      "呼吸待机",   "走路",       "逃跑",       "入座",       "坐着待机",   "坐着生气1",  "坐着生气2",
      "坐着生气3",  "坐着思考",   "坐着交谈",   "开心付钱",   "正常付钱",   "难吃付钱",   "生气付钱",
      "刀叉进食_1", "刀叉进食_2", "刀叉进食_3", "筷勺进食_1", "筷勺进食_2", "筷勺进食_3", "起身",
  };
  return names;
}

// Trigger and Bool take these exact spellings. Some words, such as 起身, name both a parameter and a
// state, but only the state is hashed with the prefix.
const std::vector<const char*>& CustomerAnimator::ParameterNames() {
  static const std::vector<const char*> names = {
      "入座",         "走路",         "逃跑",         "坐着待机",     "坐着生气",     "坐着生气待机循环",
      "坐着思考",     "坐着交谈",     "坐着开心付钱", "坐着正常付钱", "坐着难吃付钱", "坐着生气付钱",
      "坐着刀叉进食", "结束刀叉进食", "坐着筷勺进食", "结束筷勺进食", "起身",         "强制起身",
      "强制走路",
  };
  return names;
}

// For 起身 this hashes "Base Layer.客人1男_通用_起身". SetEnd and the lookups share it, so their keys agree
// with each other.
int CustomerAnimator::StateHash(const char* bareName) {
  return clay::StringToHash(std::string(kStatePrefix) + bareName);
}

void CustomerAnimator::Awake() {
  // An animator that is already assigned is kept; the search among the children only fills an
  // empty reference.
  if (!CharacterAnimator) CharacterAnimator = GetObject().GetComponentInChildren<clay::Animator>(true);
}

void CustomerAnimator::Start() { OnEnable(); }

void CustomerAnimator::OnEnable() {
  if (!CharacterAnimator) return;
  // The callback is assigned, not added, so hooking the same behaviour twice still gives one call
  // per exit.
  for (auto* b : CharacterAnimator->GetBehaviours<Tovaro::Orn::AnimationStateMachine>())
    b->ExitStateCallback = {this, &CustomerAnimator::OnStateExit};
}

// Leaving a state that has no entry, or whose entry holds an empty action, does nothing.
void CustomerAnimator::OnStateExit(int hash) {
  auto it = _playEndCallbackDic.find(hash);
  if (it == _playEndCallbackDic.end() || !it->second) return;
  auto action = it->second;  // the action may replace or remove its own entry
  action();
}

// Tests only that the key is there, so an entry holding an empty action also counts.
bool CustomerAnimator::HasEndAction(const char* bareName) const {
  return _playEndCallbackDic.count(StateHash(bareName)) > 0;
}

// A second action for the same state replaces the first; they do not queue.
void CustomerAnimator::SetEnd(const char* bareName, clay::OwnedCallback<> action) {
  _playEndCallbackDic[StateHash(bareName)] = std::move(action);
}

void CustomerAnimator::Trigger(const char* name) {
  if (CharacterAnimator) CharacterAnimator->SetTrigger(name);
}
void CustomerAnimator::Bool(const char* name, bool value) {
  if (CharacterAnimator) CharacterAnimator->SetBool(name, value);
}

void CustomerAnimator::PlaySit() { Trigger("入座"); }
void CustomerAnimator::PlayWalk() { Bool("走路", true); }
void CustomerAnimator::StopWalk() { Bool("走路", false); }
void CustomerAnimator::PlayRunAway() { Bool("逃跑", true); }
void CustomerAnimator::StopRunAway() { Bool("逃跑", false); }
void CustomerAnimator::PlaySitIdle() { Trigger("坐着待机"); }
// Both anger pairs are bools, so each stays on until its own stop call, 坐着生气待机循环 included.
void CustomerAnimator::PlaySitAngry() { Bool("坐着生气", true); }
void CustomerAnimator::StopSitAngry() { Bool("坐着生气", false); }
void CustomerAnimator::PlaySitAngryOnce() { Bool("坐着生气待机循环", true); }
void CustomerAnimator::StopSitAngryOnce() { Bool("坐着生气待机循环", false); }
void CustomerAnimator::PlaySitThink() { Trigger("坐着思考"); }
void CustomerAnimator::PlaySitTalk() { Trigger("坐着交谈"); }
void CustomerAnimator::PlaySitPayHappy() { Trigger("坐着开心付钱"); }
void CustomerAnimator::PlaySitPayNormal() { Trigger("坐着正常付钱"); }
void CustomerAnimator::PlaySitPayUnpalatable() { Trigger("坐着难吃付钱"); }
void CustomerAnimator::PlaySitPayAngry() { Trigger("坐着生气付钱"); }
// Starting and ending a meal are separate triggers, and fork and chopsticks have their own pair,
// so the stop must match the start.
void CustomerAnimator::PlaySitEatWithFork() { Trigger("坐着刀叉进食"); }
void CustomerAnimator::StopSitEatWithFork() { Trigger("结束刀叉进食"); }
void CustomerAnimator::PlaySitEatWithChopsticks() { Trigger("坐着筷勺进食"); }
void CustomerAnimator::StopSitEatWithChopsticks() { Trigger("结束筷勺进食"); }
void CustomerAnimator::PlayStandUp() { Trigger("起身"); }
void CustomerAnimator::PlayForceStandUp() { Trigger("强制起身"); }
void CustomerAnimator::PlayForceWalk() { Trigger("强制走路"); }

void CustomerAnimator::SetPlaySitAngryEndCallback(clay::OwnedCallback<> a) {
  SetEnd(kSitAngryLast, std::move(a));
}
void CustomerAnimator::SetPlayEatEndCallback(clay::OwnedCallback<> a, Cook::ContainerType type) {
  // A bowl (碗) waits on 筷勺进食_3, any other container on 刀叉进食_3. The type must agree with the meal
  // being played, or the action sits on a state that is not being left.
  SetEnd(type == Cook::ContainerType::碗 ? kEatChopsticksLast : kEatForkLast, std::move(a));
}
void CustomerAnimator::SetPlayPayHappyEndCallback(clay::OwnedCallback<> a) {
  SetEnd(kPayHappy, std::move(a));
}
void CustomerAnimator::SetPlayPayNormalEndCallback(clay::OwnedCallback<> a) {
  SetEnd(kPayNormal, std::move(a));
}
void CustomerAnimator::SetPlayPayUnpalatableEndCallback(clay::OwnedCallback<> a) {
  SetEnd(kPayUnpalatable, std::move(a));
}
void CustomerAnimator::SetPlayPayAngryEndCallback(clay::OwnedCallback<> a) {
  SetEnd(kPayAngry, std::move(a));
}
void CustomerAnimator::SetPlayThinkEndCallback(clay::OwnedCallback<> a) { SetEnd(kThink, std::move(a)); }
void CustomerAnimator::SetPlayTalkEndCallback(clay::OwnedCallback<> a) { SetEnd(kTalk, std::move(a)); }
void CustomerAnimator::RemoveTalkEndCallback() { _playEndCallbackDic.erase(StateHash(kTalk)); }
// Takes no container type and so clears both eating entries; erasing an absent key does nothing.
void CustomerAnimator::OnRemoveEatEndCallback() {
  _playEndCallbackDic.erase(StateHash(kEatForkLast));
  _playEndCallbackDic.erase(StateHash(kEatChopsticksLast));
}

}  // namespace Pantrovia
