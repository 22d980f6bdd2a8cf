#pragma once
// An object that follows the finger on a plane while held, kept a margin away from the screen's edges,
// optionally on another layer while dragged; and the per-player touch source it reads the finger from.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/transform.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia {

/// The touch of one player: 0 any, 1 the left half of the screen, 2 the right half.
class TwoPlayerInputControl {
 public:
  explicit TwoPlayerInputControl(int playerCode = 0) : _playerCode(playerCode) {}
  /// Picks this frame's last matching touch; keeps the earlier one when none matches.
  void SetPlayerTouch();
  glm::vec2 PlayerTouch() const { return _touch; }
  bool HasFingerTouch() const { return _has; }

 private:
  int _playerCode = 0;
  glm::vec2 _touch{0};
  bool _has = false;
};

/// A plane by its normal and a point on it.
struct DragPlane {
  glm::vec3 normal{0, 0, -1};
  glm::vec3 point{0};
};

class DragObjectGesture : public GestureEvent {
 public:
  float Edge = 30;
  float EdgeY = -1;  // -1: the first press makes it Edge
  float SpecialEdgeX = 0;
  float SpecialEdgeY = 0;  // a bottom margin of its own when not 0
  int DragLayer = 0;
  glm::vec3 DragOffset{0};
  clay::Ref<clay::Transform> DragObj;

  bool IsChangeLayer() const { return _isChangeLayer; }
  void SetIsChangeLayer(bool change);
  void SetInputControl(std::shared_ptr<TwoPlayerInputControl> input) { _inputControl = std::move(input); }
  void SetPlane(DragPlane plane) { _dragPlane = plane; }
  void SetPlaneTransform(clay::Transform& t) { _dragPlane = {t.Up(), t.Position()}; }
  void SetDragObject(clay::Transform* dragObj, bool isResetPlane);
  void SetCallbacks(std::function<void()> down, std::function<void(clay::PointerEventData&)> drag,
                    std::function<void()> up);
  const DragPlane& Plane() const { return _dragPlane; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnDownInteractableObj(clay::PointerEventData& e);
  void OnDragInteractableObj(clay::PointerEventData& e);
  void OnUpInteractableObj(clay::PointerEventData& e);
  /// Every held frame: the object follows the touch, clamped to the margins, and the owner hears of it.
  void OnDowing();

 protected:
  void MoveUnder(glm::vec2 screen);
  void FacePlaneToCamera();
  void RestoreLayer();

  DragPlane _dragPlane;
  float _rayPlaneDistance = 0;
  bool _isChangeLayer = false;
  bool _touchLostLogged = false;
  int _originalLayer = 0;
  std::function<void()> _onDownCallback, _onUpCallback;
  std::function<void(clay::PointerEventData&)> _onDragCallback;
  clay::PointerEventData _dragEventData;
  std::shared_ptr<TwoPlayerInputControl> _inputControl;

 public:
  BOOST_DESCRIBE_CLASS(DragObjectGesture, (GestureEvent),
                       (Edge, EdgeY, SpecialEdgeX, SpecialEdgeY, DragLayer, DragOffset, DragObj),
                       (_rayPlaneDistance, _isChangeLayer, _originalLayer), ())
};

}  // namespace Pantrovia
