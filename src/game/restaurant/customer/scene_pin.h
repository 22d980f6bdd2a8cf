#pragma once
// Keeps a picture of the restaurant's interface by a point of the room as the room's camera sees it now.
// Every frame, once the camera, the tweens and the animation have moved, the picture is placed so that a
// point of its own (a bubble's tail end) lies where the camera sees `lift` above the target, `rise` canvas
// units higher. A bubble then grows out of its guest's head as its scale grows, and stays on the head
// while the camera swings to a table and back.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

class ScenePin : public clay::Component {
 public:
  clay::Ref<clay::Transform> Target;
  /// World units added to the target's position.
  glm::vec3 lift{0};
  /// The picture's own point set on the target, in its own units from its pivot.
  glm::vec2 tip{0};
  /// Canvas units above the target's point, for a label that climbs away from it.
  glm::vec2 rise{0};
  /// A picture the point would push past the screen's edge stays wholly on it, beside the point: a
  /// guest at the room's edge keeps a bubble a child can see.
  bool keepOnScreen = true;

  /// Puts the picture where the camera sees the target now.
  void Place();
  void LateUpdate() override { Place(); }

  /// Pins `picture` to `lift` above `target` with its point `tip` (adding a pin when it has none, and
  /// starting from no rise) and places it at once; a null target unpins it where it stands.
  static ScenePin* Pin(clay::Object& picture, clay::Transform* target, glm::vec3 lift, glm::vec2 tip);
  /// Where a picture's tail ends, in its own units: its sprite's pivot over its rectangle (the bubbles'
  /// art sets the pivot on the tail's point), or its own pivot when it draws no sprite.
  static glm::vec2 TailOf(clay::Object& picture);

  BOOST_DESCRIBE_CLASS(ScenePin, (clay::Component), (Target, lift, tip, rise, keepOnScreen), (), ())

 private:
  void KeepOnScreen();
};

}  // namespace Pantrovia
