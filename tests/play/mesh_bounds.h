#pragma once
// Where a drawn thing stands in the world: a mesh's box, or a skinned body's box in the pose its bones
// hold now, worked out from its vertices (the renderer's own boxes are loose round a pose).
#include <glm/glm.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/renderers.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace MeshBounds {

inline clay::render::Bounds Empty() {
  return {glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
}

/// A mesh's box in world space.
inline clay::render::Bounds World(clay::MeshRenderer& r) {
  auto local = r.LocalBounds();
  glm::mat4 m = r.GetTransform().LocalToWorld();
  auto b = Empty();
  for (int i = 0; i < 8; ++i) {
    glm::vec3 c(i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                i & 4 ? local.max.z : local.min.z);
    glm::vec3 w = glm::vec3(m * glm::vec4(c, 1));
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

/// A skinned body's box in world space in the pose its bones hold now; of the vertices the bone `bone`
/// moves most, when one is named. Empty (min above max) when it has no skin.
inline clay::render::Bounds Posed(clay::SkinnedMeshRenderer& body, const std::string& bone = "") {
  auto data = body.GetMeshData();
  auto b = Empty();
  if (!data || body.bones.size() != data->boneNames.size() ||
      data->inverseBindPoses.size() != body.bones.size() ||
      data->boneWeights.size() != data->positions.size() ||
      data->boneIndices.size() != data->positions.size())
    return b;
  std::vector<glm::mat4> skin(body.bones.size());
  for (size_t i = 0; i < skin.size(); ++i)
    skin[i] = (body.bones[i] ? body.bones[i]->LocalToWorld() : glm::mat4(1)) * data->inverseBindPoses[i];
  for (size_t v = 0; v < data->positions.size(); ++v) {
    const glm::vec4& w = data->boneWeights[v];
    int most = int(std::max_element(&w[0], &w[0] + 4) - &w[0]);
    if (!bone.empty() &&
        (data->boneIndices[v][most] >= skin.size() || data->boneNames[data->boneIndices[v][most]] != bone))
      continue;
    glm::vec4 p(0);
    for (int k = 0; k < 4; ++k)
      if (w[k] > 0 && data->boneIndices[v][k] < skin.size())
        p += w[k] * (skin[data->boneIndices[v][k]] * glm::vec4(data->positions[v], 1));
    b.min = glm::min(b.min, glm::vec3(p));
    b.max = glm::max(b.max, glm::vec3(p));
  }
  return b;
}

}  // namespace MeshBounds
