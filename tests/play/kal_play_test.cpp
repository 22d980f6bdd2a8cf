// Every entry point of the facade called through the driver's `kal` against the running game: with good
// arguments it answers its target's result, with arguments that fit no overload or are of the wrong kind
// it answers its default, and nothing crashes. The facade's own table gives the entry points and their
// declared parameter types, so a row added to the table is called here too.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/kal/kal.h"

using nlohmann::json;
namespace KAL = Tovaro::KAL;

namespace {

class KalThroughTheDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / ("pantrovia-kal-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) { clay::Object::Create("Canvas"); });
    Pantrovia::Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  json Kal(const std::string& entry, const json& args) { return Run("kal " + entry + " " + args.dump()); }

  static std::string Name(const KAL::Entry& e) {
    return fmt::format("{}.{}{}", e.family, e.name, e.generic ? "<int>" : "");
  }
  static const clay::TypeInfo* Declared(const KAL::Entry& e, size_t i) {
    return e.paramTypes[i] ? e.paramTypes[i] : &clay::TypeOf<int>();
  }
  /// A value of the declared type, as JSON gives it (a callback by its name, a date as its parts); null
  /// for engine objects, timers and routines, which JSON cannot name.
  static json Good(const clay::TypeInfo* t) {
    using namespace KAL;
    if (t == &clay::TypeOf<Text>()) return "kal";
    if (t == &clay::TypeOf<bool>()) return true;
    if (t == &clay::TypeOf<int>() || t == &clay::TypeOf<uint32_t>() || t == &clay::TypeOf<int64_t>())
      return 1;
    if (t == &clay::TypeOf<float>()) return 0.5;
    if (t == &clay::TypeOf<TextArray>()) return {"a", "b"};
    if (t == &clay::TypeOf<ObjectArray>()) return {1, "two", 3.5};
    if (t == &clay::TypeOf<Object>()) return {{"a", 1}};
    if (t == &clay::TypeOf<Tovaro::DateTime>()) return {2026, 10, 1};
    if (t == &clay::TypeOf<Callback>() || t == &clay::TypeOf<CallbackInt>() ||
        t == &clay::TypeOf<WorkerJob>())
      return "probe";
    return nullptr;
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(KalThroughTheDriver, EveryEntryPointAnswersWithGoodArgumentsAndItsDefaultWithWrongOnes) {
  ASSERT_EQ(KAL::Entries().size(), 269u);
  for (const KAL::Entry& e : KAL::Entries()) {
    std::string name = Name(e);
    SCOPED_TRACE(name);
    json good = json::array();
    bool anyTyped = false;
    for (size_t i = 0; i < e.paramTypes.size(); ++i) {
      good.push_back(Good(Declared(e, i)));
      anyTyped |= Declared(e, i) != &clay::TypeOf<KAL::Object>();
    }
    json answer = Kal(name, good);
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    if (!e.hasResult) {
      EXPECT_TRUE(answer["result"].is_null());
    }

    json missed = json::parse(e.missed(&clay::TypeOf<int>()).ToJson());
    // More arguments than any overload takes: the first overload is tried and its target refuses them.
    json tooMany = good;
    for (int i = 0; i < 5; ++i) tooMany.push_back(nullptr);
    answer = Kal(name, tooMany);
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["result"], missed);
    // A record where a text, number, list, callback or reference is declared.
    if (anyTyped) {
      json wrong = json::array();
      for (size_t i = 0; i < e.paramTypes.size(); ++i)
        wrong.push_back(Declared(e, i) == &clay::TypeOf<KAL::Object>() ? good[i] : json{{"wrong", true}});
      answer = Kal(name, wrong);
      ASSERT_TRUE(answer["ok"]) << answer.dump();
      EXPECT_EQ(answer["result"], missed);
    }
  }
  // What the calls started (timers, jobs, main-thread callbacks) runs without harm.
  EXPECT_TRUE(Run("step 60")["ok"]);
}

TEST_F(KalThroughTheDriver, GoodArgumentsGiveTheTargetsAnswer) {
  using Tovaro::Orn::BasicEntryInternalExt;
  struct Case {
    const char* entry;
    json args;
    json result;
  };
  const Case cases[] = {
      {"Global.GetLanguage", json::array(), BasicEntryInternalExt::GetLanguage()},
      {"KAL.Global.ChannelString", json::array(), BasicEntryInternalExt::ChannelString()},
      {"Global.IsInMainThread", json::array(), true},
      {"Global.FromJson<int>", {"41"}, 41},
      {"Global.ToJson", {{{"a", 1}}}, "{\"a\":1}"},
      {"Util.BuildPath", {"a", {"b", "c"}}, "a/b/c"},
      {"Util.DateTimeToTimeStamp", {{2026, 12, 30, 18, 0, 0}}, "1798653600"},
      {"Util.DateTimeToTimeStampMS", {{2026, 12, 30, 18, 0, 0}}, "1798653600000"},
      {"Tools.GetHoliday", {{2026, 10, 1}}, "国庆节"},
      {"Tools.IsInHoliday", {{2026, 10, 1}}, true},
      {"Tools.IsInHoliday", {{2026, 10, 20}}, false},
      // The game module has no key chain: the default, none.
      {"Global.KeyChainGet", {"k"}, nullptr},
      // The settings store: a typed value written and read back, by the typed and the plain getters.
      {"AppSettings.Set<int>", {"kal.n", 7}, nullptr},
      {"AppSettings.Get<int>", {"kal.n"}, 7},
      {"AppSettings.GetInt", {"kal.n"}, 7},
      {"AppSettings.HasKey", {"kal.n"}, true},
      {"AppSettings.GetString", {"kal.absent", "fallback"}, "fallback"},
      {"AppSettings.Get", {"kal.absent", "fallback"}, "fallback"},
      {"AppSettings.DeleteKey", {"kal.n"}, nullptr},
      {"AppSettings.HasKey", {"kal.n"}, false},
      {"AppSettings.Get<int>", {"kal.n", 3}, 3},
  };
  for (const Case& c : cases) {
    json answer = Kal(c.entry, c.args);
    EXPECT_EQ(answer["result"], c.result) << c.entry << " " << answer.dump();
  }
  for (const char* bad :
       {"kal", "kal Nope.X []", "kal Global.GetLanguage {}", "kal Global.FromJson<char> [\"1\"]"})
    EXPECT_FALSE(Run(bad)["ok"]) << bad;
}

TEST_F(KalThroughTheDriver, ArgumentsReachTheOverloadAndTheValuesTheyDeclare) {
  Run("events");
  int faults = Run("step 1")["faults"];
  // An id reaches the overload that takes it, not the one that takes any owner (which would refuse 5).
  EXPECT_TRUE(Kal("Tools.RoutineStop", {5})["ok"]);
  // The log's values arrive as three values, not as one list.
  Kal("Log.Info", {{1, "two", 3.5}});
  // A callback named in the arguments runs when its timer fires.
  EXPECT_EQ(Kal("Tools.TimerTimeout", {0.05, "ring"})["result"], "Tovaro.Orn.SimpleTimer");
  Run("step 10");
  EXPECT_EQ(Run("step 1")["faults"], faults);
  bool three = false, rang = false;
  json events = Run("events")["events"];
  for (auto& ev : events) {
    if (ev["kind"] != "log") continue;
    std::string text = ev["text"];
    three |= text.find("1 two 3.5") != std::string::npos;
    rang |= text == "kal callback ring";
  }
  EXPECT_TRUE(three);
  EXPECT_TRUE(rang);
}

}  // namespace
