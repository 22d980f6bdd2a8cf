#pragma once
// Pull radishes: radishes and bombs grow out of the holes of a garden bed and stay up a few seconds; a
// radish swiped upwards flies into the basket and scores one, a bomb pulled bursts and costs three. The
// rounds grow harder, and from the third difficulty a streak rule keeps bombs and radishes mixed. All
// that is not this play (the race, the clock, the result, pause) is the game base's and the display's.
#include <boost/describe.hpp>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::BaLuoBo {

class BaLuoBoItemControl;

/// The streak rule's memory: radishes and bombs drawn in a row.
struct SpawnStreak {
  int normal = 0, special = 0;
  /// The kind of the next spawn, from the draw `r` (0 to 1) and the round.
  BaLuoBoToolType Next(float r, float obstacleProbability, BaLuoBoLevel level);
};

class BaLuoBoManager : public LittleGameBase {
 public:
  /// The tutorial radish grows in this hole (the twelfth).
  static constexpr int kGuideHole = 11;
  static constexpr int kBombPenalty = 3;
  /// A hole stays closed this long after its item is gone.
  static constexpr float kHoleRelease = 0.8f;

  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<LittleGamePoolManager> PoolManager;
  std::vector<BaLuoBoData> BaLuoBoDatas;
  clay::Ref<clay::Transform> InitPointAll;
  clay::Ref<clay::Transform> TargetPoint;
  std::vector<BaLuoBoLevelData> ArcadeModeData;
  int round = 0;
  clay::Ref<clay::Transform> backGround;

  /// A race is at least this long.
  static constexpr float kLeastTarget = 30;
  static constexpr int kRanks = 10, kBasketPoints = 5;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;

  // The items' reports.
  void ShowEndCallback(clay::Transform* hole);
  void SuccessCallback();
  void FailCallback(glm::vec3 position);

  int Score() const { return _currentCount; }
  int FreeHoles() const { return int(_holeTransLists.size() - _usedTransLists.size()); }
  const BaLuoBoLevelData* CurrentRound() const { return _hasRound ? &_currentBaLuoBoLevelData : nullptr; }

 protected:
  float PrepareGame() override;

 private:
  /// A half's camera: the narrow screens' fixed pose, or the wide screens'.
  void PlaceHalfCamera();
  void SetCurrentLevel();
  clay::Routine OnControlToolShow(float delayTime);
  void InitTool();
  clay::Transform* GetInitPoint();
  clay::Animator* HoleAnimator(clay::Transform* hole) const;
  BaLuoBoItemControl* Spawn(BaLuoBoToolType kind, clay::Transform& hole);

  std::vector<clay::Ref<clay::Transform>> _holeTransLists;
  std::vector<BaLuoBoLevelData> _currentBaLuoBoLevelDataLists;
  BaLuoBoLevelData _currentBaLuoBoLevelData;
  bool _hasRound = false;
  bool _isStartGame = false;
  clay::RoutineHandle _currentRoutine;
  int _currentCount = 0, _currentRoundCount = 0, _currentRoundTargetNum = 0;
  std::vector<clay::Ref<clay::Transform>> _usedTransLists;
  SpawnStreak _streak;

 public:
  BOOST_DESCRIBE_CLASS(BaLuoBoManager, (LittleGameBase),
                       (MainCamera, PoolManager, BaLuoBoDatas, InitPointAll, TargetPoint, ArcadeModeData,
                        round, backGround),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::BaLuoBo
