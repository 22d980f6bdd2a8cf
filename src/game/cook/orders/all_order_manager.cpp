#include "game/cook/orders/all_order_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/kitchen_analytics.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kShakeLoop = "ShakeOrderItemOneByOne";
constexpr const char* kLanding = "LandOrderItem";
constexpr const char* kGuide = "GuideClickFirstStep";
constexpr const char* kSlipGuide = "GuideTapSlip";
/// Where on the slip, from its bottom, the first day's hand taps: on the dish's picture.
constexpr float kSlipHintHeight = 0.6f;
/// The board's height when shown and when slid away: hidden, even a dropped row's slips leave the screen
/// whole, their torn bottoms and shadows too.
constexpr float kShownY = -50, kHiddenY = 400, kSlideSeconds = 0.3f;
// Below this scale a slip is not seen (it waits to pop in).
constexpr float kUnseenScale = 1e-3f;
constexpr float kSmallSpacing = 75, kReadySpacing = 120, kRowDrop = 100;
constexpr float kDrinkCut = 5;
// Half the width of a slip shrunk onto its line: it lands clear of the finished dish.
constexpr float kSlipHalfWidth = 105;

clay::Object* Make(const std::string& path, clay::Transform* parent) {
  auto tmpl = path.empty() ? nullptr : clay::Resources::Load<clay::Object>(path);
  if (!tmpl) return nullptr;
  clay::Object* o = clay::Object::Instantiate(*tmpl, parent ? &parent->GetObject() : nullptr);
  return o;
}

// Moves a transform up or down; a UI rectangle moves its anchored place, which its layout keeps.
void MoveLocalY(clay::Transform& t, float by, float seconds, clay::FlowOwner owner) {
  if (auto* rect = dynamic_cast<clay::RectTransform*>(&t)) {
    glm::vec2 a = rect->AnchoredPosition();
    if (seconds <= 0)
      rect->SetAnchoredPosition(a + glm::vec2(0, by));
    else
      clay::Tween::AnchorPosAxis(*rect, 1, a.y + by, seconds).SetEase(clay::Ease::Linear).SetOwner(owner);
    return;
  }
  glm::vec3 p = t.LocalPosition();
  if (seconds <= 0) {
    t.SetLocalPosition(p + glm::vec3(0, by, 0));
    return;
  }
  clay::Tween::LocalMove(t, p + glm::vec3(0, by, 0), seconds).SetEase(clay::Ease::Linear).SetOwner(owner);
}
}  // namespace

