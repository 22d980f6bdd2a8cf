#pragma once
// The chef as an actor: placed, turned and walked, and playing every scripted action of the game (talk,
// seeing customers off, the kitchen fire, the rest break, the star-up ceremony, the cook challenge, the
// mini-game results, the photo pose and the rank reactions). Each action sets the animator's parameters
// and, where it has them, plays the chef's voice by sex, shows an effect, moves the props that travel
// with the chef (extinguisher, dish cart, medal) and lets the blob shadow follow.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/character/character_animator.h"
#include "game/foundation/character/character_base.h"
#include "game/progression/ai_shadow.h"

namespace Pantrovia::Character {

class CharacterControl : public CharacterBase {
 public:
  clay::Ref<clay::NavMeshAgent> CurrentNavMeshAgent;
  clay::Ref<Pantrovia::Character::CharacterAnimator> CharacterAnimator;
  clay::Ref<clay::Animator> ToolAnimator;
  clay::Ref<clay::Animator> MedalAnimator;
  clay::Ref<clay::Animator> CartAnimator;
  /// The challenge medal; its child 2 spins, and a finished dish may sit inside it.
  clay::Ref<clay::Transform> Medal;
  clay::Ref<clay::Object> ShowMedalEffect;
  clay::Ref<clay::Object> SleepEffect;
  clay::Ref<clay::Object> UpHatEffect;
  clay::Ref<clay::Object> DownHatEffect;
  /// The dish cart: its children are the dish slots in order.
  clay::Ref<clay::Transform> DishParent;
  clay::Ref<clay::Transform> HoldDishPoint;
  clay::Ref<clay::Transform> MaterialPoint;
  clay::Ref<clay::ParticleSystem> FireExtinguisherEffect;
  clay::Ref<AIShadow> Shadow;

  static constexpr float kArriveDistance = 0.1f;
  /// Seconds the medal flies from a point to the chef.
  static constexpr float kMedalFlight = 2.9f;

  void SetCharacterPos(glm::vec3 worldPosition);
  /// Turns to world Euler angles: at once without animation (and without calling `action`), else in
  /// 0.3 s the shortest way, then `action`.
  void SetCharacterDir(glm::vec3 direction, bool isRotateAnima, std::function<void()> action = {});
  /// Moves the model (the first child) for one sex only.
  void SetCharacterPosDelta(glm::vec3 deltaPos, Configs::Character::CharacterSex sex);
  /// Walks over the navigation mesh; `arriveCallback` runs once on arrival.
  void SetCharacterMove(glm::vec3 target, std::function<void()> arriveCallback);
  /// Walks straight at walking speed; returns the walk's seconds.
  float SetCharacterMoveNormal(glm::vec3 target, std::function<void()> arriveCallback);
  void PlayWalk();
  void StopWalk();
  bool IsWalking() const { return _isWalk; }

  void PlayIdle();
  void PlaySpeakHappy();
  void PlaySpeakSorry();
  void PlaySendCustomer();
  void PlayEnd();
  void PlaySendMaterial();
  void PlaySlapHand();
  void StopSlapHand();
  void PlayTakePicturePose();
  void PlayWinLittleGame();
  void PlayLoseLittleGame();
  void PlayFirePull();
  void PlayFireSpeak();
  void HideTool();
  void PlayLyingDown();
  void PlayLyingDownForce();
  void PlayWakeUp();
  void PlayOpening();
  void PlayVSPose();
  void PlayHoldDish(clay::Transform& dish);
  void PlayShowDish();
  void PlayCatchMedal();
  void PlayWin(bool isPlayer);
  void PlayLose(bool isPlayer);
  void HideCart();
  void PlayChangeChangeClothHappy();
  void PlayChangeChangeHatHappy();
  /// The rank-down reaction; `type` (what the rank change returned) does not change it.
  void PlayChangeSad(const std::string& type);
  void ShowHatEffect();
  /// Flies the medal from a world point to the chef; returns the flight's seconds.
  float MedalMoveFrom(glm::vec3 pos);
  /// Puts the dishes on the cart's slots in order; one roast chicken after the first trades places with
  /// the first dish, so it stands in front.
  void SetDish(const std::vector<Cook::FinishedDishBase*>& dishList);

  void Update() override;

 protected:
  /// Plays the girl's or the boy's line by the chef's sex; both are sound keys (`AudioKeys`).
  void Voice(const char* girl, const char* boy);
  static void Sound(const std::string& key);
  void ShadowFollows(bool follow);

  bool _isWalk = false;
  float _moveSpeed = 0.9f;
  glm::vec3 _moveTargetPos{0};
  std::function<void()> _arriveCallback;
  bool _isNeedShadowFollow = false;

 public:
  BOOST_DESCRIBE_CLASS(CharacterControl, (CharacterBase),
                       (CurrentNavMeshAgent, CharacterAnimator, ToolAnimator, MedalAnimator, CartAnimator,
                        Medal, ShowMedalEffect, SleepEffect, UpHatEffect, DownHatEffect, DishParent,
                        HoldDishPoint, MaterialPoint, FireExtinguisherEffect, Shadow),
                       (_isWalk, _moveSpeed, _moveTargetPos, _isNeedShadowFollow), ())
};

/// The restaurant's anchor points for the chef.
class CharacterPosControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> BornOutDoorPoint;
  clay::Ref<clay::Transform> OpenRestaurantPoint;
  clay::Ref<clay::Transform> CloseRestauranPoint;
  clay::Ref<clay::Transform> SettlementPoint_man;
  clay::Ref<clay::Transform> SettlementPoint_girl;
  clay::Ref<clay::Transform> OutPoint;
  clay::Ref<clay::Object> CharacterEnterEffect;

  void ShowOpenRestaurantEffect();
  void HideOpenRestaurantEffect();

  BOOST_DESCRIBE_CLASS(CharacterPosControl, (clay::Component),
                       (BornOutDoorPoint, OpenRestaurantPoint, CloseRestauranPoint, SettlementPoint_man,
                        SettlementPoint_girl, OutPoint, CharacterEnterEffect),
                       (), ())
};

}  // namespace Pantrovia::Character
