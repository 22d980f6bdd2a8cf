/*
 * Turns a Frame into pixels through the state in Renderer::Impl. Render first resolves the draw
 * items into `prepared`, optionally deforms them on the CPU, draws the shadow map, then goes
 * through the cameras by depth. Targets are planned before any camera draws, because their buffers
 * and post effects depend on the cameras that share them, and a buffered target is finished after
 * its last camera. BuildBatches turns an ordered selection of prepared entries into instanced
 * draws, and DrawsFar decides between a mesh's near and far level.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <numeric>
#include <unordered_map>
#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"

#include "engine/render/shader_sources.h"

namespace clay::render {

// Needs the context current, since it sets vertex attribute state. The drawer keeps a pointer to
// `drawStates`, which is sound because both are members of the same Impl.
Renderer::Impl::Impl(Device& d) : device(d) {
  drawer.states = &drawStates;
  shaders.RegisterPost(kFxaaShader, glsl::kFxaaFragment);
  shaders.RegisterPost(kCopyShader, glsl::kCopyFragment);
  // Constant attribute values for what a mesh lacks (context state, set once).
  glVertexAttrib4f(attribute::kColor, 1, 1, 1, 1);
  // Agrees with Paint's defaults for occlusion, gloss and emission, with gloss rounded to a byte:
  // 0.15 * 255 = 38.25, so 38.
  glVertexAttrib4f(attribute::kSurface, 1, 38.f / 255.f, 0, 0);
  // The three rows of an identity transform, in the layout AppendRows writes: the translation sits
  // in w.
  glVertexAttrib4f(attribute::kInstanceRow0, 1, 0, 0, 0);
  glVertexAttrib4f(attribute::kInstanceRow0 + 1, 0, 1, 0, 0);
  glVertexAttrib4f(attribute::kInstanceRow0 + 2, 0, 0, 1, 0);
}

// TemporaryImage holds bare GL names and has no destructor, so they are freed here, while the
// context must still be current.
Renderer::Impl::~Impl() { TrimTemporaries(true); }

Renderer::Renderer(Device& device) : _impl(std::make_unique<Impl>(device)) {}
// Defaulted here and not in the header, because unique_ptr can delete Impl only where its
// definition is visible.
Renderer::~Renderer() = default;

void Renderer::RegisterPostShader(const std::string& name, const std::string& fragmentSource) {
  _impl->shaders.RegisterPost(name, fragmentSource);
}

void Renderer::RegisterPostShader(const std::string& name, std::vector<std::string> passes) {
  _impl->shaders.RegisterPost(name, std::move(passes));
}

void Renderer::RegisterSharedPostShader(const std::string& name, std::vector<std::string> passes) {
  ShaderLibrary::RegisterSharedPost(name, std::move(passes));
}

bool Renderer::HasSharedPostShader(const std::string& name) { return ShaderLibrary::IsSharedPost(name); }

// Fills `prepared` with one entry per non-empty sub-mesh, or two where the mesh has a far level.
// Entries point into `frame.items`, so the frame must outlive their use. Errors are caught per
// item, so one bad item does not cost the rest of the frame.
void Renderer::Impl::Prepare(const Frame& frame) {
  prepared.clear();
  // Numbers meshes and materials by first appearance: items with meshes A, B, A get 0, 1, 0. The
  // size is read before the insertion, so the first one gets 0.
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
        // More bones than the mesh needs are accepted; too few would leave vertices pointing at
        // missing matrices.
        if (int(item.bones.size()) < mesh.BoneCount())
          throw std::invalid_argument(fmt::format("mesh '{}' has {} bones but the item carries {}",
                                                  mesh.Name(), mesh.BoneCount(), item.bones.size()));
        variants |= variant::kSkinned;
      }
      // With all weights at zero the shapes change nothing, so the item keeps the cheaper variant
      // and can still share a batch.
      if (mesh.BlendShapeCount() > 0 &&
          std::any_of(item.blendWeights.begin(), item.blendWeights.end(), [](float w) { return w != 0; }))
        variants |= variant::kBlendShapes;
      if (item.material->HasTexture("_MainTex") || item.material->HasTexture("_SecondTex"))
        variants |= variant::kTextured;
      // A mask hides the textured surface where it is white (a stain wiped away).
      if ((variants & variant::kTextured) && item.material->HasTexture("_MaskTex"))
        variants |= variant::kMasked;
      // Rotation and scale without the translation, so an item scaled to zero is recognised
      // wherever it stands.
      glm::mat3 linear(item.world);
      // Shrunk to nothing, as a thing is hidden or waits to pop in: it draws no pixel, in any pass.
      if (linear == glm::mat3(0)) continue;
      glm::vec3 lo, hi;
      WorldBounds(item.world, item.bounds.value_or(mesh.GetBounds()), lo, hi);
      // A negative determinant, as from a scale of (-1, 1, 1), turns the triangles' winding round,
      // so such entries must not share a batch with unmirrored ones.
      bool mirrored = glm::determinant(linear) < 0;
      int meshIndex = meshOrder.try_emplace(&mesh, int(meshOrder.size())).first->second;
      int materialIndex = materialOrder.try_emplace(item.material, int(materialOrder.size())).first->second;
      auto add = [&](int s) {
        Mesh::Range range = mesh.SubMesh(s);
        if (range.indexCount == 0) return;
        if (!mesh.HasFarLevel()) {
          prepared.push_back({&item, range, kind, variants, lo, hi, mirrored, meshIndex, materialIndex});
          prepared.back().casterRange = range;
          return;
        }
        // A posed body's culling bounds are padded; its size on the screen is its mesh's.
        glm::vec3 meshLo, meshHi;
        WorldBounds(item.world, mesh.GetBounds(), meshLo, meshHi);
        glm::vec3 size = meshHi - meshLo;
        float extent = std::max({size.x, size.y, size.z});
        prepared.push_back({&item, range, kind, variants, lo, hi, mirrored, meshIndex, materialIndex,
                            Prepared::kNear, extent});
        prepared.back().casterRange = range;
        // The far entry follows its near twin with the same bounds and extent, so a camera's
        // choice between them by DrawsFar comes out the same for both.
        prepared.push_back({&item, mesh.FarSubMesh(s), kind, variants, lo, hi, mirrored, meshIndex,
                            materialIndex, Prepared::kFar, extent});
        prepared.back().casterRange = mesh.CasterSubMesh(s);
      };
      if (item.subMesh < 0) {
        for (int s = 0; s < mesh.SubMeshCount(); ++s) add(s);
      } else {
        add(item.subMesh);
      }
    } catch (const std::exception& e) {
      ++stats.itemsRejected;
      LogError("render: draw item {} ({}) skipped: {}", i, item.mesh ? item.mesh->Name() : "no mesh",
               e.what());
    }
  }
}

// Collects the deforming items, has the deformer write their vertices into one buffer, and notes
// in the entries where each item's vertices start. It must run after Prepare and before anything
// builds batches.
void Renderer::Impl::DeformOnCpu() {
  constexpr unsigned kDeforming = variant::kSkinned | variant::kBlendShapes;
  std::vector<const DrawItem*> items;
  for (const Prepared& p : prepared)
    if ((p.variants & kDeforming) != 0 && (items.empty() || items.back() != p.item)) items.push_back(p.item);
  if (items.empty()) return;
  if (!deformer) deformer = std::make_unique<Deformer>(EdgeSmoother::DefaultThreads());
  std::vector<size_t> offsets = deformer->Run(items);
  // An item's entries are neighbours in the prepared list, in the order the items were taken.
  size_t k = 0;
  // Walks entries and items in step: entries A, A, B give items A, B, and `k` goes 0, 0, 1, so the
  // sub-meshes and levels of A share one offset.
  for (Prepared& p : prepared) {
    if ((p.variants & kDeforming) == 0) continue;
    if (p.item != items[k]) ++k;
    // With the deforming bits gone, BuildBatches picks the plain program; `cpuDeformed` is what
    // then keeps the item in a batch of its own.
    p.variants &= ~kDeforming;
    p.cpuDeformed = true;
    p.deformedOffset = offsets[k];
  }
}

bool DrawsFar(const Camera& camera, const glm::mat4& view, float aspect, int rectHeight, glm::vec3 center,
              float extent, float farBelow) {
  float seen;  // the view's height in world units where the item stands
  if (camera.orthographic) {
    seen = 2 * camera.OrthographicSizeAt(aspect);
  } else {
    // This view space has z growing away from the camera, so an item behind it has a negative
    // depth and counts as near below.
    float depth = (view * glm::vec4(center, 1)).z;
    // Nearer than its own size, an item is large on any screen.
    if (depth <= extent) return false;
    // Height of the view at that depth. At depth 10 with a 60 degree field of view it is 2 * 10 *
    // 0.577 = 11.5; an item of extent 1 on a 1080 pixel viewport then covers about 94 pixels, and
    // is drawn far if `farBelow` is 100.
    seen = 2 * depth * std::tan(glm::radians(camera.FieldOfViewAt(aspect)) * 0.5f);
  }
  // A view of no height gives no size to compare, so the near level is kept and the division is
  // not reached.
  return seen > 0 && extent / seen * float(rectHeight) < farBelow;
}

// Groups prepared entries (in `order`) that can share one instanced draw, keeping that order.
void Renderer::Impl::BuildBatches(const std::vector<size_t>& order, bool depthOnly, int taps, bool append) {
  // When appending, earlier batches stay valid because they refer to `rows` by offset and not by
  // pointer.
  if (!append) {
    batches.clear();
    rows.clear();
  }
  // The shadow map draws what an entry casts, cameras what it shows.
  auto rangeOf = [depthOnly](const Prepared& p) { return depthOnly ? p.casterRange : p.range; };
  // Merges neighbours only: meshes A, A, B, A make three batches. The caller's order therefore
  // decides both the drawing order and how well things batch.
  for (size_t k = 0; k < order.size();) {
    const Prepared& first = prepared[order[k]];
    const Mesh::Range range = rangeOf(first);
    bool deformed = (first.variants & (variant::kSkinned | variant::kBlendShapes)) != 0;
    // An item deformed on the CPU has vertices of its own: a batch of one.
    bool own = first.cpuDeformed;
    // A growing item's shadow needs its material's cut; every other depth draw needs no material.
    bool growing = first.kind == ShaderKind::ClayGrow;
    ShaderKind kind = !depthOnly ? first.kind : growing ? ShaderKind::DepthGrow : ShaderKind::Depth;
    bool withMaterial = !depthOnly || growing;
    Batch batch;
    // Taken from `variants` as they stand now, so CPU deformation must already have cleared its
    // bits.
    batch.program = &shaders.Get(kind, first.variants, taps);
    batch.material = withMaterial ? first.item->material : nullptr;
    batch.mesh = first.item->mesh;
    batch.range = range;
    batch.mirrored = first.mirrored;
    batch.receiveShadows = first.item->receiveShadows;
    batch.deformed = deformed ? first.item : nullptr;
    if (own) {
      batch.deformedBuffer = deformer->Buffer();
      batch.deformedOffset = first.deformedOffset;
    }
    // In bytes. An instance takes three vec4 rows, 48 bytes, so a batch that follows two instances
    // starts at 96.
    batch.instanceOffset = rows.size() * sizeof(glm::vec4);
    size_t end = k + 1;
    // Bones and blend weights belong to one item, so a deformed item cannot be instanced with
    // others.
    if (!deformed && !own) {
      while (end < order.size()) {
        const Prepared& next = prepared[order[end]];
        // Comparing the index range keeps the near and far levels of a mesh apart. Material and
        // shadow reception matter only where the material is used, so plain depth draws merge
        // across materials.
        bool same = !next.cpuDeformed && next.item->mesh == first.item->mesh &&
                    rangeOf(next).firstIndex == range.firstIndex &&
                    rangeOf(next).indexCount == range.indexCount && next.mirrored == first.mirrored &&
                    next.variants == first.variants && (next.kind == ShaderKind::ClayGrow) == growing &&
                    (!withMaterial || (next.item->material == first.item->material &&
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

// Returns null when the target can be drawn directly. Otherwise the buffers are kept under the
// target's address, a null key being the screen, and are remade when the size or sample count
// changes.
TargetBuffers* Renderer::Impl::BuffersFor(const void* key, const std::shared_ptr<RenderTexture>& owner,
                                          const TargetPlan& plan) {
  const Quality& quality = device.GetQuality();
  // FXAA replaces multisampling, so the two are not paid for together.
  int samples = plan.antiAlias && !quality.fxaa ? quality.msaaSamples : 0;
  bool needed =
      samples > 1 || (plan.antiAlias && quality.fxaa) || !plan.postEffects.empty() || plan.imageEffects;
  if (!needed) return nullptr;
  auto& slot = buffers[key];
  if (!slot || slot->Size() != plan.size || slot->Samples() != samples) {
    slot = std::make_unique<TargetBuffers>(plan.size, samples);
    ++stats.buffersMade;
  }
  // A weak reference, so the buffers do not keep the render texture alive. The screen has no
  // owner, and its entry stays.
  if (owner) bufferOwners[key] = owner;
  return slot.get();
}

FrameStats Renderer::Render(const Frame& frame) {
  Impl& impl = *_impl;
  impl.stats = {};
  impl.drawStates.BeginFrame();
  ++impl.frameNumber;
  const size_t programsBefore = impl.shaders.Built();
  impl.TrimTemporaries(false);
  impl.drawer.drawCalls = 0;
  impl.drawer.triangles = 0;
  // Buffers of render textures that no longer exist go with them.
  for (auto it = impl.bufferOwners.begin(); it != impl.bufferOwners.end();) {
    // Must happen before any lookup this frame: a new texture could be given the address of a dead
    // one and would find its buffers.
    if (it->second.expired()) {
      impl.buffers.erase(it->first);
      it = impl.bufferOwners.erase(it);
    } else {
      ++it;
    }
  }
  const Quality& quality = impl.device.GetQuality();
  impl.drawer.submitEveryTriangles = quality.submitEveryTriangles;
  impl.shaders.SetFilteredShadows(quality.filteredShadowTaps);
  // The order matters: deformation works on the prepared entries, and the shadow pass already
  // draws the deformed shapes.
  impl.Prepare(frame);
  if (quality.deformOnCpu) impl.DeformOnCpu();
  bool shadows = frame.light.shadows && quality.shadowTaps > 0 && !impl.prepared.empty();
  // Zero taps stand for no shadows in the camera passes too.
  int taps = shadows ? quality.shadowTaps : 0;
  if (shadows) impl.RenderShadows(frame, taps);

  std::vector<size_t> cameraOrder(frame.cameras.size());
  std::iota(cameraOrder.begin(), cameraOrder.end(), size_t(0));
  // Stable, so cameras of equal depth keep the frame's order: depths 1, 0, 1 draw as cameras 1, 0,
  // 2.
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
    plan.destinationTexture = camera.target ? camera.target->Handle() : impl.device.ScreenTexture();
    plan.postEffects.insert(plan.postEffects.end(), camera.postEffects.begin(), camera.postEffects.end());
    plan.imageEffects = plan.imageEffects || !camera.imageEffects.empty();
    // Overwritten as `k` rises, so it ends as the position of the last camera on this target.
    plan.lastCamera = k;
  }
  for (size_t k = 0; k < cameraOrder.size(); ++k) {
    const Camera& camera = frame.cameras[cameraOrder[k]];
    TargetPlan& plan = plans[camera.target.get()];
    // The plan is complete by now, so the first camera on the target already gets buffers that
    // suit the later ones.
    if (plan.buffers == nullptr) plan.buffers = impl.BuffersFor(camera.target.get(), camera.target, plan);
    impl.RenderCamera(frame, camera, plan, shadows, taps);
    // Runs before the next camera, so cameras drawn later on the same target are not touched by
    // these effects.
    if (!camera.imageEffects.empty() && plan.buffers) impl.RunImageEffects(camera, plan);
    if (plan.lastCamera != k || plan.buffers == nullptr) continue;
    // Post effects of every camera on this target, in camera order, then FXAA last.
    std::vector<PostPass> passes;
    for (const auto& effect : plan.postEffects) {
      try {
        // The pass holds a bare pointer; the plan's shared pointers keep the material alive until
        // Finish.
        passes.push_back({&impl.shaders.GetPost(effect->ShaderName()), effect.get()});
      } catch (const std::exception& e) {
        ++impl.stats.itemsRejected;
        LogError("render: post effect skipped: {}", e.what());
      }
    }
    // Where passes cost more than their pixels' work, the smoothing is worked out in memory instead.
    bool smoothing = plan.antiAlias && quality.fxaa;
    EdgeSmoother* smoother = nullptr;
    if (smoothing && quality.imageEffectsInMemory) {
      if (!impl.smoother) impl.smoother = std::make_unique<EdgeSmoother>(EdgeSmoother::DefaultThreads());
      smoother = impl.smoother.get();
    } else if (smoothing) {
      passes.push_back({&impl.shaders.GetPost(kFxaaShader), nullptr});
    }
    impl.stats.drawCalls += plan.buffers->Finish(plan.destination, passes, impl.drawer.WhiteTexture(),
                                                 smoother, plan.destinationTexture, &impl.drawStates);
  }
  // Unbound so that an index buffer bound later does not end up in the last vertex array used.
  glBindVertexArray(0);
  gl::Check("drawing the frame");
  // Added to what the Finish calls have already counted, not assigned.
  impl.stats.drawCalls += impl.drawer.drawCalls;
  impl.stats.triangles = impl.drawer.triangles;
  impl.stats.programsBuilt = std::max(0, int(impl.shaders.Built()) - int(programsBefore));
  impl.stats.statesMet = impl.drawStates.met;
  impl.stats.statesMetMs = impl.drawStates.metMs;
  impl.stats.slowestState = impl.drawStates.slowest;
  impl.stats.slowestStateMs = impl.drawStates.slowestMs;
  impl.stats.slowestDraw = impl.drawStates.slowestDraw;
  impl.stats.slowestDrawMs = impl.drawStates.slowestDrawMs;
  return impl.stats;
}

}  // namespace clay::render
