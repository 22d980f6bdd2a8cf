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
};

}  // namespace Pantrovia::Cook
