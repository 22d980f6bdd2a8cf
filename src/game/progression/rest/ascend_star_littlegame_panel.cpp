/*
 * Shows the invitation to a mini-game and, on a yes, draws the game and starts it. InitPanel makes
 * the chef once and hides it; ShowPanel then opens the card, wires the buttons and keeps the
 * callback that tells the rest night the player is leaving. Confirming runs that callback first
 * and starts the game afterwards, while cancelling only hides the card, which can be opened again.
 */
#include "game/progression/rest/ascend_star_littlegame_panel.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/sequence.h"
#include "engine/flow/tween.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/progression/rest/ascend_star_rest_manager.h"

namespace Pantrovia::Ascend {

using Data::StorageData::PlayerStorageData;

namespace {

Configs::Character::CharacterSex ChefSex() {
  // Without a saved character the male voice is used.
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Configs::Character::CharacterSex::男;
}

}  // namespace

// Call this before ShowPanel. If the look, the template or the anchor is missing, it gives up
// early and CharacterControl stays empty, in which case ShowPanel opens the card without posing a
// chef.
void AscendStarLittlegamePanelControl::InitPanel() {
  auto look = PlayerStorageData::PlayerCharacterData();
  if (!look || !CharacterInitPoint) return;
  auto tpl = ResourcesLoader::LoadCharacter(look->Sex);
  if (!tpl) return;
  clay::Object* chef = Utility::InstantiateGO(tpl.get(), CharacterInitPoint.Get(), glm::vec3(0), true, false);
  CharacterControl = chef ? chef->GetComponent<Character::CharacterControl>() : nullptr;
  if (!CharacterControl) return;
  // The chef gets its own copy of the saved look, so the stored record is not shared with it.
  CharacterControl->Init(std::make_shared<Data::Character::CharacterData>(*look), false);
  CharacterControl->PlayVSPose();
  // The chef waits, made and posed, until the card opens.
  CharacterInitPoint->GetObject().SetActive(false);
}

void AscendStarLittlegamePanelControl::ShowPanel(std::function<void()> startLittlegameCallback) {
  _startLittlegameCallback = std::move(startLittlegameCallback);
  if (BoxCollider) BoxCollider->SetEnabled(true);
  AudioPlayManager::PlayHumanVoiceSound(ChefSex() == Configs::Character::CharacterSex::女
                                            ? AudioKeys::Voice::v03088
                                            : AudioKeys::Voice::v03079);
  if (Mask) Mask->SetActive(true);
  if (Panel) Panel->SetActive(true);
  if (CharacterInitPoint) CharacterInitPoint->GetObject().SetActive(true);
  if (CharacterControl) {
    // A woken animator starts afresh: the pose is struck again, then held still on the card.
    if (CharacterControl->CharacterAnimator && CharacterControl->CharacterAnimator->CurrentCharacterAnimator)
      CharacterControl->CharacterAnimator->CurrentCharacterAnimator->speed = 1;
    CharacterControl->PlayVSPose();
    // After 0.6 seconds the speed drops to 0, which holds the pose. The pointers are tested again
    // because the call comes later.
    clay::DelayedCall(this, kPoseSeconds, [this] {
      if (CharacterControl && CharacterControl->CharacterAnimator &&
          CharacterControl->CharacterAnimator->CurrentCharacterAnimator)
        CharacterControl->CharacterAnimator->CurrentCharacterAnimator->speed = 0;
    });
  }
  if (ConfrimButton) {
    // Cleared first because the panel can be opened more than once; otherwise the handlers would
    // pile up and one tap would run several.
    ConfrimButton->onClick.Clear();
    ConfrimButton->onClick.Add(clay::Owned(this, [this] { OnClickConfirmButtonCallback(); }));
    SetBreath(ConfrimButton->GetTransform());
  }
  if (CancelButton) {
    CancelButton->onClick.Clear();
    CancelButton->onClick.Add(clay::Owned(this, [this] { HidePanel(); }));
  }
}

void AscendStarLittlegamePanelControl::SetBreath(clay::Transform& button) {
  // A loop from an earlier showing is ended first, so two tweens never pull at the scale together.
  // One breath goes from 1 to 1.1 and back in 0.6 seconds, without end.
  _buttonTween.Kill();
  auto breath = clay::Sequence::Create(this);
  breath.Append(clay::Tween::Scale(button, 1.1f, .3f)).Append(clay::Tween::Scale(button, 1, .3f));
  breath.SetLoops(-1);
  _buttonTween = breath;
}

void AscendStarLittlegamePanelControl::HidePanel() {
  if (BoxCollider) BoxCollider->SetEnabled(false);
  if (Mask) Mask->SetActive(false);
  if (Panel) Panel->SetActive(false);
  if (CharacterInitPoint) CharacterInitPoint->GetObject().SetActive(false);
  AudioPlayManager::StopHuamnVoice();
}

void AscendStarLittlegamePanelControl::OnClickConfirmButtonCallback() {
  // The flag is set on the first tap and not cleared in this class, so a double tap cannot start
  // two games.
  if (std::exchange(_isClickConfirm, true)) return;
  // Has to come before the game starts: the rest night saves its remaining time here, and its
  // countdown then no longer loads the restaurant over the game.
  if (_startLittlegameCallback) _startLittlegameCallback();
  auto* rest = AscendStarRestManager::Instance();
  CollectingManager::SendEventEnd(
      RestaurantProfile::Of(rest ? rest->RestaurantType : RestaurantType::西式).AnalyticsPage);
  CollectingManager::SendEventBegin(EventCollectType::小游戏);
  ToLittlegame();
}

LittleGameType AscendStarLittlegamePanelControl::DrawOffer(const Data::LittleGame::LittleGameData& record) {
  const auto& recent = record.UsedLittleGameTypeName;
  auto offered = [&](LittleGameType type) {
    return std::find(recent.begin(), recent.end(), LittleGame::LittleGameMemberName(type)) != recent.end();
  };
  // A list that somehow holds every game would leave nothing to draw: then any game will do.
  bool all = true;
  // Stays true only if every game in the table is in the recent list. The loop below then stops
  // after one draw instead of running forever.
  for (const auto& game : LittleGame::LittleGames()) all = all && offered(game.Type);
  LittleGameType offer;
  do {
    // Draws again until the game is not a recent one: with A and B recent out of A, B and C, only
    // C can come out. Redrawing keeps the chances of the remaining games equal. The two excluded
    // values are never offered.
    offer = Utility::RandomEnum<LittleGameType>({LittleGameType::厨师挑战, LittleGameType::无});
  } while (!all && offered(offer));
  return offer;
}

void AscendStarLittlegamePanelControl::ToLittlegame() {
  // Drawn before the start call, which changes the recent list the draw reads.
  LittleGameType offer = DrawOffer(*PlayerStorageData::LittleGameData());
  // The framework's start records the game, its rank and the recent list (emptied at ten) and loads
  // the game's scene; an invitation is always to a challenge.
  CookGameStartManager::Instance()->StartLittleGame(offer, GameMode::挑战模式);
}

void AscendStarLittlegamePanelControl::OnDisable() {
  // Killing the breath can leave the button at, say, 1.06, so its scale is put back to 1 for the
  // next showing.
  _buttonTween.Kill();
  if (ConfrimButton) {
    ConfrimButton->GetTransform().SetLocalScale(glm::vec3(1));
    ConfrimButton->onClick.Clear();
  }
  if (CancelButton) CancelButton->onClick.Clear();
}

}  // namespace Pantrovia::Ascend
