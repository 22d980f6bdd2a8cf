// What touches and physics cost a frame: rays among a room's colliders, a step with many bodies, the
// trigger pass, and a nav mesh bake and an agent's walk.
#include <benchmark/benchmark.h>

#include "engine/base/clock.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

using namespace clay;

// The library may call a benchmark function several times while it looks for an iteration count,
// so this runs repeatedly in one process. Scene, clock, physics and nav mesh state are global, and
// each is reset here so that no run starts with what an earlier one left.
void FreshWorld() {
  RegisterBuiltinTypes();
  RegisterSceneTypes();
  RegisterPhysicsTypes();
  RegisterNavTypes();
  Engine::Reset();
  Clock::Reset();
  Physics::Reset();
  NavMesh::ResetAll();
}

// The object is placed before it gets its collider. It is returned so that callers can turn it
// into a trigger or move it later.
Object* Box(glm::vec3 at, glm::vec3 size) {
  Object* o = Object::Create("Box");
  o->GetTransform().SetPosition(at);
  o->AddComponent<BoxCollider>()->size = size;
  return o;
}

/// A kitchen's worth of static colliders: a floor and a grid of counters and pots.
void Room(int perSide) {
  // The floor is 1 thick and centred at -0.5, so its top is at y = 0. The boxes reach from 0.1 to
  // 0.7 above it; with perSide 10 their centres run from -7.5 to 6 on both axes.
  Box({0, -0.5f, 0}, {40, 1, 40});
  for (int x = 0; x < perSide; ++x)
    for (int z = 0; z < perSide; ++z)
      Box({x * 1.5f - perSide * 0.75f, 0.4f, z * 1.5f - perSide * 0.75f}, glm::vec3(0.6f));
}

void RaycastAmongColliders(benchmark::State& state) {
  FreshWorld();
  int perSide = int(state.range(0));
  Room(perSide);
  RaycastHit hit;
  int i = 0, hits = 0;
  for (auto _ : state) {
    // The start moves across the width of the grid in 97 steps, so successive rays don't repeat
    // one path. With perSide 10, x goes from -7.5 to about 7.35.
    float x = float(i % 97) / 97 * perSide * 1.5f - perSide * 0.75f;
    ++i;
    // Each ray drops 0.2 for every unit of z. From y = 5 at z = -30 it comes down to box height,
    // 0.7, at z = -8.5 and to the floor at z = -5, so it either meets a box on the way or ends on
    // the floor.
    hits += Physics::Raycast({{x, 5, -30}, glm::normalize(glm::vec3(0, -0.2f, 1))}, hit);
  }
  benchmark::DoNotOptimize(hits);
  state.SetLabel(std::to_string(perSide * perSide + 1) + " colliders");
  Engine::Reset();
}
BENCHMARK(RaycastAmongColliders)->Arg(10)->Arg(30);

void StepWithBodies(benchmark::State& state) {
  FreshWorld();
  Room(10);
  int bodies = int(state.range(0));
  for (int i = 0; i < bodies; ++i) {
    Object* o = Object::Create("Tomato");
    // The division i / 10 is on integers and gives the layer. Body 25 is in layer 2, at x = 0, y =
    // 2.6, z = 1; layers are 0.3 apart, more than a body's diameter of 0.18.
    o->GetTransform().SetPosition({float(i % 10) - 5, 2 + float(i / 10) * 0.3f, float(i % 7) - 3});
    o->AddComponent<SphereCollider>()->radius = 0.09f;
    o->AddComponent<Rigidbody>()->SetVelocity({0.5f, 0, 0.3f});
  }
  for (auto _ : state) Physics::Step();
  state.SetLabel(std::to_string(bodies) + " falling bodies");
  Engine::Reset();
}
// The iteration count is fixed because the bodies move on with each step. Every run then times the
// same 200 steps of the fall, whatever the speed of the machine.
BENCHMARK(StepWithBodies)->Arg(50)->Arg(200)->Iterations(200);

// Gives the trigger pass a handler to call, with as little work in it as possible, so the time is
// that of the pass and not of the callback.
struct Counter : Component, ITriggerHandler {
  int heard = 0;
  void OnTriggerStay(Collider&) override { ++heard; }
};
// Describes Component as the base and lists no members, so `heard` is not part of the described
// data.
BOOST_DESCRIBE_STRUCT(Counter, (Component), ())

