#pragma once
// What a camera needs to draw: where it is, how it projects, which part of which target it covers and
// what it clears. The scene's Camera component fills one a frame. Left-handed: the camera looks along its
// own +z with +y up; screen pixels count from the bottom left of the target.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace clay::render {

class ImageEffect;
class Material;
class RenderTexture;

enum class ClearMode { Color, Depth, None };

struct Camera {
  glm::mat4 cameraToWorld{1};  // the camera object's world transform (scale is ignored)
  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height in world units
  float nearClip = 0.1f, farClip = 100;
  /// How far from a perspective camera the shadow map reaches: a room seen whole lies within the
  /// default, while a camera close to a street's front takes less, so the map's texels go to what it
  /// shows large instead of to houses and trees that stand small far behind.
  float shadowDistance = 30;
  glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target, from the bottom left
  ClearMode clear = ClearMode::Color;
  glm::vec4 background{1, 0.9f, 0.8f, 1};  // sRGB
  float depth = 0;                         // lower draws first
  uint32_t layerMask = ~0u;                // bit n draws items on layer n
  std::shared_ptr<RenderTexture> target;   // null: the screen
  /// The narrowest view shape the scene is made for (width over height; 0: any). On a narrower target
  /// the view grows taller instead of losing its sides: the field of view (or orthographic size) widens
  /// so the width seen stays that of this shape.
  float keepWidthAspect = 0;
  /// Full-screen passes run over the finished target, in order (materials of registered post shaders).
  std::vector<std::shared_ptr<const Material>> postEffects;
  /// Effects on the picture as this camera leaves it (with what earlier cameras drew), in order, before
  /// later cameras on the same target draw over it.
  std::vector<std::shared_ptr<const ImageEffect>> imageEffects;

  glm::mat4 View() const;
  glm::mat4 Projection(float aspect) const;
  /// The vertical field of view (degrees) and the orthographic size used on a target of `aspect`.
  float FieldOfViewAt(float aspect) const;
  float OrthographicSizeAt(float aspect) const;
};

/// A camera transform at `eye` looking at `target` (its +z towards the target).
glm::mat4 CameraLookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0, 1, 0});

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

/// The camera's viewport in pixels of a target of `targetSize`, clipped to it.
PixelRect ViewportPixels(const Camera& camera, glm::ivec2 targetSize);
glm::mat4 ViewProjection(const Camera& camera, glm::ivec2 targetSize);

/// A world point in target pixels from the bottom left; z is its distance in front of the camera along
/// the view direction (negative behind it).
glm::vec3 WorldToScreen(const Camera& camera, glm::ivec2 targetSize, glm::vec3 world);
/// The inverse: `screen.z` is the distance in front of the camera along the view direction.
glm::vec3 ScreenToWorld(const Camera& camera, glm::ivec2 targetSize, glm::vec3 screen);

struct Ray {
  glm::vec3 origin{0}, direction{0, 0, 1};
};
/// The ray from the camera through a pixel (from the near plane, direction normalised).
Ray ScreenPointToRay(const Camera& camera, glm::ivec2 targetSize, glm::vec2 screen);

/// Six planes (xyz normal pointing inside, w offset) of a view-projection matrix.
struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& viewProjection);
  bool Intersects(glm::vec3 boxMin, glm::vec3 boxMax) const;
};

}  // namespace clay::render
