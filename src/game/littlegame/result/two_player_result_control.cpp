/*
 * Plays the two-player result as a timed sequence. Init stores the scores and callbacks, places
 * both chefs and starts ShowResult, which reads the winner flag that Init has set. Its last step
 * starts the shared button coroutine under a name, and OnClick stops it by that same name before
 * it runs the stored callback.
 */
#include "game/littlegame/result/two_player_result_control.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/result/result_buttons.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr int kUILayer = 5;
void Show(const clay::Ref<clay::Object>& o) {
  if (o) o->SetActive(true);
}
void Place(Character::CharacterControl* chef, clay::Transform* point) {
  if (!chef || !point) return;
  chef->GetObject().SetActive(true);
  chef->PlayIdle();
  chef->GetObject().SetParent(&point->GetObject(), false);
  // Local position, rotation and scale are reset after the reparenting, so the chef stands exactly
  // on the point whatever pose it had before.
  chef->GetTransform().SetLocalPosition(glm::vec3(0));
  chef->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  chef->GetTransform().SetLocalScale(glm::vec3(1));
  Utility::ChangeLayer(&point->GetObject(), kUILayer, false);
}
void Crown(const clay::Ref<clay::Object>& effect, const clay::Ref<clay::Transform>& crown) {
  if (!effect || !crown) return;
  effect->SetParent(&crown->GetObject(), false);
  effect->GetTransform().SetLocalPosition(glm::vec3(0));
  effect->SetActive(true);
}
}  // namespace

void TwoPlayerResultControl::Init(int playerOneScore, int playerTwoScore, Character::CharacterControl* Player,
                                  Character::CharacterControl* Opponent, std::function<void()> nextCallback,
                                  std::function<void()> againCallback) {
  _playerOneScore = playerOneScore;
  _playerTwoScore = playerTwoScore;
  if (PlayerOneScoreText) PlayerOneScoreText->text = std::to_string(playerOneScore);
  if (PlayerTwoScoreText) PlayerTwoScoreText->text = std::to_string(playerTwoScore);
  // A tie counts for player one: 3 to 3 gives true, 2 to 3 gives false.
  _playerOneWin = playerOneScore >= playerTwoScore;
  _nextCallback = std::move(nextCallback);
  _againCallback = std::move(againCallback);
  if (NextBtn) NextBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_nextCallback); }));
  if (AgainBtn) AgainBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_againCallback); }));
  _player = Player;
  _opponent = Opponent;
  Place(Player, PlayerPoint.Get());
  Place(Opponent, OpponentPoint.Get());
  // The bars stay hidden until ShowResult opens them through ShowPanel.
  for (auto* bar : {OurSlidBar.Get(), OpponentSlidBar.Get()})
    if (bar) bar->GetObject().SetActive(false);
  StartCoroutine(ShowResult(), "ShowResult");
}

void TwoPlayerResultControl::ShowPanel(clay::RectTransform& panel, float duration) {
  panel.GetObject().SetActive(true);
  // The full size is read before the width is zeroed, because it is the tween's target: a bar 400
  // wide runs from 0 to 400 at constant height. The panel must therefore have its full size on
  // entry.
  glm::vec2 size = panel.SizeDelta();
  panel.SetSizeDelta({0, size.y});
  clay::Tween::SizeDelta(panel, size, duration);
}

void TwoPlayerResultControl::ShowCharactersResult(bool playerOneWin) {
  // The flag speaks of player one, so the opponent gets the opposite animation. The argument is
  // true for the player's chef and false for the opponent's, whoever wins.
  if (_player) playerOneWin ? _player->PlayWin(true) : _player->PlayLose(true);
  if (_opponent) playerOneWin ? _opponent->PlayLose(false) : _opponent->PlayWin(false);
}

clay::Routine TwoPlayerResultControl::ShowResult() {
  AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM01);
  for (auto* bar : {OurSlidBar.Get(), OpponentSlidBar.Get()})
    if (bar) ShowPanel(*bar, 0.5f);
  // The bars need 0.5 s of this, which leaves a 0.3 s pause before the board turns.
  co_await clay::Seconds(0.8f);
  Show(Line);
  if (ScoreBar) clay::Tween::LocalRotate(*ScoreBar, glm::vec3(0), 0.4f).SetEase(clay::Ease::OutBounce);
  co_await clay::Seconds(0.2f);
  Show(_playerOneWin ? scoreLight1P : scoreLight2P);
  ShowCharactersResult(_playerOneWin);
  co_await clay::Seconds(0.5f);
  // There is one effect of each kind, so the two calls swap them between the crowns when player
  // two wins.
  Crown(_playerOneWin ? WinEffect : LoseEffect, CrownOne);
  Crown(_playerOneWin ? LoseEffect : WinEffect, CrownTwo);
  int stage = _playerOneWin ? 0 : 1;
  if (stage < int(Stages.size())) Show(Stages[stage]);
  Show(_playerOneWin ? stageLight1P : stageLight2P);
  co_await clay::Seconds(3);
  StartCoroutine(ResultButtons::GrowAndPulse(NextBtn, AgainBtn, true), "ShowRetryButtons");
}

void TwoPlayerResultControl::OnClick(const std::function<void()>& action) {
  // While this guard refuses, the click has no effect and the pulse goes on.
  if (!ResultButtons::MayClick()) return;
  StopCoroutine("ShowRetryButtons");
  if (action) action();
}

}  // namespace Pantrovia::LittleGame
