#pragma once
// Gestures that read the finger's path: a swipe in one direction, a stirring angle around a centre, and
// the step of each drag event as a direction or a length.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia {

/// Fires once for every `DragMinDistance` pixels swiped in `DragDiretion`; a step the other way starts
/// over. Without `IsAllowOtherAxis`, a swipe that drifts twice that far across does not fire.
class DirectionGesture : public GestureEvent {
 public:
  DragDirection DragDiretion = DragDirection::Right;
  float DragMinDistance = 10;
  bool IsAllowOtherAxis = true;

  void SetDirectionCallback(std::function<void()> callback) {
    _onDragDirectionCallback = std::move(callback);
  }
  void Awake() override;
  void OnDragInteractableObj(clay::PointerEventData& e);
  void OnUpInteractableObj(clay::PointerEventData& e);

 protected:
  std::function<void()> _onDragDirectionCallback;
  float _dragDelta = 0;
  float _otherAxisDragDelta = 0;

 public:
  BOOST_DESCRIBE_CLASS(DirectionGesture, (GestureEvent), (DragDiretion, DragMinDistance, IsAllowOtherAxis),
                       (_dragDelta, _otherAxisDragDelta), ())
};

/// Reports the angle the finger turns about a screen point, step by step, positive anticlockwise.
class CircleGesture : public GestureEvent {
 public:
  DragCircleDiraction DragCircleDirection = DragCircleDiraction::顺时针;

  void SetCircleCallback(std::function<void(float)> callback) { _onDragCircleCallback = std::move(callback); }
  void SetCenterOfCircle(glm::vec2 centre) { _centerPointOfCircle = centre; }
  /// The direction of p2 - p1 in degrees, from -180 (exclusive) to 180.
  static float GetAngle(glm::vec2 p1, glm::vec2 p2);
  void Awake() override;
  void OnDownInteractableObj(clay::PointerEventData& e);
  void OnDragInteractableObj(clay::PointerEventData& e);

 protected:
  std::function<void(float)> _onDragCircleCallback;
  glm::vec2 _centerPointOfCircle{0}, _currentDragPos{0}, _lastDragPos{0};
  float _disAngle = 0;

 public:
  BOOST_DESCRIBE_CLASS(CircleGesture, (GestureEvent), (DragCircleDirection),
                       (_centerPointOfCircle, _currentDragPos, _lastDragPos, _disAngle), ())
};

/// The step of each drag event, on screen and in the world, once it is about 3 pixels or more.
class DragAllDirectionGesture : public GestureEvent {
 public:
  void SetDragDirectionCallback(std::function<void(glm::vec2)> screen, std::function<void(glm::vec3)> world) {
    _onDragScreenDirection = std::move(screen);
    _onDragWorldDirection = std::move(world);
  }
  void Awake() override;
  void OnDownInteractableObj(clay::PointerEventData& e);
  void OnDragInteractableObj(clay::PointerEventData& e);

 protected:
  std::function<void(glm::vec2)> _onDragScreenDirection;
  std::function<void(glm::vec3)> _onDragWorldDirection;
  glm::vec2 _lastPos{0}, _currentPos{0};

 public:
  BOOST_DESCRIBE_CLASS(DragAllDirectionGesture, (GestureEvent), (), (_lastPos, _currentPos), ())
};

/// The length of each drag step (All), or its vertical or horizontal part; the single directions keep 0.
class DragDeltaGesture : public GestureEvent {
 public:
  DragDirection DragDiretion = DragDirection::Right;

  void SetBeginDragCallback(std::function<void()> c) { _onBeginDrag = std::move(c); }
  void SetDeltaCallback(std::function<void(float)> c) { _onDragDelta = std::move(c); }
  void SetEndDragCallback(std::function<void(float)> c) { _onEndDragDelta = std::move(c); }
  void Awake() override;
  void OnDownInteractableObj(clay::PointerEventData& e);
  void OnDragInteractableObj(clay::PointerEventData& e);
  void OnEndDragInteractableObj(clay::PointerEventData& e);

 protected:
  void Step(clay::PointerEventData& e, const std::function<void(float)>& report);
  glm::vec2 _lastPos{0}, _currentPos{0};
  std::function<void()> _onBeginDrag;
  std::function<void(float)> _onDragDelta, _onEndDragDelta;
  float _delta = 0;

 public:
  BOOST_DESCRIBE_CLASS(DragDeltaGesture, (GestureEvent), (DragDiretion), (_lastPos, _currentPos, _delta), ())
};

}  // namespace Pantrovia
