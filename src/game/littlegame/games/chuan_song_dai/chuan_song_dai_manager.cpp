/*
 * Runs the conveyor game from its content check to its last round. PrepareGame picks the list of
 * rounds and returns the total to reach; then the tutorial rides one item in, or LittleGameNormal
 * starts the first round. SetCurrentLevel takes a round off the list and starts a routine that
 * spawns items until the round ends. Each item reports back through two callbacks, one for its cut
 * and one for its removal from the list. CutSuccess keeps the score and, when a round's target is
 * met, stops the routine and starts the next round.
 */
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"

#include <boost/mp11/algorithm.hpp>

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/effects/camera_fit.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

namespace Fx = AudioKeys::Effect;

namespace {
constexpr int kMaxArcadeRound = 6;
// Serves both as the name NextToolName returns and as the pool Spawn asks for.
const std::string kBomb = "炸弹";
// The penalty's text floats this far above the cutting zone.
constexpr glm::vec3 kTextAbove{0, 0.3f, 0};
constexpr float kTextTime = 1, kTextScale = 1.8f;
// The tutorial's hand taps on the waiting item, just above the cutting zone.
constexpr glm::vec3 kGuideHandOffset{0, 0.1f, 0};
// The split screen's left half: turned a quarter, a narrow lens.
constexpr glm::vec3 kLeftCameraTurn{20, 156.5f, 90};
constexpr float kHalfFieldOfView = 20;
// What a camera must show: the belt from end to end and the chef up to its hat, this high above its feet.
constexpr float kChefHeight = 1.45f;
// The share of the way from the zone to the belt's end that a camera keeps in view.
constexpr float kSeenPastZone = 0.4f;
// Lists an enum's described enumerators as text. These texts are used as pool names, so renaming
// an enumerator means renaming its pool as well.
template <typename E>
std::vector<std::string> Names() {
  std::vector<std::string> names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { names.emplace_back(d.name); });
  return names;
}
}  // namespace

std::vector<std::string> ChuanSongDaiManager::ItemsOf(ChuanSongDaiLevel level) {
  switch (level) {
    case ChuanSongDaiLevel::难度一:
      return Names<ChuanSongDaiFruitTypeInLevelOne>();
    case ChuanSongDaiLevel::难度二:
      return Names<ChuanSongDaiFruitTypeInLevelTwo>();
    case ChuanSongDaiLevel::难度三:
      return Names<ChuanSongDaiFruitTypeInLevelThree>();
    case ChuanSongDaiLevel::难度四:
      return Names<ChuanSongDaiFruitTypeInLevelFour>();
    default:
      return Names<ChuanSongDaiFruitTypeInLevelFive>();
  }
}

// Returns the first fault found as a message, or nothing when the content can be played.
std::optional<std::string> ChuanSongDaiManager::CheckContent() const {
  if (ChuanSongDaiDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", ChuanSongDaiDatas.size());
  auto rounds = [](const std::vector<ChuanSongDaiLevelData>& list) -> std::optional<std::string> {
    for (const auto& r : list) {
      if (r.TargetNumber < 1) return std::string("a round has no items to cut: give TargetNumber at least 1");
      if (r.MinIntervalTime <= 0 || r.MaxIntervalTime < r.MinIntervalTime)
        return std::string(
            "a round's pauses run backwards: MinIntervalTime above 0, MaxIntervalTime not below it");
      if (r.MoveTime <= 0) return std::string("a round's MoveTime is not above zero");
    }
    return std::nullopt;
  };
  // With the size check above, finding each of the ten ranks proves that each has exactly one
  // list: a rank given twice would leave another without any.
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(ChuanSongDaiDatas.begin(), ChuanSongDaiDatas.end(),
                             [r](const ChuanSongDaiData& d) { return int(d.Level) == r; });
    if (rank == ChuanSongDaiDatas.end())
      return fmt::format("no rounds for rank {}: give each rank its list", r + 1);
    // A rank's target is the sum of its rounds, so rounds of 10, 12 and 8 are checked as 30.
    float target = 0;
    for (const auto& round : rank->ChuanSongDaiLevelDatas) target += float(round.TargetNumber);
    if (auto fault = CheckRaceTarget(target, kLeastTarget)) return fmt::format("rank {}: {}", r + 1, *fault);
    if (auto fault = rounds(rank->ChuanSongDaiLevelDatas)) return fmt::format("rank {}: {}", r + 1, *fault);
  }
  if (ArcadeModeData.empty()) return std::string("no arcade rounds: give ArcadeModeData at least one");
  if (auto fault = rounds(ArcadeModeData)) return "arcade: " + *fault;
  if (!MainCamera || !StartPoint || !EndPoint || !Machine || !CharacterCtrl)
    return std::string("the camera, the belt's two ends, the belt and the chef must all be set");
  if (Machine->BeltMoveTime.size() != 5)
    return std::string("the belt's BeltMoveTime needs five times, one a difficulty");
  // A belt time of zero would end the scroll tween at once, and that tween starts itself again
  // whenever it ends.
  for (float t : Machine->BeltMoveTime)
    if (t <= 0) return std::string("the belt's BeltMoveTime needs five times above zero, one a difficulty");
  if (!PoolManager) return std::string("no PoolManager: give this copy its own pools");
  std::vector<std::string> pools{kBomb, "传送带切空", "传送带炸弹"};
  // A name that occurs in several difficulties is checked more than once, which does no harm.
  for (int l = 0; l < 5; ++l)
    for (auto& name : ItemsOf(ChuanSongDaiLevel(l))) pools.push_back(name);
  for (const auto& pool : pools)
    if (!PoolManager->TemplateOf(pool)) return fmt::format("no pool '{}' in this copy's PoolManager", pool);
  return std::nullopt;
}

