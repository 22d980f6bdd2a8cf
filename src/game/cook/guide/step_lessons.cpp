/*
 * Turns what happens to a cooking step into tutorial reactions: camera holds and releases, voice
 * lines and lesson counters. The functions keep no state of their own; each event or question
 * reads the current CookManager afresh, so an answer can change between two calls of one step. The
 * usual path runs from OnBarReady, which hooks the bar, through OnHalfGreen, which holds the
 * camera, to one of the calls that let it go.
 */
#include "game/cook/guide/step_lessons.h"

#include "engine/flow/owned_callback.h"
#include "engine/scene/ref.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {
using CharacterSex = Configs::Character::CharacterSex;

// Fetched anew for each use and null without a kitchen, so callers check it before reading any
// lesson.
CookManager* Kitchen() { return CookManager::Current(); }
bool FirstDay() {
  auto* k = Kitchen();
  return k && k->IsNeedGuide();
}
bool GuidedDish() {
  auto* k = Kitchen();
  return k && k->Lessons().IsGuideSecondDayFirstDish;
}
CharacterSex ChefSex() {
  auto* k = Kitchen();
  // Without a kitchen the voice falls back to the male lines.
  return k ? k->ChefSex : CharacterSex::男;
}
}  // namespace

// ---- what happens to a step ----

void StepLessons::OnBarReady(CookStepControlBase& step, CookProgressBarBase& bar) {
  // On an ordinary day the bar gets no callback, so OnHalfGreen is not reached through it.
  if (!FirstDay() && !GuidedDish()) return;
  bar.SetPointHalfGreenCallback(clay::Owned(&step, [s = &step] { s->OnPointHalfGreen(); }), FirstDay());
}

void StepLessons::OnHalfGreen(CookStepControlBase& step) {
  if (auto* kitchen = Kitchen()) kitchen->FocusToCookPlaceWaitToOperate(&step);
  auto sex = ChefSex();
  // The guided dish is tested first, so if it overlaps the first day its own line plays, not the
  // first-day guide.
  if (GuidedDish()) {
    AudioPlayManager::PlayHumanVoiceSound(
        sex == CharacterSex::女 ? AudioKeys::Voice::v01068 : AudioKeys::Voice::v01047, true);
  } else {
    CharacterSoundControl::PlayPointGreenGuide1(sex);
  }
}

void StepLessons::OnDone() {
  auto* kitchen = Kitchen();
  if (kitchen && kitchen->Lessons().IsWaitForFlipOrDone) kitchen->FinishGuideFireHint();
}

bool StepLessons::GuideStirring(CookStepControlBase& step, Stirring kind) {
  if (!FirstDay()) return false;
  if (auto* kitchen = Kitchen()) kitchen->FocusToCookPlaceWaitToOperate(&step);
  if (kind == Stirring::Pot)
    CharacterSoundControl::PlayStirGuide1(ChefSex());
  else
    CharacterSoundControl::PlayStirGuide2(ChefSex());
  return true;
}

void StepLessons::OnActedWhileHeld(const CookStepControlBase& step) {
  auto* kitchen = Kitchen();
  // The step's half-green flag decides: once it is set, acting no longer lets the camera go here.
  if (kitchen && kitchen->Lessons().IsWaitToGuideOprate && !step._isPointHalfGreen)
    kitchen->StopWaitToOperate();
}

void StepLessons::OnShookInLesson(const CookStepControlBase& step) {
  if (FirstDay() && !step._isPointHalfGreen) ReleaseCamera();
}

void StepLessons::OnStirLessonDone() {
  if (FirstDay()) ReleaseCamera();
}

void StepLessons::OnShakeLessonDone(bool learnt) {
  // Lessons on the first day are not counted. TeachesShaking also stops the counter once it has
  // passed the limit.
  if (!FirstDay() && learnt && TeachesShaking())
    if (auto* kitchen = Kitchen()) kitchen->AddShakeBasketTimes();
}

void StepLessons::OnFlipLessonDone(bool learnt) {
  if (!FirstDay() && TeachesTurning() && learnt)
    if (auto* kitchen = Kitchen()) kitchen->AddLearnIronPlateTimes();
}

void StepLessons::OnOvenButtonPressed() {
  auto* kitchen = Kitchen();
  if (kitchen && !kitchen->Lessons().IsLearnPressOvenBtn) kitchen->LearnPressOvenBtn();
}

void StepLessons::ReleaseHeldCamera() {
  auto* kitchen = Kitchen();
  if (kitchen && kitchen->Lessons().IsWaitToGuideOprate) kitchen->StopWaitToOperate();
}

void StepLessons::ReleaseCamera() {
  if (auto* kitchen = Kitchen()) kitchen->StopWaitToOperate();
}

void StepLessons::HoldCamera(CookStepControlBase& step) {
  if (auto* kitchen = Kitchen()) kitchen->FocusToCookPlaceWaitToOperate(&step);
}

// ---- how far a step's own hints go ----

bool StepLessons::WalksThroughTheBar() {
  auto* k = Kitchen();
  return k && k->IsNeedGuide() && !k->Lessons().IsFirstDishGuided;
}

bool StepLessons::IsTutorialLesson() { return FirstDay(); }

bool StepLessons::WaitsForGuidedTurn() { return !FirstDay() && GuidedDish(); }

bool StepLessons::WatchesHalfGreen() { return FirstDay() || GuidedDish(); }

bool StepLessons::HurriesPastHalfGreen() { return GuidedDish(); }

bool StepLessons::TeachesShaking() {
  auto* k = Kitchen();
  // With no kitchen the fallback is kShakeLessons + 1, that is 3 against a limit of 2, so the
  // answer is false and hints stay off.
  return (k ? k->Lessons().LearnShakeBasketTimes : kShakeLessons + 1) <= kShakeLessons;
}

bool StepLessons::TeachesTurning() {
  auto* k = Kitchen();
  return (k ? k->Lessons().LearnIronPlateCountTimes : kTurnLessons + 1) <= kTurnLessons;
}

bool StepLessons::TeachesOvenButton() {
  auto* k = Kitchen();
  // Unlike the counters above, a missing kitchen answers true here.
  return !k || !k->Lessons().IsLearnPressOvenBtn;
}

}  // namespace Pantrovia::Cook
