/*
 * Turns mesh components into draw items and applies the scene's light. Enabled renderers register
 * in a shared list; their meshes and materials load lazily through EnsureLoaded, which most
 * accessors call first. A skinned renderer binds bones by name, computes bone matrices and posed
 * bounds, then lets the rigid Collect append its items and patches them. Items hold raw mesh and
 * material pointers, so a renderer must keep both until the frame is drawn.
 */
#include "engine/graphics/renderers.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

std::vector<Ref<MeshRenderer>>& Live() {
  static std::vector<Ref<MeshRenderer>> live;
  return live;
}

constexpr std::string_view kMaterialPrefix = "material.";
constexpr std::string_view kBlendPrefix = "blend.";

}  // namespace

// Filters out references whose renderer is gone as well as inactive ones; the raw pointers
// returned are for immediate use.
std::vector<MeshRenderer*> LiveRenderers() {
  std::vector<MeshRenderer*> out;
  for (auto& r : Live())
    if (MeshRenderer* m = r.Get(); m && m->IsActiveAndEnabled()) out.push_back(m);
  return out;
}

void MeshRenderer::OnEnable() { Live().emplace_back(this); }

void MeshRenderer::OnDisable() {
  std::erase_if(Live(), [this](const Ref<MeshRenderer>& r) { return !r || r.Get() == this; });
}

// Runs once until SetMesh resets `_loaded`. A slot is filled from the first source that has
// something: the material already there, the listed path, the model's own, then a fresh default.
void MeshRenderer::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  // Starts from data given to SetMesh, so a mesh made in code can name its sub-meshes' materials
  // too.
  std::shared_ptr<const MeshData> data = _meshData;
  if (!_mesh && !mesh.empty()) {
    _mesh = Resources::Load<render::Mesh>(mesh);
    data = Resources::Load<MeshData>(mesh);
    // Only the sub-meshes' materials are read from it here; a room's furniture would otherwise hold a
    // second copy of every mesh it draws.
    _dataLetGo = _mesh && dynamic_cast<SkinnedMeshRenderer*>(this) == nullptr;
    if (!_dataLetGo) _meshData = data;
  }
  // Every listed material is kept, beyond the sub-meshes too: a spare one can be swapped in later.
  size_t want = std::max({size_t(1), _mesh ? size_t(_mesh->SubMeshCount()) : 1, materials.size()});
  _materials.resize(std::max(want, _materials.size()));
  _private.resize(_materials.size(), false);
  for (size_t i = 0; i < _materials.size(); ++i) {
    if (_materials[i]) continue;
    if (i < materials.size() && !materials[i].empty())
      _materials[i] = Resources::Load<render::Material>(materials[i]);
    // A sub-mesh the model gave a material of its own (a papered wall, a tiled floor) keeps it.
    else if (data && i < data->subMeshes.size() && !data->subMeshes[i].material.empty())
      _materials[i] = Resources::Load<render::Material>(data->subMeshes[i].material);
    if (!_materials[i]) {
      _materials[i] = std::make_shared<render::Material>();
      // Nobody else holds this new material, so GetMaterial can hand it out without another copy.
      _private[i] = true;
    }
  }
}

// Materials already in their slots survive the swap. `mesh` keeps its path, so passing a null mesh
// while the path is set loads the asset again.
void MeshRenderer::SetMesh(std::shared_ptr<render::Mesh> m, std::shared_ptr<const MeshData> data) {
  _mesh = std::move(m);
  _meshData = std::move(data);
  _dataLetGo = false;
  _loaded = false;
  EnsureLoaded();
}

const std::shared_ptr<render::Mesh>& MeshRenderer::GetMesh() {
  EnsureLoaded();
  return _mesh;
}

const std::shared_ptr<const MeshData>& MeshRenderer::GetMeshData() {
  EnsureLoaded();
  // The data was dropped after loading; once asked for, it is read again and kept from then on.
  if (_dataLetGo) {
    _meshData = Resources::Load<MeshData>(mesh);
    _dataLetGo = false;
  }
  return _meshData;
}

int MeshRenderer::MaterialCount() {
  EnsureLoaded();
  return int(_materials.size());
}

// Copies on first access so that changes stay with this renderer. The reference lasts while the
// slot holds that material; SetSharedMaterial may free it. An index outside the slots throws from
// at().
render::Material& MeshRenderer::GetMaterial(int index) {
  EnsureLoaded();
  auto& m = _materials.at(size_t(index));
  if (!_private[size_t(index)]) {
    m = std::make_shared<render::Material>(*m);  // the copy keeps the asset's name
    _private[size_t(index)] = true;
  }
  return *m;
}

