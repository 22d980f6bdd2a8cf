/*
 * Keeps a depth texture with its framebuffer and works out the orthographic matrix that maps the
 * world into it. FitBox turns a box into a centre and radius, and Aim turns those into the matrix,
 * both through LightView so that they measure along the same axes. Aim also creates the texture
 * when the size changes, so it has to run before Begin. Begin leaves the map bound for the
 * caller's draws, and End takes back only the polygon offset.
 */
#include "engine/render/shadow_map.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/gl.h"

namespace clay::render {

namespace {
constexpr float kPolygonOffsetFactor = 2.5f, kPolygonOffsetUnits = 4.f;
}

ShadowMap::~ShadowMap() {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_texture != 0) glDeleteTextures(1, &_texture);
}

// Drops the old pair first, so a change of size loses the stored depth. The new texture's content
// is undefined until Begin clears it or copies into it.
void ShadowMap::Allocate(int size) {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_texture != 0) glDeleteTextures(1, &_texture);
  _size = size;
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Linear comparison gives each tap a 2x2 percentage-closer blend.
  GLint filter = _filtered ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup through a shadow sampler then returns the comparison's result: 1 where the reference
  // depth is at most the stored one, which means lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("the {} shadow map is incomplete on this driver", size));
  gl::Check("creating the shadow map");
}

// Before the first Aim only the flag is kept, and Allocate reads it when it creates the texture.
void ShadowMap::SetFiltered(bool filtered) {
  if (filtered == _filtered) return;
  _filtered = filtered;
  if (_texture == 0) return;
  GLint filter = _filtered ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

namespace {

glm::mat4 LightView(glm::vec3 towardsLight) {
  glm::vec3 dir = glm::normalize(towardsLight);
  // Within about 8 degrees of vertical, Y is nearly parallel to the view direction and lookAt's
  // cross product would degenerate, so Z takes its place.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::lookAtRH(dir, glm::vec3(0), up);
}

}  // namespace

void ShadowMap::FitBox(glm::vec3 towardsLight, glm::vec3 lo, glm::vec3 hi, glm::vec3& center, float& radius) {
  glm::mat4 view = LightView(towardsLight);
  glm::vec3 a(1e30f), b(-1e30f);
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of `corner` pick x, y and z: corner 5 is (hi.x, lo.y, hi.z).
    glm::vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    glm::vec3 q = glm::vec3(view * glm::vec4(p, 1));
    a = glm::min(a, q);
    b = glm::max(b, q);
  }
  glm::vec3 half = (b - a) * 0.5f;
  // The map's depth reaches twice the radius either way; the square's half side is the radius.
  float r = std::max({half.x, half.y, half.z * 0.5f, 0.01f});
  // Steps of 1/16 of a power of two.
  float step = std::exp2(std::floor(std::log2(r))) / 16.f;
  // For r = 5.1 the step is 4 / 16 = 0.25, and 20.4 steps round up to 21, giving 5.25. The radius
  // grows by at most a sixteenth.
  radius = std::ceil(r / step) * step;
  center = glm::vec3(glm::inverse(view) * glm::vec4((a + b) * 0.5f, 1));
}

void ShadowMap::Aim(glm::vec3 towardsLight, glm::vec3 center, float radius, int size) {
  if (size != _size) Allocate(size);
  radius = std::max(radius, 0.01f);
  // The view turns about the world's origin only, so the sphere's centre can be snapped to whole texels
  // in light space and the shadows' edges do not crawl as the sphere moves.
  glm::mat4 view = LightView(towardsLight);
  _texelWorld = 2 * radius / float(size);
  glm::vec3 c = glm::vec3(view * glm::vec4(center, 1));
  // With texels of 0.01, an x of 1.237 becomes 1.23. This steadies the edges only while the
  // radius, and so the texel, stays the same.
  glm::vec2 snapped = glm::floor(glm::vec2(c) / _texelWorld) * _texelWorld;
  float depth = -c.z;  // in front of the light's view
  // The near distance may be negative, which an orthographic projection allows: depth 1 and radius
  // 10 give -19 to 21.
  glm::mat4 projection = glm::orthoRH_NO(snapped.x - radius, snapped.x + radius, snapped.y - radius,
                                         snapped.y + radius, depth - radius * 2.f, depth + radius * 2.f);
  _viewProjection = projection * view;
}

void ShadowMap::Begin(const ShadowMap* start) {
  // A scissor would clip both the copy and the clear, and a closed depth mask would stop the
  // clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (start != nullptr && start->_size == _size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, start->_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    // Depth can only be copied with GL_NEAREST and between equal formats; both maps get theirs
    // from Allocate.
    glBlitFramebuffer(0, 0, _size, _size, 0, 0, _size, _size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  if (start == nullptr) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kPolygonOffsetFactor, kPolygonOffsetUnits);
}

void ShadowMap::End() { glDisable(GL_POLYGON_OFFSET_FILL); }

}  // namespace clay::render
