// The cook challenge's cost: a game frame while the player cooks against the computer chef (the kitchen,
// the cook timer and the opponent filmed at its cart), a frame of the opening on the stage, and the stage
// drawn at 1280 x 720 with its spotlights, its mask and both cooks.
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
#include "engine/scene/scene.h"
#include "game/cook/challenge/cook_challenge_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using json = nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

constexpr const char* kStage = "(厨师挑战)厨师挑战2级";

using Pantrovia::Bench::Percentile;
using Pantrovia::Bench::TimeFirstDrawing;

std::string Stage() {
  auto* m = Pantrovia::Cook::CookChallengeManager::Current();
  return m ? m->Stage() : std::string();
}

/// A player past the first day on the challenge's stage, come from the restaurant, with the challenge as
/// the built-in player's goal; null (the benchmark skipped) when it cannot get there. The stage is
/// loaded as the select screen loads it, behind the loading screen, and each frame of the loading screen
/// is drawn as a window draws it.
std::unique_ptr<Pantrovia::Drive::Driver> OnTheStage(benchmark::State& state) {
  auto driver = Pantrovia::Bench::StartPastTheLessons(state, "challenge/challenge.scene", "challenge");
  if (!driver) return nullptr;
  auto run = [&](const std::string& line) { return json::parse(driver->Execute(line)); };
  PlayerStorageData::SetLastProjectSceneName("西式餐厅内景");
  Pantrovia::SceneLoadingManager::LoadScene(kStage);
  run("goal challenge");
  for (int i = 0; i < 60 * 30 && run("step 0")["scene"] != kStage; ++i) {
    driver->Step(1);
    if (clay::Graphics::Attached() && run("step 0")["scene"] != kStage) clay::Graphics::Draw(true);
  }
  if (run("step 0")["scene"] != kStage) return state.SkipWithError("the stage never opened"), nullptr;
  return driver;
}

/// A game frame (nothing drawn) `stage` of the challenge: "opening" at once, "cooking" with the player's
/// slip taken and a step under way.
void ChallengeFrames(benchmark::State& state, const char* stage) {
  auto driver = OnTheStage(state);
  if (!driver) return;
  if (std::string(stage) == "cooking") {
    for (int i = 0; i < 60 && Stage() != "cooking"; ++i) driver->Execute("step 30");
    driver->Execute("step 90");
    // The dish's slip taken by a tap: the opponent cooks at its cart in its window, the timer counts.
    json targets = json::parse(driver->Execute("targets"))["targets"];
    for (auto& t : targets)
      if (t["path"].get<std::string>().find("/Items/") != std::string::npos) {
        int x = t["x"].get<int>() + t["w"].get<int>() / 2, y = t["y"].get<int>() + t["h"].get<int>() / 2;
        driver->Execute(fmt::format("down 1 {} {}", x, y));
        driver->Execute("step 2");
        driver->Execute(fmt::format("up 1 {} {}", x, y));
        break;
      }
    driver->Execute("step 120");
    if (Stage() != "cooking") return state.SkipWithError("the cooking never began");
  } else {
    driver->Execute("step 420");
  }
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
BENCHMARK_CAPTURE(ChallengeFrames, Opening, "opening")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(ChallengeFrames, Cooking, "cooking")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

// The stage drawn at 1280 x 720 during the opening: the curtain, the kitchen, the cart, the spotlights'
// beams and dust, the mask, both cooks.
void StageDraw(benchmark::State& state) {
  auto driver = OnTheStage(state);
  if (!driver) return;
  driver->Execute("step 480");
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
BENCHMARK(StageDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
