/*
 * Counts an arcade round down and turns its end into the result screen. InitUIData fills the
 * display and the timer, and StartUI sets `gameStart`, the gate that lets Update run the clock,
 * the bar and the alarm. When time runs out GameOver closes that gate and starts the end show,
 * whose callback, EndAction, opens the result with the final points.
 */
#include "game/littlegame/display/arcade_mode_ui_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/result/arcade_result_control.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
constexpr float kBlinkSeconds = 0.5f;
// The alarm clock rocks this far either way while it rings.
constexpr float kRingDegrees = 14, kRingSeconds = 0.08f;
const glm::vec4 kAlarmRed{1, 0, 0, 1};
}  // namespace

void ArcadeModeUIManager::Awake() {
  LittleGameUIBase::Awake();
  // The full height is measured here, before Update begins to shrink the bar, because each later
  // height is a share of it.
  if (TimeSlider) timeSliderMaxHeight = TimeSlider->SizeDelta().y;
  if (CurrentPointText) CurrentPointText->text = std::to_string(0);
}

void ArcadeModeUIManager::InitUIData(Pantrovia::LittleGameType type, LittleGameLevel, float) {
  LittleGameType = type;
  _littleGameData = PlayerStorageData::LittleGameData();
  int best = _littleGameData->GetHighestPoint(type);
  clay::LogError("读取数据");
  clay::LogError("最高分{}", best);
  if (HighestPointText) HighestPointText->text = std::to_string(best);
  timer = maxTime;
  if (CharacterImage) {
    auto photo = ResourcesLoader::LoadPlayerHead();
    // Without a usable photo the image keeps the material it has in the scene.
    if (photo && photo->Width() > 0) {
      auto material = std::make_shared<clay::render::Material>(clay::render::shader::kUnlit);
      material->SetTexture("_MainTex", photo);
      CharacterImage->material = material;
    }
  }
}

void ArcadeModeUIManager::StartUI() {
  if (ArcadeUIObj) ArcadeUIObj->SetActive(true);
  gameStart = true;
}

void ArcadeModeUIManager::SetPlayerFinishCount(int currentNum, int) {
  // Points after the end never reach the result, so they never become the best.
  if (IsRaceOver()) return;
  point = currentNum;
  if (CurrentPointText) CurrentPointText->text = std::to_string(point);
}

void ArcadeModeUIManager::PlayFailEffect(int playerCode) {
  // While the alarm rings the overlay's effect object shows the alarm.
  if (!isAlarming) LittleGameUIBase::PlayFailEffect(playerCode);
}

void ArcadeModeUIManager::Update() {
  if (!gameStart) return;
  timer -= clay::Clock::DeltaTime();
  if (timer < 0) {
    timer = 0;
    StopAlarm();
    GameOver();
  }
  // `gameStart` is tested again because GameOver may just have cleared it; a long frame that jumps
  // from above 15 s to below zero thus ends the game without starting the alarm. The bar below is
  // still updated, so it reaches zero height.
  if (gameStart && timer < kAlarmSeconds && !isAlarming) {
    isAlarming = true;
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF007);
    StartAlarm();
  }
  if (TimeSlider && maxTime > 0) {
    glm::vec2 size = TimeSlider->SizeDelta();
    // With 15 of 60 seconds left, a bar 400 high is drawn 100 high.
    TimeSlider->SetSizeDelta({size.x, timer / maxTime * timeSliderMaxHeight});
  }
}

void ArcadeModeUIManager::StartAlarm() {
  if (clockAni) {
    // The yoyo swings between its start and its target, so starting at the opposite angle makes
    // the clock rock evenly about upright.
    clockAni->SetLocalEulerAngles({0, 0, -kRingDegrees});
    _clockRing = clay::Tween::LocalRotate(*clockAni, {0, 0, kRingDegrees}, kRingSeconds)
                     .SetEase(clay::Ease::Linear)
                     .SetLoops(-1, clay::LoopType::Yoyo);
  }
  if (ExtraUIControllerOne) ExtraUIControllerOne->StartPlayTimeAlarmEffect();
  if (auto* bar = TimeSlider ? TimeSlider->GetObject().GetComponent<clay::Image>() : nullptr) {
    // The tween's target is the same red with no alpha, so starting from opaque red makes the
    // blink a pure fade.
    bar->color = kAlarmRed;
    _sliderBlink =
        clay::Tween::ToColor(*bar, clay::Color(1, 0, 0, 0), kBlinkSeconds).SetLoops(-1, clay::LoopType::Yoyo);
  }
}

void ArcadeModeUIManager::StopAlarm() {
  // The alarm flag stays: the alarm rings once a game.
  if (_clockRing) _clockRing.Kill();
  // Killing the tween leaves the clock at whatever angle it had reached, so it is set upright by
  // hand.
  if (clockAni) clockAni->SetLocalEulerAngles(glm::vec3(0));
  if (ExtraUIControllerOne) ExtraUIControllerOne->StopPlayTimeAlarmEffect();
  if (_sliderBlink) _sliderBlink.Kill();
  // The blink may stop half faded, so the bar is made opaque again; it stays red rather than going
  // back to its earlier colour.
  if (auto* bar = TimeSlider ? TimeSlider->GetObject().GetComponent<clay::Image>() : nullptr)
    bar->color = kAlarmRed;
}

void ArcadeModeUIManager::GameOver() {
  // The gate closes before anything else, so Update stops counting even when EndRace reports that
  // the race was already over. In that case the callback and the end show are skipped, which keeps
  // them to one run a race.
  gameStart = false;
  if (!EndRace()) return;
  if (GameOverCallback) GameOverCallback(false);
  if (CookMealPauseControl) CookMealPauseControl->SetBackState();
  ShowLittleGameEnd(clay::Owned(this, [this] { EndAction(); }), DelayShowResultTime, 0);
}

void ArcadeModeUIManager::EndAction() {
  // The result shows a chef built from the player's saved look.
  auto* chef = MakeResultChef(*PlayerStorageData::PlayerCharacterData(), true);
  if (!ResultControl) return;
  ResultControl->GetObject().SetActive(true);
  ResultControl->Init(LittleGameType, point, chef, clay::Owned(this, [this] { PlayNext(); }),
                      clay::Owned(this, [this] { PlayAgain(); }));
}

}  // namespace Pantrovia::LittleGame
