/*
 * Turns a list of rounds into timed waves of falling items and keeps the score of what is caught.
 * PrepareGame copies the list for the mode or rank, and LittleGameNormal starts play through
 * SetCurrentLevel, which takes the next round from that copy and starts the wave coroutine. For
 * each item a wave draws a pool, then a spawn point, and two index lists, the last wave's and the
 * current one's, spread the points. Catches come back through PutSuccess, which changes the counts
 * and starts the next round when the target is met. CompleteCallback ends the waves and the
 * tutorial.
 */
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/effects/camera_fit.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_basket.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

namespace {
constexpr int kMaxArcadeRound = 6;
// Seconds from the start of a round to its first wave; later waves wait the round's own
// IntervalTime.
constexpr float kFirstWave = 0.2f;
// An item falls tilted by a whole number of degrees about z, from -22 to 21.
constexpr int kTiltMin = -22, kTiltMax = 22;
// The tutorial hand drags across the chef, half a metre each way, a little above its feet.
constexpr glm::vec3 kGuideFrom{0.5f, 0.3f, 0}, kGuideTo{-0.5f, 0.3f, 0};
constexpr float kGuideMove = 1;
// A penalty's text floats over the chef's head.
constexpr glm::vec3 kTextAbove{0, 0.8f, 0};
constexpr float kTextTime = 1, kTextScale = 1.5f;
// The split screen's halves: turned a quarter, a narrow lens, nearer on the wider screens.
constexpr glm::vec3 kLeftCameraTurn{5, 180, 90};
constexpr float kHalfFieldOfView = 25;
constexpr float kWideAspect = 1.5555556f;
constexpr glm::vec3 kHalfCameraNarrow{0, 1.59f, 6.93f}, kHalfCameraWide{0, 1.59f, 5.645f};
constexpr glm::vec3 kHalfBackdropAt{0, -0.8f, -1.21f}, kHalfBackdropScale{2.108f, 2.2554f, -2.108f};
constexpr float kHalfPoolLift = 0.65f;
// A camera sees the spawn row and a fruit's height above it, and down to a little under the chef's feet.
constexpr float kSeenAboveRow = 0.25f, kSeenBelowFeet = 0.15f;
// The basket catches what falls this far to either side of the chef's middle.
constexpr float kBasketReach = 0.25f;

const std::string kApple = "苹果", kBomb = "炸弹", kCaught = "接到水果", kBombHit = "碰到炸弹";

bool Has(const std::vector<int>& list, int i) { return std::find(list.begin(), list.end(), i) != list.end(); }

/// A uniform pick among 0..n-1 outside `excluded`, -1 when every index is excluded.
int PickOutside(int n, const std::vector<int>& excluded) {
  // With n 5 and excluded {1, 3} the pick is made from {0, 2, 4}. An index that is excluded twice,
  // or lies outside the range, changes nothing.
  std::vector<int> free;
  for (int i = 0; i < n; ++i)
    if (!Has(excluded, i)) free.push_back(i);
  if (free.empty()) return -1;
  // Range leaves out its upper bound, so the pick stays inside the list.
  return free[size_t(clay::Random::Range(0, int(free.size())))];
}
}  // namespace

