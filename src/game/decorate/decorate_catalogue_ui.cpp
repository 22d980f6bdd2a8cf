/*
 * Runs the editor's tabs, lists and cards. A click on a tab closes the others, opens its list and
 * sets the camera for that kind of item. A card sorts each gesture: scrolling is handed to the
 * list's scroll view, a short tap on a choice card goes through the list to DecorateManager, and a
 * mostly vertical drag on a free ornament card carries its icon to a slot in the room. IsUsed is
 * the state they share; OnInitUIImageState turns it into the card's look. A list's Start must have
 * run before its cards can scroll or apply, and InitDecotateData connects the tabs.
 */
#include "game/decorate/decorate_catalogue_ui.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"

namespace Pantrovia {
namespace {

constexpr const char* kPressSound = "am://pantrovia/Effect/ctxs13001";

clay::Object* Obj(const clay::Ref<clay::Object>& o) { return o ? o.Get() : nullptr; }
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

// The match is exact and there is no error value: "日式" gives 1, while "日式" with a trailing space,
// an empty text or a new name gives 4.
int DecorateItemTool::OnTakeRestaurantType(const std::string& text) {
  if (text == "西式") return 0;
  if (text == "印度") return 2;
  if (text == "墨西哥") return 3;
  if (text == "日式") return 1;
  return 4;
}

// Anything but the three exact names gives 3, so unknown text can't be told from the last kind.
int DecorateItemTool::OnTakeType(const std::string& text) {
  if (text == "地板") return 0;
  if (text == "墙纸") return 1;
  if (text == "桌椅") return 2;
  return 3;
}

// ---- cards ----

void DecorateScrollItemBase::Update() {
  // The time grows only while a press may still become a tap; the click or a drag clears _isClick
  // and stops it.
  if (_isClick) _clickTime += clay::Clock::DeltaTime();
}

// Takes the handlers for drags that scroll; DecorateScrollUIBase::Start points them at the list's
// scroll view. A card without them drops the drag, as each is tested before its call.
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

// A second call refreshes the row and the icon, but doesn't add hands again.
void DecorateScrollItemBase::OnInitItemScriptsObject(const Pantrovia::DecorateItem& row) {
  DecorateItem = row;
  if (auto* icon = IconImage())
    icon->sprite = ResourcesLoader::LoadDecorateUI(row.RestaurantType, row.DecorateType, row.ItemName);
  // The template hand counts as the first, so the loop starts at 1: an ItemLevel of 3 makes two
  // copies for three hands, and a level of 1 or less makes none.
  if (Image_HandGood && !_handsMade) {
    _handsMade = true;
    clay::Transform* parent = Image_HandGood->GetTransform().Parent();
    for (int i = 1; i < row.ItemLevel; ++i)
      clay::Object::Instantiate(*Image_HandGood, parent ? &parent->GetObject() : nullptr);
  }
  OnInitUIImageState();
}

// Rebuilds the whole look from IsUsed, so it can be called at any time and repeatedly. On a used
// card the mask moves from Image_Gray to the card itself as the last sibling, which draws it over
// the icon; on a free card it goes back and the icon becomes the last.
void DecorateScrollItemBase::OnInitUIImageState() {
  clay::Transform* mask = Image_GrayMask ? Image_GrayMask.Get() : nullptr;
  // Until a mask is known, the first child of Image_Gray serves as one. It is remembered further
  // down, because after the move to the card this lookup would no longer find it.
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
  // Also undoes the offset that a drag added to the icon; PutIconBack relies on this.
  if (IconTransform) IconTransform->SetAnchoredPosition(IconAnsPos);
}

void DecorateScrollItemBase::OnPointerDown(clay::PointerEventData& e) {
  isDown = true;
  AudioPlayManager::PlayEffectSound(kPressSound);
  // Each press starts from zero, since a drag leaves the time of the press before it.
  _clickTime = 0;
  _isClick = true;
  if (!IsUsed && IconTransform) {
    // Ending the running tween first keeps a quick press and release from leaving two tweens
    // scaling the same icon.
    _iconTween.Kill();
    _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.6f, 0.3f);
  }
  (void)e;
}

// Leaves _isClick and _clickTime alone, because OnPointerClick still needs the time.
void DecorateScrollItemBase::OnPointerUp(clay::PointerEventData& e) {
  isDown = false;
  if (!IsUsed && IconTransform) {
    _iconTween.Kill();
    _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f);
  }
  (void)e;
}

