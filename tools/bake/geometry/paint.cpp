/*
 * Splits triangles along the zero sets of distance shapes while keeping one tag per triangle, then
 * gives each tag its own vertices. ApplyPaints uses the tag as the index of the winning crisp
 * paint, and CutSeams uses it as a bit mask of the cuts around the triangle. Both call Cut once
 * per shape, each pass working on the triangles left by the last, and Separate once at the end.
 */
#include "geometry/paint.h"

#include <algorithm>
#include <unordered_map>

namespace bake {

namespace {

constexpr int kBase = -1;
// Cut points keep off the edge ends so no sliver triangle collapses to nothing.
constexpr float kCutMargin = 0.02f;

// Splits every triangle that `paint` crosses along its zero set; triangles inside take `tag` (or, with
// `combine`, add it to theirs).
void Cut(ClayMesh& mesh, std::vector<int>& tags, const Sdf& paint, int tag, bool combine = false) {
  std::vector<float> side(mesh.vertices.size());
  for (size_t i = 0; i < side.size(); ++i) side[i] = paint.Distance(mesh.vertices[i].position);

  std::unordered_map<uint64_t, uint32_t> splits;
  // The lower index goes first, so both triangles on an edge find the same new vertex and no crack
  // opens.
  auto split = [&](uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    auto [it, fresh] = splits.try_emplace(uint64_t(a) << 32 | b, uint32_t(mesh.vertices.size()));
    if (fresh) {
      // The ends lie on opposite sides, so the divisor is never zero: sides -1 and 3 give t =
      // 0.25, while 0 and -1 give 0, raised to 0.02.
      float t = glm::clamp(side[a] / (side[a] - side[b]), kCutMargin, 1 - kCutMargin);
      ClayVertex v = mesh.vertices[a];
      v.position = glm::mix(v.position, mesh.vertices[b].position, t);
      v.color = glm::mix(v.color, mesh.vertices[b].color, t);
      v.normal = glm::normalize(glm::mix(v.normal, mesh.vertices[b].normal, t) + 1e-9f);
      mesh.vertices.push_back(v);
    }
    return it->second;
  };

  std::vector<uint32_t> indices;
  std::vector<int> newTags;
  indices.reserve(mesh.indices.size() + mesh.indices.size() / 4);
  auto emit = [&](uint32_t a, uint32_t b, uint32_t c, int t) {
    indices.insert(indices.end(), {a, b, c});
    newTags.push_back(t);
  };
  for (size_t t = 0; t < tags.size(); ++t) {
    uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
    // A distance of exactly 0 counts as outside.
    int in = (side[a] < 0) + (side[b] < 0) + (side[c] < 0);
    const int inside = combine ? tags[t] + tag : tag;
    if (in == 0 || in == 3) {
      emit(a, b, c, in ? inside : tags[t]);
      continue;
    }
    // Rotate (keeping the winding) until `a` is the corner alone on its side.
    while ((side[b] < 0) != (side[c] < 0)) {
      uint32_t first = a;
      a = b;
      b = c;
      c = first;
    }
    uint32_t ab = split(a, b), ac = split(a, c);
    int lone = side[a] < 0 ? inside : tags[t], rest = side[a] < 0 ? tags[t] : inside;
    // The lone corner becomes one triangle and the remaining quad ab, b, c, ac is halved along
    // ab-c, all in the old winding.
    emit(a, ab, ac, lone);
    emit(ab, b, c, rest);
    emit(ab, c, ac, rest);
  }
  mesh.indices = std::move(indices);
  tags = std::move(newTags);
}

// One vertex for each (tag, vertex) pair: the seams the simplifier must keep.
ClayMesh Separate(const ClayMesh& mesh, const std::vector<int>& tags, std::vector<int>* vertexTags) {
  ClayMesh split;
  std::unordered_map<uint64_t, uint32_t> copyOf;
  split.indices.reserve(mesh.indices.size());
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    // The key uses tag + 1, so kBase becomes 0: vertex 5 under tags -1 and 2 is copied twice.
    int tag = tags[i / 3];
    uint32_t v = mesh.indices[i];
    auto [it, fresh] =
        copyOf.try_emplace(uint64_t(uint32_t(tag + 1)) << 32 | v, uint32_t(split.vertices.size()));
    if (fresh) {
      split.vertices.push_back(mesh.vertices[v]);
      if (vertexTags) vertexTags->push_back(tag);
    }
    split.indices.push_back(it->second);
  }
  return split;
}

}  // namespace

void CutSeams(ClayMesh& mesh, const std::vector<Sdf>& cuts) {
  if (cuts.empty()) return;
  std::vector<int> tags(mesh.TriangleCount(), 0);
  // One bit per cut keeps every overlap distinct: inside cuts 0 and 2 the tag is 1 + 4 = 5.
  for (size_t k = 0; k < cuts.size(); ++k) Cut(mesh, tags, cuts[k], 1 << k, true);
  mesh = Separate(mesh, tags, nullptr);
}

void ApplyPaints(ClayMesh& mesh, glm::vec3 base, const std::vector<Paint>& paints) {
  std::vector<int> tags(mesh.TriangleCount(), kBase);
  for (size_t k = 0; k < paints.size(); ++k) {
    // The tag is the index in the whole list, soft paints included, so paints[tag] finds the
    // colour later.
    if (paints[k].soft <= 0) Cut(mesh, tags, paints[k].shape, int(k));
  }

  std::vector<int> vertexTag;
  ClayMesh split = Separate(mesh, tags, &vertexTag);

  for (size_t i = 0; i < split.vertices.size(); ++i) {
    ClayVertex& v = split.vertices[i];
    const int tag = vertexTag[i];
    v.color = tag == kBase ? base : paints[tag].color;
    // Soft paints listed after the winning crisp one blend over it.
    for (size_t k = size_t(tag + 1); k < paints.size(); ++k) {
      if (paints[k].soft <= 0) continue;
      // At distance -s the paint covers fully, at 0 it is half mixed, and from s outwards the old
      // colour stays.
      float s = paints[k].soft;
      v.color =
          glm::mix(paints[k].color, v.color, glm::smoothstep(-s, s, paints[k].shape.Distance(v.position)));
    }
  }
  mesh = std::move(split);
}

}  // namespace bake