std::shared_ptr<const render::Material> MeshRenderer::SharedMaterial(int index) {
  EnsureLoaded();
  return _materials.at(size_t(index));
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<render::Material> material, int index) {
  EnsureLoaded();
  if (size_t(index) >= _materials.size()) {
    _materials.resize(size_t(index) + 1);
    _private.resize(size_t(index) + 1, false);
  }
  _materials[size_t(index)] = std::move(material);
  // Marks the slot as shared again, so a later GetMaterial copies before anyone writes into the
  // caller's material.
  _private[size_t(index)] = false;
}

render::Bounds MeshRenderer::LocalBounds() {
  EnsureLoaded();
  return _mesh ? _mesh->GetBounds() : render::Bounds{};
}

bool MeshRenderer::SetAnimatedFloat(std::string_view property, float value) {
  if (property.substr(0, kMaterialPrefix.size()) != kMaterialPrefix) return false;
  std::string key(property.substr(kMaterialPrefix.size()));
  // Writes to every slot, and through GetMaterial makes each one private: "material._Glow" sets
  // "_Glow" on them all.
  for (int i = 0; i < MaterialCount(); ++i) GetMaterial(i).SetFloat(key, value);
  return true;
}

// Being const, this cannot load anything: it answers false until the materials exist, and reads
// slot 0 to stand for all of them.
bool MeshRenderer::GetAnimatedFloat(std::string_view property, float& value) const {
  if (property.substr(0, kMaterialPrefix.size()) != kMaterialPrefix || _materials.empty() || !_materials[0])
    return false;
  value = _materials[0]->GetFloat(std::string(property.substr(kMaterialPrefix.size())));
  return true;
}

void MeshRenderer::Collect(render::Frame& frame) {
  EnsureLoaded();
  if (!_mesh) return;
  glm::mat4 world = GetTransform().LocalToWorld();
  for (int s = 0; s < _mesh->SubMeshCount(); ++s) {
    render::DrawItem item;
    item.mesh = _mesh.get();
    item.subMesh = s;
    // Sub-meshes beyond the last slot share its material. EnsureLoaded leaves at least one slot,
    // so the subtraction does not wrap.
    item.material = _materials[std::min(size_t(s), _materials.size() - 1)].get();
    item.world = world;
    item.layer = GetObject().Layer();
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    item.staticShadow = staticShadow;
    item.sortOrder = sortingOrder;
    frame.items.push_back(item);
  }
}

// ---- skinned ----

void SkinnedMeshRenderer::BuildSkeleton() {
  // Bones rest at their bind poses; each becomes an object under its parent bone (or this object),
  // so clips can drive them by path.
  std::vector<Object*> made(_meshData->boneNames.size(), nullptr);
  // Parents must come before their children in the mesh's bone list, because `made` is filled as
  // the loop goes.
  for (size_t i = 0; i < _meshData->boneNames.size(); ++i) {
    int parent = i < _meshData->boneParents.size() ? _meshData->boneParents[i] : -1;
    Object* under = parent >= 0 ? made[size_t(parent)] : &GetObject();
    Object* bone = Object::Create(_meshData->boneNames[i], under);
    // The inverse of the inverse bind matrix places the bone in mesh space; its last column is the
    // position.
    glm::vec3 at = glm::vec3(glm::inverse(_meshData->inverseBindPoses[i])[3]);
    glm::vec3 parentAt =
        parent >= 0 ? glm::vec3(glm::inverse(_meshData->inverseBindPoses[size_t(parent)])[3]) : glm::vec3(0);
    // Mesh-space positions become offsets from the parent: a bone at height 1.4 under one at 1.0
    // gets 0.4.
    bone->GetTransform().SetLocalPosition(at - parentAt);
    made[i] = bone;
  }
}

