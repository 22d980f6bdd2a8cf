#pragma once
// Keeps a picture or a model of the front end gently alive: it bobs, sways, turns or breathes in a loop
// from the moment it starts, so no screen stands still while the player looks at it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace Pantrovia {

class IdleMotion : public clay::Component {
 public:
  /// Local offset reached and returned from each period (0: no bob).
  glm::vec3 bob{0};
  /// Degrees about each local axis swung to and back (a sway), or turned each period with `turn`.
  glm::vec3 sway{0};
  bool turn = false;
  /// Extra scale reached and returned from (0.05 breathes by 5%).
  float pulse = 0;
  float period = 1;
  /// Seconds before the loop begins, so neighbours do not move in step.
  float delay = 0;

  void Start() override;
};

BOOST_DESCRIBE_STRUCT(IdleMotion, (clay::Component), (bob, sway, turn, pulse, period, delay))

}  // namespace Pantrovia
