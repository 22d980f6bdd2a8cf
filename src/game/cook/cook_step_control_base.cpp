/*
 * Runs one cooking step at a station from its set-up to its end. Init picks the bar settings row,
 * puts the bar on the station, connects its callbacks and starts the idle watch, which shows a
 * hand when the player does nothing. A finished step comes in through the bar's done callback to
 * SetDone, which stores the score and tells the kitchen; DestroyStep ends a step without a score.
 * Both pass through EndStep, where _isEnded makes the clean-up happen once and turns later calls
 * away.
 */
#include "game/cook/cook_step_control_base.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/cook_resources.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {
// Cut steps of the "C13" family keep their bar hidden until the first stroke.
constexpr const char* kHiddenBarFamily = "C13";

// Range leaves out its upper bound, hence hi + 1: Digit(1, 3) gives 1, 2 or 3.
std::string Digit(int lo, int hi) { return std::to_string(clay::Random::Range(lo, hi + 1)); }
}  // namespace

// The result is partly random, so two calls for the same step can differ; Init calls it once and
// keeps the answer in _id. A boiling id "B-2" on a grade C cooker becomes "BC21" or "BC22".
std::string CookStepControlBase::DeriveBarId(const CookStep& step, CookerLevel level) {
  const std::string& id = step.ID;
  std::string letter = boost::describe::enum_to_string(level, "A");
  switch (step.StepCookType) {
    case Pantrovia::CookType::切:
      return id.find(kHiddenBarFamily) != std::string::npos ? id + Digit(1, 3) : id;
    case Pantrovia::CookType::煮: {
      std::string out;
      for (char c : id) out += c == '-' ? letter : std::string(1, c);
      return out + Digit(1, 2);
    }
    case Pantrovia::CookType::饮料机:
      return id + Digit(1, 4);
    case Pantrovia::CookType::油炸:
    case Pantrovia::CookType::铁板:
    case Pantrovia::CookType::烤箱:
      // Only the first two characters of the id count here: "D1-3" on a grade B cooker gives
      // "D1BS" or "D1BF" with equal chance.
      return id.substr(0, 2) + letter + (clay::Random::Range(0, 2) == 0 ? "S" : "F");
  }
  return id;
}

// Lists what DeriveBarId can return for the step on cookers of grades A to D, so a change to the
// naming in one must be made in the other. A boiling step gives 4 grades times 2 digits, 8 ids; a
// drink step gives 4.
std::vector<std::string> CookStepControlBase::DerivableBarIds(const CookStep& step) {
  const std::string& id = step.ID;
  std::vector<std::string> out;
  auto digits = [&](const std::string& base, int lo, int hi) {
    for (int d = lo; d <= hi; ++d) out.push_back(base + std::to_string(d));
  };
  switch (step.StepCookType) {
    case Pantrovia::CookType::切:
      if (id.find(kHiddenBarFamily) == std::string::npos) return {id};
      digits(id, 1, 3);
      return out;
    case Pantrovia::CookType::煮:
      for (char grade : std::string("ABCD")) {
        std::string base;
        for (char c : id) base += c == '-' ? grade : c;
        digits(base, 1, 2);
      }
      return out;
    case Pantrovia::CookType::饮料机:
      digits(id, 1, 4);
      return out;
    case Pantrovia::CookType::油炸:
    case Pantrovia::CookType::铁板:
    case Pantrovia::CookType::烤箱:
      for (char grade : std::string("ABCD"))
        for (const char* side : {"S", "F"}) out.push_back(id.substr(0, 2) + grade + side);
      return out;
  }
  return {id};
}

const std::string& CookStepControlBase::StepName() const {
  // The result is a reference, so the empty name needs a string that outlives the call.
  static const std::string kNone;
  return _cookStep ? _cookStep->StepName : kNone;
}

CookPlaceBase* CookStepControlBase::Place() const { return _cookPlace.Get(); }

