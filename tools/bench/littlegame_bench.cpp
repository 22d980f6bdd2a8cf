// The mini-games' cost: a game frame of pull radishes while its race runs (its spawns, items, the AI's
// bar, the overlay), with one copy and with both copies of the split screen, and the split screen drawn.
// The built-in player takes a new save from the map into the garden, as a child does.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "driver.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using json = nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

std::filesystem::path Content() {
  if (const char* c = std::getenv("PANTROVIA_CONTENT")) return c;
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (std::filesystem::exists(p / "build/baked/littlegame/拔萝卜")) return p / "build/baked";
  return {};
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

/// A game in pull radishes' garden in `mode`, its tutorial behind it, the race running; null (the
/// benchmark skipped) when it cannot get there.
std::unique_ptr<Pantrovia::Drive::Driver> InTheGarden(benchmark::State& state, Pantrovia::GameMode mode,
                                                      const char* goal) {
  auto content = Content();
  if (content.empty()) return state.SkipWithError("no baked content: build and bake"), nullptr;
  auto data = std::filesystem::temp_directory_path() / fmt::format("pantrovia-bench-radishes-{}", ::getpid());
  std::filesystem::remove_all(data);
  clay::SceneManager::ResetRegistry();
  Pantrovia::Host::Options options;
  options.contentDir = content.string();
  options.dataDir = data.string();
  options.width = 1280;
  options.height = 720;
  auto driver = std::make_unique<Pantrovia::Drive::Driver>(options);
  std::string error;
  if (!driver->Start(error)) return state.SkipWithError(error.c_str()), nullptr;
  auto run = [&](const std::string& line) { return json::parse(driver->Execute(line)); };
  for (int i = 0; i < 1800 && run("step 1")["scene"] != "欢迎场景"; ++i) {
  }
  // A player past the restaurant's first day, who has played the tutorial and the nine other games.
  PlayerStorageData::SetIsFirstEnterGame(false);
  auto progress = std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
      Pantrovia::Data::Guid::GuideEnded{});
  PlayerStorageData::SetRestaurantProgressGuidData(progress);
  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(western);
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  auto games = PlayerStorageData::LittleGameData();
  games->IsEnterBaLuoBo = true;
  games->UsedLittleGameTypeName = {"爆米花",       "日式料理", "食物摆盘", "接水果", "切蔬菜",
                                   "传送带切东西", "做三明治", "火锅",     "切萝卜"};
  PlayerStorageData::SetLittleGameData(games);
  clay::SceneManager::LoadScene("Pantrovia欢迎场景");
  Pantrovia::CookGameStartManager::Instance()->CurrentMode = mode;
  run(fmt::format("goal littlegame 拔萝卜大赛 {}", goal));
  for (int i = 0; i < 200 && run("step 0")["scene"] != "(副本)拔萝卜"; ++i) run("play 60");
  if (run("step 0")["scene"] != "(副本)拔萝卜")
    return state.SkipWithError("the garden never opened"), nullptr;
  // Past the name show and, in two-player mode, both tutorials: the rounds are spawning.
  run("play 900");
  return driver;
}

void GameFrames(benchmark::State& state, Pantrovia::GameMode mode, const char* goal) {
  auto driver = InTheGarden(state, mode, goal);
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

// One game frame (nothing drawn) of pull radishes' challenge, its rounds spawning and the AI racing.
void BM_PullRadishesGameFrame(benchmark::State& state) {
  GameFrames(state, Pantrovia::GameMode::挑战模式, "challenge");
}
BENCHMARK(BM_PullRadishesGameFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The same with both copies of the split screen.
void BM_PullRadishesTwoPlayerGameFrame(benchmark::State& state) {
  GameFrames(state, Pantrovia::GameMode::双人模式, "two");
}
BENCHMARK(BM_PullRadishesTwoPlayerGameFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

// The split screen drawn at 1280 x 720: both halves' cameras, both overlays and the display.
void BM_PullRadishesTwoPlayerDraw(benchmark::State& state) {
  auto driver = InTheGarden(state, Pantrovia::GameMode::双人模式, "two");
  if (!driver) return;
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
BENCHMARK(BM_PullRadishesTwoPlayerDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
