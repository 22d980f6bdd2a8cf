/*
 * Connects a tool to a DragObjectGesture and animates its model and its slides. Awake prepares the
 * gesture but leaves it disabled; In enables it once the slide ends, and Out disables it before
 * the tool leaves. Touches pass from the gesture through the virtual OnDown, OnDrag and OnUp to
 * the owner's callbacks. The plane, edge, start and stop methods use the gesture directly, so
 * Awake must have run before them.
 */
#include "game/foundation/gesture/drag_tool_base.h"

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

namespace {

// One source shared by all tools, created on first use, so it can be installed at any point of
// startup.
std::function<ToolCameras()>& CameraSource() {
  static std::function<ToolCameras()> source;
  return source;
}

}  // namespace

void DragToolBase::SetCameraSource(std::function<ToolCameras()> source) {
  CameraSource() = std::move(source);
}

ToolCameras DragToolBase::Cameras() {
  // Asked anew on each call; an empty source falls back to the main camera, which may be null.
  if (CameraSource()) return CameraSource()();
  auto* main = clay::Camera::Main();
  return {main, main};
}

void DragToolBase::Awake() {
  auto& o = GetObject();
  if (o.ChildCount() > 0) {
    auto& model = o.Child(0);
    _animObjTrans = &model.GetTransform();
    _anim = model.GetComponent<clay::Animator>();
    // Only x is kept, so the model is expected to have the same scale on all axes.
    _oriAnimObjScale = model.GetTransform().LocalScale().x;
  } else {
    clay::LogWarning("The tool '{}' has no model: its first child is the model that swells while held",
                     o.Name());
  }
  auto* gesture = o.GetComponent<DragObjectGesture>();
  if (!gesture) gesture = o.AddComponent<DragObjectGesture>();
  _dragGesture = gesture;

  auto* prop = Cameras().prop;
  EventCamera = prop;
  gesture->SetEventCamera(prop);
  if (prop) {
    auto& cam = prop->GetTransform();
    // The point lies 1.5 units ahead of the camera, but the normal is the world's z axis. The
    // plane is computed once, so a camera that moves later does not carry it along.
    gesture->SetPlane({{0, 0, -1}, cam.Position() + kPlaneDistance * cam.Forward()});
  } else {
    clay::LogWarning("The tool '{}' found no prop camera to be dragged with; the restaurant provides it",
                     o.Name());
  }
  // Has an effect only once the gesture's SetIsChangeLayer has been turned on.
  gesture->DragLayer = kDragLayer;
  // The gesture is a component of its own: its touches reach the tool only while the tool lives.
  gesture->SetCallbacks(clay::Owned(this, [this] { OnDown(); }),
                        clay::Owned(this, [this](clay::PointerEventData& e) { OnDrag(e); }),
                        clay::Owned(this, [this] { OnUp(); }));
  gesture->SetEnabled(false);
  // Runs last, so a subclass can already use the model and the gesture.
  OnAwake();
}

void DragToolBase::SetCallbacks(std::function<void()> down, std::function<void(clay::PointerEventData&)> drag,
                                std::function<void()> up) {
  _downCallback = std::move(down);
  _dragCallback = std::move(drag);
  _upCallback = std::move(up);
}

void DragToolBase::SetDragPlane(DragPlane p) { _dragGesture->SetPlane(p); }
void DragToolBase::StartDrag() { _dragGesture->SetEnabled(true); }
void DragToolBase::StopDrag() { _dragGesture->SetEnabled(false); }

// A negative edgeY is replaced by the gesture's Edge at the next press.
void DragToolBase::SetEdge(float edgeX, float edgeY) {
  _dragGesture->Edge = edgeX;
  _dragGesture->EdgeY = edgeY;
}

void DragToolBase::SetSpecialEdge(float edgeX, float edgeY) {
  _dragGesture->SpecialEdgeX = edgeX;
  _dragGesture->SpecialEdgeY = edgeY;
}

void DragToolBase::ScaleModel(float factor, const char* trigger) {
  if (_anim) _anim->SetTrigger(trigger);
  auto* model = _animObjTrans.Get();
  if (!model) return;
  // A press during the release shrink first snaps to where that shrink would end.
  clay::Tweens::Kill(model, true);
  // Scales from the recorded size, not the current one, so repeated presses do not add up: a model
  // of scale 2 swells to 2.2 and returns to 2.
  clay::Tween::Scale(*model, _oriAnimObjScale * factor, kScaleSeconds);
}

void DragToolBase::OnDown() {
  ScaleModel(kHeldScale, "Play");
  if (_downCallback) _downCallback();
}

void DragToolBase::OnDrag(clay::PointerEventData& eventData) {
  if (_dragCallback) _dragCallback(eventData);
}

void DragToolBase::OnUp() {
  ScaleModel(1, "Stop");
  if (_upCallback) _upCallback();
}

// The current position is the destination, so the tool must stand at its final place before this
// call. With the camera's right at (1,0,0), a tool at x 3 starts from x 1.
void DragToolBase::In(std::function<void()> callback) {
  StopDrag();
  auto& t = GetTransform();
  glm::vec3 target = t.Position();
  auto* main = Cameras().main;
  glm::vec3 right = main ? main->GetTransform().Right() : glm::vec3(1, 0, 0);
  t.SetPosition(target - kInFromLeft * right);
  clay::Tween::Move(t, target, kSlideSeconds).SetOwner(this).OnComplete([this, callback] {
    DragToolBase::StartDrag();
    if (callback) callback();
  });
}

void DragToolBase::Out(std::function<void()> callback) {
  StopDrag();
  auto& t = GetTransform();
  auto* main = Cameras().main;
  glm::vec3 up = main ? main->GetTransform().Up() : glm::vec3(0, 1, 0);
  // The move is relative, so the tool rises from wherever it was let go; InBack first pulls it
  // slightly the opposite way.
  clay::Tween::Move(t, kOutUp * up, kSlideSeconds)
      .SetRelative()
      .SetEase(clay::Ease::InBack, 0.5f)
      .SetOwner(this)
      .OnComplete([callback] {
        if (callback) callback();
      });
}

}  // namespace Pantrovia