void CookStepControlBase::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                               CookStepItemBarControl* uiBar) {
  if (_isEnded) {
    // The kitchen destroyed the step while its camera was on the way: there is nothing left to set up.
    clay::LogWarning("步骤已销毁: '{}' was destroyed before its set-up; Init skipped",
                     cookStep ? cookStep->StepName : std::string("?"));
    return;
  }
  if (!cookStep || !cookPlace) {
    clay::LogError("步骤 '{}' needs its step and its station to start", GetObject().Name());
    return;
  }
  _cookPlace = cookPlace;
  CookerBase* cooker = cookPlace->Cooker.Get();
  // A station without a cooker counts as grade A for the bar; the fire callbacks below are left
  // out for it too.
  CookerLevel level = cooker ? cooker->CookerLevel : CookerLevel::A;
  _id = DeriveBarId(*cookStep, level);
  // The move leaves the parameter empty, so the id is derived before it and everything after reads
  // _cookStep.
  _cookStep = std::move(cookStep);
  Pantrovia::CookType type = _cookStep->StepCookType;

  if (auto tmpl = CookResources::LoadProgressBar(_cookStep->BarDirection)) {
    clay::Object* bar = clay::Object::Instantiate(
        *tmpl, &cookPlace->GetProgressBarPoint(_cookStep->BarDirection).GetObject());
    // The template's own offset, turn and size are cleared, so the bar sits exactly on the
    // station's point.
    bar->GetTransform().SetLocalPosition({0, 0, 0});
    bar->GetTransform().SetLocalEulerAngles({0, 0, 0});
    bar->GetTransform().SetLocalScale({1, 1, 1});
    _progressBar = bar->GetComponent<CookProgressBarBase>();
  }
  CookProgressBarBase* bar = _progressBar.Get();
  if (!bar) {
    clay::LogError("步骤 '{}' has no progress bar: the dial and the vertical bar templates are needed",
                   StepName());
    // The step counts as set up even without a bar, but no callback is connected and the idle
    // watch does not start.
    _isInited = true;
    return;
  }
  bar->Init(CookResources::LoadProgressDataItem(_id), uiBar, nullptr, ResetColorWeights());
  if (IsHeatType(type)) {
    bar->SetCookerLevel(level);
    bar->SetSpeedUp();
  }
  StepLessons::OnBarReady(*this, *bar);
  bar->SetDoneCallback(clay::Owned(this, [this](float score) { SetDone(score); }));
  if (type == Pantrovia::CookType::切)
    bar->SetPointGreenCallback(clay::Owned(this, [this] { OnCutStepPointGreen(); }));
  if (IsHeatType(type) && cooker && cooker->CookerLevel != CookerLevel::A) {
    // The callbacks hold a Ref and test it at each call, since the station may be gone by the time
    // the bar reports a fire.
    clay::Ref<CookPlaceBase> place(cookPlace);
    bar->SetCanCauseFire(
        [place] {
          if (place) place->GetOnFire();
        },
        [place] {
          if (place) place->AlmostGetOnFire();
        },
        [place] {
          if (place) place->AllClear();
        });
  }
  // The family is searched for inside the id because DeriveBarId has added a digit by now, as in
  // "C132".
  if (type == Pantrovia::CookType::饮料机 || _id.find(kHiddenBarFamily) != std::string::npos) {
    _isBarWaitForInteractToShow = true;
    bar->Hide();
  }
  _isInited = true;
  StartCoroutine(WatchIdle(), "IdleHint");
}

// Counts the time without a touch and shows a hand once it reaches kIdleHintSeconds.
// _idleHintShows holds the hint control's show count from our own show: if ours was number 5 and
// the count is now 6, the hand on screen belongs to something else and is left alone. The value -1
// means we have none up.
clay::Routine CookStepControlBase::WatchIdle() {
  float idle = 0;
  while (!_isEnded) {
    // The wait stands at the top of the loop so that each continue below still gives up the frame;
    // the step can end during it, hence the second test.
    co_await clay::NextFrame{};
    if (_isEnded) break;
    auto* hints = GestureHintControl::Current();
    if (!hints) continue;
    // Our hand stays only while nothing else has been shown since and the child still waits.
    bool ours = _idleHintShows >= 0 && _idleHintShows == hints->ShowCount() && hints->IsShowingHint();
    bool touching = clay::Input::TouchCount() > 0 || clay::Input::GetMouseButton(0);
    bool waiting = _isFocused && !_isDone && !IsSuspend && !StopShowGestureHint;
    if (touching || !waiting) {
      // A touch, or a step that is not waiting for the player, starts the count again from zero,
      // so the full idle time must pass before the next hand.
      idle = 0;
      if (ours) hints->HideGestureHint(false);
      _idleHintShows = -1;
      continue;
    }
    idle += clay::Clock::DeltaTime();
    // The Done button's pulse comes to a step whose own hand may still show: Done is what to touch now.
    bool doneWaits = DoneWaits();
    // Our hand for the step's gesture gives way to Done once Done is what to touch.
    if (ours && doneWaits && !_idleHintIsDone) {
      hints->HideGestureHint(false);
      ours = false;
    }
    if (ours || idle < kIdleHintSeconds) continue;
    // A hand shown by something else is respected unless Done is waiting, and even then a plain
    // tapping hand stays.
    if (hints->IsShowingHint() && !doneWaits) continue;
    if (hints->IsShowingHint() && hints->IsTapping() && !hints->IsHolding()) continue;
    // When the Done hand cannot be placed, the step's own gesture is tried instead. The flag
    // records which of the two is up, so the check above knows when to swap.
    _idleHintIsDone = doneWaits && ShowDoneHint();
    bool shown = _idleHintIsDone || ShowIdleHint();
    // The count is taken only if a hand is really on screen now; otherwise a later hint could pass
    // for ours.
    if (shown && hints->IsShowingHint()) _idleHintShows = hints->ShowCount();
  }
  co_return;
}

