// The mini-games' cost: a game frame of each game while the race runs (their spawns,
// items, the AI's bar, the overlay), with one copy and with both copies of the split screen, and the
// split screen drawn, and a game's loading. The built-in player takes a new save from the map through the
// select screen into the game, as a child does.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "driver.h"
#include "engine/graphics/graphics.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"
#include "game/littlegame/little_game_table.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using json = nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

using Pantrovia::Bench::Percentile;
using Pantrovia::Bench::TimeFirstDrawing;

/// A game the benchmarks play: its member name, its scene and its saved tutorial flag.
struct Game {
  const char* member;
  const char* scene;
  bool Pantrovia::Data::LittleGame::LittleGameData::*tutorialPlayed;
};
const Game kPullRadishes{"拔萝卜大赛", "(副本)拔萝卜",
                         &Pantrovia::Data::LittleGame::LittleGameData::IsEnterBaLuoBo};
const Game kHotpot{"火锅", "(副本)通用桌面（关东煮）",
                   &Pantrovia::Data::LittleGame::LittleGameData::IsEnterHuoGuo};
const Game kCatchFruit{"接水果", "(副本)接水果",
                       &Pantrovia::Data::LittleGame::LittleGameData::IsEnterJieShuiGuo};
const Game kSwipeCut{"切蔬菜", "(副本)比赛切蔬菜",
                     &Pantrovia::Data::LittleGame::LittleGameData::IsEnterQieShuCai};
const Game kKnifeRow{"切萝卜", "(副本)比赛切蔬菜",
                     &Pantrovia::Data::LittleGame::LittleGameData::IsEnterQieLuoBo};
const Game kPlating{"食物摆盘", "(副本)比赛摆盘",
                    &Pantrovia::Data::LittleGame::LittleGameData::IsEnterShiWuBaiPan};
const Game kPopcorn{"爆米花", "(副本)比赛爆米花",
                    &Pantrovia::Data::LittleGame::LittleGameData::IsEnterBaoMiHua};
const Game kSandwich{"做三明治", "(副本)比赛做三明治",
                     &Pantrovia::Data::LittleGame::LittleGameData::IsEnterSanMingZhi};
const Game kChopping{"日式料理", "(副本)日式料理",
                     &Pantrovia::Data::LittleGame::LittleGameData::IsEnterRiShiLiaoLi};
const Game kConveyor{"传送带切东西", "(副本)传送带切东西",
                     &Pantrovia::Data::LittleGame::LittleGameData::IsEnterChuanSongDai};

/// A player past the restaurant's first day, who has played `game`'s tutorial, on the map with `game` in
/// `goal`'s mode for the built-in player's goal; null (the benchmark skipped) when it cannot get there.
std::unique_ptr<Pantrovia::Drive::Driver> OnTheMap(
    benchmark::State& state, const Game& game, const char* goal,
    Pantrovia::LittleGame::LittleGameLevel rank = Pantrovia::LittleGame::LittleGameLevel::一阶) {
  auto driver = Pantrovia::Bench::StartPastTheLessons(state, "littlegame/拔萝卜", "radishes");
  if (!driver) return nullptr;
  auto run = [&](const std::string& line) { return json::parse(driver->Execute(line)); };
  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(western);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  auto games = PlayerStorageData::LittleGameData();
  (*games).*(game.tutorialPlayed) = true;
  games->TempCharacterLevel = rank;
  PlayerStorageData::SetLittleGameData(games);
  clay::SceneManager::LoadScene("Pantrovia欢迎场景");
  run(fmt::format("goal littlegame {} {}", game.member, goal));
  return driver;
}

/// A game of `game` played for `goal`'s mode, its tutorial behind it, the race running; null (the benchmark
/// skipped) when it cannot get there.
std::unique_ptr<Pantrovia::Drive::Driver> InTheGame(
    benchmark::State& state, const Game& game, const char* goal,
    Pantrovia::LittleGame::LittleGameLevel rank = Pantrovia::LittleGame::LittleGameLevel::一阶) {
  auto driver = OnTheMap(state, game, goal, rank);
  if (!driver) return nullptr;
  auto run = [&](const std::string& line) { return json::parse(driver->Execute(line)); };
  for (int i = 0; i < 200 && run("step 0")["scene"] != game.scene; ++i) run("play 60");
  if (run("step 0")["scene"] != game.scene) return state.SkipWithError("the game never opened"), nullptr;
  // Past the name show and, in two-player mode, both tutorials: the rounds are spawning.
  run("play 900");
  return driver;
}

void GameFrames(benchmark::State& state, const Game& game, const char* goal) {
  auto driver = InTheGame(state, game, goal);
  if (!driver) return;
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = Steady::now();
    driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  state.counters["frame_p50_ms"] = Percentile(times, 0.5) * 1e3;
  state.counters["frame_p99_ms"] = Percentile(times, 0.99) * 1e3;
  state.counters["frame_max_ms"] = Percentile(times, 1) * 1e3;
}

