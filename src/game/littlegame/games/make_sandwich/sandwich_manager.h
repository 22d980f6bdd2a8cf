#pragma once
// The sandwich game: a bubble shows the sandwich wanted next, bread at the bottom and on top with
// fillings between, and the child builds it on the plate one layer at a time, bottom first, dragging
// each from the grid of ingredient stacks. A wrong layer is refused. The display counts the finished
// sandwiches against the game's sequence, one block of the bar a sandwich; harder orders bring more
// ingredients onto the grid.
#include <boost/describe.hpp>

#include <vector>

#include "engine/graphics/camera.h"
#include "game/littlegame/games/make_sandwich/sandwich_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::MakeSandwich {

class IngredientOptionsControl;
class MakeSandwichControl;

class SandwichManager : public LittleGameBase {
 public:
  /// A race is exactly this many sandwiches: one block of the bar each.
  static constexpr int kSandwichesARace = 10;
  static constexpr int kRoundSets = 3;
  static constexpr float kNextAfter = 0.35f, kGuideStartAfter = 0.1f;

  std::vector<Difficalty> DifficaltySetting;
  std::vector<DifficaltyRoundPairCount> DifficaltyRoundSetting;
  std::vector<Difficalty> ArcadeDifficaltySetting;
  std::vector<DifficaltyRoundPair> ArcadeRoundPair;
  float CompleteDelay = 0.5f;
  clay::Ref<clay::Camera> MainCamera, PropCamera, TipCamera;
  clay::Ref<MakeSandwich::IngredientOptionsControl> IngredientOptionsControl;
  clay::Ref<MakeSandwich::MakeSandwichControl> MakeSandwichControl;
  clay::Ref<clay::Transform> backGround;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void Fail() override;
  void CompleteCallback(bool isSuccess) override;

  void StarGuid();
  std::vector<IngredientType> GetSandwichTypeList();
  void CompleteGuid();
  void StartNextRound(bool isInit);
  void OnDoneOneSandwich();

  /// The round set a rank plays: ranks 1 to 3 the first, 4 to 6 the second, 7 to 10 the third.
  static int RoundSetOf(int rank);
  /// The sandwich wanted of difficulty `d`, drawn at random: a bread, fillings that never repeat, a bread.
  static std::vector<IngredientType> DrawSandwich(const Difficalty& d);
  /// The arcade round of `made` finished sandwiches over `pairs`.
  static int ArcadeRoundOf(int made, const std::vector<DifficaltyRoundPair>& pairs);

  int Score() const { return _currentRound; }
  const std::vector<Difficalty>& Sequence() const { return _targetDifficaltyList; }

 protected:
  float PrepareGame() override;
  float ResultDelay() const override { return CompleteDelay; }

 private:
  const Difficalty* CurrentDifficalty() const;
  void PlaceHalf();

  std::vector<Difficalty> _targetDifficaltyList;
  int _currentRound = 0;
  bool _guidePlayed = false;

 public:
  BOOST_DESCRIBE_CLASS(SandwichManager, (LittleGameBase),
                       (DifficaltySetting, DifficaltyRoundSetting, ArcadeDifficaltySetting, ArcadeRoundPair,
                        CompleteDelay, MainCamera, PropCamera, TipCamera, IngredientOptionsControl,
                        MakeSandwichControl, backGround),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::MakeSandwich
