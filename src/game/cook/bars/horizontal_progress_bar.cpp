/*
 * Extends the common bar flow to a dial that can carry a second needle beside the regular one,
 * plus a separate stir needle. The bar type stored by the base Init decides which needles take
 * part in starting, pausing and scoring. _currentPointer marks the needle in use: speed changes go
 * to it, and SwitchPointer passes that role between the regular and the up needle. Two-needle
 * types score the mean of both colours. The stir needle has its own pair of calls, one to send it
 * back and one to let it go on, sometimes after a wait.
 */
#include "game/cook/bars/horizontal_progress_bar.h"

#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/cook_resources.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/cook_step_item_bar_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
// The seasoning needle runs the bar in 40 % of its time.
constexpr float kSeasonTimeFactor = 0.4f;
// The pointer heads of both needles of a two-pointer dial.
constexpr glm::vec2 kTwoPointerHead{45, 29};
constexpr float kStirRestartWait = 2;
constexpr const char* kStirWait = "WaitToRestartStirPointer";
}  // namespace

void HorizontalProgressBar::OnAwake() {
  if (_colorBlockControl) _colorBlockControl->BarDirection = ProgressBarDirection::横;
  // The extra needles start hidden; Init shows the one its bar type calls for.
  for (auto* p : {UpPointer.Get(), StirPointer.Get(), SeasonPointer.Get()})
    if (p) p->GetObject().SetActive(false);
  for (auto* p : {RegularPoinoter.Get(), UpPointer.Get(), StirPointer.Get(), SeasonPointer.Get()})
    if (p) p->BarDirection = ProgressBarDirection::横;
}

void HorizontalProgressBar::Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar,
                                 clay::Transform* lookAtCamera, glm::vec4 resetColorWeights) {
  // Comes first because the switch below relies on its results: the starting colour for the second
  // needle and the TotalTime that is added to. It already calls overrides of this class, before
  // _currentPointer is set.
  CookProgressBarBase::Init(data, uiBar, lookAtCamera, resetColorWeights);
  auto report =
      clay::Owned(this, [this](ProgressBarPointer* p, float percent) { UpdatePointerGrade(p, percent); });
  switch (data.BarType) {
    case ProgressBarType::调料:
      HideDoneButton();
      if (SeasonPointer) {
        SeasonPointer->GetObject().SetActive(true);
        // A bar time of 20 gives the seasoning needle 8, so it arrives well before the regular
        // one.
        SeasonPointer->SetMoveDuration(data.Time * kSeasonTimeFactor);
        SeasonPointer->SetMovingCallback(report);
        SeasonPointer->SetPointColor(CurrentColor());
      }
      break;
    case ProgressBarType::上下游标:
      if (UpPointer) {
        UpPointer->GetObject().SetActive(true);
        // The second side: "F" when the bar's id has none, else "S" or "F" at random.
        std::string id = data.ID.substr(0, 3);
        // An ID of "101" leads to "101F"; an ID of "101F" leads to "101S" or "101F". The row found
        // this way supplies the up needle's duration.
        bool hasF = data.ID.find('F') != std::string::npos;
        id += !hasF ? "F" : (clay::Random::Range(0, 2) == 0 ? "S" : "F");
        ProgressBarDataItem up = CookResources::LoadProgressDataItem(id);
        UpPointer->SetMoveDuration(up.Time);
        UpPointer->SetPointColor(CurrentColor());
        for (auto* p : {RegularPoinoter.Get(), UpPointer.Get()}) {
          // The head is looked for as the first child of the first child; a needle built otherwise
          // keeps its size.
          if (!p || p->GetObject().ChildCount() == 0 || p->GetObject().Child(0).ChildCount() == 0) continue;
          if (auto* head = p->GetObject().Child(0).Child(0).GetComponent<clay::RectTransform>())
            head->SetSizeDelta(kTwoPointerHead);
        }
        // Bars of 10 and 8 give a TotalTime of 18. PointerTime is left at the regular needle's 10.
        TotalTime += up.Time;
      }
      break;
    case ProgressBarType::简单起锅隐藏:
      HideDoneButton();
      break;
    default:
      break;
  }
  _currentPointer = RegularPoinoter;
  // The strip begins with the regular needle's own time, not the sum, since it follows one needle
  // at a time and SwitchBar later gives it the other's time.
  InitUIBar(RegularPoinoter ? RegularPoinoter->TotalTime : TotalTime);
}

