#include "game/littlegame/games/make_sandwich/sandwich_manager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/display/little_game_ui_base.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"

namespace Pantrovia::LittleGame::MakeSandwich {

namespace {
// The split screen's halves: the cameras turned a quarter, placed nearer on the wider screens; the
// backdrop placed for the half's view.
constexpr glm::vec3 kLeftMainTurn{60, 180, 90}, kLeftTipTurn{0, 0, 90};
constexpr glm::vec3 kHalfBackdropAt{0.22f, -0.91f, 0.56f}, kHalfBackdropScale{1.5245f, 1.3224f, 1.5245f};
// A half's camera looks at the counter's middle from as far as shows this length of counter along the
// middle line (the grid and the plate, and a margin), whatever the half's shape widens its view by. It
// then stands towards its player's top until the counter's middle lies this far above the player's
// bottom edge, whatever the half's width, so the bubble over the plate comes up clear of the race bars
// along the middle line and the plate slid out towards the player leaves the half; and this far towards
// the player's right, so the plate at that end stays clear of the pause corner.
constexpr glm::vec3 kHalfLookAt{0, 0, -0.12f};
constexpr float kHalfSeen = 1.8f;
constexpr float kHalfAboveBottom = 0.3f, kHalfAside = 0.1f;
constexpr glm::vec3 kHalfPlateTurn{0, 0, 0};
// The order's bubble on a half is this share of a whole screen's, at every shape: its camera's picture
// would shrink by as much as the half's shape widens it.
constexpr float kHalfBubbleShare = 0.62f;
constexpr glm::vec4 kLeftHalf{-0.5f, 0, 1, 1};
}  // namespace

int SandwichManager::RoundSetOf(int rank) {
  constexpr int kSets[] = {1, 1, 1, 2, 2, 2, 2};
  return rank >= 3 && rank <= 9 ? kSets[rank - 3] : 0;
}

std::vector<IngredientType> SandwichManager::DrawSandwich(const Difficalty& d) {
  int n = clay::Random::Range(d.MinOptionCount, d.MaxOptionCount + 1);
  std::vector<int> fillings;
  for (int i = d.BreadCount; i < int(d.OptionTypeList.size()); ++i) fillings.push_back(i);
  Utility::OutOfOrder(fillings);
  auto bread = [&] { return d.OptionTypeList[size_t(clay::Random::Range(0, std::max(1, d.BreadCount)))]; };
  std::vector<IngredientType> layers;
  if (n < 1 || d.OptionTypeList.empty()) return layers;
  layers.push_back(bread());
  for (int i = 1; i < n - 1 && i - 1 < int(fillings.size()); ++i)
    layers.push_back(d.OptionTypeList[size_t(fillings[size_t(i - 1)])]);
  if (n > 1) layers.push_back(bread());
  return layers;
}

int SandwichManager::ArcadeRoundOf(int made, const std::vector<DifficaltyRoundPair>& pairs) {
  int r = made;
  for (size_t i = 0; i < pairs.size(); ++i) {
    r -= pairs[i].Round;
    if (r < 0) return int(i) + 1;
  }
  return int(pairs.size());
}

std::optional<std::string> SandwichManager::CheckContent() const {
  if (!IsRound) return std::string("the sandwich game races by whole sandwiches: set IsRound");
  if (DifficaltyRoundSetting.size() < kRoundSets)
    return fmt::format("{} round sets: give the three the ranks play", DifficaltyRoundSetting.size());
  auto difficulty = [](const Difficalty& d, const std::string& where) -> std::optional<std::string> {
    int fillings = int(d.OptionTypeList.size()) - d.BreadCount;
    if (d.BreadCount < 1 || d.BreadCount > int(d.OptionTypeList.size()))
      return fmt::format("{}: {} breads of {} ingredients: give at least one bread, first", where,
                         d.BreadCount, d.OptionTypeList.size());
    if (d.MinOptionCount < 1 || d.MinOptionCount > d.MaxOptionCount)
      return fmt::format("{}: {} to {} layers: give at least one, the least first", where, d.MinOptionCount,
                         d.MaxOptionCount);
    if (d.MaxOptionCount - 2 > fillings)
      return fmt::format("{}: up to {} layers over {} fillings: a filling never repeats, offer more", where,
                         d.MaxOptionCount, fillings);
    return std::nullopt;
  };
  auto pairs = [&](const std::vector<DifficaltyRoundPair>& list, const std::vector<Difficalty>& settings,
                   const std::string& where) -> std::optional<std::string> {
    if (list.empty()) return where + ": no sandwiches: give the set its runs";
    for (const auto& p : list) {
      if (int(p.Level) >= int(settings.size()))
        return fmt::format("{}: {} has no entry in its settings list", where, Utility::EnumName(p.Level));
      if (p.Round < 1) return fmt::format("{}: a run of {} sandwiches: give at least one", where, p.Round);
    }
    return std::nullopt;
  };
  for (size_t i = 0; i < DifficaltySetting.size(); ++i)
    if (auto f = difficulty(DifficaltySetting[i], fmt::format("difficulty {}", i + 1))) return f;
  for (size_t i = 0; i < ArcadeDifficaltySetting.size(); ++i)
    if (auto f = difficulty(ArcadeDifficaltySetting[i], fmt::format("arcade difficulty {}", i + 1))) return f;
  for (size_t i = 0; i < DifficaltyRoundSetting.size(); ++i) {
    const auto& list = DifficaltyRoundSetting[i].DifficaltyRoundPairCountList;
    if (auto f = pairs(list, DifficaltySetting, fmt::format("round set {}", i + 1))) return f;
    int made = 0;
    for (const auto& p : list) made += p.Round;
    if (made != kSandwichesARace)
      return fmt::format("round set {} holds {} sandwiches: a race by sandwiches is exactly {}", i + 1, made,
                         kSandwichesARace);
  }
  if (auto f = pairs(ArcadeRoundPair, ArcadeDifficaltySetting, "arcade")) return f;
  if (!IngredientOptionsControl || !MakeSandwichControl)
    return std::string("the grid and the plate must both be set");
  // A cell and a stack of copies on it for every ingredient.
  std::vector<int> copies(size_t(kIngredientTypes), 0), cells(size_t(kIngredientTypes), 0);
  for (const auto& cell : IngredientOptionsControl->GridList) {
    if (!cell) continue;
    ++cells[size_t(cell->Type)];
    for (auto* copy : cell->GetObject().GetComponentsInChildren<IngredientItem>(true))
      copies[size_t(cell->Type)] += copy->Type == cell->Type;
  }
  for (int i = 0; i < kIngredientTypes; ++i)
    if (cells[size_t(i)] != 1 || copies[size_t(i)] < 1)
      return fmt::format("{}: {} cells with {} copies: give every ingredient one cell with its stack",
                         Utility::EnumName(IngredientType(i)), cells[size_t(i)], copies[size_t(i)]);
  return std::nullopt;
}

float SandwichManager::PrepareGame() {
  bool arcade = GameMode == Pantrovia::GameMode::街机模式;
  int set = RoundSetOf(int(LittleGameLevel));
  _targetDifficaltyList.clear();
  const auto& settings = arcade ? ArcadeDifficaltySetting : DifficaltySetting;
  const std::vector<DifficaltyRoundPair>* list = arcade ? &ArcadeRoundPair : nullptr;
  if (!arcade && set < int(DifficaltyRoundSetting.size()))
    list = &DifficaltyRoundSetting[size_t(set)].DifficaltyRoundPairCountList;
  if (list)
    for (const auto& pair : *list)
      for (int i = 0; i < pair.Round && int(pair.Level) < int(settings.size()); ++i)
        _targetDifficaltyList.push_back(settings[size_t(pair.Level)]);
  if (IngredientOptionsControl) IngredientOptionsControl->Init(clay::Owned(this, [this] { Fail(); }));
  if (MakeSandwichControl)
    MakeSandwichControl->SetDoneOneCallback(clay::Owned(this, [this] { OnDoneOneSandwich(); }));
  return float(_targetDifficaltyList.size());
}

const Difficalty* SandwichManager::CurrentDifficalty() const {
  if (_targetDifficaltyList.empty()) return nullptr;
  int i = _currentRound;
  if (GameMode == Pantrovia::GameMode::街机模式) i = std::min(i, int(_targetDifficaltyList.size()) - 1);
  if (i < 0 || i >= int(_targetDifficaltyList.size())) return nullptr;
  return &_targetDifficaltyList[size_t(i)];
}

std::vector<IngredientType> SandwichManager::GetSandwichTypeList() {
  const Difficalty* d = CurrentDifficalty();
  return d ? DrawSandwich(*d) : std::vector<IngredientType>{};
}

void SandwichManager::StartNextRound(bool isInit) {
  const Difficalty* d = CurrentDifficalty();
  if (!d || !IngredientOptionsControl || !MakeSandwichControl) return;
  clay::LogInfo("第{}个三明治 {}", _currentRound + 1, Utility::EnumName(d->Level));
  IngredientOptionsControl->SetOptions(d->OptionTypeList, isInit);
  MakeSandwichControl->SetTarget(GetSandwichTypeList());
}

void SandwichManager::LittleGameGuide() {
  clay::LogInfo("开始引导流程！！");
  StarGuid();
}

void SandwichManager::StarGuid() {
  if (!MakeSandwichControl || !IngredientOptionsControl || _targetDifficaltyList.empty())
    return FinishGuide();
  _guidePlayed = true;
  MakeSandwichControl->SetGuide(true);
  IngredientOptionsControl->SetOptions(_targetDifficaltyList[size_t(_currentRound)].OptionTypeList, true);
  MakeSandwichControl->SetTarget(GetSandwichTypeList());
}

void SandwichManager::CompleteGuid() {
  clay::LogInfo("引导成功！");
  LittleGameGuid::HideGuid(PlayerCode);
  if (IngredientOptionsControl) IngredientOptionsControl->StopAllDrag();
  if (MakeSandwichControl) MakeSandwichControl->SetGuide(false);
  SetLittleGameGuidEnd();
  if (UIManager)
    UIManager->ShowLittleGameStartAfterGuide(clay::Owned(this,
                                                         [this] {
                                                           if (!IsGameOver()) LittleGameNormal();
                                                         }),
                                             kGuideStartAfter, PlayerCode);
}

void SandwichManager::LittleGameNormal() {
  BeginPlay();
  // Straight into play (the tutorial played in an earlier game): the first offer comes without its
  // sparkles; after this game's tutorial the cells on offer stay as they are.
  StartNextRound(!_guidePlayed);
}

void SandwichManager::OnDoneOneSandwich() {
  // A sandwich finished after the race ended counts for nothing and orders no other.
  if (IsGameOver()) return;
  if (!IsPlaying()) return CompleteGuid();
  ++_currentRound;
  ReportCount(_currentRound);
  if (_currentRound >= int(_targetDifficaltyList.size()) && GameMode != Pantrovia::GameMode::街机模式) {
    clay::LogInfo("----完成----");
    return;
  }
  Later(kNextAfter, [this] {
    if (!IsGameOver()) StartNextRound(false);
  });
}

void SandwichManager::Fail() {
  if (IsGameOver()) return;
  LittleGameBase::Fail();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS09005);
}

