/*
 * Runs one player's game: checks the baked content, lays the throws out for the camera, then plays
 * rounds one after another. `PrepareGame` copies the round lists, `SetCurrentLevel` takes the next
 * round from them and starts the wave loop, and the loop takes items from the pools and launches
 * them. Each item reports back through `SuccessCallback`, which keeps the score and, once the
 * round's target is met, stops the loop and starts the next round or the pumpkin. The loop and the
 * callbacks share `_current`, `_isStartGame` and `_isCrazyMode`, so a round's loop must be stopped
 * before the next `SetCurrentLevel`.
 */
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_manager.h"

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
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::QieShuCai {

namespace {
// `GetArcadeRound` reports no number above this, though `round` itself goes on counting as the
// last arcade round repeats.
constexpr int kMaxArcadeRound = 6;
constexpr float kFirstWave = 0.2f, kCrazyEvery = 0.2f;
// The crazy burst's sides lie this far outside the screen.
constexpr float kCrazyOutside = 30;
// The tutorial hand strokes across the waiting cabbage, a little under its middle.
constexpr float kGuideReach = 2, kGuideBelow = 0.6f, kGuideMove = 1;
constexpr float kBombTextTime = 1, kBombTextScale = 2.2f, kBombBurst = 1;
// Kinds left out of the random draw: bombs are placed by count in `WaveKinds`, and the pumpkin
// comes from `InitEndTool`.
const std::vector<QieShuCaiToolType> kExceptType = {QieShuCaiToolType::炸弹, QieShuCaiToolType::南瓜};
const std::string kBombBurstPool = "蔬菜炸弹";

// A template because the race's and the arcade's rounds are separate types with the same field
// names. Bombs and wave size are drawn independently, so the most bombs must fit the smallest
// wave: waves of 3 to 5 with 1 to 3 bombs pass, but up to 4 bombs fail, as a wave of 3 may be
// drawn. An empty list passes.
template <typename R>
std::optional<std::string> CheckRounds(const std::vector<R>& list) {
  for (const auto& r : list) {
    if (r.MinNumberEachWave < 1 || r.MaxNumberEachWave < r.MinNumberEachWave)
      return std::string("a round's wave sizes are not 1 or more, the largest last");
    if (r.MaxCount < r.MinCount || r.MaxCount > r.MinNumberEachWave)
      return std::string(
          "a round's bombs are more than its smallest wave holds: keep MaxCount at most MinNumberEachWave");
  }
  return std::nullopt;
}
}  // namespace

// Returns the first fault found, or nullopt when the content can be played. The size test together
// with the search for each rank means every rank has exactly one list, with no duplicates.
std::optional<std::string> QieShuCaiManager::CheckContent() const {
  if (QieShuCaiDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", QieShuCaiDatas.size());
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(QieShuCaiDatas.begin(), QieShuCaiDatas.end(),
                             [r](const QieShuCaiData& d) { return int(d.Level) == r; });
    if (rank == QieShuCaiDatas.end())
      return fmt::format("no rounds for rank {}: give each rank its list", r + 1);
    // The sum starts at the pumpkin's 20, so rounds of 15 and 20 make a race of 55.
    float target = kPumpkinCuts;
    for (const auto& round : rank->QieShuCaiLevelDatas) target += round.TargetNum;
    if (auto fault = CheckRaceTarget(target, kLeastTarget))
      return fmt::format("rank {} (the pumpkin's twenty cuts included): {}", r + 1, *fault);
    if (auto fault = CheckRounds(rank->QieShuCaiLevelDatas)) return fmt::format("rank {}: {}", r + 1, *fault);
  }
  if (ArcadeDataLists.empty()) return std::string("no arcade rounds: give ArcadeDataLists at least one");
  if (auto fault = CheckRounds(ArcadeDataLists)) return "arcade: " + *fault;
  if (!MainCamera || !ToolsCamera || !UICamera) return std::string("the three cameras must all be set");
  if (!InPutControl) return std::string("no InPutControl: give this copy its swipe input");
  if (!PoolManager) return std::string("no PoolManager: give this copy its own pools");
  // `Take` looks a pool up by the enum name of the kind, so these names must match the
  // enumerators. The last one is not a kind but the burst shown when a bomb is cut.
  for (const char* pool : {"茄子", "土豆", "玉米", "胡萝卜", "白菜", "番茄", "炸弹", "南瓜", "蔬菜炸弹"})
    if (!PoolManager->TemplateOf(pool)) return fmt::format("no pool '{}' in this copy's PoolManager", pool);
  return std::nullopt;
}

// Works on copies of the round lists, because `SetCurrentLevel` erases rounds as they are played.
// Call it once per game object: `FitThrowsToView` scales the gravity in place, and a second call
// would scale it again.
float QieShuCaiManager::PrepareGame() {
  auto rank = std::find_if(QieShuCaiDatas.begin(), QieShuCaiDatas.end(),
                           [this](const QieShuCaiData& d) { return d.Level == LittleGameLevel; });
  if (rank != QieShuCaiDatas.end()) _currentQieShuCaiLevelDataLists = rank->QieShuCaiLevelDatas;
  if (_currentQieShuCaiLevelDataLists.empty())
    clay::LogError("{}: no rounds for rank {}; the bake checks every rank has its list", GetObject().Name(),
                   Utility::EnumName(LittleGameLevel));
  _arcadeLeft = ArcadeDataLists;
  FitThrowsToView();
  // The crazy burst's two sides, just outside this player's part of the screen (a turned half's sides
  // are the screen's top and bottom edges).
  if (ToolsCamera) {
    // On a 1920 by 1080 screen, player one's sides are the points (480, 1110) and (480, -30), and
    // player two's are (1440, -30) and (1440, 1110). Only the world x of each is kept; the height
    // comes from `PosData`.
    float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
    glm::vec2 left{-kCrazyOutside, 0}, right{w + kCrazyOutside, 0};
    if (PlayerCode == 1) left = {w * 0.25f, h + kCrazyOutside}, right = {w * 0.25f, -kCrazyOutside};
    if (PlayerCode == 2) left = {w * 0.75f, -kCrazyOutside}, right = {w * 0.75f, h + kCrazyOutside};
    float depth = std::abs(ToolsCamera->GetTransform().Position().z - PosData.minZPos);
    _init_Left_X_InCrazyMode = ToolsCamera->ScreenToWorldPoint({left.x, left.y, depth}).x;
    _init_Right_X_InCrazyMode = ToolsCamera->ScreenToWorldPoint({right.x, right.y, depth}).x;
  }
  // Each round's target is truncated, since cuts are counted in whole numbers. Rounds of 30 and 40
  // give 90: 70 from the rounds and 20 from the pumpkin.
  _targetNumAll = kPumpkinCuts;
  for (const auto& r : _currentQieShuCaiLevelDataLists) _targetNumAll += std::trunc(r.TargetNum);
  clay::LogInfo("目标！！");
  clay::LogInfo("目标 {}", _targetNumAll);
  return _targetNumAll;
}

namespace {
// The throws in what a player's camera shows of the items' plane (its screen or half, less the race bar's
// band): launched from below it, across the middle of its width, up to between half and three quarters
// of its height. Gravity grows with that height, so a throw lasts as long on any screen.
constexpr float kBarShare = 0.2f;
// Shares of the visible width to either side of its middle, so the launch range spans 0.6 of the
// width and the target range 0.5.
constexpr float kLaunchSpread = 0.3f, kTargetSpread = 0.25f;
constexpr float kLaunchLow = 0.27f, kLaunchHigh = 0.18f, kTargetLow = 0.5f, kTargetHigh = 0.75f,
                kCrazyAt = 0.55f;
// The whole screen's picture of the kitchen at 16:9, less its bar, for which the scene's gravity is set.
constexpr float kGravityHeight = 8.8f;
}  // namespace

// Replaces the x and y ranges in `PosData` with ones measured from `MainCamera`, so the camera
// must already have its final position and turn. Without a camera the configured ranges and
// gravity stay.
void QieShuCaiManager::FitThrowsToView() {
  if (!MainCamera) return;
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  // The player's part of the screen without the bar: the top band of a whole screen, the middle band of
  // a half (the halves' bars run beside the middle line).
  glm::vec2 lo{0, 0}, hi{w, h * (1 - kBarShare)};
  // At a width of 1920, player one keeps x from 0 to 768 and player two from 1152 to 1920, which
  // leaves 192 pixels on each side of the middle line.
  if (PlayerCode == 1) lo = {0, 0}, hi = {w / 2 * (1 - kBarShare), h};
  if (PlayerCode == 2) lo = {w / 2 * (1 + kBarShare), 0}, hi = {w, h};
  float depth = std::abs(MainCamera->GetTransform().Position().z - PosData.minZPos);
  glm::vec2 min(1e9f), max(-1e9f);
  // Taking the least and greatest over all four corners gives the right box even for a turned
  // camera, where the screen's lower left corner need not have the smallest world x and y.
  for (glm::vec2 corner : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
    glm::vec3 at = MainCamera->ScreenToWorldPoint({corner.x, corner.y, depth});
    min = glm::min(min, glm::vec2(at)), max = glm::max(max, glm::vec2(at));
  }
  float mid = (min.x + max.x) / 2, width = max.x - min.x, height = max.y - min.y;
  // An empty view would make every range collapse and the gravity zero, so the configured values
  // are kept instead.
  if (width <= 0 || height <= 0) return;
  Pos& p = PosData;
  p.minXPos = mid - kLaunchSpread * width, p.maxXPos = mid + kLaunchSpread * width;
  p.minXPos_Target = mid - kTargetSpread * width, p.maxXPos_Target = mid + kTargetSpread * width;
  // With the view's bottom at 0 and a height of 10, throws start between -2.7 and -1.8, out of
  // sight, and peak between 5 and 7.5; the crazy burst enters around 5.5.
  p.minYPos = min.y - kLaunchLow * height, p.MaxYPos = min.y - kLaunchHigh * height;
  p.minYPos_Target = min.y + kTargetLow * height, p.MaxYPos_Target = min.y + kTargetHigh * height;
  p.CrazyLeftYPos = p.CrazyRightYPos = min.y + kCrazyAt * height;
  // The time to rise a height h is the root of 2h/g, so scaling both alike keeps the timing. A
  // height of 8.8 leaves the gravity as set, and 4.4 halves it.
  p.gravity *= height / kGravityHeight;
}

void QieShuCaiManager::InitPlayerOneCamera() {
  // All three cameras get the same turn, viewport and size, so that points converted through one
  // of them agree with what the others show.
  for (auto* camera : {MainCamera.Get(), ToolsCamera.Get(), UICamera.Get()}) {
    if (!camera) continue;
    camera->GetTransform().SetLocalEulerAngles({0, 180, 90});
    camera->viewport = {-0.5f, 0, 1, 1};
    // A turned half's picture is the throws' height across it, as player two's scene cameras stand.
    glm::vec3 at = camera->GetTransform().LocalPosition();
    camera->GetTransform().SetLocalPosition({at.x, kHalfCameraY, at.z});
    camera->orthographicSize = kHalfCameraSize;
  }
}

int QieShuCaiManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

glm::vec3 QieShuCaiManager::GetRandomOriPos() const {
  const Pos& p = PosData;
  return {clay::Random::Range(p.minXPos, p.maxXPos), clay::Random::Range(p.minYPos, p.MaxYPos),
          clay::Random::Range(p.minZPos, p.MaxZPos)};
}

// The target takes the depth of the start, so the throw stays in one plane.
glm::vec3 QieShuCaiManager::GetRandomTargetPos(float currentZ) const {
  const Pos& p = PosData;
  return {clay::Random::Range(p.minXPos_Target, p.maxXPos_Target),
          clay::Random::Range(p.minYPos_Target, p.MaxYPos_Target), currentZ};
}

glm::vec3 QieShuCaiManager::GetCrazyOirPos(bool isLeft) const {
  // The integer `Range` leaves out its upper end, so the offset is -1 or 0: a height of 5.5 gives
  // 4.5 or 5.5.
  float y = PosData.CrazyLeftYPos + float(clay::Random::Range(-1, 1));
  return {isLeft ? _init_Left_X_InCrazyMode : _init_Right_X_InCrazyMode, y,
          clay::Random::Range(PosData.minZPos, PosData.MaxZPos)};
}

// The probability decides whether a wave has bombs at all, and only then is their number drawn.
// With 0.3 and counts 1 to 2, about seven waves in ten have none and the rest have one or two. The
// + 1 lets `MaxCount` itself be drawn.
int QieShuCaiManager::GetObstacleTargetCount() const {
  const auto& r = _current.data;
  if (clay::Random::Value() >= r.ObstacleProbability) return 0;
  return clay::Random::Range(r.MinCount, r.MaxCount + 1);
}

std::vector<QieShuCaiToolType> QieShuCaiManager::WaveKinds(int size, int bombs) const {
  // Bombs on distinct slots; a wave never holds more bombs than items.
  bombs = std::clamp(bombs, 0, size);
  std::vector<int> slots;
  // Draws again on a slot already taken. The clamp above is what lets this end, as `size` slots
  // cannot hold more than `size` distinct bombs. For size 5 and slots 3 and 1, the second and
  // fourth items are bombs.
  while (int(slots.size()) < bombs) {
    int s = clay::Random::Range(0, size);
    if (std::find(slots.begin(), slots.end(), s) == slots.end()) slots.push_back(s);
  }
  std::vector<QieShuCaiToolType> kinds;
  for (int i = 0; i < size; ++i)
    kinds.push_back(std::find(slots.begin(), slots.end(), i) != slots.end()
                        ? QieShuCaiToolType::炸弹
                        : Utility::RandomEnum<QieShuCaiToolType>(kExceptType));
  return kinds;
}

// Gives an active item of this kind, or null when there is no pool manager, the pool gives nothing
// or the object has no item component. Callers must test the result.
QieShuCaiItemControl* QieShuCaiManager::Take(QieShuCaiToolType kind) {
  if (!PoolManager) return nullptr;
  clay::Object* item = PoolManager->GetPooledObject(Utility::EnumName(kind), &PoolManager->GetObject());
  // A pool that gives nothing (logged by it) skips this throw.
  if (!item) return nullptr;
  item->SetActive(true);
  return item->GetComponent<QieShuCaiItemControl>();
}

void QieShuCaiManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  InitToolInGuid();
}

