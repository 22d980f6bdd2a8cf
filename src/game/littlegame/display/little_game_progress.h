#pragma once
// The race bars: ten blocks that fill one after another. The AI's bar fills itself by tweens, block by
// block with a pause after each, at a pace the challenge display changes as the race goes (its rubber
// band); a player's bar shows the count the game reports. A block stands for a tenth of the target.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/littlegame/time_data.h"

namespace Pantrovia::LittleGame {

/// A bar's blocks: ten.
inline constexpr int kBarBlocks = 10;
/// The count one block stands for: target / 10, or 0 (logged) for a target not a multiple of ten.
float BlockSizeOf(float target);

/// One block of a bar.
class LittleGameUIItem : public clay::Component {
 public:
  clay::Ref<clay::Image> FillImage;

  void OnDisable() override { StopAll(); }
  void SetCallback(std::function<void()> addCallback, std::function<void()> completeCallback);
  /// The AI fills the block at `timeData`'s pace; outside by-round pacing it steps its count up on the way.
  void SetFillByAI(const TimeData& timeData, bool isByRound);
  void SetFillByPlayer(float fillAmount, bool isByRound);
  void StopAll();
  float Fill() const;

 private:
  void ShowFill(float fill);
  std::function<float()> FillReader();
  clay::Tween _t;
  std::function<void()> _addCallback, _completeCallback;
  float _fill = 0;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameUIItem, (clay::Component), (FillImage), (), ())
};

/// What the three bars share: the blocks, the head icon, the count and the block being filled.
class LittleGameBar : public clay::Component {
 public:
  std::vector<clay::Ref<LittleGameUIItem>> Items;
  clay::Ref<clay::RectTransform> IconTrans;
  /// The head photo on the icon; hidden while the photo is empty, so the icon's drawn face shows.
  clay::Ref<clay::RawImage> CharacterImage;
  int CurrentNum = 0;

  int CurrentIndex() const { return _currentIndex; }
  float OnTakeDeltaNums() const { return _deltaNums; }
  /// The block number being filled, from 1.
  int GetCurrentBlockScore() const { return _currentIndex + 1; }
  bool IsFull() const { return _currentIndex >= int(Items.size()); }

 protected:
  /// Keeps the target, block size and callback and shows `head` on the icon.
  void InitBar(float target, std::function<void()> completeCallback, bool isRound, bool opponentHead);
  LittleGameUIItem* Block(int index) const;
  /// The head icon walks to block `index` in 0.5 s.
  void MoveIconTo(int index);

  int _currentIndex = 0;
  float _targetNum = 0, _deltaNums = 0;
  bool _isRound = false;
  std::function<void()> _completeCallback;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameBar, (clay::Component), (Items, IconTrans, CharacterImage, CurrentNum), (),
                       ())
};

/// The AI's bar.
class LittleGameProgress : public LittleGameBar {
 public:
  void InitAIData(float target, std::function<void()> completeCallback, bool isByRound);
  void StartAIProgress(const TimeData& timeData);
  /// A new pace for the block being filled and the pause after it.
  void OnChangeAIProgress(const TimeData& timeData);
  void GetAddNum();
  void SetComoleteCallback();
  void StopAll();
  clay::Routine WaitDuratioTime(float duration);
  /// The pace applied last.
  const TimeData& CurrentTimeData() const { return _currentTimeData; }

 private:
  void ArmBlock(const TimeData& timeData, bool firstByRound);
  /// By rounds the first block waits the pause before its round.
  clay::Routine WaitFirstRound(TimeData pace);
  clay::RoutineHandle _currentRoutine;
  TimeData _currentTimeData;
  bool _stopped = false;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameProgress, (LittleGameBar), (), (), ())
};

/// The player's bar in the challenge.
class LittleGamePlayerProgress : public LittleGameBar {
 public:
  void InitPlayerData(float targetNum, std::function<void()> completeCallback, bool isRound);
  void StartPlayerProgress();
  void SetPlayerProgress(int currentNum);
  void SetItemCompleteCallback();

 public:
  BOOST_DESCRIBE_CLASS(LittleGamePlayerProgress, (LittleGameBar), (), (), ())
};

/// One player's bar in two-player mode.
class TwoPlayerProgress : public LittleGameBar {
 public:
  /// 1 or 2, set in the template.
  int playerCode = 1;

  void InitPlayerData(float targetNum, std::function<void()> completeCallback, bool isRound);
  void StartProgress();
  void SetProgress(int count);
  void ItemCompleteCallback();

 public:
  BOOST_DESCRIBE_CLASS(TwoPlayerProgress, (LittleGameBar), (playerCode), (), ())
};

}  // namespace Pantrovia::LittleGame