// Returns the first fault found as a sentence, or nullopt when there is none.
std::optional<std::string> JieShuiGuoManager::CheckContent() const {
  if (JieShuiGuoDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", JieShuiGuoDatas.size());
  // The rounds lambda raises this as a side effect, so the spawn point check below must come after
  // the rank lists and the arcade list have been walked.
  int widest = 0;
  auto rounds = [&](const std::vector<JieShuiGuoLevelData>& list) -> std::optional<std::string> {
    for (const auto& r : list) {
      widest = std::max(widest, r.NumberEachTime);
      if (r.NumberEachTime < 1) return std::string("a round drops no items: give NumberEachTime at least 1");
      if (r.FallTime <= 0) return std::string("a round's FallTime is not above zero");
      if (r.ObstacleType == JieShuiGuoObstacle::无 && r.ObstacleProbability != 0)
        return std::string("a round without obstacles has an ObstacleProbability: make it 0");
    }
    return std::nullopt;
  };
  // The list count is already known to be kRanks, so finding every rank here also proves that no
  // rank has two lists.
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(JieShuiGuoDatas.begin(), JieShuiGuoDatas.end(),
                             [r](const JieShuiGuoData& d) { return int(d.Level) == r; });
    if (rank == JieShuiGuoDatas.end())
      return fmt::format("no rounds for rank {}: give each rank its list", r + 1);
    // A rank's race is as long as its rounds' targets together, the sum that OnGetTargetNum later
    // gives to the base.
    float target = 0;
    for (const auto& round : rank->JieShuiGuoLevelDatas) target += round.TargetNum;
    if (auto fault = CheckRaceTarget(target, kLeastTarget)) return fmt::format("rank {}: {}", r + 1, *fault);
    if (auto fault = rounds(rank->JieShuiGuoLevelDatas)) return fmt::format("rank {}: {}", r + 1, *fault);
  }
  if (ArcadeModeData.empty()) return std::string("no arcade rounds: give ArcadeModeData at least one");
  if (auto fault = rounds(ArcadeModeData)) return "arcade: " + *fault;
  // The count must be above the widest wave, not equal to it: waves of 3 need at least 4 points.
  if (int(InitPoints.size()) <= widest)
    return fmt::format("{} spawn points for waves of {}: give more spawn points than a wave's size",
                       InitPoints.size(), widest);
  if (!CharacterControl || !TriggerControl || !BoomTriggerControl || !MainCamera)
    return std::string("the chef, its basket's triggers and the camera must all be set");
  if (!PoolManager) return std::string("no PoolManager: give this copy its own pools");
  for (const char* pool :
       {"苹果", "香蕉", "橙子", "葡萄", "草莓", "炸弹", "石头1", "石头2", "接到水果", "碰到炸弹"})
    if (!PoolManager->TemplateOf(pool)) return fmt::format("no pool '{}' in this copy's PoolManager", pool);
  return std::nullopt;
}

float JieShuiGuoManager::PrepareGame() {
  if (GameMode == Pantrovia::GameMode::街机模式) {
    // A copy is taken because SetCurrentLevel removes rounds from this list as they start, while
    // the authored data must stay whole.
    _currentJieShuiGuoLevelDataLists = ArcadeModeData;
  } else {
    auto rank = std::find_if(JieShuiGuoDatas.begin(), JieShuiGuoDatas.end(),
                             [this](const JieShuiGuoData& d) { return d.Level == LittleGameLevel; });
    // An unknown rank leaves the list as it was, which the empty check below then reports.
    if (rank != JieShuiGuoDatas.end()) _currentJieShuiGuoLevelDataLists = rank->JieShuiGuoLevelDatas;
  }
  if (_currentJieShuiGuoLevelDataLists.empty())
    clay::LogError("{}: no rounds for rank {}; the bake checks every rank has its list", GetObject().Name(),
                   Utility::EnumName(LittleGameLevel));
  // Player code 0 has the whole screen; the halves are placed by InitPlayerOneCamera and
  // InitPlayerTwoCamera.
  if (PlayerCode == 0) PlaceWholeScreenCamera();
  if (CharacterControl) CharacterControl->InitCharacterData(MainCamera.Get());
  return OnGetTargetNum();
}

// Adds up the rounds still in the list, so it gives the whole race only before SetCurrentLevel has
// taken one out. Each target is cut to a whole number first: 10 and 15.5 give 25.
float JieShuiGuoManager::OnGetTargetNum() {
  _targetNum = 0;
  for (const auto& r : _currentJieShuiGuoLevelDataLists) _targetNum += std::trunc(r.TargetNum);
  return _targetNum;
}

