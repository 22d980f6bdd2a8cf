/*
 * Plays the end of a challenge as one chain of timed steps: the score bars and the verdict, the
 * new rank and stars, the strip's animation, an outfit change if the rank moved, then the buttons.
 * Init has to run before StartShowResult, because the coroutine reads the scores and chefs it
 * stores. The new standing is worked out and stored before the strip animates it, and the strip
 * hands control back through ShowEndCallback. _isWin, _isUpLevel, _isDownLevel and _newRank carry
 * the verdict across the delayed steps.
 */
#include "game/littlegame/result/little_game_result_control.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_draw_manager.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/result/result_buttons.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
constexpr int kUILayer = 5;
// Local x offset the bars come in from: ours starts 930 to the negative side of its resting place,
// the opponent's 930 to the positive side.
constexpr float kBarSlide = 930;
// Scales of MaskSow: it is tweened to 1.7 to close in on the chef and to 12 to open the view
// again, half a second each way.
constexpr float kMaskClosed = 1.7f, kMaskOpen = 12, kMaskSeconds = 0.5f;

// An unset reference is skipped, so the callers can name optional effects and marks without
// testing them first.
void Show(const clay::Ref<clay::Object>& o, bool on = true) {
  if (o) o->SetActive(on);
}
// Puts a chef on its stand. The parent is set before the local pose is reset, so the chef takes
// place, turn and size from the point; the layer comes last, when the chef already hangs under it.
// If either pointer is null nothing happens, which lets a challenge without an opponent model
// through.
void Anchor(Character::CharacterControl* chef, clay::Transform* point) {
  if (!chef || !point) return;
  chef->GetObject().SetActive(true);
  chef->PlayIdle();
  chef->GetObject().SetParent(&point->GetObject(), false);
  chef->GetTransform().SetLocalPosition(glm::vec3(0));
  chef->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  chef->GetTransform().SetLocalScale(glm::vec3(1));
  Utility::ChangeLayer(&point->GetObject(), kUILayer, false);
}
}  // namespace

// Depends on its arguments alone and changes nothing; the caller stores the result. The order of
// the tests matters, as later lines rely on the earlier ones having returned.
RankChange LittleGameResultControl::Judge(bool won, int r, int s, bool quick) {
  using P = RankChange::Path;
  if (won) {
    // Five stars fill a rank and the next win leaves it: rank 3 with 5 stars becomes rank 4 with
    // 1, while rank 3 with 4 stars stays and gets its fifth. The quick flag skips the star test
    // but not the top-rank test.
    if ((s > kStarsPerRank - 1 || quick) && r != kTopRank) return {P::UpLevel, r + 1, 1};
    // The top rank has no star limit: 12 stars become 13.
    if (r == kTopRank) return {P::UpTopStar, kTopRank, s + 1};
    return {P::UpStar, r, s + 1};
  }
  // A loss costs one star while there is one to lose, at the top rank too: rank 4 with 1 star
  // becomes rank 4 with 0, and the rank itself falls at the next loss.
  if (s != 0) return {r == kTopRank ? P::DownTopStar : P::DownStar, r, s - 1};
  // Has to stand before the general rank loss, which rank 9 would also match and so get the wrong
  // animation. Rank 9 with 0 stars becomes rank 8 with 5.
  if (r == kTopRank) return {P::DownTopLevel, kTopRank - 1, kStarsPerRank};
  if (r >= 1) return {P::DownLevel, r - 1, kStarsPerRank};
  // Rank 0 without stars is the floor; the result is the same standing again.
  return {P::DownButtomStar, 0, 0};
}

