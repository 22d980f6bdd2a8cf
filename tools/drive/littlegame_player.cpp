#include "littlegame_player.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_item_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"
#include "game/littlegame/games/bai_pan/bai_pan_manager.h"
#include "game/littlegame/games/bai_pan/food_item_control.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"
#include "game/littlegame/games/make_sandwich/sandwich_manager.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_knife.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_manager.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_manager.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"
#include "select_player.h"

namespace Pantrovia::Drive {
namespace {

using LittleGame::BaLuoBo::BaLuoBoItemControl;
using LittleGame::BaLuoBo::BaLuoBoManager;
using LittleGame::BaLuoBo::BaLuoBoToolType;
namespace JieShuiGuo = LittleGame::JieShuiGuo;

/// One finger's swipe: where it starts and which way "up" is for its player.
struct Swipe {
  int finger;
  glm::ivec2 from;
  glm::ivec2 towards;
};

/// One finger's drag from one point to another, in protocol pixels.
struct Drag {
  int finger;
  glm::ivec2 from, to;
};

// How far a pull travels, in pixels, and in how many frames.
constexpr int kPullPixels = 60, kPullFrames = 4;

/// Which way a player pulls, in the protocol's pixels (y down): up the screen, or sideways on a half.
glm::ivec2 PullOf(int playerCode) {
  if (playerCode == 1) return {1, 0};
  if (playerCode == 2) return {-1, 0};
  return {0, -1};
}

/// The radish a child would pull now in this copy: one up and ready, on its own half of the screen.
std::optional<glm::ivec2> RadishToPull(BaLuoBoManager& game) {
  if (!game.MainCamera || !game.GetObject().ActiveInHierarchy()) return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  for (auto* item : game.GetObject().GetComponentsInChildren<BaLuoBoItemControl>()) {
    if (item->Type != BaLuoBoToolType::萝卜 || !item->CanPull()) continue;
    glm::vec3 at =
        game.MainCamera->WorldToScreenPoint(item->GetTransform().Position() + glm::vec3(0, .6f, 0));
    glm::ivec2 p(int(at.x), int(float(h) - at.y));
    bool onHalf = game.PlayerCode == 1 ? p.x < w / 2 : game.PlayerCode == 2 ? p.x > w / 2 : true;
    if (onHalf && p.x > 0 && p.x < w && p.y > 0 && p.y < h) return p;
  }
  return std::nullopt;
}

/// The bacon slice a child would tap now in this hotpot copy: one bobbing in its hole, on its own half.
std::optional<glm::ivec2> BaconToTap(LittleGame::HuoGuo::HuoGuoManager& game) {
  using LittleGame::HuoGuo::HuoGuoItemControl;
  if (!game.MainCamera || !game.GetObject().ActiveInHierarchy()) return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  for (auto* item : game.GetObject().GetComponentsInChildren<HuoGuoItemControl>()) {
    if (item->Type != LittleGame::HuoGuo::HuoGuoToolType::培根 || !item->CanBeTapped()) continue;
    glm::vec3 at = game.MainCamera->WorldToScreenPoint(item->GetTransform().Position());
    glm::ivec2 p(int(at.x), int(float(h) - at.y));
    bool onHalf = game.PlayerCode == 1 ? p.x < w / 2 : game.PlayerCode == 2 ? p.x > w / 2 : true;
    if (onHalf && p.x > 0 && p.x < w && p.y > 0 && p.y < h) return p;
  }
  return std::nullopt;
}

/// The goal is the game on screen, in the mode it is played in (the saved record holds the game started).
bool GoalIsHere() {
  const PlayerGoal& goal = Player::Goal();
  auto* start = CookGameStartManager::Instance();
  return goal.kind == PlayerGoal::Kind::LittleGame && start && start->CurrentMode == GoalMode(goal.mode) &&
         Data::StorageData::PlayerStorageData::LittleGameData()->GameType == GoalGame(goal.member);
}

glm::ivec2 ProtocolPoint(const clay::Camera& camera, glm::vec3 world) {
  glm::vec3 at = camera.WorldToScreenPoint(world);
  return {int(at.x), int(float(clay::Screen::Height()) - at.y)};
}

// A catch drags the chef this far above its feet, and over this many frames.
constexpr float kGrabHeight = 0.6f;
constexpr int kDragFrames = 8;
// Obstacles closer than this to the basket's line, and low enough to land soon, are dodged.
constexpr float kDodgeWidth = 0.55f, kDodgeBelow = 2.2f;
constexpr float kStroll = 0.6f;

/// Where a child would drag the chef in this copy: under the lowest fruit, away from a stone or a bomb
/// about to land on it; nothing while the chef cannot be dragged or nothing falls.
std::optional<Drag> ChefToCatch(JieShuiGuo::JieShuiGuoManager& game, int finger) {
  auto* chef = game.CharacterControl.Get();
  if (!game.MainCamera || !chef || !chef->CanDrag() || !game.GetObject().ActiveInHierarchy())
    return std::nullopt;
  glm::vec3 feet = chef->GetTransform().Position();
  const JieShuiGuo::JieShuIGuoItemControl* best = nullptr;
  std::vector<float> obstacles;
  for (auto* item : game.GetObject().GetComponentsInChildren<JieShuiGuo::JieShuIGuoItemControl>()) {
    if (!item->IsFalling()) continue;
    glm::vec3 at = item->GetTransform().Position();
    if (at.y < feet.y + 0.6f) continue;  // already past the basket
    if (item->ItemType != JieShuiGuo::ItemType::水果) {
      if (at.y < feet.y + kDodgeBelow) obstacles.push_back(at.x);
      continue;
    }
    if (!best || at.y < best->GetTransform().Position().y) best = item;
  }
  // With nothing to catch the chef walks a little (the tutorial's rain starts at the first drag).
  glm::vec3 home = game.GetTransform().Position();
  float x = best ? best->GetTransform().Position().x : feet.x + (feet.x > home.x ? -kStroll : kStroll);
  for (float o : obstacles)
    if (std::abs(o - x) < kDodgeWidth) x = o + (x >= o ? kDodgeWidth : -kDodgeWidth) * 1.6f;
  if (std::abs(x - feet.x) < 0.05f) return std::nullopt;
  glm::vec3 grab = feet + glm::vec3(0, kGrabHeight, 0);
  return Drag{finger, ProtocolPoint(*game.MainCamera, grab),
              ProtocolPoint(*game.MainCamera, glm::vec3(x, grab.y, grab.z))};
}

// A cut strokes this many pixels each way across the item, in this many frames (fast: each frame's move
// is longer than the item is wide on screen, so the blade crosses it between two frames).
constexpr int kStrokeReach = 90, kStrokeFrames = 2;
// The share of its player's part of the screen a thrown vegetable has risen into before it is stroked.
constexpr float kRisenInto = 0.4f;

/// A stroke a child would make now in this swipe-cut copy: across the lowest vegetable in the air (or the
/// hanging pumpkin), along a line that keeps clear of every bomb; nothing while the game takes no stroke.
std::optional<Drag> StrokeToCut(LittleGame::QieShuCai::QieShuCaiManager& game, int finger, bool& back) {
  using LittleGame::QieShuCai::QieShuCaiItemControl;
  using LittleGame::QieShuCai::QieShuCaiToolType;
  auto* input = game.InPutControl.Get();
  if (!game.MainCamera || !input || !input->IsStar || !game.GetObject().ActiveInHierarchy())
    return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  std::vector<glm::vec2> bombs;
  const QieShuCaiItemControl* best = nullptr;
  glm::vec2 bestAt{0};
  for (auto* item : game.GetObject().GetComponentsInChildren<QieShuCaiItemControl>()) {
    if (!item->IsCuttable()) continue;
    glm::ivec2 p = ProtocolPoint(*game.MainCamera, item->GetTransform().Position());
    // A bomb still coming in past the edge is kept clear of too.
    if (item->QieShuCaiToolType == QieShuCaiToolType::炸弹) {
      bombs.push_back(glm::vec2(p));
      continue;
    }
    bool onHalf = game.PlayerCode == 1 ? p.x < w / 2 : game.PlayerCode == 2 ? p.x > w / 2 : true;
    if (!onHalf || p.x < 10 || p.x > w - 10 || p.y < 10 || p.y > h - 10) continue;
    // A child strokes a vegetable once it has risen into view, not as it peeps over the edge it comes from
    // (a turned half's outer edge).
    float risen = game.PlayerCode == 1   ? float(p.x) / (w / 2.f)
                  : game.PlayerCode == 2 ? float(w - p.x) / (w / 2.f)
                                         : float(h - p.y) / float(h);
    if (risen < kRisenInto && item->QieShuCaiToolType != QieShuCaiToolType::南瓜) continue;
    // The lowest on screen for one player, nearest the player's edge on a turned half.
    float low = game.PlayerCode == 1 ? -float(p.x) : game.PlayerCode == 2 ? float(p.x) : float(p.y);
    float bestLow = game.PlayerCode == 1 ? -bestAt.x : game.PlayerCode == 2 ? bestAt.x : bestAt.y;
    if (!best || low > bestLow) best = item, bestAt = glm::vec2(p);
  }
  if (!best) return std::nullopt;
  auto clear = [&](glm::vec2 a, glm::vec2 b) {
    for (glm::vec2 bomb : bombs) {
      glm::vec2 ab = b - a;
      float t = glm::clamp(glm::dot(bomb - a, ab) / glm::max(1.f, glm::dot(ab, ab)), 0.f, 1.f);
      if (glm::length(bomb - (a + ab * t)) < 90) return false;
    }
    return true;
  };
  back = !back;
  for (glm::vec2 way : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    glm::vec2 d = glm::normalize(way) * float(kStrokeReach) * (back ? -1.f : 1.f);
    if (clear(bestAt - d, bestAt + d)) return Drag{finger, glm::ivec2(bestAt - d), glm::ivec2(bestAt + d)};
  }
  return std::nullopt;
}

// A chop is tapped when the knife's chop point is this close to a vegetable still whole.
constexpr float kChopWithin = 0.02f;

/// Where a child would tap now in this knife-row copy (anywhere on its half, below the race bar): when the
/// knife is over a vegetable of the row that is still whole.
std::optional<glm::ivec2> TapToChop(LittleGame::QieLuoBo::QieLuoBoGameManager& game) {
  auto* knife = game.KnifeControl.Get();
  if (!game.CanChop() || !knife || !knife->KnifeJudgePoint || !game.GetObject().ActiveInHierarchy())
    return std::nullopt;
  float x = knife->KnifeJudgePoint->Position().x;
  bool over = false;
  for (const auto& o : game.RowItems()) {
    auto* item = o ? o->GetComponent<LittleGame::QieLuoBo::QieLuoBoItem>() : nullptr;
    if (item && !item->IsCut() && o->ActiveInHierarchy() &&
        std::abs(o->GetTransform().Position().x - x) < kChopWithin)
      over = true;
  }
  if (!over) return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  int at = game.PlayerCode == 1 ? w / 4 : game.PlayerCode == 2 ? 3 * w / 4 : w / 2;
  return glm::ivec2(at, h * 3 / 4);
}

/// The drag a child would make now in this plating copy: the option that fills the first open outline,
/// from where it lies onto that outline; nothing while no such option rests on the table.
std::optional<Drag> FoodToPlate(LittleGame::BaiPan::BaiPanMagager& game, int finger) {
  auto* table = game.FoodItemContronInstance.Get();
  if (!table || !table->FoodCamera || !game.GetObject().ActiveInHierarchy()) return std::nullopt;
  for (const auto& outline : table->Targets()) {
    if (!outline) continue;
    for (const auto& option : table->Options()) {
      if (!option || option->Name != outline->Name || !option->CanDrag() || option->IsHeld()) continue;
      return Drag{finger, ProtocolPoint(*table->FoodCamera, option->GetTransform().Position()),
                  ProtocolPoint(*table->FoodCamera, outline->GetTransform().Position())};
    }
  }
  return std::nullopt;
}

// A sweep runs through at most this many kernels, one frame from each to the next.
constexpr size_t kSweepKernels = 8;
// Kernels this near the ice cube on the screen are left alone (a touch there would freeze them all).
constexpr float kIceClearPixels = 90;

/// The path a child's finger would sweep now in this popcorn copy: over the unpopped kernels it can
/// reach on its own half, from left to right, keeping off the ice cube; nothing while the popper is shut.
std::optional<std::vector<glm::ivec2>> KernelsToSweep(LittleGame::BaoMiHua::BaoMiHuaManager& game,
                                                      size_t turn) {
  using LittleGame::BaoMiHua::CornState;
  clay::Camera* camera = game.MainCamera();
  if (!camera || !game.IsOpen() || !game.GetObject().ActiveInHierarchy()) return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  std::optional<glm::vec2> ice;
  if (game.Ice && !game.Ice->WasTouched() && game.Ice->GetTransform().Position().x < 50) {
    glm::ivec2 p = ProtocolPoint(*camera, game.Ice->GetTransform().Position());
    ice = glm::vec2(p);
  }
  std::vector<glm::ivec2> points;
  for (auto& corn : game.Corns()) {
    if (!corn || corn->State == CornState::爆米花 || !corn->GetObject().ActiveInHierarchy()) continue;
    glm::ivec2 p = ProtocolPoint(*camera, corn->GetTransform().Position());
    bool onHalf = game.PlayerCode == 1 ? p.x < w / 2 - 4 : game.PlayerCode == 2 ? p.x > w / 2 + 4 : true;
    if (!onHalf || p.x < 4 || p.x > w - 4 || p.y < 4 || p.y > h - 4) continue;
    if (ice && glm::length(glm::vec2(p) - *ice) < kIceClearPixels) continue;
    points.push_back(p);
  }
  if (points.empty()) return std::nullopt;
  // Along the half's long side: across the screen, or down it on a turned half.
  bool turned = game.PlayerCode != 0;
  std::sort(points.begin(), points.end(),
            [turned](glm::ivec2 a, glm::ivec2 b) { return turned ? a.y < b.y : a.x < b.x; });
  if (points.size() > kSweepKernels) {
    // A stretch of neighbours, starting at a different kernel each sweep.
    size_t start = (turn * 5) % (points.size() - kSweepKernels + 1);
    points =
        std::vector<glm::ivec2>(points.begin() + long(start), points.begin() + long(start + kSweepKernels));
  }
  return points;
}

/// The drag a child would make now in this sandwich copy: the wanted layer's offered copy from its cell
/// onto the plate; nothing while the order is not standing in the bubble.
std::optional<Drag> LayerToPlate(LittleGame::MakeSandwich::SandwichManager& game, int finger) {
  auto* maker = game.MakeSandwichControl.Get();
  auto* grid = game.IngredientOptionsControl.Get();
  auto* camera = game.PropCamera.Get();
  if (!maker || !grid || !camera || !maker->IsReady || !maker->Plate || !game.GetObject().ActiveInHierarchy())
    return std::nullopt;
  for (const auto& cell : grid->GridList) {
    if (!cell || cell->Type != maker->CurrentTargetType || !cell->IsUsing || !cell->CanDrag() ||
        cell->IsHeld() || !cell->CurrentDragIngredient)
      continue;
    return Drag{finger, ProtocolPoint(*camera, cell->CurrentDragIngredient->GetTransform().Position()),
                ProtocolPoint(*camera, maker->Plate->Position())};
  }
  return std::nullopt;
}

/// Where a child would tap now on this Japanese chopping copy's half (below the race bar): when a line
/// is shown for the next cut, never before (a cut with no line cuts the finger).
std::optional<glm::ivec2> TapToSlice(LittleGame::RiShiLiaoLi::RiShiLiaoLiManager& game) {
  auto* board = game.ChopControl.Get();
  if (!board || !board->LineReady() || !game.GetObject().ActiveInHierarchy()) return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  int at = game.PlayerCode == 1 ? w / 4 : game.PlayerCode == 2 ? 3 * w / 4 : w / 2;
  return glm::ivec2(at, h * 3 / 4);
}

/// Where a child would tap now in this conveyor copy (anywhere on its half, below the race bar): when its
/// cutting zone shows green, something to cut lies under the knife, and the knife is ready.
std::optional<glm::ivec2> TapToCut(LittleGame::ChuanSongDai::ChuanSongDaiManager& game) {
  auto* chef = game.CharacterCtrl.Get();
  auto* zone = chef ? chef->ChuanSongDaiTrigger.Get() : nullptr;
  if (!chef || !zone || !chef->IsCanClick() || !zone->IsCanSuccess || !game.GetObject().ActiveInHierarchy())
    return std::nullopt;
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  int at = game.PlayerCode == 1 ? w / 4 : game.PlayerCode == 2 ? 3 * w / 4 : w / 2;
  return glm::ivec2(at, h * 3 / 4);
}

class LittleGamePlayer : public PlayerStrategy {
 public:
  /// The way out of a game: the result's return (to the map, or to the select screen the game was chosen
  /// on), or the pause corner and then the panel's way home; a result whose return has not shown yet goes
  /// on to the next game, and that one is left in turn. False while nothing leads out (the name show).
  bool Leave(PlayerContext& c) {
    if (auto home = c.TargetEnding("Pause/Panel/Board/Home")) {
      clay::Object* button = clay::Object::Find(home->path);
      if (button &&
          button->GetTransform().LocalScale().x > .99f * LittleGame::CookMealPauseControl::kPanelButtonScale)
        return c.Tap(home->Center(), 60), true;
      return c.Step(10), true;
    }
    for (const char* corner : {"Result/BackHolder/Back", "Pause/Back", "Pause/PlayerOne"})
      if (auto t = c.TargetEnding(corner)) return c.Tap(t->Center(), 30), true;
    if (auto next = c.TargetEnding("Result/Buttons/Next")) {
      // A result's return shows once its buttons have grown.
      if (!_waitedForReturn) return _waitedForReturn = true, c.Step(40), true;
      return c.Tap(next->Center(), 60), true;
    }
    return false;
  }

