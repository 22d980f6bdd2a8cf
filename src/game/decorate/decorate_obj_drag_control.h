#pragma once
// An ornament standing in the room is moved by dragging it across the floor: while the finger moves, the
// ornament's model snaps into the slot under the finger as a preview (the slots it would take light up
// green, or red where it does not fit), and away from every slot a free copy follows the finger. On
// release it becomes a new placement waiting for the popup's answer at the slot it was dropped on, or
// goes back where it was and the popup asks there whether to keep it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia {

class DecorateDecorationScrollItem;
class DecoratePosControl;
class DecoratePosItemControl;

class DecorateObjDragControl : public GestureEvent {
 public:
  bool IsChangeLayer = false;
  int32_t DragLayer = 0;
  glm::vec3 DragOffset{0};
  /// The object of a waiting placement: it may be dragged while the popup holds the others still.
  bool IsCurrentDragObj = false;
  /// The editor allows dragging on the ornament tab only.
  bool isCanDrag = true;
  /// A new waiting object; its first confirmation after a drag that went back still places it.
  bool IsIgnoreResetPos = false;

  /// Gives `object` (an ornament under `slot`) a collider round its model and this component, dragged in
  /// the registry's floor plane, seen through the restaurant's ornament camera.
  static DecorateObjDragControl* AddTo(clay::Object& object, DecoratePosControl* registry,
                                       DecoratePosItemControl* slot, DecorateDecorationScrollItem* card);

  void Awake() override;
  void SetPlaneTransform(clay::Transform& plane);
  void SetOriPos() { _oriPos = GetTransform().Position(); }
  void SetPosItemCcontrol(DecoratePosItemControl* slot) { _currentPosItemControl = slot; }
  void SetCurrentScrollItem(DecorateDecorationScrollItem* card) { _currentDecorationScrollItem = card; }
  DecoratePosItemControl* PosItemControl() const { return _currentPosItemControl.Get(); }
  DecorateDecorationScrollItem* ScrollItem() const { return _currentDecorationScrollItem.Get(); }
  /// The slot the model previews in now, or null.
  DecoratePosItemControl* HoveredSlot() const { return _tempDecoratePosItemControl.Get(); }
  clay::Object* FreeCopy() const { return _currentTempObject.Get(); }
  bool CanDrag() const;

 private:
  void OnDown(clay::PointerEventData& e);
  void OnDraging(clay::PointerEventData& e);
  void OnUp(clay::PointerEventData& e);
  /// Puts the object where the pointer's ray meets the drag plane; false when it misses the plane.
  bool FollowPointer(clay::PointerEventData& e);
  void JudgeDrop();
  /// The first slot along the last ray, or null; `accepting` also asks for a real slot where it fits.
  DecoratePosItemControl* SlotAlongRay(bool accepting) const;
  void ModelHome();
  int Width() const;
  DecoratePosControl* Registry() const;

  clay::Ray _ray;
  float _rayPlaneDistance = 0;
  int32_t _originalLayer = 0;
  glm::vec3 _planeNormal{0, 1, 0};
  glm::vec3 _planePoint{0};
  clay::Ref<DecorateDecorationScrollItem> _currentDecorationScrollItem;
  clay::Ref<DecoratePosItemControl> _currentPosItemControl;
  glm::vec3 _oriPos{0};
  clay::Ref<DecoratePosItemControl> _tempDecoratePosItemControl;
  clay::Ref<clay::Object> _currentObjInScene;
  int _isCanPut = 0;
  bool _isCurrentObjInit = false;
  clay::Ref<clay::Object> _currentTempObject;
  bool _isDragging = false;
  bool _isPlaced = false;

 public:
  BOOST_DESCRIBE_CLASS(DecorateObjDragControl, (GestureEvent),
                       (IsChangeLayer, DragLayer, DragOffset, IsCurrentDragObj, isCanDrag, IsIgnoreResetPos),
                       (), ())
};

}  // namespace Pantrovia