std::vector<glm::vec3> JieShuiGuoManager::SeenPoints() const {
  // The whole fall: the row the items start from, the fruit on it included, down to the chef's feet under
  // either end of it.
  std::vector<glm::vec3> points;
  float feet = CharacterControl ? CharacterControl->GetTransform().Position().y : 0;
  // The first and last points stand for the whole row, so InitPoints must be ordered along it.
  // With a single point both ends are the same, and a null end is skipped.
  for (const auto& end : {InitPoints.empty() ? nullptr : InitPoints.front().Get(),
                          InitPoints.empty() ? nullptr : InitPoints.back().Get()}) {
    if (!end) continue;
    glm::vec3 at = end->Position();
    points.push_back(at + glm::vec3(0, kSeenAboveRow, 0));
    points.push_back({at.x, feet - kSeenBelowFeet, at.z});
  }
  return points;
}

void JieShuiGuoManager::PlaceWholeScreenCamera() {
  if (!MainCamera) return;
  // The items start below the race bar, where the child sees them come.
  FitCameraToPoints(*MainCamera, SeenPoints(), BarMargins(0));
}

void JieShuiGuoManager::PlaceHalfCamera() {
  if (!MainCamera) return;
  // The halves keep their fixed poses, which the backdrop is placed for.
  float aspect = float(clay::Screen::Width()) / float(std::max(1, clay::Screen::Height()));
  MainCamera->GetTransform().SetLocalPosition(aspect < kWideAspect ? kHalfCameraNarrow : kHalfCameraWide);
  if (backGround) {
    backGround->SetLocalPosition(kHalfBackdropAt);
    backGround->SetLocalScale(kHalfBackdropScale);
  }
  if (PoolManager) {
    clay::Transform& pools = PoolManager->GetTransform();
    // The lift is added to wherever the pools stand, so each further call would raise them by
    // another 0.65.
    pools.SetPosition(pools.Position() + glm::vec3(0, kHalfPoolLift, 0));
  }
}

void JieShuiGuoManager::InitPlayerOneCamera() {
  if (!MainCamera) return;
  MainCamera->GetTransform().SetLocalEulerAngles(kLeftCameraTurn);
  MainCamera->viewport = {-0.5f, 0, 1, 1};
  MainCamera->fieldOfView = kHalfFieldOfView;
  PlaceHalfCamera();
}

// Sets no turn, viewport or lens, so this camera keeps the ones it already has.
void JieShuiGuoManager::InitPlayerTwoCamera() { PlaceHalfCamera(); }

// SetCurrentLevel goes on counting while the arcade repeats its last round, so the reported number
// is capped: round 9 is reported as 6.
int JieShuiGuoManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

std::vector<int> JieShuiGuoManager::OutOfReach() {
  std::vector<int> out;
  // Without a chef no point is ruled out.
  if (!CharacterControl) return out;
  CharacterControl->TakeOutline();
  auto [least, most] = CharacterControl->XRange();
  for (int i = 0; i < int(InitPoints.size()); ++i) {
    float x = InitPoints[size_t(i)] ? InitPoints[size_t(i)]->Position().x : 0;
    // If the chef's middle can go from -1 to 1, the basket reaches from -1.25 to 1.25, and a point
    // at 1.3 is left out.
    if (x < least - kBasketReach || x > most + kBasketReach) out.push_back(i);
  }
  return out;
}

int JieShuiGuoManager::OnGetInitParent() {
  int n = int(InitPoints.size());
  auto beyond = OutOfReach();
  // The list comes in by value, so adding the unreachable points does not change the member lists.
  auto excluding = [&](std::vector<int> list) {
    list.insert(list.end(), beyond.begin(), beyond.end());
    return list;
  };
  // The first draw avoids the last wave but not this one. With points 0 to 4 in reach, a last wave
  // of {0, 1} and 2 already taken, it picks from 2, 3 and 4; drawing 2 leads to the second draw
  // from 0, 1, 3 and 4, which may give a point of the last wave again. The result is -1 once this
  // wave holds every point in reach.
  int index = PickOutside(n, excluding(_oldTempIndex));
  // A point this wave already took is drawn again, from all the points in reach this wave has not taken,
  // and so is one when the last wave took every point in reach.
  if (index < 0 || Has(_tempInitIndex, index)) index = PickOutside(n, excluding(_tempInitIndex));
  return index;
}

