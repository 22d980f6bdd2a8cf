/*
 * Drives one overlay: a state picks its camera's viewport, the turn of its texts and the place of
 * their middle, and the show methods hand the work to UIText, NameControl or the effect object. A
 * change of state moves the camera and the middle at once, but the turn is applied at the next
 * show. Delayed shows run as coroutines and check NameControl after the wait. The miss and the
 * alarm share one effect object, so both start through RestartEffect, which first ends a running
 * miss fade.
 */
#include "game/littlegame/display/extra_ui_controller.h"

#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/display/little_game_ui_name_control.h"
#include "game/littlegame/display/little_game_ui_text.h"

namespace Pantrovia::LittleGame {

namespace {
// The end show is drawn above the game's own cameras.
constexpr float kEndCameraDepth = 6;
}  // namespace

void ExtraUIController::Start() {
  Utility::ChangeLayer(&GetObject(), kLayer, false);
  if (!FailEffectAnimator && FailEffect) FailEffectAnimator = FailEffect->GetComponent<clay::Animator>();
}

void ExtraUIController::SetExtraUIState(int playerState) {
  clay::LogWarning("切换！ {}", playerState);
  // A number outside 0 to 2 would index past kStates, so the old state stays in force.
  if (playerState < 0 || playerState > 2) {
    clay::LogError("模式设置错误，需为0~2整数");
    return;
  }
  _state = playerState;
  if (ExtraUICamera) ExtraUICamera->viewport = {kStates[_state].viewportX, 0, 1, 1};
  if (auto* middle = RotateRoot ? dynamic_cast<clay::RectTransform*>(RotateRoot.Get()) : nullptr) {
    // The screen's width in canvas units at the fixed height of 768. A 1024 by 768 screen gives
    // 1024, so state 1 puts the middle at 0.25 * 1024 = 256 and state 2 at -256. The max keeps a
    // height of zero from dividing.
    float width = kCanvasHeight * float(clay::Screen::Width()) / float(std::max(1, clay::Screen::Height()));
    middle->SetAnchoredPosition({kStates[_state].middleShare * width, 0});
  }
}

void ExtraUIController::ChangeUIRotation(clay::Transform& targetUI) {
  // The angle is set, not added, so the repeated calls before the shows do not pile up.
  targetUI.SetEulerAngles({0, 0, kStates[_state].turn});
}

void ExtraUIController::ShowUIText(glm::vec3 screenPos, const std::string& value, float duration,
                                   float scale) {
  if (!UIText || !ExtraUICamera) return;
  if (RotateRoot) ChangeUIRotation(*RotateRoot);
  // Converted through the overlay's own camera, so that its shifted viewport is taken into
  // account.
  glm::vec3 world = ExtraUICamera->ScreenToWorldPoint(screenPos);
  UIText->ShowUIText(world, value, duration, scale);
}

void ExtraUIController::ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action,
                                           bool playSound) {
  if (playSound) AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM18);
  // With no NameControl the music has still started, but `action` is not called.
  if (!NameControl) return;
  if (RotateRoot) ChangeUIRotation(*RotateRoot);
  NameControl->SetName(type, std::move(action), playSound);
}

void ExtraUIController::ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime,
                                                      bool autoHide) {
  if (!NameControl) return;
  if (RotateRoot) ChangeUIRotation(*RotateRoot);
  StartCoroutine(WaitSomeTimeToDoSomething(delayStartTime, [this, action = std::move(action), autoHide] {
    // Checked again because the control may have gone during the wait.
    if (!NameControl) return;
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF019);
    NameControl->SetGuidEnd(action, autoHide);
  }));
}

void ExtraUIController::TwoPlayerFinishGuide(float delayStartTime) {
  StartCoroutine(WaitSomeTimeToDoSomething(delayStartTime, [this] {
    if (NameControl) NameControl->TwoPlayerFinishGuide();
  }));
}

void ExtraUIController::ShowLittleGameEnd(std::function<void()> action, float delay, bool playVoice) {
  // Raised at once, before the delay has run, and not lowered again here.
  if (ExtraUICamera) ExtraUICamera->depth = kEndCameraDepth;
  if (RotateRoot) ChangeUIRotation(*RotateRoot);
  StartCoroutine(ShowEnd(std::move(action), delay, playVoice), "ShowEnd");
}

clay::Routine ExtraUIController::ShowEnd(std::function<void()> action, float delay, bool playVoice) {
  // `action` is a by-value parameter, so the coroutine's own frame keeps it alive over the wait.
  co_await clay::Seconds(delay);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF014, 1, false);
  if (NameControl) NameControl->SetEnd(std::move(action), playVoice);
}

clay::Object* ExtraUIController::RestartEffect(const std::string& controller) {
  // Left running, the old fade would hide the effect object under the new look when it completes.
  if (_missFade) _missFade.Kill();
  if (!FailEffect) return nullptr;
  // Each look is a child of the effect object; the restart plays it from its start.
  clay::Object* shown = nullptr;
  for (size_t i = 0; i < FailEffect->ChildCount(); ++i) {
    clay::Object& look = FailEffect->Child(i);
    // A name that no child bears hides all the looks and leaves the result null.
    look.SetActive(look.Name() == controller);
    if (look.Name() == controller) shown = &look;
  }
  FailEffect->SetActive(false);
  FailEffect->SetActive(true);
  return shown;
}

void ExtraUIController::PlayFailEffect() {
  clay::Object* look = RestartEffect(FailController);
  auto* flash = look ? look->GetComponent<clay::Graphic>() : nullptr;
  if (!flash) return;
  // Read once, while still negative: after a fade the alpha is 0, or something in between if a new
  // miss cut the fade short, and reading it again would make later flashes fainter. With an
  // authored 0.8, a second miss starts from 0.8 too.
  if (_missAlpha < 0) _missAlpha = flash->color.w;
  flash->color.w = _missAlpha;
  // A miss is a flash: it fades out and the effect object hides, unless the alarm has taken it over.
  clay::Ref<clay::Object> effect = FailEffect;
  _missFade = clay::Tween::Fade(*flash, 0, kMissFade).SetEase(clay::Ease::OutQuad).OnComplete([effect] {
    if (effect) effect->SetActive(false);
  });
}

void ExtraUIController::StartPlayTimeAlarmEffect() { RestartEffect(TimeAlarmController); }
void ExtraUIController::StopPlayTimeAlarmEffect() {
  // The object is shared, so this also hides a miss flash still in progress.
  if (FailEffect) FailEffect->SetActive(false);
}

clay::Routine ExtraUIController::WaitSomeTimeToDoSomething(float time, std::function<void()> action) {
  co_await clay::Seconds(time);
  if (action) action();
}

}  // namespace Pantrovia::LittleGame
