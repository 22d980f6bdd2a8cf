#pragma once
// Touches on the UI: one pointer raycaster over every canvas. A graphic is hit when the touch falls
// inside its rectangle (and its own shape test), inside every mask above it, with raycastTarget on and
// no canvas group above blocking. Hits carry the canvas's camera depth, sort order and draw order, so the
// event system puts the topmost first and lets the UI block the 3D world.
#include <vector>

#include "engine/input/pointer_hit.h"
#include "engine/input/touch_targets.h"

namespace clay {

class GraphicRaycaster : public IPointerRaycaster {
 public:
  /// The one the UI installs into the event system.
  static GraphicRaycaster& Instance();

  void RaycastPointer(glm::vec2 screen, std::vector<PointerHit>& hits) override;

  /// What every canvas would take a touch on, topmost first.
  static std::vector<PointerHit> RaycastAll(glm::vec2 screen);
  /// The screen rectangles of everything on a canvas that takes touches (for the driver's targets).
  static void ReportTargets(std::vector<TouchTarget>& out);
};

/// Canvases join the frame loop: after LateUpdate every canvas is laid out, every drawn frame draws
/// them (models and particles on a canvas are drawn by it, in its order, not by the scene), and touches
/// reach the UI through GraphicRaycaster. Idempotent; call again after EventSystem::Reset.
void InstallUI();

}  // namespace clay
