/*
 * Settles the record and fills the panels within Init, then leaves the staging to a coroutine: the
 * panels swing into view, effects and sounds follow, and the buttons come last. creatNewScore is
 * decided once in Init and steers both the filling and the staging. Clicks go through OnClick,
 * which runs the callbacks that Init stored.
 */
#include "game/littlegame/result/arcade_result_control.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/result/result_buttons.h"
#include "ui/ktr/international_layout.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
constexpr int kUILayer = 5;
void Show(const clay::Ref<clay::Object>& o) {
  if (o) o->SetActive(true);
}
// Switches the text on as well: Init fills two of the four number texts, and the other two keep
// the state they had.
void SetText(const clay::Ref<clay::Text>& text, int value) {
  if (!text) return;
  text->text = std::to_string(value);
  text->GetObject().SetActive(true);
}
/// The former best's crown: greyed, and a little see-through.
constexpr glm::vec4 kFormerBestTint{0.62f, 0.62f, 0.66f, 0.85f};
}  // namespace

void ArcadeResultControl::Init(Pantrovia::LittleGameType gameType, int currentPoint,
                               Character::CharacterControl* Player, std::function<void()> nextCallback,
                               std::function<void()> againCallback) {
  auto record = PlayerStorageData::LittleGameData();
  // Read before SetHighestPoint replaces it, because the former best is still shown beside a new
  // record.
  int best = record->GetHighestPoint(gameType);
  // Without both a chef and a point _player is not set here, and the win and lose poses skip an
  // unset one.
  if (Player && PlayerPoint) {
    _player = Player;
    Player->GetObject().SetActive(true);
    Player->PlayIdle();
    Player->GetObject().SetParent(&PlayerPoint->GetObject(), false);
    Player->GetTransform().SetLocalPosition(glm::vec3(0));
    Player->GetTransform().SetLocalEulerAngles(glm::vec3(0));
    Player->GetTransform().SetLocalScale(glm::vec3(1));
    Utility::ChangeLayer(&PlayerPoint->GetObject(), kUILayer, false);
  }
  creatNewScore = IsNewRecord(currentPoint, best);
  if (creatNewScore) record->SetHighestPoint(gameType, currentPoint);
  // Saved before anything shows, so leaving early keeps the best.
  PlayerStorageData::SetLittleGameData(record);
  // With a best of 50, a run of 51 shows 51 as the highest and 50 as the other number; a run of 50
  // is no record and shows 50 in both places.
  if (creatNewScore) {
    SetText(PurpleHighestPointText, currentPoint);
    SetText(YellowOtherPointText, best);
  } else {
    SetText(YellowHighestPointText, best);
    SetText(PurpleOtherPointText, currentPoint);
  }
  // The pictures follow the numbers: sprite 0 goes with this run's points and sprite 1 with the
  // stored best, whichever panel each is on. With fewer than two sprites or a panel unset, both
  // panels keep what they have.
  if (panelSprites.size() >= 2 && higherPanel && lowerPanel) {
    higherPanel->sprite = panelSprites[creatNewScore ? 0 : 1];
    lowerPanel->sprite = panelSprites[creatNewScore ? 1 : 0];
  }
  if (creatNewScore) {
    // The lower number is the best that was: the crown, dimmed. A first best had none before it, and a
    // "0" there would say nothing, so that panel stays away.
    if (higherIcon && lowerIcon) {
      lowerIcon->sprite = higherIcon->sprite;
      lowerIcon->color = kFormerBestTint;
    }
    if (best <= 0 && lowerPanel) lowerPanel->GetObject().SetActive(false);
  }
  // The lettering says "new record" in the player's language, and only under a new record.
  auto* lettering = GetComponent<PantroviaTools::KTR::InternationalSprites>();
  for (auto& image : newRecordImages)
    if (image) {
      if (lettering) {
        image->sprite = lettering->GetSprite();
        image->SetNativeSize();
      }
      image->GetObject().SetActive(creatNewScore);
    }
  _nextCallback = std::move(nextCallback);
  _againCallback = std::move(againCallback);
  if (NextBtn) NextBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_nextCallback); }));
  if (AgainBtn) AgainBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_againCallback); }));
  StartCoroutine(ShowReult(), "ShowReult");
}

clay::Routine ArcadeResultControl::ShowReult() {
  // A quarter turn about x sets the panels edge-on, so they seem to swing open when the tween
  // brings them back to zero.
  for (auto* panel : {higherPanel.Get(), lowerPanel.Get()})
    if (panel) panel->GetTransform().SetLocalEulerAngles({90, 0, 0});
  co_await clay::Seconds(0.5f);
  for (auto* panel : {higherPanel.Get(), lowerPanel.Get()})
    if (panel)
      clay::Tween::LocalRotate(panel->GetTransform(), glm::vec3(0), 0.4f).SetEase(clay::Ease::OutBounce);
  // As long as the swing, so the effects start once the panels are flat.
  co_await clay::Seconds(0.4f);
  if (creatNewScore) {
    Show(newRecordEffect);
    Show(newRecordLightEffect);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF016);
    AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM02);
    co_await clay::Seconds(0.22f);
    // The win pose and the stage effects wait for the shake to finish. Its 0.2 s fall within the 3
    // s pause below, so they start well before the buttons.
    clay::Tween::ShakePosition(GetTransform(), 0.2f, {30, 30, 0}, 30, 90)
        .OnComplete(clay::Owned(this, [this] {
          if (_player) _player->PlayWin(true);
          Show(stateEffect);
          Show(stageLightEffect);
        }));
    co_await clay::Seconds(3);
  } else {
    Show(failEffect);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::sfxZF017);
    AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM03);
    if (_player) _player->PlayLose(true);
    Show(failStateEffect);
    co_await clay::Seconds(2);
  }
  // The buttons start after about 0.5 + 0.4 + 0.22 + 3 = 4.12 s for a new record and 0.5 + 0.4 + 2
  // = 2.9 s otherwise.
  StartCoroutine(ResultButtons::GrowAndPulse(NextBtn, AgainBtn, false), "ShowRetryButtons");
}

// A click that MayClick turns down changes nothing, so the buttons go on pulsing. An accepted one
// stops that coroutine, by the name it was started under, before the action runs.
void ArcadeResultControl::OnClick(const std::function<void()>& action) {
  if (!ResultButtons::MayClick()) return;
  StopCoroutine("ShowRetryButtons");
  if (action) action();
}

}  // namespace Pantrovia::LittleGame
