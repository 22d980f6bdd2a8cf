#pragma once
// The chef inside the mini-games and on their panels: the player's look with a game's tool (the basket
// of catch fruit, the knife of conveyor cut), running with a smooth turn left and right, hit and stun
// reactions, the conveyor's cuts (each answering its length, for the game to wait on), the panels'
// poses, and effects that hide themselves a second later.
#include <boost/describe.hpp>

#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "game/foundation/character/character_base.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

class LittleGameCharacterControl : public Character::CharacterBase {
 public:
  /// Facing units a second; facing runs from 0 (full left) through 0.5 (ahead) to 1 (full right).
  static constexpr float kTurnSpeed = 2;

  clay::Ref<clay::Animator> CharacterAnima, BasketAnima, KnifeAnima;
  clay::Ref<clay::Transform> BasketEffectPoint, BoomEffectPoint;
  clay::Ref<clay::Object> ShakeEffect;
  /// The basket's landing slots, filled in turn by catch fruit.
  std::vector<clay::Ref<clay::Transform>> BasketPoints;
  /// The body object shown once the tool is chosen.
  clay::Ref<clay::Object> Body;
  bool isLeft = false;

  void InitCharacterData(clay::Transform& parent);
  void InitCharacterData();
  void InitToolData(Pantrovia::LittleGameType type);
  void PlayRun();
  void StopRun();
  void SetRightRun();
  void SetLeftRun();
  void PlayHit();
  void ShowShakeEffect();
  void StopShakeEffect();
  void ShowBasketEffect(clay::Object& effect);
  void ShowBoomEffect(clay::Object& effect);
  float PlayCutSuccess();
  float PlayCutFail();
  float PlayCutBoom();
  void PlayCutIdle();
  void PlayIdle();
  void PlayINormaldle();
  void PlayShowIdle();
  void PlayShow();
  void PlayChangeClothHappy();
  void PlayChangeHatHappy();
  void PlaySad();
  void PlayHappySpeak();
  float Facing() const { return _currentDirecFloat; }
  float TurnTime() const { return _turnTime; }

 private:
  bool Female() const { return Sex == Configs::Character::CharacterSex::女; }
  void Trigger(std::string_view name, bool onTool);
  void TurnTo(float facing);
  clay::Routine WaitSomeTime(float time, clay::Ref<clay::Object> effect);
  bool _isRight = false;
  clay::Tween _tween;
  float _currentDirecFloat = 0.5f;
  float _turnTime = 0;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameCharacterControl, (Character::CharacterBase),
                       (CharacterAnima, BasketAnima, KnifeAnima, BasketEffectPoint, BoomEffectPoint,
                        ShakeEffect, BasketPoints, Body, isLeft),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
