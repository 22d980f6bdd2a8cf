#pragma once
// A mesh as the bake writes it and the renderer uploads it. Colour is per vertex, in sRGB; the clay
// shader reads occlusion, gloss and emission from `surface`, and the food shaders its exposure (how soon
// a point chars).
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace clay {

struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::string material;  // asset path of the material, or empty for the default clay
};

struct BlendShape {
  std::string name;
  std::vector<glm::vec3> positionDeltas;  // one per vertex
  std::vector<glm::vec3> normalDeltas;
};

struct MeshData {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::u8vec4> colors;   // sRGB rgb, alpha
  std::vector<glm::u8vec4> surface;  // occlusion (255 = open), gloss, emission, exposure (how soon it chars)
  std::vector<glm::vec2> uvs;        // empty unless the mesh is painted, wiped or textured
  std::vector<glm::u8vec4> colors2;  // a second colouring (cooked, burnt) the food shaders blend to; or empty
  // Skinning: up to four bones a vertex, by index into boneNames.
  std::vector<glm::u8vec4> boneIndices;
  std::vector<glm::vec4> boneWeights;
  std::vector<std::string> boneNames;
  std::vector<int> boneParents;  // index of each bone's parent, -1 for a root; parents come first
  std::vector<glm::mat4> inverseBindPoses;
  std::vector<BlendShape> blendShapes;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  glm::vec3 boundsMin{0}, boundsMax{0};
  // A lighter level of detail over the same vertices: one range of `indices` for each sub-mesh (its
  // material is the sub-mesh's), drawn where the whole mesh stands under `farBelow` pixels tall on its
  // target, and into the shadow map. Empty when the mesh has none.
  std::vector<SubMesh> farSubMeshes;
  float farBelow = 0;
  // What the mesh casts into the shadow map where it has a far level: a range of `indices` for each
  // sub-mesh, lighter still, since a shadow shows only the outline. Empty: the far level casts.
  std::vector<SubMesh> casterSubMeshes;

  size_t VertexCount() const { return positions.size(); }
  bool Skinned() const { return !boneNames.empty(); }
  void ComputeBounds();
};

/// The baked binary form (".mesh"). Reading checks every count against the input and throws
/// std::runtime_error naming what is wrong.
std::vector<uint8_t> EncodeMesh(const MeshData& mesh);
/// The same form deflated, as the bake ships it: "CLAYMSHZ", the plain form's size (u32), then its zlib
/// stream. Blend shapes are mostly zeros, so a character shrinks to about a third.
std::vector<uint8_t> EncodeMeshPacked(const MeshData& mesh);
/// Reads either form.
MeshData DecodeMesh(std::span<const uint8_t> bytes);

}  // namespace clay