AllOrderManager* AllOrderManager::Current() {
  for (auto* c : clay::Object::FindObjectsOfType<AllOrderManager>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void AllOrderManager::Awake() { Singleton<AllOrderManager>::Awake(); }

void AllOrderManager::Update() {
  UpdateIdleHint();
  FitSlipString();
}

void AllOrderManager::FitSlipString() {
  auto* string = SlipString ? dynamic_cast<clay::RectTransform*>(&SlipString->GetTransform()) : nullptr;
  auto* row = string ? dynamic_cast<clay::RectTransform*>(string->Parent()) : nullptr;
  if (!string || !row || !OrderItemParent || !SlipString->ActiveInHierarchy()) return;
  // The right edge of the last slip shown and the slips' top, in units from the row's upper left corner
  // (the row drops while the waiter takes the order, and the string goes down with its slips).
  float last = -1, top = -1e9f;
  clay::Rect rowRect = row->GetRect();
  clay::Object& items = OrderItemParent->GetObject();
  for (size_t i = 0; i < items.ChildCount(); ++i) {
    auto* slip = dynamic_cast<clay::RectTransform*>(&items.Child(i).GetTransform());
    if (!slip || !slip->GetObject().ActiveInHierarchy()) continue;
    // A slip waiting to pop in stands at no size: its corners meet at its pin, where nothing hangs yet.
    glm::vec3 size = slip->LocalScale();
    if (std::abs(size.x) < kUnseenScale || std::abs(size.y) < kUnseenScale) continue;
    for (const glm::vec3& corner : slip->WorldCorners()) {
      glm::vec3 at = row->InverseTransformPoint(corner);
      last = std::max(last, at.x - rowRect.x);
      top = std::max(top, at.y - (rowRect.y + rowRect.height));
    }
  }
  bool shown = last > 0;
  for (auto* image : SlipString->GetComponentsInChildren<clay::Image>()) image->SetEnabled(shown);
  if (!shown) return;
  float right = last + kStringPastLastSlip, width = right - kStringStart;
  string->SetSizeDelta({width, string->SizeDelta().y});
  string->SetAnchoredPosition({kStringStart + width * string->Pivot().x, top - kStringBelowSlipTop});
}

void AllOrderManager::OnDestroy() {
  _slide.Kill();
  EndSlipGuide();
  EndIdleHint();
  Singleton<AllOrderManager>::OnDestroy();
}

namespace {
IKitchenChallenge* ChallengeOfKitchen() {
  auto* kitchen = CookManager::Current();
  return kitchen ? kitchen->Challenge() : nullptr;
}
}  // namespace

int AllOrderManager::StarLevel() const {
  if (IsChallengeKitchen()) return 0;
  using Data::StorageData::PlayerStorageData;
  auto* kitchen = CookManager::Current();
  auto record = PlayerStorageData::RestaurantRecord(kitchen ? kitchen->RestaurantType
                                                            : Pantrovia::RestaurantType::西式);
  return record ? std::clamp(int(record->RestaurantLevel), 0, 5) : 0;
}

// ---- the order ----

void AllOrderManager::AddOrder(const std::vector<std::string>& dishNameList) {
  IsSkipWaiterTalk = false;
  StopShakeItems();
  StopCoroutine(kLanding);
  StopCoroutine(kGuide);
  EndSlipGuide();
  CurentOrder = nullptr;
  for (auto it = OrderItemList.rbegin(); it != OrderItemList.rend(); ++it)
    if (*it) clay::Object::Destroy(&(*it)->GetObject());
  OrderItemList.clear();
  _dishNameList = dishNameList;
  if (OrderCanvas && !OrderCanvas->ActiveSelf()) OrderCanvas->SetActive(true);
  if (OrderItemLayoutGroup) OrderItemLayoutGroup->SetEnabled(true);

  auto* kitchen = CookManager::Current();
  bool noDrinkMachine = kitchen && !kitchen->HasDrinkMachine;
  auto type = IsChallengeKitchen() || !kitchen ? RestaurantType : kitchen->RestaurantType;
  float bonus = IsChallengeKitchen() ? 0 : OrderTimeBonus(StarLevel());
  _budget = 0;
  for (const std::string& name : dishNameList) {
    auto dish = CookResources::LoadDishData(CookResources::DishFolder(type), name);
    if (!dish) {
      // A name without its dish cannot be cooked: the order goes on without it.
      clay::LogError("订单: no dish '{}' in {}; it is left out of the order", name,
                     CookResources::DishFolder(type));
      continue;
    }
    clay::Object* o = Make(OrderItemTemplate, OrderItemParent.Get());
    auto* slip = o ? o->GetComponent<OrderItem>() : nullptr;
    if (!slip) {
      clay::LogError("订单: the slip template '{}' is missing or has no OrderItem", OrderItemTemplate);
      if (o) clay::Object::Destroy(o);
      continue;
    }
    o->SetName(name);
    slip->Init(dish);
    OrderItemList.emplace_back(slip);
    _budget += bonus + dish->OptimumDuration;
    if (noDrinkMachine && !dish->AllCookTypeList.empty() &&
        dish->AllCookTypeList.front() == Pantrovia::CookType::饮料机)
      _budget -= kDrinkCut;
  }
  if (kitchen) kitchen->InitCookDishInfo(int(OrderItemList.size()), _budget);
  if (IsChallengeKitchen()) {
    ShowOrderPanel();
    std::vector<std::shared_ptr<DishData>> dishes;
    for (auto& slip : OrderItemList)
      if (slip) {
        slip->SetChallengeMode();
        dishes.push_back(slip->Dish());
      }
    if (IKitchenChallenge* challenge = kitchen ? kitchen->Challenge() : nullptr)
      challenge->SetDishData(dishes);
    ShowOrderItemPanel();
  } else {
    _isFirstEnter = true;
    _isCameraMoveToCookArea = false;
    ShowOrderPanel();
    SlideCoinContainer(false);
  }
}

void AllOrderManager::SetCookChallengeMode() {
  if (PeopleCountMark) PeopleCountMark->GetObject().SetActive(false);
  if (ContainerRectTransform)
    ContainerRectTransform->SetAnchoredPosition({-16, ContainerRectTransform->AnchoredPosition().y});
  if (RemindController) RemindController->SetChallengeMode();
}

// ---- the row ----

void AllOrderManager::ShowStepLinePanel(bool shown) {
  if (OrderStepListPanel) OrderStepListPanel->SetActive(shown);
  if (SlipString) SlipString->SetActive(!shown);
}

void AllOrderManager::ShowOrderPanel() {
  if (!_isFirstEnter) {
    PutCurrentBack();
    ShowOrderItemPanel();
    return;
  }
  _isFirstEnter = false;
  clay::DelayedCall(this, 0.3f, [this] {
    // A slip chosen before the row appeared (the talk was skipped) keeps the line in front.
    if (CurentOrder) return;
    ShowStepLinePanel(false);
    if (OrderItemListPanel) OrderItemListPanel->SetActive(true);
    if (OrderItemParent) OrderItemParent->GetObject().SetActive(true);
    if (BlackBg) BlackBg->GetObject().SetActive(false);
    if (OrderItemLayoutGroup) OrderItemLayoutGroup->spacing = kSmallSpacing;
    if (OrderItemParent && !_isRowDropped) MoveLocalY(*OrderItemParent, -kRowDrop, 0, this);
    _isRowDropped = true;
    for (size_t i = 0; i < OrderItemList.size(); ++i)
      if (auto* slip = OrderItemList[i].Get()) slip->Show(0.2f * float(i), true, false);
    // The small slips take taps once they have all appeared: a tap skips the waiter's talk.
    clay::DelayedCall(this, 0.3f * float(OrderItemList.size()) + 0.2f, [this] {
      for (auto& slip : OrderItemList)
        if (slip && slip->ItemState == OrderItemState::初次缩放显示) slip->SetClickable(true);
    });
  });
}

void AllOrderManager::ShowOrderItemPanel() {
  ShowStepLinePanel(false);
  if (OrderItemParent && !OrderItemParent->GetObject().ActiveSelf()) {
    if (OrderItemListPanel) OrderItemListPanel->SetActive(true);
    OrderItemParent->GetObject().SetActive(true);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13005);
  for (auto& slip : OrderItemList)
    if (slip) slip->Show(0, false, false);
  if (BlackBg) BlackBg->GetObject().SetActive(true);
  StartShakeItems();
}

void AllOrderManager::StartShakeItems() {
  ++_shakeLoops;
  StartCoroutine(ShakeOrderItemOneByOne(), kShakeLoop);
}

void AllOrderManager::StopShakeItems() {
  StopCoroutine(kShakeLoop);
  _shakeLoops = 0;
}

clay::Routine AllOrderManager::ShakeOrderItemOneByOne() {
  co_await clay::Seconds(0.6f);
  while (true) {
    for (size_t i = 0; i < OrderItemList.size(); ++i) {
      OrderItem* slip = OrderItemList[i].Get();
      if (!slip || slip->ItemState != OrderItemState::未制作) continue;
      slip->Shake();
      co_await clay::Seconds(0.4f);
    }
    co_await clay::Seconds(3);
  }
}

void AllOrderManager::SetOrderItemReady(bool isSnap) {
  // The row rises back onto the string when it was shown small below it.
  bool rise = _isRowDropped;
  _isRowDropped = false;
  if (isSnap) {
    if (OrderItemParent && rise) MoveLocalY(*OrderItemParent, kRowDrop, 0, this);
    if (OrderItemLayoutGroup) OrderItemLayoutGroup->spacing = kReadySpacing;
    for (auto& slip : OrderItemList)
      if (slip) slip->Show(0, false, true);
  } else {
    for (auto& slip : OrderItemList)
      if (slip) slip->SetClickable(false);
    if (OrderItemParent && rise) MoveLocalY(*OrderItemParent, kRowDrop, kSlideSeconds, this);
    if (OrderItemLayoutGroup) {
      clay::Ref<clay::HorizontalLayoutGroup> group(OrderItemLayoutGroup.Get());
      clay::Tween::To<float>(
          this, [group] { return group ? group->spacing : kReadySpacing; },
          [group](float s) {
            if (group) group->spacing = s;
          },
          kReadySpacing, kSlideSeconds)
          .SetEase(clay::Ease::Linear);
    }
    clay::DelayedCall(this, kSlideSeconds, [this] {
      for (auto& slip : OrderItemList)
        if (slip && slip->ItemState == OrderItemState::未制作 && !slip->Order) slip->SetClickable(true);
    });
    for (auto& slip : OrderItemList)
      if (slip) slip->Show(0, false, false);
    StartShakeItems();
  }
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->SetOrderBlur();
  if (IsNeedGuide && !IsChallengeKitchen() && !CurentOrder) {
    StopCoroutine(kSlipGuide);
    StartCoroutine(GuideTapSlip(isSnap ? 0.f : kSlideSeconds), kSlipGuide);
  }
}

void AllOrderManager::SkipWaiterSpeak() {
  IsSkipWaiterTalk = true;
  // The restaurant day stops its waiter's talk and starts the cooking; a kitchen on its own just starts.
  if (_skipWaiterTalk)
    _skipWaiterTalk();
  else if (auto* kitchen = CookManager::Current())
    kitchen->StartCook();
  SetOrderItemReady(true);
}

void AllOrderManager::PutCurrentBack() {
  if (!CurentOrder) return;
  OrderItem* slip = CurentOrder.Get();
  if (OrderItemParent) slip->GetObject().SetParent(&OrderItemParent->GetObject(), true);
  slip->GetTransform().SetPosition(_oriOrderPos);
  slip->Reset();
  if (OrderItemLayoutGroup) OrderItemLayoutGroup->SetEnabled(true);
}

// ---- choosing a slip ----

void AllOrderManager::SelectOrderItem(OrderItem* item) {
  if (!item) return;
  if (CurentOrder && CurentOrder.Get() != item) {
    PutCurrentBack();
    CurentOrder->ClearOrder();
  }
  EndSlipGuide();
  CurentOrder = item;
  ShowOrderCookStepPanel();
  StopShakeItems();
  if (IKitchenChallenge* challenge = ChallengeOfKitchen()) challenge->OnSelectCookDish(item->DishName());
  if (!IsChallengeKitchen()) {
    clay::LogInfo("菜品制作点击: {}", item->DishName());
    KitchenAnalytics::FunnelStep("菜品制作点击");
  }
}

void AllOrderManager::MoveCameraToCookArea() {
  // In a restaurant the camera turns from the dining room to the kitchen (a kitchen on its own has no rig
  // and its camera is there already).
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) {
    rig->SetCookBlur();
    rig->MoveToPoint(kCookAreaPose, 0.4f, {});
  }
  _isCameraMoveToCookArea = true;
  clay::DelayedCall(this, 0.4f, [] {
    clay::LogInfo("厨具出现~~~~");
    if (auto* kitchen = CookManager::Current()) kitchen->EnterCookDish();
  });
}

void AllOrderManager::ShowOrderCookStepPanel() {
  OrderItem* slip = CurentOrder.Get();
  if (!slip) return;
  ShowStepLinePanel(true);
  OrderManager* line = slip->CreateOrder(OrderManagerParent.Get());
  int stars = StarLevel();
  if (IsChallengeKitchen() || stars == 0 || OrderItemList.size() < 2) {
    Hide(false);
    if (BlackBg) BlackBg->GetObject().SetActive(false);
    if (line) line->ShowStepsToCook();
    if (!_isCameraMoveToCookArea) MoveCameraToCookArea();
    Show(false);
    _orderItemEndPosY = 325;
    if (!IsNeedGuide) slip->StartCountDown();
    IsStepCanClickAtFirst = true;
    if (!IsChallengeKitchen()) KitchenAnalytics::SelfCook(slip->DishName());
  } else {
    if (BlackBg) BlackBg->GetObject().SetActive(true);
    if (PeopleCountMark) MoveLocalY(*PeopleCountMark, _hideMoveDistance, 0, this);
    if (line)
      line->ShowWithChooseAssistants(
          stars, clay::Owned(this, [this](bool assistant) { OnChooseCookWay(assistant); }));
    SlideCoinContainer(true);  // the assistant's price
    _orderItemEndPosY = 180;
    IsStepCanClickAtFirst = false;
  }
  for (auto& other : OrderItemList)
    if (other && other.Get() != slip) other->Hide();
  StopCoroutine(kLanding);
  StartCoroutine(Land(), kLanding);
}

void AllOrderManager::OpenAtOnce(OrderItem* item) {
  if (!item) return;
  SkipWaiterSpeak();
  StopShakeItems();
  CurentOrder = item;
  if (IKitchenChallenge* challenge = ChallengeOfKitchen()) challenge->OnSelectCookDish(item->DishName());
  ShowStepLinePanel(true);
  OrderManager* line = item->CreateOrder(OrderManagerParent.Get());
  if (!line) return;
  if (BlackBg) BlackBg->GetObject().SetActive(false);
  for (auto& other : OrderItemList)
    if (other && other.Get() != item) other->Hide();
  line->ShowStepsToCook();
  if (!_isCameraMoveToCookArea) MoveCameraToCookArea();
  if (!IsNeedGuide) item->StartCountDown();
  // A slip tapped while the waiter still talks is chosen and cooked by hand at once.
  KitchenAnalytics::FunnelStep("菜品制作点击");
  KitchenAnalytics::SelfCook(item->DishName());
  item->SetClickable(false);
  clay::Canvas::ForceUpdateCanvases();
  clay::Transform* formula = line->StepFormula ? line->StepFormula.Get() : &line->GetTransform();
  glm::vec3 last = line->LastStepItem() ? line->LastStepItem()->Position() : formula->Position();
  _oriOrderPos = item->GetTransform().Position();
  if (OrderItemLayoutGroup) OrderItemLayoutGroup->SetEnabled(false);
  item->GetObject().SetParent(&formula->GetObject(), false);
  item->GetTransform().SetLocalScale(glm::vec3(1));
  if (item->PanelTransform) item->PanelTransform->SetLocalScale(glm::vec3(0.7f));
  if (auto* rect = dynamic_cast<clay::RectTransform*>(&item->GetTransform()))
    rect->SetAnchoredPosition(
        {last.x - formula->Position().x + 23 + kSlipHalfWidth, last.y - formula->Position().y});
  line->SetStepItemClickable(true);
}

clay::Routine AllOrderManager::Land() {
  _isLanding = true;
  OrderItem* slip = CurentOrder.Get();
  if (!IsChallengeKitchen() && BlockPanel) BlockPanel->SetActive(true);
  co_await clay::EndOfFrame{};
  slip = CurentOrder.Get();
  OrderManager* line = slip ? slip->Order.Get() : nullptr;
  if (!slip || !line) {
    _isLanding = false;
    if (BlockPanel) BlockPanel->SetActive(false);
    co_return;
  }
  // The line was made this frame: its cards take their places first.
  clay::Canvas::ForceUpdateCanvases();
  if (OrderItemLayoutGroup) OrderItemLayoutGroup->SetEnabled(false);
  clay::Transform& t = slip->GetTransform();
  _oriOrderPos = t.Position();
  if (slip->PanelTransform) clay::Tween::Scale(*slip->PanelTransform, 0.7f, 0.5f).SetOwner(slip);
  // The slip flies on its own, out of the row (which may still be moving), in the place of the line's
  // formula: first over the line's first card, then along it to the right of the finished dish.
  clay::Transform* formula = line->StepFormula ? line->StepFormula.Get() : &line->GetTransform();
  glm::vec3 origin = formula->Position();
  glm::vec3 first = line->FirstStepItem() ? line->FirstStepItem()->Position() : origin;
  glm::vec3 last = line->LastStepItem() ? line->LastStepItem()->Position() : first;
  slip->GetObject().SetParent(&formula->GetObject(), true);
  auto* rect = dynamic_cast<clay::RectTransform*>(&t);
  float y = last.y - origin.y + (_orderItemEndPosY - 325);
  if (rect) clay::Tween::AnchorPos(*rect, {first.x - origin.x + 5, y}, 0.5f).SetOwner(slip);
  co_await clay::Seconds(0.5f);
  if (!CurentOrder || CurentOrder.Get() != slip || !slip->Order) {
    _isLanding = false;
    co_return;
  }
  // The line's mask follows the slip along the line.
  glm::vec3 maskOffset{0, 0, 10};
  if (line->StepMask) line->StepMask->SetPosition(t.Position() + maskOffset);
  clay::Ref<clay::Transform> mask(line->StepMask.Get());
  clay::Ref<clay::Transform> slipT(&t);
  if (rect)
    clay::Tween::AnchorPos(*rect, {last.x - origin.x + 23 + kSlipHalfWidth, y}, 0.5f)
        .SetDelay(0.1f)
        .SetOwner(slip)
        .OnUpdate([mask, slipT, maskOffset] {
          if (mask && slipT) mask->SetPosition(slipT->Position() + maskOffset);
        });
  co_await clay::Seconds(0.6f);
  slip = CurentOrder.Get();
  line = slip ? slip->Order.Get() : nullptr;
  _isLanding = false;
  if (!slip || !line) co_return;
  if (line->StepMask) line->StepMask->SetLocalScale(glm::vec3(0));
  clay::LogInfo("设置父物体");
  auto* kitchen = CookManager::Current();
  if (IsNeedGuide && kitchen && !kitchen->Lessons().IsFirstDishGuided) {
    StartCoroutine(GuideClickFirstStep(), kGuide);
  } else if (IsStepCanClickAtFirst) {
    co_await clay::Seconds(0.3f);
    if (CurentOrder && CurentOrder->Order) CurentOrder->Order->SetStepItemClickable(true);
    if (!IsChallengeKitchen() && BlockPanel) BlockPanel->SetActive(false);
  } else if (!IsChallengeKitchen() && BlockPanel) {
    BlockPanel->SetActive(false);
  }
}

clay::Routine AllOrderManager::GuideClickFirstStep() {
  // The first dish of the first day: the chef says to tap the first step, and only it takes the tap.
  ShowStepAreaMask();
  auto* kitchen = CookManager::Current();
  auto sex = kitchen ? kitchen->ChefSex : Configs::Character::CharacterSex::男;
  float voice = AudioPlayManager::PlayHumanVoiceSound(
      sex == Configs::Character::CharacterSex::女 ? AudioKeys::Voice::v01074 : AudioKeys::Voice::v01053,
      true);
  co_await clay::Seconds(std::max(voice, 0.f));
  // The hole narrows onto the first step.
  if (GuideManager::Current()) GuideManager::ScaleWidthTo(kStepMaskNarrowWidth, 0.3f);
  co_await clay::Seconds(0.3f);
  if (GuideManager::Current()) GuideManager::SetMaskClickable(true);
  OrderManager* line = CurentOrder ? CurentOrder->Order.Get() : nullptr;
  if (BlockPanel) BlockPanel->SetActive(false);
  if (!line) co_return;
  line->ShakeItem(0);
  line->SetStepItemClickable(false);
  _isStopOhterStepItemClick = true;
  line->SetStepItemClickable(true, 0);
}

clay::Routine AllOrderManager::GuideTapSlip(float delay) {
  co_await clay::Seconds(delay);
  co_await clay::NextFrame();  // the row's layout has placed the slips
  OrderItem* slip = nullptr;
  for (auto& s : OrderItemList)
    if (s && s->ItemState == OrderItemState::未制作 && !s->Order) {
      slip = s.Get();
      break;
    }
  auto* hints = GestureHintControl::Current();
  if (!slip || CurentOrder || !hints) co_return;
  auto* rect = dynamic_cast<clay::RectTransform*>(slip->PanelTransform ? slip->PanelTransform.Get()
                                                                       : &slip->GetTransform());
  auto* canvas = rect ? clay::Canvas::Of(rect->GetObject()) : nullptr;
  if (!canvas) co_return;
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec3 corner : rect->WorldCorners()) {
    glm::vec2 p = canvas->WorldToScreen(corner);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The hand taps on the slip's picture, the slip shakes, and every other touch still works.
  hints->ShowPanel();
  hints->ShowTapHint({(lo.x + hi.x) / 2, glm::mix(lo.y, hi.y, kSlipHintHeight)});
  _isGuidingSlip = true;
  StartShakeItems();
}

void AllOrderManager::EndSlipGuide() {
  StopCoroutine(kSlipGuide);
  if (!_isGuidingSlip) return;
  _isGuidingSlip = false;
  if (auto* hints = GestureHintControl::Current()) hints->HideGestureHint(false);
}

// ---- the idle hand ----

namespace {

/// The screen box of a UI rectangle, in pixels from the bottom left; false off a canvas.
bool ScreenBox(clay::Transform& t, glm::vec2& lo, glm::vec2& hi) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&t);
  auto* canvas = rect ? clay::Canvas::Of(rect->GetObject()) : nullptr;
  if (!canvas) return false;
  lo = glm::vec2(1e9f);
  hi = glm::vec2(-1e9f);
  for (glm::vec3 corner : rect->WorldCorners()) {
    glm::vec2 p = canvas->WorldToScreen(corner);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return true;
}

/// Whether a touch at `screen` would land on `target` (or on something inside it) before anything else.
bool TouchLandsOn(glm::vec2 screen, const clay::Object& target) {
  auto hits = clay::EventSystem::RaycastAll(screen);
  if (hits.empty() || !hits.front().object) return false;
  for (const clay::Object* o = hits.front().object.Get(); o; o = o->Parent())
    if (o == &target) return true;
  return false;
}

}  // namespace

