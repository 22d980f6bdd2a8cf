#include "game/littlegame/effects/camera_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame {

void FitCameraToPoints(clay::Camera& camera, const std::vector<glm::vec3>& points, FitMargins margins) {
  if (camera.orthographic || points.empty()) return;
  float w = float(std::max(1, clay::Screen::Width())), h = float(std::max(1, clay::Screen::Height()));
  glm::vec4 vp = camera.viewport;
  if (vp.z <= 0 || vp.w <= 0) return;
  float aspect = (vp.z * w) / (vp.w * h);
  // A screen narrower than the scenes' shape widens the lens (Camera::KeepWidthAspect).
  float keep = clay::Camera::KeepWidthAspect();
  float widen = keep > 0 && aspect < keep ? keep / aspect : 1.f;
  float ty = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * widen, tx = ty * aspect;
  // The part of the picture on the screen, in the picture's own 0..1 across and up.
  float u0 = (std::max(vp.x, 0.f) - vp.x) / vp.z, u1 = (std::min(vp.x + vp.z, 1.f) - vp.x) / vp.z;
  float v0 = (std::max(vp.y, 0.f) - vp.y) / vp.w, v1 = (std::min(vp.y + vp.w, 1.f) - vp.y) / vp.w;
  if (u1 <= u0 || v1 <= v0) return;
  float du = u1 - u0, dv = v1 - v0;
  u0 += margins.left * du;
  u1 -= margins.right * du;
  v0 += margins.bottom * dv;
  v1 -= margins.top * dv;
  // In slopes from the camera's axis: the visible part's centre and half size.
  float x0 = (2 * u0 - 1) * tx, x1 = (2 * u1 - 1) * tx, y0 = (2 * v0 - 1) * ty, y1 = (2 * v1 - 1) * ty;
  float cx = (x0 + x1) / 2, hx = std::max(1e-4f, (x1 - x0) / 2);
  float cy = (y0 + y1) / 2, hy = std::max(1e-4f, (y1 - y0) / 2);
  clay::Transform& t = camera.GetTransform();
  glm::vec3 right = t.Right(), up = t.Up(), forward = t.Forward();
  glm::vec3 centre(0);
  for (glm::vec3 p : points) centre += p;
  centre /= float(points.size());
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
