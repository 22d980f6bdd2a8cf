#pragma once
// One frame's drawing, as a list: the cameras, the things to draw and the light. The scene fills a Frame
// from its Camera and renderer components; Renderer::Render draws it. Pointers and spans in it must stay
// valid until Render returns.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"

namespace clay::render {

class Material;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = -1;  // -1: every sub-mesh with this material
  const Material* material = nullptr;
  glm::mat4 world{1};
  int layer = 0;  // 0..31, tested against each camera's layer mask
  /// Skinned meshes: one matrix a bone, mapping the bind pose to the item's own space
  /// (inverse(root world) * bone world * inverse bind pose); `world` then places the item.
  std::span<const glm::mat4> bones;
  /// One weight a blend shape of the mesh, 0 to 100.
  std::span<const float> blendWeights;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Does not move: its shadow is drawn once into a cached map, redrawn only when the static casters,
  /// their places or the light change. Furniture and rooms; not characters.
  bool staticShadow = false;
  /// Transparent items draw in increasing order, and far to near within one order (canvas order).
  int sortOrder = 0;
  /// Local bounds for culling, when the mesh's own do not hold (a skinned pose reaching out).
  std::optional<Bounds> bounds;
};

struct ParticleDraw {
  const ParticleBatch* batch = nullptr;
  const Material* material = nullptr;
  int layer = 0;
  int sortOrder = 0;
};

/// The one directional light and the ambient of the clay look. The colours are linear.
struct Light {
  glm::vec3 direction = glm::normalize(glm::vec3(0.42f, 0.84f, -0.42f));  // towards the light
  glm::vec3 key{0.50f, 0.46f, 0.36f};
  glm::vec3 sky{0.63f, 0.62f, 0.70f};
  glm::vec3 ground{0.58f, 0.47f, 0.42f};
  glm::vec3 rim{1.0f, 0.95f, 0.88f};
  bool shadows = true;
  /// The sphere the shadow map covers; a radius of 0 fits it to the shadow casters.
  glm::vec3 shadowCenter{0};
  float shadowRadius = 0;
};

struct Frame {
  std::vector<Camera> cameras;
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
  Light light;
  /// Scaled game seconds when the frame was gathered; shaders that move on their own read it (uTime).
  float time = 0;

  void Clear() {
    cameras.clear();
    items.clear();
    particles.clear();
  }
};

struct FrameStats {
  // Drawing states (program, blending, culling, vertex layout, kinds of textures, target formats) met
  // for the first time, for which the graphics library may build code of its own while the frame waits.
  int statesMet = 0;
  double statesMetMs = 0;    // the drawing thread's time in those draws
  std::string slowestState;  // the slowest of them, described
  double slowestStateMs = 0;
  // The frame's slowest draw call on the drawing thread, described where it took 5 ms or more.
  std::string slowestDraw;
  double slowestDrawMs = 0;
  int drawCalls = 0;        // every draw call of the frame: shadow, cameras and post passes
  int shadowDrawCalls = 0;  // of which the shadow map's
  float shadowTexel = 0;    // the side of one of the shadow map's texels across the light, in metres
  int64_t triangles = 0;    // triangles submitted by cameras (not the shadow map)
  int itemsDrawn = 0;       // items that survived culling, summed over cameras
  int itemsCulled = 0;
  int itemsRejected = 0;  // items skipped for bad input (logged)
  int programsBuilt = 0;  // shader programs compiled for this frame (each the first of its variant)
  int buffersMade = 0;    // off-screen buffers made for a target drawn the first time or at a new size
};

}  // namespace clay::render
