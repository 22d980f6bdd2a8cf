#pragma once
// Adds every canvas to a frame: one draw item for each run of graphics that share a texture, plus the
// items of models among the widgets, in canvas order. An overlay canvas gets an orthographic camera of
// its own, drawn after all 3D cameras; camera and world canvases are drawn by the scene's cameras (keep
// the UI's layer out of the 3D cameras' masks).
//
// Call Collect on the drawing thread each frame after the scene's own items are in the frame; the meshes
// and materials it makes stay valid until the next Collect.
#include <memory>
#include <vector>

#include "engine/render/frame.h"

namespace clay {

class Object;
struct WarmUpSet;

/// Adds what the graphics of one object of a template tree draw to a warm-up set: a quad of a canvas
/// run's layout with each graphic's material and picture, a kind of either once per drawing device.
void AddCanvasToWarmUp(const Object& object, WarmUpSet& out);

namespace render {
class Material;
class Mesh;
}  // namespace render

class CanvasRenderer {
 public:
  /// Overlay cameras draw at this depth plus their canvas's sort order, after every 3D camera.
  static constexpr float kOverlayDepth = 1e6f;
  /// Overlay canvases are drawn far from the scene, each in a slab of its own, so no other camera sees
  /// them and their cameras see nothing else.
  static constexpr float kOverlaySpacing = 20000;
  static constexpr float kOverlayReach = 5000;  // the slab's depth on either side of the canvas
  /// Debug labels draw over everything, on a layer of their own.
  static constexpr float kDebugDepth = 2e6f;
  static constexpr int kDebugLayer = 31;
  /// Items of one canvas are ordered within this many sort steps.
  static constexpr int kSortStride = 1 << 16;

  CanvasRenderer();
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  /// Lays out every canvas and adds it to `frame`. Without `screen` (only texture cameras draw) overlay
  /// canvases and debug labels are left out.
  void Collect(render::Frame& frame, bool screen = true);
  /// Lets go of the materials (and so the textures) the last Collect copied, once its frame is drawn.
  void Forget();
  /// Draw items the last Collect made for runs of graphics (one draw call each).
  int RunCount() const { return _used; }
  /// Graphics the last Collect drew.
  int GraphicCount() const { return _graphics; }

 private:
  struct Slot {
    std::shared_ptr<render::Mesh> mesh;
    std::shared_ptr<render::Material> material;
  };
  Slot& NextSlot();
  void AddDebugLabels(render::Frame& frame, int slabIndex);

  std::vector<Slot> _slots;
  std::vector<std::unique_ptr<render::ParticleBatch>> _particleCopies;
  int _copiesUsed = 0;
  int _used = 0;
  int _graphics = 0;
};

}  // namespace clay
