/*
 * Runs the cleaning from the choice of who cleans to the hand-over to the restaurant day. Cleaning
 * alone goes through StartCleanStep and OnCleanStepDone task by task, until EndSelfClean finds
 * enough tasks done or the time up; the cleaner's way replaces the tasks with a timed split-screen
 * show. Both end in MoveOn, by way of the result panel or the camera sweep. Much of this waits on
 * delayed calls and tweens, so flags such as IsStopClean, _isTimeOut and _isHandedOver are checked
 * again when a call arrives, to keep a late one from restarting what has ended.
 */
#include "game/clean/clean_manager.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/log/ulog.h"
#include "game/clean/clean_day.h"
#include "game/clean/clean_step_control_base.h"
#include "game/clean/cleaner_anim_control.h"
#include "game/clean/cleaner_split_screen_control.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/position/object_position.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Clean {

using Tovaro::ULog;

namespace {

void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

void SetButtonShown(const clay::Ref<CommonUIButtonBase>& b, bool shown) {
  if (b) b->GetObject().SetActive(shown);
}

}  // namespace

// ---- the task list ----

void CleanItemControl::Init(int targetItemCount) {
  TargetShowItemCount = targetItemCount;
  // With a target of 3, rows 0 to 2 stay and any further ones are hidden.
  for (size_t i = 0; i < _cleanItemList.size(); ++i)
    if (_cleanItemList[i]) _cleanItemList[i]->GetObject().SetActive(int(i) < targetItemCount);
  // The rows keep the places the layout gave them while they are animated.
  clay::DelayedCall(this, 0.f, [this] {
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
  });
}

void CleanItemControl::Show(int showDoneIndex, std::function<void()> callback) {
  GetObject().SetActive(true);
  int n = std::min<int>(TargetShowItemCount, int(_cleanItemList.size()));
  for (int i = 0; i < n; ++i) {
    auto* row = _cleanItemList[i].Get();
    if (!row) continue;
    clay::Tweens::Kill(row);
    if (auto* rect = dynamic_cast<clay::RectTransform*>(row)) {
      // A Hide still under way would go on pulling the row off the screen, so its tween is stopped
      // before the row is put back at its shown place.
      clay::Tweens::Kill(rect);
      rect->SetAnchoredPosition({kRowShownX, rect->AnchoredPosition().y});
    }
    row->SetLocalScale(glm::vec3(0));
    row->SetLocalEulerAngles(glm::vec3(0));
    clay::Tween::LocalRotate(*row, {360, 0, 0}, 0.3f, clay::RotateMode::FastBeyond360).SetDelay(0.1f * i);
    clay::Tween::Scale(*row, 1.f, 0.3f).SetEase(clay::Ease::OutBack).SetDelay(0.1f * i);
  }
  if (showDoneIndex >= 0 && showDoneIndex < int(_cleanItemList.size())) {
    _showTween.Kill();
    // Held as a Ref rather than a pointer, since the row may be gone by the time the mark is due.
    clay::Ref<clay::Transform> row = _cleanItemList[showDoneIndex];
    _showTween = clay::DelayedCall(this, (n - 1) * 0.2f, [row] {
      if (!row || row->GetObject().ChildCount() < 4) return;
      auto& o = row->GetObject();
      o.Child(1).SetActive(true);
      auto& mark = o.Child(2).GetTransform();
      o.Child(2).SetActive(true);
      mark.SetLocalScale(glm::vec3(0));
      clay::Tween::Scale(mark, 1.f, 0.3f).SetEase(clay::Ease::OutBack, 3);
      o.Child(3).SetActive(true);
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19017);
    });
  }
  // A new Show drops the callback of the one before it, so only the latest gets to run.
  _callbackTween.Kill();
  _callbackTween = clay::DelayedCall(this, (n - 1) * 0.05f, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void CleanItemControl::Hide(bool isSnap) {
  for (auto& row : _cleanItemList) {
    auto* rect = dynamic_cast<clay::RectTransform*>(row.Get());
    if (!rect) continue;
    clay::Tweens::Kill(rect);
    if (isSnap)
      rect->SetAnchoredPosition({kRowHiddenX, rect->AnchoredPosition().y});
    else
      clay::Tween::AnchorPosAxis(*rect, 0, kRowHiddenX, 0.3f).SetDelay(0.1f);
  }
}

void CleanItemControl::StopAll() {
  // Both timers must go, or a pending callback could still lead on to the next task after the list
  // has been put away.
  _showTween.Kill();
  _callbackTween.Kill();
  GetObject().SetActive(false);
}

// ---- the result panel ----

void CleanGradeControl::Init(int targetCount, int finishCount, std::function<void()> moveOnCallback) {
  _targetCount = targetCount;
  _finishCount = finishCount;
  _moveOnCallback = std::move(moveOnCallback);
  for (size_t i = 0; i < CleanItemList.size(); ++i) {
    auto* row = CleanItemList[i].Get();
    if (!row) continue;
    auto& o = row->GetObject();
    o.SetActive(int(i) < targetCount);
    if (o.ChildCount() >= 4) {
      // With 3 of 5 finished, rows 3 and 4 show child 2 at once, while child 3 of rows 0 to 2
      // grows in later. Rows with fewer than four children are left alone here and below.
      o.Child(2).SetActive(int(i) >= finishCount);
      o.Child(3).GetTransform().SetLocalScale(glm::vec3(0));
    }
  }
  clay::DelayedCall(this, 1.5f, [this] {
    for (int i = 0; i < _finishCount && i < int(CleanItemList.size()); ++i) {
      auto* row = CleanItemList[i].Get();
      if (!row || row->GetObject().ChildCount() < 4) continue;
      clay::Tween::Scale(row->GetObject().Child(3).GetTransform(), 1.f, 0.3f)
          .SetEase(clay::Ease::OutBack)
          .SetDelay(0.1f * i)
          .OnStart([] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19005); });
    }
    // The voice starts along with the last finished row or after it: three finished tasks give 0.4
    // s, one or none gives no wait.
    float voiceAt = _finishCount > 1 ? 0.2f * (_finishCount - 1) : 0.f;
    clay::DelayedCall(this, voiceAt, [this] {
      bool male = CleanDay::ChefSex() == Configs::Character::CharacterSex::男;
      float length =
          AudioPlayManager::PlayHumanVoiceSound(male ? AudioKeys::Voice::v04004 : AudioKeys::Voice::v04006);
      clay::DelayedCall(this, length + 0.1f, [this] {
        // Taken out of the member before it is called, so it can run only once; the panel then
        // destroys its own object.
        auto moveOn = std::move(_moveOnCallback);
        _moveOnCallback = nullptr;
        if (moveOn) moveOn();
        clay::Object::Destroy(&GetObject());
      });
    });
  });
}