void SkinnedMeshRenderer::RebindBones(Object& skeletonRoot) {
  EnsureLoaded();
  if (!_meshData) return;
  // Grows a skeleton only when searching from this renderer's own object and its first bone is
  // nowhere in the tree, so an existing skeleton is not doubled.
  if (!_meshData->boneNames.empty() && &skeletonRoot == &GetObject() &&
      !skeletonRoot.FindChild(_meshData->boneNames[0])) {
    bool anywhere = false;
    std::function<void(Object&)> look = [&](Object& o) {
      if (o.Name() == _meshData->boneNames[0]) anywhere = true;
      for (size_t c = 0; c < o.ChildCount() && !anywhere; ++c) look(o.Child(c));
    };
    look(skeletonRoot);
    if (!anywhere) BuildSkeleton();
  }
  bones.assign(_meshData->boneNames.size(), Ref<Transform>());
  for (size_t i = 0; i < _meshData->boneNames.size(); ++i) {
    const std::string& name = _meshData->boneNames[i];
    Object* found = nullptr;
    // Depth first, the root included; of several objects with the same name the first met wins.
    std::function<void(Object&)> walk = [&](Object& o) {
      if (found) return;
      if (o.Name() == name) {
        found = &o;
        return;
      }
      for (size_t c = 0; c < o.ChildCount(); ++c) walk(o.Child(c));
    };
    walk(skeletonRoot);
    if (!found) {
      LogWarning("Mesh '{}' has a bone '{}' that '{}' lacks; it follows the root instead", mesh, name,
                 skeletonRoot.Path());
      // Filling the slot keeps `bones` as long as the mesh's bone list. Awake and Collect compare
      // those lengths, and a shorter list would make them rebind each time.
      found = &skeletonRoot;
    }
    bones[i] = &found->GetTransform();
  }
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) {
  EnsureLoaded();
  if (!_meshData) return -1;
  for (size_t i = 0; i < _meshData->blendShapes.size(); ++i)
    if (_meshData->blendShapes[i].name == name) return int(i);
  return -1;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  // Accepts the -1 of BlendShapeIndex quietly, so a lookup can be passed straight in. Weights may
  // be set before the mesh is loaded; the list grows to fit.
  if (index < 0) return;
  if (size_t(index) >= _weights.size()) _weights.resize(size_t(index) + 1, 0.f);
  _weights[size_t(index)] = std::clamp(weight, 0.f, 100.f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && size_t(index) < _weights.size() ? _weights[size_t(index)] : 0.f;
}

bool SkinnedMeshRenderer::SetAnimatedFloat(std::string_view property, float value) {
  if (property.substr(0, kBlendPrefix.size()) == kBlendPrefix) {
    int i = BlendShapeIndex(property.substr(kBlendPrefix.size()));
    // An unknown shape reports failure rather than falling through to the material properties.
    if (i < 0) return false;
    SetBlendShapeWeight(i, value);
    return true;
  }
  return MeshRenderer::SetAnimatedFloat(property, value);
}

bool SkinnedMeshRenderer::GetAnimatedFloat(std::string_view property, float& value) const {
  if (property.substr(0, kBlendPrefix.size()) == kBlendPrefix) {
    // Const, so it cannot load the mesh data; until that is there the property counts as absent.
    if (!_meshData) return false;
    for (size_t i = 0; i < _meshData->blendShapes.size(); ++i)
      if (_meshData->blendShapes[i].name == property.substr(kBlendPrefix.size())) {
        value = GetBlendShapeWeight(int(i));
        return true;
      }
    return false;
  }
  return MeshRenderer::GetAnimatedFloat(property, value);
}

void SkinnedMeshRenderer::Awake() {
  EnsureLoaded();
  if (_meshData && _meshData->Skinned() && bones.size() != _meshData->boneNames.size())
    RebindBones(GetObject());
}

void SkinnedMeshRenderer::Collect(render::Frame& frame) {
  EnsureLoaded();
  if (!_mesh) return;
  // Catches a mesh swapped in after Awake. The test is on the number of bones, so after swapping
  // to a skeleton with as many bones but other names, call RebindBones.
  if (_meshData && _meshData->Skinned() && bones.size() != _meshData->boneNames.size())
    RebindBones(GetObject());
  const Transform& root = rootBone ? *rootBone.Get() : GetTransform();
  glm::mat4 rootWorld = root.LocalToWorld();
  glm::mat4 toRoot = glm::inverse(rootWorld);
  _boneMatrices.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    Transform* b = bones[i].Get();
    // A bone whose object is gone follows the root.
    glm::mat4 bw = b ? b->LocalToWorld() : rootWorld;
    glm::mat4 inverseBind =
        _meshData && i < _meshData->inverseBindPoses.size() ? _meshData->inverseBindPoses[i] : glm::mat4(1);
    // Read right to left: bind pose to bone space, bone space to world, world to root space. With
    // the root at x = 5 and a bone resting at height 1, the moves -1, then +5 and +1, then -5
    // cancel out, and the vertex stays where it was modelled.
    _boneMatrices[i] = toRoot * bw * inverseBind;
  }
  // Fits the weights to the mesh: missing ones count as zero, and those beyond its shapes are
  // dropped.
  if (_meshData) _weights.resize(_meshData->blendShapes.size(), 0.f);
  // Needs the matrices just computed, so it must come after the loop.
  render::Bounds posed = PosedBounds();
  size_t first = frame.items.size();
  MeshRenderer::Collect(frame);
  // Patches just the items appended by the call above; earlier ones belong to other renderers. The
  // world matrix becomes the root's because the bone matrices end in root space.
  for (size_t i = first; i < frame.items.size(); ++i) {
    auto& item = frame.items[i];
    item.world = rootWorld;
    item.staticShadow = false;  // a posed body moves
    item.bones = _boneMatrices;
    item.blendWeights = _weights;
    item.bounds = posed;
  }
}

