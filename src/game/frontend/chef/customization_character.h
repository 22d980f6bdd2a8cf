#pragma once
// The two chefs of the chef editor, a boy and a girl side by side. Each is the shared chef model that
// answers every change the player makes with a sound, a short reaction and, for the hair, a burst; its
// own first build stays silent. The animator companion drives the editor's reactions by triggers and
// reports when the final end reaction is over.
#include <boost/describe.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_base.h"

namespace Pantrovia::Customization {

class CustomizationCharacterAnimator : public clay::Component {
 public:
  static constexpr const char* kEndState = "Base Layer.结束反馈";

  /// The model's state machine.
  clay::Ref<clay::Animator> CharacterAnimator;

  void Awake() override;
  /// Hooks every state behaviour's exit to the end reaction's finish action (again at the first frame,
  /// when the model's own animator below has woken too).
  void OnEnable() override;
  void Start() override { OnEnable(); }

  void PlayChangeEye();
  void PlayChangeHair();
  void PlayChangeOthers();
  void PlayChangeSkin();
  void PlayEnd();
  void PlayNormalIdle();
  /// Runs each time the end reaction state is left, while it stays set.
  void SetPlayEndFinishCallback(clay::OwnedCallback<> action) { _playEndFinishCallback = std::move(action); }

 private:
  void Trigger(const char* name);

  int _endStateHash = 0;
  clay::OwnedCallback<> _playEndFinishCallback;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterAnimator, (clay::Component), (CharacterAnimator), (), ())
};

class CustomizationCharacter : public Character::CharacterBase {
 public:
  clay::Ref<CustomizationCharacterAnimator> CharacterAnimator;
  /// Restarted on every hair change.
  clay::Ref<clay::Object> HairEffect;
  clay::Ref<clay::Object> EyeEffect;
  /// Shown when the look is confirmed.
  clay::Ref<clay::Object> EndEffect;

  /// Builds the first look: the saved one for the saved chef's sex, else this sex's default look.
  void Start() override;

  void SetEye(Configs::Character::CharacterEyeType eye) override;
  void SetMouth(Configs::Character::CharacterMouthType mouth) override;
  void SetHair(Configs::Character::CharacterHairType hair) override;
  void SetHat(Configs::Character::CharacterHatType hat) override;
  void SetCloth(Configs::Character::CharacterClothType cloth) override;
  using CharacterBase::SetSkinColor;
  /// The editor's skin colour: reacts only with `playAnimation`.
  void SetSkinColor(Configs::Character::CharacterSkinColor skinColor, bool playAnimation);
  /// The confirmation reaction; `finishCallback` runs when its animation is over.
  void PlayEnd(std::function<void()> finishCallback);
  void PlayNormalIdle();

  bool IsIniting() const { return _isIniting; }

 private:
  bool IsGirl() const { return Sex == Configs::Character::CharacterSex::女; }
  bool _isIniting = false;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacter, (Character::CharacterBase),
                       (CharacterAnimator, HairEffect, EyeEffect, EndEffect), (), ())
};

}  // namespace Pantrovia::Customization
