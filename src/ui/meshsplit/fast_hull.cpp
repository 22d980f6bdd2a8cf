/*
 * Cuts a triangle mesh in two along a plane and closes both openings with cut faces. Split shares
 * the vertices out by side, cuts the triangles that cross the plane and collects one segment from
 * each, and FillCutEdges joins those segments into outlines. FillOutlines sends notched outlines,
 * holes and the outlines around them to the triangulator; the rest get a centre, a middle ring and
 * a rim. The vertex lists of a mesh run in parallel, so whatever adds a position must add to each
 * list in use. After a split the source hull is spent and its two halves carry on.
 */
#include "ui/meshsplit/fast_hull.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "ui/meshsplit/triangulator.h"
#include "ui/meshsplit/uv_mapper.h"

namespace {
// The cut face's middle band sits this far from the centre towards the rim.
constexpr float kRingAt = 0.55f;
constexpr uint8_t kCutGloss =
    22;  // a cut is moist but matt: a faint, broad sheen that leaves the face's own pattern to read

glm::u8vec4 ToBytes(glm::vec4 c) {
  // The added half rounds to the nearest byte, since the conversion cuts the fraction off: 0.5
  // becomes 127.5, then 128.
  return glm::u8vec4(glm::clamp(c, glm::vec4(0), glm::vec4(1)) * 255.f + glm::vec4(0.5f));
}

using Segments = std::vector<std::pair<glm::vec3, glm::vec3>>;

// Joins cut segments into outlines, end to start; `eps` is how near two ends must be to join.
std::vector<std::vector<glm::vec3>> JoinSegments(const Segments& edges, float eps) {
  std::vector<bool> used(edges.size());
  std::vector<std::vector<glm::vec3>> loops;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    std::vector<glm::vec3> loop{edges[start].first, edges[start].second};
    bool grown = true;
    while (grown) {
      grown = false;
      // Only a segment's start is matched to the outline's end and none is turned round, so all
      // segments must run the same way about the cut. The segments ab, cd and bc join as a, b, c,
      // d. A closed outline ends on a repeat of its first point: ab, bc, ca gives a, b, c, a.
      for (size_t e = 0; e < edges.size(); ++e) {
        if (used[e] || glm::length(edges[e].first - loop.back()) > eps) continue;
        used[e] = true;
        loop.push_back(edges[e].second);
        grown = true;
        break;
      }
    }
    // An outline that never closed is kept too as long as it has three points; a lone segment
    // encloses nothing and is dropped.
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

float JoinTolerance(const Segments& edges) {
  float size = 0;
  for (auto& [p, q] : edges) size = std::max(size, glm::length(p - q));
  // A thousandth of the longest segment, so the tolerance scales with the mesh: a longest segment
  // of 0.5 joins ends up to 0.0005 apart. The floor keeps it above zero for tiny cuts.
  return std::max(size * 1e-3f, 1e-7f);
}

// Where a cut face's point takes its picture: the mapper's coordinate over the box, the point held
// inside the box (a crumb of the food outside its body's section takes the picture's edge, never a
// neighbour's picture in the sheet).
glm::vec2 FaceUv(const UvMapper* mapper, glm::vec2 p, glm::vec2 low, glm::vec2 high) {
  p = glm::clamp(p, low, high);
  return mapper ? mapper->MapFace(p, low, high) : UvMapper::Across(p, low, high);
}
}  // namespace

FastHull::FaceAxes::FaceAxes(glm::vec3 n) {
  ax = glm::cross(n, glm::vec3(0, 1, 0));
  // The cross product with the up axis vanishes when the normal is itself vertical, so the z axis
  // stands in. A normal of (0, 0, 1) gives the axes (-1, 0, 0) and (0, 1, 0); (0, 1, 0) gives (1,
  // 0, 0) and (0, 0, 1).
  if (glm::length(ax) < 1e-6f) ax = glm::cross(n, glm::vec3(0, 0, 1));
  ax = glm::normalize(ax);
  ay = glm::normalize(glm::cross(ax, n));
}

// Slices the uncut mesh at several depths along the normal and returns one box, in the plane's
// axes, around the widest outline of every slice. Faces cut at different depths can then share one
// picture scale. An empty or flat mesh, a zero normal or slices without an outline give no box.
std::optional<FastHull::Box> FastHull::CrossSection(const clay::MeshData& whole, glm::vec3 normal) {
  if (whole.positions.empty() || glm::length(normal) < 1e-12f) return std::nullopt;
  glm::vec3 n = glm::normalize(normal);
  FaceAxes axes(n);
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (auto& p : whole.positions) lo = std::min(lo, glm::dot(p, n)), hi = std::max(hi, glm::dot(p, n));
  if (hi - lo < 1e-9f) return std::nullopt;
  // Sections across the food's depth, none at its very ends.
  constexpr int kSections = 15;
  std::optional<Box> box;
  for (int s = 0; s < kSections; ++s) {
    // The half step puts each plane in the middle of its share of the depth: over a depth of 0 to
    // 15 the planes lie at 0.5, 1.5 and so on to 14.5.
    float d = lo + (hi - lo) * (float(s) + 0.5f) / float(kSections);
    Segments edges;
    for (size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
      glm::vec3 v[3];
      bool side[3];
      for (int k = 0; k < 3; ++k) {
        v[k] = whole.positions[whole.indices[t + size_t(k)]];
        side[k] = glm::dot(v[k], n) >= d;
      }
      if (side[0] == side[1] && side[1] == side[2]) continue;
      int top = side[0] != side[1] && side[0] != side[2]   ? 0
                : side[1] != side[0] && side[1] != side[2] ? 1
                                                           : 2;
      glm::vec3 T = v[top], U = v[(top + 1) % 3], W = v[(top + 2) % 3];
      auto cut = [&](glm::vec3 from, glm::vec3 to) {
        float den = glm::dot(to - from, n);
        return glm::mix(from, to, den == 0 ? 0.f : glm::clamp((d - glm::dot(from, n)) / den, 0.f, 1.f));
      };
      glm::vec3 cu = cut(T, U), cw = cut(T, W);
      // The order depends on the side the lone vertex is on, which makes neighbouring triangles'
      // segments run head to tail as JoinSegments needs. Equal ends mean the plane only touched a
      // corner.
      if (cu != cw) edges.emplace_back(side[top] ? std::pair{cu, cw} : std::pair{cw, cu});
    }
    // The widest outline is the body's.
    const std::vector<glm::vec3>* widest = nullptr;
    float widestArea = 0;
    auto loops = JoinSegments(edges, JoinTolerance(edges));
    for (auto& loop : loops) {
      glm::vec3 sum(0);
      for (size_t i = 0; i < loop.size(); ++i) sum += glm::cross(loop[i], loop[(i + 1) % loop.size()]);
      // The sign only tells which way the outline winds, so sizes are compared without it.
      if (float area = std::abs(glm::dot(sum, n)); area > widestArea) widestArea = area, widest = &loop;
    }
    if (!widest) continue;
    for (auto& p : *widest) {
      glm::vec2 q = axes.InPlane(p);
      box = box ? Box{glm::min(box->first, q), glm::max(box->second, q)} : Box{q, q};
    }
  }
  return box;
}

FastHull::FastHull(const clay::MeshData& mesh) {
  _mesh.name = mesh.name;
  _mesh.positions = mesh.positions;
  _mesh.normals = mesh.normals;
  _mesh.colors = mesh.colors;
  _mesh.surface = mesh.surface;
  _mesh.uvs = mesh.uvs;
  _mesh.colors2 = mesh.colors2;
  _mesh.indices = mesh.indices;
  size_t n = _mesh.positions.size();
  // Normals, colours and surface values are always present from here on, because the split copies
  // them without asking; a list of the wrong length is replaced whole. Texture coordinates and
  // second colours are optional, and a mismatched list is emptied so that it counts as absent.
  if (_mesh.normals.size() != n) _mesh.normals.assign(n, glm::vec3(0, 1, 0));
  if (_mesh.colors.size() != n) _mesh.colors.assign(n, glm::u8vec4(255));
  if (_mesh.surface.size() != n) _mesh.surface.assign(n, glm::u8vec4(255, 38, 0, 0));
  if (_mesh.uvs.size() != n) _mesh.uvs.clear();
  if (_mesh.colors2.size() != n) _mesh.colors2.clear();
}

std::shared_ptr<clay::MeshData> FastHull::GetMesh() const {
  // A hull that has been split, or a half too thin to keep, has no mesh to give. Otherwise the
  // caller gets its own copy, with one submesh over all indices and fresh bounds.
  if (!_isValid) return nullptr;
  auto m = std::make_shared<clay::MeshData>(_mesh);
  m->subMeshes = {clay::SubMesh{0, uint32_t(m->indices.size()), {}}};
  m->ComputeBounds();
  return m;
}

uint32_t FastHull::AddVertex(const clay::MeshData& f, uint32_t i) {
  _mesh.positions.push_back(f.positions[i]);
  _mesh.normals.push_back(f.normals[i]);
  _mesh.colors.push_back(f.colors[i]);
  _mesh.surface.push_back(f.surface[i]);
  // The optional lists are filled only if the source has them, which keeps them either empty or as
  // long as the positions.
  if (!f.uvs.empty()) _mesh.uvs.push_back(f.uvs[i]);
  if (!f.colors2.empty()) _mesh.colors2.push_back(f.colors2[i]);
  return uint32_t(_mesh.positions.size() - 1);
}

uint32_t FastHull::AddBlend(const clay::MeshData& f, uint32_t i, uint32_t j, float t) {
  auto mixBytes = [t](glm::u8vec4 a, glm::u8vec4 b) {
    return glm::u8vec4(glm::mix(glm::vec4(a), glm::vec4(b), t) + glm::vec4(0.5f));
  };
  _mesh.positions.push_back(glm::mix(f.positions[i], f.positions[j], t));
  glm::vec3 n = glm::mix(f.normals[i], f.normals[j], t);
  // Opposed normals can cancel out halfway and leave nothing to normalize, so the first vertex's
  // normal is taken instead.
  _mesh.normals.push_back(glm::length(n) > 1e-8f ? glm::normalize(n) : f.normals[i]);
  _mesh.colors.push_back(mixBytes(f.colors[i], f.colors[j]));
  _mesh.surface.push_back(mixBytes(f.surface[i], f.surface[j]));
  if (!f.uvs.empty()) _mesh.uvs.push_back(glm::mix(f.uvs[i], f.uvs[j], t));
  if (!f.colors2.empty()) _mesh.colors2.push_back(mixBytes(f.colors2[i], f.colors2[j]));
  return uint32_t(_mesh.positions.size() - 1);
}

void FastHull::GiveSkinUvs(const UvMapper* mapper) {
  // A textured cut face needs coordinates, and a mesh without any must then have them for its skin
  // as well: every vertex so far gets the mapper's one skin point. Once the list is filled, later
  // calls change nothing.
  if (mapper && mapper->faceTexture && _mesh.uvs.empty())
    _mesh.uvs.assign(_mesh.positions.size(), mapper->skinUv);
}

float FastHull::Extent(glm::vec3 n) const {
  if (_mesh.positions.empty()) return 0;
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (auto& p : _mesh.positions) {
    float d = glm::dot(p, n);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  // This is a length in mesh units only for a unit normal, which Split passes.
  return hi - lo;
}

void FastHull::Split(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                     std::shared_ptr<FastHull>& outA, std::shared_ptr<FastHull>& outB,
                     const clay::MeshData* whole) {
  glm::vec3 n = glm::length(normal) > 1e-12f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
  auto a = std::make_shared<FastHull>(), b = std::make_shared<FastHull>();
  for (auto* h : {a.get(), b.get()}) h->_mesh.name = _mesh.name;
  const clay::MeshData& f = _mesh;
  size_t count = f.positions.size();
  std::vector<bool> inA(count);
  std::vector<uint32_t> newIndex(count);
  for (size_t i = 0; i < count; ++i) {
    // A vertex exactly on the plane counts as A's. Every vertex goes to one half only, so newIndex
    // holds its position in that half's own list.
    inA[i] = glm::dot(f.positions[i] - point, n) >= 0;
    newIndex[i] = (inA[i] ? a : b)->AddVertex(f, uint32_t(i));
  }
  std::vector<std::pair<glm::vec3, glm::vec3>> edges;
  for (size_t t = 0; t + 2 < f.indices.size(); t += 3) {
    uint32_t v[3] = {f.indices[t], f.indices[t + 1], f.indices[t + 2]};
    if (inA[v[0]] == inA[v[1]] && inA[v[1]] == inA[v[2]]) {
      FastHull& side = inA[v[0]] ? *a : *b;
      for (uint32_t k : v) side._mesh.indices.push_back(newIndex[k]);
      continue;
    }
    // The lone vertex is the top; the next two follow in the triangle's order.
    int top = inA[v[0]] != inA[v[1]] && inA[v[0]] != inA[v[2]]   ? 0
              : inA[v[1]] != inA[v[0]] && inA[v[1]] != inA[v[2]] ? 1
                                                                 : 2;
    uint32_t T = v[top], U = v[(top + 1) % 3], W = v[(top + 2) % 3];
    auto cut = [&](uint32_t from, uint32_t to) {
      float den = glm::dot(f.positions[to] - f.positions[from], n);
      // The fraction of the way from the first vertex to the plane: from 3 above it to 1 below, -3
      // / -4 gives 0.75. The clamp keeps rounding from placing the point beyond the edge.
      return den == 0 ? 0.f : glm::clamp(glm::dot(point - f.positions[from], n) / den, 0.f, 1.f);
    };
    float tU = cut(T, U), tW = cut(T, W);
    FastHull& topSide = inA[T] ? *a : *b;
    FastHull& other = inA[T] ? *b : *a;
    // The halves share no vertices, so each gets its own copy of the two cut points, blended with
    // the same fractions so that both rims coincide.
    uint32_t cuTop = topSide.AddBlend(f, T, U, tU), cwTop = topSide.AddBlend(f, T, W, tW);
    uint32_t cuOther = other.AddBlend(f, T, U, tU), cwOther = other.AddBlend(f, T, W, tW);
    // The lone vertex keeps a small triangle and the other side's four-cornered rest becomes two,
    // so one crossing triangle turns into three. All three keep the original winding.
    topSide._mesh.indices.insert(topSide._mesh.indices.end(), {newIndex[T], cuTop, cwTop});
    other._mesh.indices.insert(other._mesh.indices.end(),
                               {newIndex[U], newIndex[W], cwOther, newIndex[U], cwOther, cuOther});
    glm::vec3 cu = topSide._mesh.positions[cuTop], cw = topSide._mesh.positions[cwTop];
    if (cu != cw) edges.emplace_back(inA[T] ? std::pair{cu, cw} : std::pair{cw, cu});
  }
  if (fillCut && !edges.empty()) {
    FaceAxes axes(n);
    // The box is measured on the uncut body along the same unit normal as the axes, so its corners
    // and the face's points are in the same coordinates. Without a body each face is measured by
    // its own outlines.
    std::optional<Box> section = whole ? CrossSection(*whole, n) : std::nullopt;
    a->FillCutEdges(edges, -n, mapper, axes, section);  // A's cut face looks towards B
    b->FillCutEdges(edges, n, mapper, axes, section);
  }
  // Each half is judged by its depth along the cut's normal. Depths of 1 and 9 give shares of 0.1
  // and 0.9, and a half whose share is below the limit is marked invalid; when the total itself is
  // too small, both are. Callers still receive both hulls, and GetMesh returns null for an invalid
  // one.
  float lA = a->Extent(n), lB = b->Extent(n), s = lA + lB;
  if (s < kSmallestValidLength) {
    a->_isValid = b->_isValid = false;
  } else if (lA / s < kSmallestValidRatio) {
    a->_isValid = false;
  } else if (lB / s < kSmallestValidRatio) {
    b->_isValid = false;
  }
  _isValid = false;
  outA = a;
  outB = b;
}

void FastHull::SplitHull(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                         std::shared_ptr<IHull>& a, std::shared_ptr<IHull>& b, const clay::MeshData* whole) {
  std::shared_ptr<FastHull> fa, fb;
  Split(point, normal, fillCut, mapper, fa, fb, whole);
  a = fa;
  b = fb;
}

namespace {
// Twice the signed area of an outline, seen along `n`.
float Area(const std::vector<glm::vec3>& loop, glm::vec3 n) {
  glm::vec3 sum(0);
  for (size_t i = 0; i < loop.size(); ++i) sum += glm::cross(loop[i], loop[(i + 1) % loop.size()]);
  return glm::dot(sum, n);
}
// Whether the fan from an outline's middle, which the rings are laid on, covers the outline just once:
// every triangle from the middle to one of its sides winds the outline's way.
bool FansFromItsMiddle(const std::vector<glm::vec3>& loop, glm::vec3 n) {
  glm::vec3 c(0);
  for (auto& p : loop) c += p;
  c /= float(loop.size());
  // A side in line with the middle gives zero and passes; only a triangle wound backwards fails.
  // The test expects an outline that winds positively about the normal, so callers check the
  // area's sign first.
  for (size_t i = 0; i < loop.size(); ++i)
    if (glm::dot(glm::cross(loop[i] - c, loop[(i + 1) % loop.size()] - c), n) < 0) return false;
  return true;
}
}  // namespace

// Caps the outlines that rings cannot cover, adding their triangles straight to the mesh, and
// returns the others for FillCutEdges to fill.
std::vector<std::vector<glm::vec3>> FastHull::FillOutlines(std::vector<std::vector<glm::vec3>> loops,
                                                           float eps, glm::vec3 facing,
                                                           const UvMapper* mapper, const FaceAxes& axes,
                                                           const std::optional<Box>& section) {
  // The outer outlines wind one way about the face and the holes in them the other: the widest one tells.
  auto closedLoop = [&](const std::vector<glm::vec3>& loop) {
    // Three corners and the repeated first point make four, the least a closed outline can have.
    return loop.size() >= 4 && glm::length(loop.back() - loop.front()) <= eps;
  };
  auto outline = [](std::vector<glm::vec3> loop) {
    loop.pop_back();  // a closed outline's last point repeats its first
    return loop;
  };
  float widest = 0;
  for (auto& loop : loops)
    if (closedLoop(loop))
      if (float area = Area(outline(loop), facing); std::abs(area) > std::abs(widest)) widest = area;
  if (std::abs(widest) < 1e-9f) return loops;
  // The normal is turned so that the widest outline has a positive area; from here on positive
  // means an outer outline and negative a hole.
  glm::vec3 n = widest > 0 ? facing : -facing;
  glm::vec3 ax = glm::cross(facing, glm::vec3(0, 1, 0));
  if (glm::length(ax) < 1e-6f) ax = glm::cross(facing, glm::vec3(0, 0, 1));
  ax = glm::normalize(ax);
  glm::vec3 ay = glm::normalize(glm::cross(ax, facing));
  auto inPlane = [&](glm::vec3 p) { return glm::vec2(glm::dot(p, ax), glm::dot(p, ay)); };
  auto contains = [&](const std::vector<glm::vec3>& loop, glm::vec3 point) {
    glm::vec2 p = inPlane(point);
    bool in = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
      glm::vec2 a = inPlane(loop[i]), b = inPlane(loop[j]);
      // Even-odd test: each side crossed to the right of the point flips the answer. Comparing the
      // heights strictly on both ends counts a shared corner once and skips level sides, so the
      // division cannot be by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  // An outline is capped by the triangulator when a fan from its middle would not cover it just once (a
  // deep notch), when it is a hole, or when it holds one; every other keeps its rings from rim to core.
  enum Kind { kRings, kOuter, kHole };
  std::vector<Kind> kinds(loops.size(), kRings);
  for (size_t k = 0; k < loops.size(); ++k) {
    if (!closedLoop(loops[k])) continue;
    auto loop = outline(loops[k]);
    float area = Area(loop, n);
    // Slivers under a millionth of the widest area are too small for their sign to be relied on,
    // so they stay with the rings.
    if (std::abs(area) < 1e-6f * std::abs(widest)) continue;
    if (area > 0) {
      // An outline that fans well keeps its present kind, since a hole visited earlier may already
      // have marked it as an outer one.
      if (!FansFromItsMiddle(loop, n)) kinds[k] = kOuter;
      continue;
    }
    // A hole is tested by its first point, and each outer outline around it is marked so that they
    // are triangulated together. A negative outline that lies in none stays with the rings.
    for (size_t o = 0; o < loops.size(); ++o)
      if (o != k && closedLoop(loops[o]) && Area(outline(loops[o]), n) > 0 &&
          contains(outline(loops[o]), loop[0])) {
        kinds[k] = kHole;
        kinds[o] = kOuter;
      }
  }
  std::vector<std::vector<glm::vec3>> rings, closed;
  // The triangulator's outlines lose their repeated last point here, while those for the rings
  // keep it.
  for (size_t k = 0; k < loops.size(); ++k)
    (kinds[k] == kRings ? rings : closed).push_back(kinds[k] == kRings ? loops[k] : outline(loops[k]));
  if (closed.empty()) return rings;
  // Points along a straight run of the outline (where a cut crossed a wall's diagonal) are no corners.
  for (auto& loop : closed) {
    std::vector<glm::vec3> corners;
    size_t m = loop.size();
    for (size_t i = 0; i < m; ++i) {
      // A corner counts when the direction changes by more than about a ten-thousandth of a
      // radian, or when the outline doubles back. Of (0, 0), (1, 0), (2, 0) the middle point is
      // dropped, as its cross product is zero and the direction goes on.
      glm::vec3 before = loop[i] - loop[(i + m - 1) % m], after = loop[(i + 1) % m] - loop[i];
      float bend = glm::length(glm::cross(before, after));
      if (bend > 1e-4f * glm::length(before) * glm::length(after) || glm::dot(before, after) < 0)
        corners.push_back(loop[i]);
    }
    if (corners.size() >= 3) loop = std::move(corners);
  }
  std::vector<glm::vec3> points;
  std::vector<int> sides;
  for (auto& loop : closed) {
    int first = int(points.size()), m = int(loop.size());
    points.insert(points.end(), loop.begin(), loop.end());
    // Sides are pairs of point indices, offset by the outlines before: a first triangle gives 0 1,
    // 1 2, 2 0 and the next outline starts at 3.
    for (int i = 0; i < m; ++i) sides.insert(sides.end(), {first + i, first + (i + 1) % m});
  }
  Triangulator triangulator(points, sides, n);
  std::vector<int> newEdges, triangles, triangleEdges;
  triangulator.Fill(newEdges, triangles, triangleEdges);
  glm::vec2 low(axes.InPlane(points[0])), high(low);
  for (auto& p : points) low = glm::min(low, axes.InPlane(p)), high = glm::max(high, axes.InPlane(p));
  if (section) std::tie(low, high) = *section;
  // This cap has no centre or rim points of its own, so an untextured one takes the ring colour
  // throughout.
  glm::vec4 color = mapper && !mapper->faceTexture ? mapper->ringColor : glm::vec4(1);
  // This must come before the face's points are added; afterwards they too would be given the
  // skin's coordinate.
  GiveSkinUvs(mapper);
  uint32_t base = uint32_t(_mesh.positions.size());
  for (auto& p : points) {
    _mesh.positions.push_back(p);
    _mesh.normals.push_back(facing);
    _mesh.colors.push_back(ToBytes(color));
    _mesh.surface.push_back(glm::u8vec4(255, kCutGloss, 0, 0));
    if (!_mesh.uvs.empty()) _mesh.uvs.push_back(FaceUv(mapper, axes.InPlane(p), low, high));
    if (!_mesh.colors2.empty()) _mesh.colors2.push_back(ToBytes(color));
  }
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    uint32_t i = base + uint32_t(triangles[t]), j = base + uint32_t(triangles[t + 1]),
             k = base + uint32_t(triangles[t + 2]);
    // The triangulator winds about `n`; the face looks along `facing`.
    if (glm::dot(n, facing) < 0) std::swap(j, k);
    _mesh.indices.insert(_mesh.indices.end(), {i, j, k});
  }
  return rings;
}

// Builds one half's cut face. Both halves pass the same segments and differ only in the facing.
void FastHull::FillCutEdges(const std::vector<std::pair<glm::vec3, glm::vec3>>& edges, glm::vec3 facing,
                            const UvMapper* mapper, const FaceAxes& axes, const std::optional<Box>& section) {
  float eps = JoinTolerance(edges);
  auto loops = FillOutlines(JoinSegments(edges, eps), eps, facing, mapper, axes, section);
  glm::vec4 rim = mapper ? mapper->rimColor : glm::vec4(1), ring = mapper ? mapper->ringColor : rim,
            core = mapper ? mapper->coreColor : rim;
  if (mapper && mapper->faceTexture) rim = ring = core = glm::vec4(1);  // the texture paints the face
  GiveSkinUvs(mapper);
  for (auto& loop : loops) {
    glm::vec3 c(0);
    for (auto& p : loop) c += p;
    c /= float(loop.size());
    glm::vec2 low(axes.InPlane(loop[0])), high(low);
    for (auto& p : loop) low = glm::min(low, axes.InPlane(p)), high = glm::max(high, axes.InPlane(p));
    if (section) std::tie(low, high) = *section;
    auto add = [&](glm::vec3 p, glm::vec4 color) {
      _mesh.positions.push_back(p);
      _mesh.normals.push_back(facing);
      _mesh.colors.push_back(ToBytes(color));
      _mesh.surface.push_back(glm::u8vec4(255, kCutGloss, 0, 0));
      if (!_mesh.uvs.empty()) _mesh.uvs.push_back(FaceUv(mapper, axes.InPlane(p), low, high));
      if (!_mesh.colors2.empty()) _mesh.colors2.push_back(ToBytes(color));
      return uint32_t(_mesh.positions.size() - 1);
    };
    auto tri = [&](uint32_t i, uint32_t j, uint32_t k) {
      glm::vec3 nrm =
          glm::cross(_mesh.positions[j] - _mesh.positions[i], _mesh.positions[k] - _mesh.positions[i]);
      // Each triangle is turned by its own normal, so the outline may wind either way and the same
      // segments serve both halves.
      if (glm::dot(nrm, facing) < 0) std::swap(j, k);
      _mesh.indices.insert(_mesh.indices.end(), {i, j, k});
    };
    uint32_t centre = add(c, core);
    std::vector<uint32_t> rings, rims;
    // Every outline point gives a ring point 0.55 of the way out and a rim point. Four points make
    // 9 vertices with the centre, and 12 triangles: one inner and two outer for each side.
    for (auto& p : loop) {
      rings.push_back(add(glm::mix(c, p, kRingAt), ring));
      rims.push_back(add(p, rim));
    }
    size_t m = loop.size();
    for (size_t i = 0; i < m; ++i) {
      // Wrapping round to the first point also closes an outline whose ends never met; where the
      // last point repeats the first, that final wedge has next to no area.
      size_t j = (i + 1) % m;
      tri(centre, rings[i], rings[j]);
      tri(rings[i], rims[i], rims[j]);
      tri(rings[i], rims[j], rings[j]);
    }
  }
}
