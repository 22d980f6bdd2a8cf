/*
 * Runs the challenge race between the player's bar and a self-filling AI bar, and stages the match
 * and versus shows on the loading screen. In a race the order is SetNormalData for the paces,
 * InitUIData for target and level, then StartUI; the AI's pace follows the lead through
 * OnChangeAILevel until one complete callback gets past EndRace and StartResult takes over. On the
 * loading screen LoadingMatch dresses two chefs and saves the opponent's look, which EndAction
 * later reads back for the result panel.
 */
#include "game/littlegame/display/little_game_ui_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/little_game_base.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/loading/little_game_match_control.h"
#include "game/littlegame/loading/little_game_vs_control.h"
#include "game/littlegame/result/little_game_result_control.h"

namespace Pantrovia::LittleGame {

using Data::Character::CharacterData;
using Data::StorageData::PlayerStorageData;

namespace {
// Ranks count from 0 to 9; a value outside that leaves the AI level as it was, both at the start
// and during the race.
constexpr int kRanks = 10;
}  // namespace

void LittleGameUIManager::LoadExtraUIController() {
  // The loading screen's copy stands under no game and needs no overlay.
  clay::Object* parent = GetObject().Parent();
  // When this is skipped ExtraUIControllerOne stays null, and the base's show calls do nothing.
  if (parent && parent->GetComponent<LittleGameBase>()) LittleGameUIBase::LoadExtraUIController();
}

void LittleGameUIManager::Start() { LittleGameUIBase::Start(); }

// Must run before InitUIData, which reads the paces. They come in the order A, B, C; extra entries
// are ignored and a shorter list leaves the remaining levels as they were. isExchange means that
// the entries for A and C arrive swapped, so the slow pace sits under A.
void LittleGameUIManager::SetNormalData(bool isByRound, const std::vector<TimeData>& timeDatas,
                                        std::function<void(bool)> playerCompleteCallback, bool isExchange) {
  for (size_t i = 0; i < timeDatas.size() && i < 3; ++i) AIDictionary[AILevel(i)] = timeDatas[i];
  _isByRound = isByRound;
  _isExchange = isExchange;
  _playerCompleteCallback = std::move(playerCompleteCallback);
}

// Ranks 0 to 2 start at C, 3 to 5 at B and the rest at A. A negative rank would also give C, so
// InitUIData checks the range first.
AILevel LittleGameUIManager::StartLevelOf(LittleGameLevel rank) {
  int r = int(rank);
  if (r <= 2) return AILevel::C;
  if (r <= 5) return AILevel::B;
  return AILevel::A;
}

// The edges belong to the outer levels. At rank 1 a lead of 0 gives C and 0.3 gives A; at rank 4 a
// lead of 0.05 lies between -0.1 and 0.1 and gives B; at rank 7 an even race already gives A,
// since 0 is above -0.1.
AILevel LittleGameUIManager::BandLevelOf(LittleGameLevel rank, float d, AILevel current) {
  int r = int(rank);
  if (r < 0 || r >= kRanks) return current;
  // The lead (a share of the target) at which the AI eases off to C and presses on to A, by rank: the
  // higher the rank, the sooner it presses.
  struct Band {
    float slowAtOrBelow, fastAtOrAbove;
  };
  static constexpr Band kBands[] = {{0, 0.3f}, {-0.1f, 0.1f}, {-0.3f, -0.1f}};
  const Band& band = kBands[r <= 2 ? 0 : r <= 5 ? 1 : 2];
  if (d <= band.slowAtOrBelow) return AILevel::C;
  if (d >= band.fastAtOrAbove) return AILevel::A;
  return AILevel::B;
}

// The sign tells wins from losses and the size is the length of the streak; a turn of luck starts
// again at one. A win takes 2 to 3 and -3 to 1, a loss takes 2 to -1 and -1 to -2.
int LittleGameUIManager::NextWinState(int winState, bool won) {
  return won ? std::max(winState, 0) + 1 : std::min(winState, 0) - 1;
}

void LittleGameUIManager::InitUIData(Pantrovia::LittleGameType littleGameType, LittleGameLevel level,
                                     float targetNum) {
  LittleGameType = littleGameType;
  GameLevel = level;
  TargetNum = targetNum;
  if (int(level) >= 0 && int(level) < kRanks) CurrentLevel = StartLevelOf(level);
  // With exchanged entries an unforced race opens at the swapped pace, for example the fast one at
  // level C, and keeps it until the first level change.
  CurrentTimeData = AIDictionary[CurrentLevel];
  // A forced win needs the slow pace and a forced loss the fast one, so the key is flipped when
  // the entries are exchanged. If both flags are set the loss prevails, being applied last.
  // CurrentLevel keeps the rank's level, which does no harm to the pace because OnChangeAILevel
  // returns early in a forced race.
  if (isForceWin) CurrentTimeData = AIDictionary[_isExchange ? AILevel::A : AILevel::C];
  if (isForceLose) CurrentTimeData = AIDictionary[_isExchange ? AILevel::C : AILevel::A];
  clay::LogError("当前AI级别{}", Utility::EnumName(CurrentLevel));
  if (AIProgress)
    AIProgress->InitAIData(targetNum, clay::Owned(this, [this] { AICompleteCallback(); }), _isByRound);
  if (PlayerProgress)
    PlayerProgress->InitPlayerData(targetNum, clay::Owned(this, [this] { PlayerCompleteCallback(); }),
                                   _isByRound);
}

// Needs InitUIData first: that call picks CurrentTimeData and gives both bars their target and
// callback.
void LittleGameUIManager::StartUI() {
  if (ProgressObj) ProgressObj->SetActive(true);
  if (AIProgress) AIProgress->StartAIProgress(CurrentTimeData);
  if (PlayerProgress) PlayerProgress->StartPlayerProgress();
}

void LittleGameUIManager::SetPlayerFinishCount(int currentNum, int /*player1Or2*/) {
  // Reports that come after the end are dropped, so the player's count stays at what the result
  // was taken from.
  if (IsRaceOver() || !PlayerProgress) return;
  PlayerProgress->SetPlayerProgress(currentNum);
}

void LittleGameUIManager::OnChangeAILevel() {
  if (isForceLose || isForceWin || IsRaceOver() || !AIProgress || !PlayerProgress || TargetNum <= 0) return;
  // The lead as a share of the target, negative when the player trails. With a target of 20, the
  // player at 8 and the AI at 5 it is 0.15: B for rank 0, but A for rank 4. The guard above keeps
  // a zero target out of the division.
  float d = float(PlayerProgress->CurrentNum - AIProgress->CurrentNum) / TargetNum;
  AILevel level = BandLevelOf(GameLevel, d, CurrentLevel);
  if (level == CurrentLevel) return;
  // The exchange is undone at the first level change, before the new pace is handed on. Clearing
  // the flag in the same step keeps a later change from swapping the entries again.
  if (std::exchange(_isExchange, false)) std::swap(AIDictionary[AILevel::A], AIDictionary[AILevel::C]);
  const TimeData& pace = AIDictionary[level];
  clay::LogError("当前差值为 {}  ====  当前AI级别{}", d, Utility::EnumName(level));
  clay::LogError("当前moveTime {}     当前duraTime{}", pace.moveTime, pace.duraTime);
  CurrentLevel = level;
  AIProgress->OnChangeAIProgress(pace);
}

// EndRace lets just one of the two complete callbacks through, so the game hears one outcome and
// StartResult runs once, even if both bars fill.
void LittleGameUIManager::AICompleteCallback() {
  if (!EndRace()) return;
  clay::LogError("AI结束！！！");
  if (_playerCompleteCallback) _playerCompleteCallback(false);
  StartResult();
}

void LittleGameUIManager::PlayerCompleteCallback() {
  if (!EndRace()) return;
  clay::LogError("玩家结束！！！");
  // The AI's bar may still be filling when the player finishes, so it is stopped before the game
  // is told and the scores are read.
  if (AIProgress) AIProgress->StopAll();
  if (_playerCompleteCallback) _playerCompleteCallback(true);
  StartResult();
}

bool LittleGameUIManager::JudgeCurrentGameTypeWinState(Pantrovia::LittleGameType littleGameType, bool isWin) {
  auto record = PlayerStorageData::LittleGameData();
  int ws = record->GameWinState;
  // Outside -1 to 3 no event is sent. The state is read from storage, so it is the streak before
  // the current result.
  if (ws < -1 || ws > 3) return false;
  if (const LittleGameInfo* game = FindLittleGame(littleGameType))
    CollectingManager::SendEvent(isWin ? game->ChallengeWon() : game->ChallengeLost(),
                                 std::to_string(int(GameLevel) + 1), "");
  return false;
}

void LittleGameUIManager::StartResult() {
  if (CookMealPauseControl) CookMealPauseControl->SetBackState();
  // The scores are kept in members because EndAction shows them only after the end show, through a
  // callback.
  _playerScore = PlayerProgress ? PlayerProgress->CurrentNum : 0;
  _aiScore = AIProgress ? AIProgress->CurrentNum : 0;
  // A tie goes to the player.
  if (_aiScore == _playerScore) _aiScore = _playerScore - 1;
  bool won = _aiScore < _playerScore;
  auto record = PlayerStorageData::LittleGameData();
  // Must come before the new streak is stored, since it judges by the old one.
  JudgeCurrentGameTypeWinState(LittleGameType, won);
  record->GameWinState = NextWinState(record->GameWinState, won);
  PlayerStorageData::SetLittleGameData(record);
  if (CookMealPauseControl && CookMealPauseControl->BackButton)
    CookMealPauseControl->BackButton->GetObject().SetActive(false);
  // The lambda runs after this function has returned, hence the copy of won. It builds the panel
  // first and then plays the sound and music for the outcome.
  ShowLittleGameEnd(
      clay::Owned(this,
                  [this, won] {
                    EndAction();
                    AudioPlayManager::PlayEffectSound(won ? AudioKeys::Effect::sfxZF016
                                                          : AudioKeys::Effect::sfxZF017);
                    AudioPlayManager::PlayBackGroundOnce(won ? AudioKeys::BGM::BGM19 : AudioKeys::BGM::BGM20);
                  }),
      DelayShowResultTime, 0);
}

void LittleGameUIManager::EndAction() {
  _playerControl = MakeResultChef(*PlayerStorageData::PlayerCharacterData(), false);
  _opponentControl = MakeResultChef(*PlayerStorageData::LittleGameCharacterData(), false);
  if (!ResultControl) return;
  ResultControl->GetObject().SetActive(true);
  ResultControl->Init(_playerScore, _aiScore, _playerControl.Get(), _opponentControl.Get(),
                      clay::Owned(this, [this] { PlayNext(); }), clay::Owned(this, [this] { PlayAgain(); }));
  // The result's own return button, shown with the two buttons, leaves as the corner's did during play.
  if (ResultControl->backBtn)
    if (auto* back = ResultControl->backBtn->GetComponentInChildren<CommonUIButtonBase>(true)) {
      // Existing handlers are removed first, so a click runs just the return step added here.
      back->onClick.Clear();
      back->onClick.Add(clay::Owned(this, [this] {
        if (CookMealPauseControl) CookMealPauseControl->OnClickReturnButtonWithEvent();
      }));
    }
  ResultControl->StartShowResult();
}

// ---- the loading screen ----

CharacterData LittleGameUIManager::OpponentLook(const CharacterData& player, bool twoPlayers) {
  CharacterData look(Configs::Character::CharacterSex::女);
  if (!twoPlayers) {
    look.Sex = Utility::RandomEnum<Configs::Character::CharacterSex>();
    look.Random();
  }
  // Copied last, so that the opponent wears the player's clothes and hat whatever Random() chose.
  // Without Random() the look keeps what the constructor gave it.
  look.Cloth = player.Cloth;
  look.Hat = player.Hat;
  return look;
}

Character::CharacterControl* LittleGameUIManager::ReplaceWithChef(clay::Object& placeholder,
                                                                  const CharacterData& look) {
  auto made = ResourcesLoader::LoadCharacter(look.Sex);
  if (!made) {
    placeholder.SetActive(true);
    return nullptr;
  }
  // The chef shares the placeholder's parent, so copying the local position, rotation and scale
  // puts it in the same pose.
  clay::Object* chef = clay::Object::Instantiate(*made, placeholder.Parent());
  clay::Transform& at = placeholder.GetTransform();
  chef->GetTransform().SetLocalPosition(at.LocalPosition());
  chef->GetTransform().SetLocalRotation(at.LocalRotation());
  chef->GetTransform().SetLocalScale(at.LocalScale());
  placeholder.SetActive(false);
  auto* control = chef->GetComponent<Character::CharacterControl>();
  if (!control) {
    clay::LogError("the chef template of sex {} has no CharacterControl; bake the content again",
                   int(look.Sex));
    // Unlike a missing template, this leaves the placeholder hidden and the bare chef in the
    // scene.
    return nullptr;
  }
  control->Init(std::make_shared<CharacterData>(look), false);
  return control;
}

void LittleGameUIManager::LoadingMatch() {
  if (Stage) Stage->SetActive(true);
  auto player = PlayerStorageData::PlayerCharacterData();
  bool twoPlayers = CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式;
  auto opponent = std::make_shared<CharacterData>(OpponentLook(*player, twoPlayers));
  // The very look the chef below is built from is stored, so the opponent in the game and on the
  // result panel matches the one shown here.
  PlayerStorageData::SetLittleGameCharacterData(opponent);
  if (PlayerCharacter) _playerControl = ReplaceWithChef(*PlayerCharacter, *player);
  if (OpponentCharacter) _opponentControl = ReplaceWithChef(*OpponentCharacter, *opponent);
  StartCoroutine(WaitSomeTimeToDoSomething(clay::Owned(this,
                                                       [this, twoPlayers] {
                                                         if (twoPlayers)
                                                           StartTwoPlayerMatch();
                                                         else
                                                           StartMatch();
                                                       })),
                 "WaitSomeTimeToDoSomething");
}

// Spreads the work over frames: one before the first photo, as the chefs were only just made, one
// between the two photos and one before the action. A chef that could not be built is skipped, but
// its frame still passes.
clay::Routine LittleGameUIManager::WaitSomeTimeToDoSomething(std::function<void()> action) {
  co_await clay::NextFrame();
  if (_playerControl) TakePicture::TakePictureOfRole(*_playerControl, true);
  co_await clay::NextFrame();
  if (_opponentControl) TakePicture::TakePictureOfRole(*_opponentControl, false);
  co_await clay::NextFrame();
  if (action) action();
}

void LittleGameUIManager::StartMatch() {
  // Without a match panel the search is skipped and the versus show comes at once; otherwise
  // StartVS follows as the panel's callback. StartTwoPlayerMatch works the same way.
  if (!MatchControl) return StartVS();
  MatchControl->GetObject().SetActive(true);
  MatchControl->Init(clay::Owned(this, [this] { StartVS(); }));
  MatchControl->StartMatch();
}

void LittleGameUIManager::StartTwoPlayerMatch() {
  if (!MatchControl) return StartVS();
  MatchControl->GetObject().SetActive(true);
  MatchControl->Init(clay::Owned(this, [this] { StartVS(); }));
  MatchControl->StartTwoPlayerMatch();
}

void LittleGameUIManager::StartVS() {
  // The search is over: its panel gives way to the versus show.
  if (MatchControl) MatchControl->GetObject().SetActive(false);
  if (!VSControl) return;
  VSControl->GetObject().SetActive(true);
  // Either chef may be null here, when its placeholder is not set or ReplaceWithChef failed.
  VSControl->Init(_playerControl.Get(), _opponentControl.Get(), nullptr);
  VSControl->StartShowVS();
}

}  // namespace Pantrovia::LittleGame
