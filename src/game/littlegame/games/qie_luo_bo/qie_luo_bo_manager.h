#pragma once
// Knife row: a row of two, three or five vegetables lies on the chopping table, the big knife sweeps over
// it on its own, and a tap anywhere on the player's part of the screen chops where the knife is. Each
// vegetable cut scores one; a row cut through slides out and the next slides in. No penalties: the last
// row of a rank's list (its only "难度三" row) completes the race.
#include <boost/describe.hpp>

#include <vector>

#include "engine/graphics/camera.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::QieLuoBo {

class QieLuoBoKnifeControl;

class QieLuoBoGameManager : public LittleGameBase {
 public:
  static constexpr int kRanks = 10;
  static constexpr float kLeastTarget = 30;
  static constexpr float kSlideIn = 0.25f, kSlideOut = 0.2f;

  clay::Ref<clay::Camera> MainCamera;
  std::vector<QieLuoBoData> QieLuoBoDatas;
  std::vector<QieLuoBoLevelData> ArcadeData;
  clay::Ref<QieLuoBoKnifeControl> KnifeControl;
  /// Vegetable templates by `QieLuoBoType`.
  std::vector<clay::Ref<clay::Object>> InitObjs;
  clay::Ref<clay::Transform> MoveTrans, InitPoint, OutPoint;
  std::vector<clay::Ref<clay::Transform>> InitPoint_Two, InitPoint_Three, InitPoint_Five_QieZi,
      InitPoint_Five_LuoBo;
  int round = 0;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  void InitPlayerTwoCamera() override;
  int GetArcadeRound() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;
  void Update() override;

  void CutEndCallback(bool isCutSuccess);
  float GetTargetNumAll() const;
  int Score() const { return _currentCutCount; }
  bool CanChop() const { return _isCanCut && !_isCut; }
  /// The vegetables of the row in play, cut or not.
  const std::vector<clay::Ref<clay::Object>>& RowItems() const { return _currentInitObjLists; }

 protected:
  float PrepareGame() override;

 private:
  void SetCurrentLevel();
  /// The table and the knife fill this player's screen or half, clear of the race bar.
  void FitCamera();
  clay::Transform* GetCurrentInitObjectParent(int index) const;
  void ClearRow();
  std::vector<QieLuoBoLevelData> _currentLevelDataLists;
  QieLuoBoLevelData _currentLevelData;
  std::vector<clay::Ref<clay::Object>> _currentInitObjLists;
  int _currentRoundCount = 0, _currentCutCount = 0;
  bool _isCanCut = false, _isCut = false;

 public:
  BOOST_DESCRIBE_CLASS(QieLuoBoGameManager, (LittleGameBase),
                       (MainCamera, QieLuoBoDatas, ArcadeData, KnifeControl, InitObjs, MoveTrans, InitPoint,
                        OutPoint, InitPoint_Two, InitPoint_Three, InitPoint_Five_QieZi, InitPoint_Five_LuoBo,
                        round),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::QieLuoBo
