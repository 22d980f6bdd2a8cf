#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/batch_drawer.h"
#include "engine/render/device.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/particle_drawer.h"
#include "engine/render/shader_library.h"
#include "engine/render/shader_sources.h"
#include "engine/render/shadow_map.h"
#include "engine/render/target_buffers.h"
#include "engine/render/texture.h"

namespace clay::render {

namespace {

// One sub-mesh of one item, checked and resolved for this frame.
struct Prepared {
  const DrawItem* item;
  Mesh::Range range;
  ShaderKind kind;
  unsigned variants;
  glm::vec3 boundsMin, boundsMax;
  bool mirrored;
  int meshOrder, materialOrder;  // first appearance in the frame: a stable batching order
};

void WorldBounds(const glm::mat4& m, const Bounds& local, glm::vec3& outMin, glm::vec3& outMax) {
  glm::vec3 center = glm::vec3(m * glm::vec4(local.Center(), 1));
  glm::vec3 e = local.Extents();
  glm::vec3 extent =
      glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
  outMin = center - extent;
  outMax = center + extent;
}

void AppendRows(std::vector<glm::vec4>& rows, const glm::mat4& m) {
  for (int r = 0; r < 3; ++r) rows.emplace_back(m[0][r], m[1][r], m[2][r], m[3][r]);
}

}  // namespace

// How one target is drawn this frame: directly, or through buffers that are resolved and post-processed.
struct TargetPlan {
  glm::ivec2 size{0};
  bool antiAlias = false;
  std::vector<std::shared_ptr<const Material>> postEffects;
  TargetBuffers* buffers = nullptr;
  unsigned destination = 0;
  size_t lastCamera = 0;
};

struct Renderer::Impl {
  Device& device;
  ShaderLibrary shaders;
  BatchDrawer drawer;
  ParticleDrawer particleDrawer;
  ShadowMap shadowMap;
  ShadowMap staticShadowMap;  // static casters only, redrawn when they or the light change
  uint64_t staticShadowKey = 0;
  std::map<const void*, std::unique_ptr<TargetBuffers>> buffers;
  std::map<const void*, std::weak_ptr<RenderTexture>> bufferOwners;

  std::vector<Prepared> prepared;
  std::vector<glm::vec4> rows;
  std::vector<Batch> batches;
  FrameStats stats;

  explicit Impl(Device& d) : device(d) {
    shaders.RegisterPost(kFxaaShader, glsl::kFxaaFragment);
    shaders.RegisterPost(kCopyShader, glsl::kCopyFragment);
    // Constant attribute values for what a mesh lacks (context state, set once).
    glVertexAttrib4f(attribute::kColor, 1, 1, 1, 1);
    glVertexAttrib4f(attribute::kSurface, 1, 38.f / 255.f, 0, 0);
    glVertexAttrib4f(attribute::kInstanceRow0, 1, 0, 0, 0);
    glVertexAttrib4f(attribute::kInstanceRow0 + 1, 0, 1, 0, 0);
    glVertexAttrib4f(attribute::kInstanceRow0 + 2, 0, 0, 1, 0);
  }

