#pragma once
// What the scene draws: meshes (rigid and skinned) with their materials, and billboard particles. Each
// renderer adds its items to the frame while it is enabled and active.
//
// Reading a renderer's material (GetMaterial) makes a private copy that keeps its name; SharedMaterial is
// the asset itself. Animated properties: "material.NAME" sets a float on the private material,
// "blend.NAME" a blend-shape weight (0 to 100).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/assets/mesh_data.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace clay {

class Transform;

class MeshRenderer : public Component, public IAnimatedFloat {
 public:
  std::string mesh;                    // asset path of the baked mesh
  std::vector<std::string> materials;  // asset paths, one a sub-mesh (empty: the model's own, else clay)
  bool castShadows = true;
  bool receiveShadows = true;
  /// Never moves (rooms, furniture, food set on a table): its shadow is drawn once into a cached map.
  bool staticShadow = false;
  int sortingOrder = 0;

  void SetMesh(std::shared_ptr<render::Mesh> mesh, std::shared_ptr<const MeshData> data = nullptr);
  const std::shared_ptr<render::Mesh>& GetMesh();
  const std::shared_ptr<const MeshData>& GetMeshData();

  /// The private copy of sub-mesh `index`'s material, made on first use.
  render::Material& GetMaterial(int index = 0);
  std::shared_ptr<const render::Material> SharedMaterial(int index = 0);
  void SetSharedMaterial(std::shared_ptr<render::Material> material, int index = 0);
  int MaterialCount();

  /// Local bounds of the mesh.
  render::Bounds LocalBounds();

  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

  /// Adds this renderer's draws to the frame.
  virtual void Collect(render::Frame& frame);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void EnsureLoaded();
  std::shared_ptr<render::Mesh> _mesh;
  std::shared_ptr<const MeshData> _meshData;
  std::vector<std::shared_ptr<render::Material>> _materials;
  std::vector<bool> _private;
  bool _loaded = false;
  // A plain renderer draws from the uploaded copy alone and lets its mesh's data go after loading (a
  // skinned one keeps the bones and blend shapes it moves); GetMeshData then reads it again.
  bool _dataLetGo = false;
};
BOOST_DESCRIBE_STRUCT(MeshRenderer, (Component),
                      (mesh, materials, castShadows, receiveShadows, staticShadow, sortingOrder))

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<Ref<Transform>> bones;  // one a bone of the mesh, in its order
  Ref<Transform> rootBone;            // the item is placed here; null: this object

  /// Binds the mesh's bones to the descendants of `skeletonRoot` with the same names. A bone without a
  /// namesake keeps its slot, bound to the root, and is logged. A renderer whose object holds no
  /// skeleton at all first grows one from the mesh's bind pose.
  void RebindBones(Object& skeletonRoot);
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  int BlendShapeIndex(std::string_view name);

  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
  void Collect(render::Frame& frame) override;
  /// Binds (or grows) the skeleton on waking, so clips find the bones before anything is drawn.
  void Awake() override;

 private:
  void BuildSkeleton();
  /// The item's bounds in its own space for the pose `_boneMatrices` holds.
  render::Bounds PosedBounds();
  std::vector<float> _weights;
  std::vector<glm::mat4> _boneMatrices;
  // Each bone's box round the bind-pose vertices it moves (empty ones have min > max), and how far the
  // blend shapes can push a vertex beyond them; made from `_boundsOf` when the mesh data changes.
  std::vector<render::Bounds> _boneBounds;
  float _blendReach = 0;
  const MeshData* _boundsOf = nullptr;
};
BOOST_DESCRIBE_STRUCT(SkinnedMeshRenderer, (MeshRenderer), (bones, rootBone))

/// The scene's directional light: its object's forward is the direction light travels. Of several enabled
/// lights the one of highest `priority` lights the frame (the first found among equals), so a night
/// that falls over a street is a second light turned on over the day's.
class Light : public Component {
 public:
  bool shadows = true;
  float intensity = 1;
  /// Multiplies the key light's colour, and the sky's, ground's and rim's (linear, 1: the day's own).
  glm::vec3 color{1};
  glm::vec3 ambient{1};
  int priority = 0;
  void Apply(render::Light& light) const;
  /// The light that lights the frame, or null.
  static Light* Current();
};
BOOST_DESCRIBE_STRUCT(Light, (Component), (shadows, intensity, color, ambient, priority))

/// Every enabled renderer, for the frame collector.
std::vector<MeshRenderer*> LiveRenderers();

}  // namespace clay
