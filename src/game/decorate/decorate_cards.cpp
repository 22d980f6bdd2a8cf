/*
 * Turns the pointer events on a catalogue card into a tap, a scroll of the list or an icon pulled
 * out into the room. The first drag event settles which: WantsPull compares the drag's two
 * directions, PullIcon sets _isDragItem, and from then on that flag decides whether drag events
 * move the icon or go to the list's callbacks. Floor, wallpaper and set cards end a drop by
 * passing their Value() to the success callback, while an ornament card looks for a slot and
 * passes itself to it. Both kinds finish through PutIconBack, which clears the flag and lays the
 * card out again from IsUsed, so IsUsed has to be settled before that call.
 */
#include "game/decorate/decorate_cards.h"

#include <boost/describe/enum_from_string.hpp>

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_layers.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia {
namespace {

constexpr const char* kPressSound = AudioKeys::Effect::CTXS13001;

/// The room's slot registry, while a day runs.
DecoratePosControl* RoomSlots() {
  auto* day = RestaurantManager::Instance();
  // Null both without a running restaurant and when its registry reference is unset, so callers
  // must test the result.
  return day ? day->DecoratePosControl.Get() : nullptr;
}

clay::Object* Obj(const clay::Ref<clay::Object>& o) { return o ? o.Get() : nullptr; }
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

// Matches the catalogue's text exactly; text that matches none of the four names gives 4.
int DecorateItemTool::OnTakeRestaurantType(const std::string& text) {
  if (text == "西式") return 0;
  if (text == "印度") return 2;
  if (text == "墨西哥") return 3;
  if (text == "日式") return 1;
  return 4;
}

// As above, with 3 for text that is none of the three named kinds.
int DecorateItemTool::OnTakeType(const std::string& text) {
  if (text == "地板") return 0;
  if (text == "墙纸") return 1;
  if (text == "桌椅") return 2;
  return 3;
}

// ---- cards ----

void DecorateScrollItemBase::Update() {
  // Runs only between the press and the click or the start of a drag, so _clickTime holds the
  // length of the press.
  if (_isClick) _clickTime += clay::Clock::DeltaTime();
}

// Each callback may be left empty: the drag handlers test it before calling.
void DecorateScrollItemBase::Init(std::function<void(clay::PointerEventData&)> start,
                                  std::function<void(clay::PointerEventData&)> dragging,
                                  std::function<void(clay::PointerEventData&)> end) {
  _onDragStart = std::move(start);
  _onDraging = std::move(dragging);
  _onDragEnd = std::move(end);
}

clay::Image* DecorateScrollItemBase::IconImage() const {
  return IconTransform ? IconTransform->GetObject().GetComponent<clay::Image>() : nullptr;
}

void DecorateScrollItemBase::OnInitItemScriptsObject(const Pantrovia::DecorateItem& row) {
  DecorateItem = row;
  if (auto* icon = IconImage())
    icon->sprite = ResourcesLoader::LoadDecorateUI(row.RestaurantType, row.DecorateType, row.ItemName);
  // _handsMade lets the copies be made once, so a card that is initialised again does not gain
  // more of them.
  if (Image_HandGood && !_handsMade) {
    _handsMade = true;
    clay::Transform* parent = Image_HandGood->GetTransform().Parent();
    // The template itself counts as the first point, hence the start at 1: level 3 adds two
    // copies, level 1 adds none.
    for (int i = 1; i < row.ItemLevel; ++i)
      clay::Object::Instantiate(*Image_HandGood, parent ? &parent->GetObject() : nullptr);
  }
  OnInitUIImageState();
}

// Makes the card look as IsUsed says and can be called repeatedly. On a used card the mask moves
// out of Image_Gray to become the card's last child, after the icon; on a free card it returns to
// Image_Gray and the icon becomes last.
void DecorateScrollItemBase::OnInitUIImageState() {
  clay::Transform* mask = Image_GrayMask ? Image_GrayMask.Get() : nullptr;
  // This lookup works only while the mask still sits under Image_Gray. Once it has moved to the
  // card it can be reached only through Image_GrayMask, which is why the reference is stored
  // below.
  if (!mask && Image_Gray && Image_Gray->ChildCount() > 0) mask = &Image_Gray->Child(0).GetTransform();
  if (IsUsed) {
    SetActive(Image_Blue, false);
    SetActive(Image_Gray, true);
    if (mask) {
      mask->GetObject().SetParent(&GetObject(), false);
      mask->GetObject().SetAsLastSibling();
    }
  } else {
    if (mask && Image_Gray) mask->GetObject().SetParent(Obj(Image_Gray), false);
    if (IconTransform) IconTransform->GetObject().SetAsLastSibling();
    SetActive(Image_Blue, true);
    SetActive(Image_Gray, false);
  }
  if (mask) Image_GrayMask = mask;
  // A drag shifts the anchored position, so this is also what brings a returned icon back to its
  // place in the card.
  if (IconTransform) IconTransform->SetAnchoredPosition(IconAnsPos);
}

void DecorateScrollItemBase::OnPointerDown(clay::PointerEventData& e) {
  isDown = true;
  AudioPlayManager::PlayEffectSound(kPressSound);
  _clickTime = 0;
  _isClick = true;
  // A used card still clicks and times the press, but its icon does not grow. The running tween is
  // killed first, so that two tweens never drive the same scale.
  if (!IsUsed && IconTransform) {
    _iconTween.Kill();
    _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.6f, 0.3f);
  }
  (void)e;
}

void DecorateScrollItemBase::OnPointerUp(clay::PointerEventData& e) {
  isDown = false;
  // While the icon is pulled out its scale belongs to PullIcon and PutIconBack, so the release
  // leaves it alone.
  if (!IsUsed && IconTransform && !_isDragItem) {
    _iconTween.Kill();
    _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f);
  }
  (void)e;
}

