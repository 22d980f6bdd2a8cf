/*
 * Runs the hotpot race for one player: it picks the rounds, sends items up from free holes on a
 * timer, hands out plate slots and counts the catches. PrepareGame loads the rounds,
 * SetCurrentLevel starts the next one, and its coroutine calls InitTool until the round's target
 * is met. Items answer through three callbacks: the tap's result, a slice's landing on its plate,
 * and a hole given back. A tap scores and uses up a slot at once, while the plate's slide or reset
 * waits for the landing, so the two are counted apart. `_currentInitPointLists` holds the holes in
 * use and keeps two items out of one hole.
 */
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_click_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_plate.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::HuoGuo {

namespace {
constexpr int kMaxArcadeRound = 6;
constexpr float kFirstSpawn = 0.2f;
// Items come up at a random yaw and a little larger or smaller.
constexpr float kSmallest = 0.95f, kLargest = 1.15f;
// The split screen's fixed pose for the left player, and the backdrop both halves share.
constexpr glm::vec3 kLeftCameraTurn{50, 180, 90};
constexpr float kLeftCameraFieldOfView = 21;
// That narrow view, turned, looks at this point of the table from as far as shows this length of table
// along the middle line (the pot and the row of plates whole), whatever the half's shape widens it by.
constexpr glm::vec3 kSplitLookAt{0, 0, 1.337f};
constexpr float kSplitSeen = 10.45f;
constexpr glm::vec3 kSplitBackdropAt{0, -2.54f, 0.37f}, kSplitBackdropScale{1.2968f, 1.2968f, 1.2166f};

// The enumerator's own text is the pool's name, so renaming one means renaming its pool, here and
// in CheckContent's list.
std::string PoolOf(HuoGuoToolType kind) { return boost::describe::enum_to_string(kind, "培根"); }
}  // namespace

// Returns the first fault found as text, or nothing when the content passes. Ten lists with each
// of the ten ranks found among them also rules out a rank given twice.
std::optional<std::string> HuoGuoManager::CheckContent() const {
  constexpr int kRanks = 10;
  if (HuoGuoDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", HuoGuoDatas.size());
  float largest = 0;
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(HuoGuoDatas.begin(), HuoGuoDatas.end(),
                             [r](const HuoGuoData& d) { return int(d.Level) == r; });
    if (rank == HuoGuoDatas.end())
      return fmt::format("no rounds for rank {}: give each rank its list", r + 1);
    float target = 0;
    for (const auto& round : rank->JieShuiGuoLevelDatas) target += round.TargetNum;
    if (auto fault = CheckRaceTarget(target, 10)) return fmt::format("rank {}: {}", r + 1, *fault);
    largest = std::max(largest, target);
  }
  if (ArcadeModeData.empty()) return std::string("no arcade rounds: give ArcadeModeData at least one");
  if (InitPoints.size() < 2)
    return std::string("fewer than two holes in InitPoints: a slice jumps between two");
  for (const auto& hole : InitPoints)
    if (!hole || !hole->GetObject().GetComponent<HuoGuoClickControl>())
      return std::string("a hole of InitPoints without a HuoGuoClickControl: give each hole one");
  int slots = 0;
  for (const auto& plate : HuoGuoPlates) {
    int n = plate && plate->TargetPoint ? int(plate->TargetPoint->GetObject().ChildCount()) : 0;
    if (n != kSlicesAPlate) return fmt::format("a plate of {} slots: give every plate {}", n, kSlicesAPlate);
    slots += n;
  }
  // A ranked race does not reuse its plates, so the longest one needs a slot for each slice. The
  // arcade is left out, as it empties its plates when the last is full.
  if (float(slots) < largest)
    return fmt::format("{} plate slots for a race of {}: add plates", slots, largest);
  if (!PoolManager) return std::string("no PoolManager: give this copy its own pools");
  for (const char* pool : {"培根", "骨头", "点空小汤汁", "骨头大汤汁"})
    if (!PoolManager->TemplateOf(pool)) return fmt::format("no pool '{}' in this copy's PoolManager", pool);
  return std::nullopt;
}

// The rounds are copied because SetCurrentLevel removes them from the list as they start. The
// race's target is their sum: rounds of 5, 8 and 7 slices make 20. With no rounds it logs and
// returns 0.
float HuoGuoManager::PrepareGame() {
  if (GameMode == Pantrovia::GameMode::街机模式) {
    _currentHuoGuoLevelDataLists = ArcadeModeData;
  } else {
    auto rank = std::find_if(HuoGuoDatas.begin(), HuoGuoDatas.end(),
                             [this](const HuoGuoData& d) { return d.Level == LittleGameLevel; });
    if (rank != HuoGuoDatas.end()) _currentHuoGuoLevelDataLists = rank->JieShuiGuoLevelDatas;
  }
  if (_currentHuoGuoLevelDataLists.empty())
    clay::LogError("{}: no rounds for this rank; the bake checks every rank has its list",
                   GetObject().Name());
  float target = 0;
  for (const auto& r : _currentHuoGuoLevelDataLists) target += r.TargetNum;
  return target;
}

void HuoGuoManager::InitPlayerOneCamera() {
  if (MainCamera) {
    MainCamera->GetTransform().SetEulerAngles(kLeftCameraTurn);
    MainCamera->fieldOfView = kLeftCameraFieldOfView;
    MainCamera->viewport = {-0.5f, 0, 1, 1};
  }
  // Comes after the turn and the field of view are set, since the camera's place is worked out
  // from both.
  InitPlayerTwoCamera();
}

void HuoGuoManager::InitPlayerTwoCamera() {
  // The second player's camera comes turned; both stand where a half shows the table whole.
  if (MainCamera) {
    clay::Transform& t = MainCamera->GetTransform();
    t.SetLocalPosition(kSplitLookAt - t.Forward() * CookUITool::HalfViewDistance(MainCamera->fieldOfView,
                                                                                 kSplitSeen, false));
  }
  if (!backGround) return;
  backGround->SetLocalPosition(kSplitBackdropAt);
  backGround->SetLocalScale(kSplitBackdropScale);
}

// The count stops at the cap: round 4 gives 4, round 8 gives 6.
int HuoGuoManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

// Picks at random among the holes not in use and marks the pick as taken in the same step, so a
// second call cannot return the same one. With five holes and two taken, the draw is an index from
// 0 to 2. Null means none is free; a hole that was returned has to come back through
// ShowEndCallback.
clay::Transform* HuoGuoManager::TakeFreeHole() {
  std::vector<clay::Transform*> free;
  for (auto& hole : InitPoints)
    if (hole && std::find(_currentInitPointLists.begin(), _currentInitPointLists.end(), hole) ==
                    _currentInitPointLists.end())
      free.push_back(hole.Get());
  if (free.empty()) return nullptr;
  clay::Transform* hole = free.at(size_t(clay::Random::Range(0, int(free.size()))));
  _currentInitPointLists.emplace_back(hole);
  return hole;
}

// Position, yaw and scale are set afresh, as a pooled item may still carry those of its last use.
// Null leaves the hole taken, and the caller has to give it back.
HuoGuoItemControl* HuoGuoManager::Spawn(HuoGuoToolType kind, clay::Transform& hole) {
  if (!PoolManager) return nullptr;
  clay::Object* item = PoolManager->GetPooledObject(PoolOf(kind), &hole.GetObject());
  if (!item) return nullptr;
  clay::Transform& t = item->GetTransform();
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles({0, float(clay::Random::Range(0, 360)), 0});
  t.SetLocalScale(glm::vec3(clay::Random::Range(kSmallest, kLargest)));
  item->SetActive(true);
  auto* control = item->GetComponent<HuoGuoItemControl>();
  if (control) control->Manager = clay::Ref<HuoGuoManager>(this);
  return control;
}

void HuoGuoManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  clay::Transform* hole = TakeFreeHole();
  HuoGuoItemControl* bacon =
      hole && !_currentHuoGuoLevelDataLists.empty() ? Spawn(HuoGuoToolType::培根, *hole) : nullptr;
  // With no slice to show, the hole is given back and the tutorial ends at once, so the game is
  // not left waiting for a tap.
  if (!bacon) {
    if (hole) ShowEndCallback(hole);
    return FinishGuide();
  }
  const HuoGuoLevelData& first = _currentHuoGuoLevelDataLists.front();
  clay::Ref<HuoGuoItemControl> item(bacon);
  bacon->InitData(first.MoveTime, first.ShowTime, *hole, clay::Owned(this, [this] { MoveEndCallback(); }),
                  clay::Owned(this, [this](clay::Transform* h) { ShowEndCallback(h); }),
                  clay::Owned(this, [this](bool ok) { GetSuccessCallback(ok); }), true,
                  clay::Owned(this,
                              [this, item] {
                                if (!item || !MainCamera) return;
                                glm::vec3 at =
                                    MainCamera->WorldToScreenPoint(item->GetTransform().Position());
                                LittleGameGuid::SetClickGuidShow(at, PlayerCode);
                              }),
                  PlayerCode);
  bacon->SetShowInGuid();
}

