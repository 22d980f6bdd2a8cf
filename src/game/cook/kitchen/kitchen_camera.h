#pragma once
// The kitchen's moves of the scene's main camera: tweened to a pose (the shortest turn, a straight line),
// or to a station's row point. A new move kills the running ones without completing them, so their
// callbacks do not run.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace Pantrovia::Cook {

struct KitchenCamera {
  /// The scene's main camera, or null.
  static clay::Camera* Main();
  /// Stops the main camera's moves where they are.
  static void Kill();
  /// Moves the main camera to a world pose in `duration`, then `done` (when the move is not killed first).
  static void MoveToPoint(glm::vec3 position, glm::quat rotation, float duration, std::function<void()> done);
  static bool IsMoving();

  /// A camera pose.
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  /// Where a camera pose looking at `subject` stands on the present screen. A screen narrower than the
  /// scenes are made for sees as much across as that shape (Camera::KeepWidthAspect), which leaves bare
  /// worktop above and below a station; the pose comes nearer along its view so as to take back `share`
  /// of that widening (on a log scale: 0 keeps the pose, 1 sees as much up and down as the made-for
  /// shape), then turns up about its own right by `lift` of the angle the extra height adds below the
  /// view's middle, so that much of it shows above instead (1: the lowest line of sight is the made-for
  /// view's, and no more worktop shows below the subject than there). Turning, not rising, keeps what
  /// stands in front of what as the made-for view sees it. Elsewhere the pose is kept.
  static Pose FramedForScreen(glm::vec3 position, glm::quat rotation, glm::vec3 subject, float share,
                              float lift = 0);
  /// The same for a screen `aspect` wide (width over height), a made-for shape `keep` wide and a view
  /// `fieldOfView` degrees high on the made-for shape.
  static Pose FramedForAspect(glm::vec3 position, glm::quat rotation, glm::vec3 subject, float share,
                              float aspect, float keep, float lift = 0, float fieldOfView = 60);
};

}  // namespace Pantrovia::Cook
