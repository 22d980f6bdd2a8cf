/*
 * Bakes small hand-written rooms into nav meshes and walks agents through them frame by frame,
 * checking their route, height, facing and stopping point. A Room collects triangles and Bake
 * turns them into a mesh, which Use attaches to the active scene; Agent then makes a walker, and
 * Walk runs frames until its path is gone. Mesh state is reached through static calls, so the
 * fixture resets it before and after each test. The last test hands damaged bytes and bad
 * triangles to the loader and the builder instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

using namespace clay;

namespace {

/// Room geometry, written the way the bake hands it over.
struct Room {
  // Filled only by appending: three indices and one area go in per triangle, so the two lists must
  // grow together.
  NavBuildInput in;
  /// A flat rectangle at height y; its corners' heights may differ to make a slope along x.
  void Quad(glm::vec2 min, glm::vec2 max, float yMin, float yMax, uint8_t area = kNavWalkable) {
    // Taken before the insert, because the indices count from the quad's own first vertex. A
    // second quad has base 4, and its triangles are 4, 6, 5 and 4, 7, 6.
    auto base = uint32_t(in.vertices.size());
    // The 2D corners hold x and z, so min.y is a z coordinate here. yMin goes to both corners at
    // min.x and yMax to both at max.x.
    in.vertices.insert(
        in.vertices.end(),
        {{min.x, yMin, min.y}, {max.x, yMax, min.y}, {max.x, yMax, max.y}, {min.x, yMin, max.y}});
    // Wound so that the faces point up.
    in.indices.insert(in.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    in.areas.insert(in.areas.end(), {area, area});
  }
  void Floor(glm::vec2 min, glm::vec2 max, float y = 0, uint8_t area = kNavWalkable) {
    Quad(min, max, y, y, area);
  }
  /// A closed box standing on the floor.
  void Block(glm::vec3 min, glm::vec3 max) {
    auto base = uint32_t(in.vertices.size());
    // Each bit of i picks one axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // is therefore max.x, min.y, max.z.
    for (int i = 0; i < 8; ++i)
      in.vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    // Two triangles per side, in the order min z, max z, min y, max y, min x, max x. The numbers
    // are the corner bits from the loop above.
    const uint32_t faces[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                              2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    for (uint32_t f : faces) in.indices.push_back(base + f);
    in.areas.insert(in.areas.end(), 12, kNavWalkable);
  }
  // Goes through the saved bytes and not straight to a mesh, so every test that walks on a baked
  // room depends on Load as well.
  std::shared_ptr<NavMesh> Bake(const NavBuildSettings& s = {}) const {
    auto bytes = BuildNavMesh(in, s);
    return NavMesh::Load(bytes, "room");
  }
};

class NavTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterNavTypes();
    NavMesh::ResetAll();
  }
  // The base fixture ends first and the meshes are reset after it, the reverse of SetUp.
  void TearDown() override {
    SceneTest::TearDown();
    NavMesh::ResetAll();
  }
  // Has to come before SetDestination, which returns false in a scene without a mesh.
  void Use(std::shared_ptr<NavMesh> mesh) {
    NavMesh::SetForScene(*SceneManager::ActiveScene(), std::move(mesh));
  }
  // The object's name matters: the trigger test expects "Waiter" in what the door hears.
  static NavMeshAgent* Agent(glm::vec3 at) {
    Object* o = Object::Create("Waiter");
    o->GetTransform().SetPosition(at);
    auto* a = o->AddComponent<NavMeshAgent>();
    a->radius = 0.2f;
    return a;
  }
  /// Runs frames until the agent has arrived (or a limit); calls `each` with its position every frame.
  template <typename F>
  static int Walk(NavMeshAgent* a, F&& each, int limit = 900) {
    // Returns the zero-based frame on which the path ended, or the limit if it never did, so
    // callers check for less than 900. At 60 frames a second that is 15 seconds of walking.
    for (int f = 0; f < limit; ++f) {
      Frames(1);
      each(a->GetTransform().Position());
      // A fresh destination is pending at first. Without the first check, a path that is not there
      // yet could be taken for an arrival.
      if (!a->PathPending() && !a->HasPath()) return f;
    }
    return limit;
  }
};

TEST_F(NavTest, AgentWalksAroundAnObstacleAndArrivesOnTheTarget) {
  Room room;
  room.Floor({-5, -5}, {5, 5});
  // The straight line from (-3, 0) to (3, 0.5) runs through this block, which covers z from -2 to
  // 2. The floor leaves 3 units free beyond either end.
  room.Block({-0.5f, 0, -2}, {0.5f, 1, 2});
  Use(room.Bake());
  auto* a = Agent({-3, 0, 0});
  glm::vec3 target(3, 0, 0.5f);
  ASSERT_TRUE(a->SetDestination(target));
  EXPECT_TRUE(a->PathPending());
  EXPECT_TRUE(std::isinf(a->RemainingDistance()));
  float walked = 0, highest = 0;
  glm::vec3 last = a->GetTransform().Position();
  float clearance = 1e9f;  // of the agent's centre from the obstacle's sides
  int frames = Walk(a, [&](glm::vec3 p) {
    walked += glm::distance(p, last);
    last = p;
    highest = std::max(highest, std::abs(p.y));
    // Distance in the x-z plane to a box centred on the origin with half sizes 0.5 and 2. A point
    // at (0.7, 2.1) gives (0.2, 0.1), so about 0.22; a point inside gives 0 and fails the check
    // below.
    glm::vec2 out = glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(0.5f, 2), glm::vec2(0));
    clearance = std::min(clearance, glm::length(out));
  });
  ASSERT_LT(frames, 900) << "the agent never arrived";
  glm::vec3 end = a->GetTransform().Position();
  EXPECT_LT(glm::distance(end, target), 0.02f);
  // The mesh keeps the agent's radius (0.2) from walls, less the outline's simplification.
  EXPECT_GT(clearance, 0.15f) << "the agent cut into the obstacle";
  // The straight line is about 6.02 long, so the agent must have walked more than about 7.02.
  EXPECT_GT(walked, glm::distance(glm::vec3(-3, 0, 0), target) + 1)
      << "the way round is longer than straight";
  EXPECT_LT(highest, 1e-4f) << "the agent stays on the floor";
  EXPECT_LT(a->RemainingDistance(), 0.02f);
  // Speed is kept: 3.5 units a second at most, so the walk takes at least walked / 3.5 seconds.
  EXPECT_GE(frames / 60.f, walked / 3.5f - 0.05f);
}

TEST_F(NavTest, AgentFollowsTheTrueHeightOfASlope) {
  Room room;
  room.Floor({-4, -2}, {0, 2}, 0);
  room.Quad({0, -2}, {4, 2}, 0, 0.8f);  // rises 0.8 over 4
  room.Floor({4, -2}, {7, 2}, 0.8f);
  Use(room.Bake());
  auto* a = Agent({-3, 0, 0});
  a->SetDestination({6, 0.8f, 0});
  float worst = 0;
  // The expected height: x = -3 gives 0, x = 2 gives 0.4 and x = 6 gives 0.8, matching the three
  // pieces that meet at x = 0 and x = 4.
  auto floor = [](float x) { return std::clamp(x, 0.f, 4.f) * 0.2f; };
  int frames = Walk(a, [&](glm::vec3 p) { worst = std::max(worst, std::abs(p.y - floor(p.x))); });
  ASSERT_LT(frames, 900);
  EXPECT_LT(worst, 0.02f) << "height off the slope";
  EXPECT_LT(glm::distance(a->GetTransform().Position(), glm::vec3(6, 0.8f, 0)), 0.02f);
}

TEST_F(NavTest, AreaMaskKeepsAgentsOffAreasTheyMayNotWalk) {
  constexpr uint8_t kCarpet = 3;
  Room room;
  room.Floor({-5, -5}, {-1, 5});
  // The carpet fills the middle strip up to z = 3, so the only way across without it is the gap
  // from z = 3 to 5.
  room.Floor({-1, -5}, {1, 3}, 0, kCarpet);
  room.Floor({-1, 3}, {1, 5});
  room.Floor({1, -5}, {5, 5});
  Use(room.Bake());
  // The first agent keeps its default mask and goes straight along z = 0; the second has to use
  // the gap.
  for (bool avoid : {false, true}) {
    auto* a = Agent({-3, 0, 0});
    // Clears bit 3 and leaves the other areas allowed.
    if (avoid) a->areaMask = ~(1u << kCarpet);
    a->SetDestination({3, 0, 0});
    float farthest = 0;
    ASSERT_LT(Walk(a, [&](glm::vec3 p) { farthest = std::max(farthest, p.z); }), 900);
    if (avoid)
      EXPECT_GT(farthest, 3) << "the agent went round the carpet";
    else
      EXPECT_LT(farthest, 0.1f) << "the agent crossed the carpet";
    EXPECT_LT(glm::distance(a->GetTransform().Position(), glm::vec3(3, 0, 0)), 0.02f);
    // Checked on the straight walk only, where the agent heads along +x the whole way.
    if (!avoid) {
      EXPECT_GT(a->GetTransform().Forward().x, 0.9f) << "the agent turned to face its way";
    }
    Object::Destroy(&a->GetObject());
  }
}

TEST_F(NavTest, StoppingDistanceStopStartAndWarp) {
  Room room;
  room.Floor({-5, -5}, {5, 5});
  Use(room.Bake());
  auto* a = Agent({-4, 0, 0});
  a->stoppingDistance = 1;
  a->SetDestination({4, 0, 0});
  // Half a second at no more than 3.5 units a second covers at most 1.75 of the 8 units, so the
  // agent is stopped while still under way.
  Frames(30);
  float x = a->GetTransform().Position().x;
  a->SetStopped(true);
  Frames(30);
  EXPECT_FLOAT_EQ(a->GetTransform().Position().x, x) << "a stopped agent stands";
  a->SetStopped(false);
  ASSERT_LT(Walk(a, [](glm::vec3) {}), 900);
  // The target is at x = 4 and the stopping distance is 1, so the walk ends at 3 with 1 left to
  // go.
  EXPECT_NEAR(a->GetTransform().Position().x, 3, 0.02f);
  EXPECT_NEAR(a->RemainingDistance(), 1, 0.02f);

  EXPECT_TRUE(a->Warp({0, 0.5f, 2}));
  EXPECT_NEAR(a->GetTransform().Position().y, 0, 1e-4f) << "warped onto the floor";
  EXPECT_FALSE(a->Warp({50, 0, 50})) << "nowhere near the mesh";
  // Moving the transform from outside places the agent there.
  a->Warp({0, 0, 0});
  a->GetTransform().SetPosition({2, 0, -2});
  // With the distance still at 1 the agent would halt short, and the 0.02 check below would fail.
  a->stoppingDistance = 0;
  a->SetDestination({2, 0, 2});
  ASSERT_LT(Walk(a, [](glm::vec3) {}), 900);
  EXPECT_LT(glm::distance(a->GetTransform().Position(), glm::vec3(2, 0, 2)), 0.02f);
}

// AddComponent creates the Doorway, so it reports through this global. The test clears it before
// use.
std::vector<std::string> gHeard;
struct Doorway : Component, ITriggerHandler {
  void OnTriggerEnter(Collider& other) override { gHeard.push_back("enter " + other.Name()); }
  void OnTriggerExit(Collider& other) override { gHeard.push_back("exit " + other.Name()); }
};
BOOST_DESCRIBE_STRUCT(Doorway, (Component), ())

TEST_F(NavTest, AgentMovesThroughTriggers) {
  RegisterPhysicsTypes();
  Physics::Install();
  Physics::Reset();
  gHeard.clear();
  Room room;
  room.Floor({-5, -5}, {5, 5});
  Use(room.Bake());
  Object* door = Object::Create("Door");
  auto* box = door->AddComponent<BoxCollider>();
  box->isTrigger = true;
  // 0.5 thick along x and 4 wide along z, so a walk along z = 0 goes in at one side and out at the
  // other.
  box->size = {0.5f, 2, 4};
  door->AddComponent<Doorway>();
  auto* a = Agent({-3, 0, 0});
  a->GetObject().AddComponent<SphereCollider>()->radius = 0.2f;
  a->SetDestination({3, 0, 0});
  ASSERT_LT(Walk(a, [](glm::vec3) {}), 900);
  // Gives late or repeated events time to arrive, since the list below must match exactly.
  Frames(3);
  EXPECT_EQ(gHeard, (std::vector<std::string>{"enter Waiter", "exit Waiter"}));
  Physics::Reset();
}

TEST_F(NavTest, BadInputAndDamagedBytesGetClearErrors) {
  Room room;
  room.Floor({-5, -5}, {5, 5});
  auto good = BuildNavMesh(room.in);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  std::vector<uint8_t> wrongMagic = good;
  // Flips every bit of the first byte, so it differs from the good one whatever its value.
  wrongMagic[0] ^= 0xff;
  const Case cases[] = {
      {"empty", {}, "too short"},
      {"not a nav mesh", wrongMagic, "not a nav mesh"},
      {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), "needs"},
  };
  for (auto& c : cases) {
    try {
      NavMesh::Load(c.bytes, "kitchen");
      // Without this a load that did not throw would pass unnoticed.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("'kitchen'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  NavBuildInput bad = room.in;
  // The room has four vertices, so valid indices end at 3.
  bad.indices.back() = 99;
  EXPECT_THROW(BuildNavMesh(bad), std::invalid_argument);
  bad = room.in;
  bad.areas[0] = 40;
  EXPECT_THROW(BuildNavMesh(bad), std::invalid_argument);
  Room tiny;
  // This input is well formed but leaves nothing to walk on, hence runtime_error and not the
  // invalid_argument of the two cases above.
  tiny.Floor({0, 0}, {0.2f, 0.2f});
  EXPECT_THROW(BuildNavMesh(tiny.in), std::runtime_error) << "too small for the agent";
  // Use is not called in this test, and SetUp has reset the meshes.
  EXPECT_FALSE(Agent({0, 0, 0})->SetDestination({1, 0, 1})) << "no nav mesh in the scene";
}

}  // namespace
