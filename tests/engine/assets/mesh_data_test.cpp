#include "engine/assets/mesh_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// A small mesh that uses every optional part of the format.
clay::MeshData FullMesh() {
  clay::MeshData m;
  m.name = "cast/chef";
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, -3}};
  m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  m.colors = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
  m.surface = {{255, 38, 0, 0}, {128, 38, 0, 0}, {0, 0, 255, 0}, {1, 2, 3, 4}};
  m.uvs = {{0, 0}, {1, 0}, {0, 1}, {.5f, .5f}};
  m.boneNames = {"root", "head"};
  m.inverseBindPoses = {glm::mat4(1), glm::mat4(2)};
  m.boneIndices = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}};
  m.boneWeights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {.25f, .75f, 0, 0}};
  m.blendShapes = {{"blink", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {}}};
  m.indices = {0, 1, 2, 0, 2, 3, 0, 1, 3};
  m.subMeshes = {{0, 3, ""}, {3, 3, "materials/gingham"}};
  m.farSubMeshes = {{6, 3, ""}, {6, 0, "materials/gingham"}};
  m.farBelow = 240;
  m.casterSubMeshes = {{3, 3, ""}, {9, 0, "materials/gingham"}};
  m.ComputeBounds();
  return m;
}

}  // namespace

TEST(MeshData, RoundTripKeepsEveryField) {
  const clay::MeshData m = FullMesh();
  const clay::MeshData back = clay::DecodeMesh(clay::EncodeMesh(m));
  EXPECT_EQ(back.name, m.name);
  EXPECT_EQ(back.positions, m.positions);
  EXPECT_EQ(back.normals, m.normals);
  EXPECT_EQ(back.colors, m.colors);
  EXPECT_EQ(back.surface, m.surface);
  EXPECT_EQ(back.uvs, m.uvs);
  EXPECT_EQ(back.boneNames, m.boneNames);
  EXPECT_EQ(back.inverseBindPoses, m.inverseBindPoses);
  EXPECT_EQ(back.boneIndices, m.boneIndices);
  EXPECT_EQ(back.boneWeights, m.boneWeights);
  ASSERT_EQ(back.blendShapes.size(), 1u);
  EXPECT_EQ(back.blendShapes[0].name, "blink");
  EXPECT_EQ(back.blendShapes[0].positionDeltas, m.blendShapes[0].positionDeltas);
  EXPECT_TRUE(back.blendShapes[0].normalDeltas.empty());
  EXPECT_EQ(back.indices, m.indices);
  ASSERT_EQ(back.subMeshes.size(), 2u);
  EXPECT_EQ(back.subMeshes[1].material, "materials/gingham");
  EXPECT_EQ(back.subMeshes[1].firstIndex, 3u);
  ASSERT_EQ(back.farSubMeshes.size(), 2u);
  EXPECT_EQ(back.farSubMeshes[0].firstIndex, 6u);
  EXPECT_EQ(back.farSubMeshes[0].indexCount, 3u);
  EXPECT_EQ(back.farSubMeshes[1].indexCount, 0u);
  EXPECT_EQ(back.farSubMeshes[1].material, "materials/gingham");  // a far range takes its sub-mesh's material
  EXPECT_EQ(back.farBelow, 240.f);
  ASSERT_EQ(back.casterSubMeshes.size(), 2u);
  EXPECT_EQ(back.casterSubMeshes[0].firstIndex, 3u);
  EXPECT_EQ(back.casterSubMeshes[0].indexCount, 3u);
  EXPECT_EQ(back.casterSubMeshes[1].firstIndex, 9u);
  EXPECT_EQ(back.casterSubMeshes[1].material, "materials/gingham");
  EXPECT_EQ(back.boundsMin, glm::vec3(0, 0, -3));
  EXPECT_EQ(back.boundsMax, glm::vec3(1, 2, 0));
  // A plain mesh (no uvs, no skin) also survives, and encoding is a pure function of the mesh.
  clay::MeshData plain = m;
  plain.uvs.clear();
  plain.boneNames.clear();
  plain.inverseBindPoses.clear();
  plain.boneIndices.clear();
  plain.boneWeights.clear();
  EXPECT_FALSE(clay::DecodeMesh(clay::EncodeMesh(plain)).Skinned());
  EXPECT_EQ(clay::EncodeMesh(plain), clay::EncodeMesh(plain));
  // A mesh past 65,536 vertices keeps its indices whole (a small one writes them in half the bytes).
  clay::MeshData big;
  big.positions.assign(70000, glm::vec3(1));
  big.normals.assign(70000, glm::vec3(0, 1, 0));
  big.colors.assign(70000, glm::u8vec4(255));
  big.surface.assign(70000, glm::u8vec4(255));
  big.indices = {0, 65536, 69999};
  EXPECT_EQ(clay::DecodeMesh(clay::EncodeMesh(big)).indices, big.indices);
  big.positions.resize(65536);
  big.normals.resize(65536);
  big.colors.resize(65536);
  big.surface.resize(65536);
  big.indices = {0, 1, 65535};
  EXPECT_EQ(clay::DecodeMesh(clay::EncodeMesh(big)).indices, big.indices);
}

