/*
 * Keeps the room's seats and ornament slots, links each slot to its neighbours and switches the
 * slots' indicators. InitData must run first: it collects the children in order, and the profile's
 * layout numbers are indexes into that order. During a drag, SlotAlong finds the slot under a ray,
 * OnHoverdItemPos lights a footprint and remembers it, and OnClearingAllItemPosEffect undoes
 * exactly that footprint. The seat methods share tempIndex and tempDeskCloth, which OnTakeSitPos
 * sets for the newly opened table.
 */
#include "game/decorate/decorate_pos_control.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_obj_drag_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

bool DecoratePosItemControl::IsEmptyKind() const {
  switch (Direc) {
    case DecorationPosDir::左下空:
    case DecorationPosDir::左中空:
    case DecorationPosDir::左上空:
    case DecorationPosDir::中左空:
    case DecorationPosDir::中右空:
    case DecorationPosDir::右下空:
    case DecorationPosDir::右上空:
      return true;
    default:
      return false;
  }
}

void DecoratePosItemControl::OnSetNeighbor(DecoratePosItemControl* left, DecoratePosItemControl* right,
                                           const clay::Object* yes, const clay::Object* no,
                                           const clay::Object* idle) {
  _leftItemCtrl = left;
  _rightItemCtrl = right;
  // Empty places are linked as neighbours but get no indicators, which is why the hover methods
  // leave them alone as well.
  if (IsEmptyKind()) return;
  auto lay = [this](clay::Ref<clay::Object>& state, const clay::Object* tpl) {
    // A missing template or an indicator already laid is skipped, so a slot can be linked again,
    // as corners are, without losing or doubling its indicators.
    if (!tpl || state) return;
    clay::Object* o = Utility::InstantiateGO(tpl, &GetTransform(), glm::vec3(0), true, false);
    if (!o) return;
    o->GetTransform().SetLocalScale({0.62f, 0.001f, 0.62f});
    Utility::ChangeLayer(o, kOrnamentLayer, true);
    o->SetActive(false);
    state = o;
  };
  lay(_stateYes, yes);
  lay(_stateNo, no);
  lay(_stateIdle, idle);
}

void DecoratePosItemControl::OnSetHovered(int, bool isYes, const std::string& draggedName) {
  if (IsEmptyKind()) return;
  if (_stateYes) _stateYes->SetActive(isYes);
  if (_stateNo) _stateNo->SetActive(!isYes);
  // Only the object is switched off; _isIdleShown keeps its value, and OnSetHoveredOut reads it to
  // decide whether the free marker returns.
  if (_stateIdle) _stateIdle->SetActive(false);
  if (_currentObject && _currentObject->Name() != draggedName) _currentObject->SetActive(false);
}

void DecoratePosItemControl::OnSetHoveredOut() {
  if (IsEmptyKind()) return;
  if (_stateYes) _stateYes->SetActive(false);
  if (_stateNo) _stateNo->SetActive(false);
  if (_stateIdle) _stateIdle->SetActive(_isIdleShown);
  SetCurrentObjectShow();
}

void DecoratePosItemControl::ShowIdle() {
  _isIdleShown = true;
  if (_stateIdle) _stateIdle->SetActive(true);
}

void DecoratePosItemControl::HideIdle() {
  _isIdleShown = false;
  if (_stateIdle) _stateIdle->SetActive(false);
}

void DecoratePosItemControl::SetCurrentObjectShow() {
  if (_currentObject) _currentObject->SetActive(true);
}

void DecoratePosItemControl::OnChangeCurrentobjLayer(int layer) {
  if (_currentObject) Utility::ChangeLayer(_currentObject.Get(), layer, false);
}

DecorateObjDragControl* DecoratePosItemControl::OnGetObjDragControl() const {
  return _currentObject ? _currentObject->GetComponent<DecorateObjDragControl>() : nullptr;
}

std::string DecoratePosItemControl::OnGetCurrentDecorateName() const {
  return _currentObject ? _currentObject->Name() : std::string();
}

// The search starts at the object itself and climbs through its parents, so the closest registry
// wins; null means there is none above it.
DecoratePosControl* DecoratePosControl::Of(const clay::Object& object) {
  for (const clay::Object* o = &object; o; o = o->Parent())
    if (auto* registry = o->GetComponent<DecoratePosControl>()) return registry;
  return nullptr;
}

DecoratePosItemControl* DecoratePosControl::SlotAlong(const clay::Ray& ray, int width, bool accepting) {
  // The first hit that is a slot settles the result, so the nearest-slot rule rests on RaycastAll
  // listing hits from near to far. Other colliders, such as those of ornaments, are passed over.
  for (const auto& hit : clay::Physics::RaycastAll(ray)) {
    if (!hit.collider) continue;
    clay::Object& o = hit.collider->GetObject();
    if (o.Name().find(DecorateDecorationScrollItem::kTargetName) == std::string::npos) continue;
    auto* slot = o.GetComponent<DecoratePosItemControl>();
    if (!slot) continue;
    if (!accepting) return slot;
    // Emptiness is read from the object's name here but from Direc in IsEmptyKind, so a slot's
    // name and kind have to agree. Without `accepting`, an empty place is returned like any other
    // slot.
    if (o.Name().find("空") != std::string::npos) return nullptr;
    return slot->OnTakeHoverd(width) == 1 ? slot : nullptr;
  }
  return nullptr;
}

