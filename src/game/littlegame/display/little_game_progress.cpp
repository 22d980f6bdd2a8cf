/*
 * Moves race bars on block by block: a full block reports through the callback its bar gave it,
 * the bar raises _currentIndex and arms the next block, and after the last one it calls its own
 * completion callback. The AI's bar is driven by tweens and timed waits, the two player bars by
 * counts passed in from outside. Init must come before start, since it sets the block size and
 * empties the blocks. Start then gives the current block its callback, without which a full block
 * does not move the bar on.
 */
#include "game/littlegame/display/little_game_progress.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/flow/owned_answer.h"
#include "engine/flow/owned_callback.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/littlegame/display/little_game_ui_manager.h"

namespace Pantrovia::LittleGame {

namespace {
// The AI steps its count up each time it has filled this much more of a block.
constexpr float kAddStep = 0.1f;
constexpr float kIconMoveSeconds = 0.5f;
constexpr float kRoundFillSeconds = 0.2f;
}  // namespace

float BlockSizeOf(float target) {
  // A target of 50 gives 5 for each block, while 45 leaves 5 over and gives 0. A target of 0 also
  // gives 0, without the log. The player bars ignore counts while the block size is 0.
  if (std::fmod(target, float(kBarBlocks)) != 0) {
    clay::LogError("{}无法除尽", target);
    return 0;
  }
  return target / kBarBlocks;
}

// ---- one block ----

void LittleGameUIItem::SetCallback(std::function<void()> addCallback,
                                   std::function<void()> completeCallback) {
  _addCallback = std::move(addCallback);
  _completeCallback = std::move(completeCallback);
}

float LittleGameUIItem::Fill() const { return _fill; }

std::function<float()> LittleGameUIItem::FillReader() {
  // A block gone reads as full.
  return clay::OwnedOr(
      this, [this] { return _fill; }, [] { return 1.f; });
}

void LittleGameUIItem::ShowFill(float fill) {
  // The number is kept apart from the image, and the tweens read the number, so a block with no
  // FillImage still fills and completes.
  _fill = fill;
  if (FillImage) FillImage->fillAmount = fill;
}

void LittleGameUIItem::StopAll() {
  // The fill stays where it was, so that a new pace can go on from there.
  if (_t) _t.Kill();
}

void LittleGameUIItem::SetFillByAI(const TimeData& timeData, bool isByRound) {
  StopAll();
  float f = _fill;
  // The running sum starts at what lies beyond the last tenth reached, so a re-timed block steps on from
  // where it was.
  auto sum = std::make_shared<float>(f - std::floor(f / kAddStep) * kAddStep);
  auto last = std::make_shared<float>(f);
  // Outside rounds the time covers just the part still empty, which keeps the speed of a whole
  // block: at 0.4 with a moveTime of 5 it is 0.6 * 5 = 3 s. By rounds the full moveTime is used.
  float duration = isByRound ? timeData.moveTime : (1 - f) * timeData.moveTime;
  _t = clay::Tween::To<float>(this, FillReader(),
                              clay::Owned(this,
                                          [this, sum, last, isByRound](float fill) {
                                            *sum += fill - *last;
                                            if (!isByRound && *sum > kAddStep && fill < 1) {
                                              // A rubber-band change re-times the block from here, on a tween
                                              // of its own.
                                              if (_addCallback) _addCallback();
                                              *sum = 0;
                                              *last = fill;
                                            }
                                            ShowFill(fill);
                                            if (fill >= 1) {
                                              // Copied first, because `complete` runs the bar's
                                              // code, which can stop this tween or give the block
                                              // other callbacks.
                                              auto complete = _completeCallback;
                                              auto add = _addCallback;
                                              if (complete) complete();
                                              // By rounds the count steps up once for a block,
                                              // here at its end.
                                              if (isByRound && add) add();
                                            }
                                          }),
                              1, duration)
           .SetEase(clay::Ease::Linear);
}

void LittleGameUIItem::SetFillByPlayer(float fillAmount, bool isByRound) {
  if (!isByRound) {
    ShowFill(fillAmount);
    // The exact test works because the bars cap a rising fill at 1, and a count at the block's end
    // divides to exactly 1.
    if (fillAmount == 1 && _completeCallback) _completeCallback();
    return;
  }
  StopAll();
  // By rounds `fillAmount` is not used: the block runs to full whatever the count says.
  _t = clay::Tween::To<float>(this, FillReader(), clay::Owned(this, [this](float fill) { ShowFill(fill); }),
                              1, kRoundFillSeconds);
  // Called at once and not at the tween's end, so the bar has already moved on while this block is
  // still filling.
  if (_completeCallback) _completeCallback();
}

// ---- what the bars share ----

void LittleGameBar::InitBar(float target, std::function<void()> completeCallback, bool isRound,
                            bool opponentHead) {
  if (IconTrans) IconTrans->GetObject().SetActive(true);
  if (CharacterImage) {
    auto photo = opponentHead ? ResourcesLoader::LoadOpponentHead() : ResourcesLoader::LoadPlayerHead();
    CharacterImage->texture = photo;
    CharacterImage->GetObject().SetActive(photo && photo->Width() > 0);
  }
  _targetNum = target;
  _deltaNums = BlockSizeOf(target);
  _completeCallback = std::move(completeCallback);
  _isRound = isRound;
  _currentIndex = 0;
  CurrentNum = 0;
  // Zero is not full, so emptying the blocks does not fire a completion callback left from an
  // earlier race.
  for (auto& item : Items)
    if (item) item->SetFillByPlayer(0, false);
}

LittleGameUIItem* LittleGameBar::Block(int index) const {
  if (index < 0 || index >= int(Items.size())) return nullptr;
  return Items[index].Get();
}

void LittleGameBar::MoveIconTo(int index) {
  LittleGameUIItem* block = Block(index);
  if (!IconTrans || !block) return;
  auto* rect = block->GetObject().GetComponent<clay::RectTransform>();
  if (!rect) return;
  // Axis 0 alone: the icon follows the block's x and keeps its own height.
  clay::Tween::AnchorPosAxis(*IconTrans, 0, rect->AnchoredPosition().x, kIconMoveSeconds);
}

// ---- the AI's bar ----

void LittleGameProgress::InitAIData(float target, std::function<void()> completeCallback, bool isByRound) {
  InitBar(target, std::move(completeCallback), isByRound, true);
  // Lets a bar that StopAll has ended run again.
  _stopped = false;
  clay::LogError("AI每格代表数值  {}", _deltaNums);
}

void LittleGameProgress::ArmBlock(const TimeData& timeData, bool firstByRound) {
  LittleGameUIItem* block = Block(_currentIndex);
  if (!block) {
    clay::LogError("AI tiems越界！！");
    return;
  }
  // Set before the fill starts, because the tween calls them as it runs.
  block->SetCallback(clay::Owned(this, [this] { GetAddNum(); }),
                     clay::Owned(this, [this] { SetComoleteCallback(); }));
  if (!firstByRound) {
    block->SetFillByAI(timeData, _isRound);
    return;
  }
  // By rounds the AI waits its pause before its first round, as the player does for the first item.
  _currentRoutine = StartCoroutine(WaitFirstRound(timeData), "WaitDuratioTime");
}

void LittleGameProgress::StartAIProgress(const TimeData& timeData) {
  _currentTimeData = timeData;
  ArmBlock(timeData, _isRound && _currentIndex == 0);
}

void LittleGameProgress::OnChangeAIProgress(const TimeData& timeData) {
  // Also kept for the pause after this block, whose duraTime is read from here when the block
  // completes.
  _currentTimeData = timeData;
  if (_stopped) return;
  if (LittleGameUIItem* block = Block(_currentIndex)) block->SetFillByAI(timeData, _isRound);
}

void LittleGameProgress::GetAddNum() {
  if (_stopped) return;
  // With 5 for each block, the third block (index 2) ends at 15, and further steps leave the count
  // there until the bar moves on.
  int blockEnd = int((_currentIndex + 1) * _deltaNums);
  CurrentNum = std::min(CurrentNum + 1, blockEnd);
  // The cast gives null when the current display is of another kind; the count then rises without
  // a display being told.
  if (auto* display = dynamic_cast<LittleGameUIManager*>(LittleGameUIBase::Instance()))
    display->OnChangeAILevel();
}

void LittleGameProgress::SetComoleteCallback() {
  if (_stopped) return;
  if (LittleGameUIItem* block = Block(_currentIndex)) block->StopAll();
  // A wait still pending would raise _currentIndex a second time. After the last block there is
  // nothing to pause for, so the new wait is 0.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _currentRoutine =
      StartCoroutine(WaitDuratioTime(_currentIndex + 1 >= int(Items.size()) ? 0 : _currentTimeData.duraTime),
                     "WaitDuratioTime");
}

clay::Routine LittleGameProgress::WaitDuratioTime(float duration) {
  co_await clay::Seconds(duration);
  // StopAll may have come during the wait.
  if (_stopped) co_return;
  ++_currentIndex;
  // Puts the count on the exact block end, whatever the steps on the way added up to: 5 * 3 = 15
  // after three blocks.
  CurrentNum = int(_deltaNums * _currentIndex);
  if (_currentIndex >= int(Items.size())) {
    if (_completeCallback) _completeCallback();
    co_return;
  }
  auto* display = dynamic_cast<LittleGameUIManager*>(LittleGameUIBase::Instance());
  // Each new block starts again at the start pace, until the rubber band changes it.
  TimeData pace = display ? display->CurrentTimeData : _currentTimeData;
  // Kept as well as passed on, since SetComoleteCallback takes the next pause from it.
  _currentTimeData = pace;
  ArmBlock(pace, false);
}

clay::Routine LittleGameProgress::WaitFirstRound(TimeData pace) {
  co_await clay::Seconds(pace.duraTime);
  if (_stopped) co_return;
  if (LittleGameUIItem* block = Block(_currentIndex)) block->SetFillByAI(pace, _isRound);
}

void LittleGameProgress::StopAll() {
  // The flag turns away callbacks that still arrive after the wait and the tween are stopped. The
  // fill and the count stay as they are.
  _stopped = true;
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  if (LittleGameUIItem* block = Block(_currentIndex)) block->StopAll();
}

// ---- the player's bar ----

void LittleGamePlayerProgress::InitPlayerData(float targetNum, std::function<void()> completeCallback,
                                              bool isRound) {
  InitBar(targetNum, std::move(completeCallback), isRound, false);
}

void LittleGamePlayerProgress::StartPlayerProgress() {
  LittleGameUIItem* block = Block(_currentIndex);
  if (!block) return;
  // There is no add callback, since the player's count comes in through SetPlayerProgress. A
  // change of _currentIndex calls for this again, so that the new block can report.
  block->SetCallback(nullptr, clay::Owned(this, [this] { SetItemCompleteCallback(); }));
}

void LittleGamePlayerProgress::SetPlayerProgress(int n) {
  if (IsFull() || _deltaNums <= 0) return;
  int i = _currentIndex;
  float b = _deltaNums;
  int p = CurrentNum;
  if (n >= p) {
    // Stored before the fill, because filling to 1 runs the completion callback inside this call.
    CurrentNum = n;
    // With 5 for each block, a count of 8 in block 1 fills (8 - 5) / 5 = 0.6. One call fills one
    // block at most, so a count past its end is capped at 1.
    Block(i)->SetFillByPlayer(std::min(1.f, (n - i * b) / b), _isRound);
    return;
  }
  // A drop of more than one block is refused and the old count kept, since the code below steps
  // back a single block.
  if (float(p - n) > b) {
    clay::LogError("减值过大！！");
    return;
  }
  CurrentNum = n;
  // The count fell below this block's start: from 11 to 9 with 5 for each block, block 2 empties
  // and block 1 shows (9 - 5) / 5 = 0.8. In the first block there is nowhere to step back to.
  if (n < i * b) {
    Block(i)->SetFillByPlayer(0, false);
    if (i > 0) {
      _currentIndex = i - 1;
      StartPlayerProgress();
      Block(i - 1)->SetFillByPlayer((n - (i - 1) * b) / b, false);
    }
  } else {
    Block(i)->SetFillByPlayer((n - i * b) / b, false);
  }
}

void LittleGamePlayerProgress::SetItemCompleteCallback() {
  ++_currentIndex;
  // Once the bar is full, SetPlayerProgress returns early, so later counts do not reach a block or
  // repeat this callback.
  if (IsFull()) {
    if (_completeCallback) _completeCallback();
    return;
  }
  clay::LogInfo("玩家进度{} {}", _currentIndex, _isRound);
  StartPlayerProgress();
}

// ---- one player's bar in two-player mode ----

void TwoPlayerProgress::InitPlayerData(float targetNum, std::function<void()> completeCallback,
                                       bool isRound) {
  // A wrong number is logged and the setup goes on, with the player's head.
  if (playerCode != 1 && playerCode != 2) clay::LogError("请设置分数条玩家编号：当前编号为{}", playerCode);
  InitBar(targetNum, std::move(completeCallback), isRound, playerCode == 2);
}

void TwoPlayerProgress::StartProgress() {
  LittleGameUIItem* block = Block(_currentIndex);
  if (!block) return;
  block->SetCallback(nullptr, clay::Owned(this, [this] { ItemCompleteCallback(); }));
}

void TwoPlayerProgress::SetProgress(int n) {
  if (IsFull() || _deltaNums <= 0) return;
  int i = _currentIndex;
  float b = _deltaNums;
  int p = CurrentNum;
  CurrentNum = n;
  // A drop of any size is taken here, yet one call steps back one block: from 16 to 8 with 5 for
  // each block, block 3 empties and block 2 gets (8 - 10) / 5, held at 0.
  if (n < p && n < i * b) {
    Block(i)->SetFillByPlayer(0, false);
    if (i == 0) return;
    _currentIndex = i - 1;
    MoveIconTo(i - 1);
    StartProgress();
    Block(i - 1)->SetFillByPlayer(std::max(0.f, (n - (i - 1) * b) / b), false);
    return;
  }
  Block(i)->SetFillByPlayer(std::min(1.f, (n - i * b) / b), _isRound);
}

void TwoPlayerProgress::ItemCompleteCallback() {
  int i = _currentIndex;
  if (IsFull()) return;
  _currentIndex = i + 1;
  if (IsFull()) {
    // Outside rounds the icon already stands on the last block, moved there when the one before it
    // was finished.
    if (_isRound) MoveIconTo(i);
    if (_completeCallback) _completeCallback();
    return;
  }
  // By rounds the icon stands on the block just finished, otherwise on the one about to fill:
  // after block 2 that is 2 or 3.
  MoveIconTo(_isRound ? i : i + 1);
  StartProgress();
}

}  // namespace Pantrovia::LittleGame