clay::Object* AllOrderManager::IdleTarget(glm::vec2& screen) const {
  auto* kitchen = CookManager::Current();
  // A tutorial's mask shows its own hand in its hole; without it the guided days are hinted as any other,
  // and so is the cook challenge, whose child waits on the same board.
  GuideMaskController* mask = GuideManager::Current();
  bool masked = mask && mask->MaskObj && mask->MaskObj->ActiveInHierarchy();
  if (!kitchen || masked || !_isShown || _isLanding || _isGuidingSlip || KitchenCamera::IsMoving() ||
      kitchen->IsOnFire || kitchen->IsChoosingCooker() || kitchen->IsWaitingForCooker() ||
      kitchen->Lessons().IsWaitToClickStepItem || IsShowingRemind())
    return nullptr;
  // A station on the screen has its own hints.
  for (auto& info : kitchen->StepInfos())
    if (info->CookStepControl && !info->IsStepDone && info->CookStepControl->IsFocused()) return nullptr;
  clay::Object* target = nullptr;
  float height = 0.5f;
  if (!CurentOrder) {
    for (auto& slip : OrderItemList)
      if (slip && slip->ItemState == OrderItemState::未制作 && !slip->Order && slip->IsClickable()) {
        target = &slip->GetObject();
        height = kSlipHintHeight;
        break;
      }
  } else if (OrderManager* line = CurentOrder->Order.Get()) {
    for (CookStepItem* card : line->GetCookableSteps())
      if (card && card->_clickBtn && card->_clickBtn->IsInteractable()) {
        target = &card->GetObject();
        break;
      }
  }
  if (!target) return nullptr;
  glm::vec2 lo, hi;
  if (!ScreenBox(target->GetTransform(), lo, hi)) return nullptr;
  screen = {(lo.x + hi.x) / 2, glm::mix(lo.y, hi.y, height)};
  return TouchLandsOn(screen, *target) ? target : nullptr;
}

