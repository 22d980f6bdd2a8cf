/*
 * Runs a plating race plate by plate. PrepareGame spreads the chosen round set into one difficulty
 * per plate, StartPlating looks up the recipe for the current one, and SetRound passes it to the
 * food controller. The controller reports a finished plate to OnDoneOnePlate, which counts it, has
 * the hand carry the plate off and back, and starts the next. The tutorial takes the same path,
 * with IsEnter telling the two apart and _plateAway remembering that the plate still has to be
 * brought back.
 */
#include "game/littlegame/games/bai_pan/bai_pan_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/games/bai_pan/food_item_control.h"

namespace Pantrovia::LittleGame::BaiPan {

namespace {
// Trigger names of the hand's animator; they must match the ones set up there.
constexpr const char* kPut = "PutPlate";
constexpr const char* kFetch = "FetchPlate";
// The round set of each rank value 0 to 9.
constexpr int kRankSets[10] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3};
// The number of values in PlatingFoodName; the two must change together.
constexpr int kFoods = 9;
// The split screen's halves: the table's camera turned a quarter, its lens narrower, nearer on the wider
// screens; the backdrop, the plate and the option area placed for the half's view.
constexpr glm::vec3 kLeftCameraTurn{50, 180, 90};
// The length of table a half's flat camera shows along the middle line (the options' row and the plate
// with its mat, and a margin), whatever the half's shape widens its view by.
constexpr float kHalfFieldOfView = 30, kHalfFoodSeen = 1.65f;
// The half's table camera looks at the table's middle from as far as shows this length of table and
// backdrop along the middle line, whatever the half's shape widens it by (nearer, the boards would end
// inside a 4:3 half's picture and show the wall).
constexpr glm::vec3 kHalfLookAt{-0.039f, 0, -0.1133f};
constexpr float kHalfTableSeen = 2.41f;
constexpr glm::vec3 kHalfBackdropAt{0, -2, 0.08f}, kHalfBackdropScale{2.85f, 1.988f, 2.1014f};
constexpr glm::vec3 kHalfPlateTurn{17.972f, 0, 0};
constexpr glm::vec3 kHalfStayAt{-0.351f, -0.7591f, -0.7029f}, kHalfStayScale{0.499f, 0.9135f, 0.1847f};
}  // namespace

// Rank 5 plays set 1, rank 9 set 3; a rank outside 0 to 9 keeps the current set.
int BaiPanMagager::RoundSetOf(int rank, int current) {
  return rank >= 0 && rank < 10 ? kRankSets[rank] : current;
}

// Finds the run that the next plate belongs to, counted from 1. With runs of 2 and 3 plates, 0 or
// 1 finished plates give round 1, 2 to 4 give round 2, and from 5 on it stays at 2.
int BaiPanMagager::ArcadeRoundOf(int plates, const std::vector<DifficaltyRoundData>& groups) {
  int r = plates;
  for (size_t i = 0; i < groups.size(); ++i) {
    r -= groups[i].RoundCount;
    if (r < 0) return int(i) + 1;
  }
  return int(groups.size());
}

