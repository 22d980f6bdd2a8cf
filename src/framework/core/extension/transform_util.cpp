/*
 * Merges the skinned meshes of several costume roots into one mesh on the body. ChangeCloth
 * collects the costume renderers and lists the body's transforms, then lets Append add each part's
 * vertices, indices and sub-meshes while it extends the bone and material lists itself. At the end
 * the body's renderer, added if absent, receives the mesh, the bones and the materials. A bone
 * index must mean the same bone in every list, which is what the offsets keep true.
 */
#include "framework/core/extension/transform_util.h"

#include <functional>
#include <memory>

#include "engine/base/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/render/mesh.h"

namespace Tovaro::Orn {

namespace {

void Append(clay::MeshData& out, const clay::MeshData& in, size_t boneOffset) {
  // Taken before the positions grow, since this part's indices move up by the vertices already
  // merged: with 100 of them, index 5 becomes 105.
  const auto base = uint32_t(out.positions.size());
  const size_t n = in.positions.size();
  // Copies an attribute only when it has one entry per vertex; otherwise n fill values keep its
  // array as long as the positions.
  auto copy = [n](auto& to, const auto& from, auto fill) {
    if (from.size() == n)
      to.insert(to.end(), from.begin(), from.end());
    else
      to.insert(to.end(), n, fill);
  };
  out.positions.insert(out.positions.end(), in.positions.begin(), in.positions.end());
  copy(out.normals, in.normals, glm::vec3(0, 1, 0));
  copy(out.colors, in.colors, glm::u8vec4(255));
  copy(out.surface, in.surface, glm::u8vec4(255, 38, 0, 0));
  copy(out.uvs, in.uvs, glm::vec2(0));
  copy(out.boneWeights, in.boneWeights, glm::vec4(1, 0, 0, 0));
  // Bone indices count from the part's own first bone, so they move up by the bones already
  // merged: after 20 bones, index 3 becomes 23. They are stored as bytes, so the highest usable
  // index is 255.
  if (in.boneIndices.size() == n) {
    for (auto idx : in.boneIndices)
      out.boneIndices.push_back(glm::u8vec4(glm::uvec4(idx) + glm::uvec4(boneOffset)));
  } else {
    out.boneIndices.insert(out.boneIndices.end(), n, glm::u8vec4(uint8_t(boneOffset)));
  }
  auto sub = in.subMeshes;
  // A mesh without sub-meshes is treated as one range over all its indices.
  if (sub.empty()) sub.push_back({0, uint32_t(in.indices.size()), {}});
  for (auto s : sub) {
    clay::SubMesh m{uint32_t(out.indices.size()), s.indexCount, s.material};
    for (uint32_t i = 0; i < s.indexCount; ++i) out.indices.push_back(base + in.indices.at(s.firstIndex + i));
    out.subMeshes.push_back(m);
  }
}

}  // namespace

void TransformUtil::ChangeCloth(clay::Transform* body, const std::vector<clay::Transform*>& costumeRoots) {
  if (!body || costumeRoots.empty()) return;
  std::vector<clay::SkinnedMeshRenderer*> parts;
  for (auto* root : costumeRoots)
    if (root)
      for (auto* r : root->GetObject().GetComponentsInChildren<clay::SkinnedMeshRenderer>(true))
        parts.push_back(r);
  if (parts.empty()) return;

  std::vector<clay::Transform*> bodyBones;
  std::function<void(clay::Object&)> gather = [&](clay::Object& o) {
    bodyBones.push_back(&o.GetTransform());
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (o.Child(i).ActiveSelf()) gather(o.Child(i));
  };
  // The body comes first, even if inactive; an inactive child is left out with everything below
  // it. Of two equal names, findBone takes the earlier in this depth-first order.
  gather(body->GetObject());
  auto findBone = [&](const std::string& name) -> clay::Transform* {
    for (auto* t : bodyBones)
      if (t->GetObject().Name() == name) return t;
    return nullptr;
  };

  auto merged = std::make_shared<clay::MeshData>();
  merged->name = costumeRoots.front() ? costumeRoots.front()->GetObject().Name() : "Clothes";
  std::vector<clay::Ref<clay::Transform>> bones;
  std::vector<std::shared_ptr<const clay::render::Material>> materials;
  for (auto* part : parts) {
    auto data = part->GetMeshData();
    // Skipping the whole part also skips its materials, so no material slot is left without a
    // sub-mesh.
    if (!data) continue;
    size_t offset = merged->boneNames.size();
    Append(*merged, *data, offset);
    if (data->boneNames.empty()) {
      // A rigid costume piece rides on the body itself.
      bones.emplace_back(body);
      merged->boneNames.push_back(body->GetObject().Name());
      merged->boneParents.push_back(-1);
      merged->inverseBindPoses.push_back(glm::mat4(1));
    }
    for (size_t b = 0; b < data->boneNames.size(); ++b) {
      const std::string& name = data->boneNames[b];
      clay::Transform* found = findBone(name);
      if (!found) {
        clay::LogWarning(
            "Costume mesh '{}' has a bone '{}' that the body '{}' lacks; it follows the body instead",
            part->mesh, name, body->GetObject().Path());
        found = body;
      }
      bones.emplace_back(found);
      merged->boneNames.push_back(name);
      merged->boneParents.push_back(-1);
      merged->inverseBindPoses.push_back(b < data->inverseBindPoses.size() ? data->inverseBindPoses[b]
                                                                           : glm::mat4(1));
    }
    for (int m = 0; m < part->MaterialCount(); ++m) materials.push_back(part->SharedMaterial(m));
  }
  merged->ComputeBounds();

  auto* renderer = body->GetObject().GetComponent<clay::SkinnedMeshRenderer>();
  if (!renderer) renderer = body->GetObject().AddComponent<clay::SkinnedMeshRenderer>();
  renderer->mesh.clear();
  renderer->SetMesh(clay::Graphics::Attached() ? clay::render::Mesh::Upload(*merged) : nullptr, merged);
  renderer->bones = std::move(bones);
  for (size_t i = 0; i < materials.size(); ++i)
    renderer->SetSharedMaterial(std::const_pointer_cast<clay::render::Material>(materials[i]), int(i));
}

}  // namespace Tovaro::Orn