void AllOrderManager::UpdateIdleHint() {
  glm::vec2 screen;
  clay::Object* target = IdleTarget(screen);
  // The card to touch next lights up at once, while no finger is down; the hand follows after a wait.
  CookStepItem* card = target ? target->GetComponent<CookStepItem>() : nullptr;
  bool touching = clay::Input::TouchCount() > 0;
  if (!target || touching || target != _idleTarget.Get()) {
    EndIdleHint();
    LightCard(touching ? nullptr : card);
    _idleTarget = target;
    _idleSeconds = 0;
    return;
  }
  LightCard(card);
  _idleSeconds += clay::Clock::DeltaTime();
  if (_idleSeconds < (card ? kNextCardHintSeconds : kIdleHintSeconds)) return;
  auto* hints = GestureHintControl::Current();
  if (!hints) return;
  if (!_idleHinting) {
    _idleHinting = true;
    _idleShake = 0;
    hints->ShowPanel();
  }
  // Shown again each frame, the hand keeps tapping where what it taps stands now (the row of slips steps
  // down under the coin bar and back).
  hints->ShowTapHint(screen);
  // The hand keeps tapping; what it taps shakes every few seconds.
  if ((_idleShake -= clay::Clock::DeltaTime()) > 0) return;
  _idleShake = 2.5f;
  if (auto* slip = target->GetComponent<OrderItem>()) slip->Shake();
  if (auto* card = target->GetComponent<CookStepItem>())
    if (CurentOrder && CurentOrder->Order) CurentOrder->Order->ShakeItem(card);
}