void QieShuCaiManager::InitToolInGuid() {
  QieShuCaiItemControl* cabbage = Take(QieShuCaiToolType::白菜);
  // With no cabbage there is nothing to cut and no report would come, so the tutorial is finished
  // at once.
  if (!cabbage) return FinishGuide();
  clay::Ref<QieShuCaiItemControl> item(cabbage);
  glm::vec3 from = GetRandomOriPos();
  cabbage->LauncherInGuid(
      from, GetRandomTargetPos(from.z), -PosData.gravity,
      clay::Owned(this, [this](bool ok) { SuccessCallback(ok); }),
      clay::Owned(this,
                  [this, item] {
                    if (!item) return;
                    // Set before the camera test, so that a missing `ToolsCamera` costs the player
                    // the hand but not the swipe itself.
                    if (InPutControl) InPutControl->IsStar = true;
                    if (!ToolsCamera) return;
                    glm::vec3 at = item->GetTransform().Position();
                    // The camera's own axes are used so that the stroke also runs level in a
                    // turned half. The hand goes from 2 units on the camera's right of the cabbage
                    // to 2 units on its left.
                    glm::vec3 right = ToolsCamera->GetTransform().Right(),
                              up = ToolsCamera->GetTransform().Up();
                    LittleGameGuid::SetDragGuidShow(
                        ToolsCamera->WorldToScreenPoint(at + right * kGuideReach - up * kGuideBelow),
                        ToolsCamera->WorldToScreenPoint(at - right * kGuideReach - up * kGuideBelow),
                        kGuideMove, true, PlayerCode);
                  }),
      true, nullptr, InPutControl.Get());
}

