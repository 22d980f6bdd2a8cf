// The same seed and touches give the same run: the built-in player's recorded touches, fed back raw,
// give the same events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "driver.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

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
