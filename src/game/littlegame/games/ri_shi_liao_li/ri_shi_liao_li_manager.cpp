/*
 * Leads a game from the guide to the last dish by linking the board to the belt. Each round is a
 * chain of callbacks: InitChopFood deals a food, OnDoneChop receives it cut, PutInPlate lays it
 * out, DishLaid moves the belt, and the end of that short wait deals the next food. Difficulty
 * comes from the rank table or, in arcade mode, from the front entry of ArcadeData, which is used
 * up as dishes are finished. CheckContent tests beforehand the references, counts and orders that
 * this chain and the belt index by.
 */
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/position/object_position.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::LittleGame::RiShiLiaoLi {

namespace {
// Caps only the number GetArcadeRound answers; `round` itself keeps counting.
constexpr int kMaxArcadeRound = 6;
constexpr float kGuideHandDelay = 0.5f;
// The left half's turned view: the main camera rolled a quarter with a narrower view, the orthogonal
// one rolled with it at the size that matches it over the board, and the backdrop widened to fill it.
constexpr glm::vec3 kSplitRoll{0, 0, 90};
constexpr float kSplitFieldOfView = 21, kSplitOrthographicSize = 1.2f;
constexpr glm::vec3 kSplitBackdropAt{0, -1.5f, 5.2f}, kSplitBackdropScale{1.26f, 1.26f, 1.26f};
// A half's race bar covers the inner edge of its picture, the far side of the table: the half's camera
// stands this much further towards the belt, so that the belt and its plates run clear of the bar.
constexpr glm::vec3 kSplitTowardBelt{0, 0, 0.5f};
// kFoods has to equal the number of FoodType members, since CheckContent casts each index below it
// to a FoodType. kSlots also bounds an arcade step's maxPieceCount.
constexpr int kFoods = 5, kSlots = 8, kLeastWayPoints = 13;
}  // namespace

// Each entry is types, min, max, with ranks outside 0 to 9 clamped to the nearest end. Rank 0
// gives four foods with 3 or 4 cuts; rank 9 gives five foods with 5 to 7, the maximum being
// exclusive.
RiShiLiaoLiManager::RankDifficulty RiShiLiaoLiManager::DifficultyOf(
    Pantrovia::LittleGame::LittleGameLevel rank) {
  static constexpr RankDifficulty kRanks[] = {{4, 3, 5}, {4, 3, 5}, {4, 3, 6}, {4, 3, 6}, {4, 3, 7},
                                              {4, 3, 7}, {4, 5, 7}, {4, 5, 7}, {5, 5, 8}, {5, 5, 8}};
  return kRanks[std::clamp(int(rank), 0, 9)];
}

// Answers the first problem found, or nothing when all tests pass. The order matters: the board
// and the plate are tested for null before the later tests dereference them.
std::optional<std::string> RiShiLiaoLiManager::CheckContent() const {
  if (TotalDishCount != 10)
    return fmt::format("a race of {} dishes: the belt serves ten, make TotalDishCount 10", TotalDishCount);
  if (ArcadeData.empty()) return std::string("no arcade steps: give ArcadeData at least one");
  // An equal min and max is refused because the upper end is exclusive and the range would be
  // empty: 3 to 4 means exactly three cuts.
  for (const auto& step : ArcadeData)
    if (step.minPieceCount < 1 || step.maxPieceCount <= step.minPieceCount || step.maxPieceCount > kSlots ||
        step.typeCount < 1 || step.typeCount > kFoods || step.count < 1)
      return fmt::format(
          "an arcade step of {} to {} cuts, {} foods, {} dishes: give 1 <= min < max <= 8, "
          "1 to 5 foods and at least one dish",
          step.minPieceCount, step.maxPieceCount, step.typeCount, step.count);
  if (!ChopControl) return std::string("no ChopControl: give the copy its board");
  const auto& board = *ChopControl;
  if (board.OriginalFoodItemList.size() != size_t(kFoods))
    return fmt::format("{} food templates: give the five foods in their order",
                       board.OriginalFoodItemList.size());
  // The position in the template list must equal the food's Type, the same number that picks the
  // slot group on the plate.
  for (int i = 0; i < kFoods; ++i) {
    auto* food = board.OriginalFoodItemList[size_t(i)]
                     ? board.OriginalFoodItemList[size_t(i)]->GetComponent<ChopFoodItem>()
                     : nullptr;
    std::string name = boost::describe::enum_to_string(FoodType(i), "?");
    if (!food || int(food->Type) != i)
      return fmt::format("food template {} is not a ChopFoodItem of {}: give each food its own", i, name);
    // One matching piece is enough, but each piece of this food that the loop meets must have its
    // ShatterTool and the right hull, so a bad duplicate fails too.
    bool piece = false;
    if (board.Generator)
      for (const auto& t : board.Generator->ChopPieceItemList) {
        auto* p = t ? t->GetComponent<ChopPieceItem>() : nullptr;
        if (!p || int(p->Type) != i) continue;
        auto* tool = t->ChildCount() ? t->Child(0).GetComponent<ShatterTool>() : nullptr;
        if (!tool) return fmt::format("the piece of {} has no ShatterTool on its first child", name);
        HullType want = FoodType(i) == FoodType::炸猪排 ? HullType::LegacyHull : HullType::FastHull;
        if (tool->internalHullType != want)
          return fmt::format(
              "the piece of {} splits as the wrong hull: the cutlet keeps its topology "
              "(LegacyHull), the others are fast (FastHull)",
              name);
        piece = true;
      }
    if (!piece) return fmt::format("no piece template of {} in the generator", name);
    bool effect = false;
    // Effects are matched by finding the enum member's name anywhere in the object's name, so
    // renaming a FoodType member means renaming its effects as well.
    if (board.EffectPool)
      for (const auto& e : board.EffectPool->OriEffectList)
        effect |= e && e->Name().find(name) != std::string::npos;
    if (!effect) return fmt::format("no cut effect named with {}", name);
  }
  auto* positions =
      board.LineControl ? board.LineControl->GetObject().GetComponent<ObjectPosition>() : nullptr;
  if (!positions || !positions->HasDesc("正交") || !positions->HasDesc("初始"))
    return std::string("the line control needs the snapshots 正交 and 初始");
  if (!board.HandAnim || !board.HandPoint || !board.Hand)
    return std::string("no hand: give the board its Hand, HandPoint and HandAnim");
  if (!PlateControl || !PlateControl->Plate)
    return std::string("no plate belt: give the copy its PlateControl and Plate");
  const PlateItem& plate = *PlateControl->Plate;
  if (int(plate.WayPoints.size()) < kLeastWayPoints)
    return fmt::format("a path of {} waypoints: give it at least 13", plate.WayPoints.size());
  // Were the wait point the last waypoint, a plate arriving for its dish would be destroyed in the
  // same step by PlateItem::OnWayPointChange.
  if (PlateControl->WaitIndex != 12 || PlateControl->WaitIndex >= plate.LastWayPointIndex())
    return std::string("the plates stop at waypoint 12, before the path's end");
  clay::Transform* dish = plate.PlateTransform();
  if (!dish || dish->GetObject().ChildCount() != size_t(kFoods))
    return std::string("the plate's dish needs five slot groups, one for each food");
  // Slices fill the slots by index, and a slice without a slot of its own would land on the
  // group's origin.
  for (size_t g = 0; g < size_t(kFoods); ++g)
    if (dish->GetObject().Child(g).ChildCount() != size_t(kSlots))
      return fmt::format("slot group {} holds {} slots: give it 8", g,
                         dish->GetObject().Child(g).ChildCount());
  // PlateControl::Start scrolls material 1 and quietly leaves the texture still when there is
  // none, so its absence is reported here.
  if (!PlateControl->ConveyorBeltRenderer || PlateControl->ConveyorBeltRenderer->materials.size() < 2)
    return std::string("the belt needs two materials, the second one scrolling");
  return std::nullopt;
}

float RiShiLiaoLiManager::PrepareGame() { return float(TotalDishCount); }

// Ends with the second player's setup, so this half gets the camera shift and the backdrop too.
// Call it once per copy: the orthogonal camera's roll and the main camera's shift are added to the
// current values and would build up.
void RiShiLiaoLiManager::InitPlayerOneCamera() {
  if (MainCamera) {
    MainCamera->GetTransform().SetLocalEulerAngles(kSplitRoll);
    MainCamera->viewport = {-0.5f, 0, 1, 1};
    MainCamera->fieldOfView = kSplitFieldOfView;
  }
  if (OrthogonalCamera) {
    clay::Transform& t = OrthogonalCamera->GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + kSplitRoll);
    OrthogonalCamera->viewport = {-0.5f, 0, 1, 1};
    OrthogonalCamera->orthographicSize = kSplitOrthographicSize;
  }
  InitPlayerTwoCamera();
}

