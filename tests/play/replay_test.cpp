// The same seed and touches give the same run: the built-in player's recorded touches, fed back raw,
// give the same events, on a room of pads and over a whole restaurant day with the same save.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "driver.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/storage/player_storage_data.h"
#include "robust/robust_content.h"

using nlohmann::json;

namespace {

// Three pads along the top of the screen; each tap draws from the game's random source and logs it.
struct Pad : clay::Component, clay::IPointerClickHandler {
  int index = 0;
  void OnPointerClick(clay::PointerEventData&) override {
    clay::LogInfo("pad {} rolls {}", index, clay::Random::Range(0, 1000));
  }
};

struct PadRaycaster : clay::IPointerRaycaster {
  std::vector<clay::Ref<clay::Object>> pads;
  void RaycastPointer(glm::vec2 p, std::vector<clay::PointerHit>& hits) override {
    // Pad i covers x in [200 i, 200 i + 100) at the top 100 pixels of a 720-high screen.
    for (size_t i = 0; i < pads.size(); ++i)
      if (p.x >= 200.f * float(i) && p.x < 200.f * float(i) + 100 && p.y >= 620)
        hits.push_back({pads[i], 0, 1});
  }
};

PadRaycaster gRaycaster;
clay::ListenerId gProvider = 0;

void BuildPads(clay::Scene&) {
  gRaycaster.pads.clear();
  for (int i = 0; i < 3; ++i) {
    auto* pad = clay::Object::Create("Pad" + std::to_string(i))->AddComponent<Pad>();
    pad->index = i;
    gRaycaster.pads.emplace_back(&pad->GetObject());
  }
  clay::LogInfo("the room opens with {}", clay::Random::Range(0, 1000));
}

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    clay::RegisterComponent<Pad>(clay::TypeRegistry::Module("tests"), "Tests.Pad");
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Pads", 0, BuildPads);
    dir = std::filesystem::temp_directory_path() / ("pantrovia-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    clay::SceneManager::ResetRegistry();
    std::filesystem::remove_all(dir);
  }

  std::unique_ptr<Pantrovia::Drive::Driver> Start(uint64_t seed) {
    Pantrovia::Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    options.seed = seed;
    auto d = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    EXPECT_TRUE(d->Start(error)) << error;
    clay::EventSystem::RemoveRaycaster(&gRaycaster);
    clay::EventSystem::AddRaycaster(&gRaycaster);
    clay::TouchTargets::RemoveProvider(gProvider);
    gProvider = clay::TouchTargets::AddProvider([](std::vector<clay::TouchTarget>& out) {
      for (size_t i = 0; i < gRaycaster.pads.size(); ++i)
        out.push_back({gRaycaster.pads[i], 200.f * float(i), 620, 100, 100});
    });
    return d;
  }

  static json Run(Pantrovia::Drive::Driver& d, const std::string& line) {
    return json::parse(d.Execute(line));
  }

  // Everything but the wall-clock timings, which runs never share.
  static std::vector<std::string> Lines(const json& events, const char* kind) {
    std::vector<std::string> out;
    for (auto& e : events)
      if (e["kind"] == kind) out.push_back(std::to_string(e["frame"].get<int64_t>()) + " " + e.dump());
    return out;
  }

  std::filesystem::path dir;
};

TEST_F(Replay, RecordedTouchesReplayTheSameRunAndAnotherSeedDiffers) {
  json played;
  {
    auto d = Start(7);
    Run(*d, "step 1");  // the start scene loads at the end of the first frame
    Run(*d, "play 400");
    played = Run(*d, "events")["events"];
    Run(*d, "quit");
  }
  auto logs = Lines(played, "log");
  auto touches = Lines(played, "touch");
  ASSERT_GE(touches.size(), 8u) << "the player tapped the pads";

  json replayed;
  {
    auto d = Start(7);
    for (auto& e : played) {
      if (e["kind"] != "touch") continue;
      int64_t frame = e["frame"];
      int64_t now = Run(*d, "step 0")["frame"];
      if (frame > now) Run(*d, "step " + std::to_string(frame - now));
      Run(*d, fmt::format("{} {} {} {}", e["phase"].get<std::string>(), e["id"].get<int>(), e["x"].get<int>(),
                          e["y"].get<int>()));
    }
    int64_t now = Run(*d, "step 0")["frame"];
    Run(*d, "step " + std::to_string(401 - now));
    replayed = Run(*d, "events")["events"];
    Run(*d, "quit");
  }
  EXPECT_EQ(Lines(replayed, "log"), logs);
  EXPECT_EQ(Lines(replayed, "touch"), touches);

  json other;
  {
    auto d = Start(8);
    Run(*d, "step 1");
    Run(*d, "play 400");
    other = Run(*d, "events")["events"];
    Run(*d, "quit");
  }
  EXPECT_NE(Lines(other, "log"), logs) << "another seed rolls other numbers";
}

}  // namespace

