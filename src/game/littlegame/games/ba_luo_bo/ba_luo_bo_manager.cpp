/*
 * Runs the garden bed: PrepareGame copies the rounds of the rank or the arcade and collects the
 * holes, then SetCurrentLevel takes one round at a time and starts a coroutine that spawns items
 * at its interval. InitTool picks a free hole, lets the streak rule choose the kind and hands the
 * pooled item three callbacks. Those reports drive the rest: ShowEndCallback frees the hole,
 * SuccessCallback scores and moves to the next round, FailCallback takes points away. PrepareGame
 * must come before the tutorial or play, since both read its lists.
 */
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_basket.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_item_control.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::BaLuoBo {

namespace {
// The arcade keeps counting rounds while it repeats its last one, so the number given out is
// capped here.
constexpr int kMaxArcadeRound = 5;
// Wait before the first item of each round, as the spawn loop starts afresh with every round.
constexpr float kFirstSpawn = 0.2f;
// A bomb sits a little lower in its hole than a radish.
constexpr glm::vec3 kBombSeat{0, -0.064f, 0};
// The tutorial hand drags from the radish to this far above it, again 0.3 s after each pass.
constexpr float kGuideRise = 2, kGuideMove = 1, kGuidePause = 0.3f;
// The split screen's fixed pose for the left player, and the 4:3 screens' nearer camera and backdrop.
constexpr glm::vec3 kLeftCameraTurn{40, 180, 90};
constexpr float kLeftCameraSize = 4.8f;
constexpr glm::vec3 kNarrowCameraAt{0, 9.71f, 11.64f}, kNarrowBackdropAt{0.658f, -10.7f, -2.8f};
// On wider screens a half shows more of the bed's length: the camera stands over the bed's middle.
constexpr glm::vec3 kWideCameraAt{0, 9.65f, 6.49f};
constexpr float kNarrowBackdropScale = 1.041f;

bool Hard(BaLuoBoLevel level) { return level != BaLuoBoLevel::难度一 && level != BaLuoBoLevel::难度二; }
// The pools are looked up by the enumerators' own names, so renaming one means renaming its pool
// and the literals in CheckContent.
std::string PoolOf(BaLuoBoToolType kind) { return Utility::EnumName(kind); }
}  // namespace

// Draws a kind and keeps the two run counters. At a hard level with probability 0.3 and fresh
// counters, draws of 0.1, 0.2 and 0.1 give bomb, bomb, radish, since the third brings special to
// 3. Four draws of 0.9 from fresh counters give three radishes and then a bomb.
BaLuoBoToolType SpawnStreak::Next(float r, float obstacleProbability, BaLuoBoLevel level) {
  if (r < obstacleProbability) {
    normal = 0;
    ++special;
    // In hard rounds no third bomb in a row: it becomes a radish.
    if (Hard(level) && special == 3) {
      special = 0;
      return BaLuoBoToolType::萝卜;
    }
    return BaLuoBoToolType::炸弹;
  }
  special = 0;
  // In hard rounds the fourth radish in a row becomes a bomb.
  if (Hard(level) && normal == 3) {
    normal = 0;
    return BaLuoBoToolType::炸弹;
  }
  ++normal;
  return BaLuoBoToolType::萝卜;
}

// Checks the authored data and the scene set-up, and returns the first fault as text, or nothing
// when the game can be played.
std::optional<std::string> BaLuoBoManager::CheckContent() const {
  if (BaLuoBoDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", BaLuoBoDatas.size());
  // Ten lists with each of the ten ranks found among them also means that no rank is listed twice.
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(BaLuoBoDatas.begin(), BaLuoBoDatas.end(),
                             [r](const BaLuoBoData& d) { return int(d.Level) == r; });
    if (rank == BaLuoBoDatas.end())
      return fmt::format("no rounds for rank {}: give each rank its list", r + 1);
    float target = 0;
    for (const auto& round : rank->BaLuoBoLevelDatas) target += round.TargetNum;
    if (auto fault = CheckRaceTarget(target, kLeastTarget)) return fmt::format("rank {}: {}", r + 1, *fault);
  }
  if (ArcadeModeData.empty()) return std::string("no arcade rounds: give ArcadeModeData at least one");
  if (!InitPointAll || int(InitPointAll->GetObject().ChildCount()) <= kGuideHole)
    return fmt::format("fewer than {} holes under InitPointAll: the tutorial grows in the twelfth",
                       kGuideHole + 1);
  if (!TargetPoint || TargetPoint->GetObject().ChildCount() != kBasketPoints)
    return fmt::format("the basket needs {} landing points under TargetPoint", kBasketPoints);
  for (size_t i = 0; i < kBasketPoints; ++i) {
    bool five = TargetPoint->GetObject().Child(i).Name().find('5') != std::string::npos;
    if (five != (i == kBasketPoints - 1))
      return std::string("only the fifth landing point's name holds a \"5\"");
  }
  if (!PoolManager) return std::string("no PoolManager: give this copy its own pools");
  for (const char* pool : {"萝卜", "炸弹"})
    if (!PoolManager->TemplateOf(pool)) return fmt::format("no pool '{}' in this copy's PoolManager", pool);
  return std::nullopt;
}

// Fills the round list and the hole list and returns the race's length in radishes. The rounds are
// copied because SetCurrentLevel erases them as they are played, and the authored lists must stay
// whole. Holes are appended without clearing, so this is meant to run once.
float BaLuoBoManager::PrepareGame() {
  if (GameMode == Pantrovia::GameMode::街机模式) {
    _currentBaLuoBoLevelDataLists = ArcadeModeData;
  } else {
    auto rank = std::find_if(BaLuoBoDatas.begin(), BaLuoBoDatas.end(),
                             [this](const BaLuoBoData& d) { return d.Level == LittleGameLevel; });
    if (rank != BaLuoBoDatas.end()) _currentBaLuoBoLevelDataLists = rank->BaLuoBoLevelDatas;
  }
  if (_currentBaLuoBoLevelDataLists.empty())
    clay::LogError("{}: no rounds for rank {}; the bake checks every rank has its list", GetObject().Name(),
                   Utility::EnumName(LittleGameLevel));
  if (InitPointAll)
    for (size_t i = 0; i < InitPointAll->GetObject().ChildCount(); ++i)
      _holeTransLists.emplace_back(&InitPointAll->GetObject().Child(i).GetTransform());
  float target = 0;
  // Each target is cut to a whole number before adding: 10.5 and 12 make 22.
  for (const auto& r : _currentBaLuoBoLevelDataLists) target += std::trunc(r.TargetNum);
  return target;
}

clay::Animator* BaLuoBoManager::HoleAnimator(clay::Transform* hole) const {
  return hole ? hole->GetObject().GetComponent<clay::Animator>() : nullptr;
}

void BaLuoBoManager::InitPlayerOneCamera() {
  if (!MainCamera) return;
  clay::Transform& t = MainCamera->GetTransform();
  t.SetEulerAngles(kLeftCameraTurn);
  MainCamera->orthographicSize = kLeftCameraSize;
  // A full-size viewport moved half a screen to the left, so only its right half falls on the
  // screen, in the left player's half.
  MainCamera->viewport = {-0.5f, 0, 1, 1};
  if (CookUITool::GetScreenResolution(0.5f) == CookUITool::ScreenResolution::Screen4To3) {
    t.SetLocalPosition(kNarrowCameraAt);
    if (backGround) {
      backGround->SetLocalPosition(kNarrowBackdropAt);
      backGround->SetLocalScale(glm::vec3(kNarrowBackdropScale));
    }
  }
}

// The right half keeps the scene's own turn, size and viewport; only 4:3 screens move the camera
// and the backdrop, to the same places as for the left player.
void BaLuoBoManager::InitPlayerTwoCamera() {
  if (!MainCamera || CookUITool::GetScreenResolution(0.5f) != CookUITool::ScreenResolution::Screen4To3)
    return;
  MainCamera->GetTransform().SetLocalPosition(kNarrowCameraAt);
  if (backGround) {
    backGround->SetLocalPosition(kNarrowBackdropAt);
    backGround->SetLocalScale(glm::vec3(kNarrowBackdropScale));
  }
}

int BaLuoBoManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

// Takes an item of this kind from its pool and seats it in the hole. Position, scale and turn are
// set again because a pooled item may still carry those of its last use, and it is switched on
// only once it is in place. Returns null without a pool or a free item, so callers must check.
BaLuoBoItemControl* BaLuoBoManager::Spawn(BaLuoBoToolType kind, clay::Transform& hole) {
  if (!PoolManager) return nullptr;
  clay::Object* item = PoolManager->GetPooledObject(PoolOf(kind), &hole.GetObject());
  if (!item) return nullptr;
  clay::Transform& t = item->GetTransform();
  t.SetLocalPosition(kind == BaLuoBoToolType::炸弹 ? kBombSeat : glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  t.SetLocalEulerAngles(glm::vec3(0));
  item->SetActive(true);
  return item->GetComponent<BaLuoBoItemControl>();
}

// Grows one radish with the first round's show time. The round stays in the list, so play starts
// with it again. Neither the hole nor the pull is counted: the hole is not marked as used, and the
// success callback here ends the tutorial instead of scoring. When something is missing the
// tutorial is finished at once, so the game does not wait for a radish that cannot come.
void BaLuoBoManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  if (int(_holeTransLists.size()) <= kGuideHole || _currentBaLuoBoLevelDataLists.empty()) {
    clay::LogError("{}: the tutorial needs at least {} holes and a round", GetObject().Name(),
                   kGuideHole + 1);
    return FinishGuide();
  }
  clay::Transform* hole = _holeTransLists[kGuideHole].Get();
  BaLuoBoItemControl* radish = Spawn(BaLuoBoToolType::萝卜, *hole);
  if (!radish) return FinishGuide();
  // The callbacks run later, so they hold a reference they can test, not the bare pointer.
  clay::Ref<BaLuoBoItemControl> item(radish);
  radish->SetShow(_currentBaLuoBoLevelDataLists.front().ShowTime, TargetPoint.Get(), hole, HoleAnimator(hole),
                  clay::Owned(this, [this](clay::Transform* h) { ShowEndCallback(h); }),
                  clay::Owned(this,
                              [this, item] {
                                LittleGameGuid::HideGuid(PlayerCode);
                                if (item && item->Basket) item->Basket->ResetBasket();
                                FinishGuide();
                              }),
                  clay::Owned(this, [this](glm::vec3 p) { FailCallback(p); }), true,
                  clay::Owned(this,
                              [this, item] {
                                if (!item || !MainCamera) return;
                                glm::vec3 at = item->GetTransform().Position();
                                glm::vec3 from = MainCamera->WorldToScreenPoint(at);
                                // "Up" is towards the player: on a turned half that is sideways on the
                                // screen.
                                glm::vec3 to =
                                    MainCamera->WorldToScreenPoint(at + glm::vec3(0, kGuideRise, 0));
                                LittleGameGuid::SetDragGuidShowWithDelayTime(from, to, kGuideMove,
                                                                             kGuidePause, PlayerCode);
                              }),
                  PlayerCode);
}

void BaLuoBoManager::LittleGameNormal() {
  BeginPlay();
  SetCurrentLevel();
}

// Moves to the next round: stops the old spawn loop, takes the front of the list and starts a new
// loop. Called when play begins and whenever a round's target is reached.
void BaLuoBoManager::SetCurrentLevel() {
  // Must come first: _isStartGame is set again below, so an old loop left running would go on
  // spawning beside the new one.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
  if (_currentBaLuoBoLevelDataLists.empty()) return;
  ++round;
  // Copied, because the entry may be erased from the list just below while the loop and the
  // callbacks still read the round.
  _currentBaLuoBoLevelData = _currentBaLuoBoLevelDataLists.front();
  _hasRound = true;
  // The arcade repeats its last round until the time runs out.
  bool keepLast = GameMode == Pantrovia::GameMode::街机模式 && _currentBaLuoBoLevelDataLists.size() == 1;
  if (!keepLast) _currentBaLuoBoLevelDataLists.erase(_currentBaLuoBoLevelDataLists.begin());
  clay::LogInfo("{}", Utility::EnumName(_currentBaLuoBoLevelData.Level));
  _isStartGame = true;
  _currentRoutine = StartCoroutine(OnControlToolShow(kFirstSpawn), "OnControlToolShow");
}

// Spawns until the round is replaced or the race ends. With a first delay of 0.2 s and an
// IntervalTime of 1, items come at about 0.2, 1.2 and 2.2 s.
clay::Routine BaLuoBoManager::OnControlToolShow(float delayTime) {
  co_await clay::Seconds(delayTime);
  while (_isStartGame) {
    InitTool();
    co_await clay::Seconds(_currentBaLuoBoLevelData.IntervalTime);
  }
}

// Draws holes at random until one is free, so each free hole is equally likely. At least one must
// be free or this never returns; InitTool checks that first. With 12 holes and 9 taken it needs
// four draws on average.
clay::Transform* BaLuoBoManager::GetInitPoint() {
  while (true) {
    clay::Transform* hole = _holeTransLists[clay::Random::Range(0, int(_holeTransLists.size()))].Get();
    if (std::find(_usedTransLists.begin(), _usedTransLists.end(), clay::Ref<clay::Transform>(hole)) ==
        _usedTransLists.end())
      return hole;
  }
}

void BaLuoBoManager::InitTool() {
  // Guards GetInitPoint against an empty or full bed. A skipped spawn is not made up for; the loop
  // simply tries again after the next interval.
  if (_holeTransLists.empty() || _usedTransLists.size() >= _holeTransLists.size()) {
    clay::LogError("全部使用!跳过");
    return;
  }
  clay::Transform* hole = GetInitPoint();
  BaLuoBoToolType kind = _streak.Next(clay::Random::Value(), _currentBaLuoBoLevelData.ObstacleProbability,
                                      _currentBaLuoBoLevelData.Level);
  BaLuoBoItemControl* item = Spawn(kind, *hole);
  // A pool that gives nothing (logged by it) skips this spawn, and the hole stays free.
  if (!item) return;
  // Marked before SetShow, so the hole is already in the list whenever the item reports its end.
  _usedTransLists.emplace_back(hole);
  item->SetShow(_currentBaLuoBoLevelData.ShowTime, TargetPoint.Get(), hole, HoleAnimator(hole),
                clay::Owned(this, [this](clay::Transform* h) { ShowEndCallback(h); }),
                clay::Owned(this, [this] { SuccessCallback(); }),
                clay::Owned(this, [this](glm::vec3 p) { FailCallback(p); }), false, nullptr, PlayerCode);
}

// Frees the hole after kHoleRelease, so no new item grows there straight away. The tutorial's hole
// was never marked, so for it the search finds nothing and nothing is erased.
void BaLuoBoManager::ShowEndCallback(clay::Transform* hole) {
  clay::Ref<clay::Transform> ref(hole);
  Later(kHoleRelease, [this, ref] {
    auto it = std::find(_usedTransLists.begin(), _usedTransLists.end(), ref);
    if (it != _usedTransLists.end()) _usedTransLists.erase(it);
  });
}

// Scores a pulled radish. _currentRoundTargetNum holds the sum of the finished rounds, and
// _currentRoundCount is how far the score stands above it, or 0. Say round one ended at 10 and the
// score is 11: a bomb makes it 8 and the round count 0, the pulls to 9 and 10 only win points
// back, and the pull to 11 counts as the first of round two.
void BaLuoBoManager::SuccessCallback() {
  // A radish still flying when the race is over does not score.
  if (IsGameOver()) return;
  Success();
  ++_currentCount;
  ReportCount(_currentCount);
  // After a bomb the lost points are won back before the round moves on again.
  if (_currentCount > _currentRoundTargetNum) ++_currentRoundCount;
  // An exact comparison with a float, so a round's target has to be a whole number to be reached.
  if (_hasRound && float(_currentRoundCount) == _currentBaLuoBoLevelData.TargetNum) {
    _currentRoundTargetNum += _currentRoundCount;
    _currentRoundCount = 0;
    // The list is already empty while a rank's last round is played. The arcade keeps its last
    // entry, so there the same round starts again. After a rank's last round the spawn loop goes
    // on until CompleteCallback stops it.
    if (!_currentBaLuoBoLevelDataLists.empty())
      SetCurrentLevel();
    else
      clay::LogInfo("环节结束！");
  }
}

void BaLuoBoManager::FailCallback(glm::vec3 position) {
  if (IsGameOver()) return;
  Fail();
  // Both counters lose the penalty and stop at 0: a score of 2 becomes 0, not -1.
  _currentCount = std::max(0, _currentCount - kBombPenalty);
  _currentRoundCount = std::max(0, _currentRoundCount - kBombPenalty);
  ReportCount(_currentCount);
  // The text spells out kBombPenalty by hand, so the two must be changed together.
  if (MainCamera) ShowTextAt(*MainCamera, position + glm::vec3(0, 0.3f, 0), "-3", 1, 1.8f);
}

// Ends the spawn loop with the race. Items still up are not touched here; their pull reports check
// IsGameOver before they change the score.
void BaLuoBoManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
}

}  // namespace Pantrovia::LittleGame::BaLuoBo