render::Bounds SkinnedMeshRenderer::PosedBounds() {
  const MeshData* data = _meshData.get();
  // The boxes depend on the mesh data and not on the pose, so the pass over all vertices is made
  // once for each new data pointer.
  if (data && data->Skinned() && data != _boundsOf) {
    _boundsOf = data;
    // Boxes start inside out, so the first vertex sets both corners, and a bone that moves no
    // vertex stays recognisable.
    _boneBounds.assign(data->boneNames.size(), render::Bounds{glm::vec3(1e30f), glm::vec3(-1e30f)});
    for (size_t v = 0; v < data->positions.size() && v < data->boneIndices.size(); ++v)
      for (int k = 0; k < 4; ++k) {
        size_t b = data->boneIndices[v][k];
        // Unused influences have zero weight but still carry a bone index; counting them would
        // stretch that bone's box.
        if (data->boneWeights[v][k] <= 0 || b >= _boneBounds.size()) continue;
        _boneBounds[b].min = glm::min(_boneBounds[b].min, data->positions[v]);
        _boneBounds[b].max = glm::max(_boneBounds[b].max, data->positions[v]);
      }
    // Shapes add up (weights run to 100: a delta counts whole at full weight).
    _blendReach = 0;
    for (const BlendShape& shape : data->blendShapes) {
      float reach = 0;
      for (const glm::vec3& d : shape.positionDeltas) reach = std::max(reach, glm::length(d));
      // Sums the longest delta of each shape, as if all were at full weight, so the value holds
      // for any weights: reaches of 0.02 and 0.03 give 0.05.
      _blendReach += reach;
    }
  }
  if (!data || !data->Skinned() || _boneBounds.empty()) {
    // Without the skin's data a posed body can reach past its bind-pose bounds: widen them.
    auto b = _mesh->GetBounds();
    // Half the size on each side doubles the box: a height from 0 to 2 becomes -1 to 3.
    glm::vec3 pad = (b.max - b.min) * 0.5f;
    return render::Bounds{b.min - pad, b.max + pad};
  }
  // Each bone's box, moved as the bone moves it: the pose's vertices lie within their union.
  render::Bounds out{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (size_t b = 0; b < _boneBounds.size() && b < _boneMatrices.size(); ++b) {
    const render::Bounds& box = _boneBounds[b];
    if (box.min.x > box.max.x) continue;
    const glm::mat4& m = _boneMatrices[b];
    glm::vec3 center = glm::vec3(m * glm::vec4(box.Center(), 1));
    glm::vec3 e = box.Extents();
    // Absolute matrix columns give the half-size of the axis-aligned box round the turned one:
    // half-sizes (1, 0.2, 0.2) turned 90 degrees about z become (0.2, 1, 0.2).
    glm::vec3 extent =
        glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
    out.min = glm::min(out.min, center - extent);
    out.max = glm::max(out.max, center + extent);
  }
  // No bone moved a vertex, so the union is still inside out and the mesh's own bounds stand in.
  if (out.min.x > out.max.x) return _mesh->GetBounds();
  return render::Bounds{out.min - _blendReach, out.max + _blendReach};
}

void Light::Apply(render::Light& light) const {
  // The frame's light direction points towards the light, against the way it travels.
  light.direction = glm::normalize(-GetTransform().Forward());
  light.shadows = shadows;
  // Multiplies into what `light` already holds, so pass in fresh base values each frame; applying
  // twice would compound. `intensity` scales the key light alone, and `ambient` the other three.
  light.key *= intensity * color;
  light.sky *= ambient;
  light.ground *= ambient;
  light.rim *= ambient;
}

Light* Light::Current() {
  Light* best = nullptr;
  // Searches the scene on each call. The strict comparison keeps the earlier of equals: priorities
  // 0, 5, 5 pick the second light.
  for (Light* l : Object::FindObjectsOfType<Light>())
    if (l && l->Enabled() && (!best || l->priority > best->priority)) best = l;
  return best;
}

}  // namespace clay
