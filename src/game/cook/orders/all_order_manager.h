#pragma once
// The order board: the row of order slips, one a dish of the table being served, pinned on a string at
// the top of the kitchen. It builds the slips and the order's time budget, shows the row small while the
// waiter still takes the order (a tap skips the talk), lets the player pick the slip to cook, flies it
// onto its step line, offers an assistant when the restaurant has stars and the order two dishes, slides
// out of the way while a tutorial works at the stations, counts the guests still waiting, and passes
// the waiter's reminders on to the reminder panel.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/reminder_control.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

/// The seconds a dish's slip adds to its own reference time at a star level (0 to 5).
float OrderTimeBonus(int starLevel);

class AllOrderManager : public Singleton<AllOrderManager> {
 public:
  /// The first-step lesson's hole: placed from the line's first card, over the whole line, then
  /// narrowed onto that card.
  static constexpr glm::vec2 kStepMaskSize{742, 145};
  static constexpr float kStepMaskNarrowWidth = 141;
  /// The camera's pose over the kitchen when an order's step line opens.
  static constexpr const char* kCookAreaPose = "开始做菜";
  clay::Ref<clay::Object> OrderItemListPanel;
  clay::Ref<clay::Object> OrderStepListPanel;
  /// The string the slips hang on; it goes with the slips while a step line is open in their place. It
  /// runs in from the screen's left edge to its peg just past the last slip, and is not there without one.
  clay::Ref<clay::Object> SlipString;
  /// Where the string starts (off the row's left edge), how far its end passes the last slip, and how far
  /// below the slips' top edge it runs (through their pins).
  static constexpr float kStringStart = -10, kStringPastLastSlip = 40, kStringBelowSlipTop = 8;
  clay::Ref<clay::Image> BlackBg;
  clay::Ref<clay::Transform> OrderItemParent;
  clay::Ref<clay::HorizontalLayoutGroup> OrderItemLayoutGroup;
  clay::Ref<clay::Transform> OrderManagerParent;
  clay::Ref<clay::Object> OrderCanvas;
  /// The sliding container: anchored y -50 when shown, 110 when hidden.
  clay::Ref<clay::RectTransform> ContainerRectTransform;
  clay::Ref<clay::Transform> PeopleCountMark;
  clay::Ref<clay::Text> _peopleCountText;
  /// The minus effect over the guest counter (asset path); a text below it shows the number.
  std::string PeopleReduceEffectTemplate;
  /// The slip template (asset path).
  std::string OrderItemTemplate = "做菜/订单UI/订单Item";
  clay::Ref<ReminderControl> RemindController;
  clay::Ref<clay::Object> BlockPanel;
  clay::Ref<clay::Camera> UICamera;
  float _hideMoveDistance = 160;
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;

  // ---- state ----
  std::vector<clay::Ref<OrderItem>> OrderItemList;
  clay::Ref<OrderItem> CurentOrder;
  bool IsNeedGuide = false;
  bool IsStepCanClickAtFirst = false;
  bool IsSkipWaiterTalk = false;

  /// The scene's board, or null without complaint.
  static AllOrderManager* Current();

  /// Seconds without a touch before a hand shows what to touch on the board.
  static constexpr float kIdleHintSeconds = 4;
  /// The same for the next card of an open line: lit at once, the hand after this long. A step just
  /// finished leaves the child asking what now, so the answer comes promptly.
  static constexpr float kNextCardHintSeconds = 1;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void AddOrder(const std::vector<std::string>& dishNameList);
  void SetCookChallengeMode();
  void SetPeopleCount(int count, bool isShowEffect);
  int PeopleCount() const { return _peopleCount; }
  void ShowOrderPanel();
  void ShowOrderItemPanel();
  void SetOrderItemReady(bool isSnap);
  void SkipWaiterSpeak();
  /// What a tap during the waiter's talk does besides snapping the row: the restaurant day stops the talk
  /// and starts cooking. Without one the kitchen starts cooking at once.
  void SetSkipWaiterTalkCallback(std::function<void()> callback) { _skipWaiterTalk = std::move(callback); }
  void SelectOrderItem(OrderItem* item);
  void ShowOrderCookStepPanel();
  /// Opens a slip's step line for cooking at once, the slip already in its place at the line's end (the
  /// talk skipped, no choice, no flight): a dish tried on its own.
  void OpenAtOnce(OrderItem* item);
  void Show(bool isForceStartCountDown);
  void Hide(bool isForceStopCountDown);
  /// A guided dish's step has started: the board slides out as `Hide(false)` takes it, and remembers
  /// that it went for the step at work.
  void SlideOutForStep();
  /// The camera has left the station whose step took the board away: the board slides back in and its
  /// cards take taps again, so that the child has the next card before it, not an empty screen. The
  /// slip's countdown stays as the step's start left it. Nothing when the board went for anything else.
  void ComeBackFromStep();
  /// Whether the board is out of sight for the step at work (`SlideOutForStep`).
  bool IsAwayForStep() const { return _isAwayForStep; }
  void OnChooseCookWay(bool isUseAssistant);
  void ForceChooseSelfCook();
  void OnSelectStepItem(CookStepItem* item);
  void ShowStepAreaMask();
  void ShowPeopleCount();
  void HideBlackBackground();
  void ShowFinishDishPanel();
  void HideFinishDishPanel();
  void FinishAllOrder();
  void HideAll();
  void DestroyOrder();
  std::vector<CookStepItem*> GetCookableSteps() const;
  void ShowWaiterRemind(const std::string& typeName, bool isOverTime);
  void ShowOpponentRemind(clay::Transform* reminder, const std::string& trigger, const std::string& key,
                          const std::string& cameraInfo);
  void HideRemind(bool isShutSound);
  bool IsShowingRemind() const;
  /// Slides the counter of the restaurant's coin bar in or out. The slips hang where it stands, so it
  /// is away while the board is up and back when coins matter (an assistant to pay, the cooker drawer,
  /// the order done). Nothing in a scene without a coin bar or in a cook challenge.
  void SlideCoinContainer(bool isShow);