TEST(MeshData, EveryTruncationIsAClearError) {
  const std::vector<uint8_t> bytes = clay::EncodeMesh(FullMesh());
  for (size_t size = 0; size < bytes.size(); ++size) {
    std::span<const uint8_t> part(bytes.data(), size);
    EXPECT_THROW(clay::DecodeMesh(part), std::runtime_error) << "cut at " << size;
  }
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(clay::DecodeMesh(longer), std::runtime_error);
}

TEST(MeshData, ThePackedFormReadsBackAsThePlainOneAndEveryCutIsAClearError) {
  clay::MeshData m = FullMesh();
  // A face of many still targets, as the characters have: mostly zeros, which the packing takes away.
  for (int i = 0; i < 40; ++i) m.blendShapes.push_back({fmt::format("shape{}", i), {4, glm::vec3(0)}, {}});
  const std::vector<uint8_t> plain = clay::EncodeMesh(m), packed = clay::EncodeMeshPacked(m);
  EXPECT_LT(packed.size() * 3, plain.size());
  EXPECT_EQ(clay::EncodeMesh(clay::DecodeMesh(packed)), plain);
  EXPECT_EQ(clay::EncodeMeshPacked(m), packed);
  for (size_t size = 0; size < packed.size(); ++size)
    EXPECT_THROW(clay::DecodeMesh(std::span<const uint8_t>(packed.data(), size)), std::runtime_error)
        << "cut at " << size;
  std::vector<uint8_t> longer = packed;
  longer.push_back(0);
  EXPECT_THROW(clay::DecodeMesh(longer), std::runtime_error);
  std::vector<uint8_t> damaged = packed;
  damaged[damaged.size() / 2] ^= 0x5a;
  EXPECT_THROW(clay::DecodeMesh(damaged), std::runtime_error);
}

TEST(MeshData, CorruptFieldsAreRejected) {
  const std::vector<uint8_t> good = clay::EncodeMesh(FullMesh());
  // Offsets follow the layout: tag 8, version 4, name 4 + 9, vertex count 4.
  const size_t version = 8, vertexCount = 8 + 4 + 4 + 9;
  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + at, &value, sizeof value);
    return b;
  };
  auto message = [](const std::vector<uint8_t>& b) {
    try {
      clay::DecodeMesh(b);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message(patched(0, 0x4b4f4f42)).find("not a mesh file"), std::string::npos);
  EXPECT_NE(message(patched(version, 99)).find("version 99"), std::string::npos);
  EXPECT_NE(message(patched(vertexCount, 0xffffffffu)).find("truncated"), std::string::npos);
  // An index past the last vertex: find the index block by its bytes (16-bit for a small mesh) and change
  // its first entry.
  const clay::MeshData m = FullMesh();
  std::vector<uint8_t> badIndex = good;
  const std::vector<uint16_t> narrow(m.indices.begin(), m.indices.end());
  const auto* indexBytes = reinterpret_cast<const uint8_t*>(narrow.data());
  auto at = std::search(badIndex.begin(), badIndex.end(), indexBytes, indexBytes + 2 * narrow.size());
  ASSERT_NE(at, badIndex.end());
  uint16_t big = 99;
  std::memcpy(&*at, &big, 2);
  EXPECT_NE(message(badIndex).find("index 99"), std::string::npos) << message(badIndex);
}

// Files of earlier versions read as they were written: version 3 ends at the far level (no casters' level),
// version 2 at the bounds (no far level either); under the current version the same bytes are short.
TEST(MeshData, FilesOfEarlierVersionsReadWithoutTheLevelsTheyLack) {
  auto withVersion = [](std::vector<uint8_t> bytes, uint32_t version) {
    std::memcpy(bytes.data() + 8, &version, 4);
    return bytes;
  };
  clay::MeshData m = FullMesh();
  m.casterSubMeshes.clear();
  std::vector<uint8_t> bytes = clay::EncodeMesh(m);
  bytes.resize(bytes.size() - 4);  // the casters' count
  clay::MeshData back = clay::DecodeMesh(withVersion(bytes, 3));
  EXPECT_EQ(back.farSubMeshes.size(), 2u);
  EXPECT_TRUE(back.casterSubMeshes.empty());
  EXPECT_EQ(back.indices, m.indices);
  EXPECT_THROW(clay::DecodeMesh(withVersion(bytes, 4)), std::runtime_error);

  m.farSubMeshes.clear();
  bytes = clay::EncodeMesh(m);
  bytes.resize(bytes.size() - 12);  // the far count and height, the casters' count
  back = clay::DecodeMesh(withVersion(bytes, 2));
  EXPECT_TRUE(back.farSubMeshes.empty());
  EXPECT_EQ(back.indices, m.indices);
  EXPECT_THROW(clay::DecodeMesh(withVersion(bytes, 3)), std::runtime_error);
}

TEST(MeshData, InconsistentMeshesAreNotWritten) {
  clay::MeshData m = FullMesh();
  m.normals.pop_back();
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.indices.push_back(4);
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.inverseBindPoses.pop_back();
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.farSubMeshes.pop_back();  // a far range for every sub-mesh or none
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.farSubMeshes[0].indexCount = 6;  // past the last index
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.casterSubMeshes.pop_back();  // a casters' range for every far one or none
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
  m = FullMesh();
  m.casterSubMeshes[1].indexCount = 3;  // past the last index
  EXPECT_THROW(clay::EncodeMesh(m), std::invalid_argument);
}
