/*
 * Shows the banners for a game's name, the start after the tutorial and the end, each over a
 * shared mask. Every show stores its callback and then, at once or later, starts the WaitSomeTime
 * routine, which waits, adds voice or music where the banner calls for it, hides everything and
 * runs the callback. The type, callback and sound flag are single members shared by all shows, so
 * a new show replaces what a running routine will read next.
 */
#include "game/littlegame/display/little_game_ui_name_control.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/ui/graphic.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia::LittleGame {

namespace {
// The music fades in over these seconds in the arcade and two-player modes.
constexpr float kArcadeMusicFade = 3, kTwoPlayerMusicFade = 1;
}  // namespace

void LittleGameUINameControl::SetName(Pantrovia::LittleGameType type, std::function<void()> endCallback,
                                      bool playEffectSound) {
  // Set first, because the jingle, title time, voice and music are all looked up through _type.
  _type = type;
  _endCallback = std::move(endCallback);
  _playEffectSound = playEffectSound;
  // Both branches set _animaTime, which the closing wait below uses; the first also plays the
  // jingle.
  if (_playEffectSound)
    PlayEffectSound();
  else
    GetAnimaTime();
  if (Mask) Mask->SetActive(true);
  if (Obj) {
    if (auto title = ResourcesLoader::LoadLittleGameUIName(LittleGameMemberName(type))) {
      clay::Object* made = Utility::InstantiateGO(title.get(), &Obj->GetTransform(), true, false);
      Utility::ChangeLayer(made, ExtraUIController::kLayer, false);
    }
    Obj->SetActive(true);
  }
  StartClosing(_animaTime, false, false);
}

void LittleGameUINameControl::SetEnd(std::function<void()> endCallback, bool playVoice) {
  _endCallback = std::move(endCallback);
  // The flag shared with the name show here decides whether the end voice is heard once the banner
  // time is over.
  _playEffectSound = playVoice;
  if (Mask) Mask->SetActive(true);
  if (EndObj) EndObj->SetActive(true);
  StartClosing(kEndBannerSeconds, true, false);
}

void LittleGameUINameControl::SetGuidEnd(std::function<void()> endCallback, bool autoHide) {
  _endCallback = std::move(endCallback);
  if (Mask) Mask->SetActive(true);
  if (GuidEndObj) GuidEndObj->SetActive(true);
  float length = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09011_1);
  // The banner stays for as long as the voice line lasts. Without autoHide it stays up and the
  // callback waits until TwoPlayerFinishGuide starts the closing.
  if (autoHide) StartClosing(length, false, true);
}

void LittleGameUINameControl::Update() {
  if (!Mask || !Mask->ActiveSelf()) return;
  // The mask catches taps only while game time runs. At a time scale of 0 it lets them through, so
  // controls behind it can be used during a pause.
  if (auto* dim = Mask->GetComponent<clay::Graphic>()) dim->raycastTarget = clay::Clock::TimeScale() > 0;
}

void LittleGameUINameControl::TwoPlayerFinishGuide() {
  // Passing false asks for the line's length without the sound, so this wait matches the one in
  // SetGuidEnd.
  float length = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09011_1, false);
  StartClosing(length, false, true);
}

void LittleGameUINameControl::StartClosing(float delayTime, bool isEnd, bool isGuid) {
  StartCoroutine(WaitSomeTime(delayTime, isEnd, isGuid), "WaitSomeTime");
}

void LittleGameUINameControl::PlayEffectSound() {
  GetAnimaTime();
  if (const LittleGameInfo* game = FindLittleGame(_type)) AudioPlayManager::PlayEffectSound(game->Jingle);
}

void LittleGameUINameControl::GetAnimaTime() {
  const LittleGameInfo* game = FindLittleGame(_type);
  if (!game) {
    clay::LogError("!!!!!!");
    return;
  }
  _animaTime = game->TitleSeconds;
}

// Starts the voice as well as returning its length. A silent voice still gives its length, so the
// timing is the same with and without sound; an unknown game gives 0 and the routine moves on
// without a wait.
float LittleGameUINameControl::VoiceTime() {
  const LittleGameInfo* game = FindLittleGame(_type);
  if (!game) {
    clay::LogError("!!!!!!");
    return 0;
  }
  bool silent =
      !_playEffectSound || game->NameVoiceSilentIn(Tovaro::Orn::BasicEntryInternalExt::GetLanguage());
  return AudioPlayManager::PlayHumanVoiceSound(game->NameVoice, !silent);
}

void LittleGameUINameControl::PlayBgm() {
  if (const LittleGameInfo* game = FindLittleGame(_type)) AudioPlayManager::PlayBackGround(game->Music);
}

void LittleGameUINameControl::PlayBgmOnArcadeMode() {
  if (const LittleGameInfo* game = FindLittleGame(_type))
    AudioPlayManager::PlayBackGroundWithFadeOut(game->Music, kArcadeMusicFade);
}

void LittleGameUINameControl::PlayBgmOnTwoPlayerMode() {
  if (const LittleGameInfo* game = FindLittleGame(_type))
    AudioPlayManager::PlayBackGroundWithFadeOut(game->Music, kTwoPlayerMusicFade);
}

clay::Routine LittleGameUINameControl::WaitSomeTime(float delayTime, bool isEnd, bool isGuid) {
  co_await clay::Seconds(delayTime);
  clay::LogInfo("延迟结束");
  // The end voice starts after the banner time and is waited out. The start banner needs nothing
  // more, as its voice length was the delay itself. The name banner speaks the name and then
  // starts the music, so the two do not overlap.
  if (isEnd) {
    float length = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09011, _playEffectSound);
    co_await clay::Seconds(length);
  } else if (!isGuid) {
    co_await clay::Seconds(VoiceTime());
    if (_playEffectSound) {
      switch (CookGameStartManager::Instance()->CurrentMode) {
        case Pantrovia::GameMode::挑战模式:
          PlayBgm();
          break;
        case Pantrovia::GameMode::街机模式:
          PlayBgmOnArcadeMode();
          break;
        case Pantrovia::GameMode::双人模式:
          PlayBgmOnTwoPlayerMode();
          break;
      }
    }
  }
  // Hidden before the callback runs, so that a banner the callback opens is not closed again here.
  for (auto& banner : {GuidEndObj, EndObj, Obj, Mask})
    if (banner) banner->SetActive(false);
  // The copy keeps the function alive during its own call: a callback that opens another banner
  // assigns _endCallback, which would otherwise destroy the function while it runs.
  if (auto callback = _endCallback) callback();
}

}  // namespace Pantrovia::LittleGame
