#pragma once
// A model as a content script describes it: parts with shapes, paints and looks, and optionally a
// skeleton and blend shapes. BakeModel does the heavy work and packs the result for the engine.
#include "engine/assets/mesh_data.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/worker_pool.h"
#include "geometry/direct.h"
#include "geometry/occlusion.h"
#include "geometry/paint.h"
#include "geometry/projection.h"
#include "geometry/sdf.h"

namespace bake {

/// uv = (dot(p, u.xyz) + u.w, dot(p, v.xyz) + v.w) with p in the part's own space.
struct PlanarUv {
  glm::vec4 u{1, 0, 0, 0}, v{0, 1, 0, 0};
};

struct PartLook {
  float gloss = 0.15f;
  float emit = 0;
  std::string material;  // asset path of the sub-mesh's material; empty for the default clay
  std::optional<PlanarUv> uv;
  bool occludes = true;  // shades the rest of the model
};

struct Binding {
  std::string bone;  // rigidly on this bone; empty for the skeleton's first
  float joint = 0;   // above 0: melts into the parent bone over this distance around the bone's pivot
};

// The part kinds. Organic shapes go through surface nets; the rest are meshed directly.
struct ClayShape {
  Sdf shape;
  glm::vec3 color{1};
  std::vector<Paint> paints;
  int cells = 64;         // across the longest side
  float error = 0.0016f;  // simplification error as a fraction of the model's size, at quality 1
};
struct BoxShape {
  glm::vec3 size{1};
  float round = 0.02f;
  float step = 0.5f;
  glm::vec3 color{1};
};
struct LatheShape {
  std::vector<ProfileRow> rows;
  int segments = 24;
  glm::vec3 color{1};
};
struct TubeShape {
  std::vector<glm::vec4> path;
  float radius = 0.01f;
  int segments = 8;
  bool smooth = true;
  glm::vec3 color{1};
};
struct BallShape {
  glm::vec3 radii{0.1f};
  int segments = 12;
  glm::vec3 color{1};
};
struct PlaneShape {
  glm::vec2 size{1};
  float step = 0.25f;
  glm::vec3 color{1};
};
/// Alternative outlines (same point count) become blend shapes: "blink" closes an eye.
using OutlineTargets = std::map<std::string, std::vector<glm::vec2>>;
struct DecalShape {
  Projection projection;
  std::vector<glm::vec2> outline;
  DecalStyle style;
  OutlineTargets targets;
};
struct StrokeShape {
  Projection projection;
  std::vector<glm::vec2> path;
  float radius = 0.01f;
  glm::vec3 color{0};
  OutlineTargets targets;
};

using PartShape =
    std::variant<ClayShape, BoxShape, LatheShape, TubeShape, BallShape, PlaneShape, DecalShape, StrokeShape>;

struct Part {
  std::string where;  // the content line that made it, for errors found while meshing
  PartShape shape;
  glm::mat4 place{1};
  PartLook look;
  Binding binding;
};

struct Bone {
  std::string name;
  std::string parent;  // empty for the root
  glm::vec3 pivot{0};
  std::optional<glm::vec3> tail;  // where the bone points; joints blend along pivot -> tail
};

struct OcclusionChoice {
  bool enabled = true;
  std::optional<float> radius;  // default: kOcclusionRadius of the model's size
  std::optional<bool> ground;   // default: when the model stands on y = 0
  int rays = 64;
};

/// A lighter level of detail over the same vertices, for where the model is small on the screen.
struct FarLevel {
  float quality = 0.25f;  // how far its clay parts are simplified, as Model::quality
  float below = 0;        // drawn where the model stands under this many pixels tall
  /// Parts meshed directly (lathes, discs, tubes, boxes) are simplified too, within this error (a share of
  /// the model's size); unset, they are kept whole. Furniture seen small across a room is mostly such parts.
  std::optional<float> made;
};

struct Model {
  std::string where;
  std::vector<Part> parts;
  std::vector<Bone> bones;
  float quality = 1;
  std::optional<FarLevel> far;
  OcclusionChoice occlusion;
};

/// Meshes, lights and packs a model. Throws std::runtime_error naming the part's content line.
clay::MeshData BakeModel(const Model& model, const std::string& name, WorkerPool& pool);

}  // namespace bake
