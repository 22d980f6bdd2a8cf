#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/simplify.h"
#include "geometry/surface_nets.h"
#include "model/model.h"
#include "model/skinning.h"

namespace bake {

namespace {

// Occlusion reaches this fraction of the model's size unless the model says otherwise.
constexpr float kOcclusionRadius = 0.16f;
// A model whose lowest point is this close to y = 0 (as a fraction of its size) stands on the floor.
constexpr float kStandingTolerance = 0.02f;
// What a model with a far level casts into the shadow map: its clay parts at this share of the far
// level's quality. The map's texels and the filtered lookup soften an outline more than this takes off.
constexpr float kCasterShare = 0.4f;

// A point chars first where the surface curves this much (1 / radius, in model sizes) or more.
constexpr float kFullExposureCurvature = 12;
constexpr int kExposureSmoothing = 2;

// How soon each vertex chars when the food burns, 0 to 1: its mean curvature, so thin parts and sharp
// edges go first, flat faces later and hollows last. Along every edge the normals turn by
// dot(n_i - n_j, p_i - p_j) / |p_i - p_j|^2, which is 1 / r on a sphere of radius r; the average is
// smoothed over the neighbours so the meshing's small unevenness leaves no speckle.
std::vector<float> Exposure(const ClayMesh& m, float size) {
  const size_t n = m.vertices.size();
  std::vector<float> bend(n, 0), count(n, 0);
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  edges.reserve(m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) edges.emplace_back(m.indices[t + e], m.indices[t + (e + 1) % 3]);
  for (auto [i, j] : edges) {
    glm::vec3 d = m.vertices[i].position - m.vertices[j].position;
    float d2 = glm::dot(d, d);
    if (d2 <= 1e-14f) continue;
    float k = glm::dot(m.vertices[i].normal - m.vertices[j].normal, d) / d2;
    bend[i] += k, bend[j] += k;
    count[i] += 1, count[j] += 1;
  }
  std::vector<float> out(n, 0);
  for (size_t i = 0; i < n; ++i)
    out[i] = count[i] > 0 ? glm::clamp(bend[i] / count[i] * size / kFullExposureCurvature, 0.f, 1.f) : 0;
  for (int pass = 0; pass < kExposureSmoothing; ++pass) {
    std::vector<float> sum = out, weight(n, 1);
    for (auto [i, j] : edges) {
      sum[i] += out[j], sum[j] += out[i];
      weight[i] += 1, weight[j] += 1;
    }
    for (size_t i = 0; i < n; ++i) out[i] = sum[i] / weight[i];
  }
  return out;
}

struct PartMesh {
  ClayMesh mesh;
  std::map<std::string, ClayMesh> targets;
};

Bounds Transformed(const Bounds& b, const glm::mat4& m) {
  Bounds out{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p(m * glm::vec4(i & 1 ? b.hi.x : b.lo.x, i & 2 ? b.hi.y : b.lo.y, i & 4 ? b.hi.z : b.lo.z, 1));
    out = {glm::min(out.lo, p), glm::max(out.hi, p)};
  }
  return out;
}

std::optional<Bounds> LocalBounds(const PartShape& shape) {
  struct Visitor {
    std::optional<Bounds> operator()(const ClayShape& s) { return s.shape.Box(); }
    std::optional<Bounds> operator()(const BoxShape& s) { return Bounds{-s.size * 0.5f, s.size * 0.5f}; }
    std::optional<Bounds> operator()(const LatheShape& s) {
      Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
      for (const ProfileRow& r : s.rows) {
        b.lo = glm::min(b.lo, glm::vec3(-r.radius, r.y, -r.radius));
        b.hi = glm::max(b.hi, glm::vec3(r.radius, r.y, r.radius));
      }
      return b;
    }
    std::optional<Bounds> operator()(const TubeShape& s) {
      Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
      for (glm::vec4 p : s.path) {
        float r = p.w > 0 ? p.w : s.radius;
        b = {glm::min(b.lo, glm::vec3(p) - r), glm::max(b.hi, glm::vec3(p) + r)};
      }
      return b;
    }
    std::optional<Bounds> operator()(const BallShape& s) { return Bounds{-s.radii, s.radii}; }
    std::optional<Bounds> operator()(const PlaneShape& s) {
      return Bounds{{-s.size * 0.5f, 0}, {s.size * 0.5f, 0}};
    }
    std::optional<Bounds> operator()(const DecalShape&) { return std::nullopt; }
    std::optional<Bounds> operator()(const StrokeShape&) { return std::nullopt; }
  };
  return std::visit(Visitor{}, shape);
}

float LargestStretch(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Rings across a skinned joint, in the part's own space: without them the simplifier would leave a
// straight limb with no vertices where it bends.
std::vector<Sdf> JointSeams(const Model& model, const Part& part) {
  const Binding& b = part.binding;
  if (b.joint <= 0 || b.bone.empty()) return {};
  auto named = [&](const std::string& name) {
    return std::find_if(model.bones.begin(), model.bones.end(),
                        [&](const Bone& x) { return x.name == name; });
  };
  auto bone = named(b.bone);
  if (bone == model.bones.end() || bone->parent.empty()) return {};
  auto parent = named(bone->parent);
  glm::vec3 axis = bone->tail ? *bone->tail - bone->pivot
                              : bone->pivot - (parent != model.bones.end() ? parent->pivot : glm::vec3(0));
  if (glm::length(axis) < 1e-6f) return {};
  axis = glm::normalize(axis);
  const glm::mat4 toPart = glm::inverse(part.place);
  std::vector<Sdf> seams;
  for (float at : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
    seams.push_back(Sdf::HalfSpace(axis, glm::dot(axis, bone->pivot) + at * b.joint).Transformed(toPart));
  }
  return seams;
}

ClayMesh MeshClay(const ClayShape& c, const glm::mat4& place, float modelSize, float quality,
                  const std::vector<Sdf>& seams) {
  const float cell = CellFor(c.shape, c.cells);
  ClayMesh m = SurfaceNets(c.shape, cell);
  if (m.indices.empty())
    throw std::runtime_error("the shape has no surface: it is empty or too thin for its cells");
  ApplyPaints(m, c.color, c.paints);
  CutSeams(m, seams);
  // The error is judged where the part ends up, so a part placed at half size keeps its detail.
  const float error = c.error * modelSize / quality / LargestStretch(place);
  Simplify(m, error);
  for (ClayVertex& v : m.vertices) v.normal = c.shape.Normal(v.position, cell * 0.5f);
  return m;
}

PartMesh MeshShape(const Model& model, const Part& part, float modelSize, float quality) {
  // Direct meshes judge roundings in their own units, before the placement scales them.
  const DirectDetail detail{.quality = quality, .size = modelSize / LargestStretch(part.place)};
  struct Visitor {
    const Model& model;
    const Part& part;
    float modelSize, quality;
    DirectDetail detail;
    PartMesh operator()(const ClayShape& s) {
      return {MeshClay(s, part.place, modelSize, quality, JointSeams(model, part)), {}};
    }
    PartMesh operator()(const BoxShape& s) {
      return {RoundedBoxMesh(s.size, s.round, s.step, s.color, detail), {}};
    }
    PartMesh operator()(const LatheShape& s) { return {LatheMesh(s.rows, s.segments, s.color, detail), {}}; }
    PartMesh operator()(const TubeShape& s) {
      return {TubeMesh(s.path, s.radius, s.segments, s.smooth, s.color, detail), {}};
    }
    PartMesh operator()(const BallShape& s) { return {BallMesh(s.radii, s.segments, s.color, detail), {}}; }
    PartMesh operator()(const PlaneShape& s) { return {PlaneMesh(s.size, s.step, s.color), {}}; }
    PartMesh operator()(const DecalShape& s) {
      PartMesh out{DecalMesh(s.projection, s.outline, s.style), {}};
      // A target keeps the layer's rings, whatever its own size, so its vertices match one for one.
      DecalStyle same = s.style;
      same.rings = int((out.mesh.vertices.size() - 1) / s.outline.size());
      for (const auto& [name, outline] : s.targets) {
        if (outline.size() != s.outline.size()) {
          throw std::runtime_error(
              fmt::format("blend shape '{}' has {} outline points, the layer has {}: give it as many", name,
                          outline.size(), s.outline.size()));
        }
        out.targets[name] = DecalMesh(s.projection, outline, same);
      }
      return out;
    }
    PartMesh operator()(const StrokeShape& s) {
      PartMesh out{StrokeMesh(s.projection, s.path, s.radius, s.color), {}};
      for (const auto& [name, path] : s.targets) {
        if (path.size() != s.path.size()) {
          throw std::runtime_error(
              fmt::format("blend shape '{}' has {} stroke points, the stroke has {}: give it as many", name,
                          path.size(), s.path.size()));
        }
        out.targets[name] = StrokeMesh(s.projection, path, s.radius, s.color);
      }
      return out;
    }
  };
  return std::visit(Visitor{model, part, modelSize, quality, detail}, part.shape);
}

void ApplyLook(ClayMesh& m, const PartLook& look) {
  for (ClayVertex& v : m.vertices) {
    v.gloss = look.gloss;
    v.emit = look.emit;
    if (look.uv) {
      v.uv = {glm::dot(v.position, glm::vec3(look.uv->u)) + look.uv->u.w,
              glm::dot(v.position, glm::vec3(look.uv->v)) + look.uv->v.w};
    }
  }
}

uint8_t Byte(float v) { return uint8_t(std::lround(glm::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

clay::MeshData BakeModel(const Model& model, const std::string& name, WorkerPool& pool) {
  if (model.parts.empty()) throw std::runtime_error(fmt::format("{}: the model has no parts", model.where));
  if (!(model.quality > 0)) throw std::runtime_error(fmt::format("{}: quality must be above 0", model.where));

  Bounds all{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (const Part& p : model.parts) {
    if (std::optional<Bounds> b = LocalBounds(p.shape)) {
      Bounds w = Transformed(*b, p.place);
      all = {glm::min(all.lo, w.lo), glm::max(all.hi, w.hi)};
    }
  }
  if (all.lo.x > all.hi.x)
    throw std::runtime_error(fmt::format("{}: the model has only face layers", model.where));
  const float size = all.Longest();

  std::vector<PartMesh> meshes(model.parts.size());
  pool.ParallelFor(model.parts.size(), [&](size_t i) {
    const Part& part = model.parts[i];
    try {
      meshes[i] = MeshShape(model, part, size, model.quality);
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("{}: {}", part.where, e.what()));
    }
    for (ClayMesh* m : {&meshes[i].mesh}) {
      ApplyLook(*m, part.look);
      m->Transform(part.place);
    }
    for (auto& [target, m] : meshes[i].targets) m.Transform(part.place);
  });

  if (model.occlusion.enabled) {
    TriangleBvh bvh;
    for (size_t i = 0; i < model.parts.size(); ++i) {
      if (!model.parts[i].look.occludes) continue;
      const ClayMesh& m = meshes[i].mesh;
      for (size_t t = 0; t < m.TriangleCount(); ++t) {
        bvh.Add(m.vertices[m.indices[t * 3]].position, m.vertices[m.indices[t * 3 + 1]].position,
                m.vertices[m.indices[t * 3 + 2]].position);
      }
    }
    bvh.Build();
    OcclusionSettings settings{
        .radius = model.occlusion.radius.value_or(kOcclusionRadius * size),
        .rays = model.occlusion.rays,
        .ground = model.occlusion.ground.value_or(std::abs(all.lo.y) < kStandingTolerance * size),
    };
    for (PartMesh& m : meshes) BakeOcclusion(m.mesh, bvh, settings, pool);
  }

  // The far level: every clay part simplified again over its own vertices, so it keeps their colours,
  // occlusion, skin and blend shapes. Parts made directly are already as light as their quality asks
  // unless the level says how far to simplify them too (`made`: furniture, whose rounded rims and legs are
  // many small triangles across a room), and a face's layers and strokes keep every triangle: a face seen
  // small still needs round eyes.
  // With it comes what the model casts into the shadow map, which shows an outline alone: its clay parts
  // simplified further still, and no face layers or strokes, which lie on the surface they are laid on.
  std::vector<std::vector<uint32_t>> farIndices(model.far ? model.parts.size() : 0);
  std::vector<std::vector<uint32_t>> casterIndices(farIndices.size());
  if (model.far) {
    pool.ParallelFor(model.parts.size(), [&](size_t i) {
      const ClayMesh& m = meshes[i].mesh;
      const PartShape& shape = model.parts[i].shape;
      if (const auto* clay = std::get_if<ClayShape>(&shape)) {
        farIndices[i] = SimplifiedIndices(m, clay->error * size / model.far->quality);
        casterIndices[i] = SimplifiedIndices(m, clay->error * size / (model.far->quality * kCasterShare));
      } else if (std::holds_alternative<DecalShape>(shape) || std::holds_alternative<StrokeShape>(shape)) {
        farIndices[i] = m.indices;
      } else if (model.far->made) {
        // Their outline is what the shadow shows: it keeps all of it.
        farIndices[i] = SimplifiedIndices(m, *model.far->made * size);
        casterIndices[i] = m.indices;
      } else {
        farIndices[i] = casterIndices[i] = m.indices;
      }
    });
  }

  // Pack: parts grouped by material in order of first use, one sub-mesh each.
  std::vector<std::string> materials;
  for (const Part& p : model.parts) {
    if (std::find(materials.begin(), materials.end(), p.look.material) == materials.end()) {
      materials.push_back(p.look.material);
    }
  }
  std::vector<std::string> targetNames;
  for (const PartMesh& m : meshes) {
    for (const auto& [target, mesh] : m.targets) {
      if (std::find(targetNames.begin(), targetNames.end(), target) == targetNames.end())
        targetNames.push_back(target);
    }
  }
  std::sort(targetNames.begin(), targetNames.end());

  clay::MeshData out;
  out.name = name;
  const bool textured =
      std::any_of(model.parts.begin(), model.parts.end(), [](const Part& p) { return p.look.uv; });
  for (const std::string& target : targetNames) out.blendShapes.push_back({target, {}, {}});
  std::vector<size_t> partOfVertex;
  std::vector<uint32_t> partBase(model.parts.size(), 0);
  for (const std::string& material : materials) {
    clay::SubMesh sub{uint32_t(out.indices.size()), 0, material};
    for (size_t i = 0; i < model.parts.size(); ++i) {
      if (model.parts[i].look.material != material) continue;
      const ClayMesh& m = meshes[i].mesh;
      const auto base = uint32_t(out.positions.size());
      partBase[i] = base;
      const std::vector<float> exposure = Exposure(m, size);
      for (size_t k = 0; k < m.vertices.size(); ++k) {
        const ClayVertex& v = m.vertices[k];
        out.positions.push_back(v.position);
        out.normals.push_back(v.normal);
        out.colors.push_back({Byte(v.color.x), Byte(v.color.y), Byte(v.color.z), 255});
        out.surface.push_back({Byte(v.occlusion), Byte(v.gloss), Byte(v.emit), Byte(exposure[k])});
        if (textured) out.uvs.push_back(v.uv);
        partOfVertex.push_back(i);
      }
      for (size_t s = 0; s < targetNames.size(); ++s) {
        auto it = meshes[i].targets.find(targetNames[s]);
        clay::BlendShape& b = out.blendShapes[s];
        for (size_t k = 0; k < m.vertices.size(); ++k) {
          bool moved = it != meshes[i].targets.end();
          b.positionDeltas.push_back(moved ? it->second.vertices[k].position - m.vertices[k].position
                                           : glm::vec3(0));
          b.normalDeltas.push_back(moved ? it->second.vertices[k].normal - m.vertices[k].normal
                                         : glm::vec3(0));
        }
      }
      for (uint32_t idx : m.indices) out.indices.push_back(base + idx);
    }
    sub.indexCount = uint32_t(out.indices.size()) - sub.firstIndex;
    out.subMeshes.push_back(sub);
  }
  if (model.far) {
    // The far ranges follow every near one, in the same order of materials, and the casters' after them.
    for (auto* level : {&farIndices, &casterIndices}) {
      for (const std::string& material : materials) {
        clay::SubMesh sub{uint32_t(out.indices.size()), 0, material};
        for (size_t i = 0; i < model.parts.size(); ++i) {
          if (model.parts[i].look.material != material) continue;
          for (uint32_t idx : (*level)[i]) out.indices.push_back(partBase[i] + idx);
        }
        sub.indexCount = uint32_t(out.indices.size()) - sub.firstIndex;
        (level == &farIndices ? out.farSubMeshes : out.casterSubMeshes).push_back(sub);
      }
    }
    out.farBelow = model.far->below;
  }
  if (!model.bones.empty()) Skin(out, model, partOfVertex);
  out.ComputeBounds();
  return out;
}

}  // namespace bake
