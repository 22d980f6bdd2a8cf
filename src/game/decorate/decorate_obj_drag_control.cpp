/*
 * Lets a finger carry an ornament across the room and settles where it ends up. OnDown starts the
 * drag if it is allowed, OnDraging previews the model in the slot under the finger, and OnUp
 * passes the result to JudgeDrop. FollowPointer runs first in each step, because the slot search
 * uses the ray it stores. A drop on an accepting slot builds the ornament anew there and destroys
 * this object; any other drop undoes the preview and returns it to its last position.
 */
#include "game/decorate/decorate_obj_drag_control.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_popup.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"

namespace Pantrovia {

// Makes an ornament draggable and ties it to its slot and card. A collider that is already present
// is kept as it is.
DecorateObjDragControl* DecorateObjDragControl::AddTo(clay::Object& object, DecoratePosControl* registry,
                                                      DecoratePosItemControl* slot,
                                                      DecorateDecorationScrollItem* card) {
  // A collider round the model, a little larger than the slot's own, so a finger on any part of the
  // ornament takes it rather than the slot behind.
  if (!object.GetComponent<clay::BoxCollider>()) {
    auto* box = object.AddComponent<clay::BoxCollider>();
    clay::MeshRenderer* model =
        object.ChildCount() > 0 ? object.Child(0).GetComponent<clay::MeshRenderer>() : nullptr;
    if (model) {
      auto bounds = model->LocalBounds();
      box->center = bounds.Center();
      // The padded size is raised to a minimum on each axis. A model of 0.3 by 0.9 by 0.4 becomes
      // 0.45 by 1.0 by 0.55 with padding, and its width is then lifted to 0.55, so thin ornaments
      // can still be touched.
      box->size =
          glm::max(bounds.max - bounds.min + glm::vec3(0.15f, 0.1f, 0.15f), glm::vec3(0.55f, 0.7f, 0.5f));
    } else {
      box->center = {0, 0.4f, 0};
      box->size = {0.5f, 0.8f, 0.4f};
    }
  }
  auto* drag = object.GetOrAddComponent<DecorateObjDragControl>();
  if (registry && registry->FloorPlane) drag->SetPlaneTransform(*registry->FloorPlane);
  auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  if (rig && rig->PropCamera && rig->PropCamera->Enabled()) drag->SetEventCamera(rig->PropCamera.Get());
  drag->_currentPosItemControl = slot;
  drag->_currentDecorationScrollItem = card;
  drag->SetOriPos();
  // Tells an Awake that runs after this point to keep the plane and home position given here
  // instead of setting its defaults.
  drag->_isPlaced = true;
  return drag;
}

void DecorateObjDragControl::Awake() {
  AddCallback([this](clay::PointerEventData& e) { OnDown(e); },
              [this](clay::PointerEventData& e) { OnDraging(e); },
              [this](clay::PointerEventData& e) { OnUp(e); });
  // Remembered so that OnUp can undo the layer change made for the drag.
  _originalLayer = GetObject().Layer();
  if (!_isPlaced) {
    // Until a floor is given, the object moves in the plane facing the camera.
    if (auto* camera = EventCamera()) _planeNormal = camera->GetTransform().Forward();
    _planePoint = GetTransform().Position();
    _oriPos = GetTransform().Position();
  }
}

void DecorateObjDragControl::SetPlaneTransform(clay::Transform& plane) {
  _planePoint = plane.Position();
  _planeNormal = plane.Up();
}

// The object's own isCanDrag is required in any case. Beyond that, either this is the current drag
// object or dragging in the scene is switched on for all.
bool DecorateObjDragControl::CanDrag() const {
  return (IsCurrentDragObj || RestaurantCommonData::_isCanDragDecorateInScene) && isCanDrag;
}

int DecorateObjDragControl::Width() const {
  return _currentDecorationScrollItem ? _currentDecorationScrollItem->DecorateItem.ItemSpace : 1;
}

DecoratePosControl* DecorateObjDragControl::Registry() const {
  return _currentPosItemControl ? DecoratePosControl::Of(_currentPosItemControl->GetObject()) : nullptr;
}

// Moves the object to where the pointer's ray meets the drag plane. With a floor at height 0, a
// camera at height 4 and direction (0, -0.8, 0.6), the distance is -4 / -0.8 = 5, which lands 3
// units ahead. A ray parallel to the plane, or one meeting it behind the camera, leaves the object
// where it is, though the stored ray is already the new one.
bool DecorateObjDragControl::FollowPointer(clay::PointerEventData& e) {
  clay::Camera* camera = EventCamera();
  if (!camera) return false;
  auto r = camera->ScreenPointToRay(e.position);
  _ray = clay::Ray{r.origin, r.direction};
  float denom = glm::dot(_planeNormal, _ray.direction);
  if (std::abs(denom) < 1e-6f) return false;
  _rayPlaneDistance = glm::dot(_planePoint - _ray.origin, _planeNormal) / denom;
  if (_rayPlaneDistance < 0) return false;
  GetTransform().SetPosition(_ray.GetPoint(_rayPlaneDistance) + DragOffset);
  return true;
}

void DecorateObjDragControl::OnDown(clay::PointerEventData& e) {
  if (!CanDrag()) return;
  _isDragging = true;
  FollowPointer(e);
  if (IsChangeLayer) Utility::ChangeLayer(&GetObject(), DragLayer, false);
  if (auto* popup = DecorateUIContainControl::Instance()) popup->HideTrans(false);
  // The panel makes way, so the whole room is there to drag across; the popup's answer brings it back.
  if (auto* editor = DecorateManager::Instance()) editor->HideUIContainer(false);
}

DecoratePosItemControl* DecorateObjDragControl::SlotAlongRay(bool accepting) const {
  return DecoratePosControl::SlotAlong(_ray, Width(), accepting);
}

void DecorateObjDragControl::OnDraging(clay::PointerEventData& e) {
  // A drag that began where it was allowed runs to its drop, even if a second finger changes the tab.
  if (!_isDragging) return;
  FollowPointer(e);
  if (!_isCurrentObjInit) {
    _isCurrentObjInit = true;
    // The model is taken before the copy is created under the same parent; otherwise, on an object
    // without children, the copy would be mistaken for it.
    if (GetObject().ChildCount() > 0) _currentObjInScene = &GetObject().Child(0);
    auto* card = _currentDecorationScrollItem.Get();
    auto tpl =
        card ? ResourcesLoader::LoadDecorateTemplate(card->DecorateItem.RestaurantType,
                                                     DecorateType::摆件装饰, card->DecorateItem.ItemName)
             : nullptr;
    if (clay::Object* copy =
            tpl ? Utility::InstantiateGO(tpl.get(), &GetTransform(), glm::vec3(0), true, false) : nullptr) {
      copy->SetActive(true);
      Utility::ChangeLayer(copy, DecoratePosItemControl::kOrnamentLayer, true);
      _currentTempObject = copy;
    }
  }
  // Shows exactly one of the two: the real model while it stands in a slot, the copy while the
  // finger is between slots.
  auto showCopy = [this](bool copy) {
    if (_currentTempObject) _currentTempObject->SetActive(copy);
    if (_currentObjInScene) _currentObjInScene->SetActive(!copy);
  };
  DecoratePosItemControl* slot = SlotAlongRay(false);
  // Still over the slot of the previous event, so the model is already standing there and is not
  // placed again.
  if (slot && slot == _tempDecoratePosItemControl.Get()) {
    showCopy(false);
    return;
  }
  if (auto* own = _currentPosItemControl.Get()) own->ShowCurrentObjShow();
  if (slot) {
    _tempDecoratePosItemControl = slot;
    _isCanPut = slot->OnTakeHoverd(Width(), GetObject().Name());
    if (!_currentObjInScene) {
      clay::LogError("AAA");
      return;
    }
    // The model stands in the slot as it would be placed there.
    slot->PlaceOrnament(*_currentObjInScene, Width());
    showCopy(false);
    return;
  }
  // Off the slots the markings are cleared and the remembered slot is forgotten, so coming back to
  // the same slot places the model anew.
  if (auto* registry = Registry()) registry->OnClearingAllItemPosEffect();
  showCopy(true);
  _tempDecoratePosItemControl = nullptr;
}

void DecorateObjDragControl::OnUp(clay::PointerEventData& e) {
  if (!_isDragging) return;
  _isDragging = false;
  // Refreshes the ray for the release point, which JudgeDrop searches along.
  FollowPointer(e);
  JudgeDrop();
  _isCanPut = 0;
  if (IsChangeLayer) Utility::ChangeLayer(&GetObject(), _originalLayer, false);
}

// Undoes the preview: the model becomes a child of this object again with no offset, turn or
// scaling of its own. Without a model there is nothing to undo.
void DecorateObjDragControl::ModelHome() {
  if (!_currentObjInScene) return;
  clay::Object& model = *_currentObjInScene;
  model.SetParent(&GetObject(), false);
  model.GetTransform().SetLocalPosition(glm::vec3(0));
  model.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  model.GetTransform().SetLocalScale(glm::vec3(1));
  model.SetActive(true);
}

// Decides between a new place and the old one. Without a card no slot is looked for, so the object
// goes back.
void DecorateObjDragControl::JudgeDrop() {
  auto* card = _currentDecorationScrollItem.Get();
  auto* slot = _currentPosItemControl.Get();
  auto* popup = DecorateUIContainControl::Instance();
  if (DecoratePosItemControl* target = card ? SlotAlongRay(true) : nullptr) {
    clay::LogInfo("防止成功");
    // The model comes back under this object before the Destroy below, so it goes with it instead
    // of staying behind in the previewed slot.
    ModelHome();
    // The ornament leaves every slot it took before it waits in the new place.
    if (slot && slot->CurrentObject() == &GetObject()) {
      slot->OnJudgePutType();
    } else {
      // A waiting ornament moved on: what it hid where it waited comes back.
      clay::LogInfo("不是自身 不做删除");
      if (slot) slot->ShowCurrentObjShow();
    }
    card->OnSetUsed();
    // The target gets the card rather than this object, which is then no longer needed.
    target->OnPutInScene(*card, true);
    clay::Object::Destroy(&GetObject());
    return;
  }
  if (_isCurrentObjInit) {
    ModelHome();
    if (_currentTempObject) clay::Object::Destroy(_currentTempObject.Get());
    _currentTempObject = nullptr;
    // Lets the next drag create a new copy, since this one has been destroyed.
    _isCurrentObjInit = false;
  }
  _tempDecoratePosItemControl = nullptr;
  GetTransform().SetPosition(_oriPos);
  clay::LogInfo("放置失败！");
  if (auto* registry = Registry()) registry->OnClearingAllItemPosEffect();
  if (slot && slot->CurrentObject() == &GetObject()) {
    clay::LogError("当前自对象重置，不隐藏 OnSetCurrentobjectHide");
  } else if (slot) {
    // A waiting ornament back in its place hides again what it would displace there.
    slot->ShowCurrentObjShow();
    slot->OnSetCurrentobjectHide(Width());
  }
  if (card) card->IsResetPos = true;
  // OnDown put the popup away, so it is given the object, card and slot again now that the
  // ornament is back.
  if (popup) popup->OnSetPos(&GetObject(), card, slot, true);
}

}  // namespace Pantrovia
