#include "hands/clean_hands.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_spots.h"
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

std::vector<glm::vec3> CleanSpots(CleanStepControlBase& step) { return DirtSpots(step); }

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