namespace {

/// A run of the whole game over a fresh data folder of its own.
std::unique_ptr<Pantrovia::Drive::Driver> StartGame(const std::filesystem::path& data) {
  std::filesystem::remove_all(data);
  clay::SceneManager::ResetRegistry();
  Pantrovia::Host::Options options;
  options.contentDir = RobustTest::BakedContent().string();
  options.dataDir = data.string();
  options.seed = 31;
  auto d = std::make_unique<Pantrovia::Drive::Driver>(options);
  std::string error;
  EXPECT_TRUE(d->Start(error)) << error;
  return d;
}

json Ask(Pantrovia::Drive::Driver& d, const std::string& line) { return json::parse(d.Execute(line)); }

/// What a run did, frame by frame: its log (its data folder and the disk's free space, which are the
/// machine's, masked), its sounds, its calls to the phone and its touches.
std::vector<std::string> Story(const json& events, const std::string& data) {
  static const std::regex kLongNumber("[0-9]{5,}");
  std::vector<std::string> out;
  for (auto& e : events) {
    if (e["kind"] == "fault" || e["kind"] == "missing") {
      out.push_back(e.dump());
      continue;
    }
    std::string text = e.dump();
    if (e["kind"] == "native" || e["kind"] == "log") {
      for (size_t at; (at = text.find(data)) != std::string::npos;) text.replace(at, data.size(), "DATA");
      text = std::regex_replace(text, kLongNumber, "N");
    }
    out.push_back(text);
  }
  // A package's files download side by side in real time, so those that finish within one frame are
  // reported in any order: a frame's run of them is told in name order.
  auto finished = [&](size_t i) {
    return events[i]["kind"] == "log" && events[i]["text"].get<std::string>().ends_with("下载完成");
  };
  for (size_t i = 0; i < out.size();) {
    size_t j = i;
    while (j < out.size() && finished(j) && events[j]["frame"] == events[i]["frame"]) ++j;
    if (j > i + 1) std::sort(out.begin() + long(i), out.begin() + long(j));
    i = j > i ? j : i + 1;
  }
  return out;
}

TEST(ReplayDay, ThePlayersFirstDayReplayedRawGivesTheSameEventsAndTheSameSave) {
  ASSERT_FALSE(RobustTest::BakedContent().empty()) << "bake first: scripts/build release";
  using Pantrovia::Data::StorageData::PlayerStorageData;
  auto base = std::filesystem::temp_directory_path() / ("pantrovia-replay-day-" + std::to_string(::getpid()));
  json played = json::array();
  json save;
  int64_t end = 0;
  {
    // The player plays a new save until its first day is over and the second has begun.
    auto d = StartGame(base / "played");
    Ask(*d, "step 1");
    while (PlayerStorageData::WesternRestaurantData()->DayCount < 2 &&
           Ask(*d, "step 0")["frame"] < 60 * 60 * 30) {
      Ask(*d, "play 600");
      json events = Ask(*d, "events")["events"];
      for (auto& e : events) played.push_back(e);
    }
    ASSERT_GE(PlayerStorageData::WesternRestaurantData()->DayCount, 2) << "the player finished the first day";
    end = Ask(*d, "step 0")["frame"];
    save = Ask(*d, "save")["save"];
    Ask(*d, "quit");
  }
  int touches = 0;
  for (auto& e : played) touches += e["kind"] == "touch";
  ASSERT_GE(touches, 100) << "the player touched its way through the day";

  json replayed = json::array();
  json replayedSave;
  {
    auto d = StartGame(base / "replayed");
    for (auto& e : played) {
      if (e["kind"] != "touch") continue;
      int64_t frame = e["frame"];
      int64_t now = Ask(*d, "step 0")["frame"];
      if (frame > now) Ask(*d, "step " + std::to_string(frame - now));
      Ask(*d, fmt::format("{} {} {} {}", e["phase"].get<std::string>(), e["id"].get<int>(), e["x"].get<int>(),
                          e["y"].get<int>()));
    }
    int64_t now = Ask(*d, "step 0")["frame"];
    Ask(*d, "step " + std::to_string(end - now));
    replayed = Ask(*d, "events")["events"];
    replayedSave = Ask(*d, "save")["save"];
    Ask(*d, "quit");
  }
  clay::SceneManager::ResetRegistry();
  std::filesystem::remove_all(base);
  auto a = Story(played, (base / "played").string()), b = Story(replayed, (base / "replayed").string());
  // The first difference, rather than two stories of thousands of lines.
  auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(x == a.end() && y == b.end())
      << "first difference at event " << (x - a.begin()) << ":\n  played:   " << (x == a.end() ? "(end)" : *x)
      << "\n  replayed: " << (y == b.end() ? "(end)" : *y);
  EXPECT_TRUE(save == replayedSave) << "the replayed day stores the same progress";
}

}  // namespace
