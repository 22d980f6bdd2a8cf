// The ornament slots' placement rules: whether an ornament fits, the slots it takes, what it displaces
// while it waits for the player's answer, and how it is confirmed, withdrawn, removed, saved and restored.
// An ornament remembers the very slots it takes, so removing it clears exactly those, and it is saved at
// the slot it was aimed at, from which the same footprint is found again.
#include <algorithm>

#include "engine/base/log.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_obj_drag_control.h"
#include "game/decorate/decorate_popup.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/foundation/data/restaurant_decorate_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {
namespace {

// A slot counts as real when it exists and isn't of the empty kind; an empty place can be a
// neighbour but can't carry an ornament.
bool Real(DecoratePosItemControl* slot) { return slot && !slot->IsEmptyKind(); }

DecoratePosControl* Registry(DecoratePosItemControl& slot) {
  return DecoratePosControl::Of(slot.GetObject());
}

}  // namespace

// Lists the slots an ornament takes when aimed at this one, from left to right, an order Occupy
// needs. For slots 1, 2 and 3 in a row, aiming at 2 gives {1, 2} for width 2 and {1, 2, 3} for
// width 3. An empty list means it doesn't fit. Ornaments already standing there are not
// considered.
std::vector<DecoratePosItemControl*> DecoratePosItemControl::FootprintFor(int width) {
  if (IsEmptyKind()) return {};
  if (width == 1) return {this};
  if (width == 2)
    return Real(Left()) ? std::vector<DecoratePosItemControl*>{Left(), this}
                        : std::vector<DecoratePosItemControl*>{};
  if (width == 3 && Real(Left()) && Real(Right()) && Direc != DecorationPosDir::中右)
    return {Left(), this, Right()};
  return {};
}

// Lights the slots under a dragged ornament and returns 1 if it could be dropped here, otherwise
// 0. The conditions have to agree with FootprintFor, or the light would promise a drop that
// OnPutInScene refuses.
int DecoratePosItemControl::OnTakeHoverd(int width, const std::string& draggedName) {
  DecoratePosControl* registry = Registry(*this);
  // The old light goes out before the first return, so a width or slot that can't be used leaves
  // none behind.
  if (registry) registry->OnClearingAllItemPosEffect();
  auto light = [&](std::vector<DecoratePosItemControl*> slots, bool isYes) {
    if (registry) registry->OnHoverdItemPos(slots, isYes, draggedName);
  };
  if (width < 1 || width > 3) {
    clay::LogError("space错错错！！！");
    return 0;
  }
  DecoratePosItemControl *left = Left(), *right = Right();
  if (IsEmptyKind()) {
    // An empty place is never a target; it only shows where the ornament would run into its neighbours.
    if (width == 1) return 0;
    switch (Direc) {
      case DecorationPosDir::左下空:
      case DecorationPosDir::中左空:
        // From these places only a width of 3 reaches to the right.
        if (width == 3 && Real(right)) light({right}, false);
        break;
      case DecorationPosDir::右上空:
        // Here the right neighbour is lit for width 2 as well as 3.
        if (Real(right)) light({right}, false);
        break;
      case DecorationPosDir::左中空:
        // The left neighbour comes first, since widths 2 and 3 both reach it; the right one
        // matters only to width 3.
        if (Real(left))
          light({left}, false);
        else if (width == 3 && Real(right))
          light({right}, false);
        break;
      default:
        if (Real(left)) light({left}, false);
        break;
    }
    return 0;
  }
  if (width == 1) {
    light({this}, true);
    return 1;
  }
  if (width == 2) {
    if (Real(left)) {
      light({this, left}, true);
      return 1;
    }
    if (!left) clay::LogError("左边为空！判断无法放置！！");
    light({this}, false);
    return 0;
  }
  if (!left || !right) return 0;
  // A slot facing 中右 refuses width 3 even between two real neighbours; it then falls to the
  // branches below, which light it and its left neighbour as a refusal.
  if (Real(left) && Real(right) && Direc != DecorationPosDir::中右) {
    light({this, left, right}, true);
    return 1;
  }
  if (Real(left))
    light({this, left}, false);
  else if (Real(right))
    light({this, right}, false);
  else
    light({this}, false);
  return 0;
}