// One game frame (nothing drawn) of a challenge, its rounds spawning and the AI racing; and the same with
// both copies of the split screen.
BENCHMARK_CAPTURE(GameFrames, PullRadishesChallenge, kPullRadishes, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, PullRadishesTwoPlayer, kPullRadishes, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, HotpotChallenge, kHotpot, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, HotpotTwoPlayer, kHotpot, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, CatchFruitChallenge, kCatchFruit, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, CatchFruitTwoPlayer, kCatchFruit, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, SwipeCutChallenge, kSwipeCut, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, SwipeCutTwoPlayer, kSwipeCut, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, KnifeRowChallenge, kKnifeRow, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, KnifeRowTwoPlayer, kKnifeRow, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, PlatingChallenge, kPlating, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, PlatingTwoPlayer, kPlating, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, SandwichChallenge, kSandwich, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, SandwichTwoPlayer, kSandwich, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

BENCHMARK_CAPTURE(GameFrames, PopcornChallenge, kPopcorn, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(GameFrames, PopcornTwoPlayer, kPopcorn, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

// Popcorn with the most kernels: both halves' last rounds poured (fifty each, a hundred bodies), the player
// having played there by touch; the kernels are stirred every half second (between timed frames) so that
// they keep colliding instead of falling asleep.
void PopcornMostKernels(benchmark::State& state) {
  using Pantrovia::LittleGame::BaoMiHua::BaoMiHuaManager;
  auto driver = InTheGame(state, kPopcorn, "two");
  if (!driver) return;
  auto copies = [] { return clay::Object::FindObjectsOfType<BaoMiHuaManager>(); };
  auto lastRound = [&] {
    auto all = copies();
    return all.size() == 2 && std::all_of(all.begin(), all.end(), [](BaoMiHuaManager* g) {
             return g->Round() == int(g->RoundCornCount.size()) - 1 &&
                    int(g->Corns().size()) == g->RoundCornCount.back();
           });
  };
  for (int i = 0; i < 400 && !lastRound(); ++i) driver->Execute("play 6");
  if (!lastRound()) return state.SkipWithError("the last rounds were never poured");
  std::vector<double> times;
  int kernels = 0, frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0)
      for (auto* game : copies()) {
        int i = 0;
        for (auto& corn : game->Corns()) corn->AddFroce({0.03f * float(i++ % 5 - 2), 0.25f, 0});
      }
    auto t0 = Steady::now();
    driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  for (auto* game : copies()) kernels += int(game->Corns().size());
  state.counters["kernels"] = kernels;
  state.counters["frame_p50_ms"] = Percentile(times, 0.5) * 1e3;
  state.counters["frame_p99_ms"] = Percentile(times, 0.99) * 1e3;
  state.counters["frame_max_ms"] = Percentile(times, 1) * 1e3;
}
BENCHMARK(PopcornMostKernels)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);
// Japanese chopping's frames at the tenth rank while a finger cuts: each copy's half is tapped (down one
// frame, up the next, between the timed frames) whenever its next line shows, so the timed frames hold
// every cut's split of the food (the cutlet's by the topology hull), the slices laid on the plates and
// the belt's moves, and nothing of a player's look.
void ChoppingFrames(benchmark::State& state, const char* goal) {
  using Pantrovia::LittleGame::RiShiLiaoLi::RiShiLiaoLiManager;
  auto driver = InTheGame(state, kChopping, goal, Pantrovia::LittleGame::LittleGameLevel::十阶);
  if (!driver) return;
  std::vector<double> times;
  std::vector<std::pair<int, int>> down;  // the fingers held down since the last frame, and where (x)
  int taps = 0, cutlets = 0;
  for (auto _ : state) {
    bool lifted = !down.empty();
    for (auto [finger, x] : down)
      driver->Execute(fmt::format("up {} {} {}", finger, x, clay::Screen::Height() * 3 / 4));
    down.clear();
    int finger = 0;
    for (auto* game : clay::Object::FindObjectsOfType<RiShiLiaoLiManager>()) {
      if (lifted) break;  // a finger lifts one frame and taps again the next
      auto* board = game->ChopControl.Get();
      if (!board || !board->LineReady() || !game->GetObject().ActiveInHierarchy()) continue;
      int w = clay::Screen::Width(), h = clay::Screen::Height();
      int x = game->PlayerCode == 1 ? w / 4 : game->PlayerCode == 2 ? 3 * w / 4 : w / 2;
      driver->Execute(fmt::format("down {} {} {}", finger, x, h * 3 / 4));
      down.emplace_back(finger++, x);
      ++taps;
      cutlets += board->CurrentFood() &&
                 board->CurrentFood()->Type == Pantrovia::LittleGame::RiShiLiaoLi::FoodType::炸猪排;
    }
    auto t0 = Steady::now();
    driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  state.counters["taps"] = taps;
  state.counters["cutlet_taps"] = cutlets;
  state.counters["frame_p50_ms"] = Percentile(times, 0.5) * 1e3;
  state.counters["frame_p99_ms"] = Percentile(times, 0.99) * 1e3;
  state.counters["frame_max_ms"] = Percentile(times, 1) * 1e3;
}
// Fifteen seconds, inside the race of ten dishes.
BENCHMARK_CAPTURE(ChoppingFrames, Challenge, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(900);
BENCHMARK_CAPTURE(ChoppingFrames, TwoPlayer, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(900);
// Conveyor cut's frames while a finger chops each item as its zone turns green (the taps between the
// timed frames): every cut splits the item's copy by the mesh cut into pieces that fall apart on the belt
// and ride on. Twenty seconds, inside the race.
void ConveyorFrames(benchmark::State& state, const char* goal) {
  using Pantrovia::LittleGame::ChuanSongDai::ChuanSongDaiManager;
  auto driver = InTheGame(state, kConveyor, goal);
  if (!driver) return;
  std::vector<double> times;
  std::vector<std::pair<int, int>> down;  // the fingers held down since the last frame, and where (x)
  int taps = 0;
  for (auto _ : state) {
    bool lifted = !down.empty();
    for (auto [finger, x] : down)
      driver->Execute(fmt::format("up {} {} {}", finger, x, clay::Screen::Height() * 3 / 4));
    down.clear();
    int finger = 0;
    for (auto* game : clay::Object::FindObjectsOfType<ChuanSongDaiManager>()) {
      if (lifted) break;  // a finger lifts one frame and taps again the next
      auto* chef = game->CharacterCtrl.Get();
      auto* zone = chef ? chef->ChuanSongDaiTrigger.Get() : nullptr;
      if (!zone || !chef->IsCanClick() || !zone->IsCanSuccess || !game->GetObject().ActiveInHierarchy())
        continue;
      int w = clay::Screen::Width(), h = clay::Screen::Height();
      int x = game->PlayerCode == 1 ? w / 4 : game->PlayerCode == 2 ? 3 * w / 4 : w / 2;
      driver->Execute(fmt::format("down {} {} {}", finger, x, h * 3 / 4));
      down.emplace_back(finger++, x);
      ++taps;
    }
    auto t0 = Steady::now();
    driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  state.counters["taps"] = taps;
  state.counters["frame_p50_ms"] = Percentile(times, 0.5) * 1e3;
  state.counters["frame_p99_ms"] = Percentile(times, 0.99) * 1e3;
  state.counters["frame_max_ms"] = Percentile(times, 1) * 1e3;
}
BENCHMARK_CAPTURE(ConveyorFrames, Challenge, "challenge")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(ConveyorFrames, TwoPlayer, "two")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

// Loading a challenge: the wall time from the loading screen's first frame to the game's first, its
// scene read and woken while the loading screen shows, against the least time that screen stays.
void GameLoad(benchmark::State& state, const Game& game) {
  double longest = 0;
  for (auto _ : state) {
    auto driver = OnTheMap(state, game, "challenge");
    if (!driver) return;
    auto scene = [&] { return json::parse(driver->Execute("step 0"))["scene"].get<std::string>(); };
    // The loading screen after the select screen's, the one before the game.
    for (int i = 0; i < 200 && scene() != "小游戏选择(暂用)"; ++i) driver->Execute("play 60");
    for (int i = 0; i < 200 && scene() != "Loading"; ++i) driver->Execute("play 60");
    if (scene() != "Loading") return state.SkipWithError("the loading screen never came");
    auto t0 = Steady::now();
    for (int i = 0; i < 60 * 60 && scene() != game.scene; ++i) driver->Step(1);
    driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    if (scene() != game.scene) return state.SkipWithError("the game never opened");
    state.SetIterationTime(s);
    longest = std::max(longest, s);
  }
  state.counters["load_max_s"] = longest;
  for (const auto& row : Pantrovia::LittleGame::LittleGames())
    if (Pantrovia::LittleGame::LittleGameMemberName(row.Type) == game.member)
      state.counters["minimum_s"] = row.LoadingSeconds;
}
BENCHMARK_CAPTURE(GameLoad, PullRadishes, kPullRadishes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(GameLoad, Hotpot, kHotpot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(GameLoad, Chopping, kChopping)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The split screen drawn at 1280 x 720: both halves' cameras, both overlays and the display.
void TwoPlayerDraw(benchmark::State& state, const Game& game) {
  auto driver = InTheGame(state, game, "two");
  if (!driver) return;
  TimeFirstDrawing(state);
  std::vector<double> times;
  for (auto _ : state) {
    driver->Step(1);
    auto t0 = Steady::now();
    auto drawn = clay::Graphics::Draw(true);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
  }
  state.counters["draw_p50_ms"] = Percentile(times, 0.5) * 1e3;
  state.counters["draw_p99_ms"] = Percentile(times, 0.99) * 1e3;
}
BENCHMARK_CAPTURE(TwoPlayerDraw, PullRadishes, kPullRadishes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Hotpot, kHotpot)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Conveyor, kConveyor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, CatchFruit, kCatchFruit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, SwipeCut, kSwipeCut)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, KnifeRow, kKnifeRow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Plating, kPlating)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Popcorn, kPopcorn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Sandwich, kSandwich)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(TwoPlayerDraw, Chopping, kChopping)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
