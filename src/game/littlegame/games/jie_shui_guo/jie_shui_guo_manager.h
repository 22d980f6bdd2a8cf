#pragma once
// Catch fruit: fruit, stones and bombs fall in waves from a row of spawn points, and the child drags the
// chef with the basket under them. A fruit caught scores one; a stone costs three and a bomb five, and
// either dazes the chef for a second, when no obstacles fall. The rounds grow faster and fuller. All that
// is not this play (the race, the clock, the result, pause) is the game base's and the display's.
#include <boost/describe.hpp>

#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::JieShuiGuo {

class JieShuiGuoCharacterControl;
class JieShuiGuoTriggerControl;
class JieShuiGuoBoomTriggerControl;

class JieShuiGuoManager : public LittleGameBase {
 public:
  static constexpr int kStonePenalty = 3, kBombPenalty = 5;
  /// A race is at least this long.
  static constexpr float kLeastTarget = 50;
  static constexpr int kRanks = 10;
  /// The tutorial's apples: the first this long after the drag starts, then one every so often.
  static constexpr float kGuideFirst = 0.5f, kGuideEvery = 2;

  std::vector<JieShuiGuoData> JieShuiGuoDatas;
  std::vector<JieShuiGuoLevelData> ArcadeModeData;
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<JieShuiGuoCharacterControl> CharacterControl;
  clay::Ref<JieShuiGuoTriggerControl> TriggerControl;
  clay::Ref<JieShuiGuoBoomTriggerControl> BoomTriggerControl;
  std::vector<clay::Ref<clay::Transform>> InitPoints;
  clay::Ref<LittleGamePoolManager> PoolManager;
  clay::Ref<clay::Transform> backGround;
  int round = 0;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;

  /// What was caught: 1 a fruit, 2 a stone, 3 a bomb.
  void PutSuccess(int typeIndex);
  /// The chef is dazed (or held by the tutorial): no obstacles fall.
  void SetIsHit(bool isHit) { _isHit = isHit; }
  bool IsHit() const { return _isHit; }
  float OnGetTargetNum();
  /// A spawn point the basket can reach, not used by the last wave nor yet by this one; -1 when none is free.
  int OnGetInitParent();
  /// The spawn points whose items fall beyond the basket's reach, the chef kept whole on its screen.
  std::vector<int> OutOfReach();
  /// Whether the next item is an obstacle, and which pool it comes from.
  std::string OnJudgeIsIncludeObstacle();
  /// One wave of the round's size.
  void InitTools();
  void InitToolInGuid();

  int Score() const { return _currentCount; }
  /// Spawn points the wave in progress has taken.
  int PointsInUse() const { return int(_tempInitIndex.size()); }
  const JieShuiGuoLevelData* CurrentRound() const {
    return _hasRound ? &_currentJieShuiGuoLevelData : nullptr;
  }

 protected:
  float PrepareGame() override;

 private:
  void ShowUIText(float delta);
  void SetCurrentLevel();
  void CompleteGuid();
  void SpawnAt(const std::string& pool, int index);
  /// What a camera must show: the spawn row down to the chef's feet, across the row's width.
  std::vector<glm::vec3> SeenPoints() const;
  /// The view of a whole screen: the spawn row's width and the whole fall, under the race bar.
  void PlaceWholeScreenCamera();
  void PlaceHalfCamera();
  clay::Routine InitToolsInTime(float delayTime);
  clay::Routine GuideRain();

  std::vector<JieShuiGuoLevelData> _currentJieShuiGuoLevelDataLists;
  JieShuiGuoLevelData _currentJieShuiGuoLevelData;
  bool _hasRound = false;
  bool _isStartGame = false;
  clay::RoutineHandle _currentRoutine, _guideRoutine;
  std::vector<int> _oldTempIndex, _tempInitIndex;
  int _currentCount = 0, _currentRoundCount = 0, _currentRoundTargetNum = 0;
  float _targetNum = 0;
  bool _isHit = false;
  bool _inGuide = false;
  /// The tutorial has just ended: its apples go before play begins.
  bool _guideDone = false;

 public:
  BOOST_DESCRIBE_CLASS(JieShuiGuoManager, (LittleGameBase),
                       (JieShuiGuoDatas, ArcadeModeData, MainCamera, CharacterControl, TriggerControl,
                        BoomTriggerControl, InitPoints, PoolManager, backGround, round),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::JieShuiGuo
