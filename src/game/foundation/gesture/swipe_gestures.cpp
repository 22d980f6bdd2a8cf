/*
 * Turns pointer events into swipes, stirring angles and drag steps. Each of the four gestures adds
 * its own methods to the handler lists of GestureEvent in Awake, and from then on is driven by
 * them. Three keep the last pointer position, measure from it to the new one and then move it up;
 * DirectionGesture sums the event's own delta instead. The owner's callbacks are optional and are
 * tested before they are called.
 */
#include "game/foundation/gesture/swipe_gestures.h"

#include <algorithm>
#include <cmath>

namespace Pantrovia {

// ---- DirectionGesture ----

void DirectionGesture::Awake() {
  AddCallback(
      {}, [this](clay::PointerEventData& e) { OnDragInteractableObj(e); },
      [this](clay::PointerEventData& e) { OnUpInteractableObj(e); });
}

void DirectionGesture::OnDragInteractableObj(clay::PointerEventData& e) {
  const glm::vec2 d = e.delta;
  auto gather = [this](bool back, float along, float across) {
    if (back)
      _dragDelta = 0;
    else
      _dragDelta += along;
    if (!IsAllowOtherAxis) _otherAxisDragDelta += across;
  };
  switch (DragDiretion) {
    case DragDirection::Right:
      gather(d.x < 0, d.x, d.y);
      break;
    case DragDirection::Left:
      gather(d.x > 0, -d.x, d.y);
      break;
    case DragDirection::Up:
      gather(d.y <= 0, d.y, d.x);
      break;  // a step with no rise starts over too
    case DragDirection::Down:
      gather(d.y > 0, -d.y, d.x);
      break;
    // Horizontal, Vertical and All name no single direction, so nothing is gathered or fired for
    // them.
    default:
      return;
  }
  if (_dragDelta < DragMinDistance) return;
  if (IsAllowOtherAxis) {
    if (_onDragDirectionCallback) _onDragDirectionCallback();
  } else {
    // The sideways sum is signed, so a wobble of +6 and then -6 cancels out. With a
    // DragMinDistance of 10 the swipe fires while that sum stays under 20.
    if (std::abs(_otherAxisDragDelta) < DragMinDistance * 2 && _onDragDirectionCallback)
      _onDragDirectionCallback();
    _otherAxisDragDelta = 0;
  }
  // What goes past the distance is dropped: at a minimum of 10, steps of 4, 4 and 5 fire once at
  // 13 and the next swipe counts from 0.
  _dragDelta = 0;
}

void DirectionGesture::OnUpInteractableObj(clay::PointerEventData&) { _dragDelta = 0; }

// ---- CircleGesture ----

void CircleGesture::Awake() {
  AddCallback([this](clay::PointerEventData& e) { OnDownInteractableObj(e); },
              [this](clay::PointerEventData& e) { OnDragInteractableObj(e); });
}

// The arc cosine gives 0 to 180 and the sign of y picks the half: (0, -5) gives 90, returned as
// -90. The clamp keeps rounding from pushing the ratio outside the range acos accepts.
float CircleGesture::GetAngle(glm::vec2 p1, glm::vec2 p2) {
  glm::vec2 d = p2 - p1;
  float length = glm::length(d);
  if (length <= 0) return 0;
  if (d.y == 0 && d.x < 0) return 180;
  float a = glm::degrees(std::acos(std::clamp(d.x / length, -1.f, 1.f)));
  return d.y < 0 ? -a : a;
}

void CircleGesture::OnDownInteractableObj(clay::PointerEventData& e) {
  _lastDragPos = _currentDragPos = e.position;
}

void CircleGesture::OnDragInteractableObj(clay::PointerEventData& e) {
  _currentDragPos = e.position;
  // A finger exactly on the centre has no direction, so the step into it and the step out of it
  // are both skipped.
  if (_currentDragPos != _centerPointOfCircle && _lastDragPos != _centerPointOfCircle) {
    // Both angles point from the finger to the centre, which leaves their difference unchanged.
    // About (0, 0), moving from (0, -10) to (10, 0) gives 180 - 90 = +90.
    _disAngle =
        GetAngle(_currentDragPos, _centerPointOfCircle) - GetAngle(_lastDragPos, _centerPointOfCircle);
    bool passes = DragCircleDirection == DragCircleDiraction::任意方向 ||
                  (DragCircleDirection == DragCircleDiraction::顺时针 && _disAngle < 0) ||
                  (DragCircleDirection == DragCircleDiraction::逆时针 && _disAngle > 0);
    // A jump of nearly a whole turn is the crossing of the ±180 line, not a stir.
    if (passes && std::abs(_disAngle) < 100 && _onDragCircleCallback) _onDragCircleCallback(_disAngle);
  }
  _lastDragPos = _currentDragPos;
}

// ---- DragAllDirectionGesture ----

void DragAllDirectionGesture::Awake() {
  AddCallback([this](clay::PointerEventData& e) { OnDownInteractableObj(e); },
              [this](clay::PointerEventData& e) { OnDragInteractableObj(e); });
}

void DragAllDirectionGesture::OnDownInteractableObj(clay::PointerEventData& e) {
  _lastPos = _currentPos = e.position;
}

void DragAllDirectionGesture::OnDragInteractableObj(clay::PointerEventData& e) {
  _currentPos = e.position;
  glm::vec2 step = _currentPos - _lastPos;
  // Compares the squared length, which saves a root: (3, 1) gives 10 and passes, (2, 2) gives 8
  // and is dropped.
  if (glm::dot(step, step) >= 10) {
    if (_onDragScreenDirection) _onDragScreenDirection(step);
    if (_onDragWorldDirection) {
      if (auto* cam = EventCamera()) {
        // Both ends are taken at the near clip distance, so the world step is measured there and
        // not at the depth of the object.
        glm::vec3 a = cam->ScreenToWorldPoint({_lastPos, cam->nearClip});
        glm::vec3 b = cam->ScreenToWorldPoint({_currentPos, cam->nearClip});
        _onDragWorldDirection(b - a);
      }
    }
  }
  _lastPos = _currentPos;
}

// ---- DragDeltaGesture ----

void DragDeltaGesture::Awake() {
  AddDragCallback([this](clay::PointerEventData& e) { OnDownInteractableObj(e); },
                  [this](clay::PointerEventData& e) { OnDragInteractableObj(e); },
                  [this](clay::PointerEventData& e) { OnEndDragInteractableObj(e); });
}

void DragDeltaGesture::OnDownInteractableObj(clay::PointerEventData& e) {
  if (_onBeginDrag) _onBeginDrag();
  _lastPos = _currentPos = e.position;
}

// Shared by drag and end of drag, so the end reports only the movement since the last drag event.
// From (10, 10) to (13, 6), All gives 5, Vertical -4 and Horizontal 3; only All loses the sign.
void DragDeltaGesture::Step(clay::PointerEventData& e, const std::function<void(float)>& report) {
  _currentPos = e.position;
  switch (DragDiretion) {
    case DragDirection::All:
      _delta = glm::distance(_currentPos, _lastPos);
      break;
    case DragDirection::Vertical:
      _delta = _currentPos.y - _lastPos.y;
      break;
    case DragDirection::Horizontal:
      _delta = _currentPos.x - _lastPos.x;
      break;
    default:
      break;  // the single directions report what they had
  }
  if (report) report(_delta);
  _lastPos = _currentPos;
}

void DragDeltaGesture::OnDragInteractableObj(clay::PointerEventData& e) { Step(e, _onDragDelta); }
void DragDeltaGesture::OnEndDragInteractableObj(clay::PointerEventData& e) { Step(e, _onEndDragDelta); }

}  // namespace Pantrovia
