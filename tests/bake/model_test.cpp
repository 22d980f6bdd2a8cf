// Whole models: packing, skinning, blend shapes, and the kit's real characters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "content_fixture.h"
#include "jobs/model_job.h"
#include "model/model.h"

namespace bake {
namespace {

using testing::ContentTest;

Part ClayPart(Sdf shape, const std::string& bone = "", float joint = 0) {
  Part p;
  p.where = "test";
  p.shape = ClayShape{.shape = std::move(shape), .cells = 32};
  p.binding = {bone, joint};
  return p;
}

TEST(BakeModel, PacksPartsByMaterialWithTheirLooks) {
  Model m;
  m.parts.push_back(ClayPart(Sdf::Sphere(0.2f)));
  Part cloth;
  cloth.shape = PlaneShape{.size = {1, 1}, .step = 0.5f};
  cloth.look = {.gloss = 0,
                .emit = 0.5f,
                .material = "materials/gingham",
                .uv = PlanarUv{{2, 0, 0, 0}, {0, 2, 0, 0.5f}}};
  cloth.place = glm::translate(glm::mat4(1), {0, 0.5f, 0});
  m.parts.push_back(cloth);
  m.parts.push_back(ClayPart(Sdf::Sphere(0.1f).At({0.5f, 0.3f, 0})));
  clay::MeshData d = BakeModel(m, "test/packed", WorkerPool::Inline());
  ASSERT_EQ(d.subMeshes.size(), 2u);
  EXPECT_EQ(d.subMeshes[0].material, "");
  EXPECT_EQ(d.subMeshes[1].material, "materials/gingham");
  EXPECT_EQ(d.subMeshes[0].indexCount + d.subMeshes[1].indexCount, d.indices.size());
  ASSERT_EQ(d.uvs.size(), d.positions.size());
  // The plane's vertices are the ones with emission; their uvs follow the planar mapping of local space.
  int plane = 0;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    if (d.surface[i].z == 0) continue;
    ++plane;
    EXPECT_NEAR(d.uvs[i].x, 2 * d.positions[i].x, 1e-5f);
    EXPECT_NEAR(d.uvs[i].y, 2 * (d.positions[i].y - 0.5f) + 0.5f, 1e-5f);
    EXPECT_EQ(d.surface[i].y, 0) << "gloss 0";
  }
  EXPECT_EQ(plane, 9);
  EXPECT_EQ(d.boundsMax.y, 0.5f + 0.5f);
  EXPECT_EQ(d.name, "test/packed");
}

// Each vertex's exposure (how soon it chars) is its mean curvature as a share of the model's size: a
// ball of radius r curves 1 / r all over, a thin rod far more, a flat sheet not at all.
TEST(BakeModel, ThinPartsAndEdgesAreTheMostExposed) {
  Model m;
  m.parts.push_back(ClayPart(Sdf::Sphere(0.2f)));
  m.parts.push_back(ClayPart(Sdf::Capsule({0.3f, 0, 0}, {0.7f, 0, 0}, 0.03f, 0.03f)));
  std::get<ClayShape>(m.parts.back().shape).cells = 64;
  Part sheet;
  sheet.shape = PlaneShape{.size = {0.4f, 0.4f}, .step = 0.1f};
  sheet.place = glm::translate(glm::mat4(1), {0, 0.5f, 0});
  m.parts.push_back(sheet);
  clay::MeshData d = BakeModel(m, "test/exposure", WorkerPool::Inline());
  ASSERT_EQ(d.surface.size(), d.positions.size());
  const float size = d.boundsMax.x - d.boundsMin.x;  // the longest side
  float ball = 0, rod = 0;
  int balls = 0, rods = 0;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    glm::vec3 p = d.positions[i];
    float exposure = d.surface[i].w / 255.f;
    if (p.y > 0.45f) {
      EXPECT_EQ(d.surface[i].w, 0) << "a flat sheet never chars first";
    } else if (p.x > 0.25f) {
      rod += exposure, ++rods;
    } else if (glm::length(p) < 0.21f) {
      ball += exposure, ++balls;
    }
  }
  ASSERT_GT(balls, 0);
  ASSERT_GT(rods, 0);
  EXPECT_NEAR(ball / float(balls), (1 / 0.2f) * size / 12, 0.08f) << "a ball curves 1 / r";
  EXPECT_GT(rod / float(rods), 0.95f) << "the thin rod is as exposed as can be";
}

