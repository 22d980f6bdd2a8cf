/*
 * Deals rows of vegetables to the knife and turns its hits into score. PrepareGame copies the
 * rank's or the arcade's rows into a working list, and SetCurrentLevel takes rows off its front
 * and builds them. Update passes a tap to the knife, which answers through CutEndCallback; that
 * either sets the knife sweeping again or runs the slide out, the new row and the slide in. Two
 * flags gate the taps: _isCanCut is open for a whole phase of play, while _isCut is set from a tap
 * until the knife sweeps again.
 */
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/effects/camera_fit.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_knife.h"
#include "game/littlegame/little_game_check.h"

namespace Pantrovia::LittleGame::QieLuoBo {

namespace {
constexpr int kMaxArcadeRound = 9;
// Counted from zero, so this is the third of the five eggplant slots.
constexpr int kGuideSlot = 2;
constexpr glm::vec3 kGuideHandOffset{0.25f, 0, 0.3f};
// The split screen's left half: turned a quarter and near.
constexpr glm::vec3 kLeftCameraTurn{0, 180, 90};
// What a camera must show about the knife's two turning points: the table below them, the knife's handle
// above, a little beyond either end.
constexpr glm::vec3 kSeenBelow{0.08f, -0.28f, 0}, kSeenAbove{0.08f, 0.34f, 0};
}  // namespace

std::optional<std::string> QieLuoBoGameManager::CheckContent() const {
  if (QieLuoBoDatas.size() != kRanks)
    return fmt::format("{} rank lists: give one for each of the ten ranks", QieLuoBoDatas.size());
  // There are exactly ten lists at this point, so finding one for each of the ten ranks also
  // proves that no rank is given twice.
  for (int r = 0; r < kRanks; ++r) {
    auto rank = std::find_if(QieLuoBoDatas.begin(), QieLuoBoDatas.end(),
                             [r](const QieLuoBoData& d) { return int(d.Level) == r; });
    if (rank == QieLuoBoDatas.end())
      return fmt::format("no rows for rank {}: give each rank its list", r + 1);
    const auto& rows = rank->QieLuoBoLevelDatas;
    float target = 0;
    for (const auto& row : rows) target += float(row.Number);
    if (auto fault = CheckRaceTarget(target, kLeastTarget)) return fmt::format("rank {}: {}", r + 1, *fault);
    // CutEndCallback stops dealing rows at the first "难度三" row of a race. An earlier one would end
    // the dealing before the target, which is the sum of all rows, could be reached.
    int hard = int(std::count_if(rows.begin(), rows.end(), [](const QieLuoBoLevelData& d) {
      return d.Level == QieLuoBoLevel::难度三;
    }));
    if (rows.empty() || hard != 1 || rows.back().Level != QieLuoBoLevel::难度三)
      return fmt::format("rank {}: its list must end with its only \"难度三\" row, which ends the race",
                         r + 1);
  }
  if (ArcadeData.empty()) return std::string("no arcade rows: give ArcadeData at least one");
  // GetCurrentInitObjectParent has slot layouts for these three sizes only. A row of 6 would fall
  // to a five-slot layout and find no slot for its last vegetable.
  auto rowsOk = [](const std::vector<QieLuoBoLevelData>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const QieLuoBoLevelData& d) {
      return d.Number == 2 || d.Number == 3 || d.Number == 5;
    });
  };
  for (const auto& rank : QieLuoBoDatas)
    if (!rowsOk(rank.QieLuoBoLevelDatas)) return std::string("a row holds other than 2, 3 or 5 vegetables");
  if (!rowsOk(ArcadeData)) return std::string("an arcade row holds other than 2, 3 or 5 vegetables");
  // SetCurrentLevel indexes this list with the enum's value, so the order matters as much as the
  // count.
  if (InitObjs.size() != 3)
    return std::string("give InitObjs the three vegetables' templates in QieLuoBoType order");
  if (InitPoint_Two.size() != 2 || InitPoint_Three.size() != 3 || InitPoint_Five_QieZi.size() != 5 ||
      InitPoint_Five_LuoBo.size() != 5)
    return std::string("the slot layouts must hold 2, 3, 5 and 5 slots");
  if (!KnifeControl || !MoveTrans || !InitPoint || !OutPoint || !MainCamera)
    return std::string("the knife, the row's carrier, its two places and the camera must all be set");
  return std::nullopt;
}

float QieLuoBoGameManager::PrepareGame() {
  if (GameMode == Pantrovia::GameMode::街机模式) {
    _currentLevelDataLists = ArcadeData;
  } else {
    // A rank without a list leaves the working list as it was; if that is empty, the target comes
    // out as 0.
    auto rank = std::find_if(QieLuoBoDatas.begin(), QieLuoBoDatas.end(),
                             [this](const QieLuoBoData& d) { return d.Level == LittleGameLevel; });
    if (rank != QieLuoBoDatas.end()) _currentLevelDataLists = rank->QieLuoBoLevelDatas;
  }
  if (KnifeControl) KnifeControl->SetPlayerCode(PlayerCode);
  if (PlayerCode == 0) FitCamera();
  return GetTargetNumAll();
}

