#include "game/littlegame/effects/camera_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

void FitCameraToPoints(clay::Camera& camera, const std::vector<glm::vec3>& points, FitMargins margins) {
  if (points.empty()) return;
  float w = float(std::max(1, clay::Screen::Width())), h = float(std::max(1, clay::Screen::Height()));
  // A viewport that reaches past the screen is clipped to it, and the picture fills what is left.
  glm::vec4 vp = camera.viewport;
  float vl = std::clamp(vp.x, 0.f, 1.f), vr = std::clamp(vp.x + vp.z, 0.f, 1.f);
  float vb = std::clamp(vp.y, 0.f, 1.f), vt = std::clamp(vp.y + vp.w, 0.f, 1.f);
  if (vr <= vl || vt <= vb) return;
  float aspect = ((vr - vl) * w) / ((vt - vb) * h);
  // A screen narrower than the scenes' shape widens the view (Camera::KeepWidthAspect).
  float keep = clay::Camera::KeepWidthAspect();
  float widen = keep > 0 && aspect < keep ? keep / aspect : 1.f;
  // The picture less its margins, in its own 0..1 across and up.
  float u0 = margins.left, u1 = 1 - margins.right, v0 = margins.bottom, v1 = 1 - margins.top;
  if (u1 <= u0 || v1 <= v0) return;
  // The visible part from the camera's axis, for a lens of unit slope (or an orthographic size of 1).
  float x0 = (2 * u0 - 1) * aspect, x1 = (2 * u1 - 1) * aspect, y0 = 2 * v0 - 1, y1 = 2 * v1 - 1;
  float cx = (x0 + x1) / 2, hx = std::max(1e-4f, (x1 - x0) / 2);
  float cy = (y0 + y1) / 2, hy = std::max(1e-4f, (y1 - y0) / 2);
  clay::Transform& t = camera.GetTransform();
  glm::vec3 right = t.Right(), up = t.Up(), forward = t.Forward();
  glm::vec3 centre(0);
  for (glm::vec3 p : points) centre += p;
  centre /= float(points.size());
  if (camera.orthographic) {
    // The size that holds every point across and up, and the camera moved sideways to centre them in
    // the visible part, at the depth it stands.
    float lo = 1e9f, hi = -1e9f, bottom = 1e9f, top = -1e9f;
    for (glm::vec3 p : points) {
      glm::vec3 d = p - centre;
      lo = std::min(lo, glm::dot(d, right)), hi = std::max(hi, glm::dot(d, right));
      bottom = std::min(bottom, glm::dot(d, up)), top = std::max(top, glm::dot(d, up));
    }
    float size = std::max({(hi - lo) / 2 / hx, (top - bottom) / 2 / hy, 1e-3f});
    float depth = glm::dot(t.Position() - centre, forward);
    t.SetPosition(centre + forward * depth + right * ((lo + hi) / 2 - cx * size) +
                  up * ((bottom + top) / 2 - cy * size));
    camera.orthographicSize = size / widen;
    return;
  }
  float slope = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * widen;
  cx *= slope, hx *= slope, cy *= slope, hy *= slope;
  // Each point needs the camera this far behind the centre to fall within the visible part.
  float distance = 0;
  for (glm::vec3 p : points) {
    glm::vec3 d = p - centre;
    float x = glm::dot(d, right), y = glm::dot(d, up), z = glm::dot(d, forward);
    distance = std::max({distance, std::abs(x - cx * z) / hx - z, std::abs(y - cy * z) / hy - z});
  }
  t.SetPosition(centre - forward * distance - right * (cx * distance) - up * (cy * distance));
}

}  // namespace Pantrovia::LittleGame
