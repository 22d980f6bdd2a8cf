#pragma once
// Internal: issues the draw calls of one pass. A batch is one mesh range with one material, drawn for
// one or more instances whose world rows sit in the shared instance buffer; deformed items (skinned or
// morphing) are batches of one carrying their bones and weights.
#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/render/draw_states.h"
#include "engine/render/mesh.h"

namespace clay::render {

class Material;
class Program;
class ShaderLibrary;
class ShadowMap;
struct Light;
struct DrawItem;

struct PassUniforms {
  glm::mat4 viewProjection{1};
  glm::vec3 eye{0};
  const Light* light = nullptr;
  const ShadowMap* shadow = nullptr;  // null: no shadows this frame
  bool depthOnly = false;
  /// The frame's scaled game time in seconds, for shaders that move on their own.
  float time = 0;
  TargetKind target = TargetKind::ColorDepth;
};

struct Batch {
  Program* program = nullptr;
  const Material* material = nullptr;  // null in the depth pass
  const Mesh* mesh = nullptr;
  Mesh::Range range;
  bool mirrored = false;
  bool receiveShadows = true;
  const DrawItem* deformed = nullptr;  // bones and blend weights come from here
  unsigned deformedBuffer = 0;         // deformed on the CPU: position and normal come from here
  size_t deformedOffset = 0;
  int instances = 0;
  size_t instanceOffset = 0;  // bytes into the instance buffer
  // Set where the camera sees only some parts of a sub-mesh cut into parts (Mesh::Parts): the runs of
  // them it sees, in the mesh's order, drawn instead of `range`; none at all when it sees no part.
  bool inPieces = false;
  std::vector<Mesh::Range> pieces;
};

class BatchDrawer {
 public:
  BatchDrawer();
  ~BatchDrawer();
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;

  /// Uploads the pass's instance rows (three vec4 rows an instance) and starts a pass.
  void Begin(const PassUniforms& pass, std::span<const glm::vec4> instanceRows);
  void Draw(const Batch& batch);
  /// Draws `quads` quads of the bound particle vertex array, both faces, with the material.
  void DrawQuads(Program& program, const Material& material, unsigned vertexArray, int quads);

  unsigned WhiteTexture() const { return _white; }
  /// Where draws count the states they meet first; may be null.
  DrawStates* states = nullptr;
  int drawCalls = 0;
  int64_t triangles = 0;
  /// A pass is handed over (flushed) each time this many triangles have been drawn since its start or
  /// the last hand-over; 0: never, the pass goes at its end.
  int64_t submitEveryTriangles = 0;
  /// At most this many parts handed over are being filled at once: a hand-over first waits for the part
  /// this many before it. The software rasteriser keeps what it allocated for the most parts it ever held
  /// at once, so parts piling up behind its threads slowed on a busy machine grew its memory with each new
  /// record of lag (by up to 15 MiB over twenty restaurant days).
  static constexpr size_t kPartsInFlight = 4;

 private:
  void UsePass(Program& program);
  void BindMaterial(Program& program, const Material& material);
  void SetDeformation(Program& program, const Mesh& mesh, const DrawItem& item);
  /// The state a draw with `program` and `material` (null: none) meets, of a mesh with `layout`.
  StateKey KeyOf(Program& program, const Material* material, unsigned layout) const;
  /// Counts a draw's triangles towards the next hand-over, and hands the pass over when they are due.
  void Submitted(int64_t drawn);

  PassUniforms _pass;
  uint64_t _passStamp = 0;
  int64_t _sinceSubmit = 0;          // triangles drawn since the pass began or was last handed over
  std::deque<void*> _partsInFlight;  // a fence after each part handed over, oldest first
  unsigned _instanceBuffer = 0, _white = 0;
  Program* _program = nullptr;
  const Material* _material = nullptr;
};

}  // namespace clay::render