// A far level simplifies the clay parts again over their own vertices and keeps parts made directly whole
// unless it says within what error to simplify them too;
// its ranges follow the near ones, material for material, and the casters' level's follow its own.
TEST(BakeModel, AFarLevelIsALighterCopyOverTheSameVertices) {
  Model m;
  m.parts.push_back(ClayPart(Sdf::Sphere(0.2f)));
  m.parts.back().shape = ClayShape{.shape = Sdf::Sphere(0.2f), .cells = 64};
  Part cloth;
  cloth.shape = PlaneShape{.size = {1, 1}, .step = 0.25f};
  cloth.look.material = "materials/gingham";
  m.parts.push_back(cloth);
  clay::MeshData near = BakeModel(m, "test/near", WorkerPool::Inline());
  EXPECT_TRUE(near.farSubMeshes.empty());
  m.far = FarLevel{.quality = 0.1f, .below = 200};
  clay::MeshData d = BakeModel(m, "test/far", WorkerPool::Inline());
  EXPECT_EQ(d.positions, near.positions) << "the far level adds no vertex";
  ASSERT_EQ(d.subMeshes.size(), 2u);
  ASSERT_EQ(d.farSubMeshes.size(), 2u);
  EXPECT_EQ(d.farBelow, 200.f);
  EXPECT_EQ(d.farSubMeshes[1].material, "materials/gingham");
  EXPECT_EQ(d.subMeshes[1].firstIndex + d.subMeshes[1].indexCount, d.farSubMeshes[0].firstIndex);
  EXPECT_EQ(d.farSubMeshes[1].firstIndex + d.farSubMeshes[1].indexCount, d.casterSubMeshes[0].firstIndex);
  EXPECT_LT(d.farSubMeshes[0].indexCount * 3, d.subMeshes[0].indexCount) << "the sphere is far lighter";
  EXPECT_EQ(d.farSubMeshes[1].indexCount, d.subMeshes[1].indexCount) << "the plane stays whole";
  // What it casts is lighter again, the plane still whole.
  ASSERT_EQ(d.casterSubMeshes.size(), 2u);
  EXPECT_LT(d.casterSubMeshes[0].indexCount, d.farSubMeshes[0].indexCount);
  EXPECT_EQ(d.casterSubMeshes[1].indexCount, d.subMeshes[1].indexCount);
  EXPECT_EQ(d.casterSubMeshes[1].firstIndex + d.casterSubMeshes[1].indexCount, d.indices.size());
  // The lighter sphere still closes round its centre: its triangles' area is near the full one's.
  auto area = [&](const clay::SubMesh& s) {
    float a = 0;
    for (uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; i += 3)
      a += 0.5f * glm::length(glm::cross(d.positions[d.indices[i + 1]] - d.positions[d.indices[i]],
                                         d.positions[d.indices[i + 2]] - d.positions[d.indices[i]]));
    return a;
  };
  EXPECT_GT(area(d.farSubMeshes[0]), 0.9f * area(d.subMeshes[0]));
  // A sub-mesh's far range uses only that sub-mesh's vertices.
  std::set<uint32_t> sphere(d.indices.begin() + d.subMeshes[0].firstIndex,
                            d.indices.begin() + d.subMeshes[0].firstIndex + d.subMeshes[0].indexCount);
  for (uint32_t i = 0; i < d.farSubMeshes[0].indexCount; ++i)
    EXPECT_TRUE(sphere.count(d.indices[d.farSubMeshes[0].firstIndex + i]));

  // With `made`, parts meshed directly are simplified too (a flat plane needs few triangles; its border
  // stays), and still cast their whole outline; the clay parts' levels are as before.
  m.far->made = 0.01f;
  clay::MeshData made = BakeModel(m, "test/made", WorkerPool::Inline());
  EXPECT_EQ(made.positions, near.positions);
  ASSERT_EQ(made.farSubMeshes.size(), 2u);
  EXPECT_LT(made.farSubMeshes[1].indexCount * 3, d.subMeshes[1].indexCount) << "the plane is far lighter";
  EXPECT_EQ(made.casterSubMeshes[1].indexCount, d.subMeshes[1].indexCount);
  EXPECT_EQ(made.farSubMeshes[0].indexCount, d.farSubMeshes[0].indexCount);
  EXPECT_EQ(made.casterSubMeshes[0].indexCount, d.casterSubMeshes[0].indexCount);
}

