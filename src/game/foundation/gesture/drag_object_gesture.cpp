/*
 * Moves an object under a finger by casting a camera ray through the touch point onto a plane.
 * Awake hooks the press, drag, release and held-frame handlers into GestureEvent, whose events
 * drive everything here. The press and the held frames place the object through MoveUnder; a drag
 * event only stores its data, which held frames hand to the owner. A layer change made on press is
 * undone on release, disable or destruction.
 */
#include "game/foundation/gesture/drag_object_gesture.h"

#include <functional>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

namespace {

// The object and its active descendants go to a layer.
void ChangeLayer(clay::Object& o, int layer) {
  o.SetLayer(layer);
  // An inactive child is skipped with everything beneath it; the active ones all take the same
  // layer.
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i).ActiveSelf()) ChangeLayer(o.Child(i), layer);
}

}  // namespace

// Later matches overwrite earlier ones. The middle belongs to neither half: on a screen 1000 wide,
// a touch at x 500 matches player code 0 only.
void TwoPlayerInputControl::SetPlayerTouch() {
  _has = false;
  float half = clay::Screen::Width() * 0.5f;
  for (const auto& t : clay::Input::Touches()) {
    if (t.phase == clay::TouchPhase::Canceled) continue;
    bool mine = _playerCode == 0 || (_playerCode == 1 && t.position.x < half) ||
                (_playerCode == 2 && t.position.x > half);
    if (!mine) continue;
    _touch = t.position;
    _has = true;
  }
}

// Records the layer this component's own object has at the time of the call; RestoreLayer later
// gives that layer to DragObj.
void DragObjectGesture::SetIsChangeLayer(bool change) {
  _isChangeLayer = change;
  _originalLayer = GetObject().Layer();
}

void DragObjectGesture::SetDragObject(clay::Transform* dragObj, bool isResetPlane) {
  DragObj = dragObj;
  if (isResetPlane) FacePlaneToCamera();
}

void DragObjectGesture::SetCallbacks(std::function<void()> down,
                                     std::function<void(clay::PointerEventData&)> drag,
                                     std::function<void()> up) {
  _onDownCallback = std::move(down);
  _onDragCallback = std::move(drag);
  _onUpCallback = std::move(up);
}

// The plane passes through the object and faces along the view, so dragging keeps the object's
// depth. Without a camera or object the earlier plane stays.
void DragObjectGesture::FacePlaneToCamera() {
  if (auto* cam = EventCamera(); cam && DragObj)
    _dragPlane = {cam->GetTransform().Forward(), DragObj->Position()};
}

void DragObjectGesture::Awake() {
  if (!DragObj) DragObj = &GetTransform();
  AddCallback([this](clay::PointerEventData& e) { OnDownInteractableObj(e); },
              [this](clay::PointerEventData& e) { OnDragInteractableObj(e); },
              [this](clay::PointerEventData& e) { OnUpInteractableObj(e); });
  SetDowingCallback([this] { OnDowing(); });
  FacePlaneToCamera();
}

void DragObjectGesture::MoveUnder(glm::vec2 screen) {
  auto* cam = EventCamera();
  if (!cam || !DragObj) return;
  auto ray = cam->PointerRay(screen);
  if (!ray) return;
  // The normal's sign cancels out: direction (0,0,1), normal (0,0,-1) and a point 1.5 ahead give
  // -1.5 / -1 = 1.5.
  float along = glm::dot(ray->direction, _dragPlane.normal);
  // A ray along the plane meets it nowhere: the object goes to the ray's origin.
  _rayPlaneDistance = along == 0 ? 0 : glm::dot(_dragPlane.point - ray->origin, _dragPlane.normal) / along;
  DragObj->SetPosition(ray->GetPoint(_rayPlaneDistance) + DragOffset);
}

void DragObjectGesture::OnDownInteractableObj(clay::PointerEventData& e) {
  _touchLostLogged = false;
  // Resolved on press so that an Edge set after Awake still counts.
  if (EdgeY < 0) EdgeY = Edge;
  MoveUnder(e.position);
  if (_isChangeLayer && DragObj) ChangeLayer(DragObj->GetObject(), DragLayer);
  _dragEventData = e;
  if (_onDownCallback) _onDownCallback();
}

void DragObjectGesture::OnDragInteractableObj(clay::PointerEventData& e) { _dragEventData = e; }

void DragObjectGesture::OnUpInteractableObj(clay::PointerEventData& e) {
  // Comes before the owner's callback, which therefore finds the object back on its original
  // layer.
  RestoreLayer();
  _dragEventData = e;
  if (_onUpCallback) _onUpCallback();
}

void DragObjectGesture::OnDowing() {
  if (!_inputControl) _inputControl = std::make_shared<TwoPlayerInputControl>(0);
  _inputControl->SetPlayerTouch();
  // Held, but this player's finger is gone (cancelled, or on the other player's half): the object stays
  // where it was rather than jumping to a finger that is not there. Said once a hold.
  if (!_inputControl->HasFingerTouch()) {
    if (!_touchLostLogged)
      clay::LogWarning("{}: held without a touch of its player; it stays where it was", GetObject().Path());
    _touchLostLogged = true;
    if (_onDragCallback) _onDragCallback(_dragEventData);
    return;
  }
  glm::vec2 p = _inputControl->PlayerTouch();
  const float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  if (p.x < Edge)
    p.x = Edge;
  else if (p.x > w - Edge)
    p.x = w - Edge;
  // Replaces the bottom margin only: with EdgeY 30, SpecialEdgeY 200 and a height of 1920, y stays
  // between 200 and 1890.
  const float bottom = SpecialEdgeY != 0 ? SpecialEdgeY : EdgeY;
  if (p.y < bottom)
    p.y = bottom;
  else if (p.y > h - EdgeY)
    p.y = h - EdgeY;
  MoveUnder(p);
  if (_onDragCallback) _onDragCallback(_dragEventData);
}

void DragObjectGesture::RestoreLayer() {
  if (_isChangeLayer && DragObj) ChangeLayer(DragObj->GetObject(), _originalLayer);
}

// Disabling ends the hold without running the release handlers, so the layer has to be put back
// here.
void DragObjectGesture::OnDisable() {
  GestureEvent::OnDisable();
  RestoreLayer();
}

void DragObjectGesture::OnDestroy() {
  GestureEvent::OnDestroy();
  RestoreLayer();
}

}  // namespace Pantrovia
