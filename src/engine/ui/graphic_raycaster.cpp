/*
 * Finds which canvas graphics lie under a screen point, reports their screen rectangles, and hooks
 * the UI into the engine's frame loop. Both queries go through WalkCanvas, the walk that also
 * gives draw order, and use the same conditions on raycastTarget and blocking groups.
 * RaycastPointer appends hits unsorted; RaycastAll sorts them.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/graphics/graphics.h"
#include "engine/input/event_system.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace clay {

namespace {

// Canvases take touches ahead of the 3D world seen through the same camera.
constexpr int kCanvasPriority = 1;

// Where a world ray meets the x-y plane of a transform, in its own space, and how far along the ray.
bool HitPlane(const Transform& t, const render::Ray& ray, glm::vec2& local, float& distance,
              glm::vec3& world) {
  // The ray is moved into the transform's space, where the plane is z = 0. The direction gets w =
  // 0 so that translation leaves it alone. With o.z = -10 and d.z = 2 the plane is met at s = 5.
  // Scale changes local lengths, so the distance is measured between world points instead.
  glm::mat4 toLocal = t.WorldToLocal();
  glm::vec3 o(toLocal * glm::vec4(ray.origin, 1));
  glm::vec3 d(toLocal * glm::vec4(ray.direction, 0));
  // A ray parallel to the plane never meets it, and the division below would blow up.
  if (std::abs(d.z) < 1e-12f) return false;
  float s = -o.z / d.z;
  // The plane lies behind the ray's origin.
  if (s < 0) return false;
  local = glm::vec2(o + d * s);
  world = glm::vec3(t.LocalToWorld() * glm::vec4(local, 0, 1));
  distance = glm::length(world - ray.origin);
  return true;
}

}  // namespace

GraphicRaycaster& GraphicRaycaster::Instance() {
  static GraphicRaycaster raycaster;
  return raycaster;
}

void GraphicRaycaster::RaycastPointer(glm::vec2 screen, std::vector<PointerHit>& hits) {
  for (Canvas* canvas : Canvas::Sorted()) {
    auto ray = canvas->ScreenRay(screen);
    if (!ray) continue;
    float cameraDepth = canvas->CameraDepth();
    WalkCanvas(*canvas, [&](const CanvasVisit& v) {
      // The interactable flag is not tested, so graphics in a non-interactable group still give
      // hits.
      if (!v.graphic || !v.graphic->raycastTarget || !v.blocksRaycasts) return;
      glm::vec2 local;
      float distance;
      glm::vec3 world;
      if (!HitPlane(v.graphic->GetTransform(), *ray, local, distance, world)) return;
      if (!v.graphic->IsRaycastLocationValid(local)) return;
      // Masks have transforms of their own, so they are tested with the world point, not the
      // graphic's local one.
      for (RectTransform* mask : *v.masks)
        if (!mask->ContainsWorldPoint(world)) return;
      PointerHit hit;
      hit.object = Ref<Object>(v.object);
      hit.cameraDepth = cameraDepth;
      hit.priority = kCanvasPriority;
      hit.sortOrder = canvas->sortingOrder;
      hit.depth = v.order;
      hit.distance = distance;
      hit.worldPosition = world;
      hit.worldNormal = -v.graphic->GetTransform().Forward();
      hit.screenPosition = screen;
      hits.push_back(hit);
    });
  }
}

void GraphicRaycaster::ReportTargets(std::vector<TouchTarget>& out) {
  glm::vec2 screen(float(Screen::Width()), float(Screen::Height()));
  for (Canvas* canvas : Canvas::Sorted()) {
    WalkCanvas(*canvas, [&](const CanvasVisit& v) {
      if (!v.graphic || !v.graphic->raycastTarget || !v.blocksRaycasts) return;
      // The bounds start inverted so the first corner sets both. A rotated graphic gets the
      // upright box round its four corners.
      glm::vec2 lo(1e30f), hi(-1e30f);
      for (glm::vec3 corner : v.graphic->GetRectTransform().WorldCorners()) {
        glm::vec2 p = canvas->WorldToScreen(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      lo = glm::clamp(lo, glm::vec2(0), screen);
      hi = glm::clamp(hi, glm::vec2(0), screen);
      // Clamping flattens a box that is wholly off the screen: on a screen 800 wide, 900 to 1000
      // becomes 800 to 800 and is dropped.
      if (hi.x <= lo.x || hi.y <= lo.y) return;
      out.push_back({Ref<Object>(v.object), lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    });
  }
}

std::vector<PointerHit> GraphicRaycaster::RaycastAll(glm::vec2 screen) {
  std::vector<PointerHit> hits;
  Instance().RaycastPointer(screen, hits);
  // Stable, so hits that compare equal stay in canvas and walk order.
  std::stable_sort(hits.begin(), hits.end(), PointerHitBefore);
  return hits;
}

void InstallUI() {
  static bool installed = false;
  if (!installed) {
    installed = true;
    Engine::AddSystem(FramePhase::AfterLate, [] { Canvas::ForceUpdateCanvases(); });
    Engine::AddSystem(FramePhase::EndOfFrame, [] { DebugGui::EndFrame(); });
    // The canvases join every drawn frame. Their meshes belong to the device that drew them, so they
    // are freed while that device is still current, when it detaches.
    static std::unique_ptr<CanvasRenderer> canvases;
    Graphics::Detaching().Add([] { canvases.reset(); });
    Graphics::Drawn().Add([] {
      if (canvases) canvases->Forget();
    });
    // The renderer is made on first use, and made anew if a frame is drawn after a detach freed
    // it.
    Graphics::AddContributor([](render::Frame& frame, bool screen) {
      if (!canvases) canvases = std::make_unique<CanvasRenderer>();
      canvases->Collect(frame, screen);
    });
    Graphics::SetClaimFilter([](const Component& c) { return DrawnByCanvas(c); });
    Graphics::AddWarmUpSource(AddCanvasToWarmUp);
  }
  // This part runs on every call; removing first keeps a repeated call from registering the
  // raycaster twice.
  EventSystem::RemoveRaycaster(&GraphicRaycaster::Instance());
  EventSystem::AddRaycaster(&GraphicRaycaster::Instance());
  static ListenerId targets = 0;
  TouchTargets::RemoveProvider(targets);
  targets =
      TouchTargets::AddProvider([](std::vector<TouchTarget>& out) { GraphicRaycaster::ReportTargets(out); });
}

}  // namespace clay
