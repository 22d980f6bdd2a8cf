#pragma once
// The root of a UI: everything below a Canvas is laid out in canvas units and drawn in sibling order.
//
// The canvas is 1366 x 768 and expands: on a screen of that shape or wider a screen-space canvas is 768
// units high and as wide as the screen makes it; on a narrower one (4:3) it is 1366 units wide and taller,
// so a layout made for the reference fits every shape. Its origin is at the centre. An overlay canvas gets
// an orthographic camera of its own, drawn after every 3D camera; a camera canvas sits `planeDistance`
// in front of its camera and fills its view (under an orthographic UI camera of size 384 one world unit is
// one canvas unit); a world canvas is a rectangle in the scene, sized and placed by its transform.
// Canvases draw, and take touches, in sort order.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// A component that can say which camera a canvas draws through, for cameras other than the scene's own
/// Camera component (which canvases know). A camera or world canvas names one in `worldCamera`; touches
/// on the canvas are cast through it.
class ICanvasCamera {
 public:
  virtual ~ICanvasCamera() = default;
  /// The camera as the renderer draws it this frame.
  virtual render::Camera CanvasCamera() const = 0;
};

/// How a screen-space canvas fits its reference to the screen: by a blend of width and height, so that
/// the reference fits inside (Expand: the canvas is at least the reference both ways), or so that it
/// covers the screen (Shrink: at most the reference both ways).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
BOOST_DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// The reference resolution a screen-space canvas is matched to.
inline constexpr glm::vec2 kReferenceResolution{1366, 768};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Higher draws later, on top, and takes touches first.
  int sortingOrder = 0;
  /// A canvas below another is part of it, unless it overrides the sorting: then it draws and takes
  /// touches on its own, by its own sort order, in its outer canvas's mode (a tutorial hand over a popup).
  bool overrideSorting = false;
  glm::vec2 referenceResolution = kReferenceResolution;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  /// Under MatchWidthOrHeight: 0 matches the width, 1 the height; between, a blend of the two in log space.
  float matchWidthOrHeight = 1;
  /// A camera canvas's distance in front of its camera, in world units.
  float planeDistance = 100;
  /// The Camera (or ICanvasCamera) a camera canvas draws through, and a world canvas takes touches
  /// through. A camera canvas without one behaves as an overlay.
  Ref<Component> worldCamera;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The outermost canvas above (or this one), which sets the mode, the camera and the scale.
  const Canvas& RootCanvas() const;
  bool IsNested() const { return &RootCanvas() != this; }
  /// The effective mode: a camera canvas without a usable camera is an overlay.
  RenderMode Mode() const;
  /// The camera of `worldCamera`, or nullopt.
  std::optional<render::Camera> EventCamera() const;
  /// Screen (or render target) pixels the canvas covers.
  glm::vec2 PixelSize() const;
  /// Pixels per canvas unit; 1 for a world canvas.
  float ScaleFactor() const;
  RectTransform& Root() const;

  /// Drives the root rectangle (size, pose) from the screen and the camera, then brings every
  /// rectangle below up to date.
  void UpdateRoot();

  /// The world ray through a screen point, and the depth of the camera it is cast through; nullopt when
  /// the point lies outside the canvas's camera viewport.
  std::optional<render::Ray> ScreenRay(glm::vec2 screen) const;
  /// Touch ordering: +infinity for an overlay, else the camera's depth.
  float CameraDepth() const;
  /// A screen point on the plane of `rect`, in its own space; nullopt when the ray misses the plane.
  std::optional<glm::vec2> ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const;
  /// A world point in screen pixels from the bottom left.
  glm::vec2 WorldToScreen(glm::vec3 world) const;

  /// The canvas an object draws on: the nearest enabled Canvas above it (itself included) that overrides
  /// the sorting or has no canvas above, or null.
  static Canvas* Of(const Object& object);
  /// Enabled canvases on active objects, in draw order (overlays last, each group by sort order).
  static std::vector<Canvas*> Sorted();
  /// Lays out and syncs every canvas now (the frame loop does it after LateUpdate).
  static void ForceUpdateCanvases();
};

BOOST_DESCRIBE_STRUCT(Canvas, (Component),
                      (renderMode, sortingOrder, overrideSorting, referenceResolution, screenMatchMode,
                       matchWidthOrHeight, planeDistance, worldCamera))

/// Fades and locks a subtree: alpha multiplies down the tree, `interactable` off greys out buttons below,
/// `blocksRaycasts` off lets touches pass through everything below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Starts afresh here instead of combining with the groups above.
  bool ignoreParentGroups = false;
};

BOOST_DESCRIBE_STRUCT(CanvasGroup, (Component), (alpha, interactable, blocksRaycasts, ignoreParentGroups))

/// The combined groups above (and on) an object.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& object);

}  // namespace clay
