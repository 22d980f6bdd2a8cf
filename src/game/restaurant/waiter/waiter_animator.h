#pragma once
// The wrapper of the waiter body's state machine, with the Western and the Japanese variant; they differ
// only in the names of the two states whose end the day waits for (closing the order book and changing
// into a new costume).
#include <boost/describe.hpp>

#include <functional>
#include <map>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia {

class WaiterAnimatorBase : public clay::Component {
 public:
  clay::Ref<clay::Animator> CharacterAnimator;

  virtual void PlayIdle();
  virtual void PlayWalk();
  virtual void StopWalk();
  virtual void PlayRun();
  virtual void StopRun();
  virtual void PlayOrderMenu();
  virtual void PlayNoteOrder();
  virtual void PlayCompleteOrderMenu();
  virtual void PlayTakeFood();
  virtual void PlaySendFood();
  virtual void PlayServeFood();
  virtual void PlayHappySpeak();
  virtual void StopHappySpeak();
  virtual void PlaySorrySpeak();
  virtual void PlayChangeSuit();
  virtual void SetPlayCompleteOrderCallback(clay::OwnedCallback<> action);
  virtual void SetPlayChangeSuitEndCallback(clay::OwnedCallback<> action);

  /// Every parameter name of the waiter controllers.
  static const std::vector<const char*>& ParameterNames();
  /// Runs the action registered for the state left.
  void OnStateExit(int hash);

  void Awake() override;
  void OnEnable() override;
  /// Hooks again once every object of the template is awake: the body's animator wakes after this.
  void Start() override;

 protected:
  /// The full paths of the order-closing state and the costume-change state.
  virtual const char* CompleteOrderState() const = 0;
  virtual const char* ChangeSuitState() const = 0;
  void Trigger(const char* name);
  void Bool(const char* name, bool value);

  int _completeOrderHash = 0;
  int _changeSuitHash = 0;
  std::map<int, clay::OwnedCallback<>> _playEndCallbackDic;

 public:
  BOOST_DESCRIBE_CLASS(WaiterAnimatorBase, (clay::Component), (CharacterAnimator), (), ())
};

class WaiterAnimator : public WaiterAnimatorBase {
 public:
  static constexpr const char* kCompleteOrder = "Base Layer.西式服务员_西式_点单_3收本子";
  static constexpr const char* kChangeSuit = "Base Layer.西式服务员_结算_换装";

 protected:
  const char* CompleteOrderState() const override { return kCompleteOrder; }
  const char* ChangeSuitState() const override { return kChangeSuit; }

 public:
  BOOST_DESCRIBE_CLASS(WaiterAnimator, (WaiterAnimatorBase), (), (), ())
};

class JapaneseWaiterAnimator : public WaiterAnimatorBase {
 public:
  static constexpr const char* kCompleteOrder = "Base Layer.日式服务员_日式_点单_3收本子";
  static constexpr const char* kChangeSuit = "Base Layer.日式服务员_结算_换装";

 protected:
  const char* CompleteOrderState() const override { return kCompleteOrder; }
  const char* ChangeSuitState() const override { return kChangeSuit; }

 public:
  BOOST_DESCRIBE_CLASS(JapaneseWaiterAnimator, (WaiterAnimatorBase), (), (), ())
};

}  // namespace Pantrovia
