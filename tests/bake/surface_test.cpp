// Occlusion rays and projected face layers.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "geometry/bvh.h"
#include "geometry/direct.h"
#include "geometry/occlusion.h"
#include "geometry/projection.h"
#include "geometry/surface_nets.h"

namespace bake {
namespace {

// Hands over three corner positions per triangle, then builds the tree, which must happen before
// the first Trace. Call it once the mesh has had its last Transform and Append, so that the rays
// meet the surface where its vertices are.
TriangleBvh BvhOf(const ClayMesh& m) {
  TriangleBvh bvh;
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    bvh.Add(m.vertices[m.indices[t * 3]].position, m.vertices[m.indices[t * 3 + 1]].position,
            m.vertices[m.indices[t * 3 + 2]].position);
  }
  bvh.Build();
  return bvh;
}

TEST(TriangleBvh, FindsTheNearestHitAndItsSide) {
  ClayMesh ball = BallMesh(glm::vec3(1), 48, glm::vec3(1), {});
  TriangleBvh bvh = BvhOf(ball);
  // The ray crosses the ball of radius 1 twice, at distances 4 and 6; the nearer hit must win. The
  // tolerance allows for flat triangles standing in for a round surface.
  auto outside = bvh.Trace({0, 0, 5}, {0, 0, -1}, 100);
  ASSERT_TRUE(outside);
  EXPECT_NEAR(outside->distance, 4, 0.01f);
  EXPECT_FALSE(outside->backFace);
  auto inside = bvh.Trace({0, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->distance, 1, 0.01f);
  // A ray from the centre meets the surface from within, which is what backFace reports.
  EXPECT_TRUE(inside->backFace);
  EXPECT_FALSE(bvh.Trace({0, 0, 5}, {0, 0, 1}, 100));
  EXPECT_FALSE(bvh.Trace({0, 0, 5}, {0, 0, -1}, 3.5f)) << "hits beyond `far` do not count";
}

TEST(Occlusion, CreasesAndTheFloorDarkenOpenSurfacesDoNot) {
  // A ball resting on a slab: the slab darkens near the contact and stays open far from it.
  ClayMesh scene = RoundedBoxMesh({2, 0.1f, 2}, 0.02f, 0.1f, glm::vec3(1), {});
  scene.Transform(glm::translate(glm::mat4(1), {0, -0.05f, 0}));
  ClayMesh ball = BallMesh(glm::vec3(0.25f), 32, glm::vec3(1), {});
  ball.Transform(glm::translate(glm::mat4(1), {0, 0.25f, 0}));
  scene.Append(ball);
  // Built after the ball is appended, otherwise the ball could not shade the slab.
  TriangleBvh bvh = BvhOf(scene);
  BakeOcclusion(scene, bvh, {.radius = 0.4f, .rays = 64, .ground = false}, WorkerPool::Inline());
  // Occlusion is 1 in the open and falls as a point darkens. The starting values make an empty
  // selection fail: with no matching vertex, nearContact stays 1 and far and top stay 0.
  float nearContact = 1, far = 0, top = 0;
  for (const ClayVertex& v : scene.vertices) {
    float r = glm::length(glm::vec2(v.position.x, v.position.z));
    if (v.normal.y > 0.99f && std::abs(v.position.y) < 0.01f) {
      if (r > 0.2f && r < 0.35f) nearContact = std::min(nearContact, v.occlusion);
      // Beyond 0.9 from the centre the ball's surface is more than 0.65 away, out of reach of the
      // 0.4 radius.
      if (r > 0.9f) far = std::max(far, v.occlusion);
    }
    if (v.position.y > 0.49f) top = std::max(top, v.occlusion);
  }
  EXPECT_LT(nearContact, 0.8f);
  EXPECT_GT(far, 0.97f);
  EXPECT_GT(top, 0.97f);

  // The floor option: a ball alone, its underside darkened by the floor only when asked.
  ClayMesh lone = BallMesh(glm::vec3(0.25f), 32, glm::vec3(1), {});
  lone.Transform(glm::translate(glm::mat4(1), {0, 0.26f, 0}));
  TriangleBvh loneBvh = BvhOf(lone);
  // Bakes a fresh copy on each call, so one result cannot leak into the next. The tree can be
  // reused because the copies have the same shape. The minimum is taken over the whole ball: being
  // convex, it should not darken itself anywhere.
  auto underside = [&](bool ground) {
    ClayMesh m = lone;
    BakeOcclusion(m, loneBvh, {.radius = 0.3f, .rays = 64, .ground = ground}, WorkerPool::Inline());
    float least = 1;
    for (const ClayVertex& v : m.vertices) least = std::min(least, v.occlusion);
    return least;
  };
  EXPECT_GT(underside(false), 0.97f);
  EXPECT_LT(underside(true), 0.8f);
}

TEST(Projection, LayersSitOnTheSurfaceAndStackByLayer) {
  Sdf head = Sdf::Ellipsoid({0.35f, 0.33f, 0.32f});
  Projection p{head};
  std::vector<glm::vec2> circle;
  // Sixteen steps of 0.3927 radians make one full turn. The outline is an ellipse spanning x from
  // -0.2 to 0 and y within 0.05, well inside the head.
  for (int i = 0; i < 16; ++i)
    circle.emplace_back(0.1f * std::cos(i * 0.3927f) - 0.1f, 0.05f * std::sin(i * 0.3927f));
  for (int layer : {0, 3}) {
    ClayMesh m = DecalMesh(p, circle, {.layer = layer, .color = glm::vec3(1, 0, 0)});
    // 33 vertices: one in the middle and two rings of 16.
    ASSERT_EQ(m.vertices.size(), 1u + 2 * circle.size()) << "a wide layer gets a second ring";
    for (const ClayVertex& v : m.vertices) {
      // The distance to the head must equal the lift of the layer, which keeps stacked layers
      // apart. A line along z also meets the back of the head, so the next check insists on the
      // front.
      ASSERT_NEAR(head.Distance(v.position), LayerLift(layer, 1), 2e-4f);
      ASSERT_GT(v.position.z, 0);
    }
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
      // The triangle's winding must agree with the normal stored at its first corner.
      ASSERT_GT(glm::dot(FaceNormal(m, t), m.vertices[m.indices[t * 3]].normal), 0)
          << "faces away from the head";
    }
  }
  // A layer drawn off the head is an error that says what to do, not a crash.
  std::vector<glm::vec2> off = {{1, 1}, {1.1f, 1}, {1, 1.1f}};
  try {
    DecalMesh(p, off, {});
    // FAIL returns from the test and does not throw, so the handler below sees only what DecalMesh
    // raised.
    FAIL() << "a layer off the shape was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("misses its shape"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace bake