// A press held longer than kTapSeconds does nothing, and neither does a tap on a card without a
// preview callback. The time has to be read before it is cleared.
void DecorateScrollItemBase::OnPointerClick(clay::PointerEventData&) {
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

// The callback comes first, so the editor has the new value and the cards are marked before the
// panel changes and AfterApply runs. The card in use returns at once, so tapping the present
// choice doesn't set it again or repeat its effect.
void DecorateChoiceScrollItem::OnTap() {
  if (IsUsed) return;
  if (_dragSuccessItemCallback) _dragSuccessItemCallback(Value());
  if (auto* editor = DecorateManager::Instance()) {
    editor->HideUIContainer(false);
    editor->ShowUIContainer(0);
  }
  AfterApply();
}

void DecorateFloorScrollItem::AfterApply() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutFloorSuccessEffect(true);
}
void DecorateWallScrollItem::AfterApply() {
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowPutWallSuccessEffect(true);
}
// OnTap calls this last, after SetSitData has received the new value.
void DecorateChairScrollItem::AfterApply() {
  if (auto* editor = DecorateManager::Instance()) editor->ShowDeskMaterial();
}

void DecorateDecorationScrollItem::OnSetUsed() {
  if (IsUsed) return;
  IsUsed = true;
  SetActive(Image_Blue, false);
  SetActive(Image_Gray, true);
  OnInitUIImageState();
}

// Frees the card without a full rebuild: the mask returns under Image_Gray and is hidden along
// with it, while the icon's position and order stay as they are.
void DecorateDecorationScrollItem::OnSetUnUsed() {
  if (!IsUsed) return;
  IsUsed = false;
  SetActive(Image_Blue, true);
  SetActive(Image_Gray, false);
  if (Image_GrayMask && Image_Gray) Image_GrayMask->GetObject().SetParent(Obj(Image_Gray), false);
}

// The ray goes through everything under the finger, so a hit that doesn't qualify is passed over,
// and the first fitting slot in the order RaycastAll returns them wins. Without a main camera
// there is no slot.
DecoratePosItemControl* DecorateDecorationScrollItem::SlotUnder(glm::vec2 screen) const {
  auto* camera = clay::Camera::Main();
  if (!camera) return nullptr;
  auto r = camera->ScreenPointToRay(screen);
  for (const auto& hit : clay::Physics::RaycastAll(clay::Ray{r.origin, r.direction})) {
    if (!hit.collider) continue;
    const std::string& name = hit.collider->GetObject().Name();
    // The name has to contain 位置 and must not contain 空: "位置3" goes on to the next test, "空位置3"
    // does not.
    if (name.find("位置") == std::string::npos || name.find("空") != std::string::npos) continue;
    clay::Object& hitObject = hit.collider->GetObject();
    auto* slot = hitObject.GetComponent<DecoratePosItemControl>();
    // Only the answer 1 accepts the ornament's ItemSpace; after any other answer the search goes
    // on.
    if (slot && slot->OnTakeHoverd(DecorateItem.ItemSpace) == 1) return slot;
  }
  return nullptr;
}

// Chooses once per gesture between scrolling and carrying, and _isDragItem holds the choice until
// the end. Measured from the press point, a move of (10, 30) takes the icon, while (30, 10) and
// the even (20, 20) scroll. A used card can only scroll.
void DecorateDecorationScrollItem::OnBeginDrag(clay::PointerEventData& e) {
  glm::vec2 d = e.position - e.pressPosition;
  if (IsUsed || std::abs(d.x) >= std::abs(d.y) || !IconTransform) {
    DecorateScrollItemBase::OnBeginDrag(e);
    return;
  }
  _isClick = false;
  _isDragItem = true;
  // Has to be kept before the icon changes parent, or PutIconBack couldn't return it to its card.
  _iconOriginalParent = IconTransform->GetObject().Parent();
  if (auto* editor = DecorateManager::Instance()) {
    // The world position is read before the change of parent and written back after it, so the
    // icon doesn't jump.
    glm::vec3 at = IconTransform->GetTransform().Position();
    IconTransform->GetObject().SetParent(&editor->GetObject(), true);
    IconTransform->GetTransform().SetPosition(at);
  }
  // Replaces the growth to 1.6 that the press started, so the icon is carried at its normal size.
  _iconTween.Kill();
  _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f);
}

