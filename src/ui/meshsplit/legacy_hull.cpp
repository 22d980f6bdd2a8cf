/*
 * Cuts a triangle mesh by a plane into two halves, capped on request, while keeping track of which
 * triangles share points and edges. Vertices carry the looks (normals, colours, picture
 * coordinates), and vertexToPointMap ties them to points, so vertices that look different can
 * still meet at one point. Split deals points, vertices, edges and triangles out to the two sides
 * in that order, since the later steps read tables the earlier ones fill. The cut edges gathered
 * on the way are chained into outlines by SortCutEdges and capped by FillCutEdges. A split empties
 * the hull it is called on.
 */
#include "ui/meshsplit/legacy_hull.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "ui/meshsplit/fast_hull.h"
#include "ui/meshsplit/triangulator.h"
#include "ui/meshsplit/uv_mapper.h"

namespace {
// Two vertices this near (squared) are one point.
constexpr float kSamePoint = 1e-10f;
// A cut is moist but matt, as the fast hull's.
constexpr uint8_t kCutGloss = 22;

// The added half turns the cast's truncation into rounding: 0.5 gives 127.5, then 128. Clamping
// first keeps the result within a byte.
glm::u8vec4 ToBytes(glm::vec4 c) {
  return glm::u8vec4(glm::clamp(c, glm::vec4(0), glm::vec4(1)) * 255.f + glm::vec4(0.5f));
}
// Rounds to the nearest byte: 10 and 21 mixed at 0.5 give 15.5, stored as 16. With t between 0 and
// 1 the result cannot leave the byte range.
glm::u8vec4 MixBytes(glm::u8vec4 a, glm::u8vec4 b, float t) {
  return glm::u8vec4(glm::mix(glm::vec4(a), glm::vec4(b), t) + glm::vec4(0.5f));
}
// Opposite normals mixed halfway cancel to nothing and have no direction to normalise, so the
// first one is returned instead.
glm::vec3 NormalisedMix(glm::vec3 a, glm::vec3 b, float t) {
  glm::vec3 n = glm::mix(a, b, t);
  return glm::length(n) > 1e-8f ? glm::normalize(n) : a;
}
}  // namespace

