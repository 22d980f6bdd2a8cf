#pragma once
// The interfaces a component implements to receive pointer events. Down, up, click and the drag events
// bubble: they go to the first object up the parent chain with an enabled handler. Enter and exit go to
// the object under the finger and to each parent it newly entered or left.
//
//   class Tomato : public Component, public IPointerClickHandler {
//     void OnPointerClick(PointerEventData& e) override { Squash(e.pointerCurrentRaycast.worldPosition); }
//   };
namespace clay {

class PointerEventData;

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

/// A component that implements many handler interfaces but takes only some kinds of event at a time
/// (a listener with no click listeners must not swallow the click its parent waits for).
class IPointerHandlerFilter {
 public:
  virtual ~IPointerHandlerFilter() = default;
  virtual bool TakesPointerEvent(PointerEventKind kind) const = 0;
};

}  // namespace clay