// Copies the rounds into a working list that play then uses up, leaving the configured lists
// whole. The returned target counts each round once, also in arcade mode, where the last one
// repeats.
float ChuanSongDaiManager::PrepareGame() {
  AudioPlayManager::PlayLoopEffectSound(Fx::CTXS05001);
  if (CharacterCtrl) {
    CharacterCtrl->PlayerCode = PlayerCode;
    CharacterCtrl->InitCharacter();
  }
  if (GameMode == Pantrovia::GameMode::街机模式) {
    _currentLevelDataLists = ArcadeModeData;
  } else {
    auto rank = std::find_if(ChuanSongDaiDatas.begin(), ChuanSongDaiDatas.end(),
                             [this](const ChuanSongDaiData& d) { return d.Level == LittleGameLevel; });
    if (rank != ChuanSongDaiDatas.end()) _currentLevelDataLists = rank->ChuanSongDaiLevelDatas;
  }
  if (_currentLevelDataLists.empty())
    clay::LogError("{}: no rounds for rank {}; the bake checks every rank has its list", GetObject().Name(),
                   Utility::EnumName(LittleGameLevel));
  // Only player code 0 gets its camera here; the two halves of a split screen are placed by
  // InitPlayerOneCamera and InitPlayerTwoCamera.
  if (PlayerCode == 0) PlaceWholeScreenCamera();
  int target = 0;
  for (const auto& r : _currentLevelDataLists) target += r.TargetNumber;
  return float(target);
}

namespace {
/// What the camera must show of a copy: the belt from its start to a little past the cutting zone (what
/// has passed the knife matters less) and the chef, feet to hat.
std::vector<glm::vec3> SeenPoints(const ChuanSongDaiManager& game) {
  std::vector<glm::vec3> points;
  auto* chef = game.CharacterCtrl.Get();
  auto* zone = chef ? chef->ChuanSongDaiTrigger.Get() : nullptr;
  if (game.StartPoint) points.push_back(game.StartPoint->Position());
  // With the zone at 0 and the belt's end at 5, the point kept in view lies at 2. Without a chef
  // or a zone the belt's end itself is used.
  if (game.EndPoint)
    points.push_back(zone
                         ? glm::mix(zone->GetTransform().Position(), game.EndPoint->Position(), kSeenPastZone)
                         : game.EndPoint->Position());
  if (chef) {
    points.push_back(chef->GetTransform().Position());
    points.push_back(chef->GetTransform().Position() + glm::vec3(0, kChefHeight, 0));
  }
  return points;
}
}  // namespace

void ChuanSongDaiManager::PlaceWholeScreenCamera() {
  if (!MainCamera) return;
  FitCameraToPoints(*MainCamera, SeenPoints(*this), BarMargins(0));
}

void ChuanSongDaiManager::InitPlayerOneCamera() {
  if (!MainCamera) return;
  // Turn, lens and viewport are set before the fit, so that the fit works on the view the player
  // will have.
  MainCamera->GetTransform().SetEulerAngles(kLeftCameraTurn);
  MainCamera->fieldOfView = kHalfFieldOfView;
  MainCamera->viewport = {-0.5f, 0, 1, 1};
  FitCameraToPoints(*MainCamera, SeenPoints(*this), BarMargins(1));
}

void ChuanSongDaiManager::InitPlayerTwoCamera() {
  if (!MainCamera) return;
  FitCameraToPoints(*MainCamera, SeenPoints(*this), BarMargins(2));
}

