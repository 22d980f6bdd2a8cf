#pragma once
// A camera in the scene: where the player looks from. It fills a render camera each drawn frame and
// answers pointer rays, so touches reach the colliders it sees.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <optional>

#include "engine/input/pointer_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace clay {

namespace render {
class ImageEffect;
class RenderTexture;
}  // namespace render

/// Implemented by a component beside a camera that works on the camera's picture (render::ImageEffect):
/// while the component is enabled its effect runs over what the camera drew, before later cameras draw.
class ICameraImageEffect {
 public:
  virtual ~ICameraImageEffect() = default;
  /// The effect for this frame; null for none.
  virtual std::shared_ptr<const render::ImageEffect> CameraImageEffect() const = 0;
};

enum class CameraClear { Color, Depth, Nothing };
BOOST_DESCRIBE_ENUM(CameraClear, Color, Depth, Nothing)

class Camera : public Component, public IPointerCamera {
 public:
  /// The narrowest screen shape the scenes are made for (0, the default: none). A camera drawing to a
  /// narrower screen widens its view so as much is seen across it (render::Camera::keepWidthAspect);
  /// one drawing into a texture keeps its view. The host sets it for the whole game.
  static void SetKeepWidthAspect(float aspect);
  static float KeepWidthAspect();

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 100;
  /// How far from it shadows are drawn (render::Camera::shadowDistance).
  float shadowDistance = 30;
  float depth = 0;
  CameraClear clear = CameraClear::Color;
  glm::vec4 background{1, 0.94f, 0.82f, 1};  // sRGB
  uint32_t cullingMask = ~0u;
  glm::vec4 viewport{0, 0, 1, 1};                        // fractions of the target from the bottom left
  bool postAntiAlias = true;                             // the device's anti-aliasing applies to this camera
  std::shared_ptr<render::RenderTexture> targetTexture;  // null: the screen
  /// Its texture is only ever shown on the screen, never read: a frame that does not draw the screen
  /// (a driven run between pictures) need not draw it either.
  bool shownOnly = false;

  /// The enabled camera tagged "MainCamera", else null.
  static Camera* Main();
  /// Every enabled camera, in depth order.
  static std::vector<Camera*> All();

  /// The render camera as it stands now.
  render::Camera ToRender() const;
  /// Adds the image effects of the enabled components beside it (ICameraImageEffect), for drawing.
  void CollectImageEffects(render::Camera& out) const;
  glm::ivec2 TargetSize() const;

  /// World to screen pixels from the bottom left (z: distance in front of the camera), and back.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  render::Ray ScreenPointToRay(glm::vec2 screen) const;

  // Pointer events.
  std::optional<Ray> PointerRay(glm::vec2 screen) const override;
  float PointerRayLength() const override { return farClip - nearClip; }
  float PointerDepth() const override { return depth; }
  uint32_t PointerLayerMask() const override { return cullingMask; }
  std::optional<glm::vec3> PointerWorldToScreen(glm::vec3 world) const override {
    return WorldToScreenPoint(world);
  }

  void OnEnable() override;
  void OnDisable() override;
};

BOOST_DESCRIBE_STRUCT(Camera, (Component),
                      (fieldOfView, orthographic, orthographicSize, nearClip, farClip, shadowDistance, depth,
                       clear, background, cullingMask, viewport, postAntiAlias))

}  // namespace clay