void HuoGuoManager::CompleteGuid() {
  clay::LogError("引导成功！");
  LittleGameGuid::HideGuid(PlayerCode);
  // Once the tutorial's slice has landed, the first plate starts afresh without it.
  Later(HuoGuoItemControl::kFlightSeconds + 0.1f, clay::Owned(this, [this] {
          // The tap used a slot and the landing, 0.5 s later, counted one slice; at 0.6 s both are
          // undone. Any earlier than the landing, the count would go back to 1 and the first plate
          // would seem full one slice too soon.
          _currentPlateIndex = 0;
          _currentPlateIndexCount = 0;
          if (!HuoGuoPlates.empty() && HuoGuoPlates.front()) HuoGuoPlates.front()->ResetAll();
        }));
  FinishGuide();
}

void HuoGuoManager::LittleGameNormal() {
  BeginPlay();
  SetCurrentLevel();
}

// Starts the next round and stops the old spawning first, so that two coroutines never send items
// up together. The round is copied before it leaves the list. With the list empty, nothing starts
// and spawning stays off.
void HuoGuoManager::SetCurrentLevel() {
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
  if (_currentHuoGuoLevelDataLists.empty()) return;
  ++round;
  _currentHuoGuoLevelData = _currentHuoGuoLevelDataLists.front();
  _hasRound = true;
  // The arcade repeats its last round until the time runs out.
  bool keepLast = GameMode == Pantrovia::GameMode::街机模式 && _currentHuoGuoLevelDataLists.size() == 1;
  if (!keepLast) _currentHuoGuoLevelDataLists.erase(_currentHuoGuoLevelDataLists.begin());
  _isStartGame = true;
  _currentRoutine = StartCoroutine(OnControlToolShow(kFirstSpawn), "OnControlToolShow");
}