void AllOrderManager::LightCard(CookStepItem* card) {
  if (_litCard.Get() == card) return;
  if (_litCard) _litCard->SetLit(false);
  _litCard = card;
  if (card) card->SetLit(true);
}

void AllOrderManager::EndIdleHint() {
  LightCard(nullptr);
  if (!_idleHinting) return;
  _idleHinting = false;
  if (auto* hints = GestureHintControl::Current();
      hints && hints->CutGesture && hints->CurrentHint() == &hints->CutGesture->GetObject())
    hints->HideGestureHint(false);
}

void AllOrderManager::ShowStepAreaMask() {
  // The tutorial's hole opens over the whole step line, anchored at its left edge so that it can then
  // narrow onto the first step: it is placed from the first card, so that the narrowed hole stands
  // round it whatever the cards' spacing.
  OrderManager* line = CurentOrder ? CurentOrder->Order.Get() : nullptr;
  if (!line || line->Items().empty() || !line->Items()[0]) return;
  clay::Transform& first = line->Items()[0]->GetTransform();
  glm::vec2 screen;
  if (auto* canvas = clay::Canvas::Of(first.GetObject()))
    screen = canvas->WorldToScreen(first.Position());
  else if (UICamera)
    screen = glm::vec2(UICamera->WorldToScreenPoint(first.Position()));
  else
    return;
  GuideManager::SetMask(screen, kStepMaskSize.x, kStepMaskSize.y, GuideMaskScaleType::左边, true,
                        GuideMaskType::实边);
  // The hole's sizes are in its own canvas's units; its middle goes right of the card by the half of
  // what the hole loses when it narrows.
  float scale = 1;
  if (auto* mask = GuideManager::Current(); mask && mask->MaskImgRect)
    if (auto* canvas = clay::Canvas::Of(mask->MaskImgRect->GetObject())) scale = canvas->ScaleFactor();
  screen.x += (kStepMaskSize.x - kStepMaskNarrowWidth) / 2 * scale;
  GuideManager::SetMaskPos(screen);
  GuideManager::SetMaskClickable(false);
}

