/*
 * Places and sizes the tutorial hole, keeps the dark panels and the hand lined up with it, and
 * passes static calls on to one controller made on demand. SetMask only stores its values; a
 * routine applies them at the end of the frame in a fixed order. Size tweens touch nothing but the
 * hole's rectangle: the panels read its size in Update, and the second hole and the hand are
 * placed from it in LateUpdate, so they follow without being told.
 */
#include "game/restaurant/ui/guide_manager.h"

#include <algorithm>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/loading/resources_loader.h"

namespace Pantrovia {
namespace {

clay::Ref<GuideMaskController> gController;

// The pivot is the point that stays put when the size changes: at x = 0 the left edge holds and
// the hole grows to the right. The y is 0.5 for each type, which Follow and PlaceHand rely on.
glm::vec2 PivotOf(GuideMaskScaleType type) {
  switch (type) {
    case GuideMaskScaleType::左边:
      return {0, 0.5f};
    case GuideMaskScaleType::右边:
      return {1, 0.5f};
    default:
      return {0.5f, 0.5f};
  }
}

}  // namespace

void UpdateBlocks::Update() {
  if (TargetMaskRectTransform) Follow(TargetMaskRectTransform->SizeDelta());
}

// Offsets are measured from the hole's pivot, so they depend on ScaleType. For a hole 200 wide,
// the left panel stands at -100 (centre), 0 (left edge) or -200 (right edge), and the right panel
// at 100, 200 or 0. The side panels are only as tall as the hole; the upper and lower ones span
// both side limits and so cover the corners.
void UpdateBlocks::Follow(glm::vec2 size) {
  if (!RectTrans) return;
  float w = size.x, h = size.y;
  glm::vec2 at{0}, sz{0};
  switch (SideType) {
    case BlockSideType::左边:
      at = {ScaleType == GuideMaskScaleType::中间   ? -w / 2
            : ScaleType == GuideMaskScaleType::左边 ? 0
                                                    : -w,
            0};
      sz = {LeftLimit, h};
      break;
    case BlockSideType::右边:
      at = {ScaleType == GuideMaskScaleType::中间 ? w / 2 : ScaleType == GuideMaskScaleType::左边 ? w : 0, 0};
      sz = {RightLimit, h};
      break;
    case BlockSideType::上面:
      at = {0, h / 2};
      sz = {LeftLimit + RightLimit, UpLimit};
      break;
    case BlockSideType::下面:
      at = {0, -h / 2};
      sz = {LeftLimit + RightLimit, DownLimit};
      break;
  }
  RectTrans->SetAnchoredPosition(at);
  RectTrans->SetSizeDelta(sz);
}

void GuideMaskController::Awake() {
  if (GuideUICamera)
    for (auto* canvas : GetObject().GetComponentsInChildren<clay::Canvas>(true))
      canvas->worldCamera = GuideUICamera.Get();
  // Brings the pivot, the offsets and the panels into line with the stored type before anything is
  // shown.
  SetScaleType(_scaleType);
  if (MaskObj) MaskObj->SetActive(false);
}

void GuideMaskController::SetMask(glm::vec2 screenPos, float width, float height, GuideMaskScaleType type,
                                  bool isShowFromBig, GuideMaskType maskType) {
  _screenPos = screenPos;
  _width = width;
  _height = height;
  _scaleType = type;
  _isShowFromBig = isShowFromBig;
  // The sprite changes at once, unlike the other values; a type beyond the list keeps the current
  // sprite.
  if (MaskImg && size_t(maskType) < MaskSpriteList.size()) MaskImg->sprite = MaskSpriteList[size_t(maskType)];
  // The waiting routine reads the fields when it resumes, so storing them is enough. A SetMaskSize
  // or SetMaskPos later in the same frame also wins, as both write these fields.
  if (_pendingApply) return;
  _pendingApply = true;
  // Applied at the end of the frame, so several calls in one frame end with the last one's values.
  clay::StartRoutine(this, [](GuideMaskController* self) -> clay::Routine {
    // The controller is a parameter and not a capture because a coroutine copies its parameters
    // into its frame, while captures would die with the temporary lambda before the routine
    // resumes.
    co_await clay::EndOfFrame{};
    self->_pendingApply = false;
    // Size goes before scale type, since SetScaleType works out its shift from _width.
    self->SetMaskSize(self->_width, self->_height);
    self->SetScaleType(self->_scaleType);
    self->SetMaskPos(self->_screenPos);
    self->ShowMask(self->_isShowFromBig);
  }(this));
}

void GuideMaskController::SetMaskPos(glm::vec2 screenPos) {
  // A point off the screen (a target springing past the edge) is held at the edge: the canvas finds no
  // place for it, and the camera's fallback would set the hole in the camera's own plane, where no
  // touch meets its dark panels again.
  screenPos = glm::clamp(screenPos, glm::vec2(0),
                         glm::vec2(float(clay::Screen::Width()), float(clay::Screen::Height())));
  _screenPos = screenPos;
  if (!MaskTransform) return;
  // The hole is placed in its parent's space through its own canvas, whatever that canvas's mode.
  auto* rect = dynamic_cast<clay::RectTransform*>(MaskTransform->Parent());
  auto* canvas = clay::Canvas::Of(MaskTransform->GetObject());
  if (rect && canvas)
    if (auto local = canvas->ScreenToLocal(*rect, screenPos)) {
      glm::vec3 p = MaskTransform->LocalPosition();
      MaskTransform->SetLocalPosition({local->x, local->y, p.z});
      return;
    }
  // With neither a canvas position nor a camera, the pixels are used as world coordinates.
  if (!GuideUICamera) {
    MaskTransform->SetPosition({screenPos.x, screenPos.y, 0});
    return;
  }
  glm::vec3 world = GuideUICamera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
  MaskTransform->SetPosition(world);
}

void GuideMaskController::SetMaskSize(float width, float height) {
  _width = width;
  _height = height;
  if (MaskImgRect) MaskImgRect->SetSizeDelta({width, height});
}

// Moves the pivot to an edge and shifts the parents by half the width, so the hole starts centred
// on its point. For a width of 200 anchored left, the shift is -100 and the hole spans -100 to
// 100; grown to 300 it spans -100 to 200. The shift comes from _width at the time of the call, so
// set the width first.
void GuideMaskController::SetScaleType(GuideMaskScaleType type) {
  _scaleType = type;
  if (MaskImgRect) MaskImgRect->SetPivot(PivotOf(type));
  float shift = type == GuideMaskScaleType::左边   ? -_width * 0.5f
                : type == GuideMaskScaleType::右边 ? _width * 0.5f
                                                   : 0;
  if (MaskParent) MaskParent->SetLocalPosition({shift, 0, 0});
  if (BlockParent) BlockParent->SetLocalPosition({shift, 0, 0});
  for (auto& block : BlocksList)
    if (block) block->ScaleType = type;
}

// Changes the rectangle but not _width and _height, which keep the last size set by SetMask or
// SetMaskSize. Without MaskImgRect the callback is not called.
void GuideMaskController::Scale2Size(glm::vec2 endSize, float duration, std::function<void()> callback) {
  if (!MaskImgRect) return;
  clay::Tween::SizeDelta(*MaskImgRect, endSize, duration).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

// Holds the height at its value when called. The tween writes both axes, so a change of width and
// height together belongs in one Scale2Size.
void GuideMaskController::ScaleWidthTo(float endValue, float duration, std::function<void()> callback) {
  if (!MaskImgRect) return;
  Scale2Size({endValue, MaskImgRect->SizeDelta().y}, duration, std::move(callback));
}

void GuideMaskController::ScalHeightTo(float endValue, float duration, std::function<void()> callback) {
  if (!MaskImgRect) return;
  Scale2Size({MaskImgRect->SizeDelta().x, endValue}, duration, std::move(callback));
}

void GuideMaskController::SetMaskClickable(bool canClick) {
  _canClick = canClick;
  if (MaskImg) MaskImg->raycastTarget = !canClick;
}

void GuideMaskController::ShowMask(bool isFromBig) {
  if (isFromBig && MaskTransform) {
    // Taps are blocked while the hole closes in, whatever _canClick says.
    if (MaskImg) MaskImg->raycastTarget = true;
    // The hole closes in from fifteen times its size. Its frame is drawn sliced, so it is the frame's
    // size that shrinks, not its scale: a scaled frame drew its rim fifteen times as thick, sweeping
    // across the screen as wide bars of white and gold.
    MaskTransform->SetLocalScale(glm::vec3(1));
    if (MaskImgRect) {
      glm::vec2 size(_width, _height);
      // An earlier size tween would fight this one over the same rectangle.
      clay::Tweens::Kill(MaskImgRect.Get());
      // A hole of 200 by 100 starts at 3000 by 1500.
      MaskImgRect->SetSizeDelta(size * kFromBigScale);
      clay::Tween::SizeDelta(*MaskImgRect, size, kFromBigSeconds).SetOwner(this).OnComplete([this] {
        // _canClick is read when the tween ends, so a SetMaskClickable(false) made meanwhile still
        // holds.
        if (MaskImg && _canClick) MaskImg->raycastTarget = false;
      });
    }
  }
  if (MaskObj) MaskObj->SetActive(true);
}

void GuideMaskController::SetSecondMaskHole(glm::vec2 screenPos, float width, float height) {
  _secondScreenPos = screenPos;
  // The frame is sized before the hole is placed because PlaceSecondHole reads its height.
  if (SecondFrame) SecondFrame->SetSizeDelta({width, height});
  PlaceSecondHole();
}

void GuideMaskController::PlaceSecondHole() {
  if (!SecondHole || !MaskImgRect) return;
  auto* parent = dynamic_cast<clay::RectTransform*>(SecondHole->Parent());
  auto* canvas = clay::Canvas::Of(SecondHole->GetObject());
  if (!parent || !canvas) return;
  glm::vec2 point = glm::clamp(_secondScreenPos, glm::vec2(0),
                               glm::vec2(float(clay::Screen::Width()), float(clay::Screen::Height())));
  if (auto local = canvas->ScreenToLocal(*parent, point)) SecondHole->SetAnchoredPosition(*local);
  // The panel above the second hole reaches the first hole's lower edge and no further: above that the
  // first layer's own panels are dark already.
  if (!SecondUp || !SecondFrame) return;
  auto* first = dynamic_cast<clay::RectTransform*>(MaskImgRect->Parent());
  float firstBottom =
      (first ? first->LocalPosition().y : 0) - MaskImgRect->SizeDelta().y * MaskImgRect->Pivot().y;
  float secondTop = SecondHole->AnchoredPosition().y + SecondFrame->SizeDelta().y / 2;
  // If the first hole's lower edge is at -100 and the second hole's top at -250, the panel is 150
  // high. Holes that touch or overlap give 0 and never a negative height.
  SecondUp->UpLimit = std::max(0.f, firstBottom - secondTop);
}

void GuideMaskController::LateUpdate() {
  // Comes before PlaceHand, which reads the second hole's position.
  if (SecondMask && SecondMask->ActiveSelf()) PlaceSecondHole();
  PlaceHand();
}

void GuideMaskController::PlaceHand() {
  if (!Hand) return;
  // A second frame of zero width counts as no hole, and the hand stays with the first one.
  bool second =
      SecondMask && SecondMask->ActiveSelf() && SecondHole && SecondFrame && SecondFrame->SizeDelta().x > 0;
  bool shown = MaskObj && MaskObj->ActiveSelf() && (_canClick || second);
  if (Hand->GetObject().ActiveSelf() != shown) Hand->GetObject().SetActive(shown);
  if (!shown) return;
  glm::vec2 at{0};
  if (second) {
    // The second hole's middle, in the hole's space: both sit in the block parent.
    at =
        SecondHole->AnchoredPosition() + glm::vec2(BlockParent ? BlockParent->LocalPosition() : glm::vec3(0));
  } else if (MaskImgRect) {
    // The hole as it stands now (it may be growing). A hole anchored at one edge grows over what comes
    // next, so the hand taps at its far end: the last square of it.
    glm::vec2 size = MaskImgRect->SizeDelta();
    // Anchored left with a shift of -50 and a size of 300 by 100, left is -50 and the hand goes to
    // -50 + 300 - 50 = 200, the middle of the last square.
    float left = (MaskParent ? MaskParent->LocalPosition().x : 0) - size.x * MaskImgRect->Pivot().x;
    float square = std::min(size.x, size.y);
    at.x = _scaleType == GuideMaskScaleType::左边   ? left + size.x - square / 2
           : _scaleType == GuideMaskScaleType::右边 ? left + square / 2
                                                    : left + size.x / 2;
  }
  Hand->SetAnchoredPosition(at);
}

void GuideMaskController::HideMask() {
  if (MaskObj) MaskObj->SetActive(false);
}

void GuideMaskController::ShowSecondMask() {
  if (SecondMask) SecondMask->SetActive(true);
  // The order of BlocksList matters: its last panel is the one that gives way to the second layer,
  // and HideSecondMask brings it back.
  if (!BlocksList.empty() && BlocksList.back()) BlocksList.back()->GetObject().SetActive(false);
}

void GuideMaskController::HideSecondMask() {
  if (SecondMask) SecondMask->SetActive(false);
  if (!BlocksList.empty() && BlocksList.back()) BlocksList.back()->GetObject().SetActive(true);
}

GuideMaskController* GuideManager::Current() { return gController.Get(); }

GuideMaskController* GuideManager::Controller() {
  // A controller already marked for destruction may still be reachable, so it is passed over and a
  // new one is made.
  if (gController && !gController->GetObject().DestroyPending()) return gController.Get();
  auto tpl = ResourcesLoader::LoadGuideMaskController();
  if (!tpl) return nullptr;
  clay::Object* made = clay::Object::Instantiate(*tpl);
  gController = made ? made->GetComponent<GuideMaskController>() : nullptr;
  return gController.Get();
}

// The argument is a whole call, whose parentheses keep its commas from splitting it into several
// macro arguments. If no controller can be made, the call is dropped together with its callback.
#define GUIDE_FORWARD(call) \
  if (auto* c = Controller()) c->call

void GuideManager::SetMask(glm::vec2 screenPos, float width, float height, GuideMaskScaleType type,
                           bool isShowFromBig, GuideMaskType maskType) {
  GUIDE_FORWARD(SetMask(screenPos, width, height, type, isShowFromBig, maskType));
}
void GuideManager::SetMaskPos(glm::vec2 screenPos) { GUIDE_FORWARD(SetMaskPos(screenPos)); }
void GuideManager::SetMaskSize(float width, float height) { GUIDE_FORWARD(SetMaskSize(width, height)); }
void GuideManager::SetScaleType(GuideMaskScaleType type) { GUIDE_FORWARD(SetScaleType(type)); }
void GuideManager::Scale2Size(glm::vec2 endSize, float duration, std::function<void()> callback) {
  GUIDE_FORWARD(Scale2Size(endSize, duration, std::move(callback)));
}
void GuideManager::ScaleWidthTo(float endValue, float duration, std::function<void()> callback) {
  GUIDE_FORWARD(ScaleWidthTo(endValue, duration, std::move(callback)));
}
void GuideManager::ScalHeightTo(float endValue, float duration, std::function<void()> callback) {
  GUIDE_FORWARD(ScalHeightTo(endValue, duration, std::move(callback)));
}
void GuideManager::SetMaskClickable(bool canClick) { GUIDE_FORWARD(SetMaskClickable(canClick)); }
void GuideManager::ShowMask(bool isFromBig) { GUIDE_FORWARD(ShowMask(isFromBig)); }
void GuideManager::HideMask() { GUIDE_FORWARD(HideMask()); }
void GuideManager::ShowSecondMask() { GUIDE_FORWARD(ShowSecondMask()); }
void GuideManager::HideSecondMask() { GUIDE_FORWARD(HideSecondMask()); }
void GuideManager::SetSecondMaskHole(glm::vec2 screenPos, float width, float height) {
  GUIDE_FORWARD(SetSecondMaskHole(screenPos, width, height));
}

#undef GUIDE_FORWARD

void GuideManager::Destroy() {
  if (gController) clay::Object::Destroy(&gController->GetObject());
  // Clearing the reference at once makes the next call build a new controller.
  gController = nullptr;
}

}  // namespace Pantrovia
