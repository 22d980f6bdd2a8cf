/*
 * Takes a benchmark from a bare process to a game standing at its title. StartPastTheLessons looks
 * up the content folder, empties a data folder for this run, starts the driver, steps it until the
 * title scene is in and then writes the progress flags through the static player storage. A
 * failure is recorded on the benchmark state as a skip and returned as null, so a caller must test
 * the pointer before its timing loop.
 */
#include "bench_support.h"

#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/graphics/graphics.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Bench {

std::filesystem::path BakedContent(const std::filesystem::path& probe) {
  // The variable's value is returned as it stands, without a look for `probe` inside it.
  if (const char* c = std::getenv("PANTROVIA_CONTENT")) return c;
  // The walk ends before the root folder, so a build folder directly under the root is not found.
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (std::filesystem::exists(p / "build/baked" / probe)) return p / "build/baked";
  return {};
}

// Taken by value because the sort reorders it; the caller's list keeps the order of its frames.
double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // The index is cut to a whole number and held to the last element: of 600 times, 0.99 picks
  // index 594, and 1 would give 600 but is held to 599, the longest.
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void TimeFirstDrawing(benchmark::State& state) {
  auto t0 = std::chrono::steady_clock::now();
  clay::GraphicsStats drawn = clay::Graphics::Draw(true);
  // Read before the counters and the printing, so neither is part of the time.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  state.counters["first_draw_ms"] = ms;
  state.counters["first_draw_states"] = drawn.statesMet;
  fmt::print(
      stderr,
      "the scene's first drawing {:.1f} ms: {} states met first ({:.1f} ms; the slowest {:.1f} ms, {}), {} "
      "programs built, {} buffers made, {:.1f} MiB uploaded\n",
      ms, drawn.statesMet, drawn.statesMetMs, drawn.slowestStateMs, drawn.slowestState, drawn.programsBuilt,
      drawn.buffersMade, double(drawn.uploadedBytes) / (1024.0 * 1024.0));
}

std::unique_ptr<Drive::Driver> StartPastTheLessons(benchmark::State& state,
                                                   const std::filesystem::path& probe, const char* tag) {
  using Data::StorageData::PlayerStorageData;
  auto content = BakedContent(probe);
  if (content.empty()) return state.SkipWithError("no baked content: build and bake"), nullptr;
  auto data = std::filesystem::temp_directory_path() / fmt::format("pantrovia-bench-{}-{}", tag, ::getpid());
  // A folder left under the same tag and process id would bring its old save into this run.
  std::filesystem::remove_all(data);
  clay::SceneManager::ResetRegistry();
  Host::Options options;
  options.contentDir = content.string();
  options.dataDir = data.string();
  options.width = 1280;
  options.height = 720;
  auto driver = std::make_unique<Drive::Driver>(options);
  std::string error;
  if (!driver->Start(error)) return state.SkipWithError(error.c_str()), nullptr;
  // One frame a step, at most 1800 of them, so a title that does not come in cannot hang the
  // benchmark.
  for (int i = 0; i < 1800 && nlohmann::json::parse(driver->Execute("step 1"))["scene"] != "欢迎场景"; ++i) {
  }
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
  return driver;
}

}  // namespace Pantrovia::Bench
