#include "player.h"

#include "challenge_player.h"
#include "littlegame_player.h"
#include "restaurant_player.h"
#include "select_player.h"

#include <map>

#include "driver.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/frontend/map/map_choice_guid_control.h"
#include "hands/hands.h"

namespace Pantrovia::Drive {
namespace {

// The curious child: a tap every three quarters of a second, on each reachable thing in turn. It moves a
// frame at a time, so `play N` plays exactly N frames here.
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

// The title and the chef maker of a first start: the start button once it has bounced in, the girl, and
// the confirm button; the chef shown from the map goes back by its arrow. The other corner buttons (home,
// the parents' centre, the agreement) are left alone.
class WelcomePlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    if (auto start = c.TargetEnding("Welcome/StartButton")) {
      clay::Object* button = clay::Object::Find(start->path);
      if (button && button->GetTransform().LocalScale().x > .99f) {
        c.Tap(start->Center(), 60);
        return;
      }
    }
    for (const char* part : {"Chefs/Girl/Tap", "Edit/Confirm"})
      if (auto t = c.TargetEnding(part)) {
        c.Tap(t->Center(), 90);
        return;
      }
    // The chef shown from the map, with no chef to pick, goes back by its corner arrow.
    if (auto back = c.TargetEnding("Welcome/Canvas/Return")) {
      c.Tap(back->Center(), 90);
      return;
    }
    c.Step(10);
  }
};

// The world map: the Western restaurant's building, unless the map's lesson spotlights another place
// first: the Japanese plot (to pour the building material in) or the airship. The mini-game panel the
// airship opens is left by its Return button once it has grown to its size, or, while its first start is
// free and it has no return, by that start.
class MapPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    if (Player::Goal().kind != PlayerGoal::Kind::Restaurant && GoToLittleGame(c)) return;
    if (auto back = c.TargetEnding("Panel/Entry/Board/Return")) {
      std::string path = back->path;
      clay::Object* panel =
          clay::Object::Find(path.substr(0, path.size() - std::string_view("/Board/Return").size()));
      if (!panel || panel->GetTransform().LocalScale().x > .99f)
        c.Tap(back->Center(), 60);
      else
        c.Step(10);
      return;
    }
    // The guided opening keeps the child on the panel while its start is free: the start is the way on.
    if (auto start = c.TargetEnding("Panel/Entry/Board/Start")) {
      c.Tap(start->Center(), 60);
      return;
    }
    const char* place = Player::Goal().restaurant == "日式" ? "Japanese/Model/Tap" : "Western/Model/Tap";
    if (auto* lesson = clay::Object::FindObjectOfType<MapChoice::MapChoiceGuidControl>();
        lesson && lesson->IsShown() && lesson->MaskTrans) {
      // The spotlight's hole stands over the place it means.
      glm::vec3 hole = lesson->MaskTrans->Position();
      float best = 1e30f;
      const std::pair<clay::Ref<clay::Transform>*, const char*> points[] = {
          {&lesson->WesternPoint, "Western/Model/Tap"},
          {&lesson->japanesePoint, "Japanese/Model/Tap"},
          {&lesson->LittlegamePoint, "Airship/Ship/Tap"}};
      for (auto& [point, tap] : points)
        if (*point) {
          float d = glm::distance((*point)->Position(), hole);
          if (d < best) best = d, place = tap;
        }
    }
    if (auto t = c.TargetEnding(place)) {
      c.Tap(t->Center(), 120);
      return;
    }
    c.Step(20);
  }

 private:
  /// A mini-game or the cook challenge is the goal: the airship opens the panel, whose games button opens
  /// the select screen once the panel has grown, where the mode and the game, or the challenge, are
  /// chosen. False when neither can be touched yet (a lesson holds the map): the map's own way goes on.
  static bool GoToLittleGame(PlayerContext& c) {
    if (auto games = c.TargetEnding("Panel/Entry/Board/Games")) {
      clay::Object* board =
          clay::Object::Find(games->path.substr(0, games->path.size() - std::string_view("/Games").size()));
      clay::Object* panel = board ? board->Parent() : nullptr;
      if (!panel || panel->GetTransform().LocalScale().x > .99f)
        c.Tap(games->Center(), 60);
      else
        c.Step(10);
      return true;
    }
    if (auto ship = c.TargetEnding("Airship/Ship/Tap")) {
      c.Tap(ship->Center(), 120);
      return true;
    }
    return false;
  }
};

// Scenes that play by themselves (loading, the street's ceremony): the player watches.
class Watch : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override { c.Step(10); }
};

// The rest's night: a child taps the sleeping street now and then, each tap a second off, and waits
// between taps for the morning. One who is after a mini-game or the cook challenge leaves the night by
// its corner's return button for the map instead, the rest running on.
class RestNightPlayer : public PlayerStrategy {
 public:
  void Think(PlayerContext& c) override {
    if (Player::Goal().kind != PlayerGoal::Kind::Restaurant)
      if (auto back = c.TargetEnding("Screen/Return")) {
        c.Tap(back->Center(), 60);
        return;
      }
    c.Tap({kTapX, kTapY}, kPause);
  }

