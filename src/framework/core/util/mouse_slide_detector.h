#pragma once
// Tells whether the pointer slid in a given direction between Start and Stop: far enough (a fraction of
// the distance from the screen's centre to its border along the slide) and within an angle of it.
#include <glm/glm.hpp>

namespace Tovaro::Orn {

class MouseSlideDetector {
 public:
  /// Degrees either side of the wanted direction.
  float AngleTolerance = 45;
  /// Fraction of the centre-to-border distance along the slide.
  float MinSlideLength = 0.1f;

  bool Started() const { return _started; }
  /// Remembers the pointer and the wanted direction (x, y; z is ignored).
  void Start(glm::vec3 direction);
  /// Whether the pointer's move since Start was a slide in the direction; always back to idle.
  bool Stop();
  /// The same test for a move `d` on a screen of `width` by `height` pixels.
  bool Judge(glm::vec2 d, float width, float height) const;

 private:
  glm::vec2 _startMouse{0};
  float _dirAngle = 0;
  bool _started = false;
};

}  // namespace Tovaro::Orn