void DecorateScrollItemBase::OnPointerClick(clay::PointerEventData&) {
  // Read before the clock is cleared below. With the limit at 0.2 seconds, a press of 0.15 calls
  // back and one of 0.35 does not.
  bool tap = _clickTime <= kTapSeconds;
  _isClick = false;
  _clickTime = 0;
  if (tap && _previrwCallback) _previrwCallback();
}

void DecorateScrollItemBase::OnBeginDrag(clay::PointerEventData& e) {
  _isClick = false;
  if (_onDragStart) _onDragStart(e);
}
void DecorateScrollItemBase::OnDrag(clay::PointerEventData& e) {
  if (_onDraging) _onDraging(e);
}
void DecorateScrollItemBase::OnEndDrag(clay::PointerEventData& e) {
  _isClick = false;
  if (_onDragEnd) _onDragEnd(e);
}

void DecorateChoiceScrollItem::OnTap() {
  if (IsUsed) return;
  // The same callback a successful drop uses, called before the panel moves and before AfterApply
  // shows the kind's effect.
  if (_dragSuccessItemCallback) _dragSuccessItemCallback(Value());
  if (auto* editor = DecorateManager::Instance()) {
    editor->HideUIContainer(false);
    editor->ShowUIContainer(0);
  }
  AfterApply();
}

clay::Object* DecorateChoiceScrollItem::DropAreaUnder(glm::vec2 screen) const {
  auto* camera = clay::Camera::Main();
  if (!camera) return nullptr;
  auto r = camera->ScreenPointToRay(screen);
  // The drop areas keep out of the way of taps (they lie on the layer rays ignore), so ask every layer.
  for (const auto& hit : clay::Physics::RaycastAll(
           clay::Ray{r.origin, r.direction}, clay::Physics::kMaxRayDistance, clay::Physics::kAllLayers)) {
    if (!hit.collider) continue;
    clay::Object& o = hit.collider->GetObject();
    // An exact target must equal the whole name; otherwise containing it is enough, so an area
    // named with the target plus a suffix takes a floor but not a set.
    if (ExactTarget() ? o.Name() == TargetName() : o.Name().find(TargetName()) != std::string::npos)
      return &o;
  }
  return nullptr;
}

void DecorateChoiceScrollItem::OnBeginDrag(clay::PointerEventData& e) {
  if (!WantsPull(e)) {
    DecorateScrollItemBase::OnBeginDrag(e);
    return;
  }
  // Sets _isDragItem, which keeps the following drag and end events in this class instead of the
  // list.
  PullIcon(e);
  if (_startDragItemCallback) _startDragItemCallback();
}

void DecorateChoiceScrollItem::OnDrag(clay::PointerEventData& e) {
  if (!_isDragItem) {
    DecorateScrollItemBase::OnDrag(e);
    return;
  }
  WhileDragging();
  MoveIcon(e);
}

