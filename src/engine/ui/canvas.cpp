/*
 * Works out where each canvas sits on the screen or in the scene, and in which order canvases
 * draw. A nested canvas takes its mode, camera, pixel size and scale from its root canvas, so a
 * whole tree agrees on them. UpdateRoot turns these into the root's rectangle and transform;
 * ScreenRay, ScreenToLocal and WorldToScreen convert through that transform, so it must be current
 * when they run. OnEnable and OnDisable keep the shared list from which Sorted picks the canvases
 * that draw on their own.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace clay {

namespace {

// Enabled canvases in order of enabling; Sorted() orders them for drawing.
std::vector<Canvas*>& Registered() {
  // Holds plain pointers, so a canvas must pass through OnDisable before it is destroyed.
  static std::vector<Canvas*> canvases;
  return canvases;
}

int ModeRank(RenderMode mode) {
  // World canvases stand in the scene, camera canvases in front of it, overlays over everything.
  switch (mode) {
    case RenderMode::WorldSpace:
      return 0;
    case RenderMode::ScreenSpaceCamera:
      return 1;
    case RenderMode::ScreenSpaceOverlay:
      return 2;
  }
  return 0;
}

glm::ivec2 TargetSize(const render::Camera& camera) {
  if (camera.target) return {camera.target->Width(), camera.target->Height()};
  return {Screen::Width(), Screen::Height()};
}

}  // namespace

void Canvas::Awake() {
  if (RectOf(GetObject()) == nullptr) GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { Registered().push_back(this); }

void Canvas::OnDisable() { std::erase(Registered(), this); }

// Climbs to the top instead of stopping at the first canvas found, so the outermost enabled one
// wins; disabled canvases on the way are skipped.
const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  for (const Object* o = GetObject().Parent(); o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  return *root;
}

std::optional<render::Camera> Canvas::EventCamera() const {
  if (IsNested()) return RootCanvas().EventCamera();
  Component* c = worldCamera.Get();
  // A template names the camera's object, which a reference to any component takes as its first one.
  auto sees = [](Component* x) { return ComponentAs<Camera>(x) || ComponentAs<ICanvasCamera>(x); };
  if (c && !sees(c))
    for (const auto& other : c->GetObject().Components())
      if (sees(other.get())) {
        c = other.get();
        break;
      }
  // A Camera that is switched off gives no camera here, which makes a camera canvas fall back to
  // overlay in Mode.
  if (auto* camera = ComponentAs<Camera>(c); camera && camera->IsActiveAndEnabled())
    return camera->ToRender();
  if (auto* source = ComponentAs<ICanvasCamera>(c)) return source->CanvasCamera();
  return std::nullopt;
}

// The fallback to overlay means that a result of ScreenSpaceCamera implies a camera exists;
// PixelSize and UpdateRoot dereference EventCamera on the strength of that.
RenderMode Canvas::Mode() const {
  if (IsNested()) return RootCanvas().Mode();
  if (renderMode == RenderMode::ScreenSpaceCamera && !EventCamera()) return RenderMode::ScreenSpaceOverlay;
  return renderMode;
}

glm::vec2 Canvas::PixelSize() const {
  if (IsNested()) return RootCanvas().PixelSize();
  RenderMode mode = Mode();
  if (mode == RenderMode::ScreenSpaceCamera) {
    render::Camera camera = *EventCamera();
    render::PixelRect rect = render::ViewportPixels(camera, TargetSize(camera));
    // At least one pixel each way, so an empty viewport can't bring a zero into the scale's
    // divisions and logarithms.
    return {std::max(rect.width, 1), std::max(rect.height, 1)};
  }
  return {Screen::Width(), Screen::Height()};
}

float Canvas::ScaleFactor() const {
  if (IsNested()) return RootCanvas().ScaleFactor();
  if (Mode() == RenderMode::WorldSpace) return 1;
  glm::vec2 pixels = PixelSize();
  glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1));
  if (screenMatchMode == ScreenMatchMode::Expand) {
    // Matched on height unless that leaves the canvas narrower than the reference by more than a unit
    // (a 16:9 screen is 1365.3 units wide and keeps its height).
    float byHeight = pixels.y / reference.y;
    // With a 1366x768 reference, a 1920x1080 screen gives 1.40625 by height and 1365.3 units of
    // width, within the one unit allowed. A 1024x768 screen would be only 1024 units wide, so it
    // scales by width, to about 0.75.
    return pixels.x / byHeight < reference.x - 1 ? pixels.x / reference.x : byHeight;
  }
  if (screenMatchMode == ScreenMatchMode::Shrink)
    return std::max(pixels.x / reference.x, pixels.y / reference.y);
  // 0 matches the width and 1 the height. With ratios of 4 and 1, a match of 0.5 gives 2, where a
  // plain average would give 2.5.
  float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Blending in log space keeps a canvas matched half-way equally far from both extremes.
  float logWidth = std::log2(pixels.x / reference.x), logHeight = std::log2(pixels.y / reference.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform& Canvas::Root() const {
  RectTransform* root = RectOf(GetObject());
  if (root == nullptr)
    throw std::logic_error("canvas '" + GetObject().Path() + "' has no RectTransform; it adds one on waking");
  return *root;
}

// Places and sizes a screen canvas from its mode; a world canvas keeps its own placement and is
// only synced.
void Canvas::UpdateRoot() {
  // Once a frame, so a field set directly (by a template or the driver) shows by the next drawing.
  RectTransform::InvalidateAll();
  RectTransform& root = Root();
  // A nested canvas is an ordinary rectangle of its outer one.
  if (IsNested()) {
    root.SyncTree();
    return;
  }
  RenderMode mode = Mode();
  if (mode != RenderMode::WorldSpace) {
    float scale = ScaleFactor();
    root.SetPivot({0.5f, 0.5f});
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // In canvas units: 1920x1080 pixels at scale 1.40625 become about 1365.3 by 768.
    root.SetSizeDelta(PixelSize() / scale);
    glm::vec3 position(0), worldScale(1);
    glm::quat rotation(1, 0, 0, 0);
    if (mode == RenderMode::ScreenSpaceCamera) {
      render::Camera camera = *EventCamera();
      glm::vec3 forward = glm::normalize(glm::vec3(camera.cameraToWorld[2]));
      position = glm::vec3(camera.cameraToWorld[3]) + forward * planeDistance;
      rotation = glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(camera.cameraToWorld[0])),
                                          glm::normalize(glm::vec3(camera.cameraToWorld[1])), forward));
      glm::vec2 pixels = PixelSize();
      float aspect = pixels.x / std::max(pixels.y, 1.f);
      // The height the camera sees at planeDistance. At distance 10 with a 60 degree field of view
      // it is about 11.55, so a canvas 768 units high is scaled by about 0.015 to fill the view
      // exactly.
      float viewHeight =
          camera.orthographic
              ? 2 * camera.OrthographicSizeAt(aspect)
              : 2 * planeDistance * std::tan(glm::radians(camera.FieldOfViewAt(aspect)) * 0.5f);
      worldScale = glm::vec3(viewHeight / root.Size().y);
    }
    // Each value is written only when it differs, so a canvas that stays put doesn't have its
    // transform set every frame.
    if (root.Position() != position) root.SetPosition(position);
    if (root.Rotation() != rotation) root.SetRotation(rotation);
    Transform* parent = root.Parent();
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // Divides out the parent's scale so the canvas ends at worldScale: under a parent scaled by 2,
    // a world scale of 1 needs 0.5 here. The tiny floor avoids dividing by zero.
    glm::vec3 local = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f));
    if (root.LocalScale() != local) root.SetLocalScale(local);
  }
  root.SyncTree();
}

std::optional<render::Ray> Canvas::ScreenRay(glm::vec2 screen) const {
  if (Mode() == RenderMode::ScreenSpaceOverlay) {
    // Pixels become canvas units from the centre: on a 1920x1080 screen at scale 1.5, the point
    // (1410, 540) becomes (300, 0).
    glm::vec2 p = (screen - PixelSize() * 0.5f) / ScaleFactor();
    // Straight into the canvas plane, from in front of everything on it.
    const RectTransform& root = RootCanvas().Root();
    glm::vec3 origin = root.TransformPoint({p, -1e4f});
    return render::Ray{origin, glm::normalize(root.TransformDirection({0, 0, 1}))};
  }
  auto camera = EventCamera();
  if (!camera) return std::nullopt;
  glm::ivec2 size = TargetSize(*camera);
  render::PixelRect rect = render::ViewportPixels(*camera, size);
  // A point outside the camera's viewport hits nothing on this canvas.
  if (screen.x < rect.x || screen.y < rect.y || screen.x > rect.x + rect.width ||
      screen.y > rect.y + rect.height)
    return std::nullopt;
  return render::ScreenPointToRay(*camera, size, screen);
}

float Canvas::CameraDepth() const {
  // All overlays get the same depth, so sortingOrder alone decides between them in Sorted.
  if (Mode() == RenderMode::ScreenSpaceOverlay) return std::numeric_limits<float>::infinity();
  auto camera = EventCamera();
  return camera ? camera->depth : 0;
}

// Meets the ray with the rectangle's own z = 0 plane, in its local space, so rotated and scaled
// rectangles work too. There is no result when the ray runs parallel to the plane or the plane
// lies behind its origin.
std::optional<glm::vec2> Canvas::ScreenToLocal(const RectTransform& rect, glm::vec2 screen) const {
  auto ray = ScreenRay(screen);
  if (!ray) return std::nullopt;
  glm::mat4 toLocal = rect.WorldToLocal();
  glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray->origin, 1));
  glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray->direction, 0));
  if (std::abs(direction.z) < 1e-9f) return std::nullopt;
  float t = -origin.z / direction.z;
  if (t < 0) return std::nullopt;
  return glm::vec2(origin + direction * t);
}

// The reverse of ScreenRay for overlays. Without a camera, the world x and y come back unchanged.
glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
  if (Mode() == RenderMode::ScreenSpaceOverlay) {
    glm::vec2 p(RootCanvas().Root().InverseTransformPoint(world));
    return p * ScaleFactor() + PixelSize() * 0.5f;
  }
  auto camera = EventCamera();
  if (!camera) return glm::vec2(world);
  return glm::vec2(render::WorldToScreen(*camera, TargetSize(*camera), world));
}

// The search starts at the object itself and gives null when neither it nor an ancestor has an
// enabled canvas.
Canvas* Canvas::Of(const Object& object) {
  Canvas* found = nullptr;
  for (const Object* o = &object; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
      if (c->overrideSorting && found == nullptr) return c;
      found = c;
    }
  return found;
}

std::vector<Canvas*> Canvas::Sorted() {
  // Each canvas's mode and camera are worked out once, not at every comparison of the sort.
  struct Keyed {
    Canvas* canvas;
    int rank;
    float depth;
  };
  std::vector<Keyed> keyed;
  for (Canvas* c : Registered())
    // A canvas below another is part of that one unless it overrides the sorting.
    if (c->IsActiveAndEnabled() && Canvas::Of(c->GetObject()) == c)
      keyed.push_back({c, ModeRank(c->Mode()), c->CameraDepth()});
  // Being stable, the sort leaves canvases that tie on all three keys in the order they were
  // enabled.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  std::vector<Canvas*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.canvas);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  // Sorted returns its own vector, so canvases switched on or off during layout don't disturb this
  // loop. The root is sized first because layout works inside it, and synced again afterwards to
  // carry the results down.
  for (Canvas* canvas : Sorted()) {
    canvas->UpdateRoot();
    LayoutGroup::LayoutTree(canvas->GetObject());
    canvas->Root().SyncTree();
  }
}

// Combines the groups from the object upwards: alphas multiply, so 0.5 inside 0.5 gives 0.25, and
// one group that says no is enough to switch off a flag.
GroupState GroupStateOf(const Object& object) {
  GroupState state;
  for (const Object* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      state.alpha *= g->alpha;
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      // The walk ends only after every group on this object has counted, whichever of them asked
      // to ignore its parents.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace clay