void AllOrderManager::OnSelectStepItem(CookStepItem*) {
  if (!IsNeedGuide || !_isStopOhterStepItemClick) return;
  if (CurentOrder && CurentOrder->Order) CurentOrder->Order->SetStepItemClickable(true);
  _isStopOhterStepItemClick = false;
}

void AllOrderManager::OnChooseCookWay(bool isUseAssistant) {
  SlideCoinContainer(false);
  if (isUseAssistant) {
    PutCurrentBack();
    if (CurentOrder) CurentOrder->Hide();
    if (BlockPanel) BlockPanel->SetActive(false);
    return;
  }
  if (CurentOrder) CurentOrder->StartCountDown();
  if (CurentOrder && !IsChallengeKitchen()) KitchenAnalytics::SelfCook(CurentOrder->DishName());
  if (!_isCameraMoveToCookArea) {
    MoveCameraToCookArea();
    clay::LogInfo("选择自己做!!!");
  }
  if (BlockPanel) BlockPanel->SetActive(false);
}

void AllOrderManager::ForceChooseSelfCook() {
  if (CurentOrder && CurentOrder->Order) CurentOrder->Order->OnChooseCookBySelf();
}

// ---- sliding ----

void AllOrderManager::Hide(bool isForceStopCountDown) {
  auto* kitchen = CookManager::Current();
  bool guided = IsNeedGuide || (kitchen && kitchen->Lessons().IsGuideSecondDayFirstDish);
  if (isForceStopCountDown || !guided)
    if (CurentOrder) CurentOrder->StopCountDown();
  HideRemind(true);
  _slide.Complete();
  if (ContainerRectTransform)
    _slide = clay::Tween::AnchorPosAxis(*ContainerRectTransform, 1, kHiddenY, kSlideSeconds).SetOwner(this);
  _isShown = false;
  _isAwayForStep = false;
  if (CurentOrder && CurentOrder->Order) {
    CurentOrder->Order->SuspendShake();
    CurentOrder->Order->SetStepItemClickable(false);
  }
}