  /// The star level that sets the slips' bonus and the assistant: the restaurant's saved stars; 0 in a
  /// cook challenge.
  int StarLevel() const;
  /// The order's time budget as AddOrder computed it.
  float Budget() const { return _budget; }
  bool IsShown() const { return _isShown; }
  bool IsShaking() const { return _shakeLoops > 0; }
  bool IsLanding() const { return _isLanding; }
  bool IsStopOtherStepItemClick() const { return _isStopOhterStepItemClick; }
  /// Whether the first day's hand points at the slip to tap.
  bool IsGuidingSlip() const { return _isGuidingSlip; }
  /// What the idle hand taps on now (a slip or a step card), or null.
  clay::Object* IdleHintTarget() const { return _idleHinting ? _idleTarget.Get() : nullptr; }

 private:
  /// Shows or hides the step line's panel; the slips' string shows while the line does not.
  void ShowStepLinePanel(bool shown);
  void StartShakeItems();
  void StopShakeItems();
  void MoveCameraToCookArea();
  void PutCurrentBack();
  void ShowMinusEffect(int count);
  void SendSelfCookEvent();
  clay::Routine ShakeOrderItemOneByOne();
  clay::Routine Land();
  clay::Routine GuideClickFirstStep();
  /// The first day's first slip: once the slips hang ready, a hand taps on the slip and the slip shakes
  /// until it is tapped.
  clay::Routine GuideTapSlip(float delay);
  void EndSlipGuide();
  clay::Routine MinusEffect(int count);
  /// With the board in view and nothing touched for a while, a hand taps on what to touch next (the
  /// first slip to cook, or the next card of the open line) and it shakes; a touch takes the hand away.
  void UpdateIdleHint();
  /// Sizes the string to the slips on it.
  void FitSlipString();
  /// What the idle hand would tap now, and where on the screen; null when the board waits for nothing.
  clay::Object* IdleTarget(glm::vec2& screen) const;
  void EndIdleHint();
  /// Lights `card` (a step card, or null for none) as the next thing to touch, putting out the last one.
  void LightCard(CookStepItem* card);
  /// Slides the container in to where it stands shown.
  void SlideIn();

  std::vector<std::string> _dishNameList;
  int _peopleCount = 0;
  int _waitCount = 0;
  bool _isFirstEnter = false;
  bool _isCameraMoveToCookArea = false;
  bool _isStopOhterStepItemClick = false;
  bool _isGuidingSlip = false;
  bool _isShown = true;
  bool _isAwayForStep = false;
  bool _isLanding = false;
  bool _isRowDropped = false;
  int _shakeLoops = 0;
  float _orderItemEndPosY = 325;
  glm::vec3 _oriOrderPos{0};
  float _budget = 0;
  float _idleSeconds = 0, _idleShake = 0;
  clay::Ref<clay::Object> _idleTarget;
  clay::Ref<CookStepItem> _litCard;
  bool _idleHinting = false;
  clay::Tween _slide;
  std::function<void()> _skipWaiterTalk;

 public:
  BOOST_DESCRIBE_CLASS(AllOrderManager, (clay::Component),
                       (OrderItemListPanel, OrderStepListPanel, SlipString, BlackBg, OrderItemParent,
                        OrderItemLayoutGroup, OrderManagerParent, OrderCanvas, ContainerRectTransform,
                        PeopleCountMark, _peopleCountText, PeopleReduceEffectTemplate, OrderItemTemplate,
                        RemindController, BlockPanel, UICamera, _hideMoveDistance, RestaurantType),
                       (), ())
};

}  // namespace Pantrovia::Cook
