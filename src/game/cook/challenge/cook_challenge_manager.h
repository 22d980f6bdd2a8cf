#pragma once
// The cook challenge: the player's chef cooks one dish against a computer chef of level 1 to 5 on a stage.
// The manager picks the restaurant record and the AI level, plays the opening (black passes, the cooks'
// opening poses, the VS panel), hands the dish to the kitchen running in its challenge mode through the
// order board, draws the AI's result as soon as the dish arrives, compares each finished dish, shows both
// dishes, decides the winner with the balancing rules that read the restaurant's saved challenge record,
// writes the record, plays the win (the medal caught and the coin shower) or the loss, and returns to the
// restaurant.
//
// The kitchen reports to it through IKitchenChallenge. Every stage is entered once; leaving at any moment
// (the back button, the pause menu's return) ends every call still waiting and changes scene once.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/challenge/challenge_rules.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/kitchen/kitchen_challenge.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/restaurant/economy/coin_generator.h"
#include "game/restaurant/stage/stage_effects.h"

namespace Pantrovia {
class RestaurantCameraControl;
}  // namespace Pantrovia

namespace Pantrovia::Cook {

class ChallengeAI;
class CookChallengeUIManager;
class CookManager;

class CookChallengeManager : public Singleton<CookChallengeManager>, public IKitchenChallenge {
 public:
  // ---- scene values ----
  Pantrovia::RestaurantType DefaultRestaurantType = Pantrovia::RestaurantType::西式;
  clay::Ref<clay::Object> OpenCamera1, OpenCamera2, ShowDishCamera2;
  clay::Ref<Pantrovia::OpeningSpotLightControl> OpeningSpotLightControl;
  glm::vec3 PlayerResultStandPos{1.01f, 0, 2.91f};
  glm::vec3 AIResultStandPos{-0.67f, 0, 2.796f};
  /// Test settings: a forced win, the AI level (negative: by the locked dishes), the AI counted as done,
  /// a free try used on entering, the player's total replaced (0 or more).
  bool IsWin = false;
  int AIIndex = -1;
  bool IsAIDone = false;
  bool IsTestFreeTimesInThisScene = false;
  int PlayerScore = -1;
  std::vector<std::string> AllDishNames, TestDishNameList;
  /// One drink cooker a restaurant kind on the AI's side; the kind's child shows.
  clay::Ref<clay::Transform> AISideDrinkCookerParent;
  /// The stage kitchen's own cookers, put on the pot, iron plate, fryer and oven stations in that order;
  /// all below grade A, so a heat step can catch fire.
  std::vector<std::string> ChallengeCookers;
  /// How worn the stage's cookers look (their rust), in uses left.
  int ChallengeCookerWear = 2;
  std::string AIWinEffect, CoinEffect;
  clay::Ref<CoinGenerator> CoinGederator;
  std::vector<clay::Ref<clay::Object>> ObjectHideOnCookList;
  std::string GoodDishEffectTemplate, GoodDishEffectTemplate2, BadDishEffectTemplate, BadDishEffectTemplate2;
  clay::Ref<clay::Object> SakePlate;
  /// Where the player's chef is made (the manager's parent when empty).
  clay::Ref<clay::Transform> ChefParent;

  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  Pantrovia::RestaurantLevel RestaurantLevel = Pantrovia::RestaurantLevel::零星;

  /// The scene's challenge, or null.
  static CookChallengeManager* Current();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- the kitchen's reports ----
  void SetDishData(const std::vector<std::shared_ptr<DishData>>& dishes) override;
  void OnSelectCookDish(const std::string& dishName) override;
  void OnOverLimitTime() override;
  void FinishOneDish(FinishedDishBase* dish, std::shared_ptr<const clay::Sprite> dishPic,
                     int playerCookDuration, bool isLastDish) override;
  void FinishAllDish(const std::vector<DishResult>& results,
                     const std::vector<FinishedDishBase*>& dishes) override;

  void StartOpening();
  void StartCook();
  void StartShowFinishedDish();
  void OnPlayerWinMarkShow();
  void OnAIWinMarkShow();
  /// Back to the restaurant's inside scene; once.
  void GoToNectScene();

  /// The effect put on a finished dish of `score` in this restaurant.
  std::shared_ptr<clay::Object> DishEffectTemplate(float score, ContainerType container) const;

  // ---- what the driver and the tests read ----
  /// The stage reached: "opening", "cooking", "comparing", "showing", "result", "won", "lost", "leaving".
  const std::string& Stage() const { return _stage; }
  ChallengeAI* AI() const;
  Character::CharacterControl* Chef() const { return _player.Get(); }
  const Challenge::Decision& LastDecision() const { return _decision; }
  bool IsDecided() const { return _isDecided; }
  int AITime() const { return _aiTime; }

 private:
  void Init();
  void GenerateAI();
  void MakeChef();
  void PutStageCookers();
  clay::Routine Opening();
  clay::Routine ShowDish();
  clay::Routine CatchMedal();
  void ShowResultPanel();
  void OnDoneShowResultPanel();
  void OnTimeOut(bool decide);
  /// Cooking is over (the last dish done, or the time up): the kitchen stops, the timer goes, the corner
  /// and the back button lead out again.
  void EndCooking();
  void SaveRecord();
  void HideOnCook();
  /// A call that ends when the challenge is left.
  void Later(float seconds, std::function<void()> action);
  void SetStage(const char* stage);

  clay::Ref<CookManager> _cookManager;
  clay::Ref<RestaurantCameraControl> _mainCameraControl;
  clay::Ref<CookChallengeUIManager> _cookChallengeUIManager;
  clay::Ref<Character::CharacterControl> _player;
  clay::Ref<ChallengeAI> _currentChallengeAI;
  std::shared_ptr<Data::Restaurant::RestaurantData> _restaurantData;
  std::vector<std::shared_ptr<DishData>> _dishDataList;
  std::vector<CookStep> _dishStepDataList;
  std::vector<clay::Ref<FinishedDishBase>> _dishList;
  std::vector<DishResult> _dishResultList;
  std::vector<clay::Tween> _calls;
  clay::Ref<clay::Object> _dishEffect;
  Challenge::Decision _decision;
  std::string _stage = "opening";
  int _ourSideScore = 0, _ourSideCookTime = 0, _aiTime = 0;
  bool _isWin = false, _isAIMocked = false, _isDecided = false, _isLeaving = false, _isCooking = false;

 public:
  BOOST_DESCRIBE_CLASS(CookChallengeManager, (clay::Component),
                       (DefaultRestaurantType, OpenCamera1, OpenCamera2, ShowDishCamera2,
                        OpeningSpotLightControl, PlayerResultStandPos, AIResultStandPos, IsWin, AIIndex,
                        IsAIDone, IsTestFreeTimesInThisScene, PlayerScore, AllDishNames, TestDishNameList,
                        AISideDrinkCookerParent, ChallengeCookers, ChallengeCookerWear, AIWinEffect,
                        CoinEffect, CoinGederator, ObjectHideOnCookList, GoodDishEffectTemplate,
                        GoodDishEffectTemplate2, BadDishEffectTemplate, BadDishEffectTemplate2, SakePlate,
                        ChefParent, RestaurantType, RestaurantLevel),
                       (), ())
};

}  // namespace Pantrovia::Cook
