/*
 * Takes a game into a pause, back out of it, or away to another screen. SetPauseState and
 * SetBackState decide what the corner buttons do, while Start wires the panel's buttons and picks
 * which corners show. The handlers share _isCanClick, which is shut while the panel grows in and
 * stays shut after leaving, and isPause, which tells OnDestroy whether a pause is still in force.
 * Both return handlers end in Leave.
 */
#include "game/littlegame/display/cook_meal_pause_control.h"

#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/restaurant/ads/video_ad_manager.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr float kGrowSeconds = 0.3f, kPlayButtonDelay = 0.1f;
bool TwoPlayers() { return CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式; }
}  // namespace

void CookMealPauseControl::ReleasePause() {
  // The scale goes to 1, not to a remembered value, and Leave calls this even when nothing is
  // paused.
  clay::Clock::SetTimeScale(1);
  AudioPlayManager::UnPauseVoiceAndEffectSound();
}

void CookMealPauseControl::Awake() {}

void CookMealPauseControl::Start() {
  for (auto* button : {PanelBackButton.Get(), PanelPlayButton.Get()})
    if (button) button->SetOriginalScale(glm::vec3(kPanelButtonScale));
  Rebind(PanelPlayButton.Get(), &CookMealPauseControl::OnClickPlayButtonCallback);
  Rebind(PanelBackButton.Get(), &CookMealPauseControl::OnClickReturnButtonCallback);
  // Start gives the corner buttons no handler; that takes SetPauseState or SetBackState.
  bool two = TwoPlayers();
  if (BackButton) BackButton->GetObject().SetActive(!two);
  for (auto* button : {PlayerOneBackButton.Get(), PlayerTwoBackButton.Get()})
    if (button) button->GetObject().SetActive(two);
}

void CookMealPauseControl::OnDestroy() {
  // The scene went while paused (the back key, a test, a crash of the flow): nothing stays paused.
  if (isPause) ReleasePause();
}

void CookMealPauseControl::Rebind(Pantrovia::CommonUIButtonBase* button,
                                  void (CookMealPauseControl::*handler)()) {
  if (!button) return;
  // Clearing first keeps one handler on the button, so a change from pause state to back state
  // does not stack both actions on one press.
  button->onClick.Clear();
  button->onClick.Add(clay::Owned(this, [this, handler] { (this->*handler)(); }));
}

void CookMealPauseControl::SetButtonSprite(Pantrovia::CommonUIButtonBase* button,
                                           const std::shared_ptr<const clay::Sprite>& sprite) {
  if (!button || !sprite) return;
  if (auto* image = button->GetObject().GetComponent<clay::Image>()) {
    image->sprite = sprite;
    // The image takes the new sprite's own size, since the pause and return sprites need not
    // match.
    image->SetNativeSize();
  }
}

void CookMealPauseControl::SetPauseState() {
  for (auto* button : {BackButton.Get(), PlayerOneBackButton.Get(), PlayerTwoBackButton.Get()}) {
    SetButtonSprite(button, PauseSprite);
    if (!button) continue;
    button->onClick.Clear();
    // Bound here and not through Rebind, because the handler must know which corner was pressed.
    button->onClick.Add(clay::Owned(this, [this, button] {
      // The same gate as in the callback: a press that it ignores must not turn the board either.
      if (_isCanClick) TurnBoardAs(*button);
      OnClickPauseButtonCallback();
    }));
  }
}

void CookMealPauseControl::TurnBoardAs(const Pantrovia::CommonUIButtonBase& corner) {
  // The board is the play button's parent, so without that button nothing turns. The corner's
  // local angles are copied as they are: a corner turned by 180 degrees gives a board turned by
  // 180.
  clay::Object* board = PanelPlayButton ? PanelPlayButton->GetObject().Parent() : nullptr;
  if (board) board->GetTransform().SetLocalEulerAngles(corner.GetTransform().LocalEulerAngles());
}

