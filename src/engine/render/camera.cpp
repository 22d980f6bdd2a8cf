/*
 * Turns a Camera into matrices and carries points between world space and target pixels. The
 * viewport's pixel rectangle gives the aspect, the aspect sets the projection, and the view comes
 * from the camera's transform. ScreenToWorld does not invert the projection matrix but works back
 * through FieldOfViewAt and OrthographicSizeAt, so a change to how Projection uses them must be
 * made there too.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace clay::render {

glm::mat4 Camera::View() const {
  // Rebuild the camera's frame without scale, so a scaled camera object does not distort the view.
  glm::vec3 right = glm::normalize(glm::vec3(cameraToWorld[0]));
  glm::vec3 up = glm::normalize(glm::vec3(cameraToWorld[1]));
  glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld[2]));
  glm::mat4 frame(glm::vec4(right, 0), glm::vec4(up, 0), glm::vec4(forward, 0), cameraToWorld[3]);
  return glm::inverse(frame);
}

namespace {
// How much taller the view grows on a target narrower than the camera's kept shape.
float Widening(float keepWidthAspect, float aspect) {
  // A shape of 1.6 on a target of aspect 0.8 gives 2; a wider target, or a zero for either value,
  // gives exactly 1, which FieldOfViewAt compares against.
  return keepWidthAspect > 0 && aspect > 0 && aspect < keepWidthAspect ? keepWidthAspect / aspect : 1.f;
}
}  // namespace

float Camera::FieldOfViewAt(float aspect) const {
  float k = Widening(keepWidthAspect, aspect);
  if (k == 1.f) return fieldOfView;
  // The extent seen grows with the tangent of the half angle, so that is scaled, not the angle: 60
  // degrees at k = 2 becomes about 98. The cap holds the whole angle to 170 degrees, short of 180,
  // where the projection breaks down.
  float half = std::atan(std::tan(glm::radians(fieldOfView) * 0.5f) * k);
  return glm::degrees(2 * std::min(half, glm::radians(85.f)));
}

float Camera::OrthographicSizeAt(float aspect) const {
  return orthographicSize * Widening(keepWidthAspect, aspect);
}

glm::mat4 Camera::Projection(float aspect) const {
  if (orthographic) {
    float h = OrthographicSizeAt(aspect), w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(FieldOfViewAt(aspect)), aspect, nearClip, farClip);
}

glm::mat4 CameraLookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
  glm::vec3 forward = glm::normalize(target - eye);
  glm::vec3 right = glm::normalize(glm::cross(up, forward));
  glm::vec3 trueUp = glm::cross(forward, right);
  return glm::mat4(glm::vec4(right, 0), glm::vec4(trueUp, 0), glm::vec4(forward, 0), glm::vec4(eye, 1));
}

PixelRect ViewportPixels(const Camera& camera, glm::ivec2 targetSize) {
  glm::vec2 size(targetSize);
  float x0 = std::clamp(camera.viewport.x, 0.f, 1.f), y0 = std::clamp(camera.viewport.y, 0.f, 1.f);
  float x1 = std::clamp(camera.viewport.x + camera.viewport.z, 0.f, 1.f);
  float y1 = std::clamp(camera.viewport.y + camera.viewport.w, 0.f, 1.f);
  PixelRect rect;
  rect.x = int(std::lround(x0 * size.x));
  rect.y = int(std::lround(y0 * size.y));
  // Sizes come from rounded edges, so viewports sharing an edge meet without gap or overlap: the
  // halves of 101 pixels are 51 and 50 wide.
  rect.width = int(std::lround(x1 * size.x)) - rect.x;
  rect.height = int(std::lround(y1 * size.y)) - rect.y;
  return rect;
}

glm::mat4 ViewProjection(const Camera& camera, glm::ivec2 targetSize) {
  PixelRect rect = ViewportPixels(camera, targetSize);
  float aspect = rect.height > 0 ? float(rect.width) / float(rect.height) : 1.f;
  return camera.Projection(aspect) * camera.View();
}

glm::vec3 WorldToScreen(const Camera& camera, glm::ivec2 targetSize, glm::vec3 world) {
  PixelRect rect = ViewportPixels(camera, targetSize);
  glm::vec4 clip = ViewProjection(camera, targetSize) * glm::vec4(world, 1);
  // Behind a perspective camera w is negative and x and y come out mirrored, so callers must look
  // at the sign of z.
  glm::vec3 ndc = glm::vec3(clip) / (std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f);
  float distance = (camera.View() * glm::vec4(world, 1)).z;
  return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.width, rect.y + (ndc.y * 0.5f + 0.5f) * rect.height,
          distance};
}

glm::vec3 ScreenToWorld(const Camera& camera, glm::ivec2 targetSize, glm::vec3 screen) {
  PixelRect rect = ViewportPixels(camera, targetSize);
  float aspect = rect.height > 0 ? float(rect.width) / float(rect.height) : 1.f;
  glm::vec2 ndc((screen.x - rect.x) / std::max(rect.width, 1) * 2 - 1,
                (screen.y - rect.y) / std::max(rect.height, 1) * 2 - 1);
  glm::vec3 local;
  if (camera.orthographic) {
    float h = camera.OrthographicSizeAt(aspect);
    local = {ndc.x * h * aspect, ndc.y * h, screen.z};
  } else {
    float t = std::tan(glm::radians(camera.FieldOfViewAt(aspect)) * 0.5f);
    // Half the view's height at this distance is t * z: with 90 degrees, aspect 2 and distance 10,
    // the right edge lies at x = 20.
    local = {ndc.x * t * aspect * screen.z, ndc.y * t * screen.z, screen.z};
  }
  return glm::vec3(glm::inverse(camera.View()) * glm::vec4(local, 1));
}

Ray ScreenPointToRay(const Camera& camera, glm::ivec2 targetSize, glm::vec2 screen) {
  glm::vec3 nearPoint = ScreenToWorld(camera, targetSize, {screen, camera.nearClip});
  glm::vec3 farPoint = ScreenToWorld(camera, targetSize, {screen, camera.farClip});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
  glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
      r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (auto& p : planes) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(glm::vec3 boxMin, glm::vec3 boxMax) const {
  for (const auto& p : planes) {
    // The corner farthest along the plane's normal: if even that one is outside, the whole box is.
    // A box outside near a corner of the frustum can still pass, so true means only that it may be
    // seen.
    glm::vec3 far(p.x >= 0 ? boxMax.x : boxMin.x, p.y >= 0 ? boxMax.y : boxMin.y,
                  p.z >= 0 ? boxMax.z : boxMin.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace clay::render
