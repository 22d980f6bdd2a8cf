// The light's depth map for a frame: static casters come from a cache, moving ones are drawn over them.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"

namespace clay::render {

namespace {

// The region a fitted map covers: the boxes of the lit items some camera of the frame sees. Items that
// do not move decide it when any is in sight, so a character walking about does not shift the map (and
// with it the cached static casters) every frame; a room's shell and furniture already hold where its
// characters can go. Casters out of sight still cast into it: the map's depth reaches well above.
struct Fit {
  glm::vec3 lo{1e30f}, hi{-1e30f};
  bool Any() const { return lo.x <= hi.x; }
  void Add(const Prepared& p) {
    lo = glm::min(lo, p.boundsMin);
    hi = glm::max(hi, p.boundsMax);
  }
};

}  // namespace

void Renderer::Impl::RenderShadows(const Frame& frame, int taps) {
  std::vector<size_t> casters;
  std::vector<Frustum> sights;
  std::vector<uint32_t> sightLayers;
  for (const Camera& camera : frame.cameras) {
    glm::ivec2 size =
        camera.target ? glm::ivec2(camera.target->Width(), camera.target->Height()) : device.ScreenSize();
    if (ViewportPixels(camera, size).Empty()) continue;
    sights.emplace_back(ViewProjection(camera, size));
    sightLayers.push_back(camera.layerMask);
  }
  auto seen = [&](const Prepared& p) {
    for (size_t k = 0; k < sights.size(); ++k)
      if ((sightLayers[k] & (1u << p.item->layer)) != 0 && sights[k].Intersects(p.boundsMin, p.boundsMax))
        return true;
    return false;
  };
  // A shadow must reach the floor it falls on: the fit covers what casts and what receives.
  Fit stillFit, movingFit, allFit;
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if (p.item->material->Transparent() || p.kind == ShaderKind::Unlit || p.kind == ShaderKind::Text)
      continue;
    if (!p.item->castShadows && !p.item->receiveShadows) continue;
    if (p.item->castShadows) casters.push_back(i);
    allFit.Add(p);
    if (seen(p)) (p.item->staticShadow ? stillFit : movingFit).Add(p);
  }
  const Fit& fit = stillFit.Any() ? stillFit : movingFit.Any() ? movingFit : allFit;
  glm::vec3 center = frame.light.shadowCenter;
  float radius = frame.light.shadowRadius;
  if (radius <= 0) {
    if (fit.Any()) {
      ShadowMap::FitBox(frame.light.direction, fit.lo, fit.hi, center, radius);
    } else {
      center = glm::vec3(0);
      radius = 1.f;
    }
  }
  int size = device.GetQuality().shadowMapSize;
  shadowMap.SetFiltered(device.GetQuality().filteredShadowTaps);
  shadowMap.Aim(frame.light.direction, center, radius, size);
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
    return std::tie(x.variants, x.meshOrder, x.range.firstIndex, x.mirrored) <
           std::tie(y.variants, y.meshOrder, y.range.firstIndex, y.mirrored);
  };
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
      mix(&p.range, sizeof p.range);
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
