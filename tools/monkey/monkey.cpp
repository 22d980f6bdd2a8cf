#include "monkey.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "driver.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_events.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/little_game_table.h"
#include "monkey_watch.h"
#include "player.h"

namespace Pantrovia::Robust {
namespace {

using Pantrovia::Data::StorageData::PlayerStorageData;

constexpr const char* kTitleScene = "欢迎场景";
constexpr const char* kStage = "(厨师挑战)厨师挑战2级";

struct Point {
  int x = 0, y = 0;
};

/// One episode: a driver over a data folder of its own, touched by the monkey.
class Episode {
 public:
  Episode(const MonkeyOptions& options, int index, MonkeyStart start, MonkeyReport& report)
      : _options(options),
        _index(index),
        _start(start),
        _report(report),
        _random(options.seed * 1000003ULL + uint64_t(index)) {}

  /// Plays `touches` touches (fewer when a finding stops it); false when it should stop.
  bool Run(int64_t touches);

 private:
  // Driving, each call written to the script as the driver line it stands for.
  void Step(int frames);
  void Touch(const char* phase, int id, Point p);
  void Key(const char* name);
  void Line(const std::string& line);

  bool Open();
  void Act();
  void Tap(int id, Point p, int hold);
  void Drag(int id, Point from, Point to, int moves);
  Point Somewhere();
  Point OnTarget(const std::string& part = {});
  std::string SceneName() const;
  void Check();
  /// What lies under the screen's middle, said after a stand-still.
  std::string Under();
  void Find(const std::string& kind, const std::string& text);
  void TakeOver();
  /// The built-in player plays up to `frames` frames, until `until` holds; returns the frames played.
  int64_t PlayFor(int64_t frames, const std::function<bool()>& until);
  /// The mini-game start: the built-in player takes a save past the first day into a drawn game.
  bool IntoTheGame();
  bool OntoTheStage();
  /// After the monkey has left the game: the scene it came to keeps still while nothing is touched, with
  /// time running and no channel paused; then the player takes it back into a game.
  bool BackIntoTheGame();
  bool InAGameStart() const { return _start == MonkeyStart::LittleGame || _start == MonkeyStart::Challenge; }

  int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }

  const MonkeyOptions& _options;
  int _index;
  MonkeyStart _start;
  MonkeyReport& _report;
  std::mt19937_64 _random;
  std::unique_ptr<Drive::Driver> _driver;
  std::ofstream _script;
  std::vector<clay::TouchTarget> _targets;
  int64_t _lastReachable = 0;
  std::string _lastScene;
  std::vector<std::pair<std::string, std::string>> _seen;  // kind and text, since the last check
  bool _stop = false;
  std::string _gameScene;  // the scene of the game the monkey was brought into
  bool _patient = false;   // this visit to the game keeps off the back key and the pause corner
};

std::string Episode::SceneName() const {
  clay::Scene* s = clay::SceneManager::ActiveScene();
  return s ? s->Name() : "";
}

void Episode::Line(const std::string& line) {
  if (_script.is_open()) _script << line << '\n';
}

void Episode::Step(int frames) {
  if (frames <= 0 || _driver->QuitRequested()) return;
  Line(fmt::format("step {}", frames));
  for (int i = 0; i < frames && !_driver->QuitRequested(); ++i) {
    _driver->Step(1);
    MonkeyWatch::Beat();
  }
  _report.frames += frames;
}

void Episode::Touch(const char* phase, int id, Point p) {
  Line(fmt::format("{} {} {} {}", phase, id, p.x, p.y));
  _driver->QueueTouch(phase, id, p.x, p.y);
}

void Episode::Key(const char* name) {
  Line(fmt::format("key {}", name));
  clay::Input::QueueKey(name);
}

Point Episode::Somewhere() {
  // Now and then a finger lands on the very edge or slides off the screen.
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  if (Chance(0.05)) return {Roll(-20, w + 20), Roll(-20, h + 20)};
  return {Roll(0, w - 1), Roll(0, h - 1)};
}

Point Episode::OnTarget(const std::string& part) {
  // A patient visit to a game leaves its ways out alone, the pause corner and the back button (though
  // not a pause panel it came upon).
  bool shunPause = _patient && part.empty() && SceneName() == _gameScene;
  if (shunPause)
    for (auto& t : _targets)
      if (clay::Object* o = t.object.Get(); o && o->Path().find("Pause/Panel") != std::string::npos)
        shunPause = false;
  std::vector<const clay::TouchTarget*> picks;
  for (auto& t : _targets) {
    clay::Object* o = t.object.Get();
    if (!part.empty() && (!o || o->Path().find(part) == std::string::npos)) continue;
    if (shunPause && o && (o->Path().find("Pause") != std::string::npos || o->Path().ends_with("/Back")))
      continue;
    picks.push_back(&t);
  }
  if (picks.empty()) return Somewhere();
  const clay::TouchTarget& t = *picks[size_t(Roll(0, int(picks.size()) - 1))];
  int h = clay::Screen::Height();
  // Anywhere inside it, not only its middle; the protocol counts from the top left.
  int x = int(t.x) + Roll(0, std::max(0, int(t.width) - 1));
  int y = h - int(t.y) - 1 - Roll(0, std::max(0, int(t.height) - 1));
  return {x, y};
}

void Episode::Tap(int id, Point p, int hold) {
  Touch("down", id, p);
  Step(hold);
  Touch("up", id, p);
  ++_report.touches;
  ++_report.touchesByScene[SceneName()];
}

void Episode::Drag(int id, Point from, Point to, int moves) {
  Touch("down", id, from);
  Step(Roll(1, 3));
  for (int i = 1; i <= moves; ++i) {
    Point p{from.x + (to.x - from.x) * i / moves + Roll(-6, 6),
            from.y + (to.y - from.y) * i / moves + Roll(-6, 6)};
    Touch("move", id, p);
    Step(Roll(1, 3));
  }
  Touch("up", id, to);
  ++_report.touches;
  ++_report.touchesByScene[SceneName()];
}

void Episode::Act() {
  _targets = clay::TouchTargets::Collect();
  // A loading screen has nothing to touch: a finger or two now and then, else the next scene is waited
  // for, so the touches go to the scenes.
  if (SceneName() == "Loading" && Chance(0.75)) {
    ++_report.actions["wait"];
    Step(Roll(20, 60));
    return;
  }
  int roll = Roll(0, 99);
  auto count = [&](const char* what) { ++_report.actions[what]; };
  if (roll < 40) {
    count("tap");
    Tap(Roll(0, 2), OnTarget(), Roll(1, 8));
  } else if (roll < 52) {
    count("tap anywhere");
    Tap(Roll(0, 2), Somewhere(), Roll(1, 8));
  } else if (roll < 66) {
    count("drag");
    Point from = Chance(0.6) ? OnTarget() : Somewhere();
    Point to = Chance(0.5) ? OnTarget() : Somewhere();
    Drag(Roll(0, 2), from, to, Roll(2, 14));
  } else if (roll < 72) {
    count("hold");
    Tap(Roll(0, 2), Chance(0.7) ? OnTarget() : Somewhere(), Roll(20, 150));
  } else if (roll < 82) {
    // A second finger comes down while the first is held, and they lift in either order.
    count("two fingers");
    Point a = OnTarget(), b = Chance(0.5) ? OnTarget() : Somewhere();
    Touch("down", 0, a);
    Step(Roll(0, 4));
    Touch("down", 1, b);
    Step(Roll(1, 3));
    for (int i = Roll(0, 6); i > 0; --i) {
      b = {b.x + Roll(-40, 40), b.y + Roll(-40, 40)};
      Touch("move", 1, b);
      if (Chance(0.5)) Touch("move", 0, {a.x + Roll(-10, 10), a.y + Roll(-10, 10)});
      Step(Roll(1, 3));
    }
    bool firstUpFirst = Chance(0.5);
    Touch("up", firstUpFirst ? 0 : 1, firstUpFirst ? a : b);
    Step(Roll(0, 3));
    Touch("up", firstUpFirst ? 1 : 0, firstUpFirst ? b : a);
    _report.touches += 2;
    _report.touchesByScene[SceneName()] += 2;
  } else if (roll < 88) {
    count("double tap");
    Point p = OnTarget();
    for (int i = Roll(2, 4); i > 0; --i) {
      Tap(0, p, Roll(1, 2));
      Step(Roll(1, 3));
    }
  } else if (roll < 95 && _patient && SceneName() == _gameScene) {
    // A patient visit to a game does not reach for its ways out: it plays on towards the game's end.
    count("tap");
    Tap(Roll(0, 2), OnTarget(), Roll(1, 8));
  } else if (roll < 92) {
    count("escape");
    Key("Escape");
  } else if (roll < 95) {
    count("pause");
    Tap(0, OnTarget("Pause"), Roll(1, 5));
  } else {
    count("wait");
    Step(Roll(20, 240));
  }
  Step(Roll(0, 12));
}

void Episode::Find(const std::string& kind, const std::string& text) {
  // One finding for each thing: a path asked for every frame is still one missing asset.
  for (auto& f : _report.findings)
    if (f.episode == _index && f.kind == kind && f.text == text) return;
  MonkeyFinding f;
  f.kind = kind;
  f.text = text;
  f.episode = _index;
  f.touch = _report.touches;
  f.frame = clay::Clock::FrameCount();
  f.scene = SceneName();
  // A picture of the screen as it stood, when asked for and the game still runs.
  if (!_options.shotPrefix.empty() && _driver && !_driver->QuitRequested())
    _driver->Execute(fmt::format("shot {}{}-{}.png", _options.shotPrefix, _index, _report.findings.size()));
  if (_options.onFinding) _options.onFinding(f);
  _report.findings.push_back(std::move(f));
  if (_options.stopAtFinding) _stop = true;
}

/// Content that is not built into this game yet and is asked for on ordinary paths: the Japanese
/// restaurant's catalogue, which a new save's records read.
bool NotBuiltYet(const std::string& path) { return path.starts_with("DataAssets/日式"); }

std::string Episode::Under() {
  if (!_driver || _driver->QuitRequested()) return {};
  // What takes a touch in the screen's middle, topmost first: the panel that holds every touch, mostly.
  auto answer = nlohmann::json::parse(
      _driver->Execute(fmt::format("hits {} {}", clay::Screen::Width() / 2, clay::Screen::Height() / 2)));
  std::string under;
  for (auto& hit : answer["hits"]) {
    if (under.size() > 300) break;
    under += (under.empty() ? "" : ", ") + hit["path"].get<std::string>();
  }
  if (!answer.value("touches_enabled", true))
    under += (under.empty() ? "" : "; ") + std::string("touches off");
  return under.empty() ? "" : " (under the middle: " + under + ")";
}

void Episode::Check() {
  for (auto& [kind, text] : _seen) {
    if (kind == "missing" && NotBuiltYet(text))
      ++_report.knownMissing[text];
    else
      Find(kind, text);
  }
  _seen.clear();
  std::string scene = SceneName();
  int64_t frame = clay::Clock::FrameCount();
  if (scene != _lastScene || !_targets.empty()) {
    _lastScene = scene;
    _lastReachable = frame;
  } else if (frame - _lastReachable > int64_t(_options.stuckSeconds) * 60) {
    Find("stuck", fmt::format("nothing to touch in '{}' for {} s{}", scene, _options.stuckSeconds, Under()));
    _lastReachable = frame;
  }
}

bool Episode::Open() {
  namespace fs = std::filesystem;
  fs::path data = fs::path(_options.dataDir) / fmt::format("episode-{}", _index);
  fs::remove_all(data);
  if (!_options.scriptPrefix.empty()) {
    _script.open(fmt::format("{}{}.txt", _options.scriptPrefix, _index));
    _script << fmt::format(
        "# monkey seed {} episode {} from {}: pantrovia-drive --seed {}{} --data-dir NEW\n", _options.seed,
        _index, MonkeyStartName(_start), _options.seed + uint64_t(_index), _options.draft ? " --draft" : "");
  }
  Host::Options options;
  options.contentDir = _options.contentDir;
  options.dataDir = data.string();
  options.seed = _options.seed + uint64_t(_index);
  options.draft = _options.draft;
  _driver = std::make_unique<Drive::Driver>(options);
  std::string error;
  if (!_driver->Start(error)) {
    Find("start", error);
    return false;
  }
  // Start-up reaches the title by itself; another start opens its scene from there.
  for (int i = 0; i < 3600 && SceneName() != kTitleScene; i += 10) Step(10);
  const char* scene = _start == MonkeyStart::Map          ? "Pantrovia欢迎场景"
                      : _start == MonkeyStart::Restaurant ? "西式餐厅内景"
                      : _start == MonkeyStart::Outside    ? "西式餐厅外景白天"
                                                          : nullptr;
  if (scene) {
    // The driver's own command, so a replay of the lines opens it at the same frame.
    std::string open = fmt::format("open {}", scene);
    Line(open);
    _driver->Execute(open);
    for (int i = 0; i < 600 && SceneName() != scene; ++i) Step(1);
  }
  // Or the built-in player plays a new save for a drawn time first, and the monkey comes in wherever it
  // is: in the kitchen, the cleaning, a settlement, the decoration editor, a later day.
  if (_start == MonkeyStart::Played)
    PlayFor(Roll(600, std::max(600, _options.playedFrames)), [] { return false; });
  if (_start == MonkeyStart::LittleGame && !IntoTheGame()) return false;
  if (_start == MonkeyStart::Challenge && !OntoTheStage()) return false;
  _lastReachable = clay::Clock::FrameCount();
  _lastScene = SceneName();
  return true;
}

bool Episode::IntoTheGame() {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(western);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Data::Guid::MaterialGuidData>(Data::Guid::GuideEnded{}));
  // The games the built-in player can play, and their ways to play.
  const LittleGameType games[] = {LittleGameType::拔萝卜大赛, LittleGameType::火锅,
                                  LittleGameType::接水果,     LittleGameType::切蔬菜,
                                  LittleGameType::切萝卜,     LittleGameType::食物摆盘,
                                  LittleGameType::爆米花,     LittleGameType::做三明治,
                                  LittleGameType::日式料理,   LittleGameType::传送带切东西};
  const char* modes[] = {"challenge", "two", "arcade"};
  LittleGameType game = games[Roll(0, int(std::size(games)) - 1)];
  const char* mode = modes[Roll(0, 2)];
  for (std::string line :
       {std::string("open Pantrovia欢迎场景"),
        fmt::format("goal littlegame {} {}", LittleGame::LittleGameMemberName(game), mode)}) {
    Line(line);
    _driver->Execute(line);
  }
  std::string scene = LittleGame::FindLittleGame(game)->Scene;
  PlayFor(60 * 150, [&] { return SceneName() == scene; });
  if (SceneName() != scene) {
    Find("start", fmt::format("the built-in player never reached '{}' in {} mode", scene, mode));
    return false;
  }
  _gameScene = scene;
  _patient = Chance(0.5);
  ++_report.gamesEntered[fmt::format("{} {}", LittleGame::LittleGameMemberName(game), mode)];
  // The player's goal goes back to the restaurant for its takeover after the episode.
  Line("goal restaurant");
  _driver->Execute("goal restaurant");
  return true;
}

