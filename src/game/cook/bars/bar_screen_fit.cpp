#include "game/cook/bars/bar_screen_fit.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"

namespace Pantrovia::Cook {

void BarScreenFit::Apply(clay::Transform& bar, const clay::RectTransform& done,
                         const std::vector<const clay::RectTransform*>& parts, const clay::Camera& camera) {
  if (camera.orthographic) return;
  float screenH = float(clay::Screen::Height()), screenW = float(clay::Screen::Width());
  const clay::Transform& eye = camera.GetTransform();
  float depth = glm::dot(bar.Position() - eye.Position(), eye.Forward());
  if (depth <= camera.nearClip || screenH <= 0) return;
  if (depth * kDepthShare > camera.nearClip) {
    bar.SetPosition(eye.Position() + (bar.Position() - eye.Position()) * kDepthShare);
    depth *= kDepthShare;
  }
  // World units one pixel spans at the bar's depth.
  float perPixel = 2 * depth * std::tan(glm::radians(camera.fieldOfView) / 2) / screenH;

  // The button's height in the world without the pulse of its body: its rectangle through the scale of
  // the canvas that holds it. The button's parent body is what pulses, so leave that out.
  const clay::Transform* body = done.Parent();
  const clay::Transform* holder = body ? body->Parent() : nullptr;
  float unit = holder ? holder->LossyScale().y : bar.LossyScale().y;
  float world = done.SizeDelta().y * std::abs(unit);
  if (world > 0) {
    float wanted = kDoneShare * screenH * perPixel;
    bar.SetLocalScale(bar.LocalScale() * (wanted / world));
  }

  // Where the bar shows now, in pixels from the bottom left, and how far it must slide to show whole.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto* part : parts)
    for (const glm::vec3& corner : part->WorldCorners()) {
      glm::vec3 s = camera.WorldToScreenPoint(corner);
      lo = glm::min(lo, glm::vec2(s));
      hi = glm::max(hi, glm::vec2(s));
    }
  if (lo.x > hi.x) return;
  float edge = kEdgeShare * screenH;
  auto slide = [edge](float low, float high, float size) {
    if (high - low > size - 2 * edge) return (size - low - high) / 2;  // wider than the screen: centre it
    if (low < edge) return edge - low;
    if (high > size - edge) return size - edge - high;
    return 0.0f;
  };
  glm::vec2 shift(slide(lo.x, hi.x, screenW), slide(lo.y, hi.y, screenH));
  if (shift == glm::vec2(0)) return;
  bar.SetPosition(bar.Position() + (eye.Right() * shift.x + eye.Up() * shift.y) * perPixel);
}

}  // namespace Pantrovia::Cook