void LittleGameResultControl::Init(int ourSideScore, int oppositeSideScore,
                                   Character::CharacterControl* Player, Character::CharacterControl* Opponent,
                                   std::function<void()> retryCallback, std::function<void()> againCallback) {
  // A second model of the player's chef carries the look the rank's outfit is applied to at once.
  auto look = PlayerStorageData::PlayerCharacterData();
  // If the model can't be loaded, _tempDataCharacter stays empty and OnJudgeIsLevelChange leaves
  // out its outfit step.
  if (auto made = ResourcesLoader::LoadCharacter(look->Sex)) {
    clay::Object* copy = Utility::InstantiateGO(made.get(), &GetTransform(), true, false);
    _tempDataCharacter = copy->GetComponent<Character::CharacterControl>();
    if (_tempDataCharacter) _tempDataCharacter->Init(look, true, LittleGameLevel::一阶);
    // This copy is never shown: it stays small and inactive and serves to work out the new look,
    // while _player is the chef on screen.
    copy->GetTransform().SetLocalScale(glm::vec3(0.1f));
    copy->SetActive(false);
  }
  _ourSideScore = ourSideScore;
  _opponentSideScore = oppositeSideScore;
  if (GameBadge)
    if (auto icon = clay::LoadSprite(LittleGameIconSprite(PlayerStorageData::LittleGameData()->GameType)))
      GameBadge->sprite = icon;
  if (OurSideScoreText) OurSideScoreText->text = std::to_string(ourSideScore);
  if (OpponentSideScoreText) OpponentSideScoreText->text = std::to_string(oppositeSideScore);
  // Both chefs depend on Player: without it the opponent is neither kept nor placed, and the later
  // pose calls skip both.
  if (Player) {
    _player = Player;
    _opponent = Opponent;
    Anchor(Player, PlayerPoint.Get());
    Anchor(Opponent, OpponentPoint.Get());
  }
  _retryCallback = std::move(retryCallback);
  _againCallback = std::move(againCallback);
  if (RetryBtn) RetryBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_retryCallback); }));
  if (AgainBtn) AgainBtn->onClick.Add(clay::Owned(this, [this] { OnClick(_againCallback); }));
}

void LittleGameResultControl::StartShowResult() { StartCoroutine(ShowResult(), "ShowResult"); }

// With the waits added up, the verdict falls about 1 second after the start, the stamp at 1.5 and
// the rank change at 3.5.
clay::Routine LittleGameResultControl::ShowResult() {
  Show(CharacterEffect, false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02006);
  for (auto [bar, from] : {std::pair{OurSideBar.Get(), -kBarSlide}, {OpponentSideBar.Get(), kBarSlide}}) {
    if (!bar) continue;
    // The resting place is read before the bar is shifted, since it is the target the tween brings
    // the bar back to.
    glm::vec3 at = bar->LocalPosition();
    bar->SetLocalPosition(at + glm::vec3(from, 0, 0));
    clay::Tween::LocalMove(*bar, at, 0.5f).SetEase(clay::Ease::OutBounce);
  }
  co_await clay::Seconds(0.8f);
  if (ScoreBar) clay::Tween::LocalRotate(*ScoreBar, glm::vec3(0), 0.4f).SetEase(clay::Ease::OutBounce);
  co_await clay::Seconds(0.2f);
  // A draw counts as a loss: 3 against 3 gives false.
  _isWin = _opponentSideScore < _ourSideScore;
  if (_isWin) {
    AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09033);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02015);
    Show(WinEffect);
    if (_player) _player->PlayWin(true);
    if (_opponent) _opponent->PlayLose(false);
  } else {
    CollectingManager::SendEvent(EventCollectType::小游戏_失败);
    AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09034);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02018);
    Show(LostEffect);
    if (_player) _player->PlayLose(true);
    if (_opponent) _opponent->PlayWin(false);
  }
  co_await clay::Seconds(0.5f);
  Show(_isWin ? WinMark : LoseMark);
  co_await clay::Seconds(2);
  OnJudgeIsLevelChange();
}

