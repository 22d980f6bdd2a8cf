#pragma once
// Hotpot: bacon slices and bones bob up in the holes of a simmering pot. A tap on a bacon slice fishes
// it out: it scores one and flies onto the next free slot of a row of plates, and every eighth slice
// slides the full plate aside; a tap on a bone only splashes. Some slices jump before they can be
// caught, in place or into another hole. All that is not this play (the race, the clock, the result,
// pause) is the game base's and the display's.
#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_data.h"
#include "game/littlegame/games/huo_guo/huo_guo_plate.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::HuoGuo {

class HuoGuoItemControl;

class HuoGuoManager : public LittleGameBase {
 public:
  /// A plate holds this many slices before the next is filled.
  static constexpr int kSlicesAPlate = 8;
  /// How far a full plate slides aside.
  static constexpr float kPlateSlide = 2;

  std::vector<HuoGuoData> HuoGuoDatas;
  std::vector<HuoGuoLevelData> ArcadeModeData;
  clay::Ref<clay::Camera> MainCamera;
  /// The pot's holes; each carries a HuoGuoClickControl.
  std::vector<clay::Ref<clay::Transform>> InitPoints;
  std::vector<clay::Ref<HuoGuoPlate>> HuoGuoPlates;
  clay::Ref<LittleGamePoolManager> PoolManager;
  clay::Ref<clay::Transform> backGround;
  int round = 0;

  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;
  /// Ten rank lists whose targets are multiples of ten, an arcade list, holes that take taps, plates of
  /// eight slots enough for the largest target, and this copy's four pools.
  std::optional<std::string> CheckContent() const override;

  /// The next plate slot; null when every plate is full.
  clay::Transform* GetTargetPoint();
  /// A slice has landed on its plate.
  void MoveEndCallback();
  /// An item lets its hole go.
  void ShowEndCallback(clay::Transform* hole);
  /// A tap's result: true for bacon, false for a bone.
  void GetSuccessCallback(bool isSuccess);

  int Score() const { return _currentCount; }
  int PlateIndex() const { return _currentPlateIndex; }
  int HolesInUse() const { return int(_currentInitPointLists.size()); }
  const HuoGuoLevelData* CurrentRound() const { return _hasRound ? &_currentHuoGuoLevelData : nullptr; }

 protected:
  float PrepareGame() override;

 private:
  void SetCurrentLevel();
  clay::Routine OnControlToolShow(float delayTime);
  void InitTool();
  /// A random hole not in use, marked used; null when all are.
  clay::Transform* TakeFreeHole();
  HuoGuoItemControl* Spawn(HuoGuoToolType kind, clay::Transform& hole);
  void CompleteGuid();

  std::vector<HuoGuoLevelData> _currentHuoGuoLevelDataLists;
  HuoGuoLevelData _currentHuoGuoLevelData;
  bool _hasRound = false;
  int _currentPlateIndex = 0;
  bool _isStartGame = false;
  clay::RoutineHandle _currentRoutine;
  int _currentCount = 0, _currentRoundCount = 0, _currentPlateIndexCount = 0;
  std::vector<clay::Ref<clay::Transform>> _currentInitPointLists;

 public:
  BOOST_DESCRIBE_CLASS(HuoGuoManager, (LittleGameBase),
                       (HuoGuoDatas, ArcadeModeData, MainCamera, InitPoints, HuoGuoPlates, PoolManager,
                        backGround, round),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::HuoGuo