void AllOrderManager::SlideIn() {
  _slide.Complete();
  if (ContainerRectTransform)
    _slide = clay::Tween::AnchorPosAxis(*ContainerRectTransform, 1, kShownY, kSlideSeconds).SetOwner(this);
  _isShown = true;
  _isAwayForStep = false;
}

void AllOrderManager::Show(bool isForceStartCountDown) {
  SlideIn();
  auto* kitchen = CookManager::Current();
  bool guided = IsNeedGuide || (kitchen && kitchen->Lessons().IsGuideSecondDayFirstDish);
  if (!isForceStartCountDown && guided) return;
  if (!CurentOrder) return;
  if (CurentOrder->ItemState != OrderItemState::制作完成) CurentOrder->StartCountDown();
  if (CurentOrder->Order && !_isLanding) {
    CurentOrder->Order->GoOnShake();
    CurentOrder->Order->SetStepItemClickable(true);
  }
}

void AllOrderManager::SlideOutForStep() {
  Hide(false);
  _isAwayForStep = true;
}

void AllOrderManager::ComeBackFromStep() {
  if (!_isAwayForStep) return;
  SlideIn();
  // Hiding took every card's taps; the line gives them back as a step done gives them back.
  if (CurentOrder && CurentOrder->Order && !_isLanding) {
    CurentOrder->Order->GoOnShake();
    CurentOrder->Order->SetStepItemClickable(true);
  }
}