void DecorateChoiceScrollItem::OnEndDrag(clay::PointerEventData& e) {
  _isClick = false;
  if (!_isDragItem) {
    DecorateScrollItemBase::OnEndDrag(e);
    return;
  }
  auto* editor = DecorateManager::Instance();
  bool success = false;
  // Tested before the room, because the ray into the room could still find a drop area behind the
  // panel.
  if (OverPanel(e.position)) {
    // Back on the panel: nothing is applied.
    ReportBeforeEnd(false);
    ReportAfterEnd(false);
    if (editor) editor->ShowUIContainer(0);
  } else {
    if (DropAreaUnder(e.position)) {
      clay::LogInfo("防止成功");
      if (_dragSuccessItemCallback) _dragSuccessItemCallback(Value());
      if (editor) editor->ShowUIContainer(0);
      success = true;
    }
    ReportBeforeEnd(success);
    if (_dragEndItemCallback) _dragEndItemCallback();
    ReportAfterEnd(success);
    if (!success && editor) editor->ShowUIContainer(0);
  }
  // Comes after the callbacks, since it redraws the card from whatever IsUsed holds by then.
  PutIconBack();
}

void DecorateChoiceScrollItem::OnApplicationFocus(bool focused) {
  if (focused || !EndsDragOnFocusLoss()) return;
  // A finger lost with the window never comes up: the drag ends where it stands.
  clay::PointerEventData e;
  if (_isDragItem) OnEndDrag(e);
  // Also covers a finger that was only pressing: OnPointerUp clears isDown and shrinks the icon
  // from 1.6 back to 1. It skips the shrinking while _isDragItem is set, so the flag is cleared
  // first.
  if (isDown) {
    _isDragItem = false;
    OnPointerUp(e);
  }
}

void DecorateFloorScrollItem::WhileDragging() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowDragFloorEffect();
}
// Also called with false when the icon is dropped back on the panel.
void DecorateFloorScrollItem::ReportBeforeEnd(bool success) {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutFloorSuccessEffect(success);
}
void DecorateWallScrollItem::WhileDragging() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowDragWallEffect();
}
void DecorateWallScrollItem::ReportAfterEnd(bool success) {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutWallSuccessEffect(success);
}
void DecorateWallScrollItem::OnPointerUp(clay::PointerEventData& e) {
  isDown = false;
  if (IsUsed) return;
  // The wallpaper card springs back whole, pulled out or not.
  _iconTween.Kill();
  // This tween scales the card, not the icon. The killed tween may have left the icon anywhere
  // between 1 and 1.6, so its scale is set to 1 directly.
  _iconTween = clay::Tween::Scale(GetTransform(), 1.f, 0.3f);
  if (IconTransform) IconTransform->GetTransform().SetLocalScale(glm::vec3(1));
  (void)e;
}
// The result is ignored: the desk material is shown after a failed drop as well.
void DecorateChairScrollItem::ReportAfterEnd(bool) {
  if (auto* editor = DecorateManager::Instance()) editor->ShowDeskMaterial();
}

void DecorateFloorScrollItem::AfterApply() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutFloorSuccessEffect(true);
}
void DecorateWallScrollItem::AfterApply() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutWallSuccessEffect(true);
}
void DecorateChairScrollItem::AfterApply() {
  if (auto* editor = DecorateManager::Instance()) editor->ShowDeskMaterial();
}

void DecorateDecorationScrollItem::OnInitItemScriptsObject(const Pantrovia::DecorateItem& row) {
  // A name that matches no kind is logged and leaves decorationType as it was; the rest of the
  // card is still set up.
  if (Pantrovia::DecorationType kind; boost::describe::enum_from_string(row.ItemName.c_str(), kind))
    decorationType = kind;
  else
    clay::LogError("摆件不存在: the catalogue's ornament \"{}\" is no ornament kind; name it by one",
                   row.ItemName);
  DecorateScrollItemBase::OnInitItemScriptsObject(row);
}

void DecorateDecorationScrollItem::OnSetUsed() {
  // After a drop OnEndDrag has already set IsUsed, so a later call stops here; the greyed look
  // then comes from PutIconBack.
  if (IsUsed) return;
  IsUsed = true;
  SetActive(Image_Blue, false);
  SetActive(Image_Gray, true);
  OnInitUIImageState();
}

void DecorateDecorationScrollItem::OnSetUnUsed() {
  if (!IsUsed) return;
  IsUsed = false;
  SetActive(Image_Blue, true);
  SetActive(Image_Gray, false);
  // The mask was moved onto the card itself, so hiding Image_Gray does not hide it until it is a
  // child of Image_Gray again.
  if (Image_GrayMask && Image_Gray) Image_GrayMask->GetObject().SetParent(Obj(Image_Gray), false);
}