  void Think(PlayerContext& c) override {
    // A won challenge's capsule: tapped as soon as it shakes, before anything leads on.
    if (auto egg = c.TargetEnding("ShowEggPoint/Egg")) return c.Tap(egg->Center(), 20);
    // A game that is not the goal is left as soon as it lets the child go.
    if (!GoalIsHere() && Leave(c)) return;
    // A paused game goes on; a finished one is left at its result.
    if (auto play = c.TargetEnding("Pause/Panel/Board/Play")) return c.Tap(play->Center(), 30);
    if (c.TargetEnding("Result/Buttons/Next")) return c.Step(10);
    // Hotpot: a tap on a bacon slice in each copy, both fingers at once.
    std::vector<glm::ivec2> taps;
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::HuoGuo::HuoGuoManager>())
      if (auto p = BaconToTap(*game)) taps.push_back(*p);
    if (!taps.empty()) {
      for (size_t i = 0; i < taps.size(); ++i) c.Down(int(i), taps[i].x, taps[i].y);
      c.Step(1);
      for (size_t i = 0; i < taps.size(); ++i) c.Up(int(i), taps[i].x, taps[i].y);
      return c.Step(4);
    }
    // Knife row: a tap on each half whose knife is over a whole vegetable, both fingers at once.
    std::vector<glm::ivec2> chops;
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::QieLuoBo::QieLuoBoGameManager>())
      if (auto p = TapToChop(*game)) chops.push_back(*p);
    // Conveyor cut likewise: a tap on each half whose zone holds something to cut.
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::ChuanSongDai::ChuanSongDaiManager>())
      if (auto p = TapToCut(*game)) chops.push_back(*p);
    if (!chops.empty()) {
      for (size_t i = 0; i < chops.size(); ++i) c.Down(int(i), chops[i].x, chops[i].y);
      c.Step(1);
      for (size_t i = 0; i < chops.size(); ++i) c.Up(int(i), chops[i].x, chops[i].y);
      return c.Step(1);
    }
    // Popcorn: each half's finger sweeps over its kernels, both at once.
    std::vector<std::vector<glm::ivec2>> sweeps;
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::BaoMiHua::BaoMiHuaManager>())
      if (auto path = KernelsToSweep(*game, _sweeps)) sweeps.push_back(*path);
    if (!sweeps.empty()) return ++_sweeps, SweepAll(c, sweeps);
    // Japanese chopping: a tap on each half whose next line is shown, both fingers at once.
    std::vector<glm::ivec2> slices;
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::RiShiLiaoLi::RiShiLiaoLiManager>())
      if (auto p = TapToSlice(*game)) slices.push_back(*p);
    if (!slices.empty()) {
      for (size_t i = 0; i < slices.size(); ++i) c.Down(int(i), slices[i].x, slices[i].y);
      c.Step(1);
      for (size_t i = 0; i < slices.size(); ++i) c.Up(int(i), slices[i].x, slices[i].y);
      return c.Step(2);
    }
    std::vector<Drag> drags;
    int finger = 0;
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::QieShuCai::QieShuCaiManager>())
      if (auto d = StrokeToCut(*game, finger, _back)) drags.push_back(*d), ++finger;
    if (!drags.empty()) return DragAll(c, drags, kStrokeFrames);
    for (auto* game : clay::Object::FindObjectsOfType<JieShuiGuo::JieShuiGuoManager>())
      if (auto d = ChefToCatch(*game, finger)) drags.push_back(*d), ++finger;
    if (!drags.empty()) return DragAll(c, drags);
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::BaiPan::BaiPanMagager>())
      if (auto d = FoodToPlate(*game, finger)) drags.push_back(*d), ++finger;
    if (!drags.empty()) return DragAll(c, drags), c.Step(6);
    for (auto* game : clay::Object::FindObjectsOfType<LittleGame::MakeSandwich::SandwichManager>())
      if (auto d = LayerToPlate(*game, finger)) drags.push_back(*d), ++finger;
    if (!drags.empty()) return DragAll(c, drags), c.Step(4);
    drags.clear();
    std::vector<Swipe> swipes;
    for (auto* game : clay::Object::FindObjectsOfType<BaLuoBoManager>())
      if (auto p = RadishToPull(*game)) swipes.push_back({finger++, *p, PullOf(game->PlayerCode)});
    if (swipes.empty()) return c.Step(2);
    // Both halves' fingers go down, move and lift together.
    for (auto& s : swipes) c.Down(s.finger, s.from.x, s.from.y);
    c.Step(1);
    for (int i = 1; i <= kPullFrames; ++i) {
      for (auto& s : swipes) {
        glm::ivec2 at = s.from + s.towards * (kPullPixels * i / kPullFrames);
        c.Move(s.finger, at.x, at.y);
      }
      c.Step(1);
    }
    for (auto& s : swipes) {
      glm::ivec2 at = s.from + s.towards * kPullPixels;
      c.Up(s.finger, at.x, at.y);
    }
    c.Step(3);
  }

 private:
  /// Every half's finger goes down on its chef, drags it to its place and lifts, together.
  static void DragAll(PlayerContext& c, const std::vector<Drag>& drags, int frames = kDragFrames) {
    for (auto& d : drags) c.Down(d.finger, d.from.x, d.from.y);
    c.Step(1);
    for (int i = 1; i <= frames; ++i) {
      for (auto& d : drags) {
        glm::ivec2 at = d.from + (d.to - d.from) * i / frames;
        c.Move(d.finger, at.x, at.y);
      }
      c.Step(1);
    }
    for (auto& d : drags) c.Up(d.finger, d.to.x, d.to.y);
    c.Step(1);
  }
  /// Every half's finger goes down on the first point of its path, passes each point in turn, a frame
  /// apiece, and lifts at the last, together.
  static void SweepAll(PlayerContext& c, const std::vector<std::vector<glm::ivec2>>& paths) {
    size_t longest = 0;
    for (size_t f = 0; f < paths.size(); ++f) {
      c.Down(int(f), paths[f].front().x, paths[f].front().y);
      longest = std::max(longest, paths[f].size());
    }
    c.Step(1);
    for (size_t i = 1; i < longest; ++i) {
      for (size_t f = 0; f < paths.size(); ++f) {
        glm::ivec2 at = paths[f][std::min(i, paths[f].size() - 1)];
        c.Move(int(f), at.x, at.y);
      }
      c.Step(1);
    }
    for (size_t f = 0; f < paths.size(); ++f) c.Up(int(f), paths[f].back().x, paths[f].back().y);
    c.Step(2);
  }
  bool _back = false;
  bool _waitedForReturn = false;
  size_t _sweeps = 0;
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeLittleGamePlayer() { return std::make_unique<LittleGamePlayer>(); }

}  // namespace Pantrovia::Drive
