#pragma once
// Internal: the renderer's working state, shared by its frame, shadow and camera passes.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/batch_drawer.h"
#include "engine/render/deformer.h"
#include "engine/render/device.h"
#include "engine/render/draw_states.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/frame.h"
#include "engine/render/particle_drawer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/render/shadow_map.h"
#include "engine/render/target_buffers.h"
#include "engine/render/texture.h"

namespace clay::render {

// One sub-mesh of one item, checked and resolved for this frame.
struct Prepared {
  const DrawItem* item;
  Mesh::Range range;
  ShaderKind kind;
  unsigned variants;
  glm::vec3 boundsMin, boundsMax;
  bool mirrored;
  int meshOrder, materialOrder;  // first appearance in the frame: a stable batching order
  // A mesh with a far level gives each sub-mesh twice, its own range (kNear) and the far one (kFar);
  // a camera draws one of the two by the item's height on its target, the shadow map the far one.
  enum Level : uint8_t { kOnly, kNear, kFar } level = kOnly;
  float extent = 0;  // with a far level: the mesh's own largest side in the world (not the culling bounds)
  // Deformed on the CPU this frame: its vertices in the deformer's buffer from this byte on.
  bool cpuDeformed = false;
  size_t deformedOffset = 0;
  // What the entry casts into the shadow map: its range, or for a far entry the mesh's casters' level.
  Mesh::Range casterRange{};
};

/// Whether a camera draws the far level of an item of world size `extent` centred at `center`: its size on
/// the camera's viewport (`rectHeight` pixels tall; `view` and `aspect` as the camera's) is under `farBelow`.
bool DrawsFar(const Camera& camera, const glm::mat4& view, float aspect, int rectHeight, glm::vec3 center,
              float extent, float farBelow);

inline void WorldBounds(const glm::mat4& m, const Bounds& local, glm::vec3& outMin, glm::vec3& outMax) {
  glm::vec3 center = glm::vec3(m * glm::vec4(local.Center(), 1));
  glm::vec3 e = local.Extents();
  glm::vec3 extent =
      glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
  outMin = center - extent;
  outMax = center + extent;
}

inline void AppendRows(std::vector<glm::vec4>& rows, const glm::mat4& m) {
  for (int r = 0; r < 3; ++r) rows.emplace_back(m[0][r], m[1][r], m[2][r], m[3][r]);
}

// A box in the world; empty until something is added.
struct ShadowBox {
  glm::vec3 lo{1e30f}, hi{-1e30f};
  bool Any() const { return lo.x <= hi.x; }
};

// How one target is drawn this frame: directly, or through buffers that are resolved and post-processed.
struct TargetPlan {
  glm::ivec2 size{0};
  bool antiAlias = false;
  std::vector<std::shared_ptr<const Material>> postEffects;
  TargetBuffers* buffers = nullptr;
  unsigned destination = 0;
  unsigned destinationTexture = 0;  // the destination's colour where it is a texture the renderer knows
  size_t lastCamera = 0;
  bool imageEffects = false;  // a camera on it has image effects
};

// A picture image effects borrow for a while; kept for later frames until unused for a while.
struct TemporaryImage {
  glm::ivec2 size{0};
  unsigned framebuffer = 0, texture = 0;
  bool inUse = false;
  uint64_t lastFrame = 0;
};

// The small targets warm-up drawings go into, made when first needed.
struct WarmUpTargets {
  // The shadow map's side, a power of two as the real map's; the colour targets' sides are not, as a
  // screen's are not, since a picture's kind is part of what a pass that reads it builds.
  static constexpr int kShadowSize = 16, kWidth = 18, kHeight = 10;
  std::shared_ptr<RenderTexture> color;  // colour with depth, as the screen's buffers and render textures
  ShadowMap shadow;
  unsigned colorOnlyFramebuffer = 0, colorOnlyTexture = 0;  // as post passes' and image effects' targets
  unsigned emptyVertexArray = 0;
  std::vector<std::pair<std::string, int>> postsDrawn;
  WarmUpTargets();
  ~WarmUpTargets();
};

struct Renderer::Impl {
  Device& device;
  ShaderLibrary shaders;
  BatchDrawer drawer;
  DrawStates drawStates;
  ParticleDrawer particleDrawer;
  ShadowMap shadowMap;
  ShadowMap staticShadowMap;  // static casters only, redrawn when they or the light change
  uint64_t staticShadowKey = 0;
  ShadowBox keptShadowFit;  // the box the fitted map covers, kept while it holds (shadow_pass.cpp)
  std::map<const void*, std::unique_ptr<TargetBuffers>> buffers;
  std::map<const void*, std::weak_ptr<RenderTexture>> bufferOwners;

  std::vector<Prepared> prepared;
  std::vector<glm::vec4> rows;
  std::vector<Batch> batches;
  FrameStats stats;

  std::unique_ptr<EdgeSmoother> smoother;  // the smoothing in memory, made when first needed
  std::unique_ptr<Deformer> deformer;      // deforming on the CPU, made when first needed
  std::vector<TemporaryImage> temporaries;
  uint64_t frameNumber = 0;
  std::unique_ptr<WarmUpTargets> warm;

  explicit Impl(Device& d);
  ~Impl();

  void Prepare(const Frame& frame);
  /// Deforms the prepared skinned and morphing items on the CPU; their entries then draw what it made.
  void DeformOnCpu();
  void RenderShadows(const Frame& frame, int taps);
  void RenderCamera(const Frame& frame, const Camera& camera, const TargetPlan& plan, bool shadows, int taps);
  void BuildBatches(const std::vector<size_t>& order, bool depthOnly, int taps, bool append = false);
  void WarmUp(std::span<const DrawItem> items, std::span<const ParticleDraw> particles);
  void WarmUpPostEffects();
  /// Runs the camera's image effects over what its target holds so far.
  void RunImageEffects(const Camera& camera, const TargetPlan& plan);
  /// Frees the temporaries no effect has used for a while (every one with `all`).
  void TrimTemporaries(bool all);
  TargetBuffers* BuffersFor(const void* key, const std::shared_ptr<RenderTexture>& owner,
                            const TargetPlan& plan);
};

}  // namespace clay::render
