#pragma once
// The wrapper of a customer body's state machine: one operation per parameter, and end actions that run
// when a state is left. Every customer's controller carries the same parameter names and the state names
// of customer 1 ("Base Layer.客人1男_通用_起身"), so one wrapper serves all ten. The desk's order cycle
// moves on through these end actions.
#include <boost/describe.hpp>

#include <functional>
#include <map>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/cook/cook_type.h"

namespace Pantrovia {

class CustomerAnimator : public clay::Component {
 public:
  /// The prefix of every state's full path.
  static constexpr const char* kStatePrefix = "Base Layer.客人1男_通用_";
  /// The bare state names every customer controller holds.
  static const std::vector<const char*>& StateNames();
  /// Every parameter name (bools and triggers).
  static const std::vector<const char*>& ParameterNames();
  /// The full-path hash of a bare state name.
  static int StateHash(const char* bareName);

  clay::Ref<clay::Animator> CharacterAnimator;

  void PlaySit();
  void PlayWalk();
  void StopWalk();
  void PlayRunAway();
  void StopRunAway();
  void PlaySitIdle();
  void PlaySitAngry();
  void StopSitAngry();
  void PlaySitAngryOnce();
  void StopSitAngryOnce();
  void PlaySitThink();
  void PlaySitTalk();
  void PlaySitPayHappy();
  void PlaySitPayNormal();
  void PlaySitPayUnpalatable();
  void PlaySitPayAngry();
  void PlaySitEatWithFork();
  void StopSitEatWithFork();
  void PlaySitEatWithChopsticks();
  void StopSitEatWithChopsticks();
  void PlayStandUp();
  void PlayForceStandUp();
  void PlayForceWalk();

  void SetPlaySitAngryEndCallback(clay::OwnedCallback<> action);
  /// On the last eating state of a bowl (chopsticks) or of anything else (knife and fork).
  void SetPlayEatEndCallback(clay::OwnedCallback<> action, Cook::ContainerType type);
  void SetPlayPayHappyEndCallback(clay::OwnedCallback<> action);
  void SetPlayPayNormalEndCallback(clay::OwnedCallback<> action);
  void SetPlayPayUnpalatableEndCallback(clay::OwnedCallback<> action);
  void SetPlayPayAngryEndCallback(clay::OwnedCallback<> action);
  void SetPlayThinkEndCallback(clay::OwnedCallback<> action);
  void SetPlayTalkEndCallback(clay::OwnedCallback<> action);
  void RemoveTalkEndCallback();
  void OnRemoveEatEndCallback();

  /// Runs the action registered for the state left, at every exit until it is replaced or removed.
  void OnStateExit(int hash);
  bool HasEndAction(const char* bareName) const;

  void Awake() override;
  void OnEnable() override;
  /// Hooks again once every object of the template is awake: the body's animator wakes after this.
  void Start() override;

 protected:
  void Trigger(const char* name);
  void Bool(const char* name, bool value);
  void SetEnd(const char* bareName, clay::OwnedCallback<> action);

  std::map<int, clay::OwnedCallback<>> _playEndCallbackDic;

 public:
  BOOST_DESCRIBE_CLASS(CustomerAnimator, (clay::Component), (CharacterAnimator), (), ())
};

}  // namespace Pantrovia
