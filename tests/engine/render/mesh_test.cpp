/*
 * Checks what happens to mesh data on its way to being drawn or stored: validation and defaults at
 * upload, replacement at run time, grouping of triangles into parts, and encoding to a file's
 * bytes. The upload tests run on the RenderTest fixture, while grouping and encoding work on plain
 * MeshData without it. Each test starts from the tiny Triangle() or a generated shape and changes
 * only the property it is about.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/primitives.h"
#include "engine/render/render_fixture.h"

namespace clay::render::testing {
namespace {

using MeshUpload = RenderTest;

// Only positions and indices are given; the other arrays stay empty, which upload must accept.
MeshData Triangle() {
  MeshData m;
  m.name = "tri";
  m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m.indices = {0, 1, 2};
  return m;
}

TEST_F(MeshUpload, RefusesInconsistentDataNamingTheMeshAndTheArray) {
  struct Case {
    // Text that must appear in the exception's message, so these entries are tied to its wording.
    const char* what;
    std::function<void(MeshData&)> spoil;
  };
  const Case cases[] = {
      {"normals",
       [](MeshData& m) {
         m.normals = {{0, 0, 1}};
       }},
      {"colours",
       [](MeshData& m) {
         m.colors = {{1, 2, 3, 4}, {1, 2, 3, 4}};
       }},
      {"index 7",
       [](MeshData& m) {
         m.indices = {0, 1, 7};
       }},
      {"whole number of triangles",
       [](MeshData& m) {
         m.indices = {0, 1};
       }},
      {"sub-mesh",
       [](MeshData& m) {
         // Claims six indices where the mesh has three.
         m.subMeshes = {SubMesh{0, 6, {}}};
       }},
      {"bone index",
       [](MeshData& m) {
         m.boneNames = {"root"};
         m.boneIndices.assign(3, glm::u8vec4(0));
         // With a single bone only index 0 is valid. The 2 sits in a slot whose weight is 0 and is
         // refused all the same.
         m.boneIndices[1].y = 2;
         m.boneWeights.assign(3, glm::vec4(1, 0, 0, 0));
       }},
      {"blend shape 'smile'",
       [](MeshData& m) {
         m.blendShapes = {BlendShape{"smile", {{0, 0, 0}}, {}}};
       }},
      {"no vertices", [](MeshData& m) { m.positions.clear(); }},
  };
  for (const auto& c : cases) {
    MeshData m = Triangle();
    c.spoil(m);
    try {
      Mesh::Upload(m);
      // Reached only when Upload did not throw. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& e) {
      std::string text = e.what();
      EXPECT_NE(text.find("'tri'"), std::string::npos) << text;
      EXPECT_NE(text.find(c.what), std::string::npos) << text;
    }
  }
}

TEST_F(MeshUpload, FillsWhatTheDataLeavesOut) {
  MeshData m = Triangle();
  auto mesh = Mesh::Upload(m);
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  // With no sub-mesh given, one is made that covers all three indices.
  EXPECT_EQ(mesh->SubMesh(0).indexCount, 3u);
  EXPECT_THROW(mesh->SubMesh(1), std::out_of_range);
  EXPECT_EQ(mesh->GetBounds().max, glm::vec3(1, 1, 0));
  EXPECT_FALSE(mesh->Skinned());
  // Replacing the contents at run time.
  MeshData box = RoundedBox({2, 2, 2}, 0.2f, Paint{});
  box.name = "tri";
  mesh->Update(box);
  EXPECT_EQ(mesh->IndexCount(), box.indices.size());
  // Bounds follow the new contents: a box of size 2 around the origin starts at -1 on each axis.
  EXPECT_EQ(mesh->GetBounds().min, glm::vec3(-1));
}

// A floor of 12,800 triangles grouped into parts of at most 256: every triangle is kept once, in its own
// part's box, the parts cover the range one after another, and a part keeps its triangles' order.
TEST(MeshParts, GroupCloseTrianglesKeepingEveryOneOnceInItsOrder) {
  MeshData floor = Plane({8, 8}, 0.1f, Paint{});
  // Grouping reorders the indices in place, so it works on a copy and floor.indices keeps the
  // original order to compare against.
  std::vector<uint32_t> indices = floor.indices;
  Mesh::Range range{0, uint32_t(indices.size())};
  std::vector<Mesh::Part> parts = GroupTriangles(indices, floor.positions, range, 256);
  ASSERT_GE(parts.size(), 12800u / 256);
  // Finds a triangle's number in the original order by its three corners, which must match in
  // sequence, or returns -1.
  auto triangleOf = [&](const uint32_t* corner) {
    for (size_t t = 0; t < floor.indices.size(); t += 3)
      if (std::equal(corner, corner + 3, floor.indices.begin() + t)) return int(t / 3);
    return -1;
  };
  std::vector<int> seen(floor.indices.size() / 3, 0);
  // End of the parts seen so far. Each part has to start exactly here, which rules out gaps and
  // overlaps.
  uint32_t at = 0;
  float widest = 0;
  for (const Mesh::Part& part : parts) {
    EXPECT_EQ(part.range.firstIndex, at);
    EXPECT_LE(part.range.indexCount, 256u * 3);
    at += part.range.indexCount;
    int last = -1;
    for (uint32_t i = part.range.firstIndex; i < at; i += 3) {
      int t = triangleOf(&indices[i]);
      ASSERT_GE(t, 0) << "a triangle the floor does not have";
      ++seen[size_t(t)];
      // Original numbers must rise within a part; they may jump between parts.
      EXPECT_GT(t, last) << "out of order within its part";
      last = t;
      for (int k = 0; k < 3; ++k) {
        glm::vec3 p = floor.positions[indices[i + k]];
        EXPECT_TRUE(glm::all(glm::lessThanEqual(part.bounds.min, p)) &&
                    glm::all(glm::lessThanEqual(p, part.bounds.max)));
      }
    }
    glm::vec3 size = part.bounds.max - part.bounds.min;
    // The height is left out because the floor is flat.
    widest = std::max({widest, size.x, size.z});
  }
  EXPECT_EQ(at, range.indexCount);
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
  // Close together: a part of 256 triangles (128 of the floor's 10 cm squares) spans well under the floor.
  EXPECT_LT(widest, 2.f);
}

// Only a large modelled sub-mesh that does not deform is grouped, and only where no lighter level shares
// part of its triangles.
TEST_F(MeshUpload, OnlyLargeStillModelledSubMeshesComeInParts) {
  MeshData floor = Plane({8, 8}, 0.1f, Paint{});
  floor.name = "floor";
  auto mesh = Mesh::Upload(floor);
  std::span<const Mesh::Part> parts = mesh->Parts(mesh->SubMesh(0));
  EXPECT_GE(parts.size(), 12800u / Mesh::kPartTriangles);
  MeshData small = Plane({1, 1}, 0.1f, Paint{});
  // 10 by 10 squares make 200 triangles, too few to be split, and an empty list says so.
  EXPECT_TRUE(Mesh::Upload(small)->Parts({0, uint32_t(small.indices.size())}).empty());
  MeshData plain = floor;
  plain.surface.clear();  // built at run time, as a canvas: its order is its layering
  EXPECT_TRUE(Mesh::Upload(plain)->Parts(mesh->SubMesh(0)).empty());
  MeshData sharing = floor;
  sharing.subMeshes = {{0, uint32_t(floor.indices.size()), ""}};
  // The far level draws the first 300 indices of the same array, so regrouping the triangles would
  // change which ones it shows.
  sharing.farSubMeshes = {{0, 300, ""}};
  EXPECT_TRUE(Mesh::Upload(sharing)->Parts(mesh->SubMesh(0)).empty());
}

TEST(MeshFile, KeepsTheSecondColouring) {
  MeshData m = RoundedBox({1, 1, 1}, 0.1f, Paint{});
  m.colors2.assign(m.positions.size(), glm::u8vec4(10, 20, 30, 255));
  MeshData back = DecodeMesh(EncodeMesh(m));
  EXPECT_EQ(back.colors2, m.colors2);
  m.colors2.pop_back();
  // One colour fewer than there are vertices is refused when encoding, before any bytes are
  // returned.
  EXPECT_THROW(EncodeMesh(m), std::invalid_argument);
}

}  // namespace
}  // namespace clay::render::testing
