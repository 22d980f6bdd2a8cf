// The restaurant player: it plays the dining room as a child would, by touches alone. It skips talks,
// picks the menu's cards in turn and confirms, taps a waiting table, and takes its order with a tap on
// the screen; it never presses the corner button (that would leave the day). Anything else on screen
// (the kitchen, the cleaning, the settlement) gets a tap on each reachable thing in turn.
#include "restaurant_player.h"

#include <string>
#include <vector>

namespace Pantrovia::Drive {
namespace {

class RestaurantPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    if (_liftAt >= 0 && c.Frame() >= _liftAt) {
      c.Up(0, _x, _y);
      _liftAt = -1;
      _nextTap = c.Frame() + kPause;
      return;
    }
    if (_liftAt >= 0 || c.Frame() < _nextTap) return;
    auto targets = c.Targets();
    std::erase_if(targets,
                  [](const PlayerTarget& t) { return t.path.find("CommonUI/Pause") != std::string::npos; });
    if (targets.empty()) return;
    const PlayerTarget* pick = nullptr;
    // What moves the day on comes first, in this order; then the next card of the menu.
    for (const char* part : {"Canvas/Skip", "Show/Confirm", "桌椅"}) {
      for (auto& t : targets)
        if (t.path.find(part) != std::string::npos) {
          pick = &t;
          break;
        }
      if (pick) break;
    }
    if (!pick) {
      std::vector<const PlayerTarget*> cards;
      for (auto& t : targets)
        if (t.path.find("Cards/Dish") != std::string::npos) cards.push_back(&t);
      if (!cards.empty()) pick = cards[size_t(_cards++) % cards.size()];
    }
    if (!pick) pick = &targets[size_t(_taps++) % targets.size()];
    _x = pick->CenterX();
    _y = pick->CenterY();
    c.Down(0, _x, _y);
    _liftAt = c.Frame() + kHold;
  }

 private:
  static constexpr int kHold = 4, kPause = 41;
  int64_t _nextTap = 0, _liftAt = -1;
  int _taps = 0, _cards = 0, _x = 0, _y = 0;
};

}  // namespace

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer() { return std::make_unique<RestaurantPlayer>(); }

}  // namespace Pantrovia::Drive
