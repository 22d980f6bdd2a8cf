/*
 * Runs start-up in two phases that share one process-wide DriverState. Initialize creates the
 * plain initializers and runs them one after another, then collects the asynchronous ones; with
 * none, start-up ends inside that call. Otherwise a routine drives an AsyncPass, which starts
 * them, polls the running list once a frame and erases those that are done. The state turns
 * Initialized only after the list has drained, so the return of Initialize does not by itself mean
 * that start-up is over.
 */
#include "framework/core/startup/app_initializer.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/routine.h"
#include "framework/core/log/ulog.h"
#include "framework/core/reflect/reflection_util.h"
#include "framework/core/startup/execution_order.h"

namespace Tovaro::Orn {
namespace {

constexpr const char* kBanner = "━━━━━━━━━━━━━━━项目初始化完毕━━━━━━━━━━━━━━━";
constexpr const char* kInitializerPrefix = "项目初始化Initializer:";

struct DriverState {
  AppInitializer::State state = AppInitializer::State::NotInitialized;
  std::vector<std::pair<const clay::TypeInfo*, std::shared_ptr<IAppAsyncInitializer>>> running;
  clay::RoutineHandle routine;
};

DriverState& S() {
  static DriverState state;
  return state;
}

/// Milliseconds since `start` on the engine's wall clock, as the start-up lines show them ("12.5ms").
std::string MillisecondsSince(double start) {
  return clay::FormatDouble((clay::Clock::WallClock() - start) * 1000.0) + "ms";
}

void ReportFailure(const clay::TypeInfo& type, std::string_view step, std::string_view what) {
  clay::Log(clay::LogLevel::Exception, fmt::format("{}.{} failed: {}", type.fullName, step, what));
}

// Turns whatever f throws into a log line and a false result, so one failing initializer does not
// keep the later ones from running.
template <typename F>
bool Try(const clay::TypeInfo& type, std::string_view step, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    ReportFailure(type, step, e.what());
  } catch (...) {
    ReportFailure(type, step, "unknown exception");
  }
  return false;
}

/// New instances of every concrete implementer of T, in execution order.
template <typename T>
std::vector<std::pair<const clay::TypeInfo*, std::shared_ptr<T>>> Collect() {
  std::vector<std::pair<const clay::TypeInfo*, std::shared_ptr<T>>> items;
  // Abstract types and those for which no instance comes back are left out.
  for (auto* type : ReflectionUtil::FindSubTypesInAllAssemblies<T>())
    if (!type->isAbstract)
      if (auto instance = ReflectionUtil::CreateInstance<T>(*type))
        items.emplace_back(type, std::move(instance));
  return OrnExecutionOrderUtil::SortItemsByExecutionOrder(
      std::move(items), [](auto& item) -> const clay::TypeInfo& { return *item.first; });
}

}  // namespace

/// The polling routine of the asynchronous initializers.
struct AsyncPass {
  float overtimeTimer = 1.0f;
  std::vector<int> warningTime{5, 10, 15};
  double startTime = 0;
  bool complete = false;

  void Poll() {
    auto& running = S().running;
    complete = true;
    double now = clay::Clock::WallClock();
    // The one-second countdown starts only once the 5, 10 and 15 second warnings are used up.
    if (warningTime.empty() && overtimeTimer > 0) overtimeTimer -= clay::Clock::DeltaTime();
    bool warned = false;
    // Walks backwards so that erasing entry i leaves the indices still to be visited valid.
    for (size_t i = running.size(); i-- > 0;) {
      auto& [type, init] = running[i];
      bool done = false;
      // A Done that throws counts as not done, so it is asked again next frame.
      if (!Try(*type, "Done", [&] { done = init->Done(); })) done = false;
      complete = complete && done;
      if (done) {
        // Logged before the erase, because type and init are references into the erased entry.
        ULog::Info("项目初始化AysncInit：", type->shortName, "花费：", MillisecondsSince(startTime));
        running.erase(running.begin() + std::ptrdiff_t(i));
      } else if (!warningTime.empty()) {
        if (now - startTime > warningTime.front()) {
          AppInitializer::WarnAyncTime(type->fullName, warningTime.front());
          warned = true;
        }
      } else if (overtimeTimer <= 0) {
        AppInitializer::WarnAyncTime(type->fullName, 15);
      }
    }
    // Dropped after the loop so that every pending initializer is warned about the same threshold.
    // One goes per poll: if a stalled frame jumps to 12 seconds, this poll warns for 5 and the
    // next for 10.
    if (warned) warningTime.erase(warningTime.begin());
    if (overtimeTimer <= 0) overtimeTimer = 1.0f;
  }

  clay::Routine Run() {
    for (auto& [type, init] : S().running) Try(*type, "Initialize", [&] { init->Initialize(); });
    // Taken after all Initialize calls, so the logged durations leave out the time spent inside
    // them.
    startTime = clay::Clock::WallClock();
    Poll();
    for (;;) {
      // The wait comes before the check, so even work that is done at the first poll completes a
      // frame later.
      co_await clay::NextFrame{};
      if (complete) break;
      Poll();
    }
    ULog::Info("项目初始化Async Initialzing总花费：", MillisecondsSince(startTime));
    S().state = AppInitializer::State::Initialized;
    ULog::Info(kBanner);
    S().running.clear();
  }
};

void AppInitializer::Initialize() {
  auto& s = S();
  if (s.state != State::NotInitialized) return;
  // Set before any initializer runs, so one that calls Initialize again gets an immediate return.
  s.state = State::Initalizing;
  double start = clay::Clock::WallClock();
  for (auto& [type, init] : Collect<IAppInitializer>()) {
    ULog::Info(kInitializerPrefix, type->shortName);
    double began = clay::Clock::WallClock();
    if (Try(*type, "Initialize", [&] { init->Initialize(); }))
      ULog::Info(kInitializerPrefix, type->shortName, "，消耗：", MillisecondsSince(began));
  }
  ULog::Info("项目初始化Initialzing总花费：", MillisecondsSince(start));
  s.running = Collect<IAppAsyncInitializer>();
  if (s.running.empty()) {
    s.state = State::Initialized;
    ULog::Info(kBanner);
    return;
  }
  StartAsyncInitializing();
}

void AppInitializer::StartAsyncInitializing() {
  // The pass owns its state; the routine keeps it alive until it ends.
  auto pass = std::make_shared<AsyncPass>();
  // The pass is a parameter and not a capture: the coroutine frame copies parameters, while the
  // lambda object is gone after this statement.
  S().routine = clay::StartRoutine(
      clay::FlowOwner::Application(),
      [](std::shared_ptr<AsyncPass> p) -> clay::Routine { co_await p->Run(); }(pass), "AppInitializer.Async");
}

void AppInitializer::WarnAyncTime(const std::string& name, int time) {
  ULog::Error("AppAysncIntializer:", name, "took over ", time, "and didn't finished yet!");
}

AppInitializer::State AppInitializer::CurrentState() { return S().state; }

size_t AppInitializer::RunningAsyncInitializers() { return S().running.size(); }

void AppInitializer::Reset() {
  auto& s = S();
  // Stopped before the state goes back, since a pass still running would later set Initialized
  // again.
  s.routine.Stop();
  s.running.clear();
  s.routine = {};
  s.state = State::NotInitialized;
}

}  // namespace Tovaro::Orn