// ---- the activity ----

bool CleanManager::IsMale() const { return CleanDay::ChefSex() == Configs::Character::CharacterSex::男; }

// Sets the panels to their opening state and picks the way in. An ordinary day opens the choice
// and will count time; the tutorial day skips the choice and goes straight to cleaning alone.
void CleanManager::Start() {
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM03_1, 0, 0.2f, true);
  _targetFinishCount = kTargetFinishCount;
  if (_cleanItemControl) _cleanItemControl->Init(_targetFinishCount);
  if (CleanBySelfBtn) CleanBySelfBtn->onClick.Add(clay::Owned(this, [this] { OnChooseCleanBySelf(); }));
  if (UseCleanerBtn) UseCleanerBtn->onClick.Add(clay::Owned(this, [this] { OnClickUseCleanerBtn(); }));
  SetButtonShown(UseCleanerBtn, false);
  SetActive(CleanGradePanel, false);
  SetActive(BlackBg, false);
  SetActive(ShineRedEffect, false);
  SetActive(CleanEffect, false);
  if (TimeBoard) TimeBoard->GetObject().SetActive(false);
  if (!CleanDay::IsTutorialDay()) {
    _isNeedCountTime = true;
    OpenChoosePanel();
    return;
  }
  // Must be set before OnChooseCleanBySelf: the first task reads it to hold back its start for the
  // explanation, and the clock is not started while it is set.
  IsGuideCleanCout = true;
  SetActive(ChooseCleanWayPanel, false);
  CleanDay::HideEconomy(false);
  OnChooseCleanBySelf();
}

