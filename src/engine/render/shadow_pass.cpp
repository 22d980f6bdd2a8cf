// The light's depth map for a frame: static casters come from a cache, moving ones are drawn over them.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"

namespace clay::render {

namespace {

// The region a fitted map covers. Seen along the light a shadow lies within its caster's outline, so
// across the light the map need only hold the casters some camera of the frame sees (a wide floor or a
// street's ground adds nothing); its depth reaches well beyond them, to the floors below. Characters
// move all the time, and reach past the furniture (a guest at the door, a head above the tables), so the
// box is kept while it holds them (below): otherwise the map, and with it the cached static casters, would
// shift and be drawn again every frame. What perspective cameras see decides before what orthographic
// ones do, whose canvases stand elsewhere.
struct Fit {
  glm::vec3 lo{1e30f}, hi{-1e30f};
  bool Any() const { return lo.x <= hi.x; }
  void Add(const Prepared& p) {
    lo = glm::min(lo, p.boundsMin);
    hi = glm::max(hi, p.boundsMax);
  }
};

// A fitted box is kept from frame to frame while it still holds what the frame wants covered and is no
// more than this much longer on any side: casters that move a little (a breathing guest, one stepping in
// at the door) then neither shift the map nor make the cached static casters be drawn again. A new box
// takes this much more on every side.
constexpr float kFitMargin = .25f, kFitSlack = 1.f;
// Half the side of the smallest fitted map: its depth must still reach the floor under a lone caster.
constexpr float kLeastFittedRadius = 1.5f;
// The box round a perspective camera's view up to its shadow distance: far houses and hills, small on the
// screen, give their texels to what stands near.
void AddViewBox(const Camera& camera, float aspect, glm::vec3& lo, glm::vec3& hi) {
  float t = std::tan(glm::radians(camera.FieldOfViewAt(aspect)) * 0.5f);
  glm::mat4 toWorld = glm::inverse(camera.View());
  for (float d : {camera.nearClip, std::min(camera.farClip, camera.shadowDistance)})
    for (int corner = 0; corner < 4; ++corner) {
      glm::vec3 local((corner & 1 ? 1.f : -1.f) * t * aspect * d, (corner & 2 ? 1.f : -1.f) * t * d, d);
      glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1));
      lo = glm::min(lo, world);
      hi = glm::max(hi, world);
    }
}

// Whether the box from `lo` to `hi`, swept `reach` away from the light along `toLight`, stays wholly
// outside one of the frustum's planes: then nothing in its shadow can be in that frustum.
bool ShadowOutside(const Frustum& frustum, glm::vec3 lo, glm::vec3 hi, glm::vec3 toLight, float reach) {
  glm::vec3 away = -toLight * reach;
  for (const glm::vec4& plane : frustum.planes) {
    glm::vec3 n(plane);
    // The corner of the box farthest along the plane's inward normal, at either end of the sweep.
    glm::vec3 far(n.x >= 0 ? hi.x : lo.x, n.y >= 0 ? hi.y : lo.y, n.z >= 0 ? hi.z : lo.z);
    if (std::max(glm::dot(n, far), glm::dot(n, far + away)) + plane.w < 0) return true;
  }
  return false;
}

}  // namespace

