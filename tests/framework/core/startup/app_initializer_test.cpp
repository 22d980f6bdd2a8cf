/*
 * Runs the start-up sequence against probe initializers held in the type registry and checks their
 * order, log lines, failure handling and slow-work warnings. Synchronous probes append their names
 * to one shared list, while asynchronous ones measure wall-clock time against one shared duration.
 * The fixture registers the probes and resets process-wide state before a test starts the
 * sequence; tests with asynchronous work then step frames until it reports completion. The last
 * test needs no scene and checks how one registered type replaces another in a list.
 */
#include "framework/core/startup/app_initializer.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/base/main_thread.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/content/asset_bundle_manager_initializer.h"
#include "framework/core/console_capture.h"
#include "framework/core/startup/execution_order.h"
#include "framework/core/thread/native_message_handler.h"
#include "framework/core/thread/thread_helper.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

// Names in the order the probes ran. The list outlives a single test, so SetUp clears it.
std::vector<std::string> ran;

// The number only makes each instantiation a type of its own, so that it can be registered under
// its own name and order. It is not the order: Probe<1> is registered with order 5.
template <int N>
struct Probe : IAppInitializer {
  // The short name is the last part of the registered name: Probe<1>, registered as "Tests.Five",
  // records "Five".
  void Initialize() override { ran.push_back(clay::TypeOf<Probe>().shortName); }
};
struct Failing : IAppInitializer {
  void Initialize() override {
    // Recorded before the throw, so the list shows that the initializer was reached although it
    // did not finish.
    ran.push_back("Failing");
    throw std::runtime_error("no network");
  }
};
struct OrderedBase : IAppInitializer {
  void Initialize() override { ran.push_back(clay::TypeOf<OrderedBase>().shortName); }
};
// Its base's order does not apply to it.
struct Derived : OrderedBase {
  void Initialize() override { ran.push_back("Derived"); }
};

/// Done once the wall clock has passed `duration` seconds after it started.
struct AsyncProbe : IAppAsyncInitializer {
  // Declared once in the base, so AsyncProbe2 reads the same value and one assignment sets both
  // probes.
  static inline double duration = 0;
  double started = 0;
  void Initialize() override { started = clay::Clock::WallClock(); }
  // Equality counts as done, so a duration of 0 is finished at the first poll even when the clock
  // has not moved since Initialize.
  bool Done() const override { return clay::Clock::WallClock() - started >= duration; }
};
// A second type lets the registry offer two pending initializers at the same time.
struct AsyncProbe2 : AsyncProbe {};

class AppInitializerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterFrameworkTypes();
    auto& m = clay::TypeRegistry::Module("app-main");
    auto order = std::string(kOrnExecutionOrderAttribute);
    // The order values disagree with the registration order, so a sequence that merely followed
    // registration would fail: Five comes first here but runs after VeryEarly (-2000) and
    // OrderedBase (1).
    clay::Register<Probe<1>>(m, "Tests.Five").Interface<IAppInitializer>().Attribute(order, 5);
    clay::Register<Probe<2>>(m, "Tests.Unordered").Interface<IAppInitializer>();
    clay::Register<Probe<3>>(m, "Tests.VeryEarly").Interface<IAppInitializer>().Attribute(order, -2000);
    clay::Register<Probe<4>>(m, "Tests.VeryLate").Interface<IAppInitializer>().Attribute(order, 2000000);
    clay::Register<Failing>(m, "Tests.Failing").Interface<IAppInitializer>();
    clay::Register<OrderedBase>(m, "Tests.OrderedBase").Interface<IAppInitializer>().Attribute(order, 1);
    // Derived gets the interface through its registered base but has no order attribute. It
    // therefore runs among the unordered types, which come after order 5 and before 2000000.
    clay::Register<Derived>(m, "Tests.Derived").Base<OrderedBase>();
    clay::Register<Probe<5>>(m, "Tests.AlsoUnordered").Interface<IAppInitializer>();
    // Each test decides whether there is asynchronous work.
    SetAsync<AsyncProbe>(m, "Tests.AsyncProbe", false);
    SetAsync<AsyncProbe2>(m, "Tests.AsyncProbe2", false);
    // The bundle manager's launch is the framework's own asynchronous initializer; its tests are the
    // content layer's. Here only the probes are asynchronous.
    SetAsync<AssetBundleManagerInitializer>(clay::TypeRegistry::Module("kq-orn"),
                                            "Tovaro.Orn.AssetBundleManager.AssetBundleManagerInitializer",
                                            false);
    ran.clear();
    clay::Clock::SetWallClockOrigin(1'700'000'000, true);
    // A completed Initialize ignores further calls, so without this reset a later test in the same
    // process would run no initializer.
    AppInitializer::Reset();
    ThreadHelper::ResetMainThread();
  }
  void TearDown() override {
    // This state belongs to the process and not to the fixture; left in place, it would reach the
    // tests that run next.
    AppInitializer::Reset();
    ThreadHelper::ResetMainThread();
    clay::MainThread::Reset();
    SceneTest::TearDown();
  }
  // Registers T under the name, with or without the interface by which asynchronous initializers
  // are found. Tests rely on a later call overriding an earlier one: SetUp passes false, then a
  // test passes true before it calls Initialize.
  template <typename T>
  static void SetAsync(clay::ModuleInfo& m, const char* name, bool discoverable) {
    auto builder = clay::Register<T>(m, name);
    if (discoverable) builder.template Interface<IAppAsyncInitializer>();
  }
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto& [level, text] : console.lines)
      if (text.starts_with(prefix)) out.push_back(text);
    return out;
  }
  // Picks out the slow-work warnings in the order they were logged. The prefix has to match the
  // logged spelling letter for letter.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (auto& text : console.At(clay::LogLevel::Error))
      if (text.starts_with("AppAysncIntializer:")) out.push_back(text);
    return out;
  }

  ConsoleCapture console;
};