void RiShiLiaoLiManager::InitPlayerTwoCamera() {
  // The shift is made in world space, so the roll set before it does not turn its direction.
  if (MainCamera)
    MainCamera->GetTransform().SetPosition(MainCamera->GetTransform().Position() + kSplitTowardBelt);
  if (!backGround) return;
  backGround->SetLocalPosition(kSplitBackdropAt);
  backGround->SetLocalScale(kSplitBackdropScale);
}

// Rounds count from 1 for the caller: `round` 0 gives 1, 5 gives 6, and anything higher stays at
// 6.
int RiShiLiaoLiManager::GetArcadeRound() { return std::min(round + 1, kMaxArcadeRound); }

void RiShiLiaoLiManager::LittleGameGuide() {
  clay::LogError("开始引导流程！！");
  // Without a board no dish could ever end the guide, so it finishes at once.
  if (!ChopControl) return FinishGuide();
  // The guide uses a single food type and, with 3 exclusive, exactly two cuts. It shares
  // OnDoneChop with real play, where IsEnter tells the two apart.
  ChopControl->InitChop(1, 2, 3, clay::Owned(this, [this] { Fail(); }),
                        clay::Owned(this, [this](ChopFoodItem* food) { OnDoneChop(food); }), false,
                        PlayerCode);
  ChopControl->InitChopFood();
  Later(kGuideHandDelay, [this] {
    // Checked when the delay ends, not when it starts, since play may have been entered in between
    // and the hand would then point at nothing useful.
    if (!ClickGuidePoint || !MainCamera || IsEnter) return;
    LittleGameGuid::SetClickGuidShow(MainCamera->WorldToScreenPoint(ClickGuidePoint->Position()), PlayerCode);
  });
}

