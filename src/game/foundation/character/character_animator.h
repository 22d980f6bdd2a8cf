#pragma once
// The chef's animator vocabulary: one operation per action, each setting its state machine parameter,
// and callbacks that run when a named state is left (the restaurant day moves on when the chef has seen
// a customer off). The same state names serve the boy's and the girl's controller.
#include <boost/describe.hpp>

#include <functional>
#include <map>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia::Character {

class CharacterAnimator : public clay::Component {
 public:
  clay::Ref<clay::Animator> CurrentCharacterAnimator;

  void Awake() override;
  /// Hooks the animator's state callbacks (each AnimationStateMachine behaviour) to this component.
  void OnEnable() override;
  /// Hooks again once every object of the template is awake: the body's animator may wake after this.
  void Start() override { OnEnable(); }

  void SetCurrentAnimationState(int hash) { _currentState = hash; }
  /// Runs the action registered for the state left, every time it is left, until replaced.
  void SetExitAnimationState(int hash);
  int CurrentState() const { return _currentState; }

  void SetPlayFireSpeakEndCallback(clay::OwnedCallback<> action);
  void SetPlaySendCustomerEndCallback(clay::OwnedCallback<> action);
  void SetPlaySpeakHappyEndCallback(clay::OwnedCallback<> action);
  void SetPlaySpeakSorryEndCallback(clay::OwnedCallback<> action);
  void SetPlaySendMaterialEndCallback(clay::OwnedCallback<> action);
  void SetPlayEndCallback(clay::OwnedCallback<> action);
  void SetPlayWakeUpEndCallback(clay::OwnedCallback<> action);

  void PlayIdle();
  void StopIdle();
  void PlayWalk();
  void StopWalk();
  void PlaySpeakHappy();
  void PlaySpeakSorry();
  void PlaySendCustomer();
  void PlayEnd();
  void PlayFirePull();
  void PlaySlapHand();
  void PlayLyingDown();
  void PlayFireSpeak();
  void StopSlapHand();
  void PlayLyingDownForce();
  void PlayWakeUp();
  void PlaySendMaterial();
  void PlayOpening();
  void PlayVSPose();
  void PlayHoldDish();
  void PlayShowDish();
  void PlayCatchMedal();
  void PlayWin();
  void PlayLose();
  void PlayWinLittleGame();
  void PlayLoseLittleGame();
  void PlayTakePicturePose();
  void PlayChangeChangeClothHappy();
  void PlayChangeChangeHatHappy();
  void PlayChangeSad();

  /// The full state names the chef's controllers carry, in the order the hashes are declared.
  static const std::vector<const char*>& StateNames();
  /// Every parameter name, triggers and the two bools ("走路", "拍手").
  static const std::vector<const char*>& ParameterNames();

 protected:
  void Trigger(const char* name);
  void Bool(const char* name, bool value);

  int _currentState = 0;
  std::map<int, clay::OwnedCallback<>> _playEndAction;

 public:
  BOOST_DESCRIBE_CLASS(CharacterAnimator, (clay::Component), (CurrentCharacterAnimator), (_currentState), ())
};

}  // namespace Pantrovia::Character
