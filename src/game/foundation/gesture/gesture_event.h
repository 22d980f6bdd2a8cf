#pragma once
// Touch gestures on scene objects. A gesture gets exactly the pointer events the event system routes to
// its own object and hands them to the handlers its owner (a cooking step, a tool, a game) registered:
// down, drag, up, click, begin and end of a drag, and an action every frame while the finger is held.
// Subclasses turn the events into a followed object, a swipe, a stirring angle or drag steps.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia {

class GestureEvent : public clay::Component,
                     public clay::IPointerDownHandler,
                     public clay::IPointerUpHandler,
                     public clay::IDragHandler,
                     public clay::IPointerClickHandler,
                     public clay::IBeginDragHandler,
                     public clay::IEndDragHandler {
 public:
  /// A handler of pointer events; a slot holds several, run in the order added.
  using VoidDelegate = std::function<void(clay::PointerEventData&)>;
  /// Handlers are kept with an identity so one can be taken out again.
  struct Handler {
    int id = 0;
    VoidDelegate call;
  };
  enum class DragDirection { Right = 0, Left = 1, Up = 2, Down = 3, Horizontal = 4, Vertical = 5, All = 6 };
  enum class DragCircleDiraction {
    顺时针 = 0,
    逆时针 = 1,
    任意方向 = 2
  };  // clockwise, anticlockwise, either

  /// Appends each given handler to its event's list; returns the ids, in argument order (0: none given).
  std::vector<int> AddCallback(VoidDelegate onDown, VoidDelegate onDrag = {}, VoidDelegate onUp = {},
                               VoidDelegate onClick = {});
  /// Takes the handlers with these ids out (0 is skipped).
  void RemoveCallback(int onDown, int onDrag = 0, int onUp = 0, int onClick = 0);
  std::vector<int> AddDragCallback(VoidDelegate onBeginDrag, VoidDelegate onDrag = {},
                                   VoidDelegate onEndDrag = {});
  void RemoveDragCallback(int onBeginDrag, int onDrag = 0, int onEndDrag = 0);
  void SetDowingCallback(std::function<void()> callback) { _onDowing = std::move(callback); }

  /// The camera that turns screen points into rays: the one set, else the scene's main camera, kept.
  clay::Camera* EventCamera();
  void SetEventCamera(clay::Camera* camera) { _eventCamera = camera; }
  bool IsDown() const { return _isDown; }

  void OnPointerDown(clay::PointerEventData& e) final;
  void OnPointerUp(clay::PointerEventData& e) final;
  void OnDrag(clay::PointerEventData& e) final;
  void OnPointerClick(clay::PointerEventData& e) final;
  void OnBeginDrag(clay::PointerEventData& e) final;
  void OnEndDrag(clay::PointerEventData& e) final;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  static void Run(std::vector<Handler>& list, clay::PointerEventData& e);
  int Add(std::vector<Handler>& list, VoidDelegate call);
  static void Remove(std::vector<Handler>& list, int id);

  std::vector<Handler> _onDown, _onDrag, _onUp, _onClick, _onBeginDrag, _onEndDrag;
  std::function<void()> _onDowing;
  bool _isDown = false;
  clay::Ref<clay::Camera> _eventCamera;
  int _nextId = 0;

 public:
  BOOST_DESCRIBE_CLASS(GestureEvent, (clay::Component), (), (_isDown, _eventCamera), ())
};
BOOST_DESCRIBE_ENUM(GestureEvent::DragDirection, Right, Left, Up, Down, Horizontal, Vertical, All)
BOOST_DESCRIBE_ENUM(GestureEvent::DragCircleDiraction, 顺时针, 逆时针, 任意方向)

}  // namespace Pantrovia