// Hangs the ornament on the aimed-at slot. Its centre is right for widths 1 and 3, as that slot is
// the middle of three.
void DecoratePosItemControl::PlaceOrnament(clay::Object& object, int width) {
  object.SetParent(&GetObject(), false);
  object.GetTransform().SetLocalPosition(glm::vec3(0));
  object.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Width 2 covers the left neighbour and this slot, so the ornament stands halfway: with the
  // slots at x = 1 and x = 2 it goes to 1.5. World positions are used because the two slots are
  // different parents.
  if (width == 2 && Left())
    object.GetTransform().SetPosition((GetTransform().Position() + Left()->GetTransform().Position()) * 0.5f);
}

void DecoratePosItemControl::HideCurrentobjHide() {
  if (!_currentObject) return;
  clay::LogInfo("Hide！！ {} {}", GetObject().Name(), _currentObject->Name());
  _currentObject->SetActive(false);
}

// The list of hidden slots is kept on the aimed-at slot, which ShowCurrentObjShow reads when the
// answer is no. The slots keep their ornaments and roles; only visibility changes.
void DecoratePosItemControl::OnSetCurrentobjectHide(int width) {
  // What the new ornament would stand on: every ornament there hides, whole, until the answer.
  _isShow = false;
  for (auto* slot : FootprintFor(width)) {
    if (!slot || !slot->_currentObject) continue;
    // An ornament touched at one slot enters with its whole footprint; the search keeps out slots
    // already added through a neighbour.
    for (auto& other : slot->_footprint)
      if (other && std::find(tempLists.begin(), tempLists.end(), other) == tempLists.end())
        tempLists.push_back(other);
    slot->HideCurrentobjHide();
  }
}

void DecoratePosItemControl::ShowCurrentObjShow() {
  // Does its work once per hiding; a second call finds _isShow set and returns.
  if (_isShow) return;
  _isShow = true;
  for (auto& slot : tempLists)
    if (slot && slot->_currentObject) slot->_currentObject->SetActive(true);
  tempLists.clear();
}

// Creates the ornament and leaves it waiting for OnChoseContainYes or OnChoseContainNo. Until then
// no slot is taken: the object is held only in _tempObject. Returns this slot on failure as well,
// so the result doesn't tell whether it worked.
DecoratePosItemControl* DecoratePosItemControl::OnPutInScene(DecorateDecorationScrollItem& card,
                                                             bool isFromScene) {
  const auto& row = card.DecorateItem;
  auto footprint = FootprintFor(row.ItemSpace);
  if (footprint.empty()) {
    clay::LogError("空间不足，回UI");
    return this;
  }
  auto tpl = ResourcesLoader::LoadDecorateTemplate(row.RestaurantType, DecorateType::摆件装饰, row.ItemName);
  if (!tpl) {
    clay::LogError("摆件模板不存在: {}", row.ItemName);
    return this;
  }
  clay::Object* object = Utility::InstantiateGO(tpl.get(), &GetTransform(), glm::vec3(0), true, false);
  if (!object) return this;
  PlaceOrnament(*object, row.ItemSpace);
  object->SetActive(true);
  _tempObject = object;
  _tempCard = &card;
  // The new ornament is not yet any slot's current object, so this hides only what stood there
  // before.
  OnSetCurrentobjectHide(row.ItemSpace);
  clay::LogInfo("场景放置成功！{}", object->Name());
  if (object->ChildCount() > 0) Utility::ChangeLayer(&object->Child(0), kOrnamentLayer, false);
  auto* registry = Registry(*this);
  auto* drag = DecorateObjDragControl::AddTo(*object, registry, this, &card);
  card.IsResetPos = false;
  if (drag) {
    drag->IsCurrentDragObj = true;
    // Lets one reset through OnChoseContainYes confirm the waiting ornament.
    drag->IsIgnoreResetPos = true;
  }
  // Other ornaments can't be dragged while this one waits; both answers set it back.
  RestaurantCommonData::_isCanDragDecorateInScene = false;
  if (auto* popup = DecorateUIContainControl::Instance()) popup->OnSetPos(object, &card, this, isFromScene);
  return this;
}