void RiShiLiaoLiManager::CompleteGuid() {
  clay::LogError("引导成功！");
  LittleGameGuid::HideGuid(PlayerCode);
  FinishGuide();
}

void RiShiLiaoLiManager::LittleGameNormal() {
  BeginPlay();
  Init();
}

void RiShiLiaoLiManager::Init() {
  if (!ChopControl) return;
  RankDifficulty d = DifficultyOf(LittleGameLevel);
  // The fields are reordered here: an arcade step lists its piece counts before its type count,
  // while RankDifficulty starts with the types. All are ints, so a mix-up would compile.
  if (GameMode == Pantrovia::GameMode::街机模式 && !ArcadeData.empty())
    d = {ArcadeData.front().typeCount, ArcadeData.front().minPieceCount, ArcadeData.front().maxPieceCount};
  ChopControl->InitChop(d.types, d.min, d.max, clay::Owned(this, [this] { Fail(); }),
                        clay::Owned(this, [this](ChopFoodItem* food) { OnDoneChop(food); }), true,
                        PlayerCode);
  ChopControl->InitChopFood();
}

void RiShiLiaoLiManager::OnDoneChop(ChopFoodItem* foodItem) {
  // Before play is entered a finished food only completes the guide; it is destroyed here because
  // it never goes to a plate, and it is not counted.
  if (!IsEnter) {
    if (foodItem) clay::Object::Destroy(&foodItem->GetObject());
    return CompleteGuid();
  }
  if (!foodItem || !PlateControl) return;
  bool arcade = GameMode == Pantrovia::GameMode::街机模式;
  // Counted before the dish is laid, so a new difficulty is in place well before the next food is
  // dealt.
  if (arcade) CountArcadeDish();
  PlateControl->PutInPlate(*foodItem, clay::Owned(this, [this, arcade] {
    // The count rises only once the slices' wait is over. Reporting comes before DishLaid, so a
    // game over caused by this dish already keeps the belt still. In a race, dishes 1 to 9 move
    // the belt and the tenth does not.
    ++_finishCount;
    ReportCount(_finishCount);
    DishLaid(arcade || _finishCount < kBeltDishes);
  }));
}