void DecorateDecorationScrollItem::OnDrag(clay::PointerEventData& e) {
  if (!_isDragItem) {
    DecorateScrollItemBase::OnDrag(e);
    return;
  }
  // Pointer pixels are scaled by 768 over the screen height: at a height of 1536, a move of 10
  // pixels shifts the icon by 5. The lower limit of 1 keeps a zero height from being a divisor.
  float h = float(std::max(1, clay::Screen::Height()));
  IconTransform->SetAnchoredPosition(IconTransform->AnchoredPosition() + e.delta * (768.f / h));
  if (auto* editor = DecorateManager::Instance()) editor->HideUIContainer(false);
}

void DecorateDecorationScrollItem::OnEndDrag(clay::PointerEventData& e) {
  _isClick = false;
  if (!_isDragItem) {
    DecorateScrollItemBase::OnEndDrag(e);
    return;
  }
  if (auto* slot = SlotUnder(e.position)) {
    clay::LogInfo("防止成功");
    // Set before the two calls that follow, so the slot gets a card already marked as used and
    // PutIconBack draws it that way.
    IsUsed = true;
    slot->OnPutInScene(*this, false);
    AudioPlayManager::PlayEffectSound("am://pantrovia/Effect/ctxs17007");
  } else {
    AudioPlayManager::PlayEffectSound("am://pantrovia/Effect/ctxs17006");
    // Only a miss asks for the panel that OnDrag hid; after a hit this method leaves it hidden.
    if (auto* editor = DecorateManager::Instance()) editor->ShowUIContainer(0);
  }
  PutIconBack();
}

// Ends a carry after a hit and a miss alike. OnInitUIImageState has to follow the change of
// parent, because it orders the icon among the card's children and resets its anchored position.
void DecorateDecorationScrollItem::PutIconBack() {
  _isDragItem = false;
  if (!IconTransform) return;
  if (_iconOriginalParent) IconTransform->GetObject().SetParent(_iconOriginalParent.Get(), false);
  OnInitUIImageState();
  // Starting from zero, the icon springs up in its card instead of travelling back from where it
  // was dropped.
  IconTransform->GetTransform().SetLocalScale(glm::vec3(0));
  _iconTween.Kill();
  _iconTween = clay::Tween::Scale(IconTransform->GetTransform(), 1.f, 0.3f).SetEase(clay::Ease::OutElastic);
}

// ---- lists ----

void DecorateScrollUIBase::Start() {
  _isStarted = true;
  // The handlers capture this copy, so a ScrollView assigned after Start doesn't reach the cards.
  clay::Ref<clay::ScrollRect> view = ScrollView;
  for (auto& card : itemBase) {
    if (!card) continue;
    card->Init(
        [view](clay::PointerEventData& e) {
          if (view) view->OnBeginDrag(e);
        },
        [view](clay::PointerEventData& e) {
          if (view) view->OnDrag(e);
        },
        [view](clay::PointerEventData& e) {
          if (view) view->OnEndDrag(e);
        });
    // Only choice cards react to a tap: OnTap passes the card's Value() to OnPutSuccess of this
    // list, which stores it and moves the mark. Other cards get just the scroll handlers.
    if (auto* choice = dynamic_cast<DecorateChoiceScrollItem*>(card.Get())) {
      clay::Ref<DecorateScrollUIBase> self = this;
      choice->SetSuccessCallback([self](int value) {
        if (self) self->OnPutSuccess(value);
      });
      clay::Ref<DecorateChoiceScrollItem> c = choice;
      choice->SetPreviewCallback([c] {
        if (c) c->OnTap();
      });
    }
  }
}

// While IsFirstDecorateGuid is set, the list opens at its far end and glides to the start in
// kMoveTime; otherwise it opens at the start.
void DecorateScrollUIBase::OnEnable() {
  if (!ScrollView) return;
  _t.Kill();
  if (!RestaurantCommonData::IsFirstDecorateGuid) {
    ScrollView->SetNormalizedPosition({0, 0});
    return;
  }
  // Four cards or fewer don't glide, and the view keeps its position.
  if (itemBase.size() < 5) return;
  ScrollView->SetNormalizedPosition({1, 0});
  clay::Ref<clay::ScrollRect> view = ScrollView;
  _t = clay::Tween::To<float>(
      this, [view] { return view ? view->NormalizedPosition().x : 0.f; },
      [view](float x) {
        if (view) view->SetNormalizedPosition({x, 0});
      },
      0.f, kMoveTime);
}

