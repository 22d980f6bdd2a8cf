#include "player.h"

#include "restaurant_player.h"

#include <map>

#include "driver.h"
#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Pantrovia::Drive {
namespace {

// The curious child: a tap every three quarters of a second, on each reachable thing in turn.
class TapAround : public PlayerStrategy {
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
    if (targets.empty()) return;
    const auto& t = targets[size_t(_taps++) % targets.size()];
    _x = t.CenterX();
    _y = t.CenterY();
    c.Down(0, _x, _y);
    _liftAt = c.Frame() + kHold;
  }

 private:
  static constexpr int kHold = 4, kPause = 41;
  int64_t _nextTap = 0, _liftAt = -1;
  int _taps = 0, _x = 0, _y = 0;
};

struct PlayerState {
  std::vector<std::pair<std::string, StrategyFactory>> strategies;
  std::unique_ptr<PlayerStrategy> current;
  std::string currentScene;
  int sceneHandle = 0;
};

PlayerState& S() {
  static PlayerState s = [] {
    PlayerState state;
    state.strategies.emplace_back("餐厅内景", MakeRestaurantPlayer);
    return state;
  }();
  return s;
}

std::unique_ptr<PlayerStrategy> StrategyFor(const std::string& scene) {
  for (auto& [part, make] : S().strategies)
    if (scene.find(part) != std::string::npos) return make();
  return std::make_unique<TapAround>();
}

}  // namespace

std::vector<PlayerTarget> PlayerContext::Targets() const {
  std::vector<PlayerTarget> out;
  int h = clay::Screen::Height();
  for (auto& t : clay::TouchTargets::Collect()) {
    clay::Object* o = t.object.Get();
    if (!o) continue;
    out.push_back({o->Path(), int(t.x), int(float(h) - t.y - t.height), int(t.width), int(t.height)});
  }
  return out;
}

void PlayerContext::Down(int id, int x, int y) { _driver.QueueTouch("down", id, x, y); }
void PlayerContext::Move(int id, int x, int y) { _driver.QueueTouch("move", id, x, y); }
void PlayerContext::Up(int id, int x, int y) { _driver.QueueTouch("up", id, x, y); }
int64_t PlayerContext::Frame() const { return clay::Clock::FrameCount(); }

void Player::Register(std::string sceneNamePart, StrategyFactory make) {
  S().strategies.emplace_back(std::move(sceneNamePart), std::move(make));
}

int Player::Play(Driver& driver, int frames) {
  auto& s = S();
  clay::Scene* start = clay::SceneManager::ActiveScene();
  int handle = start ? start->Handle() : 0;
  if (!s.current || handle != s.sceneHandle) {
    s.currentScene = start ? start->Name() : "";
    s.current = StrategyFor(s.currentScene);
    s.sceneHandle = handle;
  }
  PlayerContext context(driver);
  int played = 0;
  while (played < frames && !driver.QuitRequested()) {
    s.current->Think(context);
    driver.Step(1);
    ++played;
    clay::Scene* now = clay::SceneManager::ActiveScene();
    if (!now || now->Handle() != handle) break;
  }
  return played;
}

void Player::Reset() {
  S().current.reset();
  S().sceneHandle = 0;
}

}  // namespace Pantrovia::Drive