// Writes one ornament into its slots, each with its role and the full slot list, so that removal
// can start from any of them. The slots must have been cleared first, because the former object is
// overwritten here and not destroyed.
void DecoratePosItemControl::Occupy(const std::vector<DecoratePosItemControl*>& slots, clay::Object* object,
                                    Pantrovia::DecorationType type, std::function<void()> release) {
  std::vector<clay::Ref<DecoratePosItemControl>> refs(slots.begin(), slots.end());
  // Indexed by the number of slots, then by place from the left: a footprint of two gives 左_2 to
  // the left neighbour and 右_2 to the aimed-at slot.
  static const DecorationPutType kRoles[4][3] = {
      {},
      {DecorationPutType::中_1},
      {DecorationPutType::左_2, DecorationPutType::右_2},
      {DecorationPutType::左_3, DecorationPutType::中_3, DecorationPutType::右_3}};
  size_t n = std::min<size_t>(slots.size(), 3);
  for (size_t i = 0; i < n; ++i) {
    auto* slot = slots[i];
    slot->PutType = kRoles[n][i];
    slot->DecorateType = type;
    slot->_currentObject = object;
    slot->_footprint = refs;
    slot->_isAnchor = slot == this;
    // Only the aimed-at slot frees the card, once.
    slot->_UnUesdAction = slot == this ? release : std::function<void()>{};
    slot->tempLists.clear();
    clay::LogInfo("{}   设置当前位置使用装填 {}", slot->GetObject().Name(), object ? object->Name() : "");
  }
}

// Removes the ornament on this slot from its whole footprint, whichever of its slots is asked.
void DecoratePosItemControl::OnJudgePutType() {
  // A copy, because the loop clears this slot's own list while walking through it.
  auto footprint = _footprint;
  if (footprint.empty()) footprint.push_back(this);
  clay::Object* object = _currentObject.Get();
  std::function<void()> release;
  for (auto& slot : footprint) {
    if (!slot) continue;
    // The callback is stored on the aimed-at slot alone, so it has to be looked for across the
    // footprint before it is cleared.
    if (slot->_UnUesdAction) release = slot->_UnUesdAction;
    slot->_currentObject = nullptr;
    slot->_UnUesdAction = {};
    slot->_footprint.clear();
    slot->_isAnchor = false;
    slot->PutType = DecorationPutType::没有东西;
    slot->DecorateType = DecorationType::没有东西;
  }
  if (object) {
    clay::LogInfo("{} ===清除当前位置对象== {}", GetObject().Name(), object->Name());
    clay::Object::Destroy(object);
  }
  // Run last, so the callback finds the slots free and the object already handed over for
  // destruction.
  if (release) release();
}

void DecoratePosItemControl::OnChoseContainYes(int width, std::function<void()> release, bool isResetPos) {
  clay::Object* object = _tempObject.Get();
  auto* drag = object ? object->GetComponent<DecorateObjDragControl>() : nullptr;
  if (isResetPos) {
    // After a drag that went back: a placed ornament simply stays; a waiting one is confirmed once.
    clay::LogInfo("重置！");
    if (!object || !drag || !drag->IsIgnoreResetPos) {
      clay::LogInfo("重置跳出！");
      return;
    }
    // Cleared at once, so a second reset stops at the check above.
    drag->IsIgnoreResetPos = false;
    clay::LogInfo("重置====不跳出！");
  }
  if (!object || !_tempCard) return;
  auto footprint = FootprintFor(width);
  if (footprint.empty()) {
    clay::LogError("空间不足，回UI");
    return;
  }
  // What was hidden is about to be destroyed, so the list is dropped and marked as answered;
  // otherwise a later call could try to show it again.
  tempLists.clear();
  _isShow = true;
  // Clearing one slot clears the others of the same ornament. If an old one two slots wide lies
  // under a new one three wide, the first call frees both its slots and the check skips the
  // second.
  for (auto* slot : footprint)
    if (slot->_currentObject) slot->OnJudgePutType();
  Occupy(footprint, object, _tempCard->decorationType, std::move(release));
  if (drag) drag->IsCurrentDragObj = false;
  RestaurantCommonData::_isCanDragDecorateInScene = true;
  // Ownership has passed to the slots; left set, these would let a later "no" destroy the
  // confirmed ornament.
  _tempObject = nullptr;
  _tempCard = nullptr;
}