void QieShuCaiManager::CompleteGuid() {
  clay::LogError("引导成功！");
  LittleGameGuid::HideGuid(PlayerCode);
  FinishGuide();
}

void QieShuCaiManager::LittleGameNormal() {
  BeginPlay();
  SetCurrentLevel(kFirstWave);
  if (InPutControl) InPutControl->IsStar = true;
}

// Takes the next round and starts its loop after `delayTime`. With no round left it returns
// without changing anything, so no wave starts.
void QieShuCaiManager::SetCurrentLevel(float delayTime) {
  if (GameMode == Pantrovia::GameMode::街机模式) {
    if (_arcadeLeft.empty()) return;
    const QieShuCaiArcadeData& a = _arcadeLeft.front();
    // Filled by position, so the order must match the fields of `QieShuCaiLevelData`. `a` refers
    // into `_arcadeLeft`, so everything needed from it must be copied before the erase below.
    _current.data = {QieShuCaiLevel::难度一, a.TargetNum,        a.MinNumberEachWave,
                     a.MaxNumberEachWave,    a.IntervalEachWave, a.IntervalEachTime,
                     a.ObstacleProbability,  a.MinCount,         a.MaxCount};
    _current.end = a.EndType;
    // The arcade repeats its last round until the time runs out.
    if (_arcadeLeft.size() > 1) _arcadeLeft.erase(_arcadeLeft.begin());
  } else {
    if (_currentQieShuCaiLevelDataLists.empty()) return;
    _current.data = _currentQieShuCaiLevelDataLists.front();
    _current.end = EndType::无;
    _currentQieShuCaiLevelDataLists.erase(_currentQieShuCaiLevelDataLists.begin());
  }
  ++round;
  _isStartGame = true;
  _currentRoutine = StartCoroutine(InitToolsInTime(delayTime), "InitToolsInTime");
}