// Builds the shared topology in three passes: vertices are copied as they are, those at one
// position are tied to one point, and triangles are then linked through shared edges. Normals,
// colours and surface get defaults when their count does not match the positions, so later code
// can index them unchecked.
LegacyHull::LegacyHull(const clay::MeshData& mesh) {
  vertices.name = mesh.name;
  vertices.positions = mesh.positions;
  size_t n = mesh.positions.size();
  vertices.normals = mesh.normals.size() == n ? mesh.normals : std::vector<glm::vec3>(n, glm::vec3(0, 1, 0));
  vertices.colors = mesh.colors.size() == n ? mesh.colors : std::vector<glm::u8vec4>(n, glm::u8vec4(255));
  vertices.surface =
      mesh.surface.size() == n ? mesh.surface : std::vector<glm::u8vec4>(n, glm::u8vec4(255, 38, 0, 0));
  // These two channels are optional: they are either as long as the positions or empty, and the
  // splitting code tests for empty before touching them.
  if (mesh.uvs.size() == n) vertices.uvs = mesh.uvs;
  if (mesh.colors2.size() == n) vertices.colors2 = mesh.colors2;

  // Points by position: a grid of cells as wide as the nearness, each point looked for in its cell's
  // neighbours too, so the first point within reach is found as a search of the whole list would.
  const float cell = std::sqrt(kSamePoint);
  std::map<std::tuple<long, long, long>, std::vector<Point*>> grid;
  auto cellOf = [cell](glm::vec3 p) {
    return std::tuple<long, long, long>{long(std::floor(p.x / cell)), long(std::floor(p.y / cell)),
                                        long(std::floor(p.z / cell))};
  };
  // A position is compared with the points already made, not with the other vertices merged into
  // them. Along a line at 0, 0.8e-5 and 1.6e-5, the second joins the first, but the third is too
  // far from the first and becomes a new point.
  auto addUniquePoint = [&](glm::vec3 position) {
    auto [cx, cy, cz] = cellOf(position);
    Point* found = nullptr;
    for (long dx = -1; dx <= 1; ++dx)
      for (long dy = -1; dy <= 1; ++dy)
        for (long dz = -1; dz <= 1; ++dz) {
          auto it = grid.find({cx + dx, cy + dy, cz + dz});
          if (it == grid.end()) continue;
          for (Point* p : it->second) {
            glm::vec3 d = p->position - position;
            // Of several points within reach the oldest wins, so the result does not depend on the
            // order in which the cells are visited.
            if (glm::dot(d, d) < kSamePoint && (!found || p->index < found->index)) found = p;
          }
        }
    if (found) return found;
    Point* p = NewPoint(position);
    p->index = int(points.size()) - 1;
    grid[{cx, cy, cz}].push_back(p);
    return p;
  };
  vertexToPointMap.reserve(n);
  for (const glm::vec3& position : mesh.positions) vertexToPointMap.push_back(addUniquePoint(position));

  std::map<std::pair<Point*, Point*>, Edge*> edgeOf;
  // The key orders the two pointers, so neighbouring triangles that run along an edge in opposite
  // directions get the same Edge. The edge itself keeps the direction of whichever triangle came
  // first, which is why Split has to check which way a cut edge runs.
  auto addUniqueEdge = [&](Point* p0, Point* p1) {
    auto key = std::minmax(p0, p1);
    auto it = edgeOf.find({key.first, key.second});
    if (it != edgeOf.end()) return it->second;
    Edge* e = NewEdge(p0, p1);
    edgeOf[{key.first, key.second}] = e;
    return e;
  };
  // Indices left over after the last full triple are ignored. The rest must be below the vertex
  // count, as they are used unchecked.
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    int i0 = int(mesh.indices[t]), i1 = int(mesh.indices[t + 1]), i2 = int(mesh.indices[t + 2]);
    Point *p0 = vertexToPointMap[size_t(i0)], *p1 = vertexToPointMap[size_t(i1)],
          *p2 = vertexToPointMap[size_t(i2)];
    // edge0 joins points 0 and 1, edge1 joins 1 and 2, edge2 joins 2 and 0. Split finds a
    // triangle's lone corner from this order, so code that makes a Triangle has to keep it.
    Edge *e0 = addUniqueEdge(p0, p1), *e1 = addUniqueEdge(p1, p2), *e2 = addUniqueEdge(p2, p0);
    triangles.push_back(std::make_shared<Triangle>(Triangle{i0, i1, i2, p0, p1, p2, e0, e1, e2}));
  }
}

// Makes an empty hull that only reserves room, at twice the reference's sizes, for one side of a
// split. The unused int tells it apart from a copy.
LegacyHull::LegacyHull(const LegacyHull& reference, int) {
  vertices.name = reference.vertices.name;
  size_t n = 2 * reference.vertices.positions.size();
  vertices.positions.reserve(n);
  vertices.normals.reserve(n);
  vertices.colors.reserve(n);
  vertices.surface.reserve(n);
  if (!reference.vertices.uvs.empty()) vertices.uvs.reserve(n);
  if (!reference.vertices.colors2.empty()) vertices.colors2.reserve(n);
  vertexToPointMap.reserve(n);
  points.reserve(2 * reference.points.size());
  edges.reserve(2 * reference.edges.size());
  triangles.reserve(2 * reference.triangles.size());
}

bool LegacyHull::IsEmpty() const {
  std::lock_guard hold(key);
  return !(points.size() > 2 && edges.size() > 2 && !triangles.empty());
}

std::shared_ptr<clay::MeshData> LegacyHull::GetMesh() const {
  std::lock_guard hold(key);
  // The test of IsEmpty is repeated here because IsEmpty takes the lock that is already held.
  if (!(points.size() > 2 && edges.size() > 2 && !triangles.empty())) return nullptr;
  auto m = std::make_shared<clay::MeshData>(vertices);
  m->indices.reserve(3 * triangles.size());
  for (const auto& t : triangles)
    m->indices.insert(m->indices.end(), {uint32_t(t->vertex0), uint32_t(t->vertex1), uint32_t(t->vertex2)});
  m->subMeshes = {clay::SubMesh{0, uint32_t(m->indices.size()), {}}};
  m->ComputeBounds();
  return m;
}