void SandwichManager::CompleteCallback(bool isSuccess) {
  if (IngredientOptionsControl) IngredientOptionsControl->StopDrag();
  LittleGameGuid::HideGuid(PlayerCode);
  LittleGameBase::CompleteCallback(isSuccess);
}

int SandwichManager::GetArcadeRound() { return ArcadeRoundOf(_currentRound, ArcadeRoundPair); }

void SandwichManager::PlaceHalf() {
  if (backGround) {
    backGround->SetLocalPosition(kHalfBackdropAt);
    backGround->SetLocalScale(kHalfBackdropScale);
  }
  if (MainCamera) {
    clay::Transform& t = MainCamera->GetTransform();
    // Across the player's view (the half's width) the camera sees the half's aspect times the counter's
    // length along the middle line.
    float halfAspect = float(clay::Screen::Width()) * 0.5f / float(std::max(1, clay::Screen::Height()));
    float raise = kHalfSeen * halfAspect * 0.5f - kHalfAboveBottom;
    t.SetLocalPosition(kHalfLookAt -
                       t.Forward() * CookUITool::HalfViewDistance(MainCamera->fieldOfView, kHalfSeen, false) +
                       // A half's picture is turned a quarter: its player's top is the picture's right
                       // (player one) or left, its player's right the picture's bottom or top.
                       (t.Right() * raise - t.Up() * kHalfAside) * (PlayerCode == 1 ? 1.f : -1.f));
  }
  if (TipCamera) TipCamera->orthographicSize /= CookUITool::HalfScreenWidening() * kHalfBubbleShare;
  // The plate slides out between orders along its forward: on a half, towards its player, off the
  // counter's near edge and out of the half, not along the counter to wait as a sliver at its end. Its
  // control moves it out as it wakes, after this.
  if (MakeSandwichControl && MakeSandwichControl->Plate)
    MakeSandwichControl->Plate->SetLocalEulerAngles(kHalfPlateTurn);
}

void SandwichManager::InitPlayerOneCamera() {
  for (auto* camera : {MainCamera.Get(), PropCamera.Get(), TipCamera.Get()})
    if (camera) camera->viewport = kLeftHalf;
  if (MainCamera) MainCamera->GetTransform().SetLocalEulerAngles(kLeftMainTurn);
  if (TipCamera) TipCamera->GetTransform().SetLocalEulerAngles(kLeftTipTurn);
  PlaceHalf();
}

void SandwichManager::InitPlayerTwoCamera() { PlaceHalf(); }

}  // namespace Pantrovia::LittleGame::MakeSandwich