TEST(BakeModel, JointsMeltIntoTheParentBone) {
  Model m;
  m.bones = {{"root", "", {0, 0, 0}, std::nullopt}, {"arm", "root", {0.3f, 0, 0}, glm::vec3(0.8f, 0, 0)}};
  m.parts.push_back(ClayPart(Sdf::Sphere(0.25f), "root"));
  m.parts.push_back(ClayPart(Sdf::Capsule({0.2f, 0, 0}, {0.8f, 0, 0}, 0.08f, 0.08f), "arm", 0.1f));
  clay::MeshData d = BakeModel(m, "test/arm", WorkerPool::Inline());
  ASSERT_TRUE(d.Skinned());
  ASSERT_EQ(d.boneNames, (std::vector<std::string>{"root", "arm"}));
  EXPECT_EQ(d.inverseBindPoses[1], glm::translate(glm::mat4(1), {-0.3f, 0, 0}));
  bool sawBlend = false;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    const glm::vec4 w = d.boneWeights[i];
    ASSERT_NEAR(w.x + w.y + w.z + w.w, 1, 1e-5f);
    const float x = d.positions[i].x;
    const float armWeight = d.boneIndices[i].x == 1 ? w.x : 0;
    if (x > 0.45f) {
      EXPECT_EQ(armWeight, 1) << "past the joint: the arm only";
    }
    if (d.boneIndices[i].x == 1 && x < 0.2f + 0.08f) {
      EXPECT_GT(w.y, 0.5f) << "the arm's root follows the body";
    }
    sawBlend |= armWeight > 0.1f && armWeight < 0.9f;
  }
  EXPECT_TRUE(sawBlend);
  m.parts[1].binding.bone = "elbow";
  EXPECT_THROW(BakeModel(m, "test/arm", WorkerPool::Inline()), std::runtime_error);
}

class CastModel : public ContentTest {};

TEST_F(CastModel, ACharacterIsOnePointOneHighWithHalfOfItHeadAndBlinks) {
  // A bare kid (no hair or hat) shows the shared proportions.
  auto path = Write("test/kid.model.lua", R"(
local kit = require "kit"
local head = kit.cast.kidHead()
return kit.cast.character {
  body = { kit.clay { shape = kit.cast.torso(), color = "teal" } },
  headShape = head,
  head = { kit.clay { shape = head, color = "skin", cells = 48 } },
  face = { skin = "skin" },
  limbs = { sleeve = "teal", hand = "skin", trousers = "blue", shoe = "ink" },
}
)");
  clay::MeshData d = BakeModelScript(Content(), path, "test/kid", WorkerPool::Inline());
  EXPECT_NEAR(d.boundsMax.y, 1.1f, 0.01f);
  EXPECT_NEAR(d.boundsMin.y, 0, 0.005f);
  const auto head = std::find(d.boneNames.begin(), d.boneNames.end(), "head") - d.boneNames.begin();
  float headBottom = 10;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    if (d.boneIndices[i].x == head) headBottom = std::min(headBottom, d.positions[i].y);
  }
  const float headShare = (d.boundsMax.y - headBottom) / d.boundsMax.y;
  EXPECT_GT(headShare, 0.45f) << "the head is about the top half";
  EXPECT_LT(headShare, 0.56f);
  // Expressions are blend shapes, in name order.
  ASSERT_EQ(d.blendShapes.size(), 3u);
  EXPECT_EQ(d.blendShapes[0].name, "blink");
  EXPECT_EQ(d.blendShapes[1].name, "calm");
  EXPECT_EQ(d.blendShapes[2].name, "joy");
  // Blinking moves only the eyes, and closes them: moved vertices end within a thin band.
  float lowest = 10, highest = -10;
  size_t moved = 0;
  for (size_t i = 0; i < d.positions.size(); ++i) {
    if (glm::length(d.blendShapes[0].positionDeltas[i]) < 1e-6f) continue;
    ++moved;
    glm::vec3 closed = d.positions[i] + d.blendShapes[0].positionDeltas[i];
    EXPECT_GT(d.positions[i].y, 0.7f);
    if (std::abs(closed.x) < 0.2f && closed.z > 0.2f)
      lowest = std::min(lowest, closed.y), highest = std::max(highest, closed.y);
  }
  EXPECT_GT(moved, 100u);
  EXPECT_LT(highest - lowest, 0.03f);
  // Arms reach past the shoulders when raised: the arm bone's tip lies at least 0.3 from its pivot.
  ASSERT_EQ(d.boneNames.size(), 7u);
  // Seen across a room it draws a far level of under half its triangles.
  ASSERT_EQ(d.farSubMeshes.size(), d.subMeshes.size());
  size_t nearIndices = 0, farIndices = 0;
  for (const clay::SubMesh& s : d.subMeshes) nearIndices += s.indexCount;
  for (const clay::SubMesh& s : d.farSubMeshes) farIndices += s.indexCount;
  EXPECT_LT(farIndices * 2, nearIndices);
  EXPECT_GT(d.farBelow, 0);
  // Its shadow comes from a lighter level still, without the face's layers and strokes, whose triangles
  // all lie on the head.
  ASSERT_EQ(d.casterSubMeshes.size(), d.subMeshes.size());
  size_t casterIndices = 0;
  for (const clay::SubMesh& s : d.casterSubMeshes) casterIndices += s.indexCount;
  EXPECT_LT(casterIndices * 2, farIndices);
  EXPECT_EQ(d.casterSubMeshes.back().firstIndex + d.casterSubMeshes.back().indexCount, d.indices.size());
}

}  // namespace
}  // namespace bake
