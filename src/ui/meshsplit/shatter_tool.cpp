/*
 * Cuts an object's mesh by world planes and replaces the object with a clone for each piece. The
 * hull is built once from the renderer's mesh; Split carries each plane into the mesh's space and
 * feeds the pieces of one cut into the next. Each final piece then becomes a clone that is handed
 * its hull, mesh, mass and push, so a later cut goes on from that hull. The split object is
 * destroyed last, as the clones are made from it.
 */
#include "ui/meshsplit/shatter_tool.h"

#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/render/mesh.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "ui/meshsplit/uv_mapper.h"

void ShatterTool::Start() { EnsureHull(); }

void ShatterTool::EnsureHull() {
  // A clone already has its hull from Split, and this return keeps it. Without a renderer or mesh
  // data the hull stays null and Split does nothing.
  if (_hull) return;
  auto* renderer = GetComponent<clay::MeshRenderer>();
  if (!renderer) return;
  if (auto data = renderer->GetMeshData()) {
    _hull = MakeHull(internalHullType, *data);
    if (!_whole) _whole = data;
  }
}

void ShatterTool::SetDataInSpecial(bool isMoveAll, float strength) {
  _isMoveAll = isMoveAll;
  _strength = strength;
}

glm::vec4 ShatterTool::PlaneThrough(glm::vec3 point, glm::vec3 normal) {
  // Split takes normal * -w as a point of the plane, which needs a unit normal: point (0, 2, 0)
  // with normal (0, 4, 0) gives (0, 1, 0, -2), and back (0, 2, 0). A zero normal gives NaN.
  glm::vec3 n = glm::normalize(normal);
  return {n, -glm::dot(n, point)};
}

void ShatterTool::Split(const std::vector<glm::vec4>& planes) {
  EnsureHull();
  if (planes.empty() || !_hull || _hull->IsEmpty()) return;
  auto* mapper = GetComponent<UvMapper>();
  if (!mapper) {
    clay::LogWarning("{} has no UvMapper attached! Please attach a UvMapper to use the ShatterTool.",
                     GetObject().Name());
    return;
  }
  // Each piece takes the share of the mass its box has of the whole's; a flat whole (no volume to share)
  // gives each piece an equal share.
  constexpr float kNoVolume = 1e-9f;
  float wholeVolume = 0;
  // Measured before the cuts, because a LegacyHull is left empty by its split.
  if (auto whole = _hull->GetMesh()) {
    glm::vec3 w = whole->boundsMax - whole->boundsMin;
    wholeVolume = w.x * w.y * w.z;
  }
  clay::Transform& t = GetTransform();
  std::vector<std::shared_ptr<IHull>> hulls{_hull};
  for (const glm::vec4& plane : planes) {
    glm::vec3 normal(plane);
    glm::vec3 localPoint = t.InverseTransformPoint(normal * -plane.w);
    // A plane's normal goes into local space multiplied by the scale, not divided by it: for an
    // unrotated piece scaled (2, 1, 1), the world plane x + y = 0 is 2x + y = 0 locally.
    glm::vec3 localNormal = glm::normalize(t.InverseTransformDirection(normal) * t.LocalScale());
    std::vector<std::shared_ptr<IHull>> next;
    for (auto& hull : hulls) {
      std::shared_ptr<IHull> a, b;
      // Every plane cuts all the pieces so far, so two crossing planes can give four. Keeping a
      // before b fixes the order in which the pieces are numbered below.
      hull->SplitHull(localPoint, localNormal, fillCut, mapper, a, b, _whole.get());
      for (auto& piece : {a, b})
        if (piece && !piece->IsEmpty()) next.push_back(piece);
    }
    hulls = std::move(next);
  }
  auto* body = GetComponent<clay::Rigidbody>();
  clay::Object* parent = GetObject().Parent();
  for (auto& hull : hulls) {
    auto mesh = hull->GetMesh();
    // A hull without a mesh gets no clone and uses up no number.
    if (!mesh) continue;
    clay::Object* clone = clay::Object::Instantiate(GetObject(), parent);
    clone->SetName(std::to_string(temp));
    auto* tool = clone->GetComponent<ShatterTool>();
    tool->_hull = hull;
    tool->_whole = _whole;
    tool->generation = generation + 1;
    tool->temp = 0;  // a piece's own pieces are numbered afresh: its rest "0", its slice "1"
    if (auto* renderer = clone->GetComponent<clay::MeshRenderer>()) {
      std::shared_ptr<clay::render::Mesh> uploaded;
      try {
        uploaded = clay::render::Mesh::Upload(*mesh);
      } catch (const std::exception& e) {
        // Without a drawing device the piece still has its shape for physics and rays.
        clay::LogInfo("切开的食物没有上传: {}", e.what());
      }
      renderer->SetMesh(uploaded, mesh);
    }
    if (auto* collider = clone->GetComponent<clay::MeshCollider>()) collider->sharedMesh = mesh;
    if (auto* box = clone->GetComponent<clay::BoxCollider>()) {
      box->center = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
      box->size = glm::max(mesh->boundsMax - mesh->boundsMin, glm::vec3(1e-3f));
    }
    auto* cloneBody = clone->GetComponent<clay::Rigidbody>();
    if (body && cloneBody) {
      glm::vec3 e = mesh->boundsMax - mesh->boundsMin;
      // With a whole box of 2 x 1 x 1 and mass 4, a piece of 0.5 x 1 x 1 has a share of 0.25 and
      // mass 1. A flat piece's share is 0, so the mass has a floor.
      float share = wholeVolume > kNoVolume ? e.x * e.y * e.z / wholeVolume : 1.f / float(hulls.size());
      cloneBody->mass = std::max(body->mass * share, 1e-3f);
    }
    if (IsAddForce && cloneBody) {
      if (_isMoveAll) {
        // A kinematic body ignores forces, so the flag is cleared first. With _strength 2 and
        // ExtraForce (0, 1, 0), piece 0 gets (-2, 1, 0) and each later one (2, 1, 0).
        cloneBody->isKinematic = false;
        cloneBody->AddForce(_strength * (temp == 0 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0)) + ExtraForce);
      } else if (temp == 1) {
        cloneBody->isKinematic = false;
        cloneBody->AddForce(_strength * glm::vec3(1, 0, 0) + ExtraForce);
      }
    }
    ++temp;
  }
  // Sent while this object still exists and after all its pieces have been made.
  if (SendPostSplitMessage) GetObject().SendMessage("PostSplit");
  clay::Object::Destroy(&GetObject());
}

void RegisterMeshSplitTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<UvMapper>(m, "UvMapper");
  clay::RegisterComponent<TargetUvMapper>(m, "TargetUvMapper");
  clay::RegisterComponent<ShatterTool>(m, "ShatterTool").Message("Split", &ShatterTool::OnSplit);
}