bool Episode::OntoTheStage() {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(western);
  PlayerStorageData::SetLastProjectSceneName("西式餐厅内景");
  const char* scene = kStage;
  for (std::string line : {fmt::format("open {}", scene), std::string("goal challenge")}) {
    Line(line);
    _driver->Execute(line);
  }
  PlayFor(60 * 10, [&] { return SceneName() == scene; });
  if (SceneName() != scene) {
    Find("start", "the cook challenge's stage never opened");
    return false;
  }
  _gameScene = scene;
  _patient = Chance(0.5);
  ++_report.gamesEntered["challenge"];
  Line("goal restaurant");
  _driver->Execute("goal restaurant");
  return true;
}

bool Episode::BackIntoTheGame() {
  // Wait for the scene the way out leads to, then a quiet while in it.
  for (int i = 0; i < 60 * 30 && SceneName() == "Loading" && !_driver->QuitRequested(); i += 10) Step(10);
  std::string landed = SceneName();
  // A game played again comes back to its own scene: the monkey plays on.
  if (landed == _gameScene || _driver->QuitRequested()) return true;
  ++_report.gamesLeft;
  // The scenes a game's ways out lead to stand still until touched; another may lead on by itself.
  const bool still = landed == "Pantrovia欢迎场景" || landed == "小游戏选择(暂用)" ||
                     landed == "西式餐厅内景" || landed == "日式场景内景";
  for (int i = 0; i < 240 && !_driver->QuitRequested(); i += 10) {
    Step(10);
    if (still && SceneName() != landed) {
      Find("left behind", fmt::format("left '{}' for '{}', which went on to '{}' untouched", _gameScene,
                                      landed, SceneName()));
      break;
    }
  }
  Check();
  if (_stop || _driver->QuitRequested()) return false;
  if (clay::Clock::TimeScale() != 1.f)
    Find("left behind", fmt::format("time runs at {} in '{}' after leaving '{}'", clay::Clock::TimeScale(),
                                    SceneName(), _gameScene));
  if (auto* audio = AudioPlayManager::Instance()) {
    auto& player = audio->Player();
    for (auto* channel :
         {player.EffectSound().get(), player.LoopEffectSound().get(), player.HumanVoiceSound().get()})
      if (channel && channel->IsPaused())
        Find("left behind",
             fmt::format("a sound channel stays paused in '{}' after leaving '{}'", SceneName(), _gameScene));
  }
  if (_stop) return false;
  bool back = _start == MonkeyStart::Challenge ? OntoTheStage() : IntoTheGame();
  _lastReachable = clay::Clock::FrameCount();
  _lastScene = SceneName();
  return back;
}

