/*
 * Asks the player about one ornament at a time and carries out the answer. OnSetPos stores the
 * ornament, its card and its slot, then places and opens the popup; the answers act on those three
 * references. Yes hands the footprint to the slot, No goes through Withdraw, and so does Abandon
 * unless the ornament already stands on that slot. Yes and Withdraw put out the lit slots first
 * and save last, so the saved data reflects the finished change.
 */
#include "game/decorate/decorate_popup.h"

#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"

namespace Pantrovia {

// OnSetPos calls this too, so the popup can open before the engine has started it. The flag keeps
// a second run from adding the click handlers again, which would answer one press twice.
void DecorateUIContainControl::Start() {
  if (_isStarted) return;
  _isStarted = true;
  if (NormalYesButton) NormalYesButton->onClick.Add(clay::Owned(this, [this] { OnClickYesCallback(); }));
  if (YesButton) {
    YesButton->onClick.Add(clay::Owned(this, [this] { OnClickYesCallback(); }));
    YesButton->isYes = true;
  }
  if (NoButton) NoButton->onClick.Add(clay::Owned(this, [this] { OnClickNoCallback(); }));
  if (DecorationAll) DecorationAll->SetLocalScale(glm::vec3(0));
}

void DecorateUIContainControl::OnSetPos(clay::Object* object, DecorateDecorationScrollItem* card,
                                        DecoratePosItemControl* slot, bool) {
  Start();
  _currentObj = object;
  _currentDecorationScrollItem = card;
  _currentPosItemControl = slot;
  if (NormalYesButton) NormalYesButton->GetObject().SetActive(true);
  if (YesButton) YesButton->GetObject().SetActive(false);
  // Just in front of the ornament's foot as the room's camera sees it, on the floor, so neither the
  // ornament nor its neighbours along the wall are covered; kept whole on the screen.
  if (DecorationAll && object) {
    auto* main = clay::Camera::Main();
    auto* canvas = clay::Canvas::Of(DecorationAll->GetObject());
    auto* rect = DecorationAll->GetObject().GetComponent<clay::RectTransform>();
    clay::Object* parent = DecorationAll->GetObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<clay::RectTransform>() : nullptr;
    if (main && canvas && rect && parentRect) {
      glm::vec3 foot = object->GetTransform().Position();
      if (auto local = canvas->ScreenToLocal(*parentRect, glm::vec2(main->WorldToScreenPoint(foot)))) {
        // Half the popup's size plus the margin on each side. With a centred pivot, a popup 100
        // units high gives half.y = 62, so its centre lies 62 below the foot and its top edge 12
        // below.
        glm::vec2 half = rect->Size() * 0.5f + glm::vec2(kMargin);
        clay::Rect room = parentRect->GetRect();
        glm::vec2 at = *local - glm::vec2(0, half.y);
        // The inner max keeps the upper bound from falling under the lower one when the popup is
        // larger than its parent. If the parent spans -100 to 100 and half.x is 120, the bounds
        // would be 20 and -20; both become 20.
        at = glm::clamp(at, room.Min() + half, glm::max(room.Min() + half, room.Max() - half));
        rect->SetAnchoredPosition(at);
      }
    }
  }
  ShowTrans();
}

void DecorateUIContainControl::ShowTrans() {
  if (DecorationAll) DecorationAll->SetLocalScale(glm::vec3(1));
  _isOpen = true;
  if (auto* editor = DecorateManager::Instance()) editor->HideUIContainer(false);
  _isCanClick = false;
  // A timer left from an earlier opening must go first. Reopening 0.2 s after that opening would
  // otherwise accept presses after only 0.05 s.
  _clickDelay.Kill();
  _clickDelay = clay::DelayedCall(this, kClickDelay, [this] { _isCanClick = true; });
}

void DecorateUIContainControl::HideTrans(bool showPanel) {
  if (DecorationAll) DecorationAll->SetLocalScale(glm::vec3(0));
  _isOpen = false;
  if (showPanel)
    if (auto* editor = DecorateManager::Instance()) editor->ShowUIContainer(0);
}

void DecorateUIContainControl::OnClickYesCallback() {
  if (!_isCanClick) return;
  _isCanClick = false;
  HideTrans(true);
  if (auto* registry = Registry()) registry->OnClearingAllItemPosEffect();
  auto* card = _currentDecorationScrollItem.Get();
  auto* slot = _currentPosItemControl.Get();
  if (card && slot) {
    // The slot receives this callback and may run it long after the press, so it holds a Ref and
    // tests it instead of keeping a bare pointer to the card.
    clay::Ref<DecorateDecorationScrollItem> c = card;
    slot->OnChoseContainYes(
        card->DecorateItem.ItemSpace,
        [c] {
          if (c) c->OnSetUnUsed();
        },
        card->IsResetPos);
    // Comes after the slot has taken the ornament, so a release run during that call cannot leave
    // this card marked free. IsResetPos is cleared only now because the call above still reads it.
    card->OnSetUsed();
    card->IsResetPos = false;
  }
  if (auto* editor = DecorateManager::Instance()) editor->SaveDecorationData();
}

void DecorateUIContainControl::OnClickNoCallback() {
  if (!_isCanClick) return;
  Withdraw();
}

void DecorateUIContainControl::Withdraw() {
  _isCanClick = false;
  if (auto* registry = Registry()) registry->OnClearingAllItemPosEffect();
  HideTrans(true);
  auto* slot = _currentPosItemControl.Get();
  // The slot's current object tells the two cases apart: a new placement is not yet the slot's
  // own, so it is refused and its object destroyed here, while a standing one is removed by the
  // slot.
  if (slot && _currentObj && slot->CurrentObject() == _currentObj.Get()) {
    // After a drag that went back the ornament still stands on its slots: No takes it off all of them.
    slot->OnJudgePutType();
  } else {
    if (slot) slot->OnChoseContainNo();
    if (_currentObj) clay::Object::Destroy(_currentObj.Get());
  }
  _currentObj = nullptr;
  if (auto* card = _currentDecorationScrollItem.Get()) card->OnSetUnUsed();
  if (auto* editor = DecorateManager::Instance()) editor->SaveDecorationData();
}

void DecorateUIContainControl::Abandon() {
  if (!_isOpen) return;
  auto* slot = _currentPosItemControl.Get();
  if (slot && _currentObj && slot->CurrentObject() == _currentObj.Get()) {
    // An ornament asked about after a drag that went back simply stays.
    _isCanClick = false;
    if (auto* registry = Registry()) registry->OnClearingAllItemPosEffect();
    HideTrans(false);
    // The question is dropped without an answer, so the mark of a drag that went back must not
    // reach the card's next Yes. Nothing is saved, as the placement has not changed.
    if (auto* card = _currentDecorationScrollItem.Get()) card->IsResetPos = false;
    return;
  }
  Withdraw();
}

DecoratePosControl* DecorateUIContainControl::Registry() const {
  return _currentPosItemControl ? DecoratePosControl::Of(_currentPosItemControl->GetObject()) : nullptr;
}

}  // namespace Pantrovia