TEST_F(AppInitializerTest, InitializersRunOnceInExecutionOrderWithTheirTimesLogged) {
  AppInitializer::Initialize();
  // Equal orders keep discovery order: the framework's module before the game's, then declaration order.
  EXPECT_EQ(ran, (std::vector<std::string>{"VeryEarly", "OrderedBase", "Five", "Unordered", "Failing",
                                           "Derived", "AlsoUnordered", "VeryLate"}));
  auto started = Lines("项目初始化Initializer:");
  std::vector<std::string> names;
  // An initializer logs a start line and, if it succeeds, a second line with the same prefix and
  // its time. A full match is a timing line; anything else is a start line, from which the prefix
  // is cut. The optional exponent admits tiny times such as 1.2E-05.
  std::regex timing("项目初始化Initializer: (\\w+) ，消耗： [0-9.]+(E[-+][0-9]+)?ms");
  std::vector<std::string> timed;
  for (auto& line : started) {
    std::smatch m;
    if (std::regex_match(line, m, timing))
      timed.push_back(m[1]);
    else
      names.push_back(line.substr(std::string_view("项目初始化Initializer: ").size()));
  }
  // The log also names the framework's own three steps, which do not write to `ran`, so there are
  // 11 names here against 8 there.
  EXPECT_EQ(names,
            (std::vector<std::string>{"VeryEarly", "ThreadHelperInitializer", "AudioMasterInitializer",
                                      "OrderedBase", "Five", "NativeMesasgeHandlerInitializer", "Unordered",
                                      "Failing", "Derived", "AlsoUnordered", "VeryLate"}));
  // The failure is logged once, with no timing line, and the next one still runs.
  EXPECT_EQ(std::count(timed.begin(), timed.end(), "Failing"), 0);
  EXPECT_EQ(timed.size(), names.size() - 1);
  auto failures = console.At(clay::LogLevel::Exception);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no network"), std::string::npos);

  EXPECT_TRUE(AppInitializer::Initialized());
  EXPECT_EQ(console.lines.back().second, "━━━━━━━━━━━━━━━项目初始化完毕━━━━━━━━━━━━━━━");
  EXPECT_EQ(Lines("项目初始化Initialzing总花费：").size(), 1u);

  // The framework's own steps did their work: the main thread is known and the dispatcher is in place.
  EXPECT_TRUE(ThreadHelper::IsMainThread());
  auto* handlerObject = clay::Object::Find(NativeMessageHandlerConsts::GAME_OBJECT_NAME);
  ASSERT_NE(handlerObject, nullptr);
  EXPECT_NE(handlerObject->GetComponent<NativeMessageHandler>(), nullptr);

  // Both records are emptied so that the checks below see the second call alone.
  console.lines.clear();
  ran.clear();
  AppInitializer::Initialize();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(console.lines.empty()) << "a second call logs nothing";
}

TEST_F(AppInitializerTest, AnAsyncInitializerDoneAtOnceCompletesOnTheNextFrame) {
  SetAsync<AsyncProbe>(clay::TypeRegistry::Module("app-main"), "Tests.AsyncProbe", true);
  AsyncProbe::duration = 0;
  AppInitializer::Initialize();
  // The poll inside Initialize has already removed the probe, yet the state changes only with the
  // next frame. An empty pending count is therefore not the same as being initialized.
  EXPECT_EQ(AppInitializer::CurrentState(), AppInitializer::State::Initalizing);
  EXPECT_EQ(AppInitializer::RunningAsyncInitializers(), 0u) << "removed by the first poll";
  EXPECT_EQ(Lines("项目初始化AysncInit： AsyncProbe 花费：").size(), 1u);
  Frames(1);
  EXPECT_TRUE(AppInitializer::Initialized());
  EXPECT_EQ(console.lines.back().second, "━━━━━━━━━━━━━━━项目初始化完毕━━━━━━━━━━━━━━━");
}