// Turns the verdict into a new rank and stars, stores them and starts the matching animation on
// the strip.
void LittleGameResultControl::OnJudgeIsLevelChange() {
  auto record = PlayerStorageData::LittleGameData();
  int r = int(record->TempCharacterLevel), s = record->CharacterStar;
  if (LevelControl) {
    // The strip gets the rank and stars from before the change, so this has to come before the
    // record is overwritten below; its animations start from the old standing and step to the new
    // one themselves.
    LevelControl->SetCurrentData(record->TempCharacterLevel, s,
                                 clay::Owned(this, [this] { ShowEndCallback(); }));
    LevelControl->SetCallback(clay::Owned(this, [this, won = _isWin](clay::Transform& star) {
      if (won)
        UpStarCallback(star);
      else
        DownStarCallback(star);
    }));
  }
  RankChange change = Judge(_isWin, r, s, CookMealTools::quickLevelUp);
  _isUpLevel = change.rankUp();
  _isDownLevel = change.rankDown();
  _newRank = change.rank;
  record->TempCharacterLevel = LittleGameLevel(change.rank);
  record->CharacterStar = change.stars;
  if ((_isUpLevel || _isDownLevel) && _tempDataCharacter) {
    // The stored look takes the new rank's outfit now, before any animation shows it.
    if (_isUpLevel)
      _tempDataCharacter->OnChangeCharacterHatAndClothUpLevel(LittleGameLevel(change.rank));
    else
      _tempDataCharacter->OnChangeCharacterHatAndClothDownLevel(LittleGameLevel(change.rank));
    PlayerStorageData::SetPlayerCharacterData(_tempDataCharacter->Data());
  }
  clay::LogInfo("当前 ；{}  {}", Utility::EnumName(record->TempCharacterLevel), record->CharacterStar);
  PlayerStorageData::SetLittleGameData(record);
  // Without a strip nobody would call back, so the end step is called directly.
  if (!LevelControl) return ShowEndCallback();
  using P = RankChange::Path;
  // The flow goes on when the strip calls the callback given to it above; a path without a case
  // here would leave the result waiting with no buttons.
  switch (change.path) {
    case P::UpLevel:
      LevelControl->UpLevel();
      break;
    case P::UpTopStar:
      LevelControl->UpTopStar();
      break;
    case P::UpStar:
      LevelControl->UpStar();
      break;
    case P::DownTopStar:
      LevelControl->DownTopStar();
      break;
    case P::DownStar:
      LevelControl->DownStar();
      break;
    case P::DownTopLevel:
      LevelControl->DownTopLevel();
      break;
    case P::DownLevel:
      LevelControl->DownLevel();
      break;
    case P::DownButtomStar:
      LevelControl->DownButtomStar();
      break;
  }
}

// Called by the strip with the star being won. The one effect object is moved under that star and
// centred on it.
void LittleGameResultControl::UpStarCallback(clay::Transform& trans) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02016);
  if (!UpStarEffect) return;
  UpStarEffect->SetParent(&trans.GetObject(), false);
  UpStarEffect->GetTransform().SetLocalPosition(glm::vec3(0));
  UpStarEffect->SetActive(true);
}

void LittleGameResultControl::DownStarCallback(clay::Transform& trans) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02019);
  if (!DownStarEffect) return;
  DownStarEffect->SetParent(&trans.GetObject(), false);
  DownStarEffect->GetTransform().SetLocalPosition({0, 0, -50});
  DownStarEffect->SetActive(true);
}

// Goes on once the strip is done. With the rank unchanged, the panel closes after 1 second and the
// buttons follow. After a rank change the panel closes after 0.35 seconds for a rise or 1 for a
// fall, and the outfit change starts half a second later.
void LittleGameResultControl::ShowEndCallback() {
  // The delayed calls are this result's own: they are dropped with it.
  auto hidePanel = [this] {
    if (LevelControl && LevelControl->LevelChangePanelObj)
      LevelControl->LevelChangePanelObj->SetActive(false);
  };
  if (!_isUpLevel && !_isDownLevel) {
    clay::DelayedCall(this, 1, [this, hidePanel] {
      hidePanel();
      StartButtons();
    });
    return;
  }
  clay::DelayedCall(this, _isUpLevel ? 0.35f : 1, [this, hidePanel] {
    hidePanel();
    if (_isUpLevel && _player) _player->PlayIdle();
    clay::DelayedCall(this, 0.5f, [this] { ChangeOutfit(_isUpLevel); });
  });
}