std::string JieShuiGuoManager::OnJudgeIsIncludeObstacle() {
  const auto& r = _currentJieShuiGuoLevelData;
  // While _isHit is set the result is fruit, whatever the draw gives.
  bool obstacle = clay::Random::Value() < r.ObstacleProbability && !_isHit;
  if (obstacle) {
    switch (r.ObstacleType) {
      case JieShuiGuoObstacle::炸弹和石头: {
        // The entry's text is returned as the pool's name, so the enum's names and the pools'
        // names must stay the same. This holds for the fruit below too.
        auto kind = Utility::RandomEnum<JieShuiGuoObstacleType>();
        if (kind == JieShuiGuoObstacleType::炸弹)
          AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10007);
        return Utility::EnumName(kind);
      }
      case JieShuiGuoObstacle::石头:
        // Range gives 0 or 1 here, one value for each of the two stone pools.
        return clay::Random::Range(0, 2) == 0 ? "石头1" : "石头2";
      case JieShuiGuoObstacle::炸弹:
        AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS10007);
        return kBomb;
      case JieShuiGuoObstacle::无:
        break;  // a round without obstacles drops fruit only
    }
  }
  return Utility::EnumName(Utility::RandomEnum<JieShuoGuoFruitType>());
}

void JieShuiGuoManager::SpawnAt(const std::string& pool, int index) {
  if (!PoolManager || index < 0 || index >= int(InitPoints.size()) || !InitPoints[size_t(index)]) return;
  clay::Object* item = PoolManager->GetPooledObject(pool, &InitPoints[size_t(index)]->GetObject());
  // A pool that gives nothing (logged by it) skips this item, and its point stays free.
  if (!item) return;
  clay::Transform& t = item->GetTransform();
  t.SetLocalScale(glm::vec3(1));
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles({0, 0, float(clay::Random::Range(kTiltMin, kTiltMax))});
  // MoveSpeed takes a time, not a speed: a larger FallTime makes the item fall more slowly.
  if (auto* control = item->GetComponent<JieShuIGuoItemControl>())
    control->MoveSpeed = _currentJieShuiGuoLevelData.FallTime;
  // The point is recorded only once an item really stands on it, which also keeps PointsInUse
  // right.
  _tempInitIndex.push_back(index);
  // Activation comes last because the item's OnEnable reads its start height from its position.
  // Activated before it was placed, it would fall from the wrong height.
  item->SetActive(true);
}

void JieShuiGuoManager::InitTools() {
  for (int i = 0; i < _currentJieShuiGuoLevelData.NumberEachTime; ++i) {
    std::string pool = OnJudgeIsIncludeObstacle();
    // An index of -1 goes through unchanged and SpawnAt drops it, so a wave may hold fewer items
    // than NumberEachTime.
    SpawnAt(pool, OnGetInitParent());
  }
}

void JieShuiGuoManager::InitToolInGuid() {
  // The previous apple's point counts as the last wave.
  _oldTempIndex = _tempInitIndex;
  _tempInitIndex.clear();
  SpawnAt(kApple, OnGetInitParent());
  clay::LogInfo(" 生成引导流程下tool");
}

clay::Routine JieShuiGuoManager::GuideRain() {
  co_await clay::Seconds(kGuideFirst);
  // The flag is read again after each wait, so clearing it ends the rain before another apple
  // falls.
  while (_inGuide) {
    InitToolInGuid();
    co_await clay::Seconds(kGuideEvery);
  }
}

void JieShuiGuoManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  // Without these parts the tutorial cannot be played, so it is finished at once and the game can
  // go on.
  if (_currentJieShuiGuoLevelDataLists.empty() || !CharacterControl || !TriggerControl) {
    clay::LogError("{}: the tutorial needs a round, the chef and its basket", GetObject().Name());
    return FinishGuide();
  }
  _inGuide = true;
  // The first round is only copied, mainly for its FallTime. It stays in the list, so play later
  // begins with this same round.
  _currentJieShuiGuoLevelData = _currentJieShuiGuoLevelDataLists.front();
  auto* chef = CharacterControl->CharacterControl.Get();
  TriggerControl->SetPutSuccessCallback(
      clay::Owned(this, [this](int kind) { PutSuccess(kind); }),
      chef ? chef->BasketPoints : std::vector<clay::Ref<clay::Transform>>{});
  if (MainCamera) {
    glm::vec3 at = CharacterControl->GetTransform().Position();
    LittleGameGuid::SetDragGuidShow(MainCamera->WorldToScreenPoint(at + kGuideFrom),
                                    MainCamera->WorldToScreenPoint(at + kGuideTo), kGuideMove, false,
                                    PlayerCode);
  }
  CharacterControl->SetCanDrag(true);
  // The apples wait for this callback, so none falls before the chef has been dragged.
  CharacterControl->SetDragEndCallback(clay::Owned(this, [this] {
    LittleGameGuid::HideGuid(PlayerCode);
    _guideRoutine = StartCoroutine(GuideRain(), "InitToolInGuid");
  }));
}

void JieShuiGuoManager::CompleteGuid() {
  // Cleared first, so that a second apple caught before play begins does not complete the tutorial
  // again.
  _inGuide = false;
  if (_guideRoutine) StopCoroutine(_guideRoutine);
  auto* chef = CharacterControl ? CharacterControl->CharacterControl.Get() : nullptr;
  if (chef && PoolManager && chef->BasketEffectPoint)
    if (clay::Object* effect = PoolManager->GetPooledObject(kCaught, &chef->BasketEffectPoint->GetObject()))
      chef->ShowBasketEffect(*effect);
  // Set before FinishGuide so that LittleGameNormal, when it follows, knows there are apples to
  // clear away.
  _guideDone = true;
  FinishGuide();
}

void JieShuiGuoManager::LittleGameNormal() {
  if (_guideDone) {
    // The tutorial's apples leave the basket and the sky.
    _guideDone = false;
    if (TriggerControl) TriggerControl->RestAll();
    if (PoolManager) PoolManager->ClearPool(kApple);
    clay::LogInfo("引导成功！");
  }
  BeginPlay();
  // Both triggers report to the same method; the number passed tells fruit, stone and bomb apart.
  auto put = clay::Owned(this, &JieShuiGuoManager::PutSuccess);
  auto* chef = CharacterControl ? CharacterControl->CharacterControl.Get() : nullptr;
  if (TriggerControl)
    TriggerControl->SetPutSuccessCallback(
        put, chef ? chef->BasketPoints : std::vector<clay::Ref<clay::Transform>>{});
  if (BoomTriggerControl) BoomTriggerControl->SetPutSuccessCallback(put);
  // The tutorial used these lists as well, and its points must not count as a last wave for the
  // first real one.
  _oldTempIndex.clear();
  _tempInitIndex.clear();
  SetCurrentLevel();
}

void JieShuiGuoManager::SetCurrentLevel() {
  // The old round's waves must end before the new ones start, or two coroutines would drop items
  // side by side. Items already falling are left alone, and catching them counts toward the new
  // round.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
  if (_currentJieShuiGuoLevelDataLists.empty()) return;
  ++round;
  _currentJieShuiGuoLevelData = _currentJieShuiGuoLevelDataLists.front();
  _hasRound = true;
  // The arcade repeats its last round until the time runs out.
  bool keepLast = GameMode == Pantrovia::GameMode::街机模式 && _currentJieShuiGuoLevelDataLists.size() == 1;
  // The round was copied above, so its entry can go. Outside the arcade the list is empty once the
  // last round has started, and PutSuccess reads that as the end of the rounds. An arcade list of
  // three loses two entries and keeps the third.
  if (!keepLast) _currentJieShuiGuoLevelDataLists.erase(_currentJieShuiGuoLevelDataLists.begin());
  clay::LogInfo("{}", Utility::EnumName(_currentJieShuiGuoLevelData.Level));
  _isStartGame = true;
  _currentRoutine = StartCoroutine(InitToolsInTime(kFirstWave), "InitToolsInTime");
}