void DecoratePosControl::InitData(bool isAscendStar, RestaurantType type) {
  _isAscendStar = isAscendStar;
  // Emptied so that a second call rebuilds the lists instead of appending, which would shift the
  // indexes and break the count check in LinkLayout.
  _sitPosLists.clear();
  _decorationPosLists.clear();
  _decorationItemCtrlLists.clear();
  _rightContainer.clear();
  if (SitPosALL)
    for (size_t i = 0; i < SitPosALL->GetObject().ChildCount(); ++i)
      _sitPosLists.push_back(&SitPosALL->GetObject().Child(i).GetTransform());
  if (DecorationPosALL)
    for (size_t i = 0; i < DecorationPosALL->GetObject().ChildCount(); ++i) {
      clay::Object& slot = DecorationPosALL->GetObject().Child(i);
      _decorationPosLists.push_back(&slot.GetTransform());
      // A child without the component still adds a null entry, so that the indexes of the slots
      // after it stay in step with the profile.
      _decorationItemCtrlLists.push_back(slot.GetComponent<DecoratePosItemControl>());
    }
  const RestaurantProfile& profile = RestaurantProfile::Of(type);
  _chairClothLocalPos = profile.ChairClothAt;
  LinkLayout(profile.OrnamentSlotCount, profile.OrnamentRows, profile.OrnamentCorners);
}

void DecoratePosControl::LinkLayout(int count, const std::vector<std::vector<int>>& rows,
                                    const std::vector<std::vector<int>>& corners) {
  auto& slots = _decorationItemCtrlLists;
  // With a wrong count the layout's indexes could point at the wrong slots, so nothing is linked
  // at all: the slots have no neighbours or indicators, and no right-hand slots are collected.
  if (int(slots.size()) != count) {
    clay::LogError("摆件位置数量不对: this room needs {} ornament slots, its template has {}", count,
                   slots.size());
    return;
  }
  auto at = [&](int i) -> DecoratePosItemControl* {
    return i < 0 || i >= count ? nullptr : slots[size_t(i)].Get();
  };
  auto badRow = [&](const std::vector<int>& row, size_t size) {
    if (row.size() == size) return false;
    clay::LogError(
        "摆件位置布局有误: a row of the profile's OrnamentRows holds its two ends, a corner of "
        "OrnamentCorners its slot and two neighbours; this one has {} numbers",
        row.size());
    return true;
  };
  auto load = [](const std::string& path) {
    return path.empty() ? nullptr : clay::Resources::Load<clay::Object>(path);
  };
  auto yes = load(PosStateObj_Yes), no = load(posStateObj_No), idle = load(posStateObj_Idle);
  // Each row runs from its left end to its right end; a few slots are linked round a corner instead.
  for (auto& row : rows) {
    if (badRow(row, 2)) continue;
    for (int i = row[0]; i <= row[1]; ++i) {
      auto* slot = at(i);
      if (!slot) continue;
      if (slot->GetObject().Name().find("右") != std::string::npos)
        _rightContainer.push_back(&slot->GetObject());
      // A row's ends get no neighbour beyond them. For the row {2, 5}, slot 2 has only 3 on its
      // right, slot 3 has 2 and 4, and slot 5 has only 4 on its left.
      slot->OnSetNeighbor(i == row[0] ? nullptr : at(i - 1), i == row[1] ? nullptr : at(i + 1), yes.get(),
                          no.get(), idle.get());
    }
  }
  // Runs after the rows because it replaces both neighbours of the slot. A corner {5, 4, 6} gives
  // slot 5 the right neighbour its row left out, and has to repeat 4 to keep it. The link goes one
  // way: slot 6 needs its own entry to point back. No templates are passed, so the indicators laid
  // by the row remain.
  for (auto& corner : corners)
    if (!badRow(corner, 3) && at(corner[0])) at(corner[0])->OnSetNeighbor(at(corner[1]), at(corner[2]));
}

void DecoratePosControl::OnHoverdItemPos(const std::vector<DecoratePosItemControl*>& slots, bool isYes,
                                         const std::string& draggedName) {
  // Replaces the remembered slots without putting them out, so an earlier footprint has to be
  // cleared first or its lights would stay on.
  _oldItemPosCtrLists.assign(slots.begin(), slots.end());
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i]) slots[i]->OnSetHovered(int(i), isYes, draggedName);
}

