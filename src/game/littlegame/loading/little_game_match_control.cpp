/*
 * Runs the opponent search as coroutines that end alike in both modes: the opponent's head is
 * revealed, then the callback given to Init runs. Match gets there after a timed wait,
 * TwoPlayerMatch at once. Init has to come first, as it stores the callback and picks the panels
 * by game mode. The caller chooses between the two start methods, for neither checks the mode.
 */
#include "game/littlegame/loading/little_game_match_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr float kSpinSeconds = 1.6f, kDotGap = 0.15f, kDotRest = 0.3f, kFoundPause = 0.5f;
bool TwoPlayers() { return CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式; }
void ShowPhoto(clay::RawImage* image, ResourcesLoader::TexturePtr photo) {
  if (!image) return;
  image->texture = photo;
  // An empty photo leaves the frame's drawn face.
  image->GetObject().SetActive(photo && photo->Width() > 0);
}
}  // namespace

void LittleGameMatchControl::Init(std::function<void()> matchCallback) {
  ShowPhoto(PlayerHeadImg.Get(), ResourcesLoader::LoadPlayerHead());
  _matchCallback = std::move(matchCallback);
  bool two = TwoPlayers();
  for (auto* panel : {leftPanel.Get(), rightPanel.Get()})
    if (panel) panel->GetObject().SetActive(two);
  if (fullPanel) fullPanel->GetObject().SetActive(!two);
}

void LittleGameMatchControl::StartMatch() { StartCoroutine(Match(), "Match"); }

void LittleGameMatchControl::StartTwoPlayerMatch() {
  for (auto* t : {RotateBar.Get(), MatchingBar.Get()})
    if (t) t->GetObject().SetActive(false);
  for (auto* o : {playerHead.Get(), opponentHead.Get()})
    if (o) o->SetActive(false);
  StartCoroutine(TwoPlayerMatch(), "TwoPlayerMatch");
}

void LittleGameMatchControl::RevealOpponent() {
  ShowPhoto(OpponentHeadImg.Get(), ResourcesLoader::LoadOpponentHead());
  if (QuestionMark) clay::Tween::Scale(*QuestionMark, 0, 0.3f);
  if (MatchEffect) MatchEffect->SetActive(false);
}

clay::Routine LittleGameMatchControl::Match() {
  StartCoroutine(ShowDots(), "ShowDots");
  if (RotateItem)
    clay::Tween::LocalRotate(*RotateItem, {0, 0, -360}, kSpinSeconds, clay::RotateMode::LocalAxisAdd)
        .SetEase(clay::Ease::Linear)
        .SetLoops(-1);
  co_await clay::Seconds(MatchDuration);
  // ShowDots loops without end, so it has to be stopped by the name it was started under.
  StopCoroutine("ShowDots");
  for (auto* t : {MatchingBar.Get(), RotateBar.Get()})
    if (t) clay::Tween::Scale(*t, 0, 0.3f);
  // The spin repeats forever (-1 loops) and would go on turning inside the shrunken bar.
  if (RotateItem) clay::Tweens::Kill(RotateItem.Get());
  RevealOpponent();
  // Longer than the 0.3 s shrinking above. With the default MatchDuration the callback comes about
  // 3 + 0.5 = 3.5 s after the start.
  co_await clay::Seconds(kFoundPause);
  if (_matchCallback) _matchCallback();
}

clay::Routine LittleGameMatchControl::TwoPlayerMatch() {
  RevealOpponent();
  if (_matchCallback) _matchCallback();
  co_return;
}

// A round with five dots takes 5 * 0.15 + 0.3 = 1.05 s. The rest at the end also makes the loop
// yield when DotList is empty.
clay::Routine LittleGameMatchControl::ShowDots() {
  co_await clay::Seconds(kDotRest);
  while (true) {
    for (auto& dot : DotList)
      if (dot) dot->SetLocalScale(glm::vec3(0));
    for (auto& dot : DotList) {
      if (dot) clay::Tween::Scale(*dot, 1, kDotGap).SetEase(clay::Ease::OutBack);
      co_await clay::Seconds(kDotGap);
    }
    co_await clay::Seconds(kDotRest);
  }
}

}  // namespace Pantrovia::LittleGame