void DecorateScrollUIBase::OnDisable() {
  // The glide has to end first, or it would move the view again after the reset.
  _t.Kill();
  if (ScrollView) ScrollView->SetNormalizedPosition({0, 0});
}

// Marks by item name, which comes from the catalogue row, so OnInitScriptsObjectData must run
// first. A name that no card has leaves the whole list unmarked.
void DecorateScrollUIBase::OnFirstInit(const std::string& name) {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsBought = true;
    card->IsUsed = card->DecorateItem.ItemName == name;
    card->OnInitUIImageState();
  }
}

// Leaves IsUsed alone, as several ornaments can be in use at once; InitDecoratetionItemData marks
// them one by one.
void DecorateScrollUIBase::OnFirstInitWithDecoration() {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsBought = true;
    card->OnInitUIImageState();
  }
}

// The first row with the card's ID wins; a card without a row keeps what it had.
void DecorateScrollUIBase::OnInitScriptsObjectData(const DecorateItemScriptsObject& catalogue) {
  for (auto& card : itemBase) {
    if (!card) continue;
    for (const auto& row : catalogue.Items)
      if (row.ItemID == card->ID) {
        card->OnInitItemScriptsObject(row);
        break;
      }
  }
}

// One pass sets the new mark and clears the old, so no card with another Value() stays marked.
void DecorateScrollUIBase::MarkUsed(int value) {
  for (auto& card : itemBase) {
    if (!card) continue;
    card->IsUsed = card->Value() == value;
    card->OnInitUIImageState();
  }
}

// The cards are marked even when there is no editor to take the value.
void DecorateFloorScrollUI::OnPutSuccess(int value) {
  if (auto* editor = DecorateManager::Instance()) editor->SetFloorData(FloorType(value));
  MarkUsed(value);
}
void DecorateWallScrollUI::OnPutSuccess(int value) {
  if (auto* editor = DecorateManager::Instance()) editor->SetWallData(WallType(value));
  MarkUsed(value);
}
void DecorateChairScrollUI::OnPutSuccess(int value) {
  if (auto* editor = DecorateManager::Instance()) editor->SetSitData(ChairType(value), true);
  MarkUsed(value);
}

// ---- tabs ----

void DecorateChoiceButtonControl::OnOpenContainer(const std::shared_ptr<const clay::Sprite>& sprite) {
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>())
    rig->OnChangeToDecorateCamera(decotateType);
  _isOpenContainer = true;
  // A click on the open tab is refused until OnCloseContainer allows it again, so its list and
  // camera aren't set up twice.
  _isCanClick = false;
  if (CurrentImage && sprite) {
    CurrentImage->sprite = sprite;
    CurrentImage->SetNativeSize();
  }
  if (CurrentIconImage && CurrentIconImage->material) CurrentIconImage->material->SetFloat("Colorize", 1);
  if (CurrentUIContainer) CurrentUIContainer->GetObject().SetActive(true);
}

void DecorateChoiceButtonControl::OnCloseContainer(const std::shared_ptr<const clay::Sprite>& sprite) {
  _isOpenContainer = false;
  _isCanClick = true;
  if (CurrentImage && sprite) {
    CurrentImage->sprite = sprite;
    CurrentImage->SetNativeSize();
  }
  if (CurrentIconImage && CurrentIconImage->material) CurrentIconImage->material->SetFloat("Colorize", 0);
  // Turning the list off also ends its glide and returns it to the start, through
  // DecorateScrollUIBase::OnDisable.
  if (CurrentUIContainer) CurrentUIContainer->GetObject().SetActive(false);
}

void DecorateChoiceButtonControl::OnPointerDown(clay::PointerEventData&) {
  AudioPlayManager::PlayEffectSound(kPressSound);
  if (_isOpenContainer) return;
  _scaleTween.Kill();
  _scaleTween = clay::Tween::Scale(GetTransform(), 1.1f, 0.3f);
}

void DecorateChoiceButtonControl::OnPointerUp(clay::PointerEventData&) {
  // The press scale is undone only on a closed tab, so the release has to arrive before the click
  // that opens it.
  if (_isOpenContainer) return;
  _scaleTween.Kill();
  GetTransform().SetLocalScale(glm::vec3(1));
}

void DecorateChoiceButtonControl::OnPointerClick(clay::PointerEventData&) {
  if (_isCanClick && _clickCallback) _clickCallback(*this);
}