std::optional<std::string> BaiPanMagager::CheckContent() const {
  if (!IsRound) return std::string("plating races by whole plates: set IsRound");
  if (DifficaltyRoundSetting.size() < kRoundSets)
    return fmt::format("{} round sets: give the four the ranks play", DifficaltyRoundSetting.size());
  // Without the slots' parent the count is 0, so the first recipe checked already fails for lack
  // of slots.
  int slots = PlatePointParent ? int(PlatePointParent->GetObject().ChildCount()) : 0;
  auto recipeOf = [this](Difficalty d) -> const DifficaltyData* {
    for (const auto& r : DifficaltySetting)
      if (r.Difficalty == d) return &r;
    return nullptr;
  };
  auto check = [&](const LevelDifficaltyRoundData& set) -> std::optional<std::string> {
    if (set.LevelDifficaltyRoundList.empty()) return std::string("no plates: give the set its runs");
    for (const auto& run : set.LevelDifficaltyRoundList) {
      const DifficaltyData* r = recipeOf(run.Difficalty);
      std::string name = Utility::EnumName(run.Difficalty);
      if (!r) return fmt::format("{} has no recipe in DifficaltySetting: give it one", name);
      if (run.RoundCount < 1)
        return fmt::format("a run of {} plates of {}: give at least one", run.RoundCount, name);
      if (r->TargetNum < 1 || r->TargetNum > slots || r->TargetNum > kFoods)
        return fmt::format("{} asks {} outlines of a plate of {} slots and {} foods: ask fewer", name,
                           r->TargetNum, slots, kFoods);
      if (r->OptionNum < r->TargetNum)
        return fmt::format("{} offers {} options for {} outlines: offer at least as many", name, r->OptionNum,
                           r->TargetNum);
      // OptionNum covers the outlines by now, so only the two-player limit can still fail here.
      // SetRound applies the same limit in play.
      if (r->TargetNum > std::min(r->OptionNum, kTwoPlayerOptions))
        return fmt::format("{} needs more options than two players are given ({})", name, kTwoPlayerOptions);
    }
    return std::nullopt;
  };
  // Sets beyond the four that the ranks use are checked as well.
  for (size_t i = 0; i < DifficaltyRoundSetting.size(); ++i) {
    if (auto fault = check(DifficaltyRoundSetting[i])) return fmt::format("round set {}: {}", i + 1, *fault);
    int plates = 0;
    for (const auto& run : DifficaltyRoundSetting[i].LevelDifficaltyRoundList) plates += run.RoundCount;
    if (plates != kPlatesARace)
      return fmt::format("round set {} holds {} plates: a race by plates is exactly {}", i + 1, plates,
                         kPlatesARace);
  }
  // The arcade set is checked for its runs and recipes but not for its number of plates, as it is
  // not played to a fixed count.
  if (auto fault = check(ArcadeModeDifficaltyRoundSetting)) return "arcade: " + *fault;
  if (!FoodItemContronInstance || !Plate || !PlatePointParent || !HandAnim)
    return std::string("the table, the plate, its slots and the hand must all be set");
  return std::nullopt;
}

// Collects the plate's slots and returns the race's length in plates. The slots are cleared first,
// so a second call does not double them.
float BaiPanMagager::PrepareGame() {
  _platePoints.clear();
  if (PlatePointParent)
    for (size_t i = 0; i < PlatePointParent->GetObject().ChildCount(); ++i)
      _platePoints.emplace_back(&PlatePointParent->GetObject().Child(i).GetTransform());
  InitDifficalty();
  return float(_currentLevelDifficlaytyDataList.size());
}

// Picks the round set and writes out its runs plate by plate: a run of 2 at 难度1 and one of 1 at
// 难度3 become three entries. The arcade uses its own set whatever the rank. An index beyond the
// sets leaves the list empty, and StartPlating then does nothing.
void BaiPanMagager::InitDifficalty() {
  _difficaltyRoundIndex = RoundSetOf(int(LittleGameLevel), _difficaltyRoundIndex);
  const LevelDifficaltyRoundData* set = nullptr;
  if (GameMode == Pantrovia::GameMode::街机模式)
    set = &ArcadeModeDifficaltyRoundSetting;
  else if (_difficaltyRoundIndex < int(DifficaltyRoundSetting.size()))
    set = &DifficaltyRoundSetting[size_t(_difficaltyRoundIndex)];
  _currentLevelDifficlaytyDataList.clear();
  if (set)
    for (const auto& run : set->LevelDifficaltyRoundList)
      for (int i = 0; i < run.RoundCount; ++i) _currentLevelDifficlaytyDataList.push_back(run.Difficalty);
  if (!FoodItemContronInstance) return;
  FoodItemContronInstance->SetDoneOneCallback(clay::Owned(this, [this] { OnDoneOnePlate(); }));
  // A wrong food only reports a failure; the plate count stays as it is.
  FoodItemContronInstance->SetHitWrongCallback(clay::Owned(this, [this] { Fail(); }));
}