clay::Routine JieShuiGuoManager::InitToolsInTime(float delayTime) {
  co_await clay::Seconds(delayTime);
  while (_isStartGame) {
    // The list carries over from one round to the next, so a new round's first wave also avoids
    // the points of the wave before it.
    _oldTempIndex = _tempInitIndex;
    _tempInitIndex.clear();
    InitTools();
    co_await clay::Seconds(_currentJieShuiGuoLevelData.IntervalTime);
  }
}

void JieShuiGuoManager::ShowUIText(float delta) {
  if (!MainCamera || !CharacterControl) return;
  ShowTextAt(*MainCamera, CharacterControl->GetTransform().Position() + kTextAbove,
             fmt::format("-{}", int(delta)), kTextTime, kTextScale);
}

void JieShuiGuoManager::PutSuccess(int typeIndex) {
  // Before play proper, a catch can only complete the tutorial; it never scores.
  if (!IsEnter) {
    if (_inGuide) CompleteGuid();
    return;
  }
  // A catch after the end of the race does not count.
  if (IsGameOver()) return;
  auto* chef = CharacterControl ? CharacterControl->CharacterControl.Get() : nullptr;
  if (typeIndex == 2 || typeIndex == 3) {
    Fail();
    if (typeIndex == 3 && chef && PoolManager && chef->BoomEffectPoint)
      if (clay::Object* effect = PoolManager->GetPooledObject(kBombHit, &chef->BoomEffectPoint->GetObject()))
        chef->ShowBoomEffect(*effect);
    int penalty = typeIndex == 2 ? kStonePenalty : kBombPenalty;
    // Each count stops at 0 on its own: with 2 points a stone leaves 0, though the text still
    // shows the full -3.
    _currentCount = std::max(0, _currentCount - penalty);
    _currentRoundCount = std::max(0, _currentRoundCount - penalty);
    ShowUIText(float(penalty));
    ReportCount(_currentCount);
    if (CharacterControl) CharacterControl->SetHit();
    return;
  }
  Success();
  if (chef && PoolManager && chef->BasketEffectPoint)
    if (clay::Object* effect = PoolManager->GetPooledObject(kCaught, &chef->BasketEffectPoint->GetObject()))
      chef->ShowBasketEffect(*effect);
  ++_currentCount;
  ReportCount(_currentCount);
  // After a penalty the lost points are won back before the round moves on again.
  if (_currentCount > _currentRoundTargetNum) ++_currentRoundCount;
  // The exact comparison works because the count rises by one at a time and TargetNum is a whole
  // number.
  if (_hasRound && float(_currentRoundCount) == _currentJieShuiGuoLevelData.TargetNum) {
    // This total holds the targets of the finished rounds, and a catch counts toward the new round
    // only when it lifts the score above it. With 10 finished, a stone brings the score to 7; the
    // fruits that make it 8, 9 and 10 leave the round's count at 0, and the one that makes it 11
    // sets it to 1.
    _currentRoundTargetNum += _currentRoundCount;
    _currentRoundCount = 0;
    if (_currentJieShuiGuoLevelDataLists.empty()) {
      // After the last round no further wave falls, but items already in the air can still be
      // caught.
      if (_currentRoutine) StopCoroutine(_currentRoutine);
      clay::LogInfo("环节结束！");
    } else {
      SetCurrentLevel();
    }
  }
}

void JieShuiGuoManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  // The flags end the loops in InitToolsInTime and GuideRain, and stopping the coroutines below
  // spares the wait they are in.
  _isStartGame = false;
  _inGuide = false;
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  if (_guideRoutine) StopCoroutine(_guideRoutine);
  if (PoolManager) PoolManager->ClearPool(kBomb);
  if (CharacterControl) CharacterControl->Stop();
}

}  // namespace Pantrovia::LittleGame::JieShuiGuo
