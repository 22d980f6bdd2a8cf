#pragma once
// The appliance drawer of the restaurant kitchen: a bar of four tabs, one per cooker kind (pot, iron
// plate, deep fryer, oven), each opening its list of cooker cards. At the start of service it loads the
// four catalogues, deals the cards, and hands the kitchen the cards of the cookers that stand on the
// stations. Cards buy their cooker with coins by a tap, or by a drag straight onto the station; bought
// cookers wear out with use. The drawer slides open and shut, and the tab bar slides away while the
// kitchen forbids choosing (a fire, a finished dish).
#include <boost/describe.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/appliance/cooker_catalogue.h"
#include "game/cook/kitchen/cooker_drawer.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Appliance {

class CookerShopItem;
class CookerScrollUIBase;

/// Motion of one tab for its next show or hide.
enum class CookerButtonState : int32_t { 初始状态 = 0, 向左移动 = 1, 向右移动 = 2, 正在使用 = 3, 静止 = 4 };
BOOST_DESCRIBE_ENUM(CookerButtonState, 初始状态, 向左移动, 向右移动, 正在使用, 静止)

/// One tab: its list of cards shows while the tab is open.
class CookerButtonControl : public CommonUIButtonBase {
 public:
  clay::Ref<CookerScrollUIBase> CurrentUIBase;
  /// The tab's face: its icon while closed, the open look (the lit background) while open.
  clay::Ref<clay::Object> IconTrans, OpenLook;
  CookerButtonState state = CookerButtonState::初始状态;
  bool IsClick = false;

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnShowButton();
  void OnHideButton();
  void OnResetTransState(bool isOpen);
  bool IsShow() const { return _isShow; }

 private:
  bool _isShow = false;

 public:
  BOOST_DESCRIBE_CLASS(CookerButtonControl, (CommonUIButtonBase),
                       (CurrentUIBase, IconTrans, OpenLook, state, IsClick), (), ())
};

/// The tab bar: tab i serves cooker kind i.
class CookerButtonManager : public clay::Component {
 public:
  static constexpr float kTapBlockSeconds = .3f;
  std::vector<clay::Ref<CookerButtonControl>> ButtonControls;

  void OnInitData(const std::array<std::shared_ptr<CookerItemScriptsObject>, 4>& catalogues);
  void OnOpenButton(Pantrovia::CookerType type, bool isEnable);
  /// A tab was tapped.
  void OnClickUpCallback();
  /// A tab was chosen by code; `isEnable` keeps the kitchen untold.
  void OnClickUpCallback(bool isEnable);
  void OnJudgeIndex();
  void OnFirstInit();
  void OnResetState();
  int CurrentOpenIndex() const { return _currentOpenIndex; }
  CookerButtonControl* Tab(int i) const;

 private:
  int Checked(Pantrovia::CookerType type) const;
  void OnOpenButtonByIndex(Pantrovia::CookerType type);
  void OnOpenButtonByIndexDuringOpening(Pantrovia::CookerType type, bool isEnable);
  void ClearClicks();

  bool _isOpening = false;
  int _oldOpenIndex = 0;
  int _currentOpenIndex = -1;
  bool _isFirst = true;
  bool _isCanClick = true;
  clay::Tween _clickBlock;

 public:
  BOOST_DESCRIBE_CLASS(CookerButtonManager, (clay::Component), (ButtonControls), (), ())
};

/// The button that opens and shuts the drawer.
class CookerOpenButton : public CommonUIButtonBase {
 public:
  clay::Ref<clay::Image> Image;
  std::shared_ptr<const clay::Sprite> OpenSprite, CloseSprite;
  void SetOpenState();
  void SetCloseState();
  BOOST_DESCRIBE_CLASS(CookerOpenButton, (CommonUIButtonBase), (Image, OpenSprite, CloseSprite), (), ())
};

class CookerManager : public Singleton<CookerManager>, public Cook::ICookerDrawer {
 public:
  static constexpr float kSlideSeconds = .3f;
  /// A player below this many coins gets a free grade-D cooker for an empty station.
  static constexpr int kFreeCookerCoins = 20;

  clay::Ref<CookerButtonManager> ButtonManager;
  Pantrovia::CookerType CurrentOpenCookerType = Pantrovia::CookerType::锅;
  clay::Ref<clay::RectTransform> MoveTrans;
  clay::Ref<CookerOpenButton> OpenButton;
  float _closePosX = -50;
  float _openPosX = -864;
  float _cookerHidePosX = 447;
  float _cookerShowPosX = -447;
  bool IsCookerGuiding = false;

  static CookerManager* Current();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Start of service: catalogues, cards, and the day's cookers handed to the kitchen.
  void InitData();
  /// The kitchen opens for cooking: the drawer shows on the open kind's tab.
  void StartCooker();
  CookerShopItem* OnGetTargetCookerItem(const std::string& targetName, bool isForce);
  /// The drawer toggled by code (a card's drag start and end).
  void OnClickOpenButtonCallback();
  /// The drawer toggled by the player.
  void OnClickOpenButtonCallbackByHand();
  bool IsOpening() const { return _isOpening; }
  const std::array<std::shared_ptr<CookerItemScriptsObject>, 4>& Catalogues() const {
    return _cookerItemScriptsObjects;
  }
  /// The card of a cooker by name, or null.
  CookerShopItem* Card(const std::string& name) const;

  // ICookerDrawer
  bool IsWork() const override { return _isWork; }
  void SetWorkable(bool isWork) override;
  void OpenButtonContainer(Pantrovia::CookerType type, bool isForceOpen, bool isEnable, bool isOpen) override;
  void OpenCookerContainerInGuid(Pantrovia::CookerType type) override;
  void ShowContainerInGuid() override;
  void ForceQuit() override;
  void HideCooker() override;
  void ShowCooker() override;

  void SetContainerOutGuid(Pantrovia::CookerType cookerType);
  void SetCookerGuidEnd();
  /// Ends the choose-a-cooker tutorial for a player who never had it (the tutorial days are over).
  void SetCookerOutGuid();
  bool IsGuideDone() const;

  /// A cooker saved with no uses left is used out before the day's cookers are dealt.
  static void RetireUsedOutCookers(Data::Restaurant::RestaurantCookerData& cookers);

 private:
  void SlideDrawer(float x, std::function<void()> onArrive);

  std::array<std::shared_ptr<CookerItemScriptsObject>, 4> _cookerItemScriptsObjects;
  bool _isWork = true;
  bool _isOpening = false;
  bool _isForceQuit = false;
  bool _isGuidEnd = false;
  bool _isInit = false;
  clay::Ref<clay::RectTransform> _buttonManagerTransform;
  clay::Tween _drawerTween, _barTween;

 public:
  BOOST_DESCRIBE_CLASS(CookerManager, (clay::Component),
                       (ButtonManager, CurrentOpenCookerType, MoveTrans, OpenButton, _closePosX, _openPosX,
                        _cookerHidePosX, _cookerShowPosX, IsCookerGuiding),
                       (), ())
};

}  // namespace Pantrovia::Appliance
