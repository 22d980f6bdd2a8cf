// One camera's pass: clear, cull, sort and batch, then opaque items, transparent items and particles.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"

namespace clay::render {

namespace {

// Where a batch's sub-mesh is cut into parts (Mesh::Parts) and the camera sees only some of them, the
// batch draws the runs it sees: a part is drawn when its box, placed by any of the batch's instances,
// meets the frustum. The parts keep their order, so what is drawn is drawn as before.
void ChooseParts(Batch& batch, std::span<const glm::vec4> rows, const Frustum& frustum) {
  if (batch.deformed != nullptr || batch.deformedBuffer != 0) return;
  std::span<const Mesh::Part> parts = batch.mesh->Parts(batch.range);
  if (parts.empty()) return;
  std::vector<glm::mat4> worlds;
  for (int i = 0; i < batch.instances; ++i) {
    const glm::vec4* r = &rows[batch.instanceOffset / sizeof(glm::vec4) + 3 * size_t(i)];
    worlds.emplace_back(glm::vec4(r[0].x, r[1].x, r[2].x, 0), glm::vec4(r[0].y, r[1].y, r[2].y, 0),
                        glm::vec4(r[0].z, r[1].z, r[2].z, 0), glm::vec4(r[0].w, r[1].w, r[2].w, 1));
  }
  std::vector<Mesh::Range> seen;
  bool all = true;
  for (const Mesh::Part& part : parts) {
    bool visible = false;
    for (const glm::mat4& world : worlds) {
      glm::vec3 lo, hi;
      WorldBounds(world, part.bounds, lo, hi);
      if ((visible = frustum.Intersects(lo, hi))) break;
    }
    if (!visible) {
      all = false;
      continue;
    }
    if (!seen.empty() && seen.back().firstIndex + seen.back().indexCount == part.range.firstIndex)
      seen.back().indexCount += part.range.indexCount;
    else
      seen.push_back(part.range);
  }
  if (all) return;
  batch.inPieces = true;
  batch.pieces = std::move(seen);
}

}  // namespace

void Renderer::Impl::RenderCamera(const Frame& frame, const Camera& camera, const TargetPlan& plan,
                                  bool shadows, int taps) {
  PixelRect rect = ViewportPixels(camera, plan.size);
  if (rect.Empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, plan.buffers ? plan.buffers->DrawFramebuffer() : plan.destination);
  glViewport(rect.x, rect.y, rect.width, rect.height);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Nothing draws with the stencil, which shares its buffer with the depth: clearing both at once lets the
  // buffer be filled whole, where a depth alone would be written round the stencil it keeps.
  if (camera.clear == ClearMode::Color) {
    glClearColor(camera.background.x, camera.background.y, camera.background.z, camera.background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (camera.clear == ClearMode::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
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
  float aspect = float(rect.width) / float(rect.height);
  bool farChosen = false;  // the choice for the item of the last near entry, which its far entry follows
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if ((camera.layerMask & (1u << p.item->layer)) == 0) continue;
    if (!frustum.Intersects(p.boundsMin, p.boundsMax)) {
      if (p.level != Prepared::kFar) ++stats.itemsCulled;
      continue;
    }
    if (p.level == Prepared::kNear)
      farChosen = DrawsFar(camera, view, aspect, rect.height, (p.boundsMin + p.boundsMax) * 0.5f, p.extent,
                           p.item->mesh->FarBelow());
    if (p.level != Prepared::kOnly && (p.level == Prepared::kFar) != farChosen) continue;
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
  // Then the opaque batches front to back, each by the far side of its nearest item: what stands in
  // front is drawn first, so the pixels it hides fail the depth test before they are shaded, and the
  // room round everything, whose far side is the farthest, comes last. Depth decides what shows, so the
  // order changes the cost alone (the software rasteriser shades about 5 % less of the full restaurant).
  glm::vec3 along(view[0][2], view[1][2], view[2][2]);
  auto farSide = [&](const Prepared& p) {
    glm::vec3 center = (p.boundsMin + p.boundsMax) * 0.5f, half = (p.boundsMax - p.boundsMin) * 0.5f;
    return glm::dot(along, center) + view[3][2] + glm::dot(glm::abs(along), half);
  };
  std::vector<std::pair<float, size_t>> nearFirst(opaqueBatches);
  for (size_t b = 0, entry = 0; b < opaqueBatches; ++b) {
    float depth = std::numeric_limits<float>::max();
    for (int i = 0; i < batches[b].instances; ++i)
      depth = std::min(depth, farSide(prepared[opaque[entry++]]));
    nearFirst[b] = {depth, b};
  }
  std::stable_sort(nearFirst.begin(), nearFirst.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Batch> byDepth;
  byDepth.reserve(opaqueBatches);
  for (const auto& [depth, b] : nearFirst) byDepth.push_back(batches[b]);
  std::copy(byDepth.begin(), byDepth.end(), batches.begin());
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

  for (Batch& batch : batches) ChooseParts(batch, rows, frustum);

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.Texture() : 0);
  PassUniforms pass;
  pass.viewProjection = viewProjection;
  pass.eye = glm::vec3(camera.cameraToWorld[3]);
  pass.light = &frame.light;
  pass.time = frame.time;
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

}  // namespace clay::render