void CleanManager::OpenChoosePanel() {
  _isUseFreeCleaner = true;
  if (CleanByCleanerFreeBtn) {
    // Cleared first, so that opening the panel again does not leave two listeners on the button.
    CleanByCleanerFreeBtn->onClick.Clear();
    CleanByCleanerFreeBtn->onClick.Add(clay::Owned(this, [this] { OnClickCleanerHead(); }));
  }
  SetButtonShown(CleanByCleanerFreeBtn, true);
  AudioPlayManager::PlayHumanVoiceSound(IsMale() ? AudioKeys::Voice::v03113 : AudioKeys::Voice::v03114);
  SetActive(ChooseCleanWayPanel, true);
  SetActive(CleanBySelfPanel, false);
  SetActive(CleanByCleanerPanel, false);
}

void CleanManager::OnClickCleanerHead() {
  // The free cleaner can be taken once; choosing to clean alone also uses up the offer.
  if (!_isUseFreeCleaner || _isHandedOver) return;
  _isUseFreeCleaner = false;
  StartCleanByCleaner();
}

void CleanManager::OnChooseCleanBySelf() {
  // An active self-cleaning panel means the choice was already made, so a second press does not
  // start the first task twice.
  if (IsStopClean || (CleanBySelfPanel && CleanBySelfPanel->ActiveSelf())) return;
  if (_isNeedCountTime) {
    if (_targetFinishCount > 1) CollectingManager::SendEvent(EventCollectType::有清洁工按钮时关闭按钮_点击);
    CollectingManager::SendEvent(EventCollectType::计时条件下自己打扫_进入);
  }
  _isUseFreeCleaner = false;
  AudioPlayManager::StopHuamnVoice();
  SetActive(ChooseCleanWayPanel, false);
  SetActive(CleanBySelfPanel, true);
  // At level 0 the button that calls the cleaner midway stays hidden.
  if (CleanDay::Level() != 0) {
    CleanDay::HideEconomy(false);
    SetButtonShown(UseCleanerBtn, true);
    CollectingManager::SendEvent(EventCollectType::自己打扫右上角助手打扫按钮_展示);
  }
  StartCleanStep();
  if (_isNeedCountTime) {
    if (TimeCounter) TimeCounter->text = std::to_string(TimeAmount);
    if (!IsGuideCleanCout) {
      if (TimeBoard) TimeBoard->GetObject().SetActive(true);
      StartCoroutine(CountTime(), "CountTime");
    }
  }
}

void CleanManager::DestroyCurrentStep(bool quit) {
  if (!_currentCleanStep) return;
  // Only an early end tells the step to quit; when the next task replaces a finished one, the step
  // is destroyed without it.
  if (quit) _currentCleanStep->QuitClean();
  clay::Object::Destroy(&_currentCleanStep->GetObject());
  _currentCleanStep = nullptr;
}

