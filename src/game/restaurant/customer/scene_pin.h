#pragma once
// Keeps a picture of the restaurant's interface by a point of the room as the room's camera sees it now.
// Every frame, once the camera, the tweens and the animation have moved, the picture is placed so that a
// point of its own (a bubble's tail end) lies where the camera sees `lift` above the target, `rise` canvas
// units higher. A bubble then grows out of its guest's head as its scale grows, and stays on the head
// while the camera swings to a table and back.
//
// Pictures that spread (the guests' order and reaction bubbles) keep clear of each other and of the other
// spreading guests' faces: where their places overlap, each is moved the least it takes, sideways or up,
// and keeps its tail nearer its own guest's head than any other.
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
  /// Whether the picture takes part in the spread (see above).
  bool spread = false;
  /// The picture's local scale once grown: the room a growing bubble takes is the room it will need.
  /// Zero: its scale now.
  glm::vec3 grownScale{0};
  /// A picture standing on another (a price label on its bubble) moves with that one's spread.
  clay::Ref<ScenePin> Follow;

  /// Puts the picture where the camera sees the target now.
  void Place();
  void LateUpdate() override { Place(); }

  /// Pins `picture` to `lift` above `target` with its point `tip` (adding a pin when it has none, and
  /// starting from no rise) and places it at once; a null target unpins it where it stands.
  static ScenePin* Pin(clay::Object& picture, clay::Transform* target, glm::vec3 lift, glm::vec2 tip);
  /// Where a picture's tail ends, in its own units: its sprite's pivot over its rectangle (the bubbles'
  /// art sets the pivot on the tail's point), or its own pivot when it draws no sprite.
  static glm::vec2 TailOf(clay::Object& picture);

  /// Where the spread has moved the picture from its own place, in world units.
  glm::vec3 SpreadOffset() const { return _spreadWorld; }

  void OnDisable() override { Unlist(); }
  void OnDestroy() override { Unlist(); }

  BOOST_DESCRIBE_CLASS(ScenePin, (clay::Component),
                       (Target, lift, tip, rise, keepOnScreen, spread, grownScale), (), ())

 private:
  struct Footprint;
  /// Places every spreading picture of the frame (see above).
  static void LayOut();
  void Unlist();
  /// Where the picture's pivot goes with no spread, in world units; false when it has no place now.
  bool Home(glm::vec3& pivot) const;
  /// The picture's rectangle, its tail's end and its guest's face as the spread sees them: in the root
  /// canvas's units, at its grown size.
  bool Measure(Footprint& out) const;
  void KeepOnScreen();

  glm::vec2 _spread{0};  // root canvas units
  glm::vec3 _spreadWorld{0};
  bool _listed = false;
  bool _laidOut = false;
};

}  // namespace Pantrovia
