/*
 * Shows and hides the screens of a restaurant day and runs the black fade between them. OnMaskPass
 * raises the UI camera and calls HideMask, which covers the screen, runs the caller's action
 * behind the black and passes on to ShowMask, which clears it and lowers the camera. The fades
 * share the one mask image and the _maskTween handle, so a new fade replaces the one before.
 * Screens that are not set are skipped.
 */
#include "game/restaurant/ui/restaurant_ui_manager.h"

#include "game/appliance/cooker_manager.h"

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "game/progression/ascend_star_progress_control.h"
#include "game/progression/menu/new_food_menu_manager.h"

#include "game/decorate/decorate_manager.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/settlement/settlement_manager.h"

namespace Pantrovia {

void RestaurantUIManager::Start() {
  if (!UICamera)
    if (clay::Object* found = clay::Object::Find("UICamera")) UICamera = found->GetComponent<clay::Camera>();
  if (ShellCanvas && UICamera) ShellCanvas->worldCamera = UICamera.Get();
  // SetUICameraDepth reaches the camera through the rig, so the rig must hold the same camera as
  // the shell.
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->UICamera = UICamera;
}

Menu::NewFoodMenuManager* RestaurantUIManager::FoodMenuManager() const {
  return FoodMenuObj ? FoodMenuObj->GetComponent<Menu::NewFoodMenuManager>() : nullptr;
}
AscendStarProgressControl* RestaurantUIManager::StarProgressControl() const {
  return StarProgressObj ? StarProgressObj->GetComponent<AscendStarProgressControl>() : nullptr;
}
Pantrovia::SettlementManager* RestaurantUIManager::SettltmentManager() const {
  return SettlementObj ? SettlementObj->GetComponentInChildren<Pantrovia::SettlementManager>(true) : nullptr;
}

void RestaurantUIManager::SetMaskColor(glm::vec4 c) {
  if (MaskImage) MaskImage->color = c;
}

bool RestaurantUIManager::IsMaskShown() const { return MaskImage && MaskImage->GetObject().ActiveSelf(); }

void RestaurantUIManager::SetUICameraDepth(float depth) {
  auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  if (rig && rig->UICamera) rig->UICamera->depth = depth;
}

// Covers the screen and leaves it covered until ShowMask is called. The action belongs to the
// animated form and runs when its fade ends; the instant form does not call it.
void RestaurantUIManager::SetNormalMask(bool isAnima, std::function<void()> action) {
  if (!MaskImage) return;
  // Two fades at once would both write the mask's colour, so the running one is stopped first.
  _maskTween.Kill();
  MaskImage->GetObject().SetActive(true);
  if (!isAnima) {
    SetMaskColor(colorHide);
    return;
  }
  _maskTween =
      clay::Tween::ToColor(*MaskImage, clay::Color(colorHide), 0.5f).OnComplete([action = std::move(action)] {
        if (action) action();
      });
}

void RestaurantUIManager::OnMaskPass(std::function<void()> action, float delayTime, float hideDurationTime) {
  // Raised to 10 before the fade begins; ShowMask sets it back to 3 when the screen is clear
  // again.
  SetUICameraDepth(kRaisedDepth);
  HideMask(std::move(action), delayTime, hideDurationTime);
}

// Fades to black, in spite of the name. With hideDurationTime 0.5 and delayTime 1 the action runs
// at 0.5 s, the clearing starts at 1.5 s and ends at 2 s. If the screen is already black the
// action runs within this call, and the clearing lasts from 1 s to 1.5 s.
void RestaurantUIManager::HideMask(std::function<void()> action, float delayTime, float hideDurationTime) {
  // The action often carries the day's next step, so it runs even with no mask to fade.
  if (!MaskImage) {
    if (action) action();
    return;
  }
  _maskTween.Kill();
  // A screen already black (a day's start, under the black it opens with) is not faded to black again:
  // that would only hold a black screen.
  bool black = MaskImage->GetObject().ActiveSelf() && MaskImage->color == colorHide;
  MaskImage->GetObject().SetActive(true);
  // The action runs while the screen is black, so its changes are not seen. A mask fade it starts
  // on this shell is replaced by the ShowMask that follows.
  auto done = [this, action = std::move(action), delayTime] {
    if (action) action();
    ShowMask({}, delayTime);
  };
  // With a duration of 0 or less, or under a black mask, there is nothing to animate: the colour
  // is set and the rest runs at once.
  if (hideDurationTime <= 0 || black) {
    SetMaskColor(colorHide);
    done();
    return;
  }
  _maskTween =
      clay::Tween::ToColor(*MaskImage, clay::Color(colorHide), hideDurationTime).OnComplete(std::move(done));
}

// Clears the screen, in spite of the name: the mask fades from its present colour to transparent,
// starting after delayTime.
void RestaurantUIManager::ShowMask(std::function<void()> action, float delayTime) {
  if (!MaskImage) return;
  _maskTween.Kill();
  _maskTween = clay::Tween::ToColor(*MaskImage, clay::Color(colirShow), kClearSeconds)
                   .SetDelay(delayTime)
                   .OnComplete([this, action = std::move(action)] {
                     // The camera depth and the mask are put back before the action, so the action
                     // may start a new fade without this one switching its mask off afterwards.
                     SetUICameraDepth(kRestDepth);
                     if (MaskImage) MaskImage->GetObject().SetActive(false);
                     if (action) action();
                   });
}

void RestaurantUIManager::StartDecorate() {
  if (!DecorateManager) return;
  DecorateManager->GetObject().SetActive(true);
  DecorateManager->OnStartDecorate();
}

void RestaurantUIManager::StartFoodMenu(bool isTopLevel) {
  if (!FoodMenuObj) return;
  // The menu object is made active before its manager is asked to build or show anything.
  FoodMenuObj->SetActive(true);
  // A new day plans its menu; back from the editor the menu shows again with its picks.
  if (auto* menu = FoodMenuManager()) {
    if (isTopLevel)
      menu->ShowFoodMenu();
    else
      menu->InitFoodMenuData();
  }
}

void RestaurantUIManager::HideFoodMenu() {
  if (FoodMenuObj) FoodMenuObj->SetActive(false);
}

void RestaurantUIManager::DestroyFoodMenu() {
  if (FoodMenuObj) clay::Object::Destroy(FoodMenuObj.Get());
  // Emptied at once, so later calls to start, hide or look up the menu find none and do nothing
  // with the destroyed object.
  FoodMenuObj = nullptr;
}

void RestaurantUIManager::StartCooker() {
  if (CookerObj) CookerObj->SetActive(true);
  if (auto* drawer = CookerDrawer()) drawer->StartCooker();
}

Appliance::CookerManager* RestaurantUIManager::CookerDrawer() const {
  return CookerObj ? CookerObj->GetComponentInChildren<Appliance::CookerManager>(true) : nullptr;
}

void RestaurantUIManager::StartSettlement(bool isForceEnd) {
  // A shell without its own settlement panel makes the standard one on its canvas.
  if (!SettlementObj && ShellCanvas)
    if (auto tpl = clay::Resources::Load<clay::Object>(kSettlementPanel))
      SettlementObj = Utility::InstantiateGO(tpl.get(), &ShellCanvas->GetObject().GetTransform(), true, true);
  // The fade stays on top, so the panel shows as the screen clears.
  if (MaskImage) MaskImage->GetObject().SetAsLastSibling();
  // The day is over: a guest still in the room (a day the firemen ended) keeps its bubbles and what it
  // pays working, but none of them is drawn over the settlement, where the camera no longer shows the
  // guest and a bubble would stand alone at the screen's edge.
  for (auto* layer : {ThinkObj.Get(), PayMoneyObj.Get()})
    if (layer) {
      // An existing group is reused, so a second settlement does not add another one to the layer.
      auto* group = layer->GetComponent<clay::CanvasGroup>();
      if (!group) group = layer->AddComponent<clay::CanvasGroup>();
      group->alpha = 0;
      // Transparent bubbles would otherwise still take the taps meant for the settlement.
      group->blocksRaycasts = false;
    }
  // The mask order and the hidden bubbles above apply even when no panel could be made.
  if (!SettlementObj) return;
  SettlementObj->SetActive(true);
  if (auto* settlement = SettltmentManager()) settlement->StartSettlement(isForceEnd);
}

// Taking orders and serving both happen away from the kitchen, so each of these steps only puts
// the cooker screen away.
void RestaurantUIManager::StartOrderCustomer() {
  if (CookerObj) CookerObj->SetActive(false);
}
void RestaurantUIManager::StartServeFood() {
  if (CookerObj) CookerObj->SetActive(false);
}

void RestaurantUIManager::OnSetScreenButtonClickCallback(clay::OwnedCallback<> action) {
  if (!ScreenButtonPass) return;
  ScreenButtonPass->GetObject().SetActive(true);
  // Adds to the listeners already there: after two calls one tap runs both actions.
  // OnRemoveScreenButtonClickCallback takes them off together, so call it between two steps that
  // each want the button.
  ScreenButtonPass->onClick.Add([action = std::move(action)] { action(); });
}

void RestaurantUIManager::OnRemoveScreenButtonClickCallback() {
  if (!ScreenButtonPass) return;
  // Drops every listener on the button, not just the latest one, so the next step starts with
  // none.
  ScreenButtonPass->onClick.Clear();
  ScreenButtonPass->GetObject().SetActive(false);
}

bool RestaurantUIManager::IsScreenButtonShown() const {
  return ScreenButtonPass && ScreenButtonPass->GetObject().ActiveSelf();
}

void RestaurantUIManager::ShowUnclockPanel() {
  if (UnclickPanel) UnclickPanel->SetActive(true);
}
void RestaurantUIManager::HideUnclickPanel() {
  if (UnclickPanel) UnclickPanel->SetActive(false);
}
bool RestaurantUIManager::IsUnclickPanelShown() const { return UnclickPanel && UnclickPanel->ActiveSelf(); }

}  // namespace Pantrovia
