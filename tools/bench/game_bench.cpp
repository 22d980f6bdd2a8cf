// The whole game as the driver runs it, drawn by the headless context at 1280 x 720: launch to the first
// drawn frame; a five-star restaurant in service, its game work per frame and its drawing; the kitchen with
// a step running; the inn's dining room and kitchen drawn the same way; and how fast the driver plays
// without drawing. The baked content comes from
// PANTROVIA_CONTENT or the first build/baked found from the working folder upwards.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <typeindex>
#include <vector>

#include "bench_support.h"
#include "driver.h"
#include "engine/assets/mesh_data.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm_data.h"
#include "engine/base/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/render/device.h"
#include "engine/render/texture_census.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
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
  /// Plays `frames` frames: drawn and timed one by one through `drawnFrame` where it is set (as a window
  /// draws every frame), else with nothing drawn.
  void Step(int frames) {
    if (!drawnFrame) return driver->Step(frames);
    for (int i = 0; i < frames; ++i) drawnFrame();
  }
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; i += 10) {
      if (done()) return true;
      Step(10);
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
    Step(30);
    auto at = Target(part);
    if (!at) return false;
    Run(fmt::format("down 1 {} {}", at->first, at->second));
    Step(2);
    Run(fmt::format("up 1 {} {}", at->first, at->second));
    Step(2);
    return true;
  }
  std::string Scene() {
    auto* scene = clay::SceneManager::ActiveScene();
    return scene ? scene->Name() : std::string();
  }
  bool ToTitle() {
    return StepUntil([&] { return Run("step 0")["scene"] == "欢迎场景"; }, 1800);
  }
  bool Load(const std::string& scene) {
    clay::SceneManager::LoadScene(scene);
    return StepUntil([&] { return Run("step 0")["scene"] == scene; }, 240);
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
  std::function<void()> drawnFrame;
};

/// The groups that sat down at their table and wait for a tap.
size_t SeatedGroups(const Pantrovia::OrderCustomerManager& flow) {
  size_t n = 0;
  for (Pantrovia::DeskIndex index : flow.CurrentInDeskLists)
    if (auto* group = flow.DeskOf(index); group && group->Deskcontrol && group->Deskcontrol->IsColliderOpen())
      ++n;
  return n;
}

/// Makes the save a five-star restaurant's past the chef editor and its tutorials, as a player on a later
/// day has it.
void FiveStarSave() {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  PlayerStorageData::SetIsFirstEnterGame(false);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  auto record = PlayerStorageData::WesternRestaurantData();
  record->RestaurantLevel = Pantrovia::RestaurantLevel::五星;
  PlayerStorageData::SetWesternRestaurantData(record);
}

/// In the restaurant just loaded: skips the opening talk, picks two dishes and confirms the menu by taps,
/// so the service opens; false with `error` set when it does not.
bool OpenTheDay(Game& game, std::string& error) {
  using Pantrovia::RestaurantManager;
  if (!game.StepUntil(
          [] { return RestaurantManager::Instance() && RestaurantManager::Instance()->Stage() == "开场"; },
          240))
    return error = "the day never opened", false;
  auto* day = RestaurantManager::Instance();
  game.Tap("Canvas/Skip");  // the opening talk
  if (!game.StepUntil([&] { return day->Stage() == "菜单"; }, 600)) return error = "no menu", false;
  game.Tap("Cards/Dish1");
  game.Step(20);
  game.Tap("Cards/Dish2");
  game.Step(20);
  game.Tap("Show/Confirm");
  if (!game.StepUntil([&] { return day->Stage() == "营业"; }, 300))
    return error = "the service never opened; stage " + day->Stage(), false;
  return true;
}

/// Waits up to a minute of guests walking in for every table of the day's room to be taken.
void EveryTableTaken(Game& game) {
  auto* flow = Pantrovia::RestaurantManager::Instance()->OrderCustomerManager.Get();
  game.StepUntil([&] { return SeatedGroups(*flow) >= flow->Desks().size(); }, 60 * 60);
}

/// A five-star restaurant past its tutorials, its menu confirmed, with every table taken (or after a
/// minute of guests walking in); empty with `error` set when it does not get there.
std::unique_ptr<Game> FullRestaurant(std::string& error) {
  auto game = std::make_unique<Game>();
  if (!game->Start("restaurant", error)) return nullptr;
  if (!game->ToTitle()) return error = "the title never showed", nullptr;
  FiveStarSave();
  if (!game->Load("西式餐厅内景")) return error = "the restaurant never opened", nullptr;
  if (!OpenTheDay(*game, error)) return nullptr;
  EveryTableTaken(*game);
  return game;
}

/// The five-star inn in service with every table taken (or after a minute of guests walking in): from a
/// save whose inn, built on the map, has five stars as the diner has, the built-in player taps the inn, its
/// package comes from the game's own server, and the player opens the inn's day in its room (within six
/// minutes of game time); empty with `error` set when it does not get there.
std::unique_ptr<Game> FullInn(std::string& error) {
  using Pantrovia::RestaurantManager;
  using Pantrovia::Data::StorageData::PlayerStorageData;
  auto game = std::make_unique<Game>();
  if (!game->Start("inn", error)) return nullptr;
  if (!game->ToTitle()) return error = "the title never showed", nullptr;
  FiveStarSave();
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  auto inn = PlayerStorageData::JapaneseRestaurantData();
  inn->BuildingState = Pantrovia::BuildingState::已解锁;
  inn->RestaurantLevel = Pantrovia::RestaurantLevel::五星;
  PlayerStorageData::SetJapaneseRestaurantData(inn);
  if (!game->Load(Pantrovia::ProjectSceneNames::Pantrovia欢迎场景))
    return error = "the map never opened", nullptr;
  game->Run("goal restaurant 日式");
  auto serving = [] {
    auto* day = RestaurantManager::Instance();
    return day && day->RestaurantType == Pantrovia::RestaurantType::日式 && day->Stage() == "营业";
  };
  for (int played = 0; played < 6 * 60 * 60 && !serving(); played += 60) game->Run("play 60");
  if (!serving()) return error = "the inn's service never opened", nullptr;
  EveryTableTaken(*game);
  return game;
}