// ---- panels ----

void AllOrderManager::ShowPeopleCount() {
  if (PeopleCountMark) MoveLocalY(*PeopleCountMark, -_hideMoveDistance, kSlideSeconds, this);
}

void AllOrderManager::HideBlackBackground() {
  if (BlackBg) BlackBg->GetObject().SetActive(false);
}

void AllOrderManager::ShowFinishDishPanel() {
  if (BlackBg) BlackBg->GetObject().SetActive(true);
  if (PeopleCountMark) MoveLocalY(*PeopleCountMark, _hideMoveDistance, kSlideSeconds, this);
  if (CurentOrder && CurentOrder->Order) CurentOrder->Order->ShowFinishedDishPanel();
}

void AllOrderManager::HideFinishDishPanel() {
  ShowStepLinePanel(false);
  if (PeopleCountMark) MoveLocalY(*PeopleCountMark, -_hideMoveDistance, 0, this);
}

void AllOrderManager::FinishAllOrder() {
  if (OrderCanvas) OrderCanvas->SetActive(false);
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
  StopShakeItems();
  if (CurentOrder) {
    PutCurrentBack();
    CurentOrder->ClearOrder();
  }
  CurentOrder = nullptr;
  if (OrderItemParent) OrderItemParent->GetObject().SetActive(false);
  SlideCoinContainer(true);
}

void AllOrderManager::SlideCoinContainer(bool isShow) {
  if (IsChallengeKitchen()) return;
  auto* bar = clay::Object::FindObjectOfType<EconomyManager>();
  if (!bar || !bar->CoinControl) return;
  if (isShow)
    bar->CoinControl->ShowCoinContainer();
  else
    bar->CoinControl->HideCoinContainer();
}

void AllOrderManager::HideAll() {
  if (CurentOrder) CurentOrder->StopCountDown();
  if (OrderCanvas) OrderCanvas->SetActive(false);
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
}

void AllOrderManager::DestroyOrder() { clay::Object::Destroy(&GetObject()); }

std::vector<CookStepItem*> AllOrderManager::GetCookableSteps() const {
  if (!CurentOrder || !CurentOrder->Order) return {};
  return CurentOrder->Order->GetCookableSteps();
}

// ---- guests ----

void AllOrderManager::SetPeopleCount(int count, bool isShowEffect) {
  if (!isShowEffect) {
    _peopleCount = count;
    if (_peopleCountText) _peopleCountText->text = std::to_string(count);
    return;
  }
  ++_waitCount;
  clay::DelayedCall(this, float(_waitCount) * 0.4f, [this, count] { ShowMinusEffect(count); });
}

void AllOrderManager::ShowMinusEffect(int count) {
  int left = _peopleCount - count;
  _peopleCount = count;
  if (_peopleCountText) _peopleCountText->text = std::to_string(count);
  clay::Object* effect = Make(PeopleReduceEffectTemplate, PeopleCountMark.Get());
  if (!effect) {
    --_waitCount;
    return;
  }
  if (auto* text = effect->GetComponentInChildren<clay::Text>()) {
    text->text = fmt::format("-{}", left);
    clay::Tween::ToColor(*text, glm::vec4(1, 1, 1, 0), 0.7f).SetDelay(0.3f);
  }
  clay::Ref<clay::Object> ref(effect);
  clay::Tween::LocalMove(effect->GetTransform(), effect->GetTransform().LocalPosition() + glm::vec3(0, 50, 0),
                         1)
      .SetOwner(this)
      .OnComplete([this, ref] {
        if (ref) clay::Object::Destroy(ref.Get());
        --_waitCount;
      });
}

// ---- reminders ----

void AllOrderManager::ShowWaiterRemind(const std::string& typeName, bool isOverTime) {
  if (RemindController) RemindController->Show(typeName, isOverTime);
}

void AllOrderManager::ShowOpponentRemind(clay::Transform* reminder, const std::string& trigger,
                                         const std::string& key, const std::string& cameraInfo) {
  if (RemindController) RemindController->Show(reminder, trigger, key, cameraInfo);
}

void AllOrderManager::HideRemind(bool isShutSound) {
  if (RemindController) RemindController->Hide(isShutSound);
}

bool AllOrderManager::IsShowingRemind() const { return RemindController && RemindController->IsShowing; }

}  // namespace Pantrovia::Cook
