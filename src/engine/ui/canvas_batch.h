#pragma once
// Turns one canvas into draw steps, in draw order: runs of graphics that share a texture and material
// become one mesh (one draw call), and things that draw themselves (models, particles) come in between.
// This half needs no drawing context; CanvasRenderer uploads the runs.
#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/ui/ui_mesh.h"

namespace clay {

namespace render {
class Material;
}
class Canvas;
class TexturePage;

struct CanvasStep {
  // A run of graphics: its mesh is in the space of the canvas's root.
  std::shared_ptr<TexturePage> page;
  std::shared_ptr<render::Material> material;  // the graphics' own, or null for the canvas's unlit one
  UIMesh mesh;
  int graphics = 0;
  // Or a model's or particle system's own items (world matrices already final).
  std::vector<render::DrawItem> items;
  std::vector<render::ParticleDraw> particles;

  bool IsRun() const { return graphics > 0; }
};

/// How far in front of a model (towards the camera) the canvas draws what comes after it, so a model
/// standing among widgets hides what is before it and is hidden by what is after.
inline constexpr float kCanvasModelGap = 1;

std::vector<CanvasStep> BuildCanvasSteps(Canvas& canvas);

}  // namespace clay