bool CookStepControlBase::DoneWaits() const { return _progressBar && _progressBar->IsButtonPulsing(); }

bool CookStepControlBase::ShowDoneHint() {
  CookProgressBarBase* bar = _progressBar.Get();
  auto* hints = GestureHintControl::Current();
  if (!bar || !bar->DoneButton || !hints || !bar->DoneButton->GetObject().ActiveInHierarchy()) return false;
  clay::Canvas* canvas = clay::Canvas::Of(bar->DoneButton->GetObject());
  if (!canvas) return false;
  glm::vec2 at = canvas->WorldToScreen(bar->DoneButton->GetTransform().Position());
  // The fingertip rests on the button's lower part, so the hand below it leaves the button in sight.
  if (auto* rect = dynamic_cast<clay::RectTransform*>(&bar->DoneButton->GetTransform())) {
    auto corners = rect->WorldCorners();
    glm::vec2 low = canvas->WorldToScreen(corners[0]), high = canvas->WorldToScreen(corners[2]);
    // The mix works on each axis: with corners at (100, 200) and (300, 300) the fingertip goes to
    // (220, 230).
    at = glm::mix(low, high, glm::vec2(0.6f, 0.3f));
  }
  hints->ShowTapHint(at);
  return true;
}

glm::vec2 CookStepControlBase::ScreenOf(glm::vec3 world) {
  clay::Camera* camera = KitchenCamera::Main();
  // Without a main camera the point is (0, 0).
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

void CookStepControlBase::ShowTapHintAt(glm::vec3 world) {
  if (auto* hints = GestureHintControl::Current()) hints->ShowTapHint(ScreenOf(world));
}

void CookStepControlBase::ShowHoldHintAt(glm::vec3 world) {
  if (auto* hints = GestureHintControl::Current()) hints->ShowHoldHint(ScreenOf(world));
}

void CookStepControlBase::ShowDragHintAt(glm::vec3 from, glm::vec3 to) {
  auto* hints = GestureHintControl::Current();
  if (!hints) return;
  glm::vec2 a = ScreenOf(from), b = ScreenOf(to);
  // The direction is the difference of the two screen points: from (100, 100) to (300, 150) it is
  // (200, 50, 0), starting at (100, 100).
  hints->ShowDirectionGestureHint({b - a, 0}, a);
}

void CookStepControlBase::OnCutStepPointGreen() {
  // SetDone has already reported false for a finished cut step, so a late green must not report
  // true again.
  if (_isDone) return;
  if (auto* kitchen = CookManager::Current()) kitchen->OnCutStepDoneButNotGet(true);
}

void CookStepControlBase::ShowProgressBar() {
  if (auto* bar = Bar()) bar->Show();
}

void CookStepControlBase::StartProgress() {
  if (auto* bar = Bar()) bar->StartProgerss();
}

void CookStepControlBase::PauseProgress() {
  if (auto* bar = Bar()) bar->PauseProgress();
}

void CookStepControlBase::OnBaseDown(clay::PointerEventData*) {
  if (_interactingCallback) _interactingCallback(this);
  _isInteracting = true;
}

void CookStepControlBase::OnBaseUp(clay::PointerEventData*) { _isInteracting = false; }

// The order matters. _isDone is set before any callback, so a call that comes back in here returns
// at once. The score is stored before the kitchen and the done callback are told, and both run
// while the step and its bar still exist; the clean-up comes last.
void CookStepControlBase::SetDone(float score) {
  if (_isDone || _isEnded) return;
  CookManager* kitchen = CookManager::Current();
  StepLessons::OnDone();
  if (kitchen && _cookStep && _cookStep->StepCookType == Pantrovia::CookType::切)
    kitchen->OnCutStepDoneButNotGet(false);
  AudioPlayManager::StopHuamnVoice();
  _isDone = true;
  if (_interactingCallback) _interactingCallback(this);
  StepScore = score;
  clay::LogInfo("步骤: {} 得分: {}", StepName(), score);
  if (kitchen) kitchen->OnCookStepClickDone(this);
  if (_doneCallback) _doneCallback(this);
  EndStep();
  DestroyObjects();
}

void CookStepControlBase::ReStart() { _isWaitToStart = false; }

void CookStepControlBase::Suspend() {
  if (auto* bar = Bar(); bar && bar->IsShow) {
    // Recorded only for a bar that was showing, so GoOn does not reveal one that still waits for
    // the first touch.
    _isProgressBarShowBeforeSuspend = true;
    // A cut step's pointer only moves with the player's actions, so it is left where it is.
    if (_cookStep && _cookStep->StepCookType != Pantrovia::CookType::切) bar->PauseProgress();
    bar->Hide();
  }
  IsSuspend = true;
}

void CookStepControlBase::GoOn() {
  if (auto* bar = Bar()) {
    if (_isProgressBarShowBeforeSuspend) {
      bar->Show();
      if (_cookStep && IsHeatType(_cookStep->StepCookType)) bar->StartProgerss();
      _isProgressBarShowBeforeSuspend = false;
    }
    if (_isWaitToStart) ReStart();
  }
  IsSuspend = false;
}

// Ends the step without a score: neither the kitchen nor the done callback is told. EndStep runs
// before the bar is reset, so a done report fired by the reset would be ignored by SetDone.
void CookStepControlBase::DestroyStep() {
  if (_isEnded) return;
  EndStep();
  // A step destroyed before its set-up has no bar to reset.
  if (auto* bar = Bar()) bar->ResetBar();
  DestroyObjects();
}

void CookStepControlBase::GetFocus() { _isFocused = true; }

void CookStepControlBase::LoseFocus() { _isFocused = false; }

void CookStepControlBase::OnPointHalfGreen() {
  _isPointHalfGreen = true;
  StepLessons::OnHalfGreen(*this);
}

clay::Tween CookStepControlBase::Later(float seconds, std::function<void()> action, bool unscaled) {
  clay::Tween call = clay::DelayedCall(
      this, seconds,
      [this, action = std::move(action)] {
        if (!_isEnded) action();
      },
      unscaled);
  // Finished calls are dropped at each new one, so the list does not grow over a long step.
  std::erase_if(_pending, [](const clay::Tween& t) { return !t.IsActive(); });
  _pending.push_back(call);
  return call;
}

void CookStepControlBase::PlayLoop(const std::string& key, float fadeIn, float fadeOut) {
  // EndStep has already gone through its list of loops, so a loop begun after it would not be
  // stopped by the step.
  if (_isEnded) return;
  AudioPlayManager::PlayLoopEffectSound(key, fadeIn, fadeOut);
  if (std::find(_loops.begin(), _loops.end(), key) == _loops.end()) _loops.push_back(key);
}

void CookStepControlBase::StopLoop(const std::string& key) {
  AudioPlayManager::StopLoopEffectSound(key, false);
  std::erase(_loops, key);
}

// Reached from SetDone, DestroyStep and OnDestroy, whichever comes first. The flag is set before
// the clean-up so that nothing called from here can enter again, and OnStepEnded runs last, once
// the waiting calls and loops are gone.
void CookStepControlBase::EndStep() {
  if (_isEnded) return;
  _isEnded = true;
  if (auto* hints = GestureHintControl::Current();
      hints && _idleHintShows >= 0 && _idleHintShows == hints->ShowCount() && hints->IsShowingHint())
    hints->HideGestureHint(false);
  _idleHintShows = -1;
  for (auto& call : _pending) call.Kill();
  _pending.clear();
  for (auto& key : _loops) AudioPlayManager::StopLoopEffectSound(key, true);
  _loops.clear();
  OnStepEnded();
}

void CookStepControlBase::DestroyObjects() {
  // The bar hangs under the station's point and not under the step, so destroying the step alone
  // would leave it there.
  if (auto* bar = Bar()) clay::Object::Destroy(&bar->GetObject());
  clay::Object::Destroy(&GetObject());
}

// Covers a step whose object is destroyed from outside; after SetDone or DestroyStep it does
// nothing more.
void CookStepControlBase::OnDestroy() { EndStep(); }

}  // namespace Pantrovia::Cook