DecoratePosItemControl* DecorateDecorationScrollItem::SlotUnder(glm::vec2 screen, bool accepting) const {
  auto* camera = clay::Camera::Main();
  if (!camera) return nullptr;
  auto r = camera->ScreenPointToRay(screen);
  return DecoratePosControl::SlotAlong(clay::Ray{r.origin, r.direction}, DecorateItem.ItemSpace, accepting);
}

bool DecorateScrollItemBase::OverPanel(glm::vec2 screen) const {
  for (const auto& hit : clay::EventSystem::RaycastAll(screen)) {
    clay::Object* o = hit.object.Get();
    // The pulled icon rides under the finger and would be hit every time, making the whole room
    // count as panel, so it is left out.
    if (o && o != (IconTransform ? &IconTransform->GetObject() : nullptr) &&
        (o->Layer() == ProjectLayers::UI || o->GetComponent<clay::RectTransform>()))
      return true;
  }
  return false;
}

// Uses IconTransform without a test, so call it only after WantsPull has returned true.
void DecorateScrollItemBase::PullIcon(clay::PointerEventData&) {
  _isClick = false;
  _isDragItem = true;
  // Must be read before the icon moves to the editor, because PutIconBack returns it to this
  // parent.
  _iconOriginalParent = IconTransform->GetObject().Parent();
  if (auto* editor = DecorateManager::Instance()) {
    glm::vec3 at = IconTransform->GetTransform().Position();
    IconTransform->GetObject().SetParent(&editor->GetObject(), true);
    IconTransform->GetTransform().SetPosition(at);
  }
  _iconTween.Kill();
  _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f);
}

bool DecorateScrollItemBase::WantsPull(const clay::PointerEventData& e) const {
  glm::vec2 d = e.position - e.pressPosition;
  // Measured from the press point, and the vertical part must be strictly larger: a drag of (10,
  // 30) pulls the icon, while (30, 10) and (20, 20) scroll the list.
  return !IsUsed && std::abs(d.x) < std::abs(d.y) && IconTransform;
}

void DecorateScrollItemBase::MoveIcon(const clay::PointerEventData& e) {
  // Canvas units a screen pixel, whatever the screen's shape.
  clay::Canvas* canvas = clay::Canvas::Of(IconTransform->GetObject());
  // Without a canvas the screen height stands for 768 units: at 1536 pixels a pixel is 0.5 units,
  // so a 10 pixel move shifts the icon by 5. The max prevents a division by zero.
  float perPixel = canvas ? 1.f / canvas->ScaleFactor() : 768.f / float(std::max(1, clay::Screen::Height()));
  IconTransform->SetAnchoredPosition(IconTransform->AnchoredPosition() + e.delta * perPixel);
}

void DecorateScrollItemBase::PutIconBack() {
  _isDragItem = false;
  if (!IconTransform) return;
  if (_iconOriginalParent) IconTransform->GetObject().SetParent(_iconOriginalParent.Get(), false);
  // Needs the icon back under its card, because it orders the card's children and sets a position
  // relative to the parent.
  OnInitUIImageState();
  IconTransform->GetTransform().SetLocalScale(glm::vec3(0));
  _iconTween.Kill();
  _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f).SetEase(clay::Ease::OutElastic);
}

void DecorateDecorationScrollItem::OnBeginDrag(clay::PointerEventData& e) {
  if (!WantsPull(e)) {
    DecorateScrollItemBase::OnBeginDrag(e);
    return;
  }
  PullIcon(e);
  _isCanPut = 0;
}

