#pragma once
// Swipe cut: vegetables are thrown up into the picture in waves and the child slices them with a swipe;
// bombs fly among them and cost five. The last round opens with a crazy burst from both sides, and the
// race ends on a big pumpkin that hangs in the air and takes twenty cuts. The arcade's rounds end as their
// data says: in a crazy burst, a pumpkin or nothing. All that is not this play is the game base's.
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::QieShuCai {

class QieShuCaiInputControl;
class QieShuCaiItemControl;

class QieShuCaiManager : public LittleGameBase {
 public:
  static constexpr int kBombPenalty = 5;
  static constexpr float kPumpkinCuts = 20;
  /// A race is at least this long, the pumpkin's cuts included.
  static constexpr float kLeastTarget = 50;
  static constexpr int kRanks = 10;
  /// The crazy burst lasts this much longer than the round's wave interval.
  static constexpr float kCrazyExtra = 3;
  /// The pumpkin flies in this deep and up to this height.
  static constexpr float kPumpkinZ = -18, kPumpkinTargetY = 1.7f;
  /// A turned half's cameras: centred between the throws' start and top, near enough to fill the half.
  static constexpr float kHalfCameraY = -2, kHalfCameraSize = 3.4f;

  clay::Ref<clay::Camera> MainCamera, ToolsCamera, UICamera;
  clay::Ref<LittleGamePoolManager> PoolManager;
  clay::Ref<QieShuCaiInputControl> InPutControl;
  Pos PosData;
  std::vector<QieShuCaiData> QieShuCaiDatas;
  std::vector<QieShuCaiArcadeData> ArcadeDataLists;
  int round = 0;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;

  float GetTargetNumAll() const { return _targetNumAll; }
  glm::vec3 GetRandomOriPos() const;
  glm::vec3 GetRandomTargetPos(float currentZ) const;
  glm::vec3 GetCrazyOirPos(bool isLeft) const;
  /// Bombs in the next wave.
  int GetObstacleTargetCount() const;
  /// The kinds of a wave of `size` with `bombs` bombs, in throwing order.
  std::vector<QieShuCaiToolType> WaveKinds(int size, int bombs) const;

  // The items' reports.
  void SuccessCallback(bool isSuccess);
  void EndToolSuccessCallback(bool isSuccess);
  void ArcadeModeFinishPumpkin();

  int Score() const { return _currentCount; }
  int RoundProgress() const { return _currentRoundCount; }
  bool IsCrazyMode() const { return _isCrazyMode; }
  bool IsEndTool() const { return _isEndTool; }
  bool IsPumpkinOut() const { return _pumpkinOut; }

 protected:
  float PrepareGame() override;

 private:
  /// Lays the throws out in what this player's camera shows (PosData's ranges and gravity).
  void FitThrowsToView();
  /// The round in play, whichever list it came from.
  struct Round {
    QieShuCaiLevelData data;
    EndType end = EndType::无;
  };
  void InitToolInGuid();
  void CompleteGuid();
  void SetCurrentLevel(float delayTime);
  void InitTools();
  void InitCrazyTools();
  QieShuCaiItemControl* Take(QieShuCaiToolType kind);
  clay::Routine InitToolsInTime(float delayTime);
  clay::Routine InitToolsLater(float delayTime, QieShuCaiToolType kind);
  clay::Routine InitCrazyToolsLater(float delayTime, QieShuCaiToolType kind, bool isLeft);
  clay::Routine InitEndTool(float delayTime);
  void CrazyFor(float seconds);

  std::vector<QieShuCaiLevelData> _currentQieShuCaiLevelDataLists;
  std::vector<QieShuCaiArcadeData> _arcadeLeft;
  Round _current;
  bool _isStartGame = false, _isCrazyMode = false, _isEndTool = false, _pumpkinOut = false;
  float _init_Left_X_InCrazyMode = 0, _init_Right_X_InCrazyMode = 0;
  clay::RoutineHandle _currentRoutine;
  float _targetNumAll = 0;
  int _currentRoundCount = 0, _currentCount = 0, _currentRoundTargetNum = 0;
  clay::Tween _crazyOff;

 public:
  BOOST_DESCRIBE_CLASS(QieShuCaiManager, (LittleGameBase),
                       (MainCamera, ToolsCamera, UICamera, PoolManager, InPutControl, PosData, QieShuCaiDatas,
                        ArcadeDataLists, round),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::QieShuCai
