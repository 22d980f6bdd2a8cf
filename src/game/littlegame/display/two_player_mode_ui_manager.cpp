/*
 * Runs a two-player race by passing each display call on to the overlay or bar its player code
 * names. SetData has to come before InitUIData, which hands the by-round flag to both bars
 * together with the callback for a finished player. A finished bar comes back through its complete
 * callback, and if EndRace accepts it the listeners are told and StartResult runs. That stores the
 * scores and shows both end banners, and the end of player 2's banner opens the result panel.
 */
#include "game/littlegame/display/two_player_mode_ui_manager.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/result/two_player_result_control.h"
#include "game/restaurant/ads/video_ad_manager.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
// Player 1's overlay stands far from player 2's, so the two never overlap in the world.
constexpr glm::vec3 kPlayerOneOverlayAt{2000, 2000, 0};
}  // namespace

// Awake can ask this without waiting for InitUIData to set LittleGameType.
Pantrovia::LittleGameType TwoPlayerModeUIManager::PlayingGame() {
  // Every starter writes the saved record's game; the held one is set only by the carousel.
  return PlayerStorageData::LittleGameData()->GameType;
}

void TwoPlayerModeUIManager::Awake() {
  // Both players touch at once: the screen takes every finger while this display lives.
  _multiTouchBefore = clay::Input::MultiTouchEnabled();
  // The earlier setting has to be read before this line, because OnDestroy puts it back for
  // whatever comes after the race.
  clay::Input::SetMultiTouchEnabled(true);
  LittleGameUIBase::Awake();
  // The scene object is found by name alone, so renaming it or the enum member breaks the link. A
  // game whose member name is 接水果 needs an object called 接水果玩家二.
  std::string holder = LittleGameMemberName(PlayingGame()) + kSecondCopySuffix;
  clay::LogError("{}", holder);
  clay::LogError("进度条在显示吗{}", ProressObj && ProressObj->ActiveInHierarchy() ? "True" : "False");
  clay::Object* second = clay::Object::Find(holder);
  if (!second || second->ChildCount() == 0) {
    clay::LogError("{}: the scene has no second copy of its game under '{}'; bake the scene again",
                   GetObject().Name(), holder);
    return;
  }
  // Only the first child is switched on, so the second copy has to be child 0 of its holder.
  second->Child(0).SetActive(true);
}

void TwoPlayerModeUIManager::Start() {
  LittleGameUIBase::Start();
  VideoADManager::Instance().HideBanner();
}

void TwoPlayerModeUIManager::OnDestroy() {
  clay::Input::SetMultiTouchEnabled(_multiTouchBefore);
  LittleGameUIBase::OnDestroy();
}

// Only player 1's overlay is moved; player 2's stays where MakeOverlay puts it. Either may be
// null, and the methods that use them test for that.
void TwoPlayerModeUIManager::LoadExtraUIController() {
  ExtraUIControllerOne = MakeOverlay(1);
  if (ExtraUIControllerOne) ExtraUIControllerOne->GetTransform().SetPosition(kPlayerOneOverlayAt);
  ExtraUIControllerTwo = MakeOverlay(2);
}

// Every code other than 1 means player 2 here, 0 included. The answer may be null.
ExtraUIController* TwoPlayerModeUIManager::OverlayOf(int playerCode) const {
  return playerCode == 1 ? ExtraUIControllerOne.Get() : ExtraUIControllerTwo.Get();
}

// Callbacks add up: each call appends one and all of them hear the result, while the by-round flag
// keeps the value of the last call.
void TwoPlayerModeUIManager::SetData(bool isByRound, std::function<void(bool)> completeCallback) {
  _isByRonud = isByRound;
  _completeCallbacks.push_back(std::move(completeCallback));
}

// Both bars get the same target, and the level plays no part. A missing bar is skipped, and its
// player then has no way to finish through it.
void TwoPlayerModeUIManager::InitUIData(Pantrovia::LittleGameType type, LittleGameLevel, float targetNum) {
  LittleGameType = type;
  if (PlayerOneProgress)
    PlayerOneProgress->InitPlayerData(targetNum, clay::Owned(this, [this] { PlayerOneCompleteCallback(); }),
                                      _isByRonud);
  if (PlayerTwoProgress)
    PlayerTwoProgress->InitPlayerData(targetNum, clay::Owned(this, [this] { PlayerTwoCompleteCallback(); }),
                                      _isByRonud);
}

void TwoPlayerModeUIManager::StartUI() {
  if (ProressObj) ProressObj->SetActive(true);
  for (TwoPlayerProgress* bar : {PlayerOneProgress.Get(), PlayerTwoProgress.Get()}) {
    if (!bar) continue;
    bar->StartProgress();
    if (bar->IconTrans) bar->IconTrans->GetObject().SetActive(true);
  }
}

