/*
 * Drives the waiter body's animator by parameter name and reports when chosen states end. The play
 * and stop methods go through Trigger and Bool, which do nothing without an animator. In return,
 * the animator's state behaviours pass the hash of the state left to OnStateExit, which looks up
 * the action stored under it.
 */
#include "game/restaurant/waiter/waiter_animator.h"

#include "engine/anim/animator_controller.h"
#include "engine/scene/object.h"
#include "framework/core/util/animation_helpers.h"

namespace Pantrovia {

const std::vector<const char*>& WaiterAnimatorBase::ParameterNames() {
  static const std::vector<const char*> names = {
      "Idle", "走路", "开始跑步", "停止跑步", "点单",     "记录点单", "完成点单",
      "取餐", "送餐", "上菜",     "开心说话", "道歉说话", "换装",
  };
  return names;
}

void WaiterAnimatorBase::Awake() {
  if (!CharacterAnimator) CharacterAnimator = GetObject().GetComponentInChildren<clay::Animator>(true);
  _completeOrderHash = clay::StringToHash(CompleteOrderState());
  _changeSuitHash = clay::StringToHash(ChangeSuitState());
}

void WaiterAnimatorBase::Start() { OnEnable(); }

void WaiterAnimatorBase::OnEnable() {
  if (!CharacterAnimator) return;
  // Assigning replaces the former hook, so running this from both OnEnable and Start does not make
  // an action run twice.
  for (auto* b : CharacterAnimator->GetBehaviours<Tovaro::Orn::AnimationStateMachine>())
    b->ExitStateCallback = {this, &WaiterAnimatorBase::OnStateExit};
}

void WaiterAnimatorBase::OnStateExit(int hash) {
  auto it = _playEndCallbackDic.find(hash);
  if (it == _playEndCallbackDic.end() || !it->second) return;
  // Runs a copy, since the action may register another for the same state and so overwrite the map
  // entry. The entry stays, so later exits run it again until it is replaced.
  auto action = it->second;
  action();
}

void WaiterAnimatorBase::Trigger(const char* name) {
  if (CharacterAnimator) CharacterAnimator->SetTrigger(name);
}
void WaiterAnimatorBase::Bool(const char* name, bool value) {
  if (CharacterAnimator) CharacterAnimator->SetBool(name, value);
}

void WaiterAnimatorBase::PlayIdle() { Trigger("Idle"); }
// Walking is a flag that holds until StopWalk clears it; running takes one trigger to start and
// another to stop.
void WaiterAnimatorBase::PlayWalk() { Bool("走路", true); }
void WaiterAnimatorBase::StopWalk() { Bool("走路", false); }
void WaiterAnimatorBase::PlayRun() { Trigger("开始跑步"); }
void WaiterAnimatorBase::StopRun() { Trigger("停止跑步"); }
void WaiterAnimatorBase::PlayOrderMenu() { Trigger("点单"); }
void WaiterAnimatorBase::PlayNoteOrder() { Trigger("记录点单"); }
void WaiterAnimatorBase::PlayCompleteOrderMenu() { Trigger("完成点单"); }
void WaiterAnimatorBase::PlayTakeFood() { Trigger("取餐"); }
void WaiterAnimatorBase::PlaySendFood() { Trigger("送餐"); }
void WaiterAnimatorBase::PlayServeFood() { Trigger("上菜"); }
void WaiterAnimatorBase::PlayHappySpeak() { Bool("开心说话", true); }
void WaiterAnimatorBase::StopHappySpeak() { Bool("开心说话", false); }
void WaiterAnimatorBase::PlaySorrySpeak() { Trigger("道歉说话"); }
void WaiterAnimatorBase::PlayChangeSuit() { Trigger("换装"); }

void WaiterAnimatorBase::SetPlayCompleteOrderCallback(clay::OwnedCallback<> action) {
  // A hash of 0 means not computed yet: an action registered before Awake must still be filed
  // under its real state.
  if (!_completeOrderHash) _completeOrderHash = clay::StringToHash(CompleteOrderState());
  _playEndCallbackDic[_completeOrderHash] = std::move(action);
}
void WaiterAnimatorBase::SetPlayChangeSuitEndCallback(clay::OwnedCallback<> action) {
  if (!_changeSuitHash) _changeSuitHash = clay::StringToHash(ChangeSuitState());
  _playEndCallbackDic[_changeSuitHash] = std::move(action);
}

}  // namespace Pantrovia