void BaiPanMagager::LittleGameGuide() {
  clay::LogInfo("开始引导流程！！");
  StarGuid();
}

// Sets a small plate with its own numbers of outlines and options, not those of a recipe. Without
// a food controller the tutorial ends at once.
void BaiPanMagager::StarGuid() {
  if (!FoodItemContronInstance) return FinishGuide();
  FoodItemContronInstance->SetGuide(true, PlayerCode);
  SetRound({Difficalty::难度1, kGuideTargets, kGuideOptions});
}

void BaiPanMagager::CompleteGuid() {
  if (FoodItemContronInstance) FoodItemContronInstance->SetGuide(false, PlayerCode);
  LittleGameGuid::HideGuid(PlayerCode);
  clay::LogInfo("引导成功！");
  FinishGuide();
}

// Slides the plate by a distance along its local x. The end point is worked out from the position
// at the time of the call, so moves have to follow one another: a shift out and the same shift
// back return the plate to its place only if the first has finished. Without a plate, `then` is
// not called.
void BaiPanMagager::MoveCarrier(float by, float seconds, float delay, std::function<void()> then) {
  if (!Plate) return;
  clay::Tween move = clay::Tween::LocalMoveX(*Plate, Plate->LocalPosition().x + by, seconds)
                         .SetOwner(this)
                         .SetDelay(delay)
                         .SetEase(clay::Ease::Linear);
  if (then) move.OnComplete(clay::Owned(this, std::move(then)));
}

void BaiPanMagager::LittleGameNormal() {
  BeginPlay();
  // Reads the flag and clears it in one step, so the plate is brought back just once. Without a
  // tutorial it already stands in its place and must not be moved.
  if (std::exchange(_plateAway, false)) {
    // After the tutorial the hand brings the first plate of the race.
    if (HandAnim) HandAnim->SetTrigger(kPut);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03005);
    MoveCarrier(-kCarrierShift, kPutSeconds, 0, {});
  }
  StartPlating();
}

void BaiPanMagager::StartPlating() {
  if (_currentLevelDifficlaytyDataList.empty()) return;
  // The arcade can finish more plates than the list holds and then repeats the last difficulty:
  // with 8 entries, 8 or more finished plates all use entry 7.
  int index = std::min(_currentRoundIndex, int(_currentLevelDifficlaytyDataList.size()) - 1);
  Difficalty wanted = _currentLevelDifficlaytyDataList[size_t(index)];
  for (const auto& recipe : DifficaltySetting)
    if (recipe.Difficalty == wanted) return SetRound(recipe);
  clay::LogError("{}: no recipe for {}; the table waits", GetObject().Path(), Utility::EnumName(wanted));
}

// Tops up the table, then lays out the outlines. In two-player games the limit can only lower the
// number of options.
void BaiPanMagager::SetRound(const DifficaltyData& data) {
  if (!FoodItemContronInstance) return;
  int options = data.OptionNum;
  if (GameMode == Pantrovia::GameMode::双人模式) options = std::min(options, kTwoPlayerOptions);
  FoodItemContronInstance->GenerateExtraOptions(options);
  FoodItemContronInstance->GenerateTarget(data.TargetNum, _platePoints);
}