void CleanManager::StartCleanStep() {
  int index = int(_currentCleanType);
  // Poses are named by the task's number, so the task with value 2 looks for 清洁2. A pose the rig
  // does not have changes nothing here, and the task's own camera point is used further down.
  CleanDay::SetCameraInfo(fmt::format("清洁{}", index));
  CleanDay::OpenPropCamera(false);
  DestroyCurrentStep(false);
  auto step = ResourcesLoader::LoadCleanStep(_currentCleanType);
  if (!step) {
    ULog::Error("清洁: no step template for", Utility::EnumName(_currentCleanType));
    return;
  }
  clay::Object* made = clay::Object::Instantiate(*step);
  _currentCleanStep = made->GetComponent<CleanStepControlBase>();
  if (!_currentCleanStep) {
    ULog::Error("清洁: the step template has no step component:", made->Name());
    return;
  }
  // A task the restaurant camera has no pose for frames itself.
  if (!CleanDay::HasPose(fmt::format("清洁{}", index)) && _currentCleanStep->CameraPoint) {
    if (clay::Camera* camera = CleanDay::MainCamera()) {
      auto& cam = camera->GetObject().GetTransform();
      // A camera tween still running would overwrite the place set here.
      clay::Tweens::Kill(&cam);
      cam.SetPosition(_currentCleanStep->CameraPoint->Position());
      cam.SetRotation(_currentCleanStep->CameraPoint->Rotation());
      camera->fieldOfView = _currentCleanStep->CameraFieldOfView;
    }
  }
  _currentCleanStep->Init(_currentCleanType,
                          clay::Owned(this, [this](CleanType type) { OnCleanStepDone(type); }));
  // Outside the explanation the task begins at once. In the explanation it begins only after the
  // list has been shown, the spotlight set and the voice heard.
  if (!IsGuideCleanCout) {
    _currentCleanStep->StartClean();
    return;
  }
  clay::DelayedCall(this, 0.3f, [this] {
    if (!_cleanItemControl) return;
    _cleanItemControl->Show(-1, clay::Owned(this, [this] {
      // The hole frames the rows' middle with a margin round them (the rows are 118 wide, their right
      // edge at kRowShownX from the screen's edge).
      glm::vec3 listAt = _cleanItemControl->GetObject().GetTransform().TransformPoint(
          {CleanItemControl::kRowShownX - CleanItemControl::kRowWidth / 2, 0, 0});
      // The list's screen point through the canvas it is drawn on, whatever that canvas's mode.
      glm::vec2 screen(listAt);
      if (auto* canvas = clay::Canvas::Of(_cleanItemControl->GetObject()))
        screen = canvas->WorldToScreen(listAt);
      else if (UICamera)
        screen = glm::vec2(UICamera->WorldToScreenPoint(listAt));
      // The height follows the number of rows: five give 118 * 5 + 40 = 630.
      CleanDay::SetGuideMask(screen, CleanItemControl::kRowWidth + 42, 118.f * _targetFinishCount + 40);
      std::string voice;
      // Only targets of 5, 3 and 2 have a voice; for any other count the spotlight stays for just
      // 0.1 s.
      if (_targetFinishCount == 5) voice = IsMale() ? AudioKeys::Voice::v01059 : AudioKeys::Voice::v01080;
      if (_targetFinishCount == 3) voice = IsMale() ? AudioKeys::Voice::v03081 : AudioKeys::Voice::v03090;
      if (_targetFinishCount == 2) voice = IsMale() ? AudioKeys::Voice::v03080 : AudioKeys::Voice::v03089;
      float length = voice.empty() ? 0 : AudioPlayManager::PlayHumanVoiceSound(voice);
      clay::DelayedCall(this, length + 0.1f, [this] {
        CleanDay::HideGuideMask();
        _cleanItemControl->Hide(false);
        // Self-cleaning may have ended while the voice played, so the step is checked again before
        // it starts.
        if (_currentCleanStep && !IsStopClean) _currentCleanStep->StartClean();
        // Cleared only now, so later tasks start without the explanation, and CleanIdleHint, which
        // holds back while it is set, can begin its wait.
        IsGuideCleanCout = false;
        CleanDay::SetLastGuideCleanCount(_targetFinishCount);
      });
    }));
  });
}

void CleanManager::OnCleanStepDone(CleanType type) {
  // A step finishing after self-cleaning stopped changes nothing.
  if (IsStopClean) return;
  ++_finishCount;
  ULog::Error(fmt::format("{}完成！！！当前完成数{}", Utility::EnumName(type), _finishCount));
  // The last task goes straight to the end; the list is shown only between tasks.
  if (_finishCount >= _targetFinishCount) {
    EndSelfClean();
    return;
  }
  if (!_cleanItemControl) return;
  // The count was just raised, so the first finished task marks row 0. The flags are checked when
  // the list calls back and again 1.5 s later, because the time may run out or the cleaner be
  // called in either gap.
  _cleanItemControl->Show(_finishCount - 1, clay::Owned(this, [this] {
                            if (_isTimeOut || _isUseCleanerDuaringSelfClean) return;
                            _nextStepCall = clay::DelayedCall(this, 1.5f, [this] {
                              if (_isTimeOut || _isUseCleanerDuaringSelfClean || IsStopClean) return;
                              // Tasks follow the order of CleanType's values, one step up each
                              // time.
                              _currentCleanType = CleanType(int(_currentCleanType) + 1);
                              StartCleanStep();
                              clay::DelayedCall(this, 0.3f, [this] {
                                if (_cleanItemControl) _cleanItemControl->Hide(false);
                              });
                            });
                          }));
}