TEST_F(AppInitializerTest, SlowAsyncInitializersAreWarnedAtFiveTenAndFifteenSecondsThenEverySecond) {
  struct Case {
    double duration;
    float timeScale;
    std::vector<int> warnings;  // the seconds reported, in order, for one initializer
    int extraFifteens;          // further "15" warnings, at least
  };
  // Twelve seconds end before the third threshold, while twenty pass it and reach the repeats. The
  // thresholds and the probes follow the wall clock, but the repeats wait in scaled time, so at
  // scale 0 the 15 is reported once for each probe and not again.
  for (auto c : {Case{12, 1, {5, 10}, 0}, Case{20, 1, {5, 10, 15}, 3}, Case{20, 0, {5, 10, 15}, 0}}) {
    AppInitializer::Reset();
    console.lines.clear();
    SetAsync<AsyncProbe>(clay::TypeRegistry::Module("app-main"), "Tests.AsyncProbe", true);
    SetAsync<AsyncProbe2>(clay::TypeRegistry::Module("app-main"), "Tests.AsyncProbe2", true);
    AsyncProbe::duration = c.duration;
    clay::Clock::SetTimeScale(c.timeScale);
    AppInitializer::Initialize();
    int frames = 0;
    // The limit of 1800 frames stops a sequence that never completes from hanging the test; the
    // check after the loop then fails.
    while (!AppInitializer::Initialized() && frames < 60 * 30) {
      Frames(1);
      ++frames;
    }
    // Restored before the checks, because a failing ASSERT leaves the function at once and would
    // pass the changed scale on.
    clay::Clock::SetTimeScale(1);
    EXPECT_TRUE(AppInitializer::Initialized()) << c.duration;
    std::vector<int> seconds;
    for (auto& w : Warnings()) {
      std::smatch m;
      std::regex shape("AppAysncIntializer: Tests\\.AsyncProbe2? took over  (\\d+) and didn't finished yet!");
      ASSERT_TRUE(std::regex_match(w, m, shape)) << w;
      seconds.push_back(std::stoi(m[1]));
    }
    // Both pending initializers are warned at each threshold, in the same poll.
    std::vector<int> expected;
    // Two probes are pending, so {5, 10} becomes 5, 5, 10, 10.
    for (int s : c.warnings) expected.insert(expected.end(), {s, s});
    // Has to be an ASSERT: the next line builds an iterator at this offset, which would lie past
    // the end of a shorter list.
    ASSERT_GE(seconds.size(), expected.size()) << c.duration;
    EXPECT_EQ(std::vector<int>(seconds.begin(), seconds.begin() + std::ptrdiff_t(expected.size())), expected);
    int extra = int(seconds.size() - expected.size());
    if (c.extraFifteens == 0)
      EXPECT_EQ(extra, 0) << "duration " << c.duration << " at time scale " << c.timeScale;
    else
      EXPECT_GE(extra, 2 * c.extraFifteens) << "repeats about every second of scaled time";
    // The repeats go on reporting 15 and not the seconds really elapsed.
    for (size_t i = expected.size(); i < seconds.size(); ++i) EXPECT_EQ(seconds[i], 15);
  }
}

TEST(OrnExecutionOrderUtil, ReplacementsRemoveTheEarliestTypeOfTheName) {
  struct A {};
  struct B {};
  struct C {};
  auto& m = clay::TypeRegistry::Module("tests");
  clay::Register<A>(m, "Tests.Replaced");
  clay::Register<B>(m, "Tests.Replacer")
      .Attribute(std::string(kOrnExecutionRemoveOtherAttribute), "Tests.Replaced");
  clay::Register<C>(m, "Tests.Other");
  // B names the registered name of A. From A, C, B, A the first A is dropped, and the second stays
  // because one replacer removes one entry; the others keep their order, giving C, B, A.
  auto kept = OrnExecutionOrderUtil::RemoveItemsByAttribute(
      {&clay::TypeOf<A>(), &clay::TypeOf<C>(), &clay::TypeOf<B>(), &clay::TypeOf<A>()});
  EXPECT_EQ(kept,
            (std::vector<const clay::TypeInfo*>{&clay::TypeOf<C>(), &clay::TypeOf<B>(), &clay::TypeOf<A>()}));
}

}  // namespace
}  // namespace Tovaro::Orn