void DecorateDecorationScrollItem::OnDrag(clay::PointerEventData& e) {
  if (!_isDragItem) {
    DecorateScrollItemBase::OnDrag(e);
    return;
  }
  MoveIcon(e);
  // Over the panel the icon only follows the finger; above it the room takes over.
  if (OverPanel(e.position)) return;
  if (auto* editor = DecorateManager::Instance()) editor->HideUIContainer(false);
  auto tpl = ResourcesLoader::LoadDecorateTemplate(DecorateItem.RestaurantType, DecorateType::摆件装饰,
                                                   DecorateItem.ItemName);
  // Built once per drag, on the first event over the room; ClearDragCopies resets the flag for the
  // next drag.
  if (!_isCurrentObjInit && tpl) {
    // A small 3D copy of the ornament rides under the finger in place of its picture.
    _isCurrentObjInit = true;
    // The canvas's camera stands a unit in front of it: the copy is flattened towards it (which its
    // straight-on view does not show), so no part of the ornament reaches past the camera.
    clay::Object* holder = clay::Object::Create("DragCopy", &IconTransform->GetObject());
    holder->GetTransform().SetLocalPosition({0, -27, 0});
    holder->GetTransform().SetLocalScale({kCopyScale, kCopyScale, 0.5f});
    if (clay::Object* copy =
            Utility::InstantiateGO(tpl.get(), &holder->GetTransform(), glm::vec3(0), true, false)) {
      copy->GetTransform().SetLocalRotation(
          glm::quat(glm::radians(glm::vec3(0, 180, 0))));  // facing the player
      copy->SetActive(true);
    }
    // Done once the copy hangs under the holder, so that the change reaches the copy too.
    Utility::ChangeLayer(holder, ProjectLayers::UI, true);
    _currentObject = holder;
    if (auto* icon = IconImage()) icon->SetEnabled(false);
  }
  // Swaps between the copy under the finger and the preview in the slot, so the two are not shown
  // together; one that does not exist yet is skipped.
  auto show = [this](bool copy) {
    if (_currentObject) _currentObject->SetActive(copy);
    if (_currentObjInScene) _currentObjInScene->SetActive(!copy);
  };
  DecoratePosItemControl* slot = SlotUnder(e.position, false);
  // Still over the same slot: its marks and the preview's place are already set, so only the
  // visibility is refreshed.
  if (slot && slot == _tempDecoratePosItemControl.Get()) {
    show(false);
    return;
  }
  if (slot) {
    _tempDecoratePosItemControl = slot;
    _isCanPut = slot->OnTakeHoverd(DecorateItem.ItemSpace);
    // The ornament stands in the slot under the finger as it would be placed there.
    if (!_currentObjInScene && tpl) {
      clay::Object* preview =
          Utility::InstantiateGO(tpl.get(), &slot->GetTransform(), glm::vec3(0), true, false);
      if (preview) {
        if (preview->ChildCount() > 0)
          Utility::ChangeLayer(&preview->Child(0), DecoratePosItemControl::kOrnamentLayer, true);
        _currentObjInScene = preview;
      }
    } else {
      // Plays when the finger enters another slot with the preview already made, so the first slot
      // of a drag stays silent.
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17011, 1, true);
    }
    // One preview serves the whole drag and is placed anew in each slot the finger enters.
    if (_currentObjInScene) slot->PlaceOrnament(*_currentObjInScene, DecorateItem.ItemSpace);
    show(false);
    return;
  }
  if (auto* registry = RoomSlots()) registry->OnClearingAllItemPosEffect();
  show(true);
  // Forgetting the slot makes a return to it count as a new entry, which marks it and places the
  // preview again.
  _tempDecoratePosItemControl = nullptr;
}

void DecorateDecorationScrollItem::OnEndDrag(clay::PointerEventData& e) {
  _isClick = false;
  if (!_isDragItem) {
    DecorateScrollItemBase::OnEndDrag(e);
    return;
  }
  // Asks for a slot that accepts the ornament, whereas OnDrag also previews it in slots where it
  // does not fit.
  if (auto* slot = SlotUnder(e.position, true)) {
    clay::LogInfo("防止成功");
    // Set before the slot receives the card, and before PutIconBack draws the card as used.
    IsUsed = true;
    slot->OnPutInScene(*this, false);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17007);
  } else {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17006);
    if (auto* editor = DecorateManager::Instance()) editor->ShowUIContainer(0);
    if (auto* registry = RoomSlots()) registry->OnClearingAllItemPosEffect();
  }
  // Removes the copy hanging under the icon and turns the picture back on before the icon springs
  // up in its card.
  ClearDragCopies();
  PutIconBack();
}

void DecorateDecorationScrollItem::ClearDragCopies() {
  if (_currentObjInScene) clay::Object::Destroy(_currentObjInScene.Get());
  if (_currentObject) clay::Object::Destroy(_currentObject.Get());
  _currentObjInScene = nullptr;
  _currentObject = nullptr;
  _isCurrentObjInit = false;
  _tempDecoratePosItemControl = nullptr;
  if (auto* icon = IconImage()) icon->SetEnabled(true);
}

}  // namespace Pantrovia
