/*
 * Flattens one canvas into an ordered list of draw steps. Each graphic's mesh is moved into the
 * root's space, cut to its masks, and joined to the last step when page and material match;
 * otherwise it opens a new one. Models and particles take steps of their own and pull a shared
 * depth towards the camera, so graphics visited later lie in front of them. The matrices are read
 * as they stand, so layout has to be up to date first.
 */
#include "engine/ui/canvas_batch.h"

#include <algorithm>
#include <array>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace clay {

namespace {

// The corners go round the rectangle, each next to its neighbour, because Classify takes
// consecutive pairs as edges.
std::array<glm::vec2, 4> OutlineIn(const glm::mat4& toRoot, const RectTransform& mask) {
  Rect r = mask.GetRect();
  const glm::mat4 m = toRoot * mask.LocalToWorld();
  auto at = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0, 1)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

// The nearest z (towards the camera, which looks along +z) of an item's bounds in the root's space.
float NearestZ(const glm::mat4& toRoot, const render::DrawItem& item) {
  render::Bounds b = item.bounds.value_or(item.mesh ? item.mesh->GetBounds() : render::Bounds{});
  glm::mat4 m = toRoot * item.world;
  float nearest = 0;
  bool first = true;
  // The bits of i pick min or max per axis: 5 is max x, min y, max z. Under a rotation any of the
  // eight corners may be the nearest.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
    float z = (m * glm::vec4(corner, 1)).z;
    nearest = first ? z : std::min(nearest, z);
    first = false;
  }
  return nearest;
}

enum class Overlap { Outside, Inside, Crossing };

// How a box lies against a convex outline, so most graphics in a scroll view skip the cutting: the
// ones far out of view are dropped and the ones well inside are kept whole.
Overlap Classify(glm::vec2 lo, glm::vec2 hi, const std::array<glm::vec2, 4>& outline) {
  glm::vec2 olo = glm::min(glm::min(outline[0], outline[1]), glm::min(outline[2], outline[3]));
  glm::vec2 ohi = glm::max(glm::max(outline[0], outline[1]), glm::max(outline[2], outline[3]));
  if (hi.x < olo.x || hi.y < olo.y || lo.x > ohi.x || lo.y > ohi.y) return Overlap::Outside;
  // Twice the signed area, whose sign gives the winding. The unit square in OutlineIn's order sums
  // to -2, so turn is -1 and inside points test positive; a mirrored mask flips both.
  float area = 0;
  for (size_t i = 0; i < 4; ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % 4];
    area += a.x * b.y - b.x * a.y;
  }
  float turn = area >= 0 ? 1.f : -1.f;
  const glm::vec2 corners[] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
  for (glm::vec2 c : corners)
    for (size_t i = 0; i < 4; ++i) {
      glm::vec2 a = outline[i], b = outline[(i + 1) % 4];
      glm::vec2 e = b - a;
      // A corner exactly on an edge gives 0 and counts as inside. A box that misses a tilted
      // outline but overlaps its bounds also ends here, as Crossing, and is left to the cutting.
      if (turn * (e.x * (c.y - a.y) - e.y * (c.x - a.x)) < 0) return Overlap::Crossing;
    }
  return Overlap::Inside;
}

}  // namespace

std::vector<CanvasStep> BuildCanvasSteps(Canvas& canvas) {
  std::vector<CanvasStep> steps;
  RectTransform& root = canvas.Root();
  glm::mat4 toRoot = root.WorldToLocal();
  float z = 0;
  UIMesh mesh;
  WalkCanvas(canvas, [&](const CanvasVisit& v) {
    if (v.renderable || v.sceneRenderer) {
      CanvasStep step;
      if (v.renderable)
        v.renderable->AppendCanvasDraws(step.items, step.particles);
      else
        CollectSceneRenderer(*v.sceneRenderer, step.items, step.particles);
      // Depth only ever moves nearer: a model reaching z = -20 puts later graphics at -21, while
      // one wholly behind the plane leaves them at 0.
      for (const auto& item : step.items) z = std::min(z, NearestZ(toRoot, item) - kCanvasModelGap);
      for (const auto& p : step.particles)
        if (p.batch)
          for (const auto& particle : p.batch->particles)
            z = std::min(z, (toRoot * glm::vec4(particle.position, 1)).z - particle.size - kCanvasModelGap);
      if (!step.items.empty() || !step.particles.empty()) steps.push_back(std::move(step));
      return;
    }
    Graphic& g = *v.graphic;
    // Invisible touch areas are common (a full-screen catcher); they cost nothing to draw.
    if (!v.drawn || v.alpha * g.DrawColor().w <= 0) return;
    mesh.Clear();
    g.PopulateMesh(mesh);
    if (mesh.Empty()) return;
    glm::mat4 m = toRoot * g.GetTransform().LocalToWorld();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (UIVertex& vertex : mesh.vertices) {
      vertex.position = glm::vec3(m * glm::vec4(vertex.position, 1));
      vertex.position.z = z;
      vertex.color.w *= v.alpha;
      lo = glm::min(lo, glm::vec2(vertex.position));
      hi = glm::max(hi, glm::vec2(vertex.position));
    }
    // The box is not shrunk after a cut, which can cost a needless cut at the next mask but not a
    // wrong skip.
    for (RectTransform* mask : *v.masks) {
      auto outline = OutlineIn(toRoot, *mask);
      Overlap overlap = Classify(lo, hi, outline);
      if (overlap == Overlap::Outside) return;
      if (overlap == Overlap::Inside) continue;
      ClipMesh(mesh, outline);
      if (mesh.Empty()) return;
    }
    auto page = g.Page();
    auto material = g.DrawMaterial();
    // Only the last step is tried, since joining an earlier one would break draw order: pages A,
    // B, A make three runs.
    if (steps.empty() || !steps.back().IsRun() || steps.back().page != page ||
        steps.back().material != material) {
      CanvasStep step;
      step.page = page;
      step.material = std::move(material);
      steps.push_back(std::move(step));
    }
    steps.back().mesh.Append(mesh);
    ++steps.back().graphics;
  });
  return steps;
}

}  // namespace clay
