#pragma once
// Fitting a game's perspective camera to what it must show, on any screen shape and on either half of the
// split screen: the camera keeps its turn, lens and viewport and moves along its own axes until every
// given point lies inside the part of its picture that reaches the screen, clear of the margins kept
// for the display's bars. A camera whose viewport hangs half off the screen (the split screen's halves)
// shows only part of its picture, off its centre; the fit aims at that part.
#include <glm/glm.hpp>

#include <vector>

namespace clay {
class Camera;
}

namespace Pantrovia::LittleGame {

/// Shares of the visible picture kept free at its left, right, bottom and top (the camera's own image).
struct FitMargins {
  float left = 0, right = 0, bottom = 0, top = 0;
};

/// Moves `camera` so all `points` show within its visible picture less `margins`; nothing for an
/// orthographic camera or no points.
void FitCameraToPoints(clay::Camera& camera, const std::vector<glm::vec3>& points, FitMargins margins = {});

}  // namespace Pantrovia::LittleGame
