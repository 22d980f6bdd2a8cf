// Warming up: drawing states met behind a loading screen, so the graphics library builds what they need
// there and not in the frame that first shows them.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/target_buffers.h"

namespace clay::render {

// Needs a current GL context. A core profile draws nothing without a bound vertex array, so the
// post passes, which read no vertex data, get an empty one.
WarmUpTargets::WarmUpTargets() {
  color = RenderTexture::Create(kWidth, kHeight);
  MakeColorTarget({kWidth, kHeight}, colorOnlyFramebuffer, colorOnlyTexture);
  glGenVertexArrays(1, &emptyVertexArray);
  gl::Check("making the warm-up targets");
}

// The context must still be current here. `color` frees its own GL objects when its last shared
// pointer goes.
WarmUpTargets::~WarmUpTargets() {
  glDeleteFramebuffers(1, &colorOnlyFramebuffer);
  glDeleteTextures(1, &colorOnlyTexture);
  glDeleteVertexArrays(1, &emptyVertexArray);
}

// The result is how many draw states were met for the first time: with 40 known before and 46
// after it is 6, and a repeat that shows nothing new gives 0.
int Renderer::WarmUp(std::span<const DrawItem> items, std::span<const ParticleDraw> particles) {
  Impl& impl = *_impl;
  const size_t before = impl.drawStates.Known();
  const FrameStats kept = impl.stats;
  impl.WarmUp(items, particles);
  impl.stats = kept;  // the last frame's figures stay its own
  return int(impl.drawStates.Known() - before);
}

// Draws everything once into small targets whose pixels nobody looks at: the shadow pass, the
// camera's pass, particles, then post effects. It overwrites the renderer's `prepared` and
// `batches`.
void Renderer::Impl::WarmUp(std::span<const DrawItem> items, std::span<const ParticleDraw> particles) {
  // Made on the first call and kept, so later calls reuse the targets and remember in `postsDrawn`
  // which post effects are done.
  if (!warm) warm = std::make_unique<WarmUpTargets>();
  const int width = WarmUpTargets::kWidth, height = WarmUpTargets::kHeight;
  const Quality& quality = device.GetQuality();
  const int taps = quality.shadowTaps;
  shaders.SetFilteredShadows(quality.filteredShadowTaps);
  const bool shadows = taps > 0;
  Frame frame;
  frame.items.assign(items.begin(), items.end());
  Prepare(frame);
  // A far level is the same state as its near one; one triangle shows the state as well as all.
  std::erase_if(prepared, [](const Prepared& p) { return p.level == Prepared::kFar; });
  // Cut before any batch is built, so both passes draw the short ranges: 3600 indices become 3,
  // and an empty range stays at 0.
  for (Prepared& p : prepared) p.range.indexCount = std::min<uint32_t>(p.range.indexCount, 3);
  // Where frames deform on the CPU, their posed and morphing items draw what the deformer made.
  if (quality.deformOnCpu) DeformOnCpu();
  // The identity will do, since only the state of a draw matters here and not where its triangle
  // lands.
  glm::mat4 viewProjection(1);

  if (shadows) {
    std::vector<size_t> casters;
    for (size_t i = 0; i < prepared.size(); ++i) {
      const Prepared& p = prepared[i];
      // Transparent, unlit, text and UI wave items cast no shadow, so they have no shadow state to
      // warm.
      if (p.item->castShadows && !p.item->material->Transparent() && p.kind != ShaderKind::Unlit &&
          p.kind != ShaderKind::Text && p.kind != ShaderKind::UIWave)
        casters.push_back(i);
    }
    warm->shadow.SetFiltered(quality.filteredShadowTaps);
    warm->shadow.Aim(frame.light.direction, glm::vec3(0), 1, WarmUpTargets::kShadowSize);
    // The camera's pass builds `batches` anew, so the shadow draws must be finished before that.
    BuildBatches(casters, true, taps);
    warm->shadow.Begin(nullptr);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    PassUniforms pass;
    pass.viewProjection = warm->shadow.ViewProjection();
    pass.depthOnly = true;
    pass.target = TargetKind::ShadowDepth;
    drawer.Begin(pass, rows);
    for (const Batch& batch : batches) drawer.Draw(batch);
    warm->shadow.End();
  }

  // The camera's pass: opaque items, then transparent ones, then particles.
  std::vector<size_t> order(prepared.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable, so each group keeps its order: opaque, transparent, opaque gives the indices 0, 2, 1.
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return !prepared[i].item->material->Transparent(); });
  BuildBatches(order, false, taps);
  glBindFramebuffer(GL_FRAMEBUFFER, warm->color->Framebuffer());
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask and the scissor box, so depth writes must be on and the box must
  // cover the target before the clear.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? warm->shadow.Texture() : 0);
  PassUniforms pass;
  pass.viewProjection = viewProjection;
  pass.light = &frame.light;
  pass.shadow = shadows ? &warm->shadow : nullptr;
  pass.target = TargetKind::ColorDepth;
  drawer.Begin(pass, rows);
  glDisable(GL_BLEND);
  for (const Batch& batch : batches) drawer.Draw(batch);
  // One default particle gives each material something to draw.
  ParticleBatch one;
  one.particles.push_back(Particle{});
  for (const ParticleDraw& d : particles) {
    if (d.material == nullptr) continue;
    // Caught per draw, so one material that fails is logged and the rest are still warmed.
    try {
      if (shaders.KindOf(d.material->ShaderName()) != ShaderKind::Unlit) continue;
      int quads = particleDrawer.Build(one, glm::vec3(0, 0, -1), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0),
                                       glm::vec3(0, 1, 0));
      drawer.DrawQuads(shaders.Get(ShaderKind::Unlit, 0, 0), *d.material, particleDrawer.VertexArray(),
                       quads);
    } catch (const std::exception& e) {
      LogError("render: warming up particles: {}", e.what());
    }
  }
  // Fixed values, not saved ones: blending and scissoring end up off and depth writes on.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  WarmUpPostEffects();
  // Element buffer bindings are stored in the bound vertex array, so none is left bound for later
  // code to change by accident.
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  gl::Check("warming up");
}