  bool Prepare(const Frame& frame, int shadowTaps);
  void RenderShadows(const Frame& frame, int taps);
  void RenderCamera(const Frame& frame, const Camera& camera, const TargetPlan& plan, bool shadows, int taps);
  void BuildBatches(const std::vector<size_t>& order, bool depthOnly, int taps, bool append = false);
  TargetBuffers* BuffersFor(const void* key, const std::shared_ptr<RenderTexture>& owner,
                            const TargetPlan& plan);
};

Renderer::Renderer(Device& device) : _impl(std::make_unique<Impl>(device)) {}
Renderer::~Renderer() = default;

void Renderer::RegisterPostShader(const std::string& name, const std::string& fragmentSource) {
  _impl->shaders.RegisterPost(name, fragmentSource);
}

bool Renderer::Impl::Prepare(const Frame& frame, int shadowTaps) {
  prepared.clear();
  std::unordered_map<const void*, int> meshOrder, materialOrder;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    try {
      if (item.mesh == nullptr || item.material == nullptr)
        throw std::invalid_argument("it has no mesh or no material");
      if (item.layer < 0 || item.layer > 31)
        throw std::invalid_argument(fmt::format("layer {} is not 0..31", item.layer));
      const Mesh& mesh = *item.mesh;
      ShaderKind kind = shaders.KindOf(item.material->ShaderName());
      unsigned variants = 0;
      if (mesh.Skinned()) {
        if (int(item.bones.size()) < mesh.BoneCount())
          throw std::invalid_argument(fmt::format("mesh '{}' has {} bones but the item carries {}",
                                                  mesh.Name(), mesh.BoneCount(), item.bones.size()));
        variants |= variant::kSkinned;
      }
      if (mesh.BlendShapeCount() > 0 &&
          std::any_of(item.blendWeights.begin(), item.blendWeights.end(), [](float w) { return w != 0; }))
        variants |= variant::kBlendShapes;
      if (item.material->HasTexture("_MainTex") || item.material->HasTexture("_SecondTex"))
        variants |= variant::kTextured;
      glm::vec3 lo, hi;
      WorldBounds(item.world, item.bounds.value_or(mesh.GetBounds()), lo, hi);
      glm::mat3 linear(item.world);
      bool mirrored = glm::determinant(linear) < 0;
      int meshIndex = meshOrder.try_emplace(&mesh, int(meshOrder.size())).first->second;
      int materialIndex = materialOrder.try_emplace(item.material, int(materialOrder.size())).first->second;
      auto add = [&](Mesh::Range range) {
        if (range.indexCount == 0) return;
        prepared.push_back({&item, range, kind, variants, lo, hi, mirrored, meshIndex, materialIndex});
      };
      if (item.subMesh < 0) {
        for (int s = 0; s < mesh.SubMeshCount(); ++s) add(mesh.SubMesh(s));
      } else {
        add(mesh.SubMesh(item.subMesh));
      }
    } catch (const std::exception& e) {
      ++stats.itemsRejected;
      LogError("render: draw item {} ({}) skipped: {}", i, item.mesh ? item.mesh->Name() : "no mesh",
               e.what());
    }
  }
  (void)shadowTaps;
  return !prepared.empty();
}

// Groups prepared entries (in `order`) that can share one instanced draw, keeping that order.
void Renderer::Impl::BuildBatches(const std::vector<size_t>& order, bool depthOnly, int taps, bool append) {
  if (!append) {
    batches.clear();
    rows.clear();
  }
  for (size_t k = 0; k < order.size();) {
    const Prepared& first = prepared[order[k]];
    bool deformed = (first.variants & (variant::kSkinned | variant::kBlendShapes)) != 0;
    ShaderKind kind = depthOnly ? ShaderKind::Depth : first.kind;
    Batch batch;
    batch.program = &shaders.Get(kind, first.variants, taps);
    batch.material = depthOnly ? nullptr : first.item->material;
    batch.mesh = first.item->mesh;
    batch.range = first.range;
    batch.mirrored = first.mirrored;
    batch.receiveShadows = first.item->receiveShadows;
    batch.deformed = deformed ? first.item : nullptr;
    batch.instanceOffset = rows.size() * sizeof(glm::vec4);
    size_t end = k + 1;
    if (!deformed) {
      while (end < order.size()) {
        const Prepared& next = prepared[order[end]];
        bool same = next.item->mesh == first.item->mesh && next.range.firstIndex == first.range.firstIndex &&
                    next.range.indexCount == first.range.indexCount && next.mirrored == first.mirrored &&
                    next.variants == first.variants &&
                    (depthOnly || (next.item->material == first.item->material &&
                                   next.item->receiveShadows == first.item->receiveShadows));
        if (!same) break;
        ++end;
      }
    }
    for (size_t j = k; j < end; ++j) AppendRows(rows, prepared[order[j]].item->world);
    batch.instances = int(end - k);
    batches.push_back(batch);
    k = end;
  }
}

void Renderer::Impl::RenderShadows(const Frame& frame, int taps) {
  std::vector<size_t> casters;
  glm::vec3 lo(1e30f), hi(-1e30f);
  // A fitted map covers what casts and what receives: a shadow must reach the floor it falls on.
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if (p.item->material->Transparent() || p.kind == ShaderKind::Unlit) continue;
    if (!p.item->castShadows && !p.item->receiveShadows) continue;
    lo = glm::min(lo, p.boundsMin);
    hi = glm::max(hi, p.boundsMax);
    if (p.item->castShadows) casters.push_back(i);
  }
  glm::vec3 center = frame.light.shadowCenter;
  float radius = frame.light.shadowRadius;
  if (radius <= 0) {
    bool any = lo.x <= hi.x;
    center = any ? (lo + hi) * 0.5f : glm::vec3(0);
    radius = any ? glm::length(hi - lo) * 0.5f : 1.f;
  }
  int size = device.GetQuality().shadowMapSize;
  shadowMap.SetFiltered(device.GetQuality().filteredShadowTaps);
  shadowMap.Aim(frame.light.direction, center, radius, size);
  Frustum frustum(shadowMap.ViewProjection());
  std::vector<size_t> still, moving;
  for (size_t i : casters)
    if (frustum.Intersects(prepared[i].boundsMin, prepared[i].boundsMax))
      (prepared[i].item->staticShadow ? still : moving).push_back(i);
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