clay::Routine CleanManager::CountTime() {
  int lastShown = TimeAmount;
  float remaining = float(TimeAmount);
  // Bar units lost per second: a range of 100 to 400 over 60 s would give 5.
  float speed = (ProgressBarRange.y - ProgressBarRange.x) / float(TimeAmount);
  while (true) {
    co_await clay::EndOfFrame();
    if (_isTimeOut) co_return;
    int s = int(remaining);
    // The text is rewritten only when the whole second drops. The first pass has s equal to
    // TimeAmount and changes nothing; from 60, the next frame leaves 59.98 and shows 59s.
    if (s <= lastShown - 1) {
      if (TimeCounter) TimeCounter->text = fmt::format("{}s", s);
      if (s == 15) {
        SetActive(ShineRedEffect, true);
        AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM03_2, 0, 0.2f, true);
      } else if (s <= 0) {
        // Set before EndSelfClean, which reads it to snap the list away.
        _isTimeOut = true;
        EndSelfClean();
        co_return;
      }
    }
    lastShown = s;
    float dt = clay::Clock::DeltaTime();
    if (ProgressBar) {
      auto size = ProgressBar->SizeDelta();
      ProgressBar->SetSizeDelta({std::max(0.f, size.x - speed * dt), size.y});
    }
    remaining -= dt;
  }
}

// Ends cleaning alone, whether all tasks are done or the time is up, and only the first call has
// an effect. The step, the clock and the pending next task are stopped before the board slides
// out, so none of them can act during that slide.
void CleanManager::EndSelfClean() {
  if (IsStopClean) return;
  if (_isTimeOut && _cleanItemControl) _cleanItemControl->Hide(true);
  SetActive(ShineRedEffect, false);
  SetButtonShown(UseCleanerBtn, false);
  DestroyCurrentStep(true);
  // From here on a step that reports itself done is ignored and the count stays as it is.
  IsStopClean = true;
  CleanDay::ShutPropCamera();
  StopCoroutine("CountTime");
  _nextStepCall.Kill();
  auto after = [this] {
    // Too few tasks lead to the result panel, enough of them to the camera sweep.
    if (_finishCount < _targetFinishCount) {
      CollectingManager::SendEvent(EventCollectType::计时条件下自己打扫_失败);
      ShowGrade();
    } else {
      if (_isNeedCountTime) CollectingManager::SendEvent(EventCollectType::计时条件下自己打扫_成功);
      CameraSweep();
    }
  };
  // The result normally waits for the board's slide; with no board to move it follows at once.
  if (!TimeBoard) {
    after();
    return;
  }
  clay::Tween::MoveY(*TimeBoard, TimeBoard->Position().y - 100, 0.3f)
      .SetEase(clay::Ease::InBack)
      .SetOwner(this)
      .OnComplete(after);
}

void CleanManager::ShowGrade() {
  SetActive(BlackBg, true);
  SetActive(CleanGradePanel, true);
  if (_cleanGradeControl)
    _cleanGradeControl->Init(_targetFinishCount, _finishCount, clay::Owned(this, [this] { MoveOn(); }));
  else
    MoveOn();
}

// Shows the cleaned room and then hands over. The camera moves only if the path has a start and an
// end child; the effect, the sound and the 2.2 s wait happen either way, so the activity still
// ends. The move takes 1.8 s, which leaves 0.4 s of stillness.
void CleanManager::CameraSweep() {
  clay::Camera* camera = CleanDay::MainCamera();
  if (camera && CameraMovePath && CameraMovePath->GetObject().ChildCount() >= 2) {
    camera->fieldOfView = CleanDay::PoseFieldOfView("清洁4", camera->fieldOfView);
    auto& from = CameraMovePath->GetObject().Child(0).GetTransform();
    auto& to = CameraMovePath->GetObject().Child(1).GetTransform();
    auto& cam = camera->GetObject().GetTransform();
    clay::Tweens::Kill(&cam);
    cam.SetLocalScale(from.LocalScale());
    cam.SetRotation(from.Rotation());
    cam.SetPosition(from.Position());
    clay::Tween::Move(cam, to.Position(), 1.8f).SetEase(clay::Ease::InOutQuad);
    clay::Tween::Rotate(cam, to.EulerAngles(), 1.8f).SetEase(clay::Ease::InOutQuad);
  }
  if (CleanEffect) {
    // The effect takes its place for this restaurant before it is switched on.
    if (auto* gop = CleanEffect->GetComponent<ObjectPosition>())
      gop->SetInformation(Utility::EnumName(CleanDay::Restaurant()));
    CleanEffect->SetActive(true);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19021);
  clay::DelayedCall(this, 2.2f, [this] { MoveOn(); });
}