/// A restaurant's kitchen on its own (the stand-alone `scene`) with the order's first step running,
/// reached by taps on the slip and the card.
std::unique_ptr<Game> KitchenWithAStep(const char* scene, std::string& error) {
  auto game = std::make_unique<Game>();
  if (!game->Start("kitchen", error)) return nullptr;
  if (!game->ToTitle()) return error = "the title never showed", nullptr;
  clay::SceneManager::LoadScene(scene);
  game->StepUntil([&] { return clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>() != nullptr; },
                  240);
  auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
  if (!tryOut) return error = "the kitchen never opened", nullptr;
  // The scene's own order opens its step line by itself; otherwise its slip on the board is tapped.
  game->driver->Step(90);
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto lineOpen = [&] { return board && board->CurentOrder && board->CurentOrder->Order; };
  if (!lineOpen()) {
    if (!game->Tap("Items/" + tryOut->DishName)) return error = "no order slip", nullptr;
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
std::unique_ptr<Game> WesternKitchenWithAStep(std::string& error) {
  return KitchenWithAStep("Kitchen", error);
}
std::unique_ptr<Game> InnKitchenWithAStep(std::string& error) {
  return KitchenWithAStep("InnKitchen", error);
}

/// The game `route` sets up, or null once the benchmark is skipped with the reason it could not.
std::unique_ptr<Game> Reach(benchmark::State& state, std::unique_ptr<Game> (*route)(std::string&)) {
  std::string error;
  auto game = route(error);
  if (!game) state.SkipWithError(error.c_str());
  return game;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

/// The calling thread's CPU time in seconds: on a loaded machine, what a frame's work costs on its own.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// The CPU time of every thread of the process, the rasteriser's workers included: what a drawing costs
/// the machine as a whole, which a busy machine's load changes far less than the wall time.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void ReportMs(benchmark::State& state, const std::string& what, const std::vector<double>& seconds) {
  state.counters[what + "_p50_ms"] = Percentile(seconds, 0.50) * 1e3;
  state.counters[what + "_p99_ms"] = Percentile(seconds, 0.99) * 1e3;
  state.counters[what + "_max_ms"] = Percentile(seconds, 1.0) * 1e3;
}

/// Times drawing the screen, a game frame between each two drawings, and counts the last one's calls;
/// the scene's first drawing is timed apart. With PANTROVIA_SHOTS naming a folder, the scene measured is
/// also saved there as `name`.png.
void DrawFrames(benchmark::State& state, Game& game, const std::string& name) {
  Pantrovia::Bench::TimeFirstDrawing(state);
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    game.Run(fmt::format("shot {}/bench_{}.png", shots, name));
  std::vector<double> times, cpu;
  clay::GraphicsStats stats;
  for (auto _ : state) {
    game.driver->Step(1);
    auto t0 = Steady::now();
    double c0 = ProcessCpuSeconds();
    stats = clay::Graphics::Draw(true);
    cpu.push_back(ProcessCpuSeconds() - c0);
    double s = Seconds(Steady::now() - t0).count();
    state.SetIterationTime(s);
    times.push_back(s);
  }
  ReportMs(state, "draw", times);
  state.counters["draw_cpu_p50_ms"] = Percentile(cpu, 0.5) * 1e3;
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
  auto game = Reach(state, FullRestaurant);
  if (!game) return;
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

/// A room's drawing, reached by `route`; its picture is named `name`.
void RoomDraw(benchmark::State& state, std::unique_ptr<Game> (*route)(std::string&), const char* name) {
  auto game = Reach(state, route);
  if (!game) return;
  DrawFrames(state, *game, name);
}
void BM_RestaurantDraw(benchmark::State& state) { RoomDraw(state, FullRestaurant, "restaurant"); }
void BM_KitchenDraw(benchmark::State& state) { RoomDraw(state, WesternKitchenWithAStep, "kitchen"); }
void BM_InnDraw(benchmark::State& state) { RoomDraw(state, FullInn, "inn"); }
void BM_InnKitchenDraw(benchmark::State& state) { RoomDraw(state, InnKitchenWithAStep, "inn_kitchen"); }

/// A kitchen's station seen close, as a tap on it in the row brings the camera there: the kitchen of
/// `scene` with its first step running at the board, the camera moved to station `index` of the row (0 the
/// drink station, 1 the board, 2 + the cooker's type) and come to rest, then drawn as the room cases are.
void KitchenStationDraw(benchmark::State& state, const char* scene, int index) {
  std::string error;
  auto game = KitchenWithAStep(scene, error);
  if (!game) return state.SkipWithError(error.c_str());
  auto* row = Pantrovia::Cook::CookAreaController::Instance();
  if (!row || index >= int(row->CookPlaceList.size()) || !row->CookPlaceList[size_t(index)])
    return state.SkipWithError("the kitchen has no such station");
  auto* place = row->CookPlaceList[size_t(index)].Get();
  row->FocusOnCookPlace(place, false, nullptr, true);
  game->StepUntil([] { return !Pantrovia::Cook::KitchenCamera::IsMoving(); }, 120);
  game->driver->Step(30);
  if (row->CurrentPlaceIndex() != index)
    return state.SkipWithError(
        fmt::format("the camera stopped at station {}", row->CurrentPlaceIndex()).c_str());
  state.counters["station_state"] = double(int(place->CurrentState));
  DrawFrames(state, *game, fmt::format("{}_station{}", scene, index));
}
// The Western kitchen's row, then the inn's: the drink station, the board, the pot, the iron plate, the
// fryer, the oven.
BENCHMARK_CAPTURE(KitchenStationDraw, Drinks, "Kitchen", 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, Board, "Kitchen", 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, Pot, "Kitchen", 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, IronPlate, "Kitchen", 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, Fryer, "Kitchen", 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, Oven, "Kitchen", 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnDrinks, "InnKitchen", 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnBoard, "InnKitchen", 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnPot, "InnKitchen", 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnIronPlate, "InnKitchen", 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnFryer, "InnKitchen", 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(KitchenStationDraw, InnOven, "InnKitchen", 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_RestaurantDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_KitchenDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_InnDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_InnKitchenDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Two ways of drawing one scene, timed in turns so a change of the machine's load falls on both alike:
// each iteration steps the game a frame and draws it each way, after `setWay(way)` has set that way up;
// way 0 gives the benchmark its iteration time.
struct InTurns {
  std::vector<double> wall[2], thread[2], process[2];
};

InTurns DrawInTurns(benchmark::State& state, Game& game, const std::function<void(int way)>& setWay) {
  InTurns t;
  for (auto _ : state) {
    for (int way = 0; way < 2; ++way) {
      setWay(way);
      game.driver->Step(1);
      auto t0 = Steady::now();
      double c0 = ProcessCpuSeconds(), d0 = ThreadCpuSeconds();
      clay::Graphics::Draw(true);
      t.thread[way].push_back(ThreadCpuSeconds() - d0);
      t.process[way].push_back(ProcessCpuSeconds() - c0);
      double s = Seconds(Steady::now() - t0).count();
      t.wall[way].push_back(s);
      if (way == 0) state.SetIterationTime(s);
    }
  }
  return t;
}

// The dining room's screen blur: the full restaurant drawn with the blur on through the kitchen's mask and
// with it off, in turns, so a change of the machine's load falls on both alike. `blur_ms` is what the blur
// adds to a drawing at its median.
void BM_ScreenBlurDraw(benchmark::State& state) {
  auto game = Reach(state, FullRestaurant);
  auto* rig = game ? clay::Object::FindObjectOfType<Pantrovia::RestaurantCameraControl>() : nullptr;
  if (!game || !rig || !rig->BlurEffect) {
    if (game) state.SkipWithError("no blur on the restaurant's camera");
    return;
  }
  rig->SetCookBlur();
  game->driver->Step(1);
  clay::Graphics::Draw(true);
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    game->Run(fmt::format("shot {}/bench_blur.png", shots));
  InTurns t = DrawInTurns(state, *game, [&](int way) { rig->BlurEffect->SetEnabled(way == 0); });
  ReportMs(state, "blurred", t.wall[0]);
  ReportMs(state, "sharp", t.wall[1]);
  state.counters["blur_ms"] = (Percentile(t.wall[0], 0.5) - Percentile(t.wall[1], 0.5)) * 1e3;
}
BENCHMARK(BM_ScreenBlurDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The full restaurant drawn with and without its anti-aliasing (FXAA on the software device), in turns,
// so a change of the machine's load falls on both alike. `smoothing_ms` is what the smoothing adds to a
// drawing at its median; `smoothing_cpu_ms` the same in CPU time over every thread of the process.
void BM_SmoothingDraw(benchmark::State& state) {
  auto game = Reach(state, FullRestaurant);
  auto* device = game ? clay::Graphics::GetDevice() : nullptr;
  if (!game || !device) {
    if (game) state.SkipWithError("no drawing device");
    return;
  }
  const clay::render::Quality shipped = device->GetQuality();
  clay::render::Quality plain = shipped;
  plain.fxaa = false;
  plain.msaaSamples = 0;
  InTurns t = DrawInTurns(state, *game, [&](int way) { device->SetQuality(way == 0 ? shipped : plain); });
  device->SetQuality(shipped);
  auto& times = t.wall;
  auto& cpu = t.process;
  ReportMs(state, "smoothed", times[0]);
  ReportMs(state, "plain", times[1]);
  state.counters["smoothing_ms"] = (Percentile(times[0], 0.5) - Percentile(times[1], 0.5)) * 1e3;
  state.counters["smoothed_cpu_p50_ms"] = Percentile(cpu[0], 0.5) * 1e3;
  state.counters["smoothing_cpu_ms"] = (Percentile(cpu[0], 0.5) - Percentile(cpu[1], 0.5)) * 1e3;
}
BENCHMARK(BM_SmoothingDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// Each way's times of a drawing in turns: `{way}_p50/p99/max_ms` (wall), `{way}_thread_p50_ms` (the
// drawing thread's CPU), `{way}_all_p50_ms` (every thread's), and `{change}_ms`, `{change}_thread_ms`,
// `{change}_all_ms`: what way 0 changes at the median.
void ReportInTurns(benchmark::State& state, const InTurns& t, const std::array<const char*, 2>& ways,
                   const char* change) {
  for (int way = 0; way < 2; ++way) {
    ReportMs(state, ways[way], t.wall[way]);
    state.counters[fmt::format("{}_thread_p50_ms", ways[way])] = Percentile(t.thread[way], 0.5) * 1e3;
    state.counters[fmt::format("{}_all_p50_ms", ways[way])] = Percentile(t.process[way], 0.5) * 1e3;
  }
  auto delta = [](const std::vector<double>(&v)[2]) {
    return (Percentile(v[0], 0.5) - Percentile(v[1], 0.5)) * 1e3;
  };
  state.counters[fmt::format("{}_ms", change)] = delta(t.wall);
  state.counters[fmt::format("{}_thread_ms", change)] = delta(t.thread);
  state.counters[fmt::format("{}_all_ms", change)] = delta(t.process);
}

// The full restaurant drawn two ways in turns, the device's quality changed by `change(quality, way)`
// from what it ships with before each drawing, and given back after.
void QualityInTurns(benchmark::State& state, const std::array<const char*, 2>& ways, const char* change,
                    const std::function<void(clay::render::Quality&, int way)>& setWay) {
  auto game = Reach(state, FullRestaurant);
  auto* device = game ? clay::Graphics::GetDevice() : nullptr;
  if (!game || !device) {
    if (game) state.SkipWithError("no drawing device");
    return;
  }
  const clay::render::Quality shipped = device->GetQuality();
  InTurns t = DrawInTurns(state, *game, [&](int way) {
    clay::render::Quality q = shipped;
    setWay(q, way);
    device->SetQuality(q);
  });
  device->SetQuality(shipped);
  ReportInTurns(state, t, ways, change);
}

// The full restaurant drawn with its guests deformed on the CPU (the software device's way) and in the
// vertex shader, in turns, so a change of the machine's load falls on both alike. `deforming_ms` is what
// the CPU's way changes at the median: in wall time, on the drawing thread and over every thread.
void BM_DeformingDraw(benchmark::State& state) {
  QualityInTurns(state, {"cpu_way", "shader_way"}, "deforming",
                 [](clay::render::Quality& q, int way) { q.deformOnCpu = way == 0; });
}
BENCHMARK(BM_DeformingDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The full restaurant drawn with each pass handed to the rasteriser in parts as the device ships it (its
// threads fill one part while the next is set up) and whole at the pass's end, in turns. `parts_ms` is
// what the parts change at the median.
void BM_HandedOverDraw(benchmark::State& state) {
  QualityInTurns(state, {"in_parts", "whole"}, "parts", [](clay::render::Quality& q, int way) {
    if (way == 1) q.submitEveryTriangles = 0;
  });
}
BENCHMARK(BM_HandedOverDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The full restaurant drawn with the shadow lookups the device ships (on the software device two filtered
// taps, which fade an edge over two texels) and with one tap, in turns. `filter_ms` is what the shipped
// lookups cost at the median.
void BM_ShadowFilterDraw(benchmark::State& state) {
  QualityInTurns(state, {"shipped", "one_tap"}, "filter", [](clay::render::Quality& q, int way) {
    if (way == 1) q.shadowTaps = 1;
  });
}
BENCHMARK(BM_ShadowFilterDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The driver playing the full restaurant without drawing the screen: each iteration is one simulated
// second (60 frames); `times_real_time` is simulated seconds per real second.
void BM_DriverWithoutDrawing(benchmark::State& state) {
  auto game = Reach(state, FullRestaurant);
  if (!game) return;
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
BENCHMARK(BM_DriverWithoutDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

/// A frame as the player sees it: the game's work, then the screen drawn.
struct FrameTime {
  double game = 0, draw = 0;
  double gameCpu = 0;         // the game work's CPU time on the main thread
  double drawCpu = 0;         // the drawing's CPU time on the drawing thread (the rasteriser's workers aside)
  double drawProcessCpu = 0;  // the drawing's CPU time over every thread of the process
  clay::GraphicsStats drawn;  // what the drawing did, first-time work included
  bool loading = false;       // the loading screen was up at its start or its end
  bool start = false;         // the application's start: the splash and the scene that hands over
  std::string scene;
  int inScene = 0;                 // frames since its scene came in
  std::vector<std::string> reads;  // the assets read from files during its game work
};

FrameTime TimedFrame(Game& game, bool draw = true) {
  FrameTime f;
  std::string before = game.Scene();
  // Build scenes 0 and 1 are the start's: the splash shows over them, as a loading screen would.
  auto inTheStart = [] {
    auto* scene = clay::SceneManager::ActiveScene();
    return !scene || (scene->BuildIndex() >= 0 && scene->BuildIndex() < 2);
  };
  bool startedInTheStart = inTheStart();
  auto listener = clay::Resources::Read().Add(
      [&f](std::type_index, const std::string& path) { f.reads.push_back(path); });
  auto t0 = Steady::now();
  double cpu0 = ThreadCpuSeconds();
  game.driver->Step(1);
  f.gameCpu = ThreadCpuSeconds() - cpu0;
  clay::Resources::Read().Remove(listener);
  auto t1 = Steady::now();
  double drawCpu0 = ThreadCpuSeconds(), drawProcess0 = ProcessCpuSeconds();
  if (draw) f.drawn = clay::Graphics::Draw(true);
  f.drawCpu = ThreadCpuSeconds() - drawCpu0;
  f.drawProcessCpu = ProcessCpuSeconds() - drawProcess0;
  auto t2 = Steady::now();
  f.game = Seconds(t1 - t0).count();
  f.draw = Seconds(t2 - t1).count();
  f.scene = game.Scene();
  f.loading =
      before == Pantrovia::ProjectSceneNames::Loading || f.scene == Pantrovia::ProjectSceneNames::Loading;
  f.start = startedInTheStart || inTheStart();
  f.loading = f.loading || f.start;
  return f;
}

/// One change of scene through the loading screen, every frame drawn: how long the screen stayed up on the
/// game's clock, the minimum it holds for, and the wall time of the frame in which the target came in.
struct Switch {
  std::string to;
  double shownSeconds = 0, minimumSeconds = 0, activationMs = 0;
};

bool SwitchScene(Game& game, const std::string& to, std::vector<FrameTime>& frames, std::vector<Switch>& out,
                 std::string& error, bool draw = true) {
  Pantrovia::SceneLoadingManager::LoadScene(to);
  Switch sw;
  sw.to = to;
  int shown = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    FrameTime f = TimedFrame(game, draw);
    frames.push_back(f);
    if (f.scene == Pantrovia::ProjectSceneNames::Loading) {
      if (auto* loading = clay::Object::FindObjectOfType<Pantrovia::SceneLoadingManager>())
        sw.minimumSeconds = Pantrovia::SceneLoadingManager::MinimumDisplaySeconds(
            int(Pantrovia::CookGameStartManager::Instance()->CurrentMode),
            Pantrovia::SceneLoadingManager::NextScene(), loading->DayPass);
      ++shown;
      sw.activationMs = (f.game + f.draw) * 1e3;
      continue;
    }
    if (shown == 0) continue;  // the loading screen is still to come
    if (f.scene != to) return error = "the switch to " + to + " ended in " + f.scene, false;
    // The frame that brought the target in began on the loading screen.
    sw.activationMs = (f.game + f.draw) * 1e3;
    sw.shownSeconds = double(shown) / 60.0;
    out.push_back(sw);
    return true;
  }
  return error = "the loading screen for " + to + " never ended", false;
}

/// Starts `game` on a five-star save and waits for the title; false once the benchmark is skipped with the
/// reason it could not.
bool AtTheTitleWithFiveStars(benchmark::State& state, Game& game, const char* name) {
  std::string error;
  if (!game.Start(name, error) || !game.ToTitle()) {
    state.SkipWithError(error.empty() ? "the title never showed" : error.c_str());
    return false;
  }
  FiveStarSave();
  return true;
}

/// The player's route both route cases time, through the loading screens: the restaurant with its day
/// opened and `service` frames of it, the map for `onMap` frames, and the restaurant again for `after`.
bool PlayTheRoute(Game& game, bool draw, int service, int onMap, int after, std::vector<FrameTime>& frames,
                  std::vector<Switch>& switches, std::string& error) {
  auto timed = [&](int n) {
    for (int i = 0; i < n; ++i) frames.push_back(TimedFrame(game, draw));
  };
  using Pantrovia::ProjectSceneNames;
  if (!SwitchScene(game, ProjectSceneNames::西式餐厅内景, frames, switches, error, draw) ||
      !OpenTheDay(game, error))
    return false;
  timed(service);
  if (!SwitchScene(game, ProjectSceneNames::Pantrovia欢迎场景, frames, switches, error, draw)) return false;
  timed(onMap);
  if (!SwitchScene(game, ProjectSceneNames::西式餐厅内景, frames, switches, error, draw)) return false;
  timed(after);
  return true;
}

/// Each frame's place in its scene: the frames since that scene came in.
void CountFramesInScene(std::vector<FrameTime>& frames) {
  for (size_t i = 0; i < frames.size(); ++i)
    frames[i].inScene = i > 0 && frames[i - 1].scene == frames[i].scene ? frames[i - 1].inScene + 1 : 0;
}

/// A frame's times and what its drawing did for the first time, in one line.
std::string Describe(const FrameTime& f) {
  std::string first;
  if (f.drawn.uploadedBytes > 0)
    first +=
        fmt::format(", {:.1f} MiB of pictures uploaded", double(f.drawn.uploadedBytes) / (1024.0 * 1024.0));
  if (f.drawn.programsBuilt > 0) first += fmt::format(", {} shader programs built", f.drawn.programsBuilt);
  if (f.drawn.buffersMade > 0) first += fmt::format(", {} target buffers made", f.drawn.buffersMade);
  if (f.drawn.statesMet > 0)
    first +=
        fmt::format(", {} drawing states met first ({:.1f} ms; the slowest {:.1f} ms: {})", f.drawn.statesMet,
                    f.drawn.statesMetMs, f.drawn.slowestStateMs, f.drawn.slowestState);
  if (!f.drawn.slowestDraw.empty())
    first += fmt::format(", its slowest draw {:.1f} ms: {}", f.drawn.slowestDrawMs, f.drawn.slowestDraw);
  return fmt::format(
      "{:.1f} ms: game {:.1f} ({:.1f} CPU), drawing {:.1f} (drawing thread CPU {:.1f}, of which gathering "
      "{:.1f}; every thread {:.1f}){} in {}, its frame {}",
      (f.game + f.draw) * 1e3, f.game * 1e3, f.gameCpu * 1e3, f.draw * 1e3, f.drawCpu * 1e3, f.drawn.gatherMs,
      f.drawProcessCpu * 1e3, first, f.scene, f.inScene);
}

/// On a new player's title, by taps: the privacy page, the grown-ups' gate answered and the parent centre
/// closed, then the start button, a chef chosen and each part of the chef editor opened.
bool TheTitlesScreens(Game& game, std::string& error) {
  game.Step(300);  // the title's food has flown out and the start button has bounced in
  if (!game.Tap("Canvas/Agreement") || !game.Tap("Privacy/Card/ChoiceOK"))
    return error = "no privacy page", false;
  if (!game.Tap("Canvas/Parents")) return error = "no grown-ups' button", false;
  game.Step(30);
  auto* question = clay::Object::Find("乘法验证/Panel/Board/Question");
  auto* text = question ? question->GetComponent<clay::Text>() : nullptr;
  std::smatch m;
  if (!text || !std::regex_search(text->text, m, std::regex(R"((\d) × (\d))")))
    return error = "no question at the grown-ups' gate", false;
  for (char digit : std::to_string(std::stoi(m[1]) * std::stoi(m[2])))
    if (!game.Tap(fmt::format("Board/Key{}", digit))) return error = "no number key", false;
  game.Step(30);
  if (!game.Tap("ParentCenter/Card/ChoiceOK")) return error = "no parent centre", false;
  if (!game.Tap("Welcome/StartButton")) return error = "no start button", false;
  game.Step(270);  // the camera pans down to the chefs
  if (!game.Tap("Chefs/Boy/Tap")) return error = "no chef to choose", false;
  game.Step(30);
  for (const char* part : {"Eye", "Hair", "Mouth", "Skin"}) {
    if (!game.Tap(std::string("Edit/Menu/") + part))
      return error = std::string("no editor tab ") + part, false;
    game.Step(10);
  }
  game.Step(60);
  return true;
}

// A player's route with every frame drawn: the title, the restaurant through the loading screen with its
// day opened and 20 s of service, the map, and the restaurant again. Reports the longest frame outside a
// loading screen (game work and drawing), and for each loading screen how long it stayed up against the
// minimum it holds for. Each iteration is the whole route.
void BM_SceneSwitchFrames(benchmark::State& state) {
  std::vector<FrameTime> frames;
  std::vector<Switch> switches;
  for (auto _ : state) {
    auto t0 = Steady::now();
    Game game;
    game.drawnFrame = [&] { frames.push_back(TimedFrame(game)); };
    std::string error;
    if (!game.Start("route", error) || !game.ToTitle() || !TheTitlesScreens(game, error)) {
      state.SkipWithError(error.empty() ? "the title never showed" : error.c_str());
      return;
    }
    FiveStarSave();
    if (!PlayTheRoute(game, true, 20 * 60, 5 * 60, 5 * 60, frames, switches, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(Seconds(Steady::now() - t0).count());
  }
  CountFramesInScene(frames);
  const FrameTime* longest = nullptr;
  const FrameTime* longestGame = nullptr;
  size_t outside = 0;
  for (auto& f : frames) {
    if (f.loading) continue;
    ++outside;
    if (!longest || f.game + f.draw > longest->game + longest->draw) longest = &f;
    if (!longestGame || f.game > longestGame->game) longestGame = &f;
  }
  if (longest) {
    state.counters["longest_frame_ms"] = (longest->game + longest->draw) * 1e3;
    state.counters["longest_frame_game_ms"] = longest->game * 1e3;
    state.counters["longest_game_work_ms"] = longestGame->game * 1e3;
    double cpu = 0;
    for (auto& f : frames)
      if (!f.loading) cpu = std::max(cpu, f.gameCpu);
    state.counters["longest_game_work_cpu_ms"] = cpu * 1e3;
    std::vector<const FrameTime*> worst;
    for (auto& f : frames)
      if (!f.loading) worst.push_back(&f);
    auto list = [&](const char* what, auto longer) {
      std::sort(worst.begin(), worst.end(), longer);
      fmt::print(stderr, "{}:\n", what);
      for (size_t i = 0; i < std::min<size_t>(8, worst.size()); ++i)
        fmt::print(stderr, "  {}\n", Describe(*worst[i]));
    };
    list("longest frames outside loading (game work and drawing)",
         [](const FrameTime* a, const FrameTime* b) { return a->game + a->draw > b->game + b->draw; });
    // The drawing thread's own CPU time is what a first drawing adds (uploads, programs, buffers); the
    // rasteriser's workers' time is the pixels', which every drawing of the picture pays alike.
    list("costliest drawings on the drawing thread (CPU)",
         [](const FrameTime* a, const FrameTime* b) { return a->drawCpu > b->drawCpu; });
    std::vector<double> wall, drawCpu, processCpu;
    for (auto* f : worst) {
      wall.push_back(f->game + f->draw);
      drawCpu.push_back(f->drawCpu);
      processCpu.push_back(f->drawProcessCpu);
    }
    fmt::print(
        stderr,
        "frames outside loading: wall p50 {:.1f}, p99 {:.1f} ms; drawing thread CPU p50 {:.1f}, p99 {:.1f} "
        "ms; drawing CPU over every thread p50 {:.1f}, p99 {:.1f} ms\n",
        Percentile(wall, 0.5) * 1e3, Percentile(wall, 0.99) * 1e3, Percentile(drawCpu, 0.5) * 1e3,
        Percentile(drawCpu, 0.99) * 1e3, Percentile(processCpu, 0.5) * 1e3,
        Percentile(processCpu, 0.99) * 1e3);
    state.counters["frame_p50_ms"] = Percentile(wall, 0.5) * 1e3;
    state.counters["frame_p99_ms"] = Percentile(wall, 0.99) * 1e3;
    state.counters["longest_drawing_thread_cpu_ms"] = Percentile(drawCpu, 1.0) * 1e3;
    fmt::print(stderr, "the first frames of each scene:\n");
    for (auto& f : frames)
      if (!f.loading && f.inScene < 3) fmt::print(stderr, "  {}\n", Describe(f));
    // The frame that builds a loading screen ends in it; its next frame is its first drawn one.
    fmt::print(stderr, "the first frames of each loading screen:\n");
    for (auto& f : frames)
      if (f.scene == Pantrovia::ProjectSceneNames::Loading && f.inScene < 2)
        fmt::print(stderr, "  {}, {} assets read\n", Describe(f), f.reads.size());
    fmt::print(stderr, "longest game work outside loading: {:.1f} ms in {}, its frame {}, {} assets read\n",
               longestGame->game * 1e3, longestGame->scene, longestGame->inScene, longestGame->reads.size());
    for (size_t i = 0; i < std::min<size_t>(20, longestGame->reads.size()); ++i)
      fmt::print(stderr, "  read {}\n", longestGame->reads[i]);
    // Drawing states met first outside the loading screens: each may have the graphics library build
    // code while the player waits; behind a loading screen it costs nothing anyone sees.
    int met = 0, metFrames = 0;
    double metMs = 0;
    for (auto& f : frames)
      if (!f.loading && f.drawn.statesMet > 0) {
        met += f.drawn.statesMet;
        metMs += f.drawn.statesMetMs;
        ++metFrames;
      }
    state.counters["states_met_outside_loading"] = met;
    state.counters["states_met_outside_loading_ms"] = metMs;
    fmt::print(stderr,
               "drawing states met first outside loading: {} in {} frames, {:.1f} ms in their draws\n", met,
               metFrames, metMs);
    for (auto& f : frames)
      if (!f.loading && f.drawn.statesMet > 0) fmt::print(stderr, "  {}\n", Describe(f));
    // Behind the loading screens the coming scene's states are drawn ahead.
    int warmed = 0, warmFrames = 0, metBehind = 0;
    double warmMs = 0, longestWarm = 0;
    for (auto& f : frames) {
      if (!f.loading) continue;
      metBehind += f.drawn.statesMet;
      warmed += f.drawn.statesWarmedUp;
      warmMs += f.drawn.warmUpMs;
      longestWarm = std::max(longestWarm, f.drawn.warmUpMs);
      if (f.drawn.warmUpMs > 0) ++warmFrames;
    }
    state.counters["states_warmed_up"] = warmed;
    fmt::print(stderr,
               "behind the loading screens: {} drawing states met by their own drawing, {} drawn ahead in {} "
               "frames ({:.1f} ms, at most {:.1f} ms in a frame)\n",
               metBehind, warmed, warmFrames, warmMs, longestWarm);
  }
  state.counters["frames_outside_loading"] = double(outside);
  // The start as a window shows it: the splash's frames and the scene that hands over to the first
  // loading screen.
  const FrameTime* longestStart = nullptr;
  int startFrames = 0;
  for (auto& f : frames)
    if (f.start) {
      ++startFrames;
      if (!longestStart || f.game + f.draw > longestStart->game + longestStart->draw) longestStart = &f;
    }
  if (longestStart) {
    state.counters["start_longest_frame_ms"] = (longestStart->game + longestStart->draw) * 1e3;
    fmt::print(stderr, "the start: {} frames, the longest {}\n", startFrames, Describe(*longestStart));
    for (auto& f : frames)
      if (f.start && f.inScene < 3) fmt::print(stderr, "  {}\n", Describe(f));
  }
  for (size_t i = 0; i < switches.size(); ++i) {
    auto& sw = switches[i];
    std::string key = fmt::format("load{}_", i + 1);
    state.counters[key + "shown_s"] = sw.shownSeconds;
    state.counters[key + "minimum_s"] = sw.minimumSeconds;
    state.counters[key + "activation_ms"] = sw.activationMs;
    fmt::print(
        stderr,
        "loading screen {} to {}: up {:.2f} s of game time, minimum {:.2f} s, activation frame {:.1f} ms\n",
        i + 1, sw.to, sw.shownSeconds, sw.minimumSeconds, sw.activationMs);
  }
}
BENCHMARK(BM_SceneSwitchFrames)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The same route's game work with nothing drawn: the title's screens and the chef editor, the restaurant
// through the loading screen, its day opened and 5 s of service, the map and the restaurant again. Reports
// the longest frame's game work outside the loading screens and each loading screen's activation frame; quick
// enough to profile.
void BM_SceneSwitchGameWork(benchmark::State& state) {
  std::vector<FrameTime> frames;
  std::vector<Switch> switches;
  for (auto _ : state) {
    auto t0 = Steady::now();
    Game game;
    // Every frame is timed, those that open the day by taps too, as in the drawn route.
    game.drawnFrame = [&] { frames.push_back(TimedFrame(game, false)); };
    std::string error;
    if (!game.Start("route-work", error) || !game.ToTitle() || !TheTitlesScreens(game, error)) {
      state.SkipWithError(error.empty() ? "the title never showed" : error.c_str());
      return;
    }
    FiveStarSave();
    if (!PlayTheRoute(game, false, 5 * 60, 0, 60, frames, switches, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(Seconds(Steady::now() - t0).count());
  }
  CountFramesInScene(frames);
  std::vector<const FrameTime*> outside, inside;
  for (auto& f : frames) (f.loading ? inside : outside).push_back(&f);
  auto byGame = [](const FrameTime* a, const FrameTime* b) { return a->game > b->game; };
  auto byCpu = [](const FrameTime* a, const FrameTime* b) { return a->gameCpu > b->gameCpu; };
  auto show = [&](const char* what, std::vector<const FrameTime*>& list) {
    fmt::print(stderr, "longest game work {} (wall, main thread CPU):\n", what);
    for (size_t i = 0; i < std::min<size_t>(5, list.size()); ++i) {
      const FrameTime& f = *list[i];
      std::string reads;
      for (size_t k = 0; k < std::min<size_t>(12, f.reads.size()); ++k) reads += " " + f.reads[k];
      if (f.reads.size() > 12) reads += fmt::format(" and {} more", f.reads.size() - 12);
      fmt::print(stderr, "  {:.1f} ms, {:.1f} ms CPU in {}, its frame {}; {} assets read from files{}{}\n",
                 f.game * 1e3, f.gameCpu * 1e3, f.scene, f.inScene, f.reads.size(), reads.empty() ? "" : ":",
                 reads);
    }
  };
  std::sort(outside.begin(), outside.end(), byGame);
  std::sort(inside.begin(), inside.end(), byGame);
  if (!outside.empty()) state.counters["longest_game_work_ms"] = outside.front()->game * 1e3;
  if (!inside.empty()) state.counters["longest_loading_frame_ms"] = inside.front()->game * 1e3;
  show("outside loading", outside);
  show("behind a loading screen", inside);
  std::sort(outside.begin(), outside.end(), byCpu);
  std::sort(inside.begin(), inside.end(), byCpu);
  if (!outside.empty()) state.counters["longest_game_work_cpu_ms"] = outside.front()->gameCpu * 1e3;
  if (!inside.empty()) state.counters["longest_loading_frame_cpu_ms"] = inside.front()->gameCpu * 1e3;
  show("outside loading, by CPU", outside);
  for (size_t i = 0; i < switches.size(); ++i) {
    std::string key = fmt::format("load{}_", i + 1);
    state.counters[key + "shown_s"] = switches[i].shownSeconds;
    state.counters[key + "activation_ms"] = switches[i].activationMs;
  }
}
BENCHMARK(BM_SceneSwitchGameWork)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

/// The process's resident memory now and at its peak, in MiB, from /proc/self/status.
std::pair<double, double> ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  double now = 0, peak = 0;
  while (std::getline(status, line)) {
    std::istringstream in(line);
    std::string key;
    double kib = 0;
    in >> key >> kib;
    if (key == "VmRSS:") now = kib / 1024;
    if (key == "VmHWM:") peak = kib / 1024;
  }
  return {now, peak};
}

/// The process's resident memory by where it lies, from /proc/self/smaps: each mapped file (the program,
/// the drawing library, the compiler it loads) and the anonymous memory (the heap, large blocks, stacks,
/// the drawing library's textures and compiled shaders), largest first.
std::vector<std::pair<double, std::string>> ResidentParts() {
  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, double> kib;
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      std::istringstream in(line);
      std::string range, perms, offset, dev, inode;
      in >> range >> perms >> offset >> dev >> inode;
      name.clear();
      std::getline(in >> std::ws, name);
      if (name.empty()) name = "anonymous";
      if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
      continue;
    }
    if (line.rfind("Rss:", 0) == 0) kib[name] += std::stod(line.substr(4));
  }
  std::vector<std::pair<double, std::string>> parts;
  for (auto& [n, k] : kib) parts.emplace_back(k / 1024, n);
  std::sort(parts.rbegin(), parts.rend());
  return parts;
}

/// Starts the process's peak resident memory afresh from what it holds now (Linux 4.0 on), so that each
/// part of a run has a peak of its own; false where the system does not allow it.
bool RestartResidentPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

// The restaurant opened day after day: each iteration counts the day up in the save, goes to the map and
// back through the loading screens, opens the day, serves nobody for a minute while the guests come in and
// draws the screen once. Reports the process's resident memory after day 5 and day 20 and its peak, and
// the peak of each part of a day (to the map, to the restaurant through its loading screen, the service);
// run this case alone (its own process) for the peak to be the restaurant's.
/// Lists on the error stream the textures alive, grouped by name (render textures and pictures made in
/// code have none), the twenty largest with their MiB, after `when`; returns their MiB in all.
double ListAliveTextures(const char* when) {
  std::map<std::string, std::pair<double, int>> textures;
  double textureMiB = 0;
  for (auto& t : clay::render::AliveTextures()) {
    double mib = double(t.bytes) / (1024.0 * 1024.0);
    auto& [sum, count] = textures[t.name.empty() ? fmt::format("unnamed {}x{}", t.width, t.height) : t.name];
    sum += mib;
    ++count;
    textureMiB += mib;
  }
  std::vector<std::pair<double, std::string>> largest;
  for (auto& [name, v] : textures) largest.emplace_back(v.first, fmt::format("{} (x{})", name, v.second));
  std::sort(largest.rbegin(), largest.rend());
  std::string top;
  for (size_t i = 0; i < std::min<size_t>(20, largest.size()); ++i)
    top += fmt::format(" {} {:.1f};", largest[i].second, largest[i].first);
  fmt::print(stderr, "textures alive {}: {:.1f} MiB in {}; the largest:{}\n", when, textureMiB,
             textures.size(), top);
  return textureMiB;
}

// The first menu's memory: a new player's game from its launch to the title, a second of it played and
// drawn. Run it alone, so the peak is the title's.
void BM_TitleMemory(benchmark::State& state) {
  Game game;
  std::string error;
  if (!game.Start("title-memory", error)) return state.SkipWithError(error.c_str());
  for (auto _ : state) {
    auto t0 = Steady::now();
    if (!game.ToTitle()) return state.SkipWithError("the title never showed");
    game.driver->Step(60);
    clay::Graphics::Draw(true);
    state.SetIterationTime(Seconds(Steady::now() - t0).count());
  }
  auto [resident, peak] = ResidentMiB();
  state.counters["rss_title_mib"] = resident;
  state.counters["peak_rss_mib"] = peak;
  struct mallinfo2 m = mallinfo2();
  state.counters["heap_mib"] = double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
  state.counters["textures_mib"] = ListAliveTextures("at the title");
  std::string parts;
  for (auto& [mib, what] : ResidentParts())
    if (mib >= 1) parts += fmt::format(" {} {:.1f};", what, mib);
  fmt::print(stderr, "resident MiB by mapping at the title:{}\n", parts);
}
BENCHMARK(BM_TitleMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void BM_RestaurantMemoryOverDays(benchmark::State& state) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  Game game;
  if (!AtTheTitleWithFiveStars(state, game, "memory")) return;
  std::string error;
  // What the running game holds before any restaurant: the engine, the drawing context, the title.
  game.driver->Step(60);
  clay::Graphics::Draw(true);
  state.counters["rss_title_mib"] = ResidentMiB().first;
  double peak = ResidentMiB().second;
  const bool byPart = RestartResidentPeak();
  std::vector<FrameTime> frames;
  std::vector<Switch> switches;
  std::vector<double> resident, heap, cached;
  std::vector<std::array<double, 3>> dayParts;  // each day's peaks: to the map, to the restaurant, service
  for (auto _ : state) {
    auto t0 = Steady::now();
    PlayerStorageData::SetGamedayCount(int32_t(resident.size()) + 1);
    std::array<double, 3> dayPeaks{};
    auto partDone = [&](int part) {
      dayPeaks[size_t(part)] = ResidentMiB().second;
      peak = std::max(peak, dayPeaks[size_t(part)]);
      if (byPart) RestartResidentPeak();
      return true;
    };
    bool ok =
        SwitchScene(game, Pantrovia::ProjectSceneNames::Pantrovia欢迎场景, frames, switches, error, false) &&
        partDone(0) &&
        SwitchScene(game, Pantrovia::ProjectSceneNames::西式餐厅内景, frames, switches, error, false) &&
        partDone(1) && OpenTheDay(game, error);
    if (!ok) {
      state.SkipWithError(error.c_str());
      return;
    }
    game.driver->Step(60 * 60);
    clay::Graphics::Draw(true);
    frames.clear();
    // The driver keeps every log line and sound as an event until asked: a day's worth is taken, as a
    // player of the driver would, so what remains is the game's own.
    game.Run("events");
    partDone(2);
    dayParts.push_back(dayPeaks);
    resident.push_back(ResidentMiB().first);
    // The heap in use: the allocator's arena and the large blocks it maps on their own.
    struct mallinfo2 m = mallinfo2();
    heap.push_back(double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0));
    cached.push_back(double(clay::Resources::CachedAssets().size()));
    state.SetIterationTime(Seconds(Steady::now() - t0).count());
  }
  if (byPart) {
    std::array<double, 3> highest{};
    std::string list;
    for (auto& day : dayParts) {
      for (size_t i = 0; i < 3; ++i) highest[i] = std::max(highest[i], day[i]);
      list += fmt::format(" {:.0f}/{:.0f}/{:.0f}", day[0], day[1], day[2]);
    }
    state.counters["peak_to_map_mib"] = highest[0];
    state.counters["peak_to_restaurant_mib"] = highest[1];
    state.counters["peak_service_mib"] = highest[2];
    fmt::print(stderr, "peak resident MiB of each day, to the map / to the restaurant / its service:{}\n",
               list);
  }
  state.counters["rss_day5_mib"] = resident.size() >= 5 ? resident[4] : 0;
  state.counters["rss_day20_mib"] = resident.size() >= 20 ? resident[19] : 0;
  state.counters["peak_rss_mib"] = std::max(peak, ResidentMiB().second);
  std::string all, inUse;
  for (double r : resident) all += fmt::format(" {:.0f}", r);
  for (double h : heap) inUse += fmt::format(" {:.1f}", h);
  fmt::print(stderr, "resident MiB after each day:{}\nheap in use, MiB, after each day:{}\n", all, inUse);
  struct mallinfo2 m = mallinfo2();
  fmt::print(
      stderr,
      "after day 20: the heap's arena {:.1f} MiB in use, {:.1f} MiB free in it, large blocks {:.1f} MiB\n",
      double(m.uordblks) / (1024.0 * 1024.0), double(m.fordblks) / (1024.0 * 1024.0),
      double(m.hblkhd) / (1024.0 * 1024.0));
  std::string parts;
  for (auto& [mib, what] : ResidentParts())
    if (mib >= 1) parts += fmt::format(" {} {:.1f};", what, mib);
  fmt::print(stderr, "resident MiB by mapping after day 20:{}\n", parts);
  double textureMiB = ListAliveTextures("after day 20");
  state.counters["textures_day20_mib"] = textureMiB;
  // What the cache holds besides pictures: the meshes' data kept beside their drawn copies (for bounds,
  // colliders and cutting) and the sounds decoded whole.
  double meshMiB = 0, soundMiB = 0;
  int meshes = 0, sounds = 0;
  for (auto& c : clay::Resources::CachedAssets()) {
    if (c.type == typeid(clay::MeshData)) {
      auto& m = *static_cast<const clay::MeshData*>(c.asset);
      double bytes =
          double(m.positions.size() + m.normals.size()) * 12 + double(m.uvs.size()) * 8 +
          double(m.colors.size() + m.surface.size() + m.colors2.size() + m.boneIndices.size()) * 4 +
          double(m.boneWeights.size()) * 16 + double(m.indices.size()) * 4;
      for (auto& shape : m.blendShapes)
        bytes += double(shape.positionDeltas.size() + shape.normalDeltas.size()) * 12;
      meshMiB += bytes / (1024.0 * 1024.0);
      ++meshes;
    } else if (c.type == typeid(clay::AudioClip)) {
      if (auto pcm = static_cast<const clay::AudioClip*>(c.asset)->Pcm()) {
        soundMiB += double(pcm->int16.size() * 2 + pcm->float32.size() * 4) / (1024.0 * 1024.0);
        ++sounds;
      }
    }
  }
  fmt::print(stderr, "cached after day 20: {} meshes' data {:.1f} MiB, {} decoded sounds {:.1f} MiB\n",
             meshes, meshMiB, sounds, soundMiB);
  state.counters["heap_day5_mib"] = heap.size() >= 5 ? heap[4] : 0;
  state.counters["heap_day20_mib"] = heap.size() >= 20 ? heap[19] : 0;
  // The assets cached (held or awaiting the next sweep): a count that grows from day to day is a holder
  // that forgets to let go.
  state.counters["assets_day5"] = cached.size() >= 5 ? cached[4] : 0;
  state.counters["assets_day20"] = cached.size() >= 20 ? cached[19] : 0;
}
BENCHMARK(BM_RestaurantMemoryOverDays)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(20);

/// The bytes of the regular files below `dir`, leaving out the folders in `skip` (paths below `dir`).
double FolderMiB(const std::filesystem::path& dir, const std::vector<std::string>& skip = {}) {
  uintmax_t bytes = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(dir); it != std::filesystem::end(it); ++it) {
    if (it->is_directory() &&
        std::find(skip.begin(), skip.end(), std::filesystem::relative(it->path(), dir).generic_string()) !=
            skip.end()) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) bytes += it->file_size();
  }
  return double(bytes) / (1024.0 * 1024.0);
}

// The built-in content as it ships: the baked folder without the bake's own cache, the packages the
// content server hands out, and the baked folders that only feed those packages (the bake lists them).
// Counted once; the time is the walk's.
void BM_BuiltInContentSize(benchmark::State& state) {
  std::filesystem::path content = BakedContent();
  if (content.empty()) {
    state.SkipWithError("no baked content: build and bake, or set PANTROVIA_CONTENT");
    return;
  }
  std::vector<std::string> skip{"cache", "server"};
  std::ifstream packageSources(content / "app/package_sources.txt");
  for (std::string folder; std::getline(packageSources, folder);)
    if (!folder.empty()) skip.push_back(folder.substr(0, folder.find('\t')));
  double builtIn = 0;
  for (auto _ : state) builtIn = FolderMiB(content, skip);
  state.counters["package_sources_mib"] = FolderMiB(content, {"cache", "server"}) - builtIn;
  state.counters["built_in_mib"] = builtIn;
  state.counters["packages_mib"] =
      std::filesystem::exists(content / "server") ? FolderMiB(content / "server") : 0;
  for (const char* part : {"audio", "app", "cast", "fonts"})
    if (std::filesystem::exists(content / part))
      state.counters[std::string(part) + "_mib"] = FolderMiB(content / part);
}
BENCHMARK(BM_BuiltInContentSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