TargetBuffers* Renderer::Impl::BuffersFor(const void* key, const std::shared_ptr<RenderTexture>& owner,
                                          const TargetPlan& plan) {
  const Quality& quality = device.GetQuality();
  int samples = plan.antiAlias && !quality.fxaa ? quality.msaaSamples : 0;
  bool needed = samples > 1 || (plan.antiAlias && quality.fxaa) || !plan.postEffects.empty();
  if (!needed) return nullptr;
  auto& slot = buffers[key];
  if (!slot || slot->Size() != plan.size || slot->Samples() != samples)
    slot = std::make_unique<TargetBuffers>(plan.size, samples);
  if (owner) bufferOwners[key] = owner;
  return slot.get();
}

void Renderer::Impl::RenderCamera(const Frame& frame, const Camera& camera, const TargetPlan& plan,
                                  bool shadows, int taps) {
  PixelRect rect = ViewportPixels(camera, plan.size);
  if (rect.Empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, plan.buffers ? plan.buffers->DrawFramebuffer() : plan.destination);
  glViewport(rect.x, rect.y, rect.width, rect.height);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clear == ClearMode::Color) {
    glClearColor(camera.background.x, camera.background.y, camera.background.z, camera.background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear == ClearMode::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  glm::mat4 viewProjection = ViewProjection(camera, plan.size);
  glm::mat4 view = camera.View();
  Frustum frustum(viewProjection);
  auto viewDepth = [&](glm::vec3 lo, glm::vec3 hi) { return (view * glm::vec4((lo + hi) * 0.5f, 1)).z; };

  std::vector<size_t> opaque;
  struct Transparent {
    int sortOrder;
    float depth;
    size_t index;
    bool particles;
  };
  std::vector<Transparent> transparent;
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if ((camera.layerMask & (1u << p.item->layer)) == 0) continue;
    if (!frustum.Intersects(p.boundsMin, p.boundsMax)) {
      ++stats.itemsCulled;
      continue;
    }
    ++stats.itemsDrawn;
    if (p.item->material->Transparent())
      transparent.push_back({p.item->sortOrder, viewDepth(p.boundsMin, p.boundsMax), i, false});
    else
      opaque.push_back(i);
  }
  for (size_t i = 0; i < frame.particles.size(); ++i) {
    const ParticleDraw& d = frame.particles[i];
    if (d.batch == nullptr || d.material == nullptr || d.batch->particles.empty()) continue;
    if (d.layer < 0 || d.layer > 31 || (camera.layerMask & (1u << d.layer)) == 0) continue;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Particle& particle : d.batch->particles) {
      lo = glm::min(lo, particle.position - particle.size);
      hi = glm::max(hi, particle.position + particle.size);
    }
    if (!frustum.Intersects(lo, hi)) continue;
    transparent.push_back({d.sortOrder, viewDepth(lo, hi), i, true});
  }
  // Opaque: by shader, then material, then mesh, so equal neighbours become one instanced draw.
  std::stable_sort(opaque.begin(), opaque.end(), [&](size_t a, size_t b) {
    const Prepared &x = prepared[a], &y = prepared[b];
    return std::tie(x.kind, x.variants, x.materialOrder, x.meshOrder, x.range.firstIndex, x.mirrored) <
           std::tie(y.kind, y.variants, y.materialOrder, y.meshOrder, y.range.firstIndex, y.mirrored);
  });
  std::stable_sort(transparent.begin(), transparent.end(), [](const Transparent& a, const Transparent& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.depth > b.depth;
  });
  BuildBatches(opaque, false, taps);
  size_t opaqueBatches = batches.size();
  // Transparent runs keep their order; each run of items is batched where neighbours match.
  struct Step {
    size_t firstBatch, endBatch;
    const ParticleDraw* particles;
  };
  std::vector<Step> steps;
  for (size_t k = 0; k < transparent.size();) {
    if (transparent[k].particles) {
      steps.push_back({0, 0, &frame.particles[transparent[k].index]});
      ++k;
      continue;
    }
    std::vector<size_t> run;
    while (k < transparent.size() && !transparent[k].particles) run.push_back(transparent[k++].index);
    size_t first = batches.size();
    BuildBatches(run, false, taps, true);
    steps.push_back({first, batches.size(), nullptr});
  }

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.Texture() : 0);
  PassUniforms pass;
  pass.viewProjection = viewProjection;
  pass.eye = glm::vec3(camera.cameraToWorld[3]);
  pass.light = &frame.light;
  pass.shadow = shadows ? &shadowMap : nullptr;
  drawer.Begin(pass, rows);
  glDisable(GL_BLEND);
  for (size_t b = 0; b < opaqueBatches; ++b) drawer.Draw(batches[b]);
  glm::vec3 forward = glm::normalize(glm::vec3(camera.cameraToWorld[2]));
  glm::vec3 right = glm::normalize(glm::vec3(camera.cameraToWorld[0]));
  glm::vec3 up = glm::normalize(glm::vec3(camera.cameraToWorld[1]));
  for (const Step& step : steps) {
    if (step.particles == nullptr) {
      for (size_t b = step.firstBatch; b < step.endBatch; ++b) drawer.Draw(batches[b]);
      continue;
    }
    try {
      if (shaders.KindOf(step.particles->material->ShaderName()) != ShaderKind::Unlit)
        throw std::invalid_argument(fmt::format("particles need the {} shader, not '{}'", shader::kUnlit,
                                                step.particles->material->ShaderName()));
      int quads = particleDrawer.Build(*step.particles->batch, pass.eye, forward, right, up);
      drawer.DrawQuads(shaders.Get(ShaderKind::Unlit, 0, 0), *step.particles->material,
                       particleDrawer.VertexArray(), quads);
    } catch (const std::exception& e) {
      ++stats.itemsRejected;
      LogError("render: particles skipped: {}", e.what());
    }
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

FrameStats Renderer::Render(const Frame& frame) {
  Impl& impl = *_impl;
  impl.stats = {};
  impl.drawer.drawCalls = 0;
  impl.drawer.triangles = 0;
  // Buffers of render textures that no longer exist go with them.
  for (auto it = impl.bufferOwners.begin(); it != impl.bufferOwners.end();) {
    if (it->second.expired()) {
      impl.buffers.erase(it->first);
      it = impl.bufferOwners.erase(it);
    } else {
      ++it;
    }
  }
  const Quality& quality = impl.device.GetQuality();
  impl.Prepare(frame, quality.shadowTaps);
  bool shadows = frame.light.shadows && quality.shadowTaps > 0 && !impl.prepared.empty();
  int taps = shadows ? quality.shadowTaps : 0;
  if (shadows) impl.RenderShadows(frame, taps);

  std::vector<size_t> cameraOrder(frame.cameras.size());
  std::iota(cameraOrder.begin(), cameraOrder.end(), size_t(0));
  std::stable_sort(cameraOrder.begin(), cameraOrder.end(),
                   [&](size_t a, size_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });
  // Plan each target first: whether it needs buffers depends on every camera that draws into it.
  std::map<const void*, TargetPlan> plans;
  for (size_t k = 0; k < cameraOrder.size(); ++k) {
    const Camera& camera = frame.cameras[cameraOrder[k]];
    TargetPlan& plan = plans[camera.target.get()];
    plan.size = camera.target ? glm::ivec2(camera.target->Width(), camera.target->Height())
                              : impl.device.ScreenSize();
    plan.antiAlias = camera.target ? camera.target->AntiAlias() : true;
    plan.destination = camera.target ? camera.target->Framebuffer() : impl.device.ScreenFramebuffer();
    plan.postEffects.insert(plan.postEffects.end(), camera.postEffects.begin(), camera.postEffects.end());
    plan.lastCamera = k;
  }
  for (size_t k = 0; k < cameraOrder.size(); ++k) {
    const Camera& camera = frame.cameras[cameraOrder[k]];
    TargetPlan& plan = plans[camera.target.get()];
    if (plan.buffers == nullptr) plan.buffers = impl.BuffersFor(camera.target.get(), camera.target, plan);
    impl.RenderCamera(frame, camera, plan, shadows, taps);
    if (plan.lastCamera != k || plan.buffers == nullptr) continue;
    // Post effects of every camera on this target, in camera order, then FXAA last.
    std::vector<PostPass> passes;
    for (const auto& effect : plan.postEffects) {
      try {
        passes.push_back({&impl.shaders.GetPost(effect->ShaderName()), effect.get()});
      } catch (const std::exception& e) {
        ++impl.stats.itemsRejected;
        LogError("render: post effect skipped: {}", e.what());
      }
    }
    if (plan.antiAlias && quality.fxaa) passes.push_back({&impl.shaders.GetPost(kFxaaShader), nullptr});
    impl.stats.drawCalls += plan.buffers->Finish(plan.destination, passes, impl.drawer.WhiteTexture());
  }
  glBindVertexArray(0);
  gl::Check("drawing the frame");
  impl.stats.drawCalls += impl.drawer.drawCalls;
  impl.stats.triangles = impl.drawer.triangles;
  return impl.stats;
}

}  // namespace clay::render