// The round counter runs on while the arcade repeats its last round, so round 9 is still reported
// as 6.
int ChuanSongDaiManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

// Takes an object from a pool, puts it at the belt's start and sends it off at the current round's
// speed, so `_currentLevelData` must be set beforehand. Returns null when nothing rides.
clay::Object* ChuanSongDaiManager::Spawn(const std::string& pool) {
  if (!PoolManager || !StartPoint) return nullptr;
  clay::Object* item = PoolManager->GetPooledObject(pool, &StartPoint->GetObject());
  // A pool that gives nothing (logged by it) skips this spawn.
  if (!item) return nullptr;
  clay::Transform& t = item->GetTransform();
  // A pooled object may still carry the place, turn and size of its last ride, so all three are
  // reset against the start point.
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  item->SetActive(true);
  auto* control = item->GetComponent<ChuanSongDaiItemControl>();
  if (!control) {
    clay::LogError("{}: '{}' has no ChuanSongDaiItemControl to ride the belt", GetObject().Name(), pool);
    item->SetActive(false);
    return nullptr;
  }
  // Listed before it moves, so that its removal callback finds it in the list however soon it
  // comes.
  _itemLists.emplace_back(control);
  // Without an end point the item's target is the place where it already stands.
  control->SetMove(EndPoint ? EndPoint->Position() : t.Position(), _currentLevelData.MoveTime,
                   clay::Owned(this, [this](bool isSuccess) { CutSuccess(isSuccess); }),
                   clay::Owned(this, [this](ChuanSongDaiItemControl* done) { RemoveItemCallback(done); }),
                   MainCamera.Get());
  AudioPlayManager::PlayEffectSound(Fx::CTXS07005);
  return item;
}

// Reads the first round for its speed but leaves it in the list, so normal play still begins with
// it. The item is drawn directly and not through NextToolName, so the bomb spacing and the last
// kind stay untouched.
void ChuanSongDaiManager::InitToolInGuid() {
  const auto names = ItemsOf(ChuanSongDaiLevel::难度一);
  if (!_currentLevelDataLists.empty()) _currentLevelData = _currentLevelDataLists.front();
  Spawn(names[size_t(clay::Random::Range(0, int(names.size())))]);
}

void ChuanSongDaiManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  AudioPlayManager::StopLoopEffectSound(Fx::CTXS05001);
  // Taps stay off while the item rides in; StarGuid turns them on once it waits in the zone.
  if (CharacterCtrl) CharacterCtrl->SetIsCanClick(false);
  InitToolInGuid();
  // Nothing rode in: the tutorial cannot be played, so it is over.
  if (_itemLists.empty()) FinishGuide();
}

// Called by the cutting zone just before it pauses the item. The belt is paused here, so that the
// surface and the item stand still together.
void ChuanSongDaiManager::StarGuid() {
  if (IsEnter) return;
  if (MainCamera && CharacterCtrl && CharacterCtrl->ChuanSongDaiTrigger)
    LittleGameGuid::SetClickGuidShow(
        MainCamera->WorldToScreenPoint(CharacterCtrl->ChuanSongDaiTrigger->GetTransform().Position() +
                                       kGuideHandOffset),
        PlayerCode);
  if (CharacterCtrl) CharacterCtrl->SetIsCanClick(true);
  if (Machine) Machine->Pause();
}

// Undoes the halt: hides the hand, moves the belt and brings back the loop sound that
// LittleGameGuide stopped. Taps go off again until LittleGameNormal allows them.
void ChuanSongDaiManager::CompleteGuid() {
  clay::LogError("引导成功！");
  LittleGameGuid::HideGuid(PlayerCode);
  if (CharacterCtrl) CharacterCtrl->SetIsCanClick(false);
  if (Machine) Machine->Play();
  AudioPlayManager::PlayLoopEffectSound(Fx::CTXS05001);
  FinishGuide();
}

void ChuanSongDaiManager::LittleGameNormal() {
  BeginPlay();
  if (CharacterCtrl) CharacterCtrl->SetIsCanClick(true);
  SetCurrentLevel(kFirstWait);
}

