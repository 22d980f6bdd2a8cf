/*
 * Turns baked bytes into a Detour mesh with its query object, and keeps a table of which mesh
 * belongs to which scene. Load checks the header and the sizes it implies before Detour sees the
 * data, since Detour takes its array positions from those counts. Agents find their mesh through
 * ForScene and share ownership of it, so a mesh dropped from the table lives on while someone
 * holds it.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/nav/internal/detour_mesh.h"
#include "engine/scene/scene.h"

namespace clay {
namespace {

// How far from the mesh SamplePosition's box reaches up and down, beyond the distance asked.
constexpr float kSampleHeight = 2;

/// The bytes a tile with this header needs, laid out as Detour reads them.
size_t TileSize(const dtMeshHeader& h) {
  // Each section is padded to a multiple of 4 bytes, so a 13-byte section would take 16.
  auto part = [](size_t one, int count) { return size_t(dtAlign4(int(one * size_t(count)))); };
  return part(sizeof(dtMeshHeader), 1) + part(sizeof(float) * 3, h.vertCount) +
         part(sizeof(dtPoly), h.polyCount) + part(sizeof(dtLink), h.maxLinkCount) +
         part(sizeof(dtPolyDetail), h.detailMeshCount) + part(sizeof(float) * 3, h.detailVertCount) +
         part(4, h.detailTriCount) + part(sizeof(dtBVNode), h.bvNodeCount) +
         part(sizeof(dtOffMeshConnection), h.offMeshConCount);
}

struct Registry {
  std::map<int, std::shared_ptr<NavMesh>> byScene;  // by scene handle
  bool listening = false;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

// Defined here because the unique_ptr can destroy a DetourMesh only where that type is complete;
// the header just declares it.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Load(std::span<const uint8_t> bytes, std::string name) {
  auto fail = [&](const std::string& why) {
    return std::runtime_error(fmt::format("nav mesh '{}': {}; bake it again", name, why));
  };
  if (bytes.size() < sizeof(dtMeshHeader))
    throw fail(fmt::format("{} bytes is too short for a nav mesh header", bytes.size()));
  // Copied out rather than cast in place, as the span's bytes may not be aligned for a header.
  dtMeshHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC) throw fail("the data is not a nav mesh");
  if (header.version != DT_NAVMESH_VERSION)
    throw fail(
        fmt::format("the data is version {}, this build reads {}", header.version, DT_NAVMESH_VERSION));
  int counts[] = {header.vertCount,       header.polyCount,      header.maxLinkCount, header.detailMeshCount,
                  header.detailVertCount, header.detailTriCount, header.bvNodeCount,  header.offMeshConCount};
  // The cap of 2^24 also keeps the int arithmetic in TileSize from overflowing, as no element
  // there reaches 128 bytes.
  for (int c : counts)
    if (c < 0 || c > (1 << 24)) throw fail("the header has an impossible count");
  if (size_t need = TileSize(header); need > bytes.size())
    throw fail(fmt::format("the header needs {} bytes but there are {}", need, bytes.size()));

  // The constructor is private, so make_shared cannot be used.
  auto out = std::shared_ptr<NavMesh>(new NavMesh());
  out->_name = std::move(name);
  out->_detour = std::make_unique<detail::DetourMesh>();
  auto& d = *out->_detour;
  // The tile needs its own copy from dtAlloc: with DT_TILE_FREE_DATA the mesh later releases it
  // through dtFree, and Detour keeps pointers into it.
  auto* data = static_cast<unsigned char*>(dtAlloc(int(bytes.size()), DT_ALLOC_PERM));
  std::memcpy(data, bytes.data(), bytes.size());
  d.mesh = dtAllocNavMesh();
  if (dtStatusFailed(d.mesh->init(data, int(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);  // init leaves the data to the caller when it fails
    throw fail("Detour refused the tile");
  }
  d.query = dtAllocNavMeshQuery();
  if (dtStatusFailed(d.query->init(d.mesh, 2048))) throw fail("the path search could not start");
  return out;
}

void NavMesh::SetForScene(const Scene& scene, std::shared_ptr<NavMesh> mesh) {
  auto& r = R();
  // The flag lets one unload listener serve all scenes. ResetAll empties the table but leaves the
  // flag set, so later calls add no second listener.
  if (!r.listening) {
    r.listening = true;
    SceneManager::SceneUnloaded().Add([](Scene& s) { R().byScene.erase(s.Handle()); });
  }
  if (mesh)
    r.byScene[scene.Handle()] = std::move(mesh);
  else
    r.byScene.erase(scene.Handle());
}

std::shared_ptr<NavMesh> NavMesh::ForScene(const Scene* scene) {
  auto& m = R().byScene;
  if (scene)
    if (auto it = m.find(scene->Handle()); it != m.end()) return it->second;
  if (Scene* active = SceneManager::ActiveScene())
    if (auto it = m.find(active->Handle()); it != m.end()) return it->second;
  // The table is ordered by handle, so the last resort is the mesh of the scene with the lowest
  // handle.
  return m.empty() ? nullptr : m.begin()->second;
}

void NavMesh::ResetAll() { R().byScene.clear(); }

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance,
                                                 uint32_t areaMask) const {
  dtQueryFilter filter = detail::FilterFor(areaMask);
  // The box is taller than the distance asked: with maxDistance 1 it reaches 1 across and 3 up and
  // down. The straight-line test below then drops a point found more than 1 away.
  float extents[3] = {maxDistance, maxDistance + kSampleHeight, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(_detour->query->findNearestPoly(&position.x, extents, &filter, &ref, nearest)) || !ref)
    return std::nullopt;
  glm::vec3 p(nearest[0], nearest[1], nearest[2]);
  if (glm::distance(p, position) > maxDistance) return std::nullopt;
  return p;
}

}  // namespace clay
