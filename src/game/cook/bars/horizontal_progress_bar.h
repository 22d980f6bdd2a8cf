#pragma once
// The dial: an arc of four coloured sectors and a needle, the bar of the heat steps. The needle speeds up
// while the player stirs, shakes or holds, and slows back over a time set by the cooker's grade. Three
// extra needles serve its variants: the up needle for the second side of food that is turned over
// ("上下游标"), a faster seasoning needle ("调料") and a stirring needle ("搅拌").
#include <boost/describe.hpp>

#include "game/cook/bars/cook_progress_bar_base.h"

namespace Pantrovia::Cook {

class HorizontalProgressBar : public CookProgressBarBase {
 public:
  clay::Ref<clay::Transform> CenterOfCircle;
  clay::Ref<ProgressBarPointer> UpPointer;
  clay::Ref<ProgressBarPointer> StirPointer;
  clay::Ref<ProgressBarPointer> SeasonPointer;
  /// Seconds the needle takes to slow back to normal, by cooker grade A to D.
  glm::vec4 LevelSpeedChangeDuraion{1.5f, 1, 0.6f, 0.1f};

  void OnAwake() override;
  bool FitsTheScreen() const override { return true; }
  void Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar, clay::Transform* lookAtCamera,
            glm::vec4 resetColorWeights) override;
  void SetSpeedUp() override;
  void SetListenToPointHalfGreen() override;
  void SetCanCauseFire(std::function<void()> moveToEnd, std::function<void()> almostMoveToEnd,
                       std::function<void()> allClear) override;
  void SetWhiteLines() override;
  void StartProgerss() override;
  void PauseProgress() override;
  void MoveToPercent(float percent, float duration, bool isSerious) override;
  void UpdataUIBar() override;
  void UpdateUIBarColor() override;
  float GetScore() const override;
  void ScalePointer() override;
  void StopScalePointer() override;
  void OnDone() override;
  bool CheckDoneButtonCanCallback() const override;
  void PlayWaitToPointGreenVoice() override;

  /// The player acts: the current needle runs at its fast speed with its effect.
  void MoveFaster();
  /// The player lets go: the needle slows back over the cooker grade's time.
  void MoveNormal();
  /// Turns the food over: the other needle becomes current (and runs when `isMove`).
  void SwitchPointer(bool isMove);
  BarBlockColor GetPointColor() const;
  void SetUpPointerStartColorCallback(std::function<void(BarBlockColor)> callback);
  void StopSeasonPointer();
  void HoldBackStirPointer();
  void GoOnStirPointer();
  ProgressBarPointer* CurrentPointer() const { return _currentPointer.Get(); }

 private:
  clay::Routine WaitToRestartStirPointer();
  void RouteFireTo(ProgressBarPointer& pointer);

  clay::Ref<ProgressBarPointer> _currentPointer;
  bool _isMoveBack = false;
  bool _isNeedCountTime = false;
  bool _isYieldStirPointer = false;

 public:
  BOOST_DESCRIBE_CLASS(HorizontalProgressBar, (CookProgressBarBase),
                       (CenterOfCircle, UpPointer, StirPointer, SeasonPointer, LevelSpeedChangeDuraion), (),
                       ())
};

}  // namespace Pantrovia::Cook
