#include "game/decorate/decorate_popup.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"

namespace Pantrovia {

void DecorateUIContainControl::Start() {
  if (_isStarted) return;
  _isStarted = true;
  if (NormalYesButton) NormalYesButton->onClick.Add([this] { OnClickYesCallback(); });
  if (NoButton) NoButton->onClick.Add([this] { OnClickNoCallback(); });
  if (DecorationAll) DecorationAll->SetLocalScale(glm::vec3(0));
}

void DecorateUIContainControl::OnSetPos(clay::Object* object, DecorateDecorationScrollItem* card,
                                        DecoratePosItemControl* slot, bool) {
  Start();
  _currentObj = object;
  _currentDecorationScrollItem = card;
  _currentPosItemControl = slot;
  // Beside the ornament as the room's camera sees it.
  if (DecorationAll && object) {
    auto* main = clay::Camera::Main();
    auto* canvas = clay::Canvas::Of(DecorationAll->GetObject());
    auto* rect = DecorationAll->GetObject().GetComponent<clay::RectTransform>();
    clay::Object* parent = DecorationAll->GetObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<clay::RectTransform>() : nullptr;
    if (main && canvas && rect && parentRect) {
      glm::vec3 screen = main->WorldToScreenPoint(object->GetTransform().Position() + glm::vec3(0, 0.9f, 0));
      if (auto local = canvas->ScreenToLocal(*parentRect, glm::vec2(screen)))
        rect->SetAnchoredPosition(*local);
    }
  }
  ShowTrans();
}

void DecorateUIContainControl::ShowTrans() {
  if (DecorationAll) DecorationAll->SetLocalScale(glm::vec3(1));
  _isOpen = true;
  if (auto* editor = DecorateManager::Instance()) editor->HideUIContainer(false);
  _isCanClick = false;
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
  auto* card = _currentDecorationScrollItem.Get();
  auto* slot = _currentPosItemControl.Get();
  if (card && slot) {
    clay::Ref<DecorateDecorationScrollItem> c = card;
    slot->OnChoseContainYes(
        card->DecorateItem.ItemSpace,
        [c] {
          if (c) c->OnSetUnUsed();
        },
        card->IsResetPos);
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
  HideTrans(true);
  if (auto* slot = _currentPosItemControl.Get()) slot->OnChoseContainNo();
  _currentObj = nullptr;
  if (auto* card = _currentDecorationScrollItem.Get()) card->OnSetUnUsed();
  if (auto* editor = DecorateManager::Instance()) editor->SaveDecorationData();
}

}  // namespace Pantrovia