void BaiPanMagager::OnDoneOnePlate() {
  // A plate finished after the race ended counts for nothing and brings no other.
  if (IsGameOver()) return;
  if (IsEnter) {
    ++_currentRoundIndex;
    clay::LogInfo("完成1盘!!!");
    ReportCount(_currentRoundIndex);
    // A rank's last plate stays where it is, and dragging stops. The arcade goes on to the next
    // plate.
    if (_currentRoundIndex >= int(_currentLevelDifficlaytyDataList.size()) &&
        GameMode != Pantrovia::GameMode::街机模式) {
      clay::LogInfo("完成全部!!!!!");
      if (FoodItemContronInstance) FoodItemContronInstance->StopDrag();
      return;
    }
  }
  if (HandAnim) HandAnim->SetTrigger(kFetch);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03004);
  // Kept by value, because the callback below runs only after the delay and the slide, and it must
  // know what the plate was finished in.
  bool inPlay = IsEnter;
  MoveCarrier(kCarrierShift, kFetchSeconds, kFetchDelay, [this, inPlay] {
    // The race can end while the plate is sliding away; then no new one is brought.
    if (IsGameOver()) return;
    if (inPlay) {
      if (HandAnim) HandAnim->SetTrigger(kPut);
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS03005);
      MoveCarrier(-kCarrierShift, kPutSeconds, 0, {});
      // Starts along with the slide back, so the new outlines are laid while the plate is still
      // coming in.
      StartPlating();
      return;
    }
    // Set before CompleteGuid, so the flag is ready however soon play begins after the tutorial.
    _plateAway = true;
    if (FoodItemContronInstance) FoodItemContronInstance->ClearOptions();
    CompleteGuid();
  });
}

// Uses the number of finished plates, so it names the run being played, not the last one
// completed.
int BaiPanMagager::GetArcadeRound() {
  return ArcadeRoundOf(_currentRoundIndex, ArcadeModeDifficaltyRoundSetting.LevelDifficaltyRoundList);
}

void BaiPanMagager::CompleteCallback(bool isSuccess) {
  LittleGameBase::CompleteCallback(isSuccess);
  // The race is over: no food can be dragged any more, so no plate finishes after it.
  if (FoodItemContronInstance) FoodItemContronInstance->StopDrag();
  LittleGameGuid::HideGuid(PlayerCode);
}

// Places the cameras and the table for one half. It reads the main camera's direction and field of
// view, so a new turn or lens must be set before the call.
void BaiPanMagager::PlaceHalf() {
  if (MainCamera) {
    clay::Transform& t = MainCamera->GetTransform();
    // Steps back from the look-at point against the viewing direction: looking straight down from
    // a distance of 3, the camera stands 3 above it.
    t.SetLocalPosition(kHalfLookAt - t.Forward() * CookUITool::HalfViewDistance(MainCamera->fieldOfView,
                                                                                kHalfTableSeen, false));
    // The first child is the flat camera for the food. Its size is half the visible length, 0.825,
    // divided by the half's widening; a widening of 1.25 would give 0.66.
    if (MainCamera->GetObject().ChildCount() > 0)
      if (auto* food = MainCamera->GetObject().Child(0).GetComponent<clay::Camera>())
        food->orthographicSize = kHalfFoodSeen * 0.5f / CookUITool::HalfScreenWidening();
  }
  if (background) {
    background->SetLocalPosition(kHalfBackdropAt);
    background->SetLocalScale(kHalfBackdropScale);
  }
  // A separate field from `Plate`, which MoveCarrier slides.
  if (plate) plate->SetLocalEulerAngles(kHalfPlateTurn);
  if (stayArea) {
    stayArea->SetLocalPosition(kHalfStayAt);
    stayArea->SetLocalScale(kHalfStayScale);
  }
}

// Sets turn, lens and viewport before PlaceHalf, which works out the distance from the first two.
// The food camera gets the same viewport, so its picture stays in line with the table's.
void BaiPanMagager::InitPlayerOneCamera() {
  if (MainCamera) {
    MainCamera->GetTransform().SetEulerAngles(kLeftCameraTurn);
    MainCamera->fieldOfView = kHalfFieldOfView;
    MainCamera->viewport = {-0.5f, 0, 1, 1};
    if (MainCamera->GetObject().ChildCount() > 0)
      if (auto* food = MainCamera->GetObject().Child(0).GetComponent<clay::Camera>())
        food->viewport = {-0.5f, 0, 1, 1};
  }
  PlaceHalf();
}

// The right half keeps the scene's turn, lens and viewport, and its distance is worked out from
// those.
void BaiPanMagager::InitPlayerTwoCamera() { PlaceHalf(); }

}  // namespace Pantrovia::LittleGame::BaiPan
