/*
 * Gives a packed mesh its skeleton and a pair of weighted bones for each vertex. Bones are copied
 * in the model's order, then each part's bone name is resolved once, and each vertex finds its
 * bone through partOfVertex, which must run parallel to the mesh's positions.
 */
#include "model/skinning.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace bake {

namespace {

size_t BoneIndex(const Model& model, const std::string& name, const std::string& where) {
  for (size_t i = 0; i < model.bones.size(); ++i) {
    if (model.bones[i].name == name) return i;
  }
  std::string known;
  for (const Bone& b : model.bones) known += (known.empty() ? "" : ", ") + b.name;
  throw std::runtime_error(fmt::format("{}: no bone '{}' in the skeleton (it has {})", where, name, known));
}

}  // namespace

void Skin(clay::MeshData& mesh, const Model& model, const std::vector<size_t>& partOfVertex) {
  // Bone numbers are narrowed to a byte below.
  if (model.bones.size() > 255) throw std::runtime_error(fmt::format("{}: more than 255 bones", model.where));
  std::vector<int> parent(model.bones.size(), -1);
  for (size_t i = 0; i < model.bones.size(); ++i) {
    const Bone& b = model.bones[i];
    mesh.boneNames.push_back(b.name);
    // Bones rest unrotated at their pivots, so binding is a move to the pivot.
    mesh.inverseBindPoses.push_back(glm::translate(glm::mat4(1), -b.pivot));
    if (!b.parent.empty()) {
      size_t p = BoneIndex(model, b.parent, model.where);
      // With parents first, p is below i, which also rules out cycles and a bone that is its own
      // parent.
      if (p >= i) {
        throw std::runtime_error(
            fmt::format("{}: bone '{}' must come after its parent '{}'", model.where, b.name, b.parent));
      }
      parent[i] = int(p);
    }
  }
  mesh.boneParents = parent;
  std::vector<size_t> boneOfPart(model.parts.size(), 0);
  for (size_t i = 0; i < model.parts.size(); ++i) {
    const Part& p = model.parts[i];
    if (!p.binding.bone.empty()) boneOfPart[i] = BoneIndex(model, p.binding.bone, p.where);
  }
  mesh.boneIndices.resize(mesh.positions.size());
  mesh.boneWeights.resize(mesh.positions.size());
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    const size_t part = partOfVertex[v];
    const size_t bone = boneOfPart[part];
    const float joint = model.parts[part].binding.joint;
    glm::u8vec4 index(uint8_t(bone), 0, 0, 0);
    glm::vec4 weight(1, 0, 0, 0);
    // A root bone has parent -1, so its parts stay rigid whatever their joint says.
    if (joint > 0 && parent[bone] >= 0) {
      const Bone& b = model.bones[bone];
      const glm::vec3 up = b.pivot - model.bones[size_t(parent[bone])].pivot;
      glm::vec3 axis = b.tail ? *b.tail - b.pivot : up;
      if (glm::length(axis) > 1e-6f) {
        float along = glm::dot(mesh.positions[v] - b.pivot, glm::normalize(axis));
        // The bone's share rises from 0 to 1 across the joint. With joint 0.1, a vertex 0.05 past
        // the pivot gets 0.84 from the bone and 0.16 from its parent; at the pivot both give half.
        float w = glm::smoothstep(-joint, joint, along);
        index = {uint8_t(bone), uint8_t(parent[bone]), 0, 0};
        weight = {w, 1 - w, 0, 0};
      }
    }
    mesh.boneIndices[v] = index;
    mesh.boneWeights[v] = weight;
  }
}

}  // namespace bake
