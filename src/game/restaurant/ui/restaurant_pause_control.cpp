/*
 * Switches the corner between two sets of click listeners: in the normal state a press leaves the
 * scene, in the pause state it stops the clock and opens the panel. Start chooses the home or
 * return form once and ends in the normal state, so a pause state set before Start is undone. The
 * four click handlers share _isCanClick, which is false while the panel pops in. Whether the panel
 * object is active is itself the paused flag, and OnDestroy reads it to restart time and sound.
 */
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/cook/challenge/cook_challenge_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "ui/logcat/log_cat.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

void RestaurantPauseControl::Start() {
  // The cook challenge leaves back to the restaurant: its corner always takes the return form.
  _isFirstEnter = !Cook::CookChallengeManager::Current() &&
                  PlayerStorageData::WesternRestaurantData()->RestaurantLevel == RestaurantLevel::零星;
  // The same scale the pop-in ends at, so the buttons' own idea of full size matches the 1.3 they
  // rest at on the panel.
  for (auto& b : {PanelBackButton, PanelPlayButton})
    if (b) b->SetOriginalScale(glm::vec3(kPanelButtonScale));
  if (PanelObj) PanelObj->SetActive(false);
  // The board and its developer panel keep their buttons clear of the debug trail.
  Tovaro::Orn::WindowDebug::GiveWayTo(PanelObj.Get());
  // Read before SetNormalState, which writes this value back to the canvas; in the other order the
  // corner would be put at the field's default of 0.
  if (auto* canvas = CornerCanvas()) _restSortingOrder = canvas->sortingOrder;
  SetNormalState();
}

clay::Canvas* RestaurantPauseControl::CornerCanvas() const {
  if (!BackButton) return nullptr;
  auto* canvas = BackButton->GetComponent<clay::Canvas>();
  // A canvas that does not override sorting counts as none, so LiftCorner leaves it alone.
  return canvas && canvas->overrideSorting ? canvas : nullptr;
}

void RestaurantPauseControl::LiftCorner(bool lifted) {
  if (auto* canvas = CornerCanvas()) canvas->sortingOrder = lifted ? kPauseSortingOrder : _restSortingOrder;
}

void RestaurantPauseControl::SetSprite(clay::Image* image,
                                       const std::shared_ptr<const clay::Sprite>& sprite) {
  // A missing picture keeps the one already shown instead of blanking the button.
  if (!image || !sprite) return;
  image->sprite = sprite;
  image->SetNativeSize();
}

void RestaurantPauseControl::SetButtonHome() { SetSprite(BackButtonImage.Get(), HomeSprite); }
void RestaurantPauseControl::SetButtonReturn() { SetSprite(BackButtonImage.Get(), ReturnSprite); }
void RestaurantPauseControl::SetButtonPause() { SetSprite(BackButtonImage.Get(), PauseSprite); }
void RestaurantPauseControl::SetPanelButtonHome() { SetSprite(PanelBackButtonImage.Get(), HomeSprite); }
void RestaurantPauseControl::SetPanelButtonReturn() { SetSprite(PanelBackButtonImage.Get(), ReturnSprite); }
void RestaurantPauseControl::HidePauseButton() {
  if (BackButton) BackButton->GetObject().SetActive(false);
}
void RestaurantPauseControl::ShowPauseButton() {
  if (BackButton) BackButton->GetObject().SetActive(true);
}

void RestaurantPauseControl::SetNormalState() {
  // The panel's two buttons are cleared here as well, because SetPauseState adds to them without
  // clearing. Pass through this state between two pause states, or one tap would run its handler
  // twice.
  for (auto& b : {BackButton, PanelBackButton, PanelPlayButton})
    if (b) b->onClick.Clear();
  LiftCorner(false);
  if (!BackButton) return;
  if (_isFirstEnter) {
    SetButtonHome();
    BackButton->onClick.Add(clay::Owned(this, [this] { OnClickHomeButtonCallback(); }));
  } else {
    SetButtonReturn();
    BackButton->onClick.Add(clay::Owned(this, [this] { OnClickReturnButtonCallback(); }));
  }
}

// The corner button becomes the pause button, and the leaving action it had moves to the panel's
// back button in the same home or return form.
void RestaurantPauseControl::SetPauseState() {
  LiftCorner(true);
  if (BackButton) {
    BackButton->onClick.Clear();
    SetButtonPause();
    BackButton->onClick.Add(clay::Owned(this, [this] { OnClickPauseButtonCallback(); }));
  }
  if (PanelPlayButton)
    PanelPlayButton->onClick.Add(clay::Owned(this, [this] { OnClickPlayButtonCallback(); }));
  if (!PanelBackButton) return;
  if (_isFirstEnter) {
    SetPanelButtonHome();
    PanelBackButton->onClick.Add(clay::Owned(this, [this] { OnClickHomeButtonCallback(); }));
  } else {
    SetPanelButtonReturn();
    PanelBackButton->onClick.Add(clay::Owned(this, [this] { OnClickReturnButtonCallback(); }));
  }
}

// Lends the corner button to another screen for one press: the action runs, then the normal state
// returns. The picture is left as it is, and the press does not look at _isCanClick.
void RestaurantPauseControl::SetReturnFromOutSide(std::function<void()> action) {
  if (!BackButton) return;
  BackButton->onClick.Clear();
  BackButton->onClick.Add(clay::Owned(this, [this, action = std::move(action)] {
    auto run = action;  // the state change below clears this listener
    if (run) run();
    SetNormalState();
  }));
}

