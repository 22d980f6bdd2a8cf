#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/primitives.h"
#include "engine/render/render_fixture.h"

namespace clay::render::testing {
namespace {

using MeshUpload = RenderTest;

MeshData Triangle() {
  MeshData m;
  m.name = "tri";
  m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m.indices = {0, 1, 2};
  return m;
}

TEST_F(MeshUpload, RefusesInconsistentDataNamingTheMeshAndTheArray) {
  struct Case {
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
         m.subMeshes = {SubMesh{0, 6, {}}};
       }},
      {"bone index",
       [](MeshData& m) {
         m.boneNames = {"root"};
         m.boneIndices.assign(3, glm::u8vec4(0));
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
  EXPECT_EQ(mesh->SubMesh(0).indexCount, 3u);
  EXPECT_THROW(mesh->SubMesh(1), std::out_of_range);
  EXPECT_EQ(mesh->GetBounds().max, glm::vec3(1, 1, 0));
  EXPECT_FALSE(mesh->Skinned());
  // Replacing the contents at run time.
  MeshData box = RoundedBox({2, 2, 2}, 0.2f, Paint{});
  box.name = "tri";
  mesh->Update(box);
  EXPECT_EQ(mesh->IndexCount(), box.indices.size());
  EXPECT_EQ(mesh->GetBounds().min, glm::vec3(-1));
}

TEST(MeshFile, KeepsTheSecondColouring) {
  MeshData m = RoundedBox({1, 1, 1}, 0.1f, Paint{});
  m.colors2.assign(m.positions.size(), glm::u8vec4(10, 20, 30, 255));
  MeshData back = DecodeMesh(EncodeMesh(m));
  EXPECT_EQ(back.colors2, m.colors2);
  m.colors2.pop_back();
  EXPECT_THROW(EncodeMesh(m), std::invalid_argument);
}

}  // namespace
}  // namespace clay::render::testing