// The wave loop. It reads `_isCrazyMode` afresh on each pass, so when the burst's timer runs out
// in mid-round the same loop goes on with ordinary waves of that round.
clay::Routine QieShuCaiManager::InitToolsInTime(float delayTime) {
  co_await clay::Seconds(delayTime);
  if (_isCrazyMode) AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS10011);
  while (_isStartGame) {
    if (_isCrazyMode) {
      InitCrazyTools();
      co_await clay::Seconds(kCrazyEvery);
    } else {
      InitTools();
      co_await clay::Seconds(_current.data.IntervalEachWave);
    }
  }
}

// Each item waits in a routine of its own: with an interval of 0.3, three items fly at 0, 0.3 and
// 0.6 seconds. Stopping `_currentRoutine` therefore does not stop items already queued.
void QieShuCaiManager::InitTools() {
  int bombs = GetObstacleTargetCount();
  int size = clay::Random::Range(_current.data.MinNumberEachWave, _current.data.MaxNumberEachWave + 1);
  auto kinds = WaveKinds(size, bombs);
  for (size_t i = 0; i < kinds.size(); ++i)
    StartCoroutine(InitToolsLater(_current.data.IntervalEachTime * float(i), kinds[i]), "InitTools");
}

clay::Routine QieShuCaiManager::InitToolsLater(float delayTime, QieShuCaiToolType kind) {
  // The item is taken from its pool after the wait, because `Take` activates it at once.
  co_await clay::Seconds(delayTime);
  if (QieShuCaiItemControl* item = Take(kind)) {
    glm::vec3 from = GetRandomOriPos();
    item->Launcher(from, GetRandomTargetPos(from.z), -PosData.gravity,
                   clay::Owned(this, [this](bool ok) { SuccessCallback(ok); }), false, nullptr,
                   InPutControl.Get());
  }
}

