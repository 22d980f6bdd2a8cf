#pragma once
// Fitting a game's camera to what it must show, on any screen shape and on either half of the split
// screen: the camera keeps its turn, lens and viewport and moves along its own axes (an orthographic one
// also takes the size it needs) until every given point lies inside its picture, clear of the margins
// kept for the display's bars. A viewport that hangs half off the screen (the split screen's halves) is
// clipped to it, and the picture fills the part that is left.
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
/// A whole screen's race bar runs along its top; each half's runs beside the middle line, the inner side
/// of its turned picture (the right of player one's, the left of player two's).
inline constexpr FitMargins kUnderTheBar{0.03f, 0.03f, 0.04f, 0.22f},
    kBesideBarOne{0.04f, 0.3f, 0.04f, 0.04f}, kBesideBarTwo{0.3f, 0.04f, 0.04f, 0.04f};
/// The margins of `playerCode`'s view: 0 the whole screen, 1 and 2 the halves.
inline constexpr FitMargins BarMargins(int playerCode) {
  return playerCode == 1 ? kBesideBarOne : playerCode == 2 ? kBesideBarTwo : kUnderTheBar;
}

/// Moves `camera` so all `points` show within its visible picture less `margins`: a perspective camera
/// backs off along its view, an orthographic one keeps its depth and takes the size they need.
void FitCameraToPoints(clay::Camera& camera, const std::vector<glm::vec3>& points, FitMargins margins = {});

}  // namespace Pantrovia::LittleGame