void DecoratePosControl::OnClearingAllItemPosEffect() {
  // The list is taken out before the loop, so the registry already counts nothing as lit while the
  // slots change, and a repeated call does nothing.
  auto lit = std::move(_oldItemPosCtrLists);
  _oldItemPosCtrLists.clear();
  for (auto& slot : lit)
    if (slot) slot->OnSetHoveredOut();
}

void DecoratePosControl::OnShowIdleEffect() {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && !slot->IsEmptyKind()) slot->ShowIdle();
}

void DecoratePosControl::OnHideIdleEffect() {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && !slot->IsEmptyKind()) slot->HideIdle();
}

void DecoratePosControl::ShowAllHideObject() {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot) slot->SetCurrentObjectShow();
}

std::vector<clay::Transform*> DecoratePosControl::OnTakeSitPos(int count) {
  std::vector<clay::Transform*> seats;
  auto cloth = ChairCloth.empty() ? nullptr : clay::Resources::Load<clay::Object>(ChairCloth);
  for (size_t i = 0; i < _sitPosLists.size(); ++i) {
    clay::Transform* seat = _sitPosLists[i].Get();
    seats.push_back(seat);
    // With six seats and a count of 3, seats 3 to 5 are covered. After a star-up the start moves
    // back to 2, so the newly opened table is covered too, and that first cloth is the one
    // remembered for the reveal.
    int from = _isAscendStar ? count - 1 : count;
    if (!_isFirstInit || int(i) < from || !cloth || !seat) continue;
    clay::Object* laid = Utility::InstantiateGO(cloth.get(), seat, _chairClothLocalPos, true, false);
    if (!laid) continue;
    laid->GetTransform().SetLocalScale(glm::vec3(0.85f));
    ChairClothMeshrenderLists.push_back(laid->AddComponent<DecorateMeshrenderControl>());
    if (_isAscendStar) {
      tempDeskCloth = laid;
      tempIndex = int32_t(i);
      _isAscendStar = false;
    }
  }
  // Cloths are laid on the first call only; later calls just return the seats, which may include
  // null entries.
  _isFirstInit = false;
  return seats;
}

void DecoratePosControl::SetAscendStarDeskEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13029);
  if (tempDeskCloth) tempDeskCloth->SetActive(false);
  // The cast turns a negative index into a huge one, so this single comparison rejects both ends
  // of the range.
  if (!DeskShowEffect || size_t(tempIndex) >= _sitPosLists.size() || !_sitPosLists[size_t(tempIndex)]) return;
  clay::Object& effect = DeskShowEffect->GetObject();
  // The effect object itself is moved to the seat, not a copy, and is destroyed after a delay, so
  // it serves for one reveal.
  effect.SetParent(&_sitPosLists[size_t(tempIndex)]->GetObject(), false);
  effect.GetTransform().SetLocalPosition(glm::vec3(0));
  effect.SetActive(true);
  clay::Object::Destroy(&effect, 2);
}

// Maps the seat in tempIndex to one other seat: 1 to 2, 4 to 1 and 5 to 0. For other values it
// returns null, and ShowOtherDesk and HideOtherDesk then do nothing.
clay::Transform* DecoratePosControl::OtherDeskSeat() const {
  size_t seat;
  switch (tempIndex) {
    case 1:
      seat = 2;
      break;
    case 4:
      seat = 1;
      break;
    case 5:
      seat = 0;
      break;
    default:
      return nullptr;
  }
  return seat < _sitPosLists.size() ? _sitPosLists[seat].Get() : nullptr;
}

void DecoratePosControl::ShowOtherDesk() {
  if (auto* seat = OtherDeskSeat()) seat->GetObject().SetActive(true);
}
void DecoratePosControl::HideOtherDesk() {
  if (auto* seat = OtherDeskSeat()) seat->GetObject().SetActive(false);
}

// Switches all slots collected by LinkLayout at once, namely those in a row whose object name
// contains "右". A slot named only in a corner is not among them.
void DecoratePosControl::ShowDecorationInOrder() {
  for (auto& o : _rightContainer)
    if (o) o->SetActive(true);
}
void DecoratePosControl::HideDecorationInOrder() {
  for (auto& o : _rightContainer)
    if (o) o->SetActive(false);
}

// The 9 is the value of kOrnamentLayer, so the two must change together. Only ornaments are moved;
// the indicators stay on their layer.
void DecoratePosControl::OnChangeAllDecorationLayer(bool isDefault) {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && slot->CurrentObject()) Utility::ChangeLayer(slot->CurrentObject(), isDefault ? 0 : 9, false);
}

// Needs the exact object name, unlike the partial match in SlotAlong; if two slots share a name,
// the first in child order is returned.
DecoratePosItemControl* DecoratePosControl::GetTargetPosItemName(const std::string& name) const {
  for (auto& slot : _decorationItemCtrlLists)
    if (slot && slot->GetObject().Name() == name) return slot.Get();
  return nullptr;
}

}  // namespace Pantrovia
