#pragma once
// Pointer events: each frame, after the touch list is read, every finger is ray-cast through all
// registered raycasters and its down, up, click, enter, exit and drag events go to the handlers of what
// it hit (see pointer_handlers.h). The nearest hit blocks the rest, and UI blocks the world.
//
// Order for one finger: down; then, once it has moved past the drag threshold, begin-drag and a drag for
// each frame it moves; at the release, up, then click (only when no drag began and the finger is still
// over the object that took the down), then end-drag.
#include <glm/glm.hpp>

#include <vector>

#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_hit.h"

namespace clay {

class Object;

class EventSystem {
 public:
  /// Quick clicks on one object within this time count up in clickCount.
  static constexpr float kMultiClickSeconds = 0.3f;
  static constexpr float kDefaultDragThreshold = 10;  // pixels

  static void AddRaycaster(IPointerRaycaster* raycaster);
  static void RemoveRaycaster(IPointerRaycaster* raycaster);
  /// Everything under a screen point, topmost first, through all raycasters.
  static std::vector<PointerHit> RaycastAll(glm::vec2 screen);

  /// Whether the finger (any finger for -1) is over an object that a raycaster reports.
  static bool IsPointerOverObject(int pointerId = -1);

  /// Off: touches reach nothing, and fingers down are released (up and end-drag, no click).
  static bool Enabled();
  static void SetEnabled(bool enabled);
  /// How far a finger moves before a drag begins, in pixels.
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  /// The first object from `object` up the parent chain with an enabled handler for `kind`, or null.
  static Object* FindHandler(Object* object, PointerEventKind kind);
  /// Delivers one event to the enabled handlers on `object` itself; returns whether there were any.
  static bool Execute(Object* object, PointerEventKind kind, PointerEventData& data);
  /// Delivers to FindHandler(object, kind) and returns it.
  static Object* ExecuteHierarchy(Object* object, PointerEventKind kind, PointerEventData& data);

  /// Runs one frame's pointer events; the input system calls it after Input::BeginFrame.
  static void Process();
  /// Forgets raycasters and fingers, and enables itself (between tests).
  static void Reset();
};

}  // namespace clay
