#include "clean_player.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_steps.h"
#include "game/clean/clean_tool.h"

namespace Pantrovia::Drive {
namespace {

using namespace Pantrovia::Clean;

/// A world point in screen pixels from the top left, as the main camera shows it.
glm::ivec2 Screen(glm::vec3 world) {
  glm::vec3 p = clay::Camera::Main()->WorldToScreenPoint(world);
  return {int(std::lround(p.x)), int(std::lround(clay::Screen::Height() - p.y))};
}

/// Picks the tool up and rubs it in small spirals around each of `points`, `rounds` times each.
void Rub(PlayerContext& c, CleanTool& tool, const std::vector<glm::vec3>& points, int rounds, float radius) {
  glm::ivec2 grab = Screen(tool.GetTransform().Position());
  c.Down(0, grab.x, grab.y);
  c.Step(2);
  glm::ivec2 last = grab;
  for (glm::vec3 p : points) {
    // The finger goes where it brings the tool's tip over the point.
    c.Move(0, last.x, last.y);
    c.Step(1);
    if (!tool.RayPoint) break;
    glm::ivec2 offset = Screen(tool.RayPoint->Position()) - last;
    glm::ivec2 centre = Screen(p) - offset;
    for (int k = 0; k < rounds * 12; ++k) {
      float a = float(k) * 0.5236f;
      float r = radius * (0.3f + 0.7f * float(k % 12) / 11.f);
      last = centre + glm::ivec2(int(std::cos(a) * r), int(std::sin(a) * r));
      c.Move(0, last.x, last.y);
      c.Step(1);
    }
  }
  c.Up(0, last.x, last.y);
  c.Step(3);
}

/// Where a task's dirt lies, as the player sees it: the plate's stains, the puddles, the trash, and a
/// grid over a stained panel.
std::vector<glm::vec3> Spots(CleanStepControlBase& step) {
  std::vector<glm::vec3> out;
  if (dynamic_cast<CleanPlateStepControl*>(&step)) {
    for (auto& s : step.Stains())
      if (s) out.push_back(s->Position());
    return out;
  }
  if (auto* water = dynamic_cast<CleanWaterStepControl*>(&step)) {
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
    for (float v : {-.3f, 0.f, .3f})
      for (float u : {-.35f, -.12f, .12f, .35f})
        out.push_back(panel.TransformPoint(upright ? glm::vec3(u, v, 0) : glm::vec3(u, 0, v)));
  }
  return out;
}

}  // namespace

void WorkCleaning(PlayerContext& c, CleanManager& clean) {
  if (auto self = c.TargetEnding("Choose/Self")) {
    c.Tap(self->Center(), 30);
    return;
  }
  CleanStepControlBase* step = clean.CurrentStep();
  CleanTool* tool = step ? step->StepCleanTool.Get() : nullptr;
  if (!tool || !tool->GetObject().ActiveInHierarchy() || !tool->Gesture().Enabled() || step->IsReported()) {
    c.Step(5);
    return;
  }
  if (auto* plates = dynamic_cast<CleanPlateStepControl*>(step); plates && !plates->IsPlateReady()) {
    c.Step(5);
    return;
  }
  std::vector<glm::vec3> spots = Spots(*step);
  if (spots.empty()) {
    c.Step(10);
    return;
  }
  // Small circles over puddles and trash, wide ones over stained panels.
  bool wide = dynamic_cast<CleanCanvasStepBase*>(step) && static_cast<CleanCanvasStepBase*>(step)->Canvas();
  float radius = dynamic_cast<CleanPlateStepControl*>(step)   ? 26.f
                 : dynamic_cast<CleanWaterStepControl*>(step) ? 30.f
                 : wide                                       ? 70.f
                                                              : 14.f;
  Rub(c, *tool, spots, 2, radius);
  c.Step(30);
}

}  // namespace Pantrovia::Drive
