/*
 * Bakes triangles into the bytes of a single Detour tile. The input is checked first; Recast then
 * turns the triangles into voxels, filters and shrinks the walkable part, and traces it into
 * polygons with a detail mesh. Each stage reads what the one before produced, so their order is
 * fixed. Voxel heights are coarse, so the finished tile's vertices are finally moved onto the
 * source triangles before the bytes are copied out.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace clay {
namespace {

// Recast objects must go back through their own free functions; this lets a unique_ptr do so when
// a failed stage throws.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Callers test the allocation in the same condition, so a null object is reported as a failure of
// its stage.
void Check(bool ok, const char* stage) {
  if (!ok)
    throw std::runtime_error(
        fmt::format("building the nav mesh failed while {}; check the input triangles", stage));
}

/// Puts each vertex's height onto the source triangle below or above it, nearest first, within `reach`.
void SnapHeights(float* verts, int count, const NavBuildInput& in, const std::vector<uint8_t>& walkable,
                 float reach) {
  for (int v = 0; v < count; ++v) {
    float* p = verts + 3 * v;
    // Starting from the vertex's own height means a vertex with no triangle within reach stays
    // where it is. Of several floors above each other, the nearest wins.
    float best = p[1], bestGap = reach;
    for (size_t t = 0; t < walkable.size(); ++t) {
      // The caller passes the areas after the slope test, so triangles that are too steep are
      // skipped along with those marked not walkable.
      if (walkable[t] == RC_NULL_AREA) continue;
      glm::vec3 a = in.vertices[in.indices[3 * t]], b = in.vertices[in.indices[3 * t + 1]],
                c = in.vertices[in.indices[3 * t + 2]];
      // Barycentric weights of (x, z) in the triangle's projection on the floor.
      float den = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
      // den is twice the signed area of the triangle seen from above; near zero the triangle is
      // vertical or degenerate and the divisions below would blow up.
      if (std::abs(den) < 1e-12f) continue;
      float wa = ((b.z - c.z) * (p[0] - c.x) + (c.x - b.x) * (p[2] - c.z)) / den;
      // For corners (0,0), (2,0), (0,2) and the point (0.5,0.5), den is 4 and the weights are 0.5,
      // 0.25 and 0.25. With corner heights 0, 0.4 and 0 the surface there is at 0.1.
      float wb = ((c.z - a.z) * (p[0] - c.x) + (a.x - c.x) * (p[2] - c.z)) / den;
      float wc = 1 - wa - wb;
      // The small negative margin keeps a vertex lying exactly on an edge from being rejected by
      // both neighbouring triangles through rounding.
      constexpr float kEdge = -1e-4f;
      if (wa < kEdge || wb < kEdge || wc < kEdge) continue;
      float y = wa * a.y + wb * b.y + wc * c.y;
      if (float gap = std::abs(y - p[1]); gap < bestGap) {
        bestGap = gap;
        best = y;
      }
    }
    p[1] = best;
  }
}

}  // namespace

std::vector<uint8_t> BuildNavMesh(const NavBuildInput& in, const NavBuildSettings& s) {
  size_t triCount = in.indices.size() / 3;
  if (in.indices.size() % 3 != 0)
    throw std::invalid_argument(
        fmt::format("nav mesh input has {} indices, not a multiple of three", in.indices.size()));
  if (triCount == 0) throw std::invalid_argument("nav mesh input has no triangles; give it the room's floor");
  if (!in.areas.empty() && in.areas.size() != triCount)
    throw std::invalid_argument(fmt::format(
        "nav mesh input has {} areas for {} triangles; give one a triangle", in.areas.size(), triCount));
  for (uint32_t i : in.indices)
    if (i >= in.vertices.size())
      throw std::invalid_argument(
          fmt::format("nav mesh input index {} is past its {} vertices", i, in.vertices.size()));
  std::vector<uint8_t> areas(triCount);
  for (size_t t = 0; t < triCount; ++t) {
    uint8_t a = in.areas.empty() ? uint8_t(kNavWalkable) : in.areas[t];
    if (a >= kNavAreaCount)
      throw std::invalid_argument(
          fmt::format("nav mesh triangle {} has area {}; areas run 0 to {}", t, a, kNavAreaCount - 1));
    // Recast's area 0 is "not walkable", so walkable areas are stored one up and read back one down.
    areas[t] = a == kNavNotWalkable ? RC_NULL_AREA : uint8_t(a + 1);
  }
  std::vector<int> tris(in.indices.begin(), in.indices.end());
  // There is at least one triangle and every index was checked, so vertices cannot be empty here.
  // The pointer treats the vectors as tightly packed floats.
  const float* verts = &in.vertices[0].x;
  int nv = int(in.vertices.size());

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // From here the agent's sizes are in voxels, rounded towards the stricter side: height and
  // radius up, climb down. With cellHeight 0.25, a height of 2 gives 8 and a climb of 0.4 gives 1;
  // with cellSize 0.2, a radius of 0.5 gives 3.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = int(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = int(s.edgeMaxLength / s.cellSize);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings give the side of a square in cells and Recast wants its area, so 8 becomes 64.
  cfg.minRegionArea = int(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = int(s.regionMergeSize * s.regionMergeSize);
  // Detour's tiles hold at most six vertices a polygon, and it refuses to write a tile with more.
  cfg.maxVertsPerPoly = 6;
  // A distance of 0 turns off the sampling of heights inside polygons.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
  cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
  rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Heightfield hf(rcAllocHeightfield());
  Check(hf && rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "making the height field");
  // Has to come before rasterising, which copies each triangle's area into the voxels.
  rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), int(triCount),
                             areas.data());
  Check(
      rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), int(triCount), *hf, cfg.walkableClimb),
      "rasterising triangles");
  // This filter makes low steps walkable again and would undo the ledge filter's work, so it runs
  // before it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  Compact chf(rcAllocCompactHeightfield());
  Check(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf),
        "compacting the height field");
  // The later stages read only the compact field, so the larger one is released early.
  hf.reset();
  // Shrinking by the radius lets the agent be treated as a point: its centre may go anywhere on
  // the mesh. It comes before the distance field, which the regions are grown from.
  Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "keeping the agent's radius from walls");
  Check(rcBuildDistanceField(&ctx, *chf), "measuring distances to walls");
  Check(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "finding regions");
  Contours cset(rcAllocContourSet());
  Check(cset && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset),
        "tracing contours");
  PolyMesh pmesh(rcAllocPolyMesh());
  Check(pmesh && rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh), "making polygons");
  Detail dmesh(rcAllocPolyMeshDetail());
  Check(dmesh &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh),
        "adding height detail");
  if (pmesh->npolys == 0)
    throw std::runtime_error(
        "the nav mesh has no walkable polygons: the floor is too small for the agent's radius, too steep, or "
        "covered; check the agent settings and the floor's triangles");

  std::vector<uint16_t> flags(size_t(pmesh->npolys));
  for (int i = 0; i < pmesh->npolys; ++i) {
    // Undoes the shift by one made on input. The flag is the bit the query filter tests against an
    // areaMask, so area 3 gets the value 8.
    uint8_t area = uint8_t(pmesh->areas[i] - 1);
    pmesh->areas[i] = area;
    flags[size_t(i)] = uint16_t(1u << area);
  }
  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = flags.data();
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the voxel counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&p, &data, &size), "writing the tile");

  {
    // A mesh that does not own the data gives the addresses of the tile's vertices inside it.
    dtNavMesh view;
    if (dtStatusFailed(view.init(data, size, 0))) {
      dtFree(data);
      Check(false, "reading the tile back");
    }
    // The cast picks the public const getTile; the overload for a non-const mesh is private. The
    // tile's vertex pointers lead into data, so SnapHeights edits the bytes that are returned.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(view).getTile(0);
    // Allows for voxel rounding, the detail mesh's error and one climb. With cellHeight 0.25, a
    // detailSampleMaxError of 1 and a climb of 0.4, it is 0.5 + 0.25 + 0.4 = 1.15.
    float reach = 2 * cfg.ch + cfg.detailSampleMaxError + s.agentMaxClimb;
    SnapHeights(tile->verts, tile->header->vertCount, in, areas, reach);
    SnapHeights(tile->detailVerts, tile->header->detailVertCount, in, areas, reach);
  }
  // Copied only after the snapping, so the result holds the corrected heights; the original came
  // from Detour's allocator and goes back through dtFree.
  std::vector<uint8_t> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace clay
