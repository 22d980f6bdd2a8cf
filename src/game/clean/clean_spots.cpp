/*
 * Gathers world points of the dirt by testing with dynamic_cast which task it was given. Plates
 * and water return early; the floor adds its trash and then goes on to the canvas branch, so its
 * list can hold trash followed by grid points.
 */
#include "game/clean/clean_spots.h"

#include "engine/scene/transform.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_steps.h"

namespace Pantrovia::Clean {

std::vector<glm::vec3> DirtSpots(CleanStepControlBase& step) {
  std::vector<glm::vec3> out;
  if (dynamic_cast<CleanPlateStepControl*>(&step)) {
    for (auto& s : step.Stains())
      if (s) out.push_back(s->Position());
    return out;
  }
  if (auto* water = dynamic_cast<CleanWaterStepControl*>(&step)) {
    // A wiped puddle stays in the list at scale zero, so its scale tells that it is gone.
    for (auto& p : water->Stains())
      if (p && p->LocalScale().x > 0.01f) out.push_back(p->Position());
    return out;
  }
  if (auto* floor = dynamic_cast<CleanFloorStepControl*>(&step))
    for (auto& t : floor->Trash())
      if (t && t->LocalScale().x > 0.01f) out.push_back(t->Position());
  if (auto* canvas = dynamic_cast<CleanCanvasStepBase*>(&step);
      canvas && canvas->Canvas() && canvas->Canvas()->StainPanel) {
    auto& panel = canvas->Canvas()->StainPanel->GetTransform();
    // The window's pane stands upright; the other panels lie flat.
    bool upright = dynamic_cast<CleanWindowStepControl*>(&step) != nullptr;
    // Three rows of four give 12 points in the panel's local space, so they follow its pose.
    for (float v : {-.3f, 0.f, .3f})
      for (float u : {-.35f, -.12f, .12f, .35f})
        out.push_back(panel.TransformPoint(upright ? glm::vec3(u, v, 0) : glm::vec3(u, 0, v)));
  }
  return out;
}

}  // namespace Pantrovia::Clean