void QieShuCaiManager::InitCrazyTools() {
  // Gives 2 or 3 items, alternating sides from the left. The kinds come from the same draw as
  // ordinary vegetables, so a burst has no bombs.
  int count = clay::Random::Range(2, 4);
  for (int i = 0; i < count; ++i)
    StartCoroutine(InitCrazyToolsLater(_current.data.IntervalEachTime * float(i),
                                       Utility::RandomEnum<QieShuCaiToolType>(kExceptType), i % 2 == 0),
                   "InitCrazyTools");
}

clay::Routine QieShuCaiManager::InitCrazyToolsLater(float delayTime, QieShuCaiToolType kind, bool isLeft) {
  co_await clay::Seconds(delayTime);
  if (QieShuCaiItemControl* item = Take(kind)) {
    glm::vec3 from = GetCrazyOirPos(isLeft);
    item->Launcher(from, GetRandomTargetPos(from.z), -PosData.gravity,
                   clay::Owned(this, [this](bool ok) { SuccessCallback(ok); }), true, nullptr,
                   InPutControl.Get());
  }
}

// The time runs from the end of the previous round, not from the first burst. With a wait of 2
// seconds the mode lasts 5, and the loop, which starts after those 2, has about 3 seconds of
// burst.
void QieShuCaiManager::CrazyFor(float seconds) {
  _isCrazyMode = true;
  _crazyOff = Later(seconds, clay::Owned(this, [this] { _isCrazyMode = false; }));
}