int64_t Episode::PlayFor(int64_t frames, const std::function<bool()>& until) {
  // One move of the player may take many frames (a whole kitchen step), and its moves often end in the
  // same passing moment (a finished dish's dimmed board, before its slips come back): what could be
  // touched is looked at every half second while it plays, not only between its moves.
  auto look = clay::Engine::AddSystem(clay::FramePhase::EndOfFrame, [this] {
    int64_t frame = clay::Clock::FrameCount();
    if (frame % 30 == 0 && SceneName() == _lastScene && !clay::TouchTargets::Collect().empty())
      _lastReachable = frame;
  });
  int64_t left = frames;
  while (left > 0 && !_driver->QuitRequested() && !_stop && !until()) {
    // One driver line for each call, which is what the driver's play command does.
    int chunk = int(std::min<int64_t>(left, 600));
    Line(fmt::format("play {}", chunk));
    int played = Drive::Player::Play(*_driver, chunk);
    left -= std::max(played, 1);
    _report.frames += played;
    MonkeyWatch::Beat();
    _targets = clay::TouchTargets::Collect();
    Check();
  }
  clay::Engine::RemoveSystem(clay::FramePhase::EndOfFrame, look);
  return frames - left;
}

void Episode::TakeOver() {
  // The built-in player finishes the day from wherever the monkey left it, in whichever restaurant; left
  // on the challenge's stage, it plays the challenge out first, which ends in the restaurant.
  int startDay = DaysPlayed();
  std::string from = SceneName();
  if (from == kStage) {
    Line("goal challenge");
    _driver->Execute("goal challenge");
    PlayFor(std::min(_options.takeOverFrames, 60 * 60 * 5), [&] { return SceneName() != kStage; });
    Line("goal restaurant");
    _driver->Execute("goal restaurant");
  }
  PlayFor(_options.takeOverFrames, [&] { return DaysPlayed() > startDay; });
  _report.takeOverDays += DaysPlayed() - startDay;
  if (DaysPlayed() == startDay && !_driver->QuitRequested() && !_stop)
    Find("takeover", fmt::format("the player did not finish the day within {} frames, from '{}' to '{}'",
                                 _options.takeOverFrames, from, SceneName()));
}

