/*
 * Builds the primitive shapes and checks which way their triangles face, their bounds, their
 * merging and their paint. ExpectOutward does the geometric checks for single shapes and merged
 * ones alike. It relies on vertex normals pointing outwards and tests the index order against
 * them.
 */
#include "engine/render/primitives.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace clay::render {
namespace {

// Every triangle with area must face the way its vertices' normals point.
void ExpectOutward(const MeshData& mesh, const std::string& what) {
  // A failed ASSERT leaves only this helper, before the loop can index past the normals; the
  // calling test goes on.
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << what;
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
  int wrong = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Triangles without area, such as those squeezed to a point, have no direction to compare.
    if (glm::length(face) < 1e-10f) continue;
    glm::vec3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(face, n) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what << ": triangles facing inwards";
  for (const auto& p : mesh.positions) {
    EXPECT_TRUE(glm::all(glm::lessThanEqual(mesh.boundsMin, p)) &&
                glm::all(glm::lessThanEqual(p, mesh.boundsMax)))
        << what << ": bounds miss a vertex";
  }
}

TEST(Primitives, EveryShapeFacesOutwards) {
  Paint paint;
  // The repeated point makes a stretch of no length in the outline.
  const glm::vec2 pot[] = {{0, 0}, {0.15f, 0}, {0.15f, 0}, {0.22f, 0.3f}, {0.2f, 0.35f}, {0, 0.35f}};
  std::vector<std::pair<std::string, MeshData>> shapes = {
      {"ellipsoid", Ellipsoid({0.3f, 0.2f, 0.1f}, 16, paint)},
      {"rounded box", RoundedBox({1, 0.5f, 0.2f}, 0.05f, paint)},
      {"sharp box", RoundedBox({1, 0.5f, 0.2f}, 0, paint)},
      {"capsule", Capsule(0.1f, 0.6f, 12, paint)},
      {"lathe", Lathe(pot, 12, paint)},
      {"disc", RoundedDisc(0.3f, 0.05f, 0.02f, 16, paint)},
      {"plane", Plane({2, 1}, 0.3f, paint)},
  };
  for (auto& [name, mesh] : shapes) ExpectOutward(mesh, name);
}

TEST(Primitives, AppendKeepsFacesOutwardUnderMirroring) {
  MeshData merged;
  MeshData ball = Ellipsoid({0.2f, 0.2f, 0.2f}, 12, Paint{});
  Append(merged, ball, glm::translate(glm::mat4(1), {1, 0, 0}));
  // Scaling x by -1 mirrors the ball and reverses its winding, so the faces stay outward only if
  // Append turns the triangles round.
  Append(merged, ball, glm::scale(glm::mat4(1), {-1, 2, 1}));
  EXPECT_EQ(merged.positions.size(), ball.positions.size() * 2);
  ASSERT_EQ(merged.subMeshes.size(), 1u);
  EXPECT_EQ(merged.subMeshes[0].indexCount, merged.indices.size());
  ExpectOutward(merged, "mirrored merge");
  // The first ball gives x = 1 + 0.2, the second, stretched one y = 0.2 * 2.
  EXPECT_FLOAT_EQ(merged.boundsMax.x, 1.2f);
  EXPECT_NEAR(merged.boundsMax.y, 0.4f, 1e-5f);
}

TEST(Primitives, PaintBecomesVertexColourAndSurface) {
  MeshData box = RoundedBox({1, 1, 1}, 0.1f, PaintOf("#F0483E", 0.8f));
  EXPECT_EQ(box.colors.front(), glm::u8vec4(0xF0, 0x48, 0x3E, 255));
  // The second byte is the 0.8 passed to PaintOf: 0.8 * 255 = 204.
  EXPECT_EQ(box.surface.front(), glm::u8vec4(255, 204, 0, 0));
}

}  // namespace
}  // namespace clay::render
