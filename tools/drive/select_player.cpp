#include "select_player.h"

#include <glm/glm.hpp>

#include <cstdlib>
#include <string>

#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/select/game_select_scroll.h"

namespace Pantrovia::Drive {
namespace {

using LittleGame::GameSelectScroll;

/// The mode panel's button of a goal's mode.
const char* ModeButton(const std::string& mode) {
  if (mode == "arcade") return "ArcadeButton";
  if (mode == "two") return "TwoPlayerButton";
  return "ChallengeButton";
}

class SelectScreenPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    const PlayerGoal& goal = Player::Goal();
    // The cook challenge is the choice beside the modes.
    if (goal.kind == PlayerGoal::Kind::Challenge) {
      if (auto back = c.TargetEnding("CarouselReturn")) return c.Tap(back->Center(), 40);
      if (auto choice = c.TargetEnding("Modes/ChefChallenge")) return c.Tap(choice->Center(), 60);
      return c.Step(10);
    }
    // Not here for a mini-game: home to the map.
    if (goal.kind != PlayerGoal::Kind::LittleGame) {
      if (auto back = c.TargetEnding("CarouselReturn")) return c.Tap(back->Center(), 40);
      if (auto home = c.TargetEnding("Modes/Return")) return c.Tap(home->Center(), 60);
      return c.Step(10);
    }
    auto* carousel = clay::Object::FindObjectOfType<GameSelectScroll>();
    bool open = carousel && carousel->GetObject().ActiveInHierarchy() && c.TargetEnding("CarouselReturn");
    if (!open) {
      // The mode panel: its ways to play take taps once they have unfolded.
      if (auto mode = c.TargetEnding(ModeButton(goal.mode))) {
        c.Step(30);
        if (auto again = c.TargetEnding(ModeButton(goal.mode))) c.Tap(again->Center(), 60);
        return;
      }
      return c.Step(10);
    }
    // A carousel opened for another way to play goes back to the mode panel.
    if (CookGameStartManager::Instance()->CurrentMode != GoalMode(goal.mode)) {
      if (auto back = c.TargetEnding("CarouselReturn")) return c.Tap(back->Center(), 40);
    }
    LittleGameType wanted = GoalGame(goal.member);
    if (wanted == LittleGameType::无 || !carousel->Panel()) return c.Step(10);
    int delta = (int(wanted) - int(carousel->CentreGameType()) + 15) % 10 - 5;
    auto [x, y] = Middle(*carousel);
    if (delta == 0) return c.Tap({x, y}, 60);
    // Left brings the later games to the middle: a slow drag flips one card, a fast one several.
    int dir = delta > 0 ? -1 : 1;
    int steps = std::abs(delta) == 1 ? 10 : std::abs(delta) * 6;
    int dx = std::abs(delta) == 1 ? 5 * dir : 30 * dir;
    c.Down(3, x, y);
    c.Step(1);
    for (int i = 1; i <= steps; ++i) {
      c.Move(3, x + dx * i, y);
      c.Step(1);
    }
    c.Up(3, x + dx * steps, y);
    c.Step(50);
  }

 private:
  /// The middle card's screen point, from the top left.
  static std::pair<int, int> Middle(GameSelectScroll& carousel) {
    clay::Canvas* canvas = clay::Canvas::Of(carousel.GetObject());
    if (!canvas) return {clay::Screen::Width() / 2, clay::Screen::Height() / 2};
    glm::vec2 at = canvas->WorldToScreen(carousel.GetObject().GetTransform().Position());
    return {int(at.x), clay::Screen::Height() - int(at.y)};
  }
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeSelectScreenPlayer() { return std::make_unique<SelectScreenPlayer>(); }

GameMode GoalMode(const std::string& mode) {
  if (mode == "arcade") return GameMode::街机模式;
  if (mode == "two") return GameMode::双人模式;
  return GameMode::挑战模式;
}

LittleGameType GoalGame(const std::string& member) {
  for (const auto& game : LittleGame::LittleGames())
    if (LittleGame::LittleGameMemberName(game.Type) == member) return game.Type;
  return LittleGameType::无;
}

}  // namespace Pantrovia::Drive