// Draws the passes of all post effects again when the set differs from the one last drawn, and
// returns at once when it is the same. It relies on `warm` having been made by WarmUp.
void Renderer::Impl::WarmUpPostEffects() {
  const Quality& quality = device.GetQuality();
  auto effects = shaders.PostEffects();
  if (effects == warm->postsDrawn) return;
  glBindFramebuffer(GL_FRAMEBUFFER, warm->colorOnlyFramebuffer);
  glViewport(0, 0, WarmUpTargets::kWidth, WarmUpTargets::kHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // With culling off, the winding of the full-screen triangle does not matter.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(warm->emptyVertexArray);
  for (const auto& [name, passes] : effects) {
    // Smoothing worked out in memory never draws its pass.
    if (name == kFxaaShader && quality.fxaa && quality.imageEffectsInMemory) continue;
    for (int pass = 0; pass < passes; ++pass) {
      try {
        Program& program = shaders.GetPost(name, pass);
        glUseProgram(program.Handle());
        // Every picture a pass reads is a colour target of the kind its frames give it.
        for (const std::string& sampler : program.SamplerNames()) {
          int unit = program.SamplerUnit(sampler);
          if (unit < 0) continue;
          glActiveTexture(GL_TEXTURE0 + unit);
          // This is not the texture being drawn into: sampling the current target would be
          // undefined in GL.
          glBindTexture(GL_TEXTURE_2D, warm->color->Handle());
        }
        // The size of one texel in texture coordinates: a target 64 wide would give 1/64 for x.
        program.Set("uTexel",
                    glm::vec2(1.f / float(WarmUpTargets::kWidth), 1.f / float(WarmUpTargets::kHeight)));
        drawStates.Drawing(
            PostPassKey(program), [] { glDrawArrays(GL_TRIANGLES, 0, 3); },
            [&] { return program.Name() + " warmed up"; });
      } catch (const std::exception& e) {
        LogError("render: warming up the post effect '{}': {}", name, e.what());
      }
    }
  }
  // The sampler loop may have left a higher unit active.
  glActiveTexture(GL_TEXTURE0);
  glDepthMask(GL_TRUE);
  // Moved only now, because the loop above reads `effects`.
  warm->postsDrawn = std::move(effects);
}

}  // namespace clay::render
