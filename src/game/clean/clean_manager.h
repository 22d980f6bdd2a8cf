#pragma once
// The end-of-day cleaning. After the last customer has gone the restaurant day instantiates the cleaning
// template ("清洁/清洁管理"); this component on its root then runs by itself: the player either cleans
// alone, five small hands-on tasks against a 300-second clock (no clock on the tutorial day), or calls
// the hired cleaner, who does it all at once for free. It ends by handing the tasks done to the day
// (RestaurantManager::DoneClean, exactly once) and destroying its object.
//
//   auto* clean = clay::Object::Instantiate(*ResourcesLoader::LoadCleanManager());  // starts next frame
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Clean {

class CleanStepControlBase;
class CleanerAnimControl;
class CleanerSplitScreenControl;

/// The task list at the side of the screen: one row per task, each row's children 1 to 3 its done mark.
class CleanItemControl : public clay::Component {
 public:
  /// A row's right edge from the screen's left edge, shown and tucked away, and the row's width.
  static constexpr float kRowShownX = 147.5f, kRowHiddenX = -22.5f, kRowWidth = 118;
  std::vector<clay::Ref<clay::Transform>> _cleanItemList;
  int TargetShowItemCount = 5;
  clay::Ref<clay::Component> _layoutGroup;

  void Init(int targetItemCount);
  /// Spins the rows in; with showDoneIndex >= 0 marks that task done. The callback runs once the rows are in.
  void Show(int showDoneIndex, std::function<void()> callback);
  void Hide(bool isSnap);
  /// Cancels the pending calls of the last Show and hides the list.
  void StopAll();

 private:
  clay::Tween _showTween, _callbackTween;

 public:
  BOOST_DESCRIBE_CLASS(CleanItemControl, (clay::Component),
                       (_cleanItemList, TargetShowItemCount, _layoutGroup), (), ())
};

/// The result panel after the clock ran out: a check mark pops in on every task done, the chef speaks,
/// and the panel moves on.
class CleanGradeControl : public clay::Component {
 public:
  std::vector<clay::Ref<clay::Transform>> CleanItemList;

  void Init(int targetCount, int finishCount, std::function<void()> moveOnCallback);

 private:
  int _targetCount = 0, _finishCount = 0;
  std::function<void()> _moveOnCallback;

 public:
  BOOST_DESCRIBE_CLASS(CleanGradeControl, (clay::Component), (CleanItemList), (), ())
};

class CleanManager : public Singleton<CleanManager> {
 public:
  /// How long the cleaning stays after handing over: the restaurant day's fade to black before its
  /// settlement.
  static constexpr float kHandOverSeconds = 0.5f;

  static constexpr int kTargetFinishCount = 5;

  clay::Ref<clay::Object> ChooseCleanWayPanel;
  clay::Ref<CommonUIButtonBase> CleanBySelfBtn;
  clay::Ref<CommonUIButtonBase> CleanByCleanerFreeBtn;
  clay::Ref<CommonUIButtonBase> UseCleanerBtn;
  clay::Ref<clay::Object> CleanBySelfPanel;
  clay::Ref<CleanItemControl> _cleanItemControl;
  clay::Ref<clay::Object> CleanGradePanel;
  clay::Ref<CleanGradeControl> _cleanGradeControl;
  clay::Ref<clay::Object> CleanByCleanerPanel;
  clay::Ref<CleanerSplitScreenControl> _cleanerSplitScreenControl;
  clay::Ref<clay::Object> BlackBg;
  clay::Ref<clay::Transform> TimeBoard;
  int TimeAmount = 300;
  /// End and start width of the clock bar.
  glm::vec2 ProgressBarRange{17, 257};
  clay::Ref<clay::Text> TimeCounter;
  clay::Ref<clay::RectTransform> ProgressBar;
  clay::Ref<clay::Object> ShineRedEffect;
  /// Children 0 and 1: start and end pose of the closing camera sweep.
  clay::Ref<clay::Transform> CameraMovePath;
  clay::Ref<clay::Object> CleanEffect;
  clay::Ref<clay::Camera> UICamera;
  /// The first task starts only after the task-list introduction (the tutorial day sets it).
  bool IsGuideCleanCout = false;
  /// Self-cleaning has stopped; steps test it before setting themselves up.
  bool IsStopClean = false;

  void Start() override;

  void OnChooseCleanBySelf();
  void OnClickCleanerHead();
  void OnClickUseCleanerBtn();
  /// The done callback every step gets in its Init.
  void OnCleanStepDone(CleanType type);

  // What the day and tests read.
  CleanType CurrentCleanType() const { return _currentCleanType; }
  int FinishCount() const { return _finishCount; }
  bool IsTimeOut() const { return _isTimeOut; }
  bool IsNeedCountTime() const { return _isNeedCountTime; }
  CleanStepControlBase* CurrentStep() const { return _currentCleanStep.Get(); }

 private:
  void OpenChoosePanel();
  void StartCleanStep();
  void StartCleanByCleaner();
  void EndSelfClean();
  void ShowGrade();
  void CameraSweep();
  void MoveOn();
  void DestroyCurrentStep(bool quit);
  clay::Routine CountTime();
  bool IsMale() const;

  bool _isTimeOut = false;
  bool _isNeedCountTime = false;
  bool _isUseFreeCleaner = false;
  bool _isUseCleanerDuaringSelfClean = false;
  bool _isHandedOver = false;
  CleanType _currentCleanType = CleanType::擦盘子;
  int _finishCount = 0;
  int _targetFinishCount = kTargetFinishCount;
  clay::Ref<CleanStepControlBase> _currentCleanStep;
  clay::Ref<CleanerAnimControl> _cleanAnimControl;
  clay::Tween _nextStepCall;

 public:
  BOOST_DESCRIBE_CLASS(CleanManager, (clay::Component),
                       (ChooseCleanWayPanel, CleanBySelfBtn, CleanByCleanerFreeBtn, UseCleanerBtn,
                        CleanBySelfPanel, _cleanItemControl, CleanGradePanel, _cleanGradeControl,
                        CleanByCleanerPanel, _cleanerSplitScreenControl, BlackBg, TimeBoard, TimeAmount,
                        ProgressBarRange, TimeCounter, ProgressBar, ShineRedEffect, CameraMovePath,
                        CleanEffect, UICamera, IsGuideCleanCout, IsStopClean),
                       (), (_isTimeOut, _isNeedCountTime, _finishCount))
};

}  // namespace Pantrovia::Clean
