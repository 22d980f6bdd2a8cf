/*
 * Keeps a list of handlers for each kind of pointer event and runs them in the order they were
 * added. Press and release also switch a held flag, and while it is set Update calls the held
 * callback every frame, even if the finger rests. Losing focus, disabling and destruction clear
 * the flag too.
 */
#include "game/foundation/gesture/gesture_event.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Pantrovia {

// The id 0 means no handler: an empty call gets it, and Remove ignores it.
int GestureEvent::Add(std::vector<Handler>& list, VoidDelegate call) {
  if (!call) return 0;
  list.push_back({++_nextId, std::move(call)});
  return _nextId;
}

void GestureEvent::Remove(std::vector<Handler>& list, int id) {
  if (id == 0) return;
  auto it = std::find_if(list.rbegin(), list.rend(), [id](const Handler& h) { return h.id == id; });
  // A reverse iterator's base is one element further on, hence the step: for ids 1, 2, 3 and id 2,
  // base() alone would erase 3.
  if (it != list.rend()) list.erase(std::next(it).base());
}

void GestureEvent::Run(std::vector<Handler>& list, clay::PointerEventData& e) {
  // A copy: handlers may add or remove handlers while they run.
  auto handlers = list;
  // A handler removed during the run is still called this time; one added waits for the next
  // event.
  for (auto& h : handlers) h.call(e);
}

std::vector<int> GestureEvent::AddCallback(VoidDelegate onDown, VoidDelegate onDrag, VoidDelegate onUp,
                                           VoidDelegate onClick) {
  return {Add(_onDown, std::move(onDown)), Add(_onDrag, std::move(onDrag)), Add(_onUp, std::move(onUp)),
          Add(_onClick, std::move(onClick))};
}

void GestureEvent::RemoveCallback(int onDown, int onDrag, int onUp, int onClick) {
  Remove(_onDown, onDown);
  Remove(_onDrag, onDrag);
  Remove(_onUp, onUp);
  Remove(_onClick, onClick);
}

std::vector<int> GestureEvent::AddDragCallback(VoidDelegate onBeginDrag, VoidDelegate onDrag,
                                               VoidDelegate onEndDrag) {
  // Drag handlers share one list with those from AddCallback.
  return {Add(_onBeginDrag, std::move(onBeginDrag)), Add(_onDrag, std::move(onDrag)),
          Add(_onEndDrag, std::move(onEndDrag))};
}

void GestureEvent::RemoveDragCallback(int onBeginDrag, int onDrag, int onEndDrag) {
  Remove(_onBeginDrag, onBeginDrag);
  Remove(_onDrag, onDrag);
  Remove(_onEndDrag, onEndDrag);
}

clay::Camera* GestureEvent::EventCamera() {
  // The main camera is looked up only while no camera is set, then kept; the result can still be
  // null.
  if (!_eventCamera) _eventCamera = clay::Camera::Main();
  return _eventCamera.Get();
}

void GestureEvent::OnPointerDown(clay::PointerEventData& e) {
  // Set before the handlers run, so one that disables this component leaves the flag cleared.
  _isDown = true;
  Run(_onDown, e);
}
void GestureEvent::OnPointerUp(clay::PointerEventData& e) {
  _isDown = false;
  Run(_onUp, e);
}
void GestureEvent::OnDrag(clay::PointerEventData& e) { Run(_onDrag, e); }
void GestureEvent::OnBeginDrag(clay::PointerEventData& e) { Run(_onBeginDrag, e); }
void GestureEvent::OnEndDrag(clay::PointerEventData& e) { Run(_onEndDrag, e); }

void GestureEvent::OnPointerClick(clay::PointerEventData& e) {
  clay::LogError("点击操作，回调为空吗{}", _onClick.empty() ? "True" : "False");
  Run(_onClick, e);
}

void GestureEvent::Update() {
  if (_isDown && _onDowing) _onDowing();
}

void GestureEvent::OnApplicationFocus(bool focused) {
  // A finger held while the app loses focus never comes up: release it here, once.
  if (focused || !_isDown) return;
  // No pointer event exists here, so release handlers get a default one and cannot rely on its
  // position.
  clay::PointerEventData e;
  _isDown = false;
  Run(_onUp, e);
}

void GestureEvent::OnDisable() { _isDown = false; }
void GestureEvent::OnDestroy() { _isDown = false; }

}  // namespace Pantrovia