void CookMealPauseControl::SetBackState() {
  for (auto* button : {BackButton.Get(), PlayerOneBackButton.Get(), PlayerTwoBackButton.Get()})
    SetButtonSprite(button, ReturnSprite);
  // The single button sends an event and returns by the result's route; the two-player buttons,
  // hidden below, get the plain exit.
  Rebind(BackButton.Get(), &CookMealPauseControl::OnClickReturnButtonWithEvent);
  Rebind(PlayerOneBackButton.Get(), &CookMealPauseControl::OnClickReturnButtonCallback);
  Rebind(PlayerTwoBackButton.Get(), &CookMealPauseControl::OnClickReturnButtonCallback);
  if (BackButton) BackButton->GetObject().SetActive(true);
  for (auto* button : {PlayerOneBackButton.Get(), PlayerTwoBackButton.Get()})
    if (button) button->GetObject().SetActive(false);
}

void CookMealPauseControl::OnClickPauseButtonCallback() {
  if (!_isCanClick) return;
  isPause = true;
  clay::Clock::SetTimeScale(0);
  AudioPlayManager::PauseVoiceAndEffectSound();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF019);
  if (PanelObj) PanelObj->SetActive(true);
  // The tutorial's hands draw over the whole screen: they wait, unseen, under the panel.
  LittleGameGuid::SetCovered(true);
  // Shut until the play button has grown: 1 s of waiting, 0.1 s of delay and 0.3 s of growth make
  // about 1.4 s in which presses do nothing.
  _isCanClick = false;
  for (auto* button : {PanelBackButton.Get(), PanelPlayButton.Get()}) {
    if (!button) continue;
    // A growth still running would overwrite the zero scale set next.
    clay::Tweens::Kill(&button->GetTransform());
    button->GetTransform().SetLocalScale(glm::vec3(0));
    button->GetObject().SetActive(true);
  }
  // The panel lives on real time while the game's time stands still.
  clay::DelayedCall(
      this, kPanelButtonsDelay,
      clay::Owned(this,
                  [this] {
                    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF011);
                    if (PanelBackButton)
                      clay::Tween::Scale(PanelBackButton->GetTransform(), kPanelButtonScale, kGrowSeconds)
                          .SetUpdate(true);
                    // The play button finishes last, 0.4 s after the growth begins against 0.3 s
                    // for the back button, so its end opens the gate. With no play button the gate
                    // opens here at once, or it would stay shut.
                    if (PanelPlayButton)
                      clay::Tween::Scale(PanelPlayButton->GetTransform(), kPanelButtonScale, kGrowSeconds)
                          .SetDelay(kPlayButtonDelay)
                          .SetUpdate(true)
                          .OnComplete(clay::Owned(this, [this] { _isCanClick = true; }));
                    else
                      _isCanClick = true;
                  }),
      true);
}

void CookMealPauseControl::OnClickPlayButtonCallback() {
  if (!_isCanClick) return;
  _isCanClick = false;
  for (auto* button : {PanelBackButton.Get(), PanelPlayButton.Get()})
    if (button) button->GetTransform().SetLocalScale(glm::vec3(0));
  if (PanelObj) PanelObj->SetActive(false);
  LittleGameGuid::SetCovered(false);
  ReleasePause();
  isPause = false;
  _isCanClick = true;
}

void CookMealPauseControl::OnClickReturnButtonWithEvent() {
  // The event counts the press, not the exit: it is sent before Leave checks whether it may go.
  CollectingManager::SendEvent(EventCollectType::结算按钮点击情况, "返回按钮点击");
  // The result's way back goes to the select screen's carousel when the game was chosen there.
  Leave(&RestaurantCommonData::ReturnFromLittleGameResult);
}

void CookMealPauseControl::OnClickReturnButtonCallback() {
  Leave(&RestaurantCommonData::OnClickReturnButton);
}

void CookMealPauseControl::Leave(void (*to)()) {
  // No exit while a video ad's callback is still awaited.
  if (!_isCanClick || VideoADManager::Instance().IsWaitCallback()) return;
  // Leaving a paused game releases its time and its paused voices, effects and loops.
  ReleasePause();
  // With isPause cleared, OnDestroy has nothing more to release. The gate is not opened again, so
  // a second press while the scene changes cannot call `to` twice.
  isPause = false;
  _isCanClick = false;
  to();
}

}  // namespace Pantrovia::LittleGame