// Sums the rows still waiting in the working list, so it gives the full target only before
// SetCurrentLevel starts taking rows off. Rows of 5, 3 and 2 make 10.
float QieLuoBoGameManager::GetTargetNumAll() const {
  float target = 0;
  for (const auto& row : _currentLevelDataLists) target += float(row.Number);
  return target;
}

void QieLuoBoGameManager::FitCamera() {
  auto* knife = KnifeControl.Get();
  if (!MainCamera || !knife || !knife->LeftPoint || !knife->RightPoint) return;
  glm::vec3 left = knife->LeftPoint->Position(), right = knife->RightPoint->Position();
  // The side margin comes from kSeenBelow for all four corners. With the left turning point at x
  // -1 and y 1, its corners lie at x -1.08 and y 0.72 and 1.34.
  glm::vec3 out(kSeenBelow.x, 0, 0);
  // The whole table fills the screen, or the half, clear of the race bar at any shape.
  FitCameraToPoints(
      *MainCamera,
      {left - out + glm::vec3(0, kSeenBelow.y, 0), left - out + glm::vec3(0, kSeenAbove.y, 0),
       right + out + glm::vec3(0, kSeenBelow.y, 0), right + out + glm::vec3(0, kSeenAbove.y, 0)},
      BarMargins(PlayerCode));
}

void QieLuoBoGameManager::InitPlayerOneCamera() {
  if (!MainCamera) return;
  // Turn and viewport are set before the fit, so that the fit works on the view this player will
  // really have.
  MainCamera->GetTransform().SetLocalEulerAngles(kLeftCameraTurn);
  MainCamera->viewport = {-0.5f, 0, 1, 1};
  FitCamera();
}

void QieLuoBoGameManager::InitPlayerTwoCamera() { FitCamera(); }

// The counter itself runs on past the cap: after 12 rows the answer is 9 while round is 12.
int QieLuoBoGameManager::GetArcadeRound() { return std::min(round, kMaxArcadeRound); }

clay::Transform* QieLuoBoGameManager::GetCurrentInitObjectParent(int index) const {
  const std::vector<clay::Ref<clay::Transform>>* layout = &InitPoint_Five_LuoBo;
  if (_currentLevelData.Number == 2)
    layout = &InitPoint_Two;
  else if (_currentLevelData.Number == 3)
    layout = &InitPoint_Three;
  else if (_currentLevelData.Type == QieLuoBoType::茄子)
    layout = &InitPoint_Five_QieZi;
  // An index outside the layout gives null instead of reading past its end.
  return index >= 0 && index < int(layout->size()) ? (*layout)[size_t(index)].Get() : nullptr;
}

// Must run before the next SetCurrentLevel, which appends to the same list and leaves the count of
// cuts in the row alone. Without it the new row would start with the old row's cuts already
// counted.
void QieLuoBoGameManager::ClearRow() {
  for (auto& o : _currentInitObjLists)
    if (o) clay::Object::Destroy(o.Get());
  _currentInitObjLists.clear();
  _currentRoundCount = 0;
}

void QieLuoBoGameManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  size_t eggplant = size_t(QieLuoBoType::茄子);
  // With a template, a slot or a place absent the tutorial ends at once, so the game isn't left
  // waiting for a chop that can't come.
  if (InitObjs.size() <= eggplant || int(InitPoint_Five_QieZi.size()) <= kGuideSlot || !MoveTrans ||
      !InitPoint)
    return FinishGuide();
  clay::Object* item =
      Utility::InstantiateGO(InitObjs[eggplant].Get(), InitPoint_Five_QieZi[kGuideSlot].Get(), true, false);
  if (item) {
    item->SetActive(true);
    _currentInitObjLists.emplace_back(item);
  }
  // Chopping opens only when the carrier has arrived, so a tap during the slide does nothing. The
  // knife's sweep isn't started on this path; the hand is shown beside the knife where it stands.
  clay::Tween::Move(*MoveTrans, InitPoint->Position(), kSlideIn).OnComplete(clay::Owned(this, [this] {
    _isCanCut = true;
    _isCut = false;
    if (KnifeControl) {
      KnifeControl->SetCallback(clay::Owned(this, [this](bool hit) { CutEndCallback(hit); }));
      if (MainCamera && KnifeControl->Knife)
        LittleGameGuid::SetClickGuidShow(
            MainCamera->WorldToScreenPoint(KnifeControl->Knife->Position() + kGuideHandOffset), PlayerCode);
    }
  }));
}

