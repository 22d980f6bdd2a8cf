/*
 * Checks ray and overlap queries against scenes small enough to work out by hand: layers,
 * triggers, mesh uvs, scale and bounds. The scenes come from the PhysicsTest helpers and are
 * queried without a physics step being asked for, so a query has to see what was created, moved or
 * changed just before it. Only the destroyed object is given a frame to go away.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "physics_fixture.h"

using namespace clay;

namespace {

using PhysicsQueryTest = PhysicsTest;

// Everything lies along +z, and the near faces are at 1 for Zone, 2.5 for Hidden, 4.5 for Box and
// 7.5 for Ball. Each row's mask and trigger rule decide which of them the ray meets first.
TEST_F(PhysicsQueryTest, RaysFindTheNearestHitOnTheLayersAsked) {
  Object* box = Box("Box", {0, 0, 5});
  Object* hidden = Box("Hidden", {0, 0, 3});
  hidden->SetLayer(Physics::kIgnoreRaycastLayer);
  Object* ball = Ball("Ball", {0, 0, 8});
  ball->SetLayer(5);
  Object* zone = Box("Zone", {0, 0, 1.5f});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  zone->SetLayer(6);
  struct Case {
    const char* name;
    float maxDistance;
    uint32_t mask;
    QueryTriggers triggers;
    Object* expected;
    float distance;
  };
  // Taking bit 6 out of a mask leaves out Zone, which would otherwise end the ray first. In the
  // last row the ray is 4 long and Box begins at 4.5, so it falls short.
  const Case cases[] = {
      {"default layers skip Ignore Raycast", 100, Physics::kDefaultRaycastLayers & ~(1u << 6),
       QueryTriggers::Collide, box, 4.5f},
      {"all layers see it", 100, Physics::kAllLayers & ~(1u << 6), QueryTriggers::Collide, hidden, 2.5f},
      {"one layer only", 100, 1u << 5, QueryTriggers::Collide, ball, 7.5f},
      {"triggers are hit", 100, Physics::kAllLayers, QueryTriggers::Collide, zone, 1},
      {"unless ignored", 100, Physics::kAllLayers, QueryTriggers::Ignore, hidden, 2.5f},
      {"too short", 4, 1u << 0 | 1u << 5, QueryTriggers::Collide, nullptr, 0},
  };
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  for (auto& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast(ray, hit, c.maxDistance, c.mask, c.triggers);
    // An assertion, so that a wrong miss ends the test before the collider pointer is followed.
    ASSERT_EQ(any, c.expected != nullptr) << c.name;
    if (!any) continue;
    EXPECT_EQ(&hit.collider->GetObject(), c.expected) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
    // The ray starts at the origin and runs along +z, so the z of the hit point equals the
    // distance.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.name;
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.name;
  }
  // With the default arguments triggers count and Ignore Raycast does not, which leaves three of
  // the four, nearest first.
  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[0].collider->GetObject(), zone);
  EXPECT_EQ(&all[1].collider->GetObject(), box);
  EXPECT_EQ(&all[2].collider->GetObject(), ball);
  RaycastHit none;
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 1, 0}}, none)) << "nothing above";
}

TEST_F(PhysicsQueryTest, MeshHitGivesTextureCoordinates) {
  // The quad spans [-1, 1] in x and y once scaled; uv = local position + 0.5.
  struct Case {
    glm::vec2 at;
    glm::vec2 uv;
  };
  // For example, (0.6, -0.8) is (0.3, -0.4) before the scale of 2, and adding 0.5 gives the uv
  // (0.8, 0.1).
  const Case cases[] = {{{0, 0}, {0.5f, 0.5f}},
                        {{0.6f, -0.8f}, {0.8f, 0.1f}},
                        {{-0.9f, 0.9f}, {0.05f, 0.95f}},
                        {{0.98f, 0.02f}, {0.99f, 0.51f}}};
  auto quad = Quad();
  for (bool inBody : {false, true})
    for (bool turned : {false, true}) {
      // gtest runs SetUp and TearDown once around the whole test, so they are called by hand to
      // give each of the four variants a fresh scene. Both therefore have to bear being run twice
      // in a row.
      SetUp();
      Object* root = Object::Create("Root");
      if (inBody) {
        auto* rb = root->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        Box("Other", {0, 0, 9}, glm::vec3(0.1f), root);  // a second child, so the mesh is one of many
      }
      Object* o = Object::Create("Painting", root);
      o->GetTransform().SetPosition({0, 0, 2});
      o->GetTransform().SetLocalScale({2, 2, 1});
      // Turned half round, the quad's local x runs along world -x.
      if (turned) o->GetTransform().SetEulerAngles({0, 180, 0});
      o->AddComponent<MeshCollider>()->sharedMesh = quad;
      for (auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({{c.at.x, c.at.y, -5}, {0, 0, 1}}, hit)) << c.at.x << "," << c.at.y;
        EXPECT_EQ(&hit.collider->GetObject(), o);
        EXPECT_EQ(hit.rigidbody != nullptr, inBody);
        // Turning mirrors u and leaves v alone: 0.8 becomes 0.2. The turned quad also shows its
        // back to the ray, so this expects mesh hits from either side.
        glm::vec2 expected = turned ? glm::vec2(1 - c.uv.x, c.uv.y) : c.uv;
        EXPECT_NEAR(hit.textureCoord.x, expected.x, 1e-4f) << "body " << inBody << " turned " << turned;
        EXPECT_NEAR(hit.textureCoord.y, expected.y, 1e-4f) << "body " << inBody << " turned " << turned;
        // From z = -5 to the quad at z = 2.
        EXPECT_NEAR(hit.distance, 7, 1e-3f);
        EXPECT_GE(hit.triangleIndex, 0);
      }
      TearDown();
    }
}

TEST_F(PhysicsQueryTest, CollidersAddedChangedAndDisabledAtRunTime) {
  Object* a = Ball("A", {0, 0, 0}, 0.5f);
  auto ids = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> names;
    for (auto* c : cs) names.push_back(c->GetObject().Name());
    return names;
  };
  // The two radii add up to 1, less than the 1.2 between the centres. With 0.8 below they reach
  // 1.3 and overlap.
  EXPECT_EQ(ids(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f)), std::vector<std::string>{});
  a->GetComponent<SphereCollider>()->radius = 0.8f;  // fields set directly, as a template would
  EXPECT_EQ(ids(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f)), std::vector<std::string>{"A"});
  Object* b = Object::Create("B");
  b->GetTransform().SetPosition({2, 0, 0});
  auto* capsule = b->AddComponent<CapsuleCollider>();
  capsule->radius = 0.2f;
  // The height includes the round caps, so a capsule of height 2 centred at x = 2 ends at exactly
  // 3.
  capsule->height = 2;
  capsule->direction = 0;  // along x: reaches from 1 to 3
  // The lists are compared in order, so A has to come before B.
  EXPECT_EQ(ids(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f)), (std::vector<std::string>{"A", "B"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{5, 0, 0}, {-1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 2, 1e-3f) << "the capsule's end cap";
  // Twice as long about the same centre, the capsule now ends at x = 4, one unit from the ray's
  // start at 5.
  b->GetTransform().SetLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast({{5, 0, 0}, {-1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 1, 1e-3f) << "scale stretches the capsule";
  a->GetComponent<SphereCollider>()->SetEnabled(false);
  EXPECT_EQ(ids(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f)), (std::vector<std::string>{"B"}));
  // The mask in the next query leaves out layer 4, so B is passed over although it is still
  // enabled and in reach.
  b->SetLayer(4);
  EXPECT_EQ(ids(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f, ~(1u << 4))), std::vector<std::string>{});
  Object::Destroy(b);
  Frames(1);
  // A is still switched off, so with B gone even a radius of 5 finds nothing.
  EXPECT_TRUE(Physics::OverlapSphere({1.2f, 0, 0}, 5).empty());
}

TEST_F(PhysicsQueryTest, BoxCentreAndScaleMoveItsFaces) {
  Object* o = Box("Box", {0, 0, 5}, {1, 1, 2});
  o->GetComponent<BoxCollider>()->center = {0, 0, -1};
  o->GetTransform().SetLocalScale({1, 1, 0.5f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
  // Depth 2 * 0.5 = 1, centre at z = 5 - 0.5: the near face is at 4.
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  // The scaled offset of -0.5 stays, so the centre is now at 2.5 and the faces at 2 and 3.
  o->GetTransform().SetPosition({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2, 1e-3f) << "a static collider follows its transform";
  auto b = o->GetComponent<BoxCollider>()->WorldBounds();
  EXPECT_NEAR(b.min.z, 2, 1e-3f);
  EXPECT_NEAR(b.max.z, 3, 1e-3f);
  EXPECT_NEAR(b.max.x, 0.5f, 1e-3f);
  o->GetComponent<BoxCollider>()->SetEnabled(false);
  b = o->GetComponent<BoxCollider>()->WorldBounds();
  // Minimum above maximum is how empty bounds are told apart from a box of no size.
  EXPECT_GT(b.min.x, b.max.x) << "a disabled collider has no bounds";
}

// A mesh collider on something that squashes and stretches (a dish held on an animated bone) changes its
// scale every frame: its hits follow each scale, and the mesh's triangles stay the ones it was built with.
TEST_F(PhysicsQueryTest, AMeshColliderFollowsItsScaleFromFrameToFrame) {
  Object* o = Object::Create("Dish");
  o->GetTransform().SetPosition({0, 0, 2});
  o->AddComponent<MeshCollider>()->sharedMesh = Quad();
  struct Case {
    float scale;
    bool hit;
    float u;
  };
  // The quad spans [-0.5, 0.5] at scale 1; the ray passes at x = 0.8.
  for (auto [scale, hits, u] : {Case{1, false, 0}, Case{2, true, 0.9f}, Case{1.7f, true, 0.97f},
                                Case{1, false, 0}, Case{2, true, 0.9f}}) {
    // At scale s the hit has u = 0.8 / s + 0.5, so 2 gives 0.9 and 1.7 gives 0.97; at scale 1 the
    // quad ends at 0.5 and is missed. Scales 1 and 2 come back later in the list, so a shape left
    // over from an earlier scale would show.
    o->GetTransform().SetLocalScale({scale, scale, 1});
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast({{0.8f, 0, -5}, {0, 0, 1}}, hit), hits) << "scale " << scale;
    if (!hits) continue;
    EXPECT_NEAR(hit.textureCoord.x, u, 1e-3f) << "scale " << scale;
    EXPECT_NEAR(hit.distance, 7, 1e-3f) << "scale " << scale;
  }
}

TEST_F(PhysicsQueryTest, MeshWithoutTrianglesIsReportedAndHitsNothing) {
  Object* o = Object::Create("Broken");
  auto mesh = Quad();
  // The quad has four vertices, so index 9 points past the end and the only triangle cannot be
  // used.
  mesh->indices = {0, 1, 9};
  o->AddComponent<MeshCollider>()->sharedMesh = mesh;
  std::vector<std::string> errors;
  // The sink goes in after the mesh is assigned, so the test relies on the error being reported at
  // the query.
  int sink = AddLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  RaycastHit hit;
  // A plain expectation, so that a failure still reaches RemoveLogSink; the sink refers to a local
  // vector and must not outlive it.
  EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, hit));
  RemoveLogSink(sink);
  // One report for the broken mesh, naming both the mesh and the object that carries it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'quad'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Broken"), std::string::npos) << errors[0];
}

}  // namespace