void LegacyHull::Clear() {
  std::lock_guard hold(key);
  vertices.positions.clear();
  vertices.normals.clear();
  vertices.colors.clear();
  vertices.surface.clear();
  vertices.uvs.clear();
  vertices.colors2.clear();
  vertexToPointMap.clear();
  points.clear();
  edges.clear();
  triangles.clear();
}

// The raw pointer stays good while the list grows, because the list holds shared pointers and not
// the points themselves. It lasts as long as some hull still holds the point.
LegacyHull::Point* LegacyHull::NewPoint(glm::vec3 position) {
  points.push_back(std::make_shared<Point>(position));
  return points.back().get();
}

LegacyHull::Edge* LegacyHull::NewEdge(Point* p0, Point* p1) {
  edges.push_back(std::make_shared<Edge>(p0, p1));
  return edges.back().get();
}

// Appends a vertex to this hull with looks mixed from vertices i and j of f, where t runs from i
// to j. The position is taken from the point and not mixed, so vertices made for neighbouring
// triangles at one cut point coincide exactly.
int LegacyHull::AddBlend(const clay::MeshData& f, size_t i, size_t j, float t, Point* point) {
  vertices.positions.push_back(point->position);
  vertices.normals.push_back(NormalisedMix(f.normals[i], f.normals[j], t));
  vertices.colors.push_back(MixBytes(f.colors[i], f.colors[j], t));
  vertices.surface.push_back(MixBytes(f.surface[i], f.surface[j], t));
  if (!f.uvs.empty()) vertices.uvs.push_back(glm::mix(f.uvs[i], f.uvs[j], t));
  if (!f.colors2.empty()) vertices.colors2.push_back(MixBytes(f.colors2[i], f.colors2[j], t));
  vertexToPointMap.push_back(point);
  return int(vertices.positions.size()) - 1;
}

