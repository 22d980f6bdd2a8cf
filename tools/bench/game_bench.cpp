// The whole game as the driver runs it, drawn by the headless context at 1280 x 720: launch to the first
// drawn frame; a five-star restaurant in service, its game work per frame and its drawing; the kitchen with
// a step running; and how fast the driver plays without drawing. The baked content comes from
// PANTROVIA_CONTENT or the first build/baked found from the working folder upwards.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver.h"
#include "engine/base/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/render/device.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"

namespace {

using nlohmann::json;
using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

std::filesystem::path BakedContent() {
  if (const char* c = std::getenv("PANTROVIA_CONTENT")) return c;
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    if (std::filesystem::exists(p / "build/baked/restaurant/西式餐厅内景.scene")) return p / "build/baked";
  return {};
}

/// One run of the game in a fresh data folder, steered as the play tests steer it.
class Game {
 public:
  ~Game() {
    clay::Clock::SetTimeScale(1);
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  /// Starts the driver; false with `error` set when it cannot.
  bool Start(const std::string& name, std::string& error) {
    std::filesystem::path content = BakedContent();
    if (content.empty()) {
      error = "no baked content: build and bake, or set PANTROVIA_CONTENT";
      return false;
    }
    auto data =
        std::filesystem::temp_directory_path() / fmt::format("pantrovia-bench-{}-{}", name, ::getpid());
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    options.width = 1280;
    options.height = 720;
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    return driver->Start(error);
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; i += 10) {
      if (done()) return true;
      driver->Step(10);
    }
    return done();
  }
  std::optional<std::pair<int, int>> Target(const std::string& part) {
    json all = Run("targets");
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().find(part) != std::string::npos)
        return std::pair{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                         int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  /// Taps the target whose path holds `part` once it has come to rest; false when none shows.
  bool Tap(const std::string& part, int waitFrames = 300) {
    if (!StepUntil([&] { return Target(part).has_value(); }, waitFrames)) return false;
    driver->Step(30);
    auto at = Target(part);
    if (!at) return false;
    Run(fmt::format("down 1 {} {}", at->first, at->second));
    driver->Step(2);
    Run(fmt::format("up 1 {} {}", at->first, at->second));
    driver->Step(2);
    return true;
  }
  bool ToTitle() {
    return StepUntil([&] { return Run("step 0")["scene"] == "欢迎场景"; }, 1800);
  }
  bool Load(const std::string& scene) {
    clay::SceneManager::LoadScene(scene);
    return StepUntil([&] { return Run("step 0")["scene"] == scene; }, 240);
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

/// The groups that sat down at their table and wait for a tap.
size_t SeatedGroups(const Pantrovia::OrderCustomerManager& flow) {
  size_t n = 0;
  for (Pantrovia::DeskIndex index : flow.CurrentInDeskLists)
    if (auto* group = flow.DeskOf(index); group && group->Deskcontrol && group->Deskcontrol->IsColliderOpen())
      ++n;
  return n;
}

/// A five-star restaurant past its tutorials, its menu confirmed, with every table taken (or after a
/// minute of guests walking in); empty with `error` set when it does not get there.
std::unique_ptr<Game> FullRestaurant(std::string& error) {
  using Pantrovia::RestaurantManager;
  using Pantrovia::Data::StorageData::PlayerStorageData;
  auto game = std::make_unique<Game>();
  if (!game->Start("restaurant", error)) return nullptr;
  if (!game->ToTitle()) return error = "the title never showed", nullptr;
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  auto record = PlayerStorageData::WesternRestaurantData();
  record->RestaurantLevel = Pantrovia::RestaurantLevel::五星;
  PlayerStorageData::SetWesternRestaurantData(record);
  if (!game->Load("西式餐厅内景")) return error = "the restaurant never opened", nullptr;
  if (!game->StepUntil(
          [] { return RestaurantManager::Instance() && RestaurantManager::Instance()->Stage() == "开场"; },
          240))
    return error = "the day never opened", nullptr;
  auto* day = RestaurantManager::Instance();
  game->Tap("Canvas/Skip");  // the opening talk
  if (!game->StepUntil([&] { return day->Stage() == "菜单"; }, 600)) return error = "no menu", nullptr;
  game->Tap("Cards/Dish1");
  game->driver->Step(20);
  game->Tap("Cards/Dish2");
  game->driver->Step(20);
  game->Tap("Show/Confirm");
  if (!game->StepUntil([&] { return day->Stage() == "营业"; }, 300))
    return error = "the service never opened; stage " + day->Stage(), nullptr;
  auto* flow = day->OrderCustomerManager.Get();
  game->StepUntil([&] { return SeatedGroups(*flow) >= flow->Desks().size(); }, 60 * 60);
  return game;
}

/// The kitchen on its own with the order's first step running, reached by taps on the slip and the card.
std::unique_ptr<Game> KitchenWithAStep(std::string& error) {
  auto game = std::make_unique<Game>();
  if (!game->Start("kitchen", error)) return nullptr;
  if (!game->ToTitle()) return error = "the title never showed", nullptr;
  clay::SceneManager::LoadScene("Kitchen");
  game->StepUntil([&] { return clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>() != nullptr; },
                  240);
  auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
  if (!tryOut) return error = "the kitchen never opened", nullptr;
  // The scene's own order opens its step line by itself; otherwise its slip on the board is tapped.
  game->driver->Step(90);
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto lineOpen = [&] { return board && board->CurentOrder && board->CurentOrder->Order; };
  if (!lineOpen()) {
    if (!game->Tap("Items/汉堡薯条")) return error = "no order slip", nullptr;
    game->driver->Step(90);
  }
  if (!lineOpen()) return error = "the slip opened no line", nullptr;
  auto steps = board->CurentOrder->Order->GetCookableSteps();
  if (steps.empty()) return error = "the line has no step to cook", nullptr;
  if (!game->Tap("Steps/" + steps.front()->Step()->StepName)) return error = "no step card", nullptr;
  game->driver->Step(60);
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  if (!kitchen || kitchen->StepInfos().empty()) return error = "the step never started", nullptr;
  return game;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void ReportMs(benchmark::State& state, const std::string& what, const std::vector<double>& seconds) {
  state.counters[what + "_p50_ms"] = Percentile(seconds, 0.50) * 1e3;
  state.counters[what + "_p99_ms"] = Percentile(seconds, 0.99) * 1e3;
  state.counters[what + "_max_ms"] = Percentile(seconds, 1.0) * 1e3;
}

/// Times drawing the screen, a game frame between each two drawings, and counts the last one's calls.
/// With PANTROVIA_SHOTS naming a folder, the scene measured is also saved there as `name`.png.
void DrawFrames(benchmark::State& state, Game& game, const std::string& name) {
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    game.Run(fmt::format("shot {}/bench_{}.png", shots, name));
  std::vector<double> times;
  clay::GraphicsStats stats;
  for (auto _ : state) {
    game.driver->Step(1);
    auto t0 = Steady::now();
    stats = clay::Graphics::Draw(true);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  ReportMs(state, "draw", times);
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = double(stats.triangles);
  auto* device = clay::Graphics::GetDevice();
  state.counters["software"] = device && device->Software() ? 1 : 0;
}

// From nothing to the first drawn frame: the drawing context, the game's start (types, content, the first
// scene's load) and one frame, drawn. Each repetition is a launch of its own in this process.
void BM_LaunchToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto t0 = Steady::now();
    auto game = std::make_unique<Game>();
    std::string error;
    if (!game->Start("launch", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    game->driver->Step(1);
    clay::Graphics::Draw(true);
    state.SetIterationTime(Seconds(Steady::now() - t0).count());
  }
}
BENCHMARK(BM_LaunchToFirstDrawnFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

// A game frame in the full five-star restaurant with the screen not drawn: input, updates, routines,
// tweens, animation, physics, navigation and sound. Each iteration is one 1/60 s frame.
void BM_RestaurantGameFrame(benchmark::State& state) {
  std::string error;
  auto game = FullRestaurant(error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto* flow = Pantrovia::RestaurantManager::Instance()->OrderCustomerManager.Get();
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = Steady::now();
    game->driver->Step(1);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  ReportMs(state, "frame", times);
  // The part of a frame that draws the texture cameras game logic reads (the screen is not drawn).
  std::vector<double> textures;
  for (int i = 0; i < 60; ++i) {
    auto t0 = Steady::now();
    auto drawn = clay::Graphics::Draw(false);
    textures.push_back(Seconds(Steady::now() - t0).count());
    state.counters["texture_draw_calls"] = drawn.drawCalls;
  }
  state.counters["texture_cameras_p50_ms"] = Percentile(textures, 0.5) * 1e3;
  state.counters["tables"] = double(flow->Desks().size());
  state.counters["seated_groups"] = double(SeatedGroups(*flow));
  state.counters["customers"] =
      double(clay::Object::FindObjectsOfType<Pantrovia::OrderCustomerControl>().size());
}
BENCHMARK(BM_RestaurantGameFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_RestaurantDraw(benchmark::State& state) {
  std::string error;
  auto game = FullRestaurant(error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, *game, "restaurant");
}
BENCHMARK(BM_RestaurantDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_KitchenDraw(benchmark::State& state) {
  std::string error;
  auto game = KitchenWithAStep(error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, *game, "kitchen");
}
BENCHMARK(BM_KitchenDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// The driver playing the full restaurant without drawing the screen: each iteration is one simulated
// second (60 frames); `times_real_time` is simulated seconds per real second.
void BM_DriverWithoutDrawing(benchmark::State& state) {
  std::string error;
  auto game = FullRestaurant(error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  double real = 0;
  for (auto _ : state) {
    auto t0 = Steady::now();
    game->driver->Step(60);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    real += s;
  }
  state.counters["times_real_time"] = real > 0 ? double(state.iterations()) / real : 0;
}
BENCHMARK(BM_DriverWithoutDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
