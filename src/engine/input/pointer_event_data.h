#pragma once
// One finger's state as pointer events see it; the same object is handed to every handler of that
// finger from its down to its up.
#include <glm/glm.hpp>

#include <vector>

#include "engine/input/pointer_hit.h"
#include "engine/scene/ref.h"

namespace clay {

class PointerEventData {
 public:
  int pointerId = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // since the previous frame
  glm::vec2 pressPosition{0};

  Ref<Object> pointerEnter;          // the object under the finger (the nearest hit)
  Ref<Object> pointerPress;          // the object that took the down (or would take the click)
  Ref<Object> pointerClick;          // the object that takes the click if the finger lifts over it
  Ref<Object> rawPointerPress;       // the object hit at the down, handler or not
  Ref<Object> pointerDrag;           // the object that takes the drag
  std::vector<Ref<Object>> hovered;  // pointerEnter and the parents it entered

  PointerHit pointerCurrentRaycast;  // this frame's nearest hit
  PointerHit pointerPressRaycast;    // the nearest hit at the down

  bool eligibleForClick = false;  // cleared once a drag begins
  bool dragging = false;
  bool useDragThreshold = true;  // a handler may clear it in OnPointerDown to drag at once
  int clickCount = 0;            // quick clicks on one object count up
  float clickTime = 0;           // unscaled

  /// A handler marks the event used; the next event of the finger starts unused.
  bool Used() const { return _used; }
  void Use() { _used = true; }
  void ResetUsed() { _used = false; }

  bool IsPointerMoving() const { return delta != glm::vec2(0); }

 private:
  bool _used = false;
};

}  // namespace clay
