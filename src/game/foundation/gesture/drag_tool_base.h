#pragma once
// The base of the tools the player picks up and drags over the restaurant (the fire extinguisher, the
// cleaning tools): it slides into view, follows the finger on a plane in front of the prop camera while
// held, swells and plays its press animation, tells its owner of press, drag and release, and flies out
// of view when its work is done. Subclasses add their effect (spraying, wiping) on top.
//
//   sponge->SetCallbacks(nullptr, clay::Owned(this, [this](clay::PointerEventData&) { Wipe(); }), nullptr);
//   sponge->In(clay::Owned(this, [this] { ShowHint(); }));
#include <boost/describe.hpp>

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/gesture/drag_object_gesture.h"

namespace clay {
class Animator;
}

namespace Pantrovia {

/// The restaurant's cameras a tool moves by: the main camera directs the slides, the prop camera draws
/// and drags the tools. The restaurant installs its own; until then both are the scene's main camera.
struct ToolCameras {
  clay::Camera* main = nullptr;
  clay::Camera* prop = nullptr;
};

class DragToolBase : public clay::Component {
 public:
  static constexpr float kPlaneDistance = 1.5f;
  static constexpr int kDragLayer = 4;  // Water
  static constexpr float kHeldScale = 1.1f;
  static constexpr float kScaleSeconds = 0.3f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kInFromLeft = 2;
  static constexpr float kOutUp = 5;

  /// The point and forward direction of the tool's working ray (what the sponge wipes).
  clay::Ref<clay::Transform> RayPoint;
  /// The camera the tool is dragged with; the restaurant's prop camera.
  clay::Ref<clay::Camera> EventCamera;

  static void SetCameraSource(std::function<ToolCameras()> source);
  static ToolCameras Cameras();

  void Awake() override;

  void SetCallbacks(std::function<void()> down, std::function<void(clay::PointerEventData&)> drag,
                    std::function<void()> up);
  void SetDragPlane(DragPlane p);
  void StartDrag();
  virtual void StopDrag();
  /// Slides in from 2 units left on screen, then can be dragged and calls back.
  virtual void In(std::function<void()> callback);
  /// Stops dragging and flies 5 units up, then calls back.
  virtual void Out(std::function<void()> callback);

  DragObjectGesture& Gesture() { return *_dragGesture; }
  clay::Transform* Model() { return _animObjTrans.Get(); }

 protected:
  virtual void OnAwake() {}
  virtual void SetEdge(float edgeX, float edgeY);
  virtual void SetSpecialEdge(float edgeX, float edgeY);
  virtual void OnDown();
  virtual void OnDrag(clay::PointerEventData& eventData);
  virtual void OnUp();

 private:
  void ScaleModel(float factor, const char* trigger);

  clay::Ref<DragObjectGesture> _dragGesture;
  clay::Ref<clay::Animator> _anim;
  clay::Ref<clay::Transform> _animObjTrans;
  float _oriAnimObjScale = 1;
  std::function<void()> _downCallback, _upCallback;
  std::function<void(clay::PointerEventData&)> _dragCallback;

 public:
  BOOST_DESCRIBE_CLASS(DragToolBase, (clay::Component), (RayPoint, EventCamera), (), (_oriAnimObjScale))
};

}  // namespace Pantrovia