void DecoratePosItemControl::OnChoseContainNo() {
  RestaurantCommonData::_isCanDragDecorateInScene = true;
  // Nothing else needs undoing, because the waiting ornament never took any slots.
  ShowCurrentObjShow();
  if (_tempObject) clay::Object::Destroy(_tempObject.Get());
  _tempObject = nullptr;
  _tempCard = nullptr;
}

// Finds the aimed-at slot from any role. Three-wide ornaments are aimed at their middle, two-wide
// ones at their right slot, so 左_2 leads to the right neighbour and 右_2 to this slot. May give
// null at the end of a row.
DecoratePosItemControl* DecoratePosItemControl::AnchorFor(DecorationPutType role) {
  switch (role) {
    case DecorationPutType::左_3:
      return Right();
    case DecorationPutType::右_3:
      return Left();
    case DecorationPutType::左_2:
      return Right();
    default:
      return this;
  }
}

namespace {
int WidthOf(DecorationPutType role) {
  switch (role) {
    case DecorationPutType::左_3:
    case DecorationPutType::中_3:
    case DecorationPutType::右_3:
      return 3;
    case DecorationPutType::左_2:
    case DecorationPutType::右_2:
      return 2;
    // 中_1 and 没有东西 both end up here as width 1.
    default:
      return 1;
  }
}
}  // namespace

// Changes nothing. It is the check to make before OnNormalInitData, which doesn't look at whether
// the slots are occupied.
bool DecoratePosItemControl::CanRestore(DecorationPutType role) {
  DecoratePosItemControl* anchor = AnchorFor(role);
  auto footprint = anchor ? anchor->FootprintFor(WidthOf(role)) : std::vector<DecoratePosItemControl*>{};
  if (footprint.empty()) return false;
  for (auto* slot : footprint)
    if (slot->_currentObject) return false;
  return true;
}

void DecoratePosItemControl::OnNormalInitData(DecorationPutType role, Pantrovia::DecorationType type,
                                              clay::Object* object, std::function<void()> release) {
  // The record names the slot the ornament was aimed at (or, from an older save, one of its outer slots):
  // the footprint is taken again from the aimed-at slot, so the ornament covers the slots it was left on.
  int width = WidthOf(role);
  DecoratePosItemControl* anchor = AnchorFor(role);
  auto footprint = anchor ? anchor->FootprintFor(width) : std::vector<DecoratePosItemControl*>{};
  if (footprint.empty()) {
    clay::LogError("摆件位置不够: {} cannot stand {} slots wide at {}", object ? object->Name() : "", width,
                   GetObject().Name());
    // When the recorded width no longer fits, the ornament is kept on the recorded slot alone;
    // Occupy then gives it the role 中_1, and that is what the next save records.
    anchor = this;
    width = 1;
    footprint = {this};
  }
  if (object) anchor->PlaceOrnament(*object, width);
  anchor->Occupy(footprint, object, type, std::move(release));
}

std::vector<Data::Restaurant::DecorationItemInfo> DecoratePosControl::OnGetCurrentDecorateItemInPos() const {
  std::vector<clay::Ref<DecorateObjDragControl>> drags;
  return OnGetCurrentDecorateItemInPos(drags);
}

std::vector<Data::Restaurant::DecorationItemInfo> DecoratePosControl::OnGetCurrentDecorateItemInPos(
    std::vector<clay::Ref<DecorateObjDragControl>>& drags) const {
  std::vector<Data::Restaurant::DecorationItemInfo> infos;
  drags.clear();
  for (auto& slot : _decorationItemCtrlLists) {
    // Only the aimed-at slot is listed, so a wide ornament is saved once. One of width 2 aimed at
    // slot 2 is saved there as 右_2, from which AnchorFor and FootprintFor find slots 1 and 2
    // again.
    if (!slot || !slot->IsAnchor() || slot->PutType == DecorationPutType::没有东西 || !slot->CurrentObject())
      continue;
    infos.push_back({slot->GetObject().Name(), slot->PutType, slot->DecorateType});
    // An ornament without a drag control adds no entry, so the two lists may differ in length and
    // can't be paired by index.
    if (auto* drag = slot->OnGetObjDragControl()) drags.push_back(drag);
  }
  return infos;
}

}  // namespace Pantrovia
