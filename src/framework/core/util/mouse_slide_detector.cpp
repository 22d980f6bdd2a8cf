/*
 * Start stores the pointer and the wanted angle, Stop measures the move since then, and Judge
 * tests its length and angle without touching any state.
 */
#include "framework/core/util/mouse_slide_detector.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace Tovaro::Orn {
namespace {
constexpr float kDegrees = 57.29577951308232f;
}

void MouseSlideDetector::Start(glm::vec3 direction) {
  _startMouse = clay::Input::MousePosition();
  glm::vec2 d(direction);
  float len = glm::length(d);
  // A zero direction is not divided; its angle becomes 0, which points right.
  if (len > 0) d /= len;
  _dirAngle = std::atan2(d.y, d.x) * kDegrees;
  _started = true;
}

bool MouseSlideDetector::Stop() {
  _started = false;
  glm::vec2 d = clay::Input::MousePosition() - _startMouse;
  return Judge(d, float(clay::Screen::Width()), float(clay::Screen::Height()));
}

bool MouseSlideDetector::Judge(glm::vec2 d, float width, float height) const {
  float a = std::atan2(d.y, d.x);
  float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
  // Half the screen's extent along the slide: the distance from the centre to the border that way.
  float extent = s * width < c * height ? width / c : height / s;
  // A level slide on a 1920 by 1080 screen has reference 960, so at fraction 0.1 it must cover 96
  // pixels.
  float reference = extent / 2;
  if (glm::length(d) < reference * MinSlideLength) return false;
  // Angles of 170 and -170 differ by 340, which folds to 20.
  float diff = std::fmod(std::fabs(a * kDegrees - _dirAngle), 360.0f);
  if (diff > 180) diff = 360 - diff;
  return diff < AngleTolerance;
}

}  // namespace Tovaro::Orn