// Takes the result of every item but the pumpkin: true for a cut that scores, false for a bomb.
// Before `IsEnter` is set, any result ends the tutorial and nothing is scored.
void QieShuCaiManager::SuccessCallback(bool isSuccess) {
  if (!IsEnter) return CompleteGuid();
  clay::LogInfo("完成！");
  // From the pumpkin's announcement to the end, only its own cuts count.
  if (_isEndTool || IsGameOver()) return;
  if (!isSuccess) {
    Fail();
    // Both counts lose five but stop at zero. The round's count may stop sooner than the total,
    // and the test on `_currentRoundTargetNum` below makes up for the difference.
    _currentRoundCount = std::max(0, _currentRoundCount - kBombPenalty);
    _currentCount = std::max(0, _currentCount - kBombPenalty);
    glm::vec3 at = InPutControl ? InPutControl->BladePosition() : glm::vec3(0);
    if (PoolManager && UICamera)
      if (clay::Object* burst = PoolManager->GetPooledObject(kBombBurstPool, &UICamera->GetObject())) {
        burst->GetTransform().SetPosition(at);
        burst->SetActive(true);
        clay::Ref<clay::Object> b(burst);
        Later(kBombBurst, [b] {
          if (b) b->SetActive(false);
        });
      }
    ReportCount(_currentCount);
    if (UICamera) ShowTextAt(*UICamera, at, fmt::format("-{}", kBombPenalty), kBombTextTime, kBombTextScale);
    return;
  }
  Success();
  ++_currentCount;
  ReportCount(_currentCount);
  // `_currentRoundTargetNum` is the total at which this round began, and a cut counts for the
  // round only above it. If the round began at 10 and a bomb takes the total from 13 to 8, the
  // next two cuts only bring it back to 10 and the third is the round's first again. So a race's
  // round ends with the total exactly at the sum of the targets so far.
  if (_currentCount > _currentRoundTargetNum) ++_currentRoundCount;
  // The comparison is exact, so a round can end only if its `TargetNum` is a whole number.
  if (float(_currentRoundCount) != _current.data.TargetNum) return;
  // The round is done: its wave stops (throws already on their way still fly).
  _currentRoundTargetNum += _currentRoundCount;
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
  _currentRoundCount = 0;
  // Read now, as `SetCurrentLevel` replaces `_current`: the pause before the next round is the
  // finished round's interval.
  float wait = _current.data.IntervalEachWave;
  if (GameMode == Pantrovia::GameMode::街机模式) {
    // Returns without starting a round; `ArcadeModeFinishPumpkin` starts the next one when the
    // pumpkin is done.
    if (_current.end == EndType::大南瓜) {
      _isCrazyMode = false;
      StartCoroutine(InitEndTool(wait), "InitEndTool");
      return;
    }
    if (_current.end == EndType::狂欢)
      CrazyFor(wait + kCrazyExtra);
    else
      _isCrazyMode = false;
    return SetCurrentLevel(wait);
  }
  if (!_currentQieShuCaiLevelDataLists.empty()) {
    // The list holds the rounds not yet begun, so one left means the next is the last. With three
    // rounds, finishing the first leads to an ordinary round, the second to the burst and the
    // third to the pumpkin.
    if (_currentQieShuCaiLevelDataLists.size() == 1)
      CrazyFor(wait + kCrazyExtra);
    else
      _isCrazyMode = false;
    return SetCurrentLevel(wait);
  }
  _isCrazyMode = false;
  // Set before the pumpkin's delay, so that vegetables and bombs still in the air cannot change
  // the total. It stays exactly the pumpkin's twenty cuts short of `_targetNumAll`.
  _isEndTool = true;
  clay::LogInfo("普通结束！飞南瓜");
  StartCoroutine(InitEndTool(wait), "InitEndTool");
}

