/*
 * Runs a mini-game round from scene load to its end, leaving the play itself to virtual hooks.
 * Awake settles the mode and player half, and Start then loads the record, gets a display and asks
 * PrepareGame for the winning count before the name is shown. The name show leads to
 * LittleGameGuide or LittleGameNormal, and FinishGuide joins the first path to the second. The
 * display ends the game through CompleteCallback, which sets _isGameOver; callbacks still waiting
 * and later counts test that flag and do nothing.
 */
#include "game/littlegame/little_game_base.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/arcade_mode_ui_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/display/two_player_mode_ui_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/restaurant/ads/video_ad_manager.h"
#include "product/native/nilo_android.h"

namespace Pantrovia::LittleGame {

using Data::StorageData::PlayerStorageData;

namespace {
constexpr int kUILayer = 5;
// The streak balancing: after this many wins the AI runs its fastest, after this many losses its slowest,
// one second further per game beyond, within these bounds.
constexpr int kForceLoseFrom = 4, kForceWinFrom = -2;
// The content check holds baked paces to the same 2 to 12 seconds, so change both places together.
constexpr float kFastestPace = 2, kSlowestPace = 12;
}  // namespace

// PlayerCode comes from the scene and counts only in two-player mode; elsewhere it is zeroed, so a
// copy saved with 1 plays as the single player. The touch filter is built last because it is
// constructed from the final code.
void LittleGameBase::Awake() {
  GameMode = CookGameStartManager::Instance()->CurrentMode;
  if (GameMode == Pantrovia::GameMode::双人模式) {
    if (PlayerCode == 1) InitPlayerOneCamera();
    if (PlayerCode == 2) InitPlayerTwoCamera();
  } else {
    PlayerCode = 0;
  }
  _input = TwoPlayerInputControl(PlayerCode);
}

const LittleGameInfo* LittleGameBase::Info() const { return FindLittleGame(LittleGameType); }

void LittleGameBase::Start() {
  Tovaro::Product::NiloAndroid::HideAdView();
  LittleGameData = PlayerStorageData::LittleGameData();
  LittleGameLevel = LittleGameData->GameLevel;
  // Reads the flag out of LittleGameData, so the record must already be loaded; without it the
  // answer is false and the tutorial would play again.
  IsEnter = JudgeCurrentGameType();
  // The second copy, PlayerCode 2, stays silent, so a two-player game counts as one entry.
  if (PlayerCode == 0 || PlayerCode == 1) SendEnterEvent();
  if (GameMode == Pantrovia::GameMode::挑战模式) SendChallengeEnterEvent();
  CreateOrFindDisplay();
  VideoADManager::Instance().HideBanner();
  // Without a display the start stops here: PrepareGame is not called and no name show begins, so
  // neither the tutorial nor normal play follows.
  if (!UIManager) {
    clay::LogError("{}: no display for mode {}; bake the mini-game package again", GetObject().Name(),
                   Utility::EnumName(GameMode));
    return;
  }
  // The game's own part of the first frame: its rounds, and from them the race's target.
  float target = PrepareGame();
  UIManager->InitUIData(LittleGameType, LittleGameLevel, target);
  UIManager->DelayShowResultTime = ResultDelay();
  ShowName();
}

// Leaves UIManager null when the mode has no template or the template lacks a display component;
// Start relies on that to stop. A display already in the scene is reused before a new one is made.
void LittleGameBase::CreateOrFindDisplay() {
  LittleGameUIBase* existing = clay::Object::FindObjectOfType<LittleGameUIBase>();
  if (!existing)
    for (auto* c : clay::Object::FindObjectsOfType(clay::ObjectType()))
      if ((existing = dynamic_cast<LittleGameUIBase*>(c))) break;
  if (existing) {
    // The second copy in two-player mode: the first copy's display serves both.
    UIManager = existing;
    // This copy hands over its own end hook as well, so that its _isGameOver can be set too.
    if (auto* two = dynamic_cast<TwoPlayerModeUIManager*>(existing))
      two->SetData(IsRound, clay::Owned(this, [this](bool won) { CompleteCallback(won); }));
    return;
  }
  ResourcesLoader::Template made;
  switch (GameMode) {
    case Pantrovia::GameMode::挑战模式:
      made = ResourcesLoader::LoadLittleGameUITemplate();
      break;
    case Pantrovia::GameMode::双人模式:
      made = ResourcesLoader::LoadTwoPlayerModeUITemplate();
      break;
    case Pantrovia::GameMode::街机模式:
      made = ResourcesLoader::LoadArcadeModeUITemplate();
      break;
  }
  if (!made) return;
  clay::Object* display = Utility::InstantiateGO(made.get(), &GetTransform(), true, false);
  UIManager = display->GetComponent<LittleGameUIBase>();
  if (!UIManager) return;
  Utility::ChangeLayer(display, kUILayer, false);
  auto end = clay::Owned(this, [this](bool won) { CompleteCallback(won); });
  if (auto* arcade = dynamic_cast<ArcadeModeUIManager*>(UIManager.Get())) {
    arcade->SetGameOverCallback(end);
  } else if (auto* two = dynamic_cast<TwoPlayerModeUIManager*>(UIManager.Get())) {
    two->SetData(IsRound, end);
  } else if (auto* challenge = dynamic_cast<LittleGameUIManager*>(UIManager.Get())) {
    // Must come after UIManager is set, since it marks the forced result on the display, and
    // before SetNormalData, which is given the paces it adjusts. PrepareGame runs later, so paces
    // changed there miss both steps.
    OnJudgeGameWinStateAndAILevel();
    challenge->SetNormalData(IsRound, TimeDataLits, end, IsExchange);
  }
}

void LittleGameBase::ShowName() {
  bool twoPlayers = GameMode == Pantrovia::GameMode::双人模式;
  // Both players always play the tutorial in two-player mode; only the second copy sounds the name, so
  // the voice and music play once.
  if (twoPlayers) IsEnter = false;
  UIManager->ShowLittleGameName(LittleGameType,
                                clay::Owned(this,
                                            [this] {
                                              // The game may have ended while the name was
                                              // showing. IsEnter is read only now, after the
                                              // two-player reset above.
                                              if (_isGameOver) return;
                                              if (IsEnter)
                                                LittleGameNormal();
                                              else
                                                LittleGameGuide();
                                            }),
                                twoPlayers ? PlayerCode == 2 : true, twoPlayers ? PlayerCode : 0);
}

// Plays the effect only: a failure neither ends the game nor changes the count.
void LittleGameBase::Fail() {
  if (UIManager && !_isGameOver) UIManager->PlayFailEffect(PlayerCode);
}

void LittleGameBase::CompleteCallback(bool /*isSuccess*/) {
  // The first call wins and a repeat sends no second arcade event. An override that calls this
  // first still carries on after the return, so its own stopping code must bear being run twice.
  if (std::exchange(_isGameOver, true)) return;
  if (GameMode == Pantrovia::GameMode::街机模式)
    if (const LittleGameInfo* game = Info())
      CollectingManager::SendEvent(game->ArcadeEvent, std::to_string(GetArcadeRound()));
}

bool LittleGameBase::JudgeCurrentGameType() const {
  const LittleGameInfo* game = Info();
  // EnterFlag is a pointer to member: the table row names which field of the record holds this
  // game's flag.
  return game && LittleGameData && (*LittleGameData).*(game->EnterFlag);
}

// IsEnter is set in memory for both kinds of game, but two-player mode returns before the record
// is touched, so a tutorial played there does not count as seen in the other modes.
void LittleGameBase::SetLittleGameGuidEnd() {
  IsEnter = true;
  if (GameMode == Pantrovia::GameMode::双人模式) return;
  if (!LittleGameData) LittleGameData = PlayerStorageData::LittleGameData();
  if (const LittleGameInfo* game = Info()) (*LittleGameData).*(game->EnterFlag) = IsEnter;
  SaveData();
}

void LittleGameBase::SendEnterEvent() {
  if (const LittleGameInfo* game = Info())
    CollectingManager::SendEvent(EventCollectType::游戏进入, game->EntryLabel);
}

void LittleGameBase::SendChallengeEnterEvent() {
  const LittleGameInfo* game = Info();
  if (!game || !LittleGameData) return;
  int ws = LittleGameData->GameWinState;
  // The range is exactly the streaks that OnJudgeGameWinStateAndAILevel leaves unbalanced, between
  // kForceWinFrom (-2) and kForceLoseFrom (4). It is written out here, so it must move with those
  // constants.
  if (ws >= -1 && ws <= 3)
    CollectingManager::SendEvent(game->ChallengeEnter, std::to_string(int(LittleGameLevel) + 1));
}

// Changes one entry of TimeDataLits in place: the fastest pace after a run of wins, the slowest
// after a run of losses. The middle pace is left alone.
void LittleGameBase::OnJudgeGameWinStateAndAILevel() {
  if (!LittleGameData || TimeDataLits.empty()) return;
  auto* challenge = dynamic_cast<LittleGameUIManager*>(UIManager.Get());
  int ws = LittleGameData->GameWinState;
  int n = std::abs(ws);
  TimeData& fast = IsExchange ? TimeDataLits.back() : TimeDataLits.front();
  TimeData& slow = IsExchange ? TimeDataLits.front() : TimeDataLits.back();
  // Returns a reference, so the assignments below write into the list itself; round games are
  // paced by duraTime, the others by moveTime.
  auto field = [this](TimeData& t) -> float& { return IsRound ? t.duraTime : t.moveTime; };
  if (ws >= kForceLoseFrom) {
    CollectingManager::SendEvent(EventCollectType::AI匹配, "TC");
    if (challenge) challenge->isForceLose = true;
    float& f = field(fast);
    // At a streak of 6 a pace of 5 becomes 5 - (6 - 4) = 3; at 9 it would reach 0 and is held at
    // 2. At exactly 4 nothing is subtracted, yet the forced loss is already set.
    f = std::max(kFastestPace, f - float(n - kForceLoseFrom));
  } else if (ws <= kForceWinFrom) {
    CollectingManager::SendEvent(EventCollectType::AI匹配, "BC");
    if (challenge) challenge->isForceWin = true;
    float& f = field(slow);
    // kForceWinFrom is negative, so the sum is a subtraction: at -5 a pace of 8 becomes 8 + (5 -
    // 2) = 11, and one of 10 is held at 12.
    f = std::min(kSlowestPace, f + float(n + kForceWinFrom));
  } else {
    CollectingManager::SendEvent(EventCollectType::AI匹配, "PT");
  }
}

void LittleGameBase::SaveData() { PlayerStorageData::SetLittleGameData(LittleGameData); }

void LittleGameBase::BeginPlay() {
  // Not cleared at the end; IsPlaying combines it with _isGameOver instead.
  _isPlaying = true;
  if (UIManager) UIManager->StartUI();
}

void LittleGameBase::ReportCount(int count) {
  if (_isGameOver || !UIManager) return;
  UIManager->SetPlayerFinishCount(count, PlayerCode);
}

void LittleGameBase::FinishGuide() {
  // Stored before the display is tested, so the finished tutorial is kept even when there is no
  // banner to show.
  SetLittleGameGuidEnd();
  if (!UIManager) return;
  UIManager->ShowLittleGameStartAfterGuide(clay::Owned(this,
                                                       [this] {
                                                         // Tested when the banner ends, not when it is asked
                                                         // for, because the game can finish in between.
                                                         if (!_isGameOver) LittleGameNormal();
                                                       }),
                                           0.5f, PlayerCode);
}

void LittleGameBase::ShowTextAt(clay::Camera& camera, glm::vec3 world, const std::string& text,
                                float duration, float scale) {
  if (UIManager) UIManager->ShowUIText(camera.WorldToScreenPoint(world), text, duration, scale, PlayerCode);
}

clay::Tween LittleGameBase::Later(float seconds, std::function<void()> action) {
  return clay::DelayedCall(this, seconds, std::move(action));
}

}  // namespace Pantrovia::LittleGame