void RestaurantPauseControl::OnClickPauseButtonCallback() {
  if (!_isCanClick) return;
  clay::LogInfo("点击暂停!!!");
  // A clock already at 0 keeps the speed stored earlier. Paused at speed 2 the field holds 2;
  // another pause at 0 leaves it at 2, so resuming cannot restore a stopped clock.
  if (clay::Clock::TimeScale() > 0) _resumeTimeScale = clay::Clock::TimeScale();
  clay::Clock::SetTimeScale(0);
  // With the time scale at 0 an animator on scaled time would stand still, so this one runs on
  // unscaled time until the resume.
  if (ShowAnima) ShowAnima->unscaledTime = true;
  AudioPlayManager::PauseVoiceAndEffectSound();
  // Pop-in tweens left from an earlier opening would go on scaling the buttons against the reset
  // to 0 below.
  for (auto& b : {PanelBackButton, PanelPlayButton})
    if (b) clay::Tweens::Kill(&b->GetTransform());
  if (PanelObj) PanelObj->SetActive(true);
  _isCanClick = false;
  for (auto& b : {PanelBackButton, PanelPlayButton})
    if (b) {
      b->GetTransform().SetLocalScale(glm::vec3(0));
      b->GetObject().SetActive(true);
    }
  // The board springs open and its buttons pop onto it as it lands: a board left standing empty for a
  // second read as a broken panel.
  if (clay::Transform* board = PanelBackButton ? PanelBackButton->GetTransform().Parent() : nullptr) {
    clay::Tweens::Kill(board);
    board->SetLocalScale(glm::vec3(kBoardFromScale));
    // Takes unscaled time, as do the delayed call and button tweens below; on scaled time none of
    // them would advance during the pause.
    clay::Tween::Scale(*board, 1.f, kBoardSeconds).SetEase(clay::Ease::OutBack).SetUpdate(true);
  }
  // The back button grows from 0.2 s to 0.5 s, the play button from 0.3 s to 0.6 s, and clicks are
  // accepted again as the latter ends. With no play button they are accepted at 0.2 s, otherwise
  // the panel would stay locked.
  clay::DelayedCall(
      this, kButtonsDelay,
      [this] {
        if (PanelBackButton)
          clay::Tween::Scale(PanelBackButton->GetTransform(), kPanelButtonScale, 0.3f).SetUpdate(true);
        if (PanelPlayButton)
          clay::Tween::Scale(PanelPlayButton->GetTransform(), kPanelButtonScale, 0.3f)
              .SetDelay(0.1f)
              .SetUpdate(true)
              .OnComplete([this] { _isCanClick = true; });
        else
          _isCanClick = true;
      },
      true);
}

void RestaurantPauseControl::OnDestroy() {
  if (!IsPaused()) return;
  // The next scene starts at normal speed, so this is 1 and not the stored resume speed. The check
  // above keeps a corner that is not paused from touching the clock.
  clay::Clock::SetTimeScale(1);
  AudioPlayManager::UnPauseVoiceAndEffectSound();
}

void RestaurantPauseControl::OnClickPlayButtonCallback() {
  if (!_isCanClick) return;
  _isCanClick = false;
  for (auto& b : {PanelBackButton, PanelPlayButton})
    if (b) b->GetTransform().SetLocalScale(glm::vec3(0));
  clay::LogInfo("点击继续!!!");
  if (PanelObj) PanelObj->SetActive(false);
  AudioPlayManager::UnPauseVoiceAndEffectSound();
  // Returns to the speed held before the pause, or to the one set through SetResumeTimeScale while
  // the panel was open.
  clay::Clock::SetTimeScale(_resumeTimeScale);
  if (ShowAnima) ShowAnima->unscaledTime = false;
  _isCanClick = true;
}

void RestaurantPauseControl::SendLeaveRecord() {
  auto* day = clay::Object::FindObjectOfType<RestaurantManager>();
  // Without a restaurant day in the scene there is no level to report, so leaving sends nothing.
  if (!day) return;
  // Leaving early is reported as a failed level, with the time between the day's CurrentDateTime
  // and now.
  CollectingManager::SendLevelEvent(
      day->RestaurantType, day->RestaurantLevel, PlayerStorageData::LittleGameData()->TempCharacterLevel,
      LevelStatus::失败,
      float(RestaurantCommonData::GetTimeDelta(day->CurrentDateTime, Tovaro::DateTime::Now())));
  CollectingManager::SendEventEnd(RestaurantProfile::Of(day->RestaurantType).AnalyticsPage);
}

void RestaurantPauseControl::OnClickHomeButtonCallback() {
  if (!_isCanClick) return;
  clay::Clock::SetTimeScale(1);
  clay::LogInfo("点击Home!!!");
  // A callback that is set replaces both the leave record and the scene change; the clock is
  // already running again when it is called.
  if (_returnCallback) {
    _returnCallback();
    return;
  }
  SendLeaveRecord();
  RestaurantCommonData::OnClickHomeButton();
}

void RestaurantPauseControl::OnClickReturnButtonCallback() {
  if (!_isCanClick) return;
  clay::LogInfo("点击返回!!!");
  clay::Clock::SetTimeScale(1);
  if (_returnCallback) {
    _returnCallback();
    return;
  }
  // Stays false from here on, so a second tap cannot send the record or leave twice. The callback
  // path above does not lock, and the corner still answers if the scene stays.
  _isCanClick = false;
  SendLeaveRecord();
  RestaurantCommonData::OnClickReturnButton();
}

}  // namespace Pantrovia
