#pragma once
// The screen-space shell of a restaurant day, the root of the UI template the day controller makes: it
// holds the day's screens, the full-screen fade through which nearly every step passes, a full-screen
// skip button and a panel that swallows taps while the day changes scene.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

class DecorateManager;
class AscendStarProgressControl;
class SettlementManager;
namespace Appliance {
class CookerManager;
}
namespace Menu {
class NewFoodMenuManager;
}

class RestaurantUIManager : public clay::Component {
 public:
  static constexpr float kClearSeconds = 0.5f;
  static constexpr float kRaisedDepth = 10;
  static constexpr float kRestDepth = 3;

  /// The UI camera the shell's canvas draws through; the scene's "UICamera" when the template has none.
  clay::Ref<clay::Camera> UICamera;
  clay::Ref<clay::Canvas> ShellCanvas;
  clay::Ref<Pantrovia::DecorateManager> DecorateManager;
  /// The screens the shell shows and hides by step of the day (their own components run them).
  clay::Ref<clay::Object> FoodMenuObj, CookerObj, ThinkObj, PayMoneyObj, StarProgressObj, SettlementObj;
  clay::Ref<clay::Image> MaskImage;
  glm::vec4 colorHide{0, 0, 0, 1};
  glm::vec4 colirShow{0, 0, 0, 0};
  clay::Ref<CommonUIButtonBase> ScreenButtonPass;
  clay::Ref<clay::Object> UnclickPanel;

  void Start() override;

  /// The day's screens' own components, on their objects above (null while a screen is not there: the
  /// menu after the day's confirm, the settlement before its panel is made).
  Menu::NewFoodMenuManager* FoodMenuManager() const;
  AscendStarProgressControl* StarProgressControl() const;
  Pantrovia::SettlementManager* SettltmentManager() const;

  /// Covers the screen: at once without animation, else over 0.5 s and then `action`.
  void SetNormalMask(bool isAnima, std::function<void()> action = {});
  /// The screen fade: black over `hideDurationTime`, `action` behind it, clear after `delayTime`.
  void OnMaskPass(std::function<void()> action, float delayTime, float hideDurationTime);
  void HideMask(std::function<void()> action, float delayTime, float hideDurationTime);
  void ShowMask(std::function<void()> action, float delayTime);
  bool IsMaskShown() const;

  void StartDecorate();
  /// Shows the food menu: at its top level again, or prepared anew for the day.
  void StartFoodMenu(bool isTopLevel);
  void HideFoodMenu();
  /// The menu and its screens are done for the day.
  void DestroyFoodMenu();
  void StartOrderCustomer();
  void StartCooker();
  /// The appliance drawer the kitchen chooses its cookers from, or null when the shell has none.
  Appliance::CookerManager* CookerDrawer() const;
  void StartServeFood();
  /// The settlement panel made when SettlementObj is unset.
  static constexpr const char* kSettlementPanel = "结算/结算界面";
  void StartSettlement(bool isForceEnd);

  void OnSetScreenButtonClickCallback(clay::OwnedCallback<> action);
  void OnRemoveScreenButtonClickCallback();
  bool IsScreenButtonShown() const;
  void ShowUnclockPanel();
  void HideUnclickPanel();
  bool IsUnclickPanelShown() const;

 private:
  void SetUICameraDepth(float depth);
  void SetMaskColor(glm::vec4 c);

  clay::Tween _maskTween;

 public:
  BOOST_DESCRIBE_CLASS(RestaurantUIManager, (clay::Component),
                       (UICamera, ShellCanvas, DecorateManager, FoodMenuObj, CookerObj, ThinkObj, PayMoneyObj,
                        StarProgressObj, SettlementObj, MaskImage, colorHide, colirShow, ScreenButtonPass,
                        UnclickPanel),
                       (), ())
};

}  // namespace Pantrovia
