#pragma once
// A dial stands on a small world canvas beside its station, so its size on the screen followed the
// station's distance from the camera: the board's Done button came out twice as large as the iron plate's
// and the fryer's, whose dials were small strips. The fit gives every dial the board's size on the screen
// (its Done button a set share of the screen's height), growing away from its station; draws it in front
// of the station's models, which hid a larger dial's button; and, when a narrow screen would cut it,
// slides it in along the camera's own axes until all of it shows.
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia::Cook {

struct BarScreenFit {
  /// The share of the screen's height the Done button takes: the board's size, well above a fingertip.
  static constexpr float kDoneShare = 0.13f;
  /// The least share it is given where a narrow screen has little room beside the station.
  static constexpr float kLeastDoneShare = 0.095f;
  /// The bar is drawn at this share of its point's distance from the camera, on the same line of sight,
  /// so it shows where it did but in front of the station's tall things (a fryer, a pot's rim).
  static constexpr float kDepthShare = 0.7f;
  /// The gap kept between the bar and the screen's edge, as a share of the screen's height.
  static constexpr float kEdgeShare = 0.015f;

  /// Draws `bar` nearer the camera on its line of sight, scales it so that `done` (not counting its own
  /// pulse) is `kDoneShare` of the screen's height as `camera` sees it, then moves it so that every rectangle
  /// of `parts` lies on the screen.
  static void Apply(clay::Transform& bar, const clay::RectTransform& done,
                    const std::vector<const clay::RectTransform*>& parts, const clay::Camera& camera);
};

}  // namespace Pantrovia::Cook
