/*
 * Turns a scene's object tree into the triangles the nav mesh builder takes, then bakes them.
 * BakeSceneNav checks the `nav` table, gathers the floor paths and hands them to CollectNavInput,
 * which resolves them to objects and walks the tree from each root. The walk carries an area value
 * down: not walkable at the roots, walkable from a floor object on. Colliders append to one shared
 * NavBuildInput, which holds three indices and one area per triangle. Content that fails a check
 * ends in a ContentError.
 */
#include "jobs/scene_nav.h"

#include <fmt/format.h>

#include <functional>

#include "engine/assets/mesh_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "lua/lua_read.h"

namespace bake {

namespace {

using nlohmann::ordered_json;

// Appends a box (centre and full size in the object's space) with its faces wound outwards, as
// Recast reads slopes from the winding.
void AddBox(clay::NavBuildInput& in, const glm::mat4& world, glm::vec3 centre, glm::vec3 size, uint8_t area) {
  const auto base = uint32_t(in.vertices.size());
  // Bits 0, 1 and 2 of `i` choose the side on x, y and z: corner 5 is (+, -, +). With centre 0 and
  // size (2, 4, 6) it lies at (1, -2, 3). The quads below count on this numbering.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner = centre + 0.5f * size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    in.vertices.push_back(glm::vec3(world * glm::vec4(corner, 1)));
  }
  const glm::vec3 middle = glm::vec3(world * glm::vec4(centre, 1));
  const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& q : quads) {
    for (const auto& tri :
         {std::array<uint32_t, 3>{q[0], q[1], q[2]}, std::array<uint32_t, 3>{q[0], q[2], q[3]}}) {
      glm::vec3 a = in.vertices[base + tri[0]], b = in.vertices[base + tri[1]],
                c = in.vertices[base + tri[2]];
      // The quads are wound outwards for an unmirrored box, but a transform that mirrors turns
      // them inside out. A normal that points back towards the middle shows this, and the last two
      // corners are then swapped.
      bool outwards = glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.f - middle) >= 0;
      in.indices.insert(in.indices.end(), {base + tri[0], base + (outwards ? tri[1] : tri[2]),
                                           base + (outwards ? tri[2] : tri[1])});
      in.areas.push_back(area);
    }
  }
}

// Boxes keep their shape, spheres and capsules become boxes, and meshes go in triangle by
// triangle. A collider of another type adds nothing and raises no error.
void AddCollider(clay::NavBuildInput& in, const clay::Collider& c, uint8_t area) {
  const glm::mat4& world = c.GetTransform().LocalToWorld();
  if (auto* box = dynamic_cast<const clay::BoxCollider*>(&c)) {
    AddBox(in, world, c.center, box->size, area);
  } else if (auto* sphere = dynamic_cast<const clay::SphereCollider*>(&c)) {
    // Obstacles only need their footprint: a sphere stands in as the box around it.
    AddBox(in, world, c.center, glm::vec3(2 * sphere->radius), area);
  } else if (auto* capsule = dynamic_cast<const clay::CapsuleCollider*>(&c)) {
    // The box is as wide as the capsule's diameter and as long as its height along `direction` (0
    // x, 1 y, 2 z). Radius .5 and height 2 along y give (1, 2, 1). A height below the diameter
    // counts as the diameter, so height .4 gives (1, 1, 1).
    glm::vec3 size(2 * capsule->radius);
    size[std::clamp(capsule->direction, 0, 2)] = std::max(capsule->height, 2 * capsule->radius);
    AddBox(in, world, c.center, size, area);
  } else if (auto* mesh = dynamic_cast<const clay::MeshCollider*>(&c)) {
    if (!mesh->sharedMesh)
      throw ContentError(
          fmt::format("the MeshCollider on '{}' has no mesh; set its sharedMesh to a model's asset path",
                      c.GetObject().Path()));
    const auto base = uint32_t(in.vertices.size());
    for (glm::vec3 p : mesh->sharedMesh->positions) in.vertices.push_back(glm::vec3(world * glm::vec4(p, 1)));
    for (uint32_t i : mesh->sharedMesh->indices) in.indices.push_back(base + i);
    in.areas.insert(in.areas.end(), mesh->sharedMesh->indices.size() / 3, area);
  }
}

// Whether `o` is a floor or holds one.
bool HoldsFloor(const clay::Object& o, const std::vector<const clay::Object*>& floors) {
  for (const clay::Object* f : floors)
    for (const clay::Object* p = f; p; p = p->Parent())
      if (p == &o) return true;
  return false;
}