// Moves to the next round: takes its data, sets the belt's pace and starts spawning after `delay`
// seconds. With no round left it changes nothing.
void ChuanSongDaiManager::SetCurrentLevel(float delay) {
  if (_currentLevelDataLists.empty()) return;
  _currentLevelData = _currentLevelDataLists.front();
  _hasRound = true;
  ++round;
  // The arcade repeats its last round until the time runs out.
  bool keepLast = GameMode == Pantrovia::GameMode::街机模式 && _currentLevelDataLists.size() == 1;
  // The round was copied above, so its entry can go. An arcade list of three rounds plays 1, 2, 3,
  // 3, 3 and so on, and is never emptied.
  if (!keepLast) _currentLevelDataLists.erase(_currentLevelDataLists.begin());
  if (Machine) Machine->SetBeltMove(_currentLevelData.Level);
  // Items still riding from the round before take the new speed, to keep pace with the belt under
  // them.
  for (auto& item : _itemLists)
    if (item) item->OnChangeItemMoveSpeed(_currentLevelData.MoveTime);
  _isStartGame = true;
  // The old routine must end first, or two would spawn side by side. The flag is set before the
  // new one starts because its loop runs only while the flag is true.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _currentRoutine = StartCoroutine(InitToolsInTime(delay), "InitToolsInTime");
}

float ChuanSongDaiManager::GetIntervalTime() const {
  return clay::Random::Range(_currentLevelData.MinIntervalTime, _currentLevelData.MaxIntervalTime);
}

// The flag is read again after each pause, so clearing it ends the loop before another item
// appears. Each pause is drawn anew.
clay::Routine ChuanSongDaiManager::InitToolsInTime(float delay) {
  co_await clay::Seconds(delay);
  while (_isStartGame) {
    InitTools();
    co_await clay::Seconds(GetIntervalTime());
  }
}

std::string ChuanSongDaiManager::NextToolName() {
  // The spacing counts every spawn, bomb or not, even one its pool then cannot give.
  if (clay::Random::Value() < _currentLevelData.ObstacleProbability && _exceptBoomCount <= 0) {
    _exceptBoomCount = kBombSpacing - 1;
    return kBomb;
  }
  --_exceptBoomCount;
  const auto names = ItemsOf(_currentLevelData.Level);
  std::string name = names[size_t(clay::Random::Range(0, int(names.size())))];
  // Never the same kind twice running; a set of one kind has no choice.
  while (name == _toolName && names.size() > 1)
    name = names[size_t(clay::Random::Range(0, int(names.size())))];
  _toolName = name;
  return name;
}

bool ChuanSongDaiManager::InitTools() { return Spawn(NextToolName()) != nullptr; }

// Drops the finished item and, in the same pass, any reference whose item no longer exists.
void ChuanSongDaiManager::RemoveItemCallback(ChuanSongDaiItemControl* item) {
  std::erase_if(_itemLists,
                [item](const clay::Ref<ChuanSongDaiItemControl>& i) { return !i || i.Get() == item; });
}

// Scores one cut or one hit bomb. During the tutorial a good cut ends it and a bomb does nothing;
// neither touches the score.
void ChuanSongDaiManager::CutSuccess(bool isSuccess) {
  clay::LogInfo("切了");
  if (!IsEnter) {
    if (isSuccess) CompleteGuid();
    return;
  }
  // A cut after the end of the race does not count.
  if (IsGameOver()) return;
  if (!isSuccess) {
    Fail();
    // Both counts stop at zero: a bomb at a score of 2 leaves 0, though the text still shows the
    // full penalty.
    _currentCount = std::max(0, _currentCount - kBombPenalty);
    _currentRoundCount = std::max(0, _currentRoundCount - kBombPenalty);
    ReportCount(_currentCount);
    if (MainCamera && CharacterCtrl && CharacterCtrl->ChuanSongDaiTrigger)
      ShowTextAt(*MainCamera, CharacterCtrl->ChuanSongDaiTrigger->GetTransform().Position() + kTextAbove,
                 fmt::format("-{}", kBombPenalty), kTextTime, kTextScale);
    return;
  }
  Success();
  ++_currentCount;
  ReportCount(_currentCount);
  // After a penalty the lost points are won back before the round moves on again.
  if (_currentCount > _currentRoundTargetNum) ++_currentRoundCount;
  if (!_hasRound || _currentRoundCount != _currentLevelData.TargetNumber) return;
  // The finished round's target joins the base that the score must pass before cuts count for the
  // next round.
  _currentRoundTargetNum += _currentRoundCount;
  _currentRoundCount = 0;
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isStartGame = false;
  if (_currentLevelDataLists.empty())
    clay::LogError("游戏结束！！");
  else
    SetCurrentLevel(kNextWait);
}

// Clearing the flag and stopping the coroutines ends spawning even in the middle of a pause.
void ChuanSongDaiManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  AudioPlayManager::StopLoopEffectSound(Fx::CTXS05001);
  if (CharacterCtrl) CharacterCtrl->Stop();
  _isStartGame = false;
  StopAllCoroutines();
}

}  // namespace Pantrovia::LittleGame::ChuanSongDai