void CleanManager::MoveOn() {
  // The day must be told only once, whichever way the cleaning ended.
  if (_isHandedOver) return;
  _isHandedOver = true;
  SetActive(BlackBg, false);
  SetActive(CleanGradePanel, false);
  // Clean is judged by the counts: 3 of 5 hands over false, 5 of 5 true.
  CleanDay::DoneClean(_finishCount, _finishCount >= _targetFinishCount, false);
  // The back room goes once the day's fade has made the screen black; gone at once, the camera would show
  // its bare background through the whole fade.
  clay::Object::Destroy(&GetObject(), kHandOverSeconds);
}

void CleanManager::StartCleanByCleaner() {
  AudioPlayManager::StopHuamnVoice();
  SetActive(ChooseCleanWayPanel, false);
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM03_2, 0, 0.2f, true);
  // A cleaner already made is used again; if none can be made, the split screen starts without the
  // entrance.
  if (!_cleanAnimControl) {
    if (auto cleaner = ResourcesLoader::LoadCleaner())
      _cleanAnimControl = clay::Object::Instantiate(*cleaner)->GetComponent<CleanerAnimControl>();
  }
  auto split = [this] {
    // The window's material is changed for 西式 only and returned under the same test once the show
    // is over, so the two calls stay paired.
    if (CleanDay::Restaurant() == RestaurantType::西式) CleanDay::ChangeWindowMat();
    if (_cleanerSplitScreenControl) _cleanerSplitScreenControl->Init(_targetFinishCount);
    SetActive(CleanByCleanerPanel, true);
    if (_cleanerSplitScreenControl) _cleanerSplitScreenControl->Show(6);
    // Just longer than the 6 passed to Show, so the panel is closed after that span.
    clay::DelayedCall(this, 6.3f, [this] {
      if (_cleanAnimControl) _cleanAnimControl->Destory();
      _cleanAnimControl = nullptr;
      if (CleanDay::Restaurant() == RestaurantType::西式) CleanDay::ReturnWindowMat();
      SetActive(CleanByCleanerPanel, false);
      _currentCleanType = CleanType::擦窗户;
      // The cleaner is credited with all the tasks, so MoveOn reports the room as clean however
      // many the player had finished.
      _finishCount = _targetFinishCount;
      CameraSweep();
    });
  };
  if (_cleanAnimControl)
    _cleanAnimControl->ShowCleaner(clay::Owned(this, split));
  else
    split();
}

// Switches from cleaning alone to the cleaner midway. It stops the same things as EndSelfClean but
// shows no result of its own and goes on to StartCleanByCleaner.
void CleanManager::OnClickUseCleanerBtn() {
  if (IsStopClean || _isHandedOver) return;
  CollectingManager::SendEvent(EventCollectType::自己打扫右上角助手打扫按钮_点击);
  // OnCleanStepDone's delayed calls look at this flag, so none of them opens another task under
  // the cleaner.
  _isUseCleanerDuaringSelfClean = true;
  if (_cleanItemControl) _cleanItemControl->StopAll();
  // The raised depth lasts only while the board leaves; the step after it sets 4 again.
  if (UICamera) UICamera->depth = 10;
  SetActive(ShineRedEffect, false);
  StopCoroutine("CountTime");
  _nextStepCall.Kill();
  SetButtonShown(UseCleanerBtn, false);
  DestroyCurrentStep(true);
  IsStopClean = true;
  CleanDay::ShutPropCamera();
  auto after = [this] {
    if (UICamera) UICamera->depth = 4;
    StartCleanByCleaner();
  };
  // A hidden board needs no slide, as in the explained first task, where the clock is never shown.
  if (!TimeBoard || !TimeBoard->GetObject().ActiveInHierarchy()) {
    after();
    return;
  }
  clay::Tween::MoveY(*TimeBoard, TimeBoard->Position().y - 100, 0.3f)
      .SetEase(clay::Ease::InBack)
      .SetOwner(this)
      .OnComplete(after);
}

}  // namespace Pantrovia::Clean
