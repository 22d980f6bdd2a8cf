#pragma once
// Pins a picture of the screen canvas to a point of the world: each frame it stands where the main
// camera sees the point and takes the point's scale, so a title drawn on the canvas pops and scrolls
// with the scene it belongs to. Its rectangle is anchored at the canvas's centre.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

class WorldAnchor : public clay::Component {
 public:
  clay::Ref<clay::Transform> Target;
  /// Takes the target's scale as its own.
  bool copyScale = true;
  /// Added to the target's position, in world units: a point above it (a table's top over its foot).
  glm::vec3 offset{0};

  void LateUpdate() override;
};

BOOST_DESCRIBE_STRUCT(WorldAnchor, (clay::Component), (Target, copyScale, offset))

}  // namespace Pantrovia