// The pumpkin gets its own pair of callbacks, one for its cuts and one for its finish, so its cuts
// skip the round counting in `SuccessCallback`.
clay::Routine QieShuCaiManager::InitEndTool(float delayTime) {
  co_await clay::Seconds(delayTime);
  QieShuCaiItemControl* pumpkin = Take(QieShuCaiToolType::南瓜);
  if (!pumpkin) co_return;
  _pumpkinOut = true;
  float x = PlayerCode == 2 ? -30.f : 0.f;
  glm::vec3 from{x, clay::Random::Range(PosData.minYPos, PosData.MaxYPos), kPumpkinZ};
  glm::vec3 to{clay::Random::Range(PosData.minXPos_Target, PosData.maxXPos_Target), kPumpkinTargetY,
               kPumpkinZ};
  pumpkin->Launcher(from, to, -PosData.gravity,
                    clay::Owned(this, [this](bool ok) { EndToolSuccessCallback(ok); }), false,
                    clay::Owned(this, [this] { ArcadeModeFinishPumpkin(); }), InPutControl.Get());
}

// Adds one to the total per report, whatever the flag says. Reaching the target is only logged
// here; the count goes to the game base through `ReportCount`.
void QieShuCaiManager::EndToolSuccessCallback(bool) {
  if (IsGameOver()) return;
  ++_currentCount;
  ReportCount(_currentCount);
  clay::LogInfo("{}", _currentCount);
  if (float(_currentCount) >= _targetNumAll) clay::LogInfo("南瓜结束！");
  // Outside the arcade the pumpkin's cuts alone count until the end: other items' results stay ignored.
  if (GameMode == Pantrovia::GameMode::街机模式) _isEndTool = false;
}

// Runs after the pumpkin in a race too, despite its name; only the arcade goes on to another
// round. `_current` is still the pumpkin's round here, so its interval sets the pause.
void QieShuCaiManager::ArcadeModeFinishPumpkin() {
  _pumpkinOut = false;
  if (GameMode == Pantrovia::GameMode::街机模式) SetCurrentLevel(_current.data.IntervalEachWave);
  if (auto* shake = ShakeCameraControl::Instance()) shake->ResetCamera(0.3f);
  clay::LogError("Last False!");
  if (InPutControl) InPutControl->IsLast = false;
}

// Besides the wave loop, this stops items still waiting for their turn and a pumpkin not yet
// launched, so no new throw follows the end.
void QieShuCaiManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  if (InPutControl) InPutControl->IsStar = false;
  _isStartGame = false;
  StopAllCoroutines();
}

}  // namespace Pantrovia::LittleGame::QieShuCai