// Closes the mask, changes the outfit 1 second later, and opens the mask again after the chef's
// reaction. The closing tween takes 0.5 seconds, so it is over before the change.
void LittleGameResultControl::ChangeOutfit(bool up) {
  if (_player) PlayerStorageData::SetPlayerCharacterData(_player->Data());
  if (PlayerPoint) Utility::ChangeLayer(&PlayerPoint->GetObject(), kUILayer, false);
  if (MaskSow) {
    MaskSow->GetObject().SetActive(true);
    clay::Tween::Scale(*MaskSow, kMaskClosed, kMaskSeconds);
  }
  // The spotlight has closed on the chef: the outfit changes under it, on real time.
  clay::DelayedCall(
      this, 1,
      [this, up] {
        float extra = 0;
        if (_player) {
          LittleGameLevel rank = LittleGameLevel(_newRank);
          // The returned text tells what was changed and picks the reaction below.
          std::string result = up ? _player->OnChangeCharacterHatAndClothUpLevel(rank)
                                  : _player->OnChangeCharacterHatAndClothDownLevel(rank);
          // The layer is set again because the outfit call may have altered what hangs under
          // PlayerPoint.
          if (PlayerPoint) Utility::ChangeLayer(&PlayerPoint->GetObject(), kUILayer, false);
          if (up && result == "换帽") {
            _player->PlayChangeChangeHatHappy();
          } else if (up) {
            // New clothes get 1.5 seconds more than a new hat before the mask opens, and the calls
            // below take that into account.
            extra = 1.5f;
            AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02031);
            _player->PlayChangeChangeClothHappy();
            bool girl = _player->Data()->Sex == Configs::Character::CharacterSex::女;
            Show(girl ? UpClothEffectGirl : UpClothEffectMan);
          } else {
            _player->PlayChangeSad(result);
            if (result == "换装") {
              AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02033);
              Show(DownClothEffect);
            }
          }
        }
        // The opening starts at extra + 2.5 and lasts 0.5, so it ends just as the call below hides
        // the mask: at 3 seconds for a hat, 4.5 for clothes.
        if (MaskSow && MaskSow->GetObject().ActiveSelf())
          clay::Tween::Scale(*MaskSow, kMaskOpen, kMaskSeconds).SetDelay(extra + 2.5f);
        clay::DelayedCall(this, extra + 3, [this] {
          if (MaskSow) MaskSow->GetObject().SetActive(false);
          StartButtons();
        });
      },
      true);
}

// Runs twice after a won challenge: first it starts the capsule draw and returns, then the draw's
// end calls it again and _drawn lets it through to the buttons. If the draw can't start, the
// buttons come at once.
void LittleGameResultControl::StartButtons() {
  if (_isWin && !_drawn && StartCapsuleDraw()) return;
  StartCoroutine(ShowRetryButton(), "ShowRetryButton");
}

bool LittleGameResultControl::StartCapsuleDraw() {
  // Set before anything can fail, so a draw that could not start is not tried again.
  _drawn = true;
  auto tpl = ResourcesLoader::LoadDrawmodule();
  if (!tpl) {
    clay::LogError(
        "[抽奖模块] is missing from the mini-game package: the won challenge goes without its capsule");
    return false;
  }
  clay::Object* module = clay::Object::Instantiate(*tpl);
  module->SetActive(true);
  auto* lottery = module->GetComponent<CookDrawManager>();
  if (!lottery) return false;
  // The machine ends its own draw and goes; the result's buttons come then, while the result stands.
  lottery->StartDraw(
      {}, clay::Owned(module, [module, buttons = clay::Owned(this, &LittleGameResultControl::StartButtons)] {
        // The outer callback belongs to the module and the inner one to the result, so the module
        // is still removed if the result has gone in the meantime.
        clay::Object::Destroy(module, 1);
        buttons();
      }));
  return true;
}

// Not a coroutine itself: the delayed call is set up as soon as this is called, and the routine
// handed back is the one from GrowAndPulse.
clay::Routine LittleGameResultControl::ShowRetryButton() {
  // The return button shows with the two buttons once they have grown.
  clay::Ref<clay::Object> back = backBtn;
  clay::DelayedCall(this, ResultButtons::kGrowSeconds, [back] { Show(back); });
  return ResultButtons::GrowAndPulse(RetryBtn, AgainBtn, true);
}

// Shared by both buttons. The button routine is stopped before the action runs, and an empty
// callback is passed over, as calling an empty std::function throws.
void LittleGameResultControl::OnClick(const std::function<void()>& action) {
  if (!ResultButtons::MayClick()) return;
  StopCoroutine("ShowRetryButton");
  if (action) action();
}

}  // namespace Pantrovia::LittleGame