clay::Routine HuoGuoManager::OnControlToolShow(float delayTime) {
  co_await clay::Seconds(delayTime);
  // The flag and the interval are read anew on each pass, so the loop ends after the wait in which
  // `_isStartGame` was cleared.
  while (_isStartGame) {
    InitTool();
    if (_currentHuoGuoLevelData.IntervalTime <= 0)
      clay::LogError("{}间隔时间！！", boost::describe::enum_to_string(_currentHuoGuoLevelData.Level, "?"));
    co_await clay::Seconds(_currentHuoGuoLevelData.IntervalTime);
  }
}

void HuoGuoManager::InitTool() {
  if (!InitPoints.empty() && _currentInitPointLists.size() >= InitPoints.size()) {
    clay::LogError("全部使用!跳过");
    return;
  }
  clay::Transform* hole = TakeFreeHole();
  if (!hole) return;
  const HuoGuoLevelData& r = _currentHuoGuoLevelData;
  // With an obstacle chance of 0.2, a draw of 0.15 makes a bone and 0.6 a slice. A slice then
  // draws its start: with chances of 0.5 plain and 0.3 in place, 0.7 jumps in place and 0.9 goes
  // to another hole.
  HuoGuoToolType kind =
      clay::Random::Range(0.f, 1.f) < r.ObstacleProbability ? HuoGuoToolType::骨头 : HuoGuoToolType::培根;
  HuoGuoToolInitType start = HuoGuoToolInitType::普通;
  clay::Transform* landing = nullptr;
  if (kind == HuoGuoToolType::培根) {
    start = StartTypeOf(clay::Random::Range(0.f, 1.f), r);
    if (start == HuoGuoToolInitType::换洞飞) {
      // The landing hole is taken now, before the jump, so that no other item comes up in it
      // meanwhile. If none is left, the slice rises plainly.
      landing = TakeFreeHole();
      if (!landing) start = HuoGuoToolInitType::普通;
    }
  }
  HuoGuoItemControl* item = Spawn(kind, *hole);
  // A pool that gives nothing (logged by it) skips this spawn, and its holes stay free.
  if (!item) {
    ShowEndCallback(hole);
    if (landing) ShowEndCallback(landing);
    return;
  }
  item->InitData(r.MoveTime, r.ShowTime, *hole, clay::Owned(this, [this] { MoveEndCallback(); }),
                 clay::Owned(this, [this](clay::Transform* h) { ShowEndCallback(h); }),
                 clay::Owned(this, [this](bool ok) { GetSuccessCallback(ok); }), false, nullptr, PlayerCode);
  item->SetShow(start, landing);
}