void TwoPlayerModeUIManager::SetPlayerFinishCount(int currentNum, int player1Or2) {
  // Counts that arrive after the race is decided are dropped, so a bar no longer moves behind the
  // end banners.
  if (IsRaceOver()) return;
  TwoPlayerProgress* bar = player1Or2 == 1 ? PlayerOneProgress.Get() : PlayerTwoProgress.Get();
  if (bar) bar->SetProgress(currentNum);
}

void TwoPlayerModeUIManager::ShowUIText(glm::vec3 screenPos, const std::string& value, float duration,
                                        float scale, int playerCode) {
  if (auto* overlay = OverlayOf(playerCode)) overlay->ShowUIText(screenPos, value, duration, scale);
}

void TwoPlayerModeUIManager::ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action,
                                                bool playSound, int playerCode) {
  if (auto* overlay = OverlayOf(playerCode)) overlay->ShowLittleGameName(type, std::move(action), playSound);
}

// Calls are counted, not players, so each player must come here exactly once per tutorial. The
// first call makes the count 1 and only shows that player's banner; the second makes it 2 and
// releases both overlays, using the second caller's delay.
void TwoPlayerModeUIManager::ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime,
                                                           int playerCode) {
  if (auto* overlay = OverlayOf(playerCode))
    overlay->ShowLittleGameStartAfterGuide(std::move(action), delayStartTime, false);
  // The two start banners close together, once both players have finished their tutorial.
  if (++finishGuidePlayerCount < 2) return;
  // Back to zero, so that the next pair of calls is counted afresh.
  finishGuidePlayerCount = 0;
  for (ExtraUIController* overlay : {ExtraUIControllerOne.Get(), ExtraUIControllerTwo.Get()})
    if (overlay) overlay->TwoPlayerFinishGuide(delayStartTime);
}

// The last argument is false for player 1 and true for player 2, so the two banners of StartResult
// differ in it.
void TwoPlayerModeUIManager::ShowLittleGameEnd(std::function<void()> action, float delay, int playerCode) {
  if (auto* overlay = OverlayOf(playerCode))
    overlay->ShowLittleGameEnd(std::move(action), delay, playerCode != 1);
}

void TwoPlayerModeUIManager::PlayFailEffect(int playerCode) {
  if (auto* overlay = OverlayOf(playerCode)) overlay->PlayFailEffect();
}

// Listeners get true when player 1 wins and false when player 2 does. If EndRace answers false,
// neither they nor the result run.
void TwoPlayerModeUIManager::PlayerOneCompleteCallback() {
  if (!EndRace()) return;
  for (auto& end : _completeCallbacks)
    if (end) end(true);
  StartResult();
}

void TwoPlayerModeUIManager::PlayerTwoCompleteCallback() {
  if (!EndRace()) return;
  for (auto& end : _completeCallbacks)
    if (end) end(false);
  StartResult();
}

// The scores are copied here because EndAction needs them only after the banner, and a missing bar
// counts as 0. A tie at 5 is stored as 5 and 4, so the panel never gets equal scores.
void TwoPlayerModeUIManager::StartResult() {
  if (CookMealPauseControl) CookMealPauseControl->SetBackState();
  _playerOneScore = PlayerOneProgress ? PlayerOneProgress->CurrentNum : 0;
  _playerTwoScore = PlayerTwoProgress ? PlayerTwoProgress->CurrentNum : 0;
  // A tie goes to player 1.
  if (_playerOneScore == _playerTwoScore) _playerTwoScore = _playerOneScore - 1;
  ShowLittleGameEnd(nullptr, DelayShowResultTime, 1);
  // Only this banner carries EndAction; giving it to both would open the result twice.
  ShowLittleGameEnd(clay::Owned(this, [this] { EndAction(); }), DelayShowResultTime, 2);
  AudioPlayManager::StopAllBGM();
}

void TwoPlayerModeUIManager::EndAction() {
  // Player 1's chef is made from the player's own character record, player 2's from the little
  // games' character record.
  auto* one = MakeResultChef(*PlayerStorageData::PlayerCharacterData(), true);
  auto* two = MakeResultChef(*PlayerStorageData::LittleGameCharacterData(), true);
  if (!TwoPlayerResultControl) return;
  TwoPlayerResultControl->GetObject().SetActive(true);
  // The order of the two callbacks matters: the first leads to PlayNext, the second to PlayAgain.
  TwoPlayerResultControl->Init(_playerOneScore, _playerTwoScore, one, two,
                               clay::Owned(this, [this] { PlayNext(); }),
                               clay::Owned(this, [this] { PlayAgain(); }));
}

}  // namespace Pantrovia::LittleGame