void Renderer::Impl::RenderShadows(const Frame& frame, int taps) {
  std::vector<size_t> casters;
  struct Sight {
    Frustum frustum;
    uint32_t layers;
    bool orthographic;
  };
  std::vector<Sight> sights;
  glm::vec3 viewLo(1e30f), viewHi(-1e30f);  // what perspective cameras see near enough for shadows
  for (const Camera& camera : frame.cameras) {
    glm::ivec2 size =
        camera.target ? glm::ivec2(camera.target->Width(), camera.target->Height()) : device.ScreenSize();
    PixelRect rect = ViewportPixels(camera, size);
    if (rect.Empty()) continue;
    sights.push_back({Frustum(ViewProjection(camera, size)), camera.layerMask, camera.orthographic});
    if (!camera.orthographic) AddViewBox(camera, float(rect.width) / float(rect.height), viewLo, viewHi);
  }
  // 0: seen by a perspective camera, 1: by an orthographic one only, 2: unseen.
  auto seen = [&](const Prepared& p) {
    int best = 2;
    for (const Sight& sight : sights)
      if ((sight.layers & (1u << p.item->layer)) != 0 && sight.frustum.Intersects(p.boundsMin, p.boundsMax))
        best = std::min(best, sight.orthographic ? 1 : 0);
    return best;
  };
  Fit fits[2][2], castersFit, allFit;  // [perspective, orthographic][still, moving]
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if (p.item->material->Transparent() || p.kind == ShaderKind::Unlit || p.kind == ShaderKind::Text)
      continue;
    if (!p.item->castShadows && !p.item->receiveShadows) continue;
    // The map takes a mesh's far level: a shadow shows the outline, never the detail.
    if (p.level == Prepared::kNear) continue;
    allFit.Add(p);
    if (!p.item->castShadows) continue;
    casters.push_back(i);
    castersFit.Add(p);
    if (int by = seen(p); by < 2) fits[by][p.item->staticShadow ? 0 : 1].Add(p);
  }
  // What perspective cameras see decides, kept to the shadow distance; moving casters widen it only where
  // they step beyond the still ones.
  Fit nearFit;
  for (const Fit& f : fits[0])
    if (f.Any()) {
      nearFit.lo = glm::min(nearFit.lo, f.lo);
      nearFit.hi = glm::max(nearFit.hi, f.hi);
    }
  nearFit.lo = glm::max(nearFit.lo, viewLo);
  nearFit.hi = glm::min(nearFit.hi, viewHi);
  if (!glm::all(glm::lessThanEqual(nearFit.lo, nearFit.hi))) nearFit = Fit{};
  const Fit* fit = &allFit;
  for (const Fit* f : {&nearFit, &fits[1][0], &fits[1][1], &castersFit})
    if (f->Any()) {
      fit = f;
      break;
    }
  glm::vec3 center = frame.light.shadowCenter;
  float radius = frame.light.shadowRadius;
  if (radius <= 0) {
    if (fit->Any()) {
      bool holds = keptShadowFit.Any() && glm::all(glm::lessThanEqual(keptShadowFit.lo, fit->lo)) &&
                   glm::all(glm::greaterThanEqual(keptShadowFit.hi, fit->hi)) &&
                   glm::all(glm::lessThanEqual((keptShadowFit.hi - keptShadowFit.lo) - (fit->hi - fit->lo),
                                               glm::vec3(kFitSlack)));
      if (!holds) {
        keptShadowFit.lo = fit->lo - kFitMargin;
        keptShadowFit.hi = fit->hi + kFitMargin;
      }
      ShadowMap::FitBox(frame.light.direction, keptShadowFit.lo, keptShadowFit.hi, center, radius);
      radius = std::max(radius, kLeastFittedRadius);
    } else {
      center = glm::vec3(0);
      radius = 1.f;
    }
  }
  int size = device.GetQuality().shadowMapSize;
  shadowMap.SetFiltered(device.GetQuality().filteredShadowTaps);
  shadowMap.Aim(frame.light.direction, center, radius, size);
  stats.shadowTexel = 2 * radius / float(size);
  Frustum frustum(shadowMap.ViewProjection());
  std::vector<size_t> still, moving;
  for (size_t i : casters)
    if (frustum.Intersects(prepared[i].boundsMin, prepared[i].boundsMax))
      // A growing item's shadow changes with its material, which the cache does not follow.
      (prepared[i].item->staticShadow && prepared[i].kind != ShaderKind::ClayGrow ? still : moving)
          .push_back(i);
  // The depth pass needs no material: batch by mesh alone.
  auto byMesh = [&](size_t a, size_t b) {
    const Prepared &x = prepared[a], &y = prepared[b];
    return std::tie(x.variants, x.meshOrder, x.casterRange.firstIndex, x.mirrored) <
           std::tie(y.variants, y.meshOrder, y.casterRange.firstIndex, y.mirrored);
  };
  // A moving caster is drawn only where its shadow can fall within some camera's sight: swept away from
  // the light down to the lowest thing of the frame (where a shadow can land at the farthest), it must
  // meet a camera's frustum. (Still casters stay in the cached map whatever the cameras see.)
  glm::vec3 toLight = glm::normalize(frame.light.direction);
  if (toLight.y > 0.05f && !moving.empty()) {
    float lowest = 1e30f;
    for (const Prepared& p : prepared) lowest = std::min(lowest, p.boundsMin.y);
    std::erase_if(moving, [&](size_t i) {
      const Prepared& p = prepared[i];
      float reach = (p.boundsMax.y - lowest) / toLight.y;
      return std::all_of(sights.begin(), sights.end(), [&](const Sight& sight) {
        return ShadowOutside(sight.frustum, p.boundsMin, p.boundsMax, toLight, reach);
      });
    });
  }
  std::stable_sort(still.begin(), still.end(), byMesh);
  std::stable_sort(moving.begin(), moving.end(), byMesh);
  auto drawCasters = [&](ShadowMap& target, const std::vector<size_t>& order, const ShadowMap* start) {
    BuildBatches(order, true, taps);
    target.Begin(start);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    PassUniforms pass;
    pass.viewProjection = target.ViewProjection();
    pass.depthOnly = true;
    pass.target = TargetKind::ShadowDepth;
    drawer.Begin(pass, rows);
    int before = drawer.drawCalls;
    int64_t trianglesBefore = drawer.triangles;
    for (const Batch& batch : batches) drawer.Draw(batch);
    stats.shadowDrawCalls += drawer.drawCalls - before;
    drawer.triangles = trianglesBefore;  // the frame's triangle count is what cameras show
    target.End();
  };
  const ShadowMap* start = nullptr;
  if (!still.empty()) {
    // The key covers everything the static map depends on; equal keys mean an equal map.
    uint64_t key = 1469598103934665603ull;
    auto mix = [&key](const void* data, size_t bytes) {
      const auto* p = static_cast<const uint8_t*>(data);
      for (size_t k = 0; k < bytes; ++k) key = (key ^ p[k]) * 1099511628211ull;
    };
    mix(&shadowMap.ViewProjection(), sizeof(glm::mat4));
    mix(&size, sizeof size);
    for (size_t i : still) {
      const Prepared& p = prepared[i];
      uint64_t revision = p.item->mesh->Revision();
      mix(&revision, sizeof revision);
      mix(&p.casterRange, sizeof p.casterRange);
      mix(&p.item->world, sizeof(glm::mat4));
    }
    if (key != staticShadowKey) {
      staticShadowMap.Aim(frame.light.direction, center, radius, size);
      drawCasters(staticShadowMap, still, nullptr);
      staticShadowKey = key;
    }
    start = &staticShadowMap;
  }
  drawCasters(shadowMap, moving, start);
}

}  // namespace clay::render