// Moves on to the next plate as soon as the current one reports itself over, which is at the tap,
// while its last slice may still be in the air.
clay::Transform* HuoGuoManager::GetTargetPoint() {
  // Every plate full: refused only past the last one, so the last plate fills too.
  if (_currentPlateIndex >= int(HuoGuoPlates.size())) {
    clay::LogError("结束！！不可再点击");
    return nullptr;
  }
  HuoGuoPlate* plate = HuoGuoPlates[_currentPlateIndex].Get();
  if (!plate) return nullptr;
  clay::Transform* slot = plate->GetTarget();
  if (plate->OnJudeIsOver(GameMode == Pantrovia::GameMode::街机模式)) ++_currentPlateIndex;
  return slot;
}

// Counts landings, and acts when a plate's last slice is down. The index has moved on at the tap
// by then: after plate 0 fills it stands at 1, so the plate to slide away is index - 1. Past the
// last plate, the arcade empties them all and starts again from plate 0; until then GetTargetPoint
// refuses further slices.
void HuoGuoManager::MoveEndCallback() {
  if (++_currentPlateIndexCount < kSlicesAPlate) return;
  _currentPlateIndexCount = 0;
  if (_currentPlateIndex < int(HuoGuoPlates.size())) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS06005);
    if (_currentPlateIndex > 0)
      if (HuoGuoPlate* full = HuoGuoPlates[_currentPlateIndex - 1].Get())
        clay::Tween::MoveX(full->GetTransform(), full->GetTransform().Position().x - kPlateSlide, 0.5f);
  } else if (GameMode == Pantrovia::GameMode::街机模式) {
    for (auto& plate : HuoGuoPlates)
      if (plate) plate->ResetPlate();
    _currentPlateIndex = 0;
  }
}

// A hole not in the list is ignored, so giving one back twice does no harm.
void HuoGuoManager::ShowEndCallback(clay::Transform* hole) {
  auto it = std::find(_currentInitPointLists.begin(), _currentInitPointLists.end(),
                      clay::Ref<clay::Transform>(hole));
  if (it != _currentInitPointLists.end()) _currentInitPointLists.erase(it);
}

// Runs at the tap, not at the landing. Before the race is entered, a tap can only be the
// tutorial's and ends it. A bone fails and returns before the counts, so it neither adds to the
// round nor takes from it.
void HuoGuoManager::GetSuccessCallback(bool isSuccess) {
  if (!IsEnter) return CompleteGuid();
  if (!isSuccess) return Fail();
  // A slice fished once the race is over does not score.
  if (IsGameOver()) return;
  Success();
  ++_currentCount;
  ReportCount(_currentCount);
  ++_currentRoundCount;
  // The count grows by one, so the equality is met when the target is a whole number above zero: a
  // target of 5 ends the round at the fifth slice. Items already up keep their holes and can still
  // be tapped, and then count for the next round.
  if (_hasRound && float(_currentRoundCount) == _currentHuoGuoLevelData.TargetNum) {
    _currentRoundCount = 0;
    if (_currentRoutine) StopCoroutine(_currentRoutine);
    _isStartGame = false;
    // The arcade does not get to the other branch, because its last round stays in the list.
    if (!_currentHuoGuoLevelDataLists.empty())
      SetCurrentLevel();
    else
      clay::LogError("完成结束");
  }
}

void HuoGuoManager::CompleteCallback(bool isSuccess) { LittleGameBase::CompleteCallback(isSuccess); }

}  // namespace Pantrovia::LittleGame::HuoGuo
