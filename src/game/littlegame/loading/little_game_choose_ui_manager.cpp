/*
 * Chains the steps through callbacks: the search hands over to the versus show, whose end runs the
 * caller's action. A step whose control is unset is passed over, so the action still runs.
 * InitUIData has to come before the versus show starts, since that is when the two chefs are read.
 */
#include "game/littlegame/loading/little_game_choose_ui_manager.h"

#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "game/littlegame/loading/little_game_match_control.h"
#include "game/littlegame/loading/little_game_vs_control.h"

namespace Pantrovia::LittleGame {

void LittleGameChooseUIManager::InitUIData(Character::CharacterControl* player,
                                           Character::CharacterControl* opponent) {
  _playerControl = player;
  _opponentControl = opponent;
}

void LittleGameChooseUIManager::StartMatch(std::function<void()> action) {
  _completeCallback = std::move(action);
  if (!MatchControl) return StartVS();
  MatchControl->GetObject().SetActive(true);
  MatchControl->Init(clay::Owned(this, [this] { StartVS(); }));
  MatchControl->StartMatch();
}

void LittleGameChooseUIManager::StartVS() {
  if (!VSControl) return OnCompleteVSCallback();
  VSControl->GetObject().SetActive(true);
  VSControl->Init(_playerControl.Get(), _opponentControl.Get(),
                  clay::Owned(this, [this] { OnCompleteVSCallback(); }));
  VSControl->StartShowVS();
}

void LittleGameChooseUIManager::OnCompleteVSCallback() {
  // Calls a copy, so the action may replace _completeCallback by starting another match.
  if (auto done = _completeCallback) done();
}

}  // namespace Pantrovia::LittleGame
