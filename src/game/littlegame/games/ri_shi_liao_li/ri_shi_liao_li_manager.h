#pragma once
// Japanese chopping: a food lies on the board, the chef's left hand holding it, and dashed lines show
// where to cut. Each tap or downward stroke cuts off a slice; the hand then slides back line by line, and
// a cut with no line shown cuts the finger and loses the food. A food cut through is laid out on the plate
// waiting at the belt, the belt brings the next plate and the next food comes: every food is one dish of
// the race to ten. The board is ChopControl's, the belt PlateControl's; all around the play is the base's.
#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/ref.h"
#include "game/littlegame/games/ri_shi_liao_li/chop_board.h"
#include "game/littlegame/games/ri_shi_liao_li/plate_belt.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::RiShiLiaoLi {

class RiShiLiaoLiManager : public LittleGameBase {
 public:
  /// The difficulty of each chef rank: food types, and cuts a food from `min` (inclusive) to `max`.
  struct RankDifficulty {
    int types, min, max;
  };
  static RankDifficulty DifficultyOf(Pantrovia::LittleGame::LittleGameLevel rank);
  /// Dishes after which the belt stops, whatever the target.
  static constexpr int kBeltDishes = 10;

  clay::Ref<RiShiLiaoLi::ChopControl> ChopControl;
  clay::Ref<RiShiLiaoLi::PlateControl> PlateControl;
  int TotalDishCount = 10;
  float CompleteDelay = 0.5f;
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Camera> OrthogonalCamera;
  clay::Ref<clay::Transform> ClickGuidePoint;
  clay::Ref<clay::Transform> backGround;
  std::vector<ArcadeRiShiDifficult> ArcadeData;
  int round = 0;

  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;
  /// A race of exactly ten dishes, arcade steps, the five foods with their pieces (the cutlet's keeping
  /// its topology), cut effects and line snapshots, the hand, and a belt of two materials whose plate
  /// rides at least 13 waypoints with five slot groups of eight.
  std::optional<std::string> CheckContent() const override;

  /// A dish is done: the food the board cut through.
  void OnDoneChop(ChopFoodItem* foodItem);

  int FinishCount() const { return _finishCount; }
  int ArcadeFinishCount() const { return _arcadeFinishCount; }

 protected:
  float PrepareGame() override;
  float ResultDelay() const override { return CompleteDelay; }

 private:
  void Init();
  void CompleteGuid();
  void CountArcadeDish();
  void DishLaid(bool moveOn);

  int _finishCount = 0;
  int _arcadeFinishCount = 0;

 public:
  BOOST_DESCRIBE_CLASS(RiShiLiaoLiManager, (LittleGameBase),
                       (ChopControl, PlateControl, TotalDishCount, CompleteDelay, MainCamera,
                        OrthogonalCamera, ClickGuidePoint, backGround, ArcadeData, round),
                       (), ())
};

/// Registers Japanese chopping's types.
void RegisterRiShiLiaoLiTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