void HorizontalProgressBar::SetSpeedUp() {
  CookProgressBarBase::SetSpeedUp();
  if (BarType() == ProgressBarType::上下游标 && UpPointer)
    UpPointer->SetSpeedUpTimes(SpeedUpTimes[int(_cookerLevel) & 3]);
}

void HorizontalProgressBar::SetListenToPointHalfGreen() {
  CookProgressBarBase::SetListenToPointHalfGreen();
  // Reached from the base Init, where the type is already stored. The up needle's threshold is a
  // fixed step past the start of green: a start at 0.4 gives 0.45.
  if (BarType() != ProgressBarType::上下游标 || !UpPointer) return;
  UpPointer->SetMoveToHalfGreenCallback(
      GetColorStartPercent(BarBlockColor::绿) + 0.05f,
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointHalfGreen(p); }));
}

// Gives a needle the same three handlers as the regular one, so whichever needle reaches an event
// raises the same callbacks.
void HorizontalProgressBar::RouteFireTo(ProgressBarPointer& pointer) {
  pointer.SetMoveToEndCallback(
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointerMoveToEnd(p); }),
      clay::Owned(this, [this](ProgressBarPointer* p) { OnPointerAlmostMoveToEnd(p); }),
      clay::Owned(this, [this](ProgressBarPointer* p) { OnAllClear(p); }));
}

void HorizontalProgressBar::SetCanCauseFire(std::function<void()> moveToEnd,
                                            std::function<void()> almostMoveToEnd,
                                            std::function<void()> allClear) {
  // The base takes over the callbacks by move, so the up needle must be connected through the
  // handlers, which read the stored copies.
  CookProgressBarBase::SetCanCauseFire(std::move(moveToEnd), std::move(almostMoveToEnd), std::move(allClear));
  if (BarType() == ProgressBarType::上下游标 && UpPointer) RouteFireTo(*UpPointer);
}

void HorizontalProgressBar::SetWhiteLines() {
  for (size_t i = 0; i < WhiteLineList.size() && i < 3; ++i)
    if (clay::Transform* line = WhiteLineList[i].Get()) {
      glm::vec3 e = line->LocalEulerAngles();
      // On the dial a separator is turned to its place, so the layout's grade value is used as an
      // angle about z and the other two angles are kept.
      line->SetLocalEulerAngles({e.x, e.y, _layout.gradeValues[i]});
    }
}

void HorizontalProgressBar::StartProgerss() {
  switch (BarType()) {
    case ProgressBarType::上下游标:
      if (UpPointer) {
        // Connected here and not in Init, so the up needle's reports begin to count once the
        // progress is started.
        UpPointer->SetMovingCallback(clay::Owned(
            this, [this](ProgressBarPointer* p, float percent) { UpdatePointerGrade(p, percent); }));
      }
      // The base would set the regular needle moving, so with the up needle in use this branch
      // starts that one alone and returns.
      if (_currentPointer && _currentPointer == UpPointer) {
        if (RegularPoinoter) RegularPoinoter->StopMove();
        UpPointer->StartMove();
        return;
      }
      CookProgressBarBase::StartProgerss();
      return;
    case ProgressBarType::调料:
      CookProgressBarBase::StartProgerss();
      // Both needles of a seasoning bar run together, unlike the two-needle type, where one rests
      // while the other moves.
      if (SeasonPointer) SeasonPointer->StartMove();
      return;
    default:
      CookProgressBarBase::StartProgerss();
  }
}

