#include "littlegame_player.h"

#include <glm/glm.hpp>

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
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"
#include "select_player.h"

namespace Pantrovia::Drive {
namespace {

using LittleGame::BaLuoBo::BaLuoBoItemControl;
using LittleGame::BaLuoBo::BaLuoBoManager;
using LittleGame::BaLuoBo::BaLuoBoToolType;

/// One finger's swipe: where it starts and which way "up" is for its player.
struct Swipe {
  int finger;
  glm::ivec2 from;
  glm::ivec2 towards;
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

class LittleGamePlayer : public PlayerStrategy {
 public:
  /// The way out of a game: the result's corner (to the map, or to the select screen the game was chosen
  /// on), or the pause corner and then the panel's way home; a challenge's result, which has no corner,
  /// goes on to the next game, and that one is left in turn. False while nothing leads out (the name show).
  static bool Leave(PlayerContext& c) {
    if (auto home = c.TargetEnding("Pause/Panel/Board/Home")) {
      clay::Object* button = clay::Object::Find(home->path);
      if (button &&
          button->GetTransform().LocalScale().x > .99f * LittleGame::CookMealPauseControl::kPanelButtonScale)
        return c.Tap(home->Center(), 60), true;
      return c.Step(10), true;
    }
    for (const char* corner : {"Pause/Back", "Pause/PlayerOne"})
      if (auto t = c.TargetEnding(corner)) return c.Tap(t->Center(), 30), true;
    if (auto next = c.TargetEnding("Result/Buttons/Next")) return c.Tap(next->Center(), 60), true;
    return false;
  }

  void Think(PlayerContext& c) override {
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
    std::vector<Swipe> swipes;
    int finger = 0;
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
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeLittleGamePlayer() { return std::make_unique<LittleGamePlayer>(); }

}  // namespace Pantrovia::Drive