bool Episode::Run(int64_t touches) {
  int sinks[2];
  sinks[0] = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
    // The game logs errors on its ordinary paths too (a missing server record, a finished menu); they are
    // counted for the report, and only caught faults, missing content and a stuck game are findings.
    if (level == clay::LogLevel::Error) ++_report.errors[std::string(text.substr(0, 160))];
  });
  sinks[1] = clay::Faults::AddListener(
      [this](std::string_view text) { _seen.emplace_back("fault", std::string(text)); });
  uint64_t missing[2];
  missing[0] = clay::Resources::Missing().Add(
      [this](const std::string& path) { _seen.emplace_back("missing", path); });
  missing[1] = clay::AudioEvents::Missing().Add(
      [this](std::string_view path) { _seen.emplace_back("missing", std::string(path)); });
  bool opened = Open();
  if (opened) {
    int64_t end = _report.touches + touches;
    while (_report.touches < end && !_stop && !_driver->QuitRequested()) {
      int64_t before = _report.touches;
      MonkeyWatch::At(_options.seed, _index, _report.touches);
      Act();
      Check();
      // Out of the game (its scene gone, not only behind a loading screen): checked, and brought back.
      if (InAGameStart() && !_gameScene.empty() && !_stop && !_driver->QuitRequested() &&
          SceneName() != _gameScene && !BackIntoTheGame())
        break;
      // The driver's own event list is not read here; drained now and then, it does not grow.
      if (_report.touches / 64 != before / 64) _driver->Execute("events");
      if (_options.progress && _report.touches / _options.progressEvery != before / _options.progressEvery)
        _options.progress(_report.touches);
    }
    // The game may have quit on the back key's exit dialog; that is a child's way out, not a fault.
    if (!_stop && !_driver->QuitRequested() && _options.takeOverFrames > 0) TakeOver();
    _report.saves.push_back(nlohmann::json::parse(_driver->Execute("save"))["save"].dump());
  }
  _driver.reset();
  Check();
  clay::Resources::Missing().Remove(missing[0]);
  clay::AudioEvents::Missing().Remove(missing[1]);
  clay::RemoveLogSink(sinks[0]);
  clay::Faults::RemoveListener(sinks[1]);
  clay::SceneManager::ResetRegistry();
  std::filesystem::remove_all(std::filesystem::path(_options.dataDir) / fmt::format("episode-{}", _index));
  return opened && !_stop;
}

}  // namespace

