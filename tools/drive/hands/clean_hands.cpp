#include "hands/clean_hands.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_steps.h"
#include "game/clean/clean_tool.h"

namespace Pantrovia::Drive {
namespace {

using namespace Pantrovia::Clean;

/// A world point in screen pixels from the top left, as the main camera shows it.
Point Screen(glm::vec3 world) {
  glm::vec3 p = clay::Camera::Main()->WorldToScreenPoint(world);
  return {int(std::lround(p.x)), int(std::lround(clay::Screen::Height() - p.y))};
}

}  // namespace

std::vector<glm::vec3> CleanSpots(CleanStepControlBase& step) {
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

void RubWithTool(Hands& hands, CleanTool& tool, const std::vector<glm::vec3>& points, int rounds,
                 float radius) {
  Point grab = Screen(tool.GetTransform().Position());
  hands.Down(grab);
  hands.Step(2);
  Point last = grab;
  for (glm::vec3 p : points) {
    // The finger goes where it brings the tool's tip over the point.
    hands.Move(last);
    hands.Step(1);
    if (!tool.RayPoint) break;
    Point tip = Screen(tool.RayPoint->Position()), at = Screen(p);
    Point centre{at.first - (tip.first - last.first), at.second - (tip.second - last.second)};
    for (int k = 0; k < rounds * 12; ++k) {
      float a = float(k) * 0.5236f;
      float r = radius * (0.3f + 0.7f * float(k % 12) / 11.f);
      last = {centre.first + int(std::cos(a) * r), centre.second + int(std::sin(a) * r)};
      hands.Move(last);
      hands.Step(1);
    }
  }
  hands.Up(last);
  hands.Step(3);
}

}  // namespace Pantrovia::Drive