void RiShiLiaoLiManager::DishLaid(bool moveOn) {
  // After the tenth dish of a race nothing more comes; a race already over brings no next food either.
  if (!moveOn || IsGameOver() || !PlateControl) return;
  PlateControl->Move(clay::Owned(this, [this] {
    // The game may end during the 0.3 s wait, so its state is asked again before a food is dealt.
    if (ChopControl && !IsGameOver()) ChopControl->InitChopFood();
  }));
}

// With a count of 3, two dishes return early and the third starts the next step. Finished steps
// are erased so that the front is the current one; the last step stays and repeats, with `round`
// still rising.
void RiShiLiaoLiManager::CountArcadeDish() {
  if (ArcadeData.empty()) return;
  if (++_arcadeFinishCount < ArcadeData.front().count) return;
  ++round;
  _arcadeFinishCount = 0;
  if (ArcadeData.size() > 1) ArcadeData.erase(ArcadeData.begin());
  // Taken after the erase, which would invalidate an earlier reference to the front.
  const ArcadeRiShiDifficult& next = ArcadeData.front();
  if (ChopControl) ChopControl->SetChopInfo(next.typeCount, next.minPieceCount, next.maxPieceCount);
}

void RiShiLiaoLiManager::CompleteCallback(bool isSuccess) {
  // Marks the board finished whether the game was won or lost, before the base's own completion
  // runs.
  if (ChopControl) ChopControl->IsFinished = true;
  LittleGameBase::CompleteCallback(isSuccess);
}

// Registered names are spelled out as strings, so renaming a C++ class leaves its registered name
// unchanged until the string here is edited too.
void RegisterRiShiLiaoLiTypes(clay::ModuleInfo& m) {
  const std::string ns = "Pantrovia.LittleGame.RiShiLiaoLi.";
  clay::RegisterEnum<FoodType>(m, ns + "FoodType");
  clay::Register<ArcadeRiShiDifficult>(m, ns + "ArcadeRiShiDifficult");
  clay::RegisterComponent<ChopPieceItem>(m, ns + "ChopPieceItem");
  clay::RegisterComponent<ChopFoodItem>(m, ns + "ChopFoodItem");
  clay::RegisterComponent<ChopFoodGenerator>(m, ns + "ChopFoodGenerator");
  clay::RegisterComponent<ChopEffetPool>(m, ns + "ChopEffetPool");
  clay::RegisterComponent<ChopLineControl>(m, ns + "ChopLineControl");
  clay::RegisterComponent<ChopControl>(m, ns + "ChopControl");
  clay::RegisterComponent<PlateItem>(m, ns + "PlateItem");
  clay::RegisterComponent<PlateControl>(m, ns + "PlateControl");
  clay::RegisterComponent<RiShiLiaoLiManager>(m, ns + "RiShiLiaoLiManager");
}

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