int DaysPlayed() {
  return PlayerStorageData::WesternRestaurantData()->DayCount +
         PlayerStorageData::JapaneseRestaurantData()->DayCount;
}

const char* MonkeyStartName(MonkeyStart start) {
  switch (start) {
    case MonkeyStart::NewSave:
      return "a new save";
    case MonkeyStart::Map:
      return "the map";
    case MonkeyStart::Restaurant:
      return "the restaurant";
    case MonkeyStart::Outside:
      return "the outside";
    case MonkeyStart::Played:
      return "where the player got to";
    case MonkeyStart::LittleGame:
      return "a mini-game";
    case MonkeyStart::Challenge:
      return "the cook challenge";
  }
  return "?";
}

std::string MonkeyReport::ToJson() const {
  nlohmann::json j;
  j["touches"] = touches;
  j["frames"] = frames;
  j["episodes"] = episodes;
  j["seconds"] = seconds;
  j["touches_by_scene"] = touchesByScene;
  j["actions"] = actions;
  j["takeover_days"] = takeOverDays;
  j["games_entered"] = gamesEntered;
  j["games_left"] = gamesLeft;
  j["errors"] = errors;
  j["known_missing"] = knownMissing;
  j["saves"] = saves;
  nlohmann::json f = nlohmann::json::array();
  for (auto& x : findings)
    f.push_back({{"kind", x.kind},
                 {"text", x.text},
                 {"episode", x.episode},
                 {"touch", x.touch},
                 {"frame", x.frame},
                 {"scene", x.scene}});
  j["findings"] = std::move(f);
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  MonkeyReport report;
  auto began = std::chrono::steady_clock::now();
  std::mt19937_64 starts(options.seed);
  for (int episode = 0; report.touches < options.touches; ++episode) {
    // The mini-games' and the cook challenge's starts hold for every episode: each comes in afresh.
    bool games = options.firstStart == int(MonkeyStart::LittleGame) ||
                 options.firstStart == int(MonkeyStart::Challenge);
    auto start = (episode == 0 || games) && options.firstStart >= 0
                     ? MonkeyStart(options.firstStart)
                     : MonkeyStart(std::uniform_int_distribution<int>(0, 4)(starts));
    Episode e(options, episode, start, report);
    ++report.episodes;
    int64_t before = report.touches;
    bool goOn = e.Run(std::min(options.episodeTouches, options.touches - report.touches));
    if ((!goOn && options.stopAtFinding) || report.touches == before) break;
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return report;
}

}  // namespace Pantrovia::Robust