void QieLuoBoGameManager::LittleGameNormal() {
  BeginPlay();
  // The row is dealt before the knife starts, because the sweep's time is read from that row. The
  // callback is set here as well, so play doesn't depend on the tutorial having run.
  SetCurrentLevel();
  if (KnifeControl) {
    KnifeControl->SetCallback(clay::Owned(this, [this](bool hit) { CutEndCallback(hit); }));
    KnifeControl->StarKnifeMove(_currentLevelData.KnifeMoveTime);
  }
  _isCanCut = true;
  _isCut = false;
}

void QieLuoBoGameManager::SetCurrentLevel() {
  if (_currentLevelDataLists.empty()) return;
  _currentLevelData = _currentLevelDataLists.front();
  // The arcade never runs out: its last row stays in the list and is dealt again and again. Rows
  // A, B, C come as A, B, C, C, C. A race takes every row off.
  bool keepLast = GameMode == Pantrovia::GameMode::街机模式 && _currentLevelDataLists.size() == 1;
  if (!keepLast) _currentLevelDataLists.erase(_currentLevelDataLists.begin());
  ++round;
  size_t kind = size_t(_currentLevelData.Type);
  clay::Object* model = kind < InitObjs.size() ? InitObjs[kind].Get() : nullptr;
  // A vegetable without its template is named and its row stays empty: no slot is taken.
  if (!model)
    return clay::LogError("{}: no template for '{}'", GetObject().Name(),
                          Utility::EnumName(_currentLevelData.Type));
  for (int i = 0; i < _currentLevelData.Number; ++i) {
    clay::Object* item = Utility::InstantiateGO(model, GetCurrentInitObjectParent(i), true, false);
    if (!item) continue;
    item->SetActive(true);
    _currentInitObjLists.emplace_back(item);
  }
}

void QieLuoBoGameManager::Update() {
  // Touches are read before the gate below, so the touch state is kept up to date also in frames
  // where no chop is allowed.
  InputControl().SetPlayerTouch();
  if (!_isCanCut || _isCut || !InputControl().HasFingerTouch()) return;
  if (InputControl().PlayerTouch().phase != clay::TouchPhase::Began || Utility::IsPointerOverUIObject())
    return;
  // Set before the knife is told to cut: the callback clears this flag, and setting it afterwards
  // could undo that and block every later tap.
  _isCut = true;
  if (KnifeControl) KnifeControl->SetKnifeCut();
}

void QieLuoBoGameManager::CutEndCallback(bool isCutSuccess) {
  if (!IsEnter) {
    // The tutorial's one chop, a hit or a miss, ends it.
    ClearRow();
    // Both flags are reset before FinishGuide, so that if it leads straight into LittleGameNormal,
    // the flags opened there aren't closed again.
    _isCanCut = false;
    _isCut = false;
    LittleGameGuid::HideGuid(PlayerCode);
    return FinishGuide();
  }
  if (IsGameOver()) return;
  // A miss costs only the time of the chop: the knife sweeps on at the same row's pace and the
  // next tap counts.
  if (!isCutSuccess) {
    _isCut = false;
    if (KnifeControl) KnifeControl->StarKnifeMove(_currentLevelData.KnifeMoveTime);
    return;
  }
  Success();
  // This count runs through the whole game and is what gets reported, while _currentRoundCount
  // starts again with each row.
  ++_currentCutCount;
  ReportCount(_currentCutCount);
  ++_currentRoundCount;
  // Measured against the row's number, not the objects built. In a row of 3, the first two hits
  // restart the knife and the third goes on to the slide.
  if (_currentRoundCount < _currentLevelData.Number) {
    if (KnifeControl) KnifeControl->StarKnifeMove(_currentLevelData.KnifeMoveTime);
    _isCut = false;
    return;
  }
  // The race's last row ends it: the knife stays where it is.
  if (_currentLevelData.Level == QieLuoBoLevel::难度三 && GameMode != Pantrovia::GameMode::街机模式) return;
  if (!MoveTrans || !OutPoint || !InitPoint) return;
  // _isCut stays true from the last hit until the new row has arrived, 0.2 out plus 0.25 in, so no
  // tap can chop a moving row. The old row is cleared and the new one dealt between the slides,
  // while the carrier stands at OutPoint.
  clay::Tween::Move(*MoveTrans, OutPoint->Position(), kSlideOut).OnComplete(clay::Owned(this, [this] {
    ClearRow();
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS07005);
    SetCurrentLevel();
    clay::Tween::Move(*MoveTrans, InitPoint->Position(), kSlideIn).OnComplete(clay::Owned(this, [this] {
      _isCut = false;
      if (KnifeControl) KnifeControl->StarKnifeMove(_currentLevelData.KnifeMoveTime);
    }));
  }));
}

void QieLuoBoGameManager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  // Closes the outer gate, so taps stay refused even if a slide still under way clears _isCut
  // afterwards.
  _isCanCut = false;
  if (KnifeControl) KnifeControl->StopKnifeMove();
}

}  // namespace Pantrovia::LittleGame::QieLuoBo