// An object that is skipped takes its whole subtree with it. `area` is passed by value, so turning
// walkable at a floor reaches its descendants but not its siblings.
void Walk(clay::NavBuildInput& in, const clay::Object& o, uint8_t area,
          const std::vector<const clay::Object*>& floors) {
  // What is inactive at load is left out, except what holds a floor: a scene that shows its floor later
  // (behind an opening) walks on it once it shows.
  if (!o.ActiveSelf() && !HoldsFloor(o, floors)) return;
  for (const clay::Object* f : floors)
    if (f == &o) area = clay::kNavWalkable;
  for (const auto& c : o.Components())
    if (auto* collider = dynamic_cast<const clay::Collider*>(c.get());
        collider && !collider->isTrigger && c->Enabled())
      AddCollider(in, *collider, area);
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(in, o.Child(i), area, floors);
}

// Resolves a path such as "Room/Floor": the part before the first slash must be a root's name, the
// rest goes to FindChild. Roots may share a name, so a miss under one goes on to the next; null
// means no root had it.
const clay::Object* FindPath(const std::vector<clay::Object*>& roots, const std::string& path) {
  const std::string first = path.substr(0, path.find('/'));
  for (const clay::Object* r : roots) {
    if (r->Name() != first) continue;
    if (first.size() == path.size()) return r;
    if (const clay::Object* o = r->FindChild(path.substr(first.size() + 1))) return o;
  }
  return nullptr;
}

float Setting(const ordered_json& nav, const char* name, float fallback) {
  if (!nav.contains(name)) return fallback;
  if (!nav[name].is_number()) throw ContentError(fmt::format("nav.{} must be a number", name));
  return nav[name].get<float>();
}

}  // namespace

clay::NavBuildInput CollectNavInput(const std::vector<clay::Object*>& roots,
                                    const std::vector<std::string>& floorPaths) {
  if (floorPaths.empty())
    throw ContentError("nav.floor lists no object: name the scene's floor, { \"Room/Floor\" }");
  std::vector<const clay::Object*> floors;
  for (const std::string& p : floorPaths) {
    const clay::Object* o = FindPath(roots, p);
    if (!o) throw ContentError(fmt::format("nav.floor names '{}', which is not an object of the scene", p));
    floors.push_back(o);
  }
  clay::NavBuildInput in;
  for (const clay::Object* r : roots) Walk(in, *r, clay::kNavNotWalkable, floors);
  // One walkable triangle from any of the floors is enough. Triggers and disabled colliders were
  // skipped by the walk, so a floor with only those counts as having none.
  bool walkable = false;
  for (uint8_t a : in.areas) walkable = walkable || a == clay::kNavWalkable;
  if (!walkable)
    throw ContentError(
        fmt::format("the floor ('{}') has no collider to walk on; give it a BoxCollider", floorPaths[0]));
  return in;
}

std::vector<uint8_t> BakeSceneNav(const std::vector<clay::Object*>& roots, const ordered_json& nav,
                                  std::string& note) {
  static const char* const kKnown[] = {"floor",         "agentRadius", "agentHeight", "agentMaxClimb",
                                       "agentMaxSlope", "cellSize",    "cellHeight"};
  for (auto& [key, value] : nav.items())
    if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return key == k; }) ==
        std::end(kKnown))
      throw ContentError(
          fmt::format("nav has no setting '{}' (floor, agentRadius, agentHeight, agentMaxClimb, "
                      "agentMaxSlope, cellSize, cellHeight)",
                      key));
  std::vector<std::string> floor;
  if (nav.contains("floor")) {
    if (nav["floor"].is_string()) floor.push_back(nav["floor"].get<std::string>());
    for (auto& f : nav["floor"])
      if (f.is_string()) floor.push_back(f.get<std::string>());
  }
  clay::NavBuildInput in = CollectNavInput(roots, floor);
  clay::NavBuildSettings s;
  s.agentRadius = Setting(nav, "agentRadius", s.agentRadius);
  s.agentHeight = Setting(nav, "agentHeight", s.agentHeight);
  s.agentMaxClimb = Setting(nav, "agentMaxClimb", s.agentMaxClimb);
  s.agentMaxSlope = Setting(nav, "agentMaxSlope", s.agentMaxSlope);
  s.cellSize = Setting(nav, "cellSize", s.cellSize);
  s.cellHeight = Setting(nav, "cellHeight", s.cellHeight);
  std::vector<uint8_t> bytes;
  // Whatever standard exception the builder throws comes out as a ContentError, the same type as
  // the checks above; `note` is then left untouched.
  try {
    bytes = clay::BuildNavMesh(in, s);
  } catch (const std::exception& e) {
    throw ContentError(fmt::format("the nav mesh: {}", e.what()));
  }
  // Counts the collider triangles that went in and the bytes that came out.
  note = fmt::format("nav mesh of {} triangles, {} bytes", in.indices.size() / 3, bytes.size());
  return bytes;
}

}  // namespace bake