void HorizontalProgressBar::PauseProgress() {
  // Both needles are halted whichever is in use; StartProgerss later picks the right one from
  // _currentPointer.
  CookProgressBarBase::PauseProgress();
  if (BarType() == ProgressBarType::调料 && SeasonPointer) SeasonPointer->StopMove();
  if (BarType() == ProgressBarType::上下游标 && UpPointer) UpPointer->StopMove();
}

void HorizontalProgressBar::MoveToPercent(float percent, float duration, bool isSerious) {
  CookProgressBarBase::MoveToPercent(percent, duration, isSerious);
  if (!UpPointer) return;
  if (isSerious)
    UpPointer->MoveToPercent(percent, duration);
  else
    UpPointer->JustMoveToPercent(percent, duration);
}

void HorizontalProgressBar::UpdataUIBar() {
  switch (BarType()) {
    case ProgressBarType::上下游标:
      // Reports can come from either needle, but the strip shows the one in use, so the percent is
      // taken from there and not from the reporting needle.
      if (auto* bar = UiBar(); bar && _currentPointer) bar->UpdateBar(_currentPointer->CurrentPercent);
      return;
    case ProgressBarType::普通:
    case ProgressBarType::简单起锅隐藏:
    case ProgressBarType::调料:
    case ProgressBarType::搅拌:
      CookProgressBarBase::UpdataUIBar();
      return;
  }
}

void HorizontalProgressBar::UpdateUIBarColor() {
  // The strip keeps the history of the needle in use, not the bar's own colour.
  if (auto* bar = UiBar(); bar && _currentPointer) bar->RecountScore(_currentPointer->PointColor());
}

// Scores by the colours under the needles. If the two were worth 100 and 60 the result would be
// 80; a missing second needle counts as 0, so 100 alone would give 50.
float HorizontalProgressBar::GetScore() const {
  float regular = RegularPoinoter ? GetLevelScore(RegularPoinoter->PointColor()) : 0;
  switch (BarType()) {
    case ProgressBarType::普通:
    case ProgressBarType::简单起锅隐藏:
    case ProgressBarType::搅拌:
      return regular;
    case ProgressBarType::上下游标:
      return (regular + (UpPointer ? GetLevelScore(UpPointer->PointColor()) : 0)) * 0.5f;
    case ProgressBarType::调料:
      return (regular + (SeasonPointer ? GetLevelScore(SeasonPointer->PointColor()) : 0)) * 0.5f;
  }
  return 0;
}

void HorizontalProgressBar::ScalePointer() {
  CookProgressBarBase::ScalePointer();
  if (UpPointer) UpPointer->Scale();
}

void HorizontalProgressBar::StopScalePointer() {
  CookProgressBarBase::StopScalePointer();
  if (UpPointer) UpPointer->StopScale();
}

void HorizontalProgressBar::OnDone() {
  // The base makes the same test, but it has to come here too: otherwise a refused press would
  // already have stopped the extra needles.
  if (KitchenGuide::IsNeedGuide() && !CheckDoneButtonCanCallback()) {
    PlayWaitToPointGreenVoice();
    return;
  }
  // A pending wait would start the stir needle again after Done.
  StopCoroutine(kStirWait);
  _isYieldStirPointer = false;
  // Stopped before the base reads the score, so both needles are at rest when their colours are
  // compared.
  for (auto* p : {UpPointer.Get(), StirPointer.Get(), SeasonPointer.Get()})
    if (p) p->StopMove();
  CookProgressBarBase::OnDone();
}

bool HorizontalProgressBar::CheckDoneButtonCanCallback() const {
  // With two needles, both must stand on green before the guide accepts Done.
  if (BarType() == ProgressBarType::上下游标)
    return RegularPoinoter && UpPointer && RegularPoinoter->PointColor() == BarBlockColor::绿 &&
           UpPointer->PointColor() == BarBlockColor::绿;
  return CookProgressBarBase::CheckDoneButtonCanCallback();
}

