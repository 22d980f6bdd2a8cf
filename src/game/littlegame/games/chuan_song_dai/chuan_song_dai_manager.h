#pragma once
// Conveyor cut: vegetables, fruit and bombs ride a conveyor belt past the chef, who holds a knife; a tap
// on the player's part of the screen chops once at the cutting zone in front of the chef. An item cut
// there scores one, a bomb stuns the chef and costs three, and a chop at an empty zone bounces. Each
// round sets the belt's speed and the items that ride; bombs are spaced at least two items apart, and no
// item follows one of its own kind. All that is not this play (the race, the clock, the result, pause) is
// the game base's and the display's.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame {
class LittleGamePoolManager;
}

namespace Pantrovia::LittleGame::ChuanSongDai {

class ChuanSongDaiMachine;
class ChuanSongDaiCharacterControl;
class ChuanSongDaiItemControl;

class ChuanSongDaiManager : public LittleGameBase {
 public:
  static constexpr int kBombPenalty = 3;
  static constexpr float kLeastTarget = 30;
  static constexpr int kRanks = 10;
  /// The first round starts spawning after this, every later one after the other.
  static constexpr float kFirstWait = 0.2f, kNextWait = 1;
  /// After a bomb, this many spawns pass before the next may be one (the game's first spawns too).
  static constexpr int kBombSpacing = 3;

  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Transform> StartPoint, EndPoint;
  clay::Ref<ChuanSongDaiMachine> Machine;
  clay::Ref<LittleGamePoolManager> PoolManager;
  clay::Ref<ChuanSongDaiCharacterControl> CharacterCtrl;
  std::vector<ChuanSongDaiData> ChuanSongDaiDatas;
  std::vector<ChuanSongDaiLevelData> ArcadeModeData;
  int round = 0;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  /// Player two's camera is turned in the scene; it is moved to fit its half of this screen.
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;

  /// An item's cut callback: true for a cut item, false for a hit bomb.
  void CutSuccess(bool isSuccess);
  void RemoveItemCallback(ChuanSongDaiItemControl* item);
  /// The tutorial's item waits in the zone: the hand shows and the chef may chop.
  void StarGuid();

  /// The next spawn's pool: "炸弹" or an item of the round's set, never the last item's kind again; the
  /// draw counts as a spawn for the bombs' spacing.
  std::string NextToolName();
  /// Spawns one item (or a bomb) at the belt's start; false when its pool gave nothing.
  bool InitTools();
  /// The item set of a difficulty, as pool names.
  static std::vector<std::string> ItemsOf(ChuanSongDaiLevel level);

  int Score() const { return _currentCount; }
  /// Cuts that count for the round in play, and the targets of the rounds finished.
  int RoundProgress() const { return _currentRoundCount; }
  int FinishedTargets() const { return _currentRoundTargetNum; }
  const std::vector<clay::Ref<ChuanSongDaiItemControl>>& Items() const { return _itemLists; }
  const ChuanSongDaiLevelData* CurrentRound() const { return _hasRound ? &_currentLevelData : nullptr; }
  /// Sets the round in play (the rules' tests take a round without the spawn routine).
  void SetRoundForTest(const ChuanSongDaiLevelData& round) {
    _currentLevelData = round;
    _hasRound = true;
  }

 protected:
  float PrepareGame() override;

 private:
  void SetCurrentLevel(float delay);
  void InitToolInGuid();
  void CompleteGuid();
  /// The view of a whole screen: far enough back to see the belt from its start to its end.
  void PlaceWholeScreenCamera();
  clay::Object* Spawn(const std::string& pool);
  float GetIntervalTime() const;
  clay::Routine InitToolsInTime(float delay);

  std::vector<ChuanSongDaiLevelData> _currentLevelDataLists;
  ChuanSongDaiLevelData _currentLevelData;
  bool _hasRound = false;
  std::string _toolName;
  int _exceptBoomCount = kBombSpacing;
  int _currentCount = 0, _currentRoundCount = 0, _currentRoundTargetNum = 0;
  bool _isStartGame = false;
  clay::RoutineHandle _currentRoutine;
  std::vector<clay::Ref<ChuanSongDaiItemControl>> _itemLists;

 public:
  BOOST_DESCRIBE_CLASS(ChuanSongDaiManager, (LittleGameBase),
                       (MainCamera, StartPoint, EndPoint, Machine, PoolManager, CharacterCtrl,
                        ChuanSongDaiDatas, ArcadeModeData, round),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::ChuanSongDai