float LegacyHull::Extent(glm::vec3 n) const {
  // With no points the limits below would never be set, so an emptied side counts as having no
  // thickness.
  if (points.empty()) return 0;
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (const auto& p : points) {
    float d = glm::dot(p->position, n);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  return hi - lo;
}

// Split fills pointers of the concrete type, which cannot bind to the interface's references,
// hence the two locals. The uncut mesh is ignored: a face's picture spans the cut's own outline.
void LegacyHull::SplitHull(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                           std::shared_ptr<IHull>& a, std::shared_ptr<IHull>& b, const clay::MeshData*) {
  std::shared_ptr<LegacyHull> la, lb;
  Split(point, normal, fillCut, mapper, la, lb);
  a = la;
  b = lb;
}

void LegacyHull::Split(glm::vec3 P, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                       std::shared_ptr<LegacyHull>& outA, std::shared_ptr<LegacyHull>& outB) {
  std::unique_lock hold(key);
  // A normal of no length falls back to straight up. Any other is used as given, without being
  // normalised.
  glm::vec3 n = glm::length(normal) > 1e-12f ? normal : glm::vec3(0, 1, 0);
  auto a = std::make_shared<LegacyHull>(*this, 0), b = std::make_shared<LegacyHull>(*this, 0);
  const clay::MeshData& f = vertices;

  // 1. Numbers.
  for (size_t i = 0; i < points.size(); ++i) points[i]->index = int(i);
  // Points and edges handed over by an earlier split still carry that hull's numbers. The tables
  // below are looked up by these numbers, so they must match the places in this hull's lists.
  for (size_t i = 0; i < edges.size(); ++i) edges[i]->index = int(i);
  // 2. Points.
  std::vector<bool> pointAbovePlane(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // A point exactly on the plane counts as above, so there are just two cases to handle. An edge
    // from such a point to one below is still cut, at the point itself, leaving an edge of no
    // length on A.
    pointAbovePlane[i] = glm::dot(points[i]->position - P, n) >= 0;
    (pointAbovePlane[i] ? a : b)->points.push_back(points[i]);
  }
  auto above = [&](const Point* p) { return bool(pointAbovePlane[size_t(p->index)]); };
  // 3. Vertices.
  std::vector<int> oldToNewVertex(f.positions.size());
  auto addVertex = [&](LegacyHull& side, size_t i) {
    side.vertices.positions.push_back(f.positions[i]);
    side.vertices.normals.push_back(f.normals[i]);
    side.vertices.colors.push_back(f.colors[i]);
    side.vertices.surface.push_back(f.surface[i]);
    if (!f.uvs.empty()) side.vertices.uvs.push_back(f.uvs[i]);
    if (!f.colors2.empty()) side.vertices.colors2.push_back(f.colors2[i]);
    side.vertexToPointMap.push_back(vertexToPointMap[i]);
    return int(side.vertices.positions.size()) - 1;
  };
  // The new number is a place in the list of whichever side the vertex went to. If vertices 0 and
  // 2 of four lie above, the table reads 0, 0, 1, 1.
  for (size_t i = 0; i < f.positions.size(); ++i)
    oldToNewVertex[i] = addVertex(above(vertexToPointMap[i]) ? *a : *b, i);
  // 4. Edges.
  std::vector<bool> edgeIntersectsPlane(edges.size());
  // An entry means something only where edgeIntersectsPlane is set.
  std::vector<EdgeHit> edgeHits(edges.size());
  for (size_t i = 0; i < edges.size(); ++i) {
    Edge& e = *edges[i];
    bool up0 = above(e.point0), up1 = above(e.point1);
    if (up0 && up1) {
      a->edges.push_back(edges[i]);
    } else if (!up0 && !up1) {
      b->edges.push_back(edges[i]);
    } else {
      float den = glm::dot(e.line, n);
      // The share of the way from point0 to point1 at which the plane is met: from height 3 to
      // height -1 it is -3 / -4 = 0.75. The clamp keeps rounding from pushing the cut point past
      // either end.
      float s = den == 0 ? 0.f : glm::clamp(glm::dot(P - e.point0->position, n) / den, 0.f, 1.f);
      glm::vec3 x = e.point0->position + e.line * s;
      // The edge is cut once, here, so the triangles on both sides of it share the result and no
      // gap opens between them. A and B get separate points at the same place, as the halves must
      // not stay joined.
      Point* pa = a->NewPoint(x);
      Point* pb = b->NewPoint(x);
      // On both halves point0 is the new cut point and point1 the old end that was kept. The
      // triangle step and SplitTriangle rely on this order.
      Edge* splitA = a->NewEdge(pa, up0 ? e.point0 : e.point1);
      Edge* splitB = b->NewEdge(pb, up0 ? e.point1 : e.point0);
      edgeIntersectsPlane[i] = true;
      edgeHits[i] = {s, splitA, splitB};
    }
  }
  // 5. Triangles.
  std::vector<Edge*> cutEdgesA, cutEdgesB;
  auto crossed = [&](const Edge* e) { return bool(edgeIntersectsPlane[size_t(e->index)]); };
  for (const auto& tp : triangles) {
    Triangle& t = *tp;
    bool up0 = above(t.point0), up1 = above(t.point1), up2 = above(t.point2);
    // An uncut triangle is handed over as it is. Its points and edges went to the same side in the
    // steps above, so only its vertex numbers change.
    if (up0 == up1 && up1 == up2) {
      LegacyHull& side = up0 ? *a : *b;
      t.vertex0 = oldToNewVertex[size_t(t.vertex0)];
      t.vertex1 = oldToNewVertex[size_t(t.vertex1)];
      t.vertex2 = oldToNewVertex[size_t(t.vertex2)];
      side.triangles.push_back(tp);
      continue;
    }
    Point* T;
    int prev, top, next;
    Edge *first, *second, *uncut;
    // A triangle with corners on both sides has two crossed edges, and they meet at the corner
    // that is alone on its side. The three cases turn the triangle so that this corner is the
    // middle of prev, top, next, with the winding kept.
    if (crossed(t.edge0) && crossed(t.edge1)) {
      T = t.point1, prev = t.vertex0, top = t.vertex1, next = t.vertex2;
      first = t.edge0, second = t.edge1, uncut = t.edge2;
    } else if (crossed(t.edge1) && crossed(t.edge2)) {
      T = t.point2, prev = t.vertex1, top = t.vertex2, next = t.vertex0;
      first = t.edge1, second = t.edge2, uncut = t.edge0;
    } else {
      T = t.point0, prev = t.vertex2, top = t.vertex0, next = t.vertex1;
      first = t.edge2, second = t.edge0, uncut = t.edge1;
    }
    const EdgeHit& h1 = edgeHits[size_t(first->index)];
    const EdgeHit& h2 = edgeHits[size_t(second->index)];
    // Turns the hits into shares from prev to top and from top to next, whichever way the shared
    // edge happens to run. A hit at 0.25 on an edge stored from top to prev becomes 0.75.
    float scalar0 = T == first->point1 ? h1.scalar : 1 - h1.scalar;
    float scalar1 = T == second->point0 ? h2.scalar : 1 - h2.scalar;
    bool topAbove = above(T);
    Edge *cutA, *cutB;
    // The cut edge follows the winding of A's piece of the triangle in both cases. In a
    // consistently wound mesh the cut edges therefore run head to tail, which SortCutEdges needs
    // to chain them.
    if (!topAbove) {
      cutA = a->NewEdge(h1.splitA->point0, h2.splitA->point0);
      cutB = b->NewEdge(h1.splitB->point0, h2.splitB->point0);
    } else {
      cutA = a->NewEdge(h2.splitA->point0, h1.splitA->point0);
      cutB = b->NewEdge(h2.splitB->point0, h1.splitB->point0);
    }
    LegacyHull& topHull = topAbove ? *a : *b;
    LegacyHull& bottomHull = topAbove ? *b : *a;
    Edge* topEdge0 = topAbove ? h1.splitA : h1.splitB;
    Edge* topEdge1 = topAbove ? h2.splitA : h2.splitB;
    Edge* bottomEdge0 = topAbove ? h1.splitB : h1.splitA;
    Edge* bottomEdge1 = topAbove ? h2.splitB : h2.splitA;
    SplitTriangle(t, topHull, bottomHull, topEdge0, topEdge1, topAbove ? cutA : cutB, bottomEdge0,
                  bottomEdge1, topAbove ? cutB : cutA, uncut, prev, top, next, scalar0, scalar1,
                  oldToNewVertex);
    // Entry i of both lists comes from the same cut triangle. Sorting and capping keep the two
    // lists in step.
    cutEdgesA.push_back(cutA);
    cutEdgesB.push_back(cutB);
  }
  // 6. The caps.
  if (fillCut && !cutEdgesA.empty()) {
    SortCutEdges(cutEdgesA, cutEdgesB);
    FillCutEdges(*a, *b, cutEdgesA, cutEdgesB, n, mapper);
  }
  // 7. Slivers go.
  float lA = a->Extent(n), lB = b->Extent(n), s = lA + lB;
  // Unlike Clear this takes no lock, so it can also empty this hull, whose lock is held until
  // Split returns.
  auto clear = [](LegacyHull& h) {
    h.vertices = clay::MeshData{};
    h.vertexToPointMap.clear();
    h.points.clear();
    h.edges.clear();
    h.triangles.clear();
  };
  // The sum is tested first, so the shares below are not taken of a vanishing total. With extents
  // 0.04 and 0.96, A's share is 0.04; a side whose share is under the limit is emptied, and the
  // other does not get its material back.
  if (s < kSmallestValidLength) {
    clear(*a);
    clear(*b);
  } else if (lA / s < kSmallestValidRatio) {
    clear(*a);
  } else if (lB / s < kSmallestValidRatio) {
    clear(*b);
  }
  // 8. This hull is spent.
  clear(*this);
  // Both results are always set; a dropped side comes back as an empty hull, not as null.
  outA = a;
  outB = b;
}

// The lone corner's side gets one triangle, and the other side gets a four-cornered rest cut in
// two along the line from prev to the second cut point. The cut vertices are made anew for each
// triangle, since neighbours may differ in looks along a shared edge, but they refer to the shared
// cut points. Here prev, top and next are numbers in the old hull.
void LegacyHull::SplitTriangle(const Triangle&, LegacyHull& topHull, LegacyHull& bottomHull, Edge* topEdge0,
                               Edge* topEdge1, Edge* topCutEdge, Edge* bottomEdge0, Edge* bottomEdge1,
                               Edge* bottomCutEdge, Edge* bottomEdge2, int prev, int top, int next,
                               float scalar0, float scalar1, const std::vector<int>& oldToNewVertex) {
  const clay::MeshData& f = vertices;
  size_t p = size_t(prev), t = size_t(top), x = size_t(next);
  int c0 = topHull.AddBlend(f, p, t, scalar0, topEdge0->point0);
  int c1 = topHull.AddBlend(f, t, x, scalar1, topEdge1->point0);
  int d0 = bottomHull.AddBlend(f, p, t, scalar0, bottomEdge0->point0);
  int d1 = bottomHull.AddBlend(f, t, x, scalar1, bottomEdge1->point0);
  // Corners run first cut point, top, second cut point, which keeps the old winding, and the edges
  // are listed to match, so this triangle can be split again.
  topHull.triangles.push_back(
      std::make_shared<Triangle>(Triangle{c0, oldToNewVertex[t], c1, topEdge0->point0, topEdge0->point1,
                                          topEdge1->point0, topEdge0, topEdge1, topCutEdge}));
  Edge* e = bottomHull.NewEdge(bottomEdge0->point1, bottomEdge1->point0);
  int newPrev = oldToNewVertex[p], newNext = oldToNewVertex[x];
  bottomHull.triangles.push_back(
      std::make_shared<Triangle>(Triangle{newPrev, d0, d1, bottomEdge0->point1, bottomEdge0->point0,
                                          bottomEdge1->point0, bottomEdge0, bottomCutEdge, e}));
  bottomHull.triangles.push_back(
      std::make_shared<Triangle>(Triangle{newPrev, d1, newNext, bottomEdge0->point1, bottomEdge1->point0,
                                          bottomEdge1->point1, e, bottomEdge1, bottomEdge2}));
}

// Reorders the edges so that each outline lies in one run, every edge starting where the one
// before ends. From p-q, r-p, q-r the second step swaps the last two, giving p-q, q-r, r-p. Ends
// are compared as pointers, which works because a crossed edge has one cut point per side.
void LegacyHull::SortCutEdges(std::vector<Edge*>& edgesA, std::vector<Edge*>& edgesB) {
  Edge* start = nullptr;
  for (size_t i = 0; i < edgesA.size(); ++i) {
    if (!start) {
      start = edgesA[i];
      if (start->point1 == start->point0) start = nullptr;  // a cut edge of no length closes at once
      continue;
    }
    // The search starts at i itself, so an edge already in place is swapped with itself. If
    // nothing follows on, the order is left alone and the walk goes on.
    for (size_t j = i; j < edgesA.size(); ++j) {
      if (edgesA[j]->point0 != edgesA[i - 1]->point1) continue;
      std::swap(edgesA[i], edgesA[j]);
      std::swap(edgesB[i], edgesB[j]);
      // The outline is back at its start, so the next edge begins a new one.
      if (edgesA[i]->point1 == start->point0) start = nullptr;
      break;
    }
  }
}

// Caps both halves with one triangulation. Outline point i is the start of cut edge i, so a number
// below m names both a point and a cut edge; this holds only if SortCutEdges has run first.
void LegacyHull::FillCutEdges(LegacyHull& a, LegacyHull& b, std::vector<Edge*>& edgesA,
                              std::vector<Edge*>& edgesB, glm::vec3 n, const UvMapper* mapper) {
  size_t m = edgesA.size();
  // 1. The outline.
  std::vector<glm::vec3> outline(m);
  std::vector<int> outlineEdges;
  outlineEdges.reserve(2 * m);
  size_t loopStart = 0;
  for (size_t i = 0; i < m; ++i) {
    outline[i] = edgesA[i]->point0->position;
    size_t j = (i + 1) % m;
    // Joins each point to the next, or back to the first of its outline when the chain ends. With
    // two outlines of three edges, edge 2 gives the pair 2, 0 and the start moves to 3, then edge
    // 5 gives 5, 3.
    if (edgesA[i]->point1 == edgesA[j]->point0 && j != loopStart) {
      outlineEdges.insert(outlineEdges.end(), {int(i), int(j)});
    } else {
      outlineEdges.insert(outlineEdges.end(), {int(i), int(loopStart)});
      loopStart = i + 1;
    }
  }
  // 2. The triangles of the face, and their pictures.
  Triangulator triangulator(outline, outlineEdges, n);
  std::vector<int> newEdges, newTriangles, newTriangleEdges;
  triangulator.Fill(newEdges, newTriangles, newTriangleEdges);
  glm::vec3 ax = glm::cross(n, glm::vec3(0, 1, 0));
  // For a level cut the normal is parallel to the up axis and the cross product vanishes, so the
  // forward axis steps in. A normal of (0, 1, 0) then gives the axes (1, 0, 0) and (0, 0, 1).
  if (glm::length(ax) < 1e-6f) ax = glm::cross(n, glm::vec3(0, 0, 1));
  ax = glm::normalize(ax);
  glm::vec3 ay = glm::normalize(glm::cross(ax, n));
  auto inPlane = [&](glm::vec3 p) { return glm::vec2(glm::dot(p, ax), glm::dot(p, ay)); };
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // One box is taken round all the outlines together, so separate faces of the same cut share one
  // picture.
  for (auto& p : outline) low = glm::min(low, inPlane(p)), high = glm::max(high, inPlane(p));
  glm::vec4 color = mapper && !mapper->faceTexture ? mapper->ringColor : glm::vec4(1);
  // 3. The face's vertices, one on each side for each outline point.
  std::vector<int> newA(m), newB(m);
  for (size_t i = 0; i < m; ++i) {
    // A lies on the normal's side, so its cap looks out against the normal and B's along it. The
    // cap needs vertices of its own because its normals and colours differ from the skin's.
    for (auto [side, facing, edge, index] :
         {std::tuple{&a, -n, edgesA[i], &newA[i]}, std::tuple{&b, n, edgesB[i], &newB[i]}}) {
      auto& v = side->vertices;
      v.positions.push_back(outline[i]);
      v.normals.push_back(glm::normalize(facing));
      v.colors.push_back(ToBytes(color));
      v.surface.push_back(glm::u8vec4(255, kCutGloss, 0, 0));
      // Optional channels grow only where the side already has them, which keeps their length
      // equal to the positions'.
      if (!v.uvs.empty()) {
        glm::vec2 at = mapper ? mapper->MapFace(inPlane(outline[i]), low, high)
                              : UvMapper::Across(inPlane(outline[i]), low, high);
        v.uvs.push_back(at);
      }
      if (!v.colors2.empty()) v.colors2.push_back(ToBytes(color));
      // Tying the cap's vertex to the cut point the skin uses joins cap and skin in the topology,
      // so a later cut passes through both without a gap.
      side->vertexToPointMap.push_back(edge->point0);
      *index = int(v.positions.size()) - 1;
    }
  }
  // 4. The face's inner edges, numbered on after the cut edges.
  for (size_t k = 0; k + 1 < newEdges.size(); k += 2) {
    size_t e0 = size_t(newEdges[k]), e1 = size_t(newEdges[k + 1]);
    // Appending puts inner edge k / 2 at place m + k / 2, the number by which newTriangleEdges is
    // looked up below.
    edgesA.push_back(a.NewEdge(edgesA[e0]->point0, edgesA[e1]->point0));
    edgesB.push_back(b.NewEdge(edgesB[e0]->point0, edgesB[e1]->point0));
  }
  // 5. The face's triangles, wound the opposite ways on the two sides.
  for (size_t k = 0; k + 2 < newTriangles.size(); k += 3) {
    size_t t0 = size_t(newTriangles[k]), t1 = size_t(newTriangles[k + 1]), t2 = size_t(newTriangles[k + 2]);
    size_t k0 = size_t(newTriangleEdges[k]), k1 = size_t(newTriangleEdges[k + 1]),
           k2 = size_t(newTriangleEdges[k + 2]);
    // Swapping the last two corners turns the face round for A. The edges then have to run k2, k1,
    // k0, so that the first still joins the first two corners.
    a.triangles.push_back(std::make_shared<Triangle>(
        Triangle{newA[t0], newA[t2], newA[t1], edgesA[t0]->point0, edgesA[t2]->point0, edgesA[t1]->point0,
                 edgesA[k2], edgesA[k1], edgesA[k0]}));
    b.triangles.push_back(std::make_shared<Triangle>(
        Triangle{newB[t0], newB[t1], newB[t2], edgesB[t0]->point0, edgesB[t1]->point0, edgesB[t2]->point0,
                 edgesB[k0], edgesB[k1], edgesB[k2]}));
  }
}

// Any type other than LegacyHull gives a FastHull.
std::shared_ptr<IHull> MakeHull(HullType type, const clay::MeshData& mesh) {
  if (type == HullType::LegacyHull) return std::make_shared<LegacyHull>(mesh);
  return std::make_shared<FastHull>(mesh);
}
