#include "game/cook/bars/bar_screen_fit.h"

#include <glm/geometric.hpp>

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
  if (depth * kDepthShare > camera.nearClip)
    bar.SetPosition(eye.Position() + (bar.Position() - eye.Position()) * kDepthShare);
  // World units one pixel spans at the bar's depth, as the camera draws (a narrow screen widens its view).
  constexpr float kProbe = 0.01f;
  float probe = std::abs(camera.WorldToScreenPoint(bar.Position() + eye.Up() * kProbe).y -
                         camera.WorldToScreenPoint(bar.Position()).y);
  if (probe <= 0) return;
  float perPixel = kProbe / probe;

  // Where the bar shows now, in pixels from the bottom left.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto* part : parts)
    for (const glm::vec3& corner : part->WorldCorners()) {
      glm::vec3 s = camera.WorldToScreenPoint(corner);
      lo = glm::min(lo, glm::vec2(s));
      hi = glm::max(hi, glm::vec2(s));
    }
  if (lo.x > hi.x) return;

  // The button's height in the world without the pulse of its body: its rectangle through the scale of
  // the canvas that holds it. The button's parent body is what pulses, so leave that out.
  const clay::Transform* body = done.Parent();
  const clay::Transform* holder = body ? body->Parent() : nullptr;
  float unit = holder ? holder->LossyScale().y : bar.LossyScale().y;
  float world = done.SizeDelta().y * std::abs(unit);
  if (world <= 0) return;
  float ratio = kDoneShare * screenH * perPixel / world;

  // It grows away from its station: the side facing the middle of the screen, where the station stands,
  // keeps its place, so a larger bar covers nothing more of the station than the smaller one did. Where
  // a narrow screen leaves too little room on the outer side, it grows less, down to the least size a
  // finger needs, rather than slide in over the station.
  float edge = kEdgeShare * screenH;
  bool leftHalf = (lo.x + hi.x) / 2 < screenW / 2;
  glm::vec2 pivot(leftHalf ? hi.x : lo.x, (lo.y + hi.y) / 2);
  float outer = leftHalf ? pivot.x - lo.x : hi.x - pivot.x;
  float room = leftHalf ? pivot.x - edge : screenW - edge - pivot.x;
  if (outer > 0 && room > 0 && outer * ratio > room)
    ratio = std::max(room / outer, kLeastDoneShare * screenH * perPixel / world);
  bar.SetLocalScale(bar.LocalScale() * ratio);
  glm::vec2 origin(camera.WorldToScreenPoint(bar.Position()));
  glm::vec2 shift = (pivot - origin) * (1 - ratio);
  lo = origin + (lo - origin) * ratio + shift;
  hi = origin + (hi - origin) * ratio + shift;

  // Then it slides in as far as a narrow screen needs to show all of it.
  auto slide = [edge](float low, float high, float size) {
    if (high - low > size - 2 * edge) return (size - low - high) / 2;  // wider than the screen: centre it
    if (low < edge) return edge - low;
    if (high > size - edge) return size - edge - high;
    return 0.0f;
  };
  shift += glm::vec2(slide(lo.x, hi.x, screenW), slide(lo.y, hi.y, screenH));
  if (shift == glm::vec2(0)) return;
  bar.SetPosition(bar.Position() + (eye.Right() * shift.x + eye.Up() * shift.y) * perPixel);
}

}  // namespace Pantrovia::Cook