 private:
  // Over the lawn, clear of the board and anything tappable, on every screen the game runs at.
  static constexpr int kTapX = 300, kTapY = 420, kPause = 28;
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
    // Either restaurant's interior ("西式餐厅内景", "日式场景内景"), before the map's name, which holds
    // "欢迎场景" too.
    state.strategies.emplace_back("内景", MakeRestaurantPlayer);
    state.strategies.emplace_back("Pantrovia欢迎场景", [] { return std::make_unique<MapPlayer>(); });
    state.strategies.emplace_back("欢迎场景", [] { return std::make_unique<WelcomePlayer>(); });
    state.strategies.emplace_back("Loading", [] { return std::make_unique<Watch>(); });
    state.strategies.emplace_back("小游戏选择", MakeSelectScreenPlayer);
    state.strategies.emplace_back("副本", MakeLittleGamePlayer);
    state.strategies.emplace_back("外景-夜晚", [] { return std::make_unique<RestNightPlayer>(); });
    state.strategies.emplace_back("厨师挑战", MakeChallengePlayer);
    state.strategies.emplace_back("外景", [] { return std::make_unique<Watch>(); });
    state.strategies.emplace_back("Startup", [] { return std::make_unique<Watch>(); });
    state.strategies.emplace_back("InitializeProject", [] { return std::make_unique<Watch>(); });
    return state;
  }();
  return s;
}

std::unique_ptr<PlayerStrategy> StrategyFor(const std::string& scene) {
  for (auto& [part, make] : S().strategies)
    if (scene.find(part) != std::string::npos) return make();
  return std::make_unique<TapAround>();
}

// The hands run each command as the driver's protocol would, in this process.
class InProcessHands : public Hands {
 public:
  explicit InProcessHands(Driver& driver) : _driver(driver) {}
  nlohmann::json Run(const std::string& line) override {
    return nlohmann::json::parse(_driver.Execute(line));
  }
  /// What the hands could not do goes to the log, where a run's events show it.
  void Complain(const std::string& what) override { clay::LogWarning("player: {}", what); }

 private:
  Driver& _driver;
};

/// A panel of the phone's own (a page, the exit question, the grown-ups' gate) and the game's own
/// grown-ups' sum stand over every scene until they are answered: the player takes the way out (OK, stay,
/// the cross) before it goes on.
bool AnswerThePhone(PlayerContext& c) {
  auto targets = c.Targets();
  for (const char* way : {"/ChoiceOK", "/ChoiceStay", "/ChoiceX"})
    for (auto& t : targets)
      if (t.path.starts_with("[Phone]/") && t.path.ends_with(way)) {
        c.Tap(t.Center(), 30);
        return true;
      }
  for (auto& t : targets)
    if (t.path.find("乘法验证") != std::string::npos && t.path.ends_with("/Close")) {
      c.Tap(t.Center(), 30);
      return true;
    }
  return false;
}

}  // namespace

PlayerContext::PlayerContext(Driver& driver)
    : _driver(driver), _hands(std::make_unique<InProcessHands>(driver)) {}
PlayerContext::~PlayerContext() = default;

std::vector<PlayerTarget> PlayerContext::Targets() const {
  std::vector<PlayerTarget> out;
  int h = clay::Screen::Height();
  for (auto& t : clay::TouchTargets::Collect()) {
    clay::Object* o = t.object.Get();
    if (!o || t.width <= 0 || t.height <= 0) continue;
    out.push_back({o->Path(), int(t.x), int(float(h) - t.y - t.height), int(t.width), int(t.height)});
  }
  return out;
}

std::optional<PlayerTarget> PlayerContext::TargetWith(std::string_view part) const {
  for (auto& t : Targets())
    if (t.path.find(part) != std::string::npos) return t;
  return std::nullopt;
}

std::optional<PlayerTarget> PlayerContext::TargetEnding(std::string_view suffix) const {
  for (auto& t : Targets())
    if (t.path.ends_with(suffix)) return t;
  return std::nullopt;
}

void PlayerContext::Down(int id, int x, int y) { _driver.QueueTouch("down", id, x, y); }
void PlayerContext::Move(int id, int x, int y) { _driver.QueueTouch("move", id, x, y); }
void PlayerContext::Up(int id, int x, int y) { _driver.QueueTouch("up", id, x, y); }
void PlayerContext::Step(int frames) { _driver.Step(frames); }
int64_t PlayerContext::Frame() const { return clay::Clock::FrameCount(); }
bool PlayerContext::Quit() const { return _driver.QuitRequested(); }

void PlayerContext::Tap(std::pair<int, int> at, int rest) {
  Down(0, at.first, at.second);
  Step(3);
  Up(0, at.first, at.second);
  Step(rest);
}

namespace {
PlayerGoal& GoalSlot() {
  static PlayerGoal goal;
  return goal;
}
}  // namespace

void Player::SetGoal(PlayerGoal goal) { GoalSlot() = std::move(goal); }
const PlayerGoal& Player::Goal() { return GoalSlot(); }

void Player::Register(std::string sceneNamePart, StrategyFactory make) {
  S().strategies.emplace(S().strategies.begin(), std::move(sceneNamePart), std::move(make));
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
  const int64_t first = context.Frame();
  while (context.Frame() - first < frames && !driver.QuitRequested()) {
    int64_t before = context.Frame();
    if (!AnswerThePhone(context)) s.current->Think(context);
    if (context.Frame() == before && !driver.QuitRequested()) driver.Step(1);
    clay::Scene* now = clay::SceneManager::ActiveScene();
    if (!now || now->Handle() != handle) break;
  }
  return int(context.Frame() - first);
}

void Player::Reset() {
  S().current.reset();
  S().sceneHandle = 0;
  ForgetRestaurantPicks();
}

}  // namespace Pantrovia::Drive
