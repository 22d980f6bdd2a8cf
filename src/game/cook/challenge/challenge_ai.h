#pragma once
// The computer chef of the cook challenge and two small pieces of its scene. ChallengeAI is the component
// on each AI chef's template ("副本/厨师挑战/AI1" to "AI5"): it holds the AI's drawn result and its
// finished dish, plays its poses and their sounds, stands at its cart cooking or holding its dish up, and
// names the voice lines of its remarks. ChallengeTimeCounter is the cook timer on the screen, fed each
// counted second by the kitchen; ChallengeSpotLightControl fades in the spotlight of the dish show.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/dish/dish_result.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/position/object_position.h"
#include "game/progression/ai_shadow.h"

namespace Pantrovia::Cook {

class CookManager;

class ChallengeAI : public clay::Component {
 public:
  /// Where the AI and its dishes wait out of sight.
  static constexpr glm::vec3 kAway{100, 0, 0};

  clay::Ref<clay::Animator> AIAnim;
  clay::Ref<clay::Animator> CookerAnim;
  clay::Ref<clay::Animator> CartAnim;
  int Index = 1;
  /// The cart: its children are the dish slots.
  clay::Ref<clay::Transform> DishParent;
  clay::Ref<clay::Transform> HoldDishPoint;
  std::vector<DishResult> DishResultList;
  std::vector<clay::Ref<FinishedDishBase>> DishList;
  int FinalScore = 0;
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  clay::Ref<AIShadow> Shadow;

  void Awake() override;
  void OnDestroy() override;

  void SetPosition(glm::vec3 pos);
  void SetDishResult(std::vector<DishResult> results);
  void SetDish(const std::vector<FinishedDishBase*>& dishes);
  /// The cook time of the first result whose name contains `dishName`; 0 when none does.
  int GetCookDishTime(const std::string& dishName) const;
  /// Whether the AI has finished `dishName` by the player's `playerDuration`: it then holds its dish up,
  /// else it goes on cooking at its cart.
  bool CheckIfFinisheDish(const std::string& dishName, float playerDuration);
  void SetHoldDish(FinishedDishBase* dish);
  void ShowCook();
  /// Waits at its cart, where the window beside the timer films it, until the player's dish is chosen.
  void StandAtCart();
  void EmptyHand();
  void SetDishOnCart();
  std::string GetMockingVoiceString() const;
  std::string GetUrgeVoiceString() const;

  void SetOpening();
  void SetVsPos();
  void SetIdle();
  void SetWalk();
  void SetShowDish();
  void SetWin();
  void SetLose();
  void HideTools();
  float ChallengeAnimDuration() const { return ClipLength("勋章"); }
  float WinAnimDuration() const { return ClipLength("成功"); }
  /// The last pose trigger set (the driver and the tests read it).
  const std::string& CurrentPose() const { return _pose; }
  bool IsHoldingDish() const { return _isHolding; }

 private:
  void Pose(const char* trigger, bool shadowFollows);
  void Sound(int which) const;
  float ClipLength(const char* part) const;
  void ShowCart(bool shown);
  void ShowTool(bool shown);

  clay::Ref<clay::Object> _effect;
  clay::Ref<ObjectPosition> _gop;
  std::string _pose;
  bool _isHolding = false;

 public:
  BOOST_DESCRIBE_CLASS(ChallengeAI, (clay::Component),
                       (AIAnim, CookerAnim, CartAnim, Index, DishParent, HoldDishPoint, FinalScore,
                        RestaurantType, Shadow),
                       (), ())
};

class ChallengeTimeCounter : public Singleton<ChallengeTimeCounter> {
 public:
  static constexpr int kShownUpTo = 999;

  clay::Ref<clay::Text> TimeText;
  /// Keeps the challenge fire's red shine up while set; the challenge itself never sets it.
  bool IsShowRed = false;

  static ChallengeTimeCounter* Current();
  void Start() override;
  void Init(CookManager& manager);
  void Show();
  void Hide();
  void UpdateTime(int time);
  int Time() const { return _time; }

 private:
  int _time = 0;
  clay::Ref<clay::Transform> _counter;

 public:
  BOOST_DESCRIBE_CLASS(ChallengeTimeCounter, (clay::Component), (TimeText, IsShowRed), (), ())
};

class ChallengeSpotLightControl : public Singleton<ChallengeSpotLightControl> {
 public:
  clay::Ref<clay::Object> Effect;
  std::vector<clay::Ref<clay::MeshRenderer>> ChangeRenderers;

  void Show();

  BOOST_DESCRIBE_CLASS(ChallengeSpotLightControl, (clay::Component), (Effect, ChangeRenderers), (), ())
};

}  // namespace Pantrovia::Cook