void DecorateChoiceButtonManager::InitDecotateData(
    const std::vector<std::shared_ptr<DecorateItemScriptsObject>>& catalogues, const std::string& floor,
    const std::string& wall, const std::string& chair, std::vector<std::string>& unlockFloors,
    std::vector<std::string>& unlockWalls, std::vector<std::string>& unlockChairs,
    std::vector<std::string>& unlockDecorations) {
  // Rows go in before marks, since OnFirstInit compares names that the rows supply. The floor tab
  // starts open and the others closed. The four unlock lists belong to the caller and come back
  // empty.
  _itemScriptsObjects = catalogues;
  // Everything is free to choose: nothing is kept locked.
  unlockFloors.clear();
  unlockWalls.clear();
  unlockChairs.clear();
  unlockDecorations.clear();
  clay::Ref<DecorateChoiceButtonManager> self = this;
  for (auto& tab : ButtonCotrols) {
    if (!tab) continue;
    auto* list = tab->CurrentUIContainer.Get();
    if (list)
      for (const auto& c : catalogues)
        if (c && c->Type == tab->decotateType) list->OnInitScriptsObjectData(*c);
    switch (tab->decotateType) {
      case DecorateType::地板:
        _currentOpenDecorateType = DecorateType::地板;
        tab->OnOpenContainer(SelectSprite);
        if (list) list->OnFirstInit(floor);
        break;
      case DecorateType::墙纸:
        tab->OnCloseContainer(UnSelectSprite);
        if (list) list->OnFirstInit(wall);
        break;
      case DecorateType::桌椅:
        tab->OnCloseContainer(UnSelectSprite);
        if (list) list->OnFirstInit(chair);
        break;
      case DecorateType::摆件装饰:
        tab->OnCloseContainer(UnSelectSprite);
        if (list) list->OnFirstInitWithDecoration();
        break;
    }
    tab->SetClickCallback([self](DecorateChoiceButtonControl& t) {
      if (self) self->OnClickCallback(t);
    });
  }
}

// Closes the other tabs before opening this one, so that two lists don't show together. It doesn't
// ask whether the tab is already open.
void DecorateChoiceButtonManager::OnClickCallback(DecorateChoiceButtonControl& tab) {
  _currentOpenDecorateType = tab.decotateType;
  for (auto& t : ButtonCotrols)
    if (t && t->decotateType != tab.decotateType) t->OnCloseContainer(UnSelectSprite);
  auto* open = Tab(tab.decotateType);
  if (!open) return;
  open->OnOpenContainer(SelectSprite);
  auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  auto* editor = DecorateManager::Instance();
  // OnOpenContainer has already switched the rig to this type's camera, so the prop camera is
  // opened or shut after that. Start and stop are paired here: going to any other tab ends the
  // dragging that the ornament tab began.
  if (tab.decotateType == DecorateType::摆件装饰) {
    if (rig) rig->OpenPropCamera(true);
    if (editor) editor->StarDecoratetionCanDrag();
  } else {
    if (rig) rig->ShutPropCamera();
    if (editor) editor->StopDecoratetionCanDrag();
  }
}

// Calls the handler directly, because the open tab would refuse a click; this sets its camera and
// drag state again.
void DecorateChoiceButtonManager::ResetStateInTopLevel() {
  if (auto* tab = Tab(_currentOpenDecorateType)) OnClickCallback(*tab);
}

DecorateChoiceButtonControl* DecorateChoiceButtonManager::Tab(Pantrovia::DecorateType type) const {
  for (auto& t : ButtonCotrols)
    if (t && t->decotateType == type) return t.Get();
  return nullptr;
}

// Marks the ornament's card as bought and used and returns it, even if it was used before. The
// result is null when the tab, its list or a card of that type is missing.
DecorateDecorationScrollItem* DecorateChoiceButtonManager::InitDecoratetionItemData(
    Pantrovia::DecorationType type) {
  auto* tab = Tab(DecorateType::摆件装饰);
  if (!tab || !tab->CurrentUIContainer) return nullptr;
  for (auto& card : tab->CurrentUIContainer->itemBase) {
    auto* ornament = dynamic_cast<DecorateDecorationScrollItem*>(card.Get());
    if (ornament && ornament->decorationType == type) {
      ornament->IsBought = true;
      ornament->OnSetUsed();
      return ornament;
    }
  }
  return nullptr;
}

}  // namespace Pantrovia
