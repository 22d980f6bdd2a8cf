/*
 * Runs the decoration editor's tabs: each button draws its own open or closed state and shows or
 * hides its list, while the manager keeps one type current and switches the room to match.
 * InitDecotateData comes first, since it fills the lists and gives the buttons their click
 * callback. After that a click goes from the button to the manager, which closes the other tabs,
 * opens the chosen one and sets camera, ornament layers, idle effects and dragging for it. Camera
 * rig, slot registry and editor are looked up on use and skipped when absent.
 */
#include "game/decorate/decorate_tabs.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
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
  // Callers must handle null, which comes back when there is no RestaurantManager or its reference
  // is unset.
  auto* day = RestaurantManager::Instance();
  return day ? day->DecoratePosControl.Get() : nullptr;
}

}  // namespace

// A null sprite only leaves the old picture and size in place; the camera, flags, icon and list
// still change.
void DecorateChoiceButtonControl::OnOpenContainer(const std::shared_ptr<const clay::Sprite>& sprite) {
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>())
    rig->OnChangeToDecorateCamera(decotateType);
  _isOpenContainer = true;
  // An open tab refuses clicks, so pressing it again does not run the manager's whole switch a
  // second time.
  _isCanClick = false;
  if (CurrentImage && sprite) {
    CurrentImage->sprite = sprite;
    // Has to follow the assignment, because the native size is that of the sprite now shown.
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
  if (CurrentUIContainer) CurrentUIContainer->GetObject().SetActive(false);
}

// The sound plays for an open tab too; only the growth to 1.1 is held back.
void DecorateChoiceButtonControl::OnPointerDown(clay::PointerEventData&) {
  AudioPlayManager::PlayEffectSound(kPressSound);
  if (_isOpenContainer) return;
  _scaleTween.Kill();
  _scaleTween = clay::Tween::Scale(GetTransform(), 1.1f, 0.3f);
}

void DecorateChoiceButtonControl::OnPointerUp(clay::PointerEventData&) {
  if (_isOpenContainer) return;
  // The tween must stop before the reset, or a press shorter than its 0.3 seconds would go on
  // growing the button after release.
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
  _itemScriptsObjects = catalogues;
  // Everything is free to choose: nothing is kept locked.
  unlockFloors.clear();
  unlockWalls.clear();
  unlockChairs.clear();
  unlockDecorations.clear();
  for (auto& tab : ButtonCotrols) {
    if (!tab) continue;
    // A list receives the catalogues of its tab's type before OnFirstInit, so its data is in place
    // when the starting choice is applied.
    auto* list = tab->CurrentUIContainer.Get();
    if (list)
      for (const auto& c : catalogues)
        if (c && c->Type == tab->decotateType) list->OnInitScriptsObjectData(*c);
    switch (tab->decotateType) {
      case DecorateType::地板:
        _currentOpenDecorateType = DecorateType::地板;
        // The floor tab starts open. This path bypasses OnClickCallback, so the prop camera,
        // ornament layers, idle effects and dragging are left as they were.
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
    tab->SetClickCallback(clay::Owned(this, [this](DecorateChoiceButtonControl& t) { OnClickCallback(t); }));
  }
}

void DecorateChoiceButtonManager::OnClickCallback(DecorateChoiceButtonControl& tab) {
  _currentOpenDecorateType = tab.decotateType;
  for (auto& t : ButtonCotrols)
    if (t && t->decotateType != tab.decotateType) t->OnCloseContainer(UnSelectSprite);
  // This is the first listed button of the type, which need not be the argument itself. On null
  // the method stops with the other tabs already closed and the new type recorded.
  auto* open = Tab(tab.decotateType);
  if (!open) return;
  open->OnOpenContainer(SelectSprite);
  auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  auto* editor = DecorateManager::Instance();
  auto* slots = RoomSlots();
  if (tab.decotateType == DecorateType::摆件装饰) {
    if (rig) rig->OpenPropCamera(true);
    if (slots) {
      slots->OnChangeAllDecorationLayer(false);
      slots->OnShowIdleEffect();
    }
    if (editor) editor->StarDecoratetionCanDrag();
  } else {
    // Floor, wallpaper and table sets all undo the ornament mode in full, so the switch needs no
    // memory of the tab that was open before.
    if (rig) rig->ShutPropCamera();
    if (slots) {
      slots->OnChangeAllDecorationLayer(true);
      slots->OnHideIdleEffect();
    }
    if (editor) editor->StopDecoratetionCanDrag();
  }
}

void DecorateChoiceButtonManager::ResetStateInTopLevel() {
  // Replays the complete click handling and skips the button's _isCanClick test, so it works on a
  // tab that is already open.
  if (auto* tab = Tab(_currentOpenDecorateType)) OnClickCallback(*tab);
}

DecorateChoiceButtonControl* DecorateChoiceButtonManager::Tab(Pantrovia::DecorateType type) const {
  for (auto& t : ButtonCotrols)
    if (t && t->decotateType == type) return t.Get();
  return nullptr;
}

DecorateDecorationScrollItem* DecorateChoiceButtonManager::InitDecoratetionItemData(
    Pantrovia::DecorationType type) {
  auto* tab = Tab(DecorateType::摆件装饰);
  if (!tab || !tab->CurrentUIContainer) return nullptr;
  for (auto& card : tab->CurrentUIContainer->itemBase) {
    // The list stores its cards by base type, so the cast picks out ornament cards and passes over
    // null or other entries. The first match wins.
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