void StepWithTriggersAndMovedColliders(benchmark::State& state) {
  FreshWorld();
  Room(10);
  for (int i = 0; i < 50; ++i) {
    // Zones reach from y = 0 to 1, so the movers, which stay at y = 0.5, pass through them as they
    // circle.
    Object* zone = Box({float(i % 10) * 1.5f - 7.5f, 0.5f, float(i / 10) * 1.5f - 3.75f}, glm::vec3(1));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<Counter>();
  }
  std::vector<Object*> movers;
  // The movers have colliders but no Rigidbody. They all start at one point and are spread along
  // their path by the first pass of the loop, before its step.
  for (int i = 0; i < 100; ++i) movers.push_back(Box({0, 0.5f, 0}, glm::vec3(0.2f)));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Moving every collider through its transform before each step means that physics meets 100
    // changed positions every time. The index shifts the phase, so the movers follow one another
    // instead of moving as a block.
    for (size_t i = 0; i < movers.size(); ++i)
      movers[i]->GetTransform().SetPosition(
          {std::sin(float(frame + i) * 0.05f) * 7, 0.5f, std::cos(float(frame * 2 + i) * 0.03f) * 4});
    Physics::Step();
  }
  state.SetLabel("50 triggers, 100 colliders moved by transform");
  Engine::Reset();
}
BENCHMARK(StepWithTriggersAndMovedColliders);

NavBuildInput KitchenFloor() {
  NavBuildInput in;
  // Each quad adds its own four vertices and two triangles: with base 4 the indices are 4, 6, 5
  // and 4, 7, 6. For the corner order used by the floor and the counter tops, this winding gives
  // normals that point up.
  auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    auto base = uint32_t(in.vertices.size());
    in.vertices.insert(in.vertices.end(), {a, b, c, d});
    in.indices.insert(in.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  };
  quad({-6, 0, -6}, {6, 0, -6}, {6, 0, 6}, {-6, 0, 6});
  // Twenty counters 1 x 0.8 x 0.6, as closed boxes.
  for (int i = 0; i < 20; ++i) {
    // Five counters a row, four rows. They span x from -5 to 4.8, which leaves a free strip at
    // both ends of the 12-unit floor.
    glm::vec3 lo(float(i % 5) * 2.2f - 5, 0, float(i / 5) * 2.5f - 4.5f), hi = lo + glm::vec3(1, 0.8f, 0.6f);
    quad({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z});
    quad({hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z});
    quad({lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z});
    quad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});
  }
  return in;
}

void BakeKitchenNavMesh(benchmark::State& state) {
  auto in = KitchenFloor();
  size_t bytes = 0;
  // The input is built once, outside the loop, so only the bake is timed.
  for (auto _ : state) bytes = BuildNavMesh(in).size();
  state.SetLabel("12 x 12 floor, 20 counters: " + std::to_string(bytes) + " bytes");
}
BENCHMARK(BakeKitchenNavMesh)->Unit(benchmark::kMillisecond);

void AgentsWalkingTheKitchen(benchmark::State& state) {
  FreshWorld();
  // The mesh is set for the active scene before any agent is created or sent anywhere.
  NavMesh::SetForScene(*SceneManager::ActiveScene(), NavMesh::Load(BuildNavMesh(KitchenFloor()), "kitchen"));
  int count = int(state.range(0));
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    Object* o = Object::Create("Waiter");
    o->GetTransform().SetPosition({-5.5f, 0, float(i % 10) - 5});
    agents.push_back(o->AddComponent<NavMeshAgent>());
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 120 == 0)
      for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination({(frame / 120) % 2 ? -5.5f : 5.5f, 0, float(i % 10) - 5});
    // `frame` has already been incremented when the target is chosen: at 1 the quotient is 0 and
    // the agents head for x = 5.5, at 121 it is 1 and they turn back to -5.5. They get new targets
    // every 120 ticks, two simulated seconds, so path requests are part of the average.
    Engine::Tick(1.0 / 60);
  }
  state.SetLabel(std::to_string(count) + " agents, one frame");
  Engine::Reset();
}
BENCHMARK(AgentsWalkingTheKitchen)->Arg(10);

}  // namespace