void HorizontalProgressBar::PlayWaitToPointGreenVoice() {
  if (BarType() != ProgressBarType::上下游标) {
    CookProgressBarBase::PlayWaitToPointGreenVoice();
    return;
  }
  const char* key = KitchenGuide::ChefSex() == KitchenGuide::CharacterSex::女 ? AudioKeys::Voice::v01071
                                                                              : AudioKeys::Voice::v01050;
  if (!AudioPlayManager::IsPlayingHumanVoice(key)) AudioPlayManager::PlayHumanVoiceSound(key, true);
}

void HorizontalProgressBar::MoveFaster() {
  if (_currentPointer) _currentPointer->MoveFaster(true, 0);
}

void HorizontalProgressBar::MoveNormal() {
  if (!_currentPointer) return;
  int grade = int(_cookerLevel);
  // A grade outside 0..3 falls back to 0 and so never reads past the table.
  _currentPointer->MoveNormal(grade >= 0 && grade <= 3 ? LevelSpeedChangeDuraion[grade] : 0);
}

// Hands control to the other needle, stopping the old one first. With isMove false neither needle
// runs until StartProgerss starts the new current one. The index passed to the strip is 1 for the
// up needle and 0 for the regular one.
void HorizontalProgressBar::SwitchPointer(bool isMove) {
  if (!RegularPoinoter || !UpPointer) return;
  int index = 0;
  if (_currentPointer == RegularPoinoter) {
    RegularPoinoter->StopMove();
    if (isMove) UpPointer->StartMove();
    _currentPointer = UpPointer;
    index = 1;
  } else {
    UpPointer->StopMove();
    if (isMove) RegularPoinoter->StartMove();
    _currentPointer = RegularPoinoter;
  }
  if (auto* bar = UiBar()) bar->SwitchBar(_currentPointer->TotalTime, index, _currentPointer->PointColor());
  // Each needle keeps its own grade, so the flash must move to the block under the new needle; no
  // grade change would report it.
  ShineColor(_currentPointer->Grade);
}

BarBlockColor HorizontalProgressBar::GetPointColor() const {
  return _currentPointer ? _currentPointer->PointColor() : BarBlockColor::绿;
}

void HorizontalProgressBar::SetUpPointerStartColorCallback(std::function<void(BarBlockColor)> callback) {
  if (UpPointer) UpPointer->SetStartPointColorCallback(std::move(callback));
}

void HorizontalProgressBar::StopSeasonPointer() {
  if (SeasonPointer) SeasonPointer->StopMove();
}

void HorizontalProgressBar::HoldBackStirPointer() {
  // The flag makes repeated calls harmless: the needle is sent back once until GoOnStirPointer
  // clears it.
  if (!_isMoveBack && StirPointer) {
    _isMoveBack = true;
    StirPointer->MoveBack();
  }
  // Cancels a restart that is still waiting, which would otherwise send the needle forward while
  // it is being held back.
  if (_isYieldStirPointer) {
    StopCoroutine(kStirWait);
    _isYieldStirPointer = false;
  }
}

void HorizontalProgressBar::GoOnStirPointer() {
  // Has an effect after HoldBackStirPointer; without it the needle is not being held and is left
  // as it is.
  if (!_isMoveBack) return;
  _isMoveBack = false;
  if (_isNeedCountTime) {
    // An earlier wait is dropped first, so two waits cannot run side by side under the same name.
    StopCoroutine(kStirWait);
    StartCoroutine(WaitToRestartStirPointer(), kStirWait);
  } else if (StirPointer) {
    StirPointer->StartMove();
  }
}

clay::Routine HorizontalProgressBar::WaitToRestartStirPointer() {
  _isYieldStirPointer = true;
  co_await clay::Seconds(kStirRestartWait);
  if (StirPointer) StirPointer->StartMove();
  // Cleared when the wait has run its full 2 seconds, so later releases start the needle at once.
  // A wait cut short by HoldBackStirPointer leaves it set, and the next release waits the whole
  // time again.
  _isNeedCountTime = false;
  _isYieldStirPointer = false;
}

}  // namespace Pantrovia::Cook
