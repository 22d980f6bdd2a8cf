#include "game/cook/kitchen/cook_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/face_tool.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cooker_card.h"
#include "game/cook/kitchen/cooker_progress_control.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/kitchen_analytics.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kKitchenFieldOfView = 20;
constexpr const char* kCountCookTime = "CountCookTime";
constexpr const char* kRemindRoutine = "WaitHumanVoiceToEndAndShowRemind";
// After the budget the waiter reminds again every this many counted seconds.
constexpr int kRemindEvery = 20;
// A slip entering its last third reminds only when the budget is more than this far off.
constexpr int kRemindMargin = 10;
constexpr float kFlySeconds = 0.4f, kFlyScale = 300, kOnPassAfter = 2;
constexpr float kAssistantHandBackDelay = 1;
// The use-count bar floats above the front of a station's cooker, below the step line across the top.
constexpr glm::vec3 kUseBarOffset{0, 0.25f, 0.16f};

clay::Object* MakeFromTemplate(const std::string& path) {
  if (path.empty()) return nullptr;
  auto tmpl = clay::Resources::Load<clay::Object>(path);
  return tmpl ? clay::Object::Instantiate(*tmpl) : nullptr;
}

// The chef's line for a cook type whose stations are all busy: male, female.
std::pair<const char*, const char*> BusyVoice(Pantrovia::CookType t) {
  using namespace AudioKeys::Voice;
  switch (t) {
    case Pantrovia::CookType::切:
      return {v01039, v01040};
    case Pantrovia::CookType::煮:
      return {v01009, v01027};
    case Pantrovia::CookType::油炸:
      return {v01010, v01028};
    case Pantrovia::CookType::铁板:
      return {v01011, v01029};
    case Pantrovia::CookType::烤箱:
      return {v01008, v01026};
    default:
      return {nullptr, nullptr};
  }
}
}  // namespace

CookManager* CookManager::Current() {
  // No complaint when absent: steps and bars also play on their own.
  for (auto* c : clay::Object::FindObjectsOfType<CookManager>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void CookManager::Awake() { Singleton<CookManager>::Awake(); }

void CookManager::Start() {
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
}

void CookManager::Init() {
  using Data::StorageData::PlayerStorageData;
  using Pantrovia::RestaurantGuidStep;
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (auto chef = PlayerStorageData::PlayerCharacterData()) ChefSex = chef->Sex;
  if (guide && IsRestaurantDay()) {
    if (guide->GuidStep != RestaurantGuidStep::第一天引导) {
      IsNeedChooseCookerGuide = !guide->IsGetCookerGuide;
      if (!guide->IsLearnToMultiLineOperationGuided) {
        IsSelfLearnMultiLineOperation = true;
        if (PlayerStorageData::IsNeedToGuidInLevel2()) IsNeedLearnToMultiLineOperation = true;
      }
      IsNeedGuideFire = !guide->IsGetFireGuided;
      LearnIronPlateCountTimes = guide->LearnIronPlateCountTimes;
      LearnShakeBasketTimes = guide->LearnShakeBasketTimes;
    } else {
      _isNeedGuide = true;
      IsFirstDishGuided = false;
    }
  }
  if (guide) {
    if (guide->GuidStep != RestaurantGuidStep::第一天引导 && guide->IsNeedGuideAnotherDish)
      IsGuideSecondDayFirstDish = true;
    IsLearnPressOvenBtn = guide->IsLearnPressOvenBtn;
  }
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
}

void CookManager::SetMode(KitchenMode mode) {
  _mode = mode;
  if (mode != KitchenMode::Challenge) return;
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
  if (_areaControl) _areaControl->SetCookChallengeMode();
  FixCookerRot();
}

void CookManager::FixCookerRot() {
  if (_areaControl) _areaControl->FixCookerRot();
}

void CookManager::InitCooker(const std::vector<CookerScrollItemBase*>& cookerDataList,
                             bool isForceCangeCooker) {
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
  if (!_areaControl) return;
  auto& places = _areaControl->CookPlaceList;
  for (size_t i = 0; i < cookerDataList.size() && i + 2 < places.size(); ++i)
    if (cookerDataList[i] && places[i + 2])
      places[i + 2]->PutCooker(cookerDataList[i], nullptr, isForceCangeCooker || !_isInitCooker);
  if (_isInitCooker) return;
  if (IsRestaurantDay()) {
    auto record = RestaurantType == Pantrovia::RestaurantType::日式
                      ? Data::StorageData::PlayerStorageData::JapaneseRestaurantData()
                      : Data::StorageData::PlayerStorageData::WesternRestaurantData();
    if (record && record->CookerData.HasDrinkMachine())
      InitDrinkerCooker(RestaurantType, nullptr);
    else
      HasDrinkMachine = false;
  }
  _isInitCooker = true;
}

void CookManager::InitDrinkerCooker(Pantrovia::RestaurantType type, clay::Object* cooker) {
  HasDrinkMachine = true;
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
  if (!_areaControl || _areaControl->CookPlaceList.empty() || !_areaControl->CookPlaceList[0]) return;
  if (type == Pantrovia::RestaurantType::西式)
    _areaControl->CookPlaceList[0]->PutCooker("可乐机", cooker);
  else if (type == Pantrovia::RestaurantType::日式)
    _areaControl->CookPlaceList[0]->PutCooker("清酒壶", cooker);
}

void CookManager::InitCookerFromRecord() {
  InitCooker(CookerScrollItemBase::FromRecord(GetObject(), RestaurantType), true);
}

// ---- orders ----

void CookManager::AddOrder(const std::vector<std::string>& orderFoodName) {
  // A restaurant day whose cooker drawer has not installed the day's cookers yet cooks with the record's.
  if (!_isInitCooker && !IsChallenge()) {
    clay::LogInfo("厨具未安装: the kitchen puts the cookers in use in the record on their stations");
    InitCookerFromRecord();
  }
  if (!_isInit) {
    MakeFromTemplate(OrderPanel);
    if (!IsChallenge()) {
      MakeFromTemplate(FireControlObj);
      MakeFromTemplate(FinishedDishPutPoints);
    }
    MakeFromTemplate(GestureHint);
    MakeFromTemplate(ShowFinishedDishPanel);
    _isInit = true;
  }
  AllOrderManager* board = AllOrderManager::Current();
  if (board && IsChallenge()) {
    board->RestaurantType = RestaurantType;
    board->SetCookChallengeMode();
  } else if (board) {
    board->IsNeedGuide = _isNeedGuide;
  }
  if (IsChallenge()) {
    AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM11, 0, 0.5f, true);
  } else if (RestaurantType == Pantrovia::RestaurantType::日式) {
    AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM16, 0, 0.5f);
  } else if (RestaurantType == Pantrovia::RestaurantType::西式) {
    AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM02_1, 0, 0.2f);
  }
  IsTestDish = false;
  clay::LogInfo("接单: {} dishes", orderFoodName.size());
  if (board) board->AddOrder(orderFoodName);
  if (_areaControl) {
    _areaControl->ShowCooker();
    _areaControl->IsFinishCook = false;
  }
  CookTime = 0;
  _isStartCountTime = _isPause = _isWaitToShowRemind = _isUrgent = _isTimeOut = _isUrgentBgm = false;
  _isShowingDishOrder = true;
  _lastDishClickDoneButtonCount = 0;
  _remindersShown = 0;
}

void CookManager::InitCookDishInfo(int dishCount, float allDishOprimumDuration) {
  AllDishOprimumDuration = allDishOprimumDuration;
  _targetDishCount = dishCount;
  _dishResultList.clear();
  _finishedDishList.clear();
}

void CookManager::SetPeopleCount(int count, bool isShowEffect) {
  // The order board shows the guests still waiting; before the first order there is none.
  if (auto* board = _isInit ? AllOrderManager::Current() : nullptr)
    board->SetPeopleCount(count, isShowEffect);
}

void CookManager::StartCook() {
  if (_isStartCook) return;
  _isStartCook = true;
  if (!_isAreaControlInit && _areaControl) {
    _areaControl->Init();
    _isAreaControlInit = true;
  }
  if (auto* cam = KitchenCamera::Main()) cam->fieldOfView = kKitchenFieldOfView;
  if (IsChallenge()) {
    if (_areaControl) _areaControl->ResetCookerRot();
  } else {
    if (auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>()) pass->ResetFinishedDishes();
    if (auto* board = AllOrderManager::Current(); board && !board->IsSkipWaiterTalk)
      board->SetOrderItemReady(false);
  }
  if (_areaControl) _areaControl->CurrentFocusPlace = nullptr;
  if (!_isNeedGuide && !_isStartCountTime) {
    RemindLimitTime = int32_t(AllDishOprimumDuration);
    _isStartCountTime = true;
    StopCoroutine(kCountCookTime);
    StartCoroutine(CountCookTime(), kCountCookTime);
  }
}

void CookManager::EnterCookDish() {
  if (_areaControl) _areaControl->StartWork(true);
  if (!IsChallenge() && _drawer) _drawer->ShowCooker();
}

void CookManager::SetPutMarksEnabled(bool enable) {
  if (!_areaControl) return;
  for (auto& place : _areaControl->CookPlaceList)
    if (place && place->PutMark) {
      if (enable) {
        place->PutMark->ResetEnable();
      } else {
        place->PutMark->SetEnable(false);
        clay::LogInfo("设置===================={}================无法点击", place->GetObject().Name());
      }
    }
}

void CookManager::StartCookFromOrder() {
  _isShowingDishOrder = false;
  if (!IsChallenge() && _isWaitToShowRemind) {
    clay::LogInfo("从订单退出, 显示提示!!!");
    TryShowReminder();
  }
}

// ---- steps ----

std::shared_ptr<CookManager::CookStepInfo> CookManager::FindInfo(const CookStepControlBase* step) const {
  for (auto& info : _cookStepInfoList)
    if (info->CookStepControl.Get() == step) return info;
  return nullptr;
}

void CookManager::ChooseCookStep(OrderItem* order, CookStepItem* cookStepItem) {
  if (!order || !cookStepItem || !cookStepItem->Step()) return;
  auto info = std::make_shared<CookStepInfo>();
  info->Order = order;
  info->StepItem = cookStepItem;
  _currentCookStepInfo = info;
  OrderManager* line = order->Order.Get();
  clay::Ref<CookManager> self(this);

  for (auto& running : _cookStepInfoList)
    if (running->Order.Get() == order && running->StepItem.Get() == cookStepItem) {
      // The step runs already: only the camera goes there.
      if (_areaControl && running->CookPlace)
        _areaControl->FocusOnCookPlace(
            running->CookPlace.Get(), false,
            [self, running] {
              if (self) self->_currentCookStepInfo = running;
            },
            true);
      if (line) line->StopShakeItems();
      return;
    }

  if (IsWaitToClickStepItem) FinishMultiOperatio();
  const CookStep& step = *cookStepItem->Step();
  CookPlaceBase* place = _areaControl ? _areaControl->FindAvailableCookPlace(step.StepCookType) : nullptr;
  if (place) {
    if (_isNeedGuide || IsGuideSecondDayFirstDish)
      if (auto* board = AllOrderManager::Current()) board->Hide(false);
    info->CookPlace = place;
    _cookStepInfoList.push_back(info);
    auto tmpl = CookResources::LoadCookStep(RestaurantType, step.StepName);
    clay::Object* stepObject =
        tmpl ? clay::Object::Instantiate(*tmpl, &place->CookStepPoint().GetObject()) : nullptr;
    auto* control = stepObject ? stepObject->GetComponent<CookStepControlBase>() : nullptr;
    if (!control) {
      clay::LogError("步骤模板不存在: no step template for '{}' (做菜/步骤/{}/{}) or it has no step control",
                     step.StepName, boost::describe::enum_to_string(RestaurantType, "?"), step.StepName);
      std::erase(_cookStepInfoList, info);
      if (stepObject) clay::Object::Destroy(stepObject);
      return;
    }
    stepObject->GetTransform().SetLocalPosition({0, 0, 0});
    stepObject->GetTransform().SetLocalEulerAngles({0, 0, 0});
    info->CookStepControl = control;
    control->SetDoneCallback([self](CookStepControlBase* s) {
      if (self) self->OnCookStepDone(s);
    });
    cookStepItem->SetCooking();
    place->SetCookStepControl(control);
    // The tutorial's first steps hold the camera until they have started.
    bool guided = _isNeedGuide && !IsFirstDishGuided &&
                  (stepObject->Name().find("切番茄") != std::string::npos ||
                   stepObject->Name().find("煎汉堡肉") != std::string::npos);
    clay::Ref<CookStepControlBase> stepRef(control);
    clay::Ref<CookPlaceBase> placeRef(place);
    clay::Ref<CookStepItem> itemRef(cookStepItem);
    auto stepData = cookStepItem->Step();
    _areaControl->FocusOnCookPlace(
        place, true,
        [self, stepRef, placeRef, itemRef, stepData] {
          if (!self || !stepRef || !placeRef) return;
          stepRef->Init(stepData, placeRef.Get(), itemRef ? itemRef->GetBar() : nullptr);
          stepRef->SetInterectCallback([self](CookStepControlBase* s) {
            if (self) self->OnInteractStep(s);
          });
          // The camera arrived at the station: the step there has its focus.
          if (placeRef->IsCameraFocus()) stepRef->GetFocus();
          self->CountStartedStep();
        },
        !guided);
  } else if (_areaControl && _areaControl->FindEmptyCookPlace(step.StepCookType).empty()) {
    clay::LogInfo("没有地方可以做!!!!");
    if (!_isShowingCookerLifeTimeCircle) {
      auto type = step.StepCookType;
      auto sex = ChefSex;
      _areaControl->FocusOnCookPlaceByType(
          type,
          [type, sex] {
            auto [male, female] = BusyVoice(type);
            const char* key = sex == Configs::Character::CharacterSex::女 ? female : male;
            if (key) AudioPlayManager::PlayHumanVoiceSound(key, true);
          },
          true);
    }
  } else if (_areaControl) {
    // Stations of this kind lack their cooker: the step waits for one to be put.
    _waitingForCooker = info;
    for (auto* empty : _areaControl->FindEmptyCookPlace(step.StepCookType))
      empty->SetPutCookerCallback([self](CookPlaceBase* cp) {
        if (self) self->OnPutCooker(cp);
      });
    if (!TryOpenCookerChooser(step.StepCookType, true))
      clay::LogInfo("缺少厨具: the step '{}' waits for a cooker to be put", step.StepName);
  }
  if (line) line->StopShakeItems();
}

void CookManager::OnCookStepDone(CookStepControlBase* step) {
  auto info = FindInfo(step);
  if (!info) return;
  info->result = std::make_shared<CookStepResult>(
      CookStepResult{step->StepName(), step->StepScore, step->GetFinalMaterial()});
  if (_areaControl) _areaControl->DoneUsingCookPlace(info->CookPlace.Get());
  info->IsStepDone = true;
  CountDoneStep();
  if (OrderManager* line = info->Order ? info->Order->Order.Get() : nullptr) {
    line->DoneStep(info->StepItem.Get(), step->StepScore);
    line->ShakeItems(false);
  }
}

void CookManager::OnCookStepClickDone(CookStepControlBase*) {
  if (!IsChallenge()) {
    auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
    int onPass = pass ? int(pass->Dishes().size()) : int(_finishedDishList.size());
    if (onPass < _targetDishCount - 1) return;
  }
  ++_lastDishClickDoneButtonCount;
  OrderItem* slip = _currentCookStepInfo ? _currentCookStepInfo->Order.Get() : nullptr;
  OrderManager* line = slip ? slip->Order.Get() : nullptr;
  if (line && _lastDishClickDoneButtonCount >= line->StepCount) {
    // The order's cook time ends with the last Done of its last dish.
    StopCoroutine(kCountCookTime);
    slip->StopCountDown();
  }
}

void CookManager::OnInteractStep(CookStepControlBase* step) {
  auto info = FindInfo(step);
  if (!info || !info->CookPlace || info->CookPlace->IsCameraFocus()) return;
  clay::LogInfo("开始交互");
  if (_areaControl) _areaControl->FocusOnCookPlace(info->CookPlace.Get(), false, nullptr, true);
  if (OrderManager* line = info->Order ? info->Order->Order.Get() : nullptr) line->StopShakeItems();
}

void CookManager::CameraOutOfFocus() {
  if (_currentCookStepInfo && _currentCookStepInfo->Order)
    if (OrderManager* line = _currentCookStepInfo->Order->Order.Get()) line->ShakeItems(false);
}

void CookManager::SuspendCook() {
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if (!(*it)->IsStepDone && (*it)->CookStepControl) (*it)->CookStepControl->Suspend();
}

void CookManager::GoOnCook(bool isDoneOneDish) {
  if (isDoneOneDish)
    if (auto* board = AllOrderManager::Current()) board->ShowOrderPanel();
  for (auto it = _cookStepInfoList.rbegin(); it != _cookStepInfoList.rend(); ++it)
    if (!(*it)->IsStepDone && (*it)->CookStepControl) (*it)->CookStepControl->GoOn();
  if (!IsChallenge()) SetPutMarksEnabled(true);
}

// ---- dishes ----

void CookManager::DoneDish(OrderItem* order, bool) {
  if (!order) return;
  KitchenAnalytics::FunnelStep("菜品制作完成");
  order->StopCountDown();
  EndGuidedDish();
  ResetStepCount();
  clay::LogInfo("==============================IsThisOrderLastStepDone");
  IsThisOrderLastStepDone = true;
  std::vector<CookStepResult> results;
  for (size_t i = _cookStepInfoList.size(); i-- > 0;) {
    auto& info = _cookStepInfoList[i];
    if (info->Order.Get() != order) continue;
    if (info->result) results.push_back(*info->result);
    _cookStepInfoList.erase(_cookStepInfoList.begin() + std::ptrdiff_t(i));
  }
  clay::Ref<CookManager> self(this);
  clay::Ref<OrderItem> slip(order);
  if (_isShowingCookerLifeTimeCircle) {
    _waitForCircleCallback = [self, slip, results] {
      if (self && slip) self->ShowDish(slip.Get(), results);
    };
  } else {
    ShowDish(order, std::move(results));
  }
  if (OrderManager* line = order->Order.Get()) line->StopShakeItems();
}

void CookManager::ShowDish(OrderItem* order, std::vector<CookStepResult> results) {
  _shownSlip = order;
  bool burnt = IsBurntScore(order->FinalScore);
  auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>();
  clay::Object* parent = show && show->DishParent ? &show->DishParent->GetObject() : nullptr;
  clay::Object* dishObject = nullptr;
  if (auto tmpl = CookResources::LoadFinishedDish(RestaurantType, order->DishName(), burnt))
    dishObject = clay::Object::Instantiate(*tmpl, parent);
  else
    dishObject = clay::Object::Create(order->DishName(), parent);  // the flow goes on without a model
  dishObject->GetTransform().SetLocalPosition({0, 0, 0});
  auto* dish = dishObject->GetOrAddComponent<FinishedDishBase>();
  if (dish->DishName.empty()) dish->DishName = order->DishName();
  dish->Init(results, order->FinalScore, order->DishContainerType());
  SuspendCook();
  if (IsChallenge()) {
    _isWaitToShowRemind = false;
    _isPause = true;
    _finishedDishList.emplace_back(dish);
    _dishResultList.emplace_back(dish->DishName, CookTime, int32_t(dish->Score));
    FixCookerRot();
    _hintLimitTime = -1;
    order->SetDone();
  } else {
    _isShowingDishOrder = true;
    if (auto* board = AllOrderManager::Current()) {
      board->HideRemind(true);
      board->ShowFinishDishPanel();
    }
  }
  // The drawer and the put marks answer again once a dish is out.
  if (_drawer) _drawer->SetWorkable(true);
  SetPutMarksEnabled(true);
  clay::Ref<CookManager> self(this);
  if (show) {
    show->ShowFinalDish(dish, burnt, [self](FinishedDishBase* d) {
      if (self) self->FinishedDishFlyToPoint(d);
    });
  } else {
    FinishedDishFlyToPoint(dish);
  }
}

void CookManager::FinishedDishFlyToPoint(FinishedDishBase* dish) {
  if (!dish) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13014);
  OrderItem* slip = _currentCookStepInfo ? _currentCookStepInfo->Order.Get() : _shownSlip.Get();
  OrderManager* line = slip ? slip->Order.Get() : nullptr;
  clay::Ref<CookManager> self(this);
  clay::Ref<FinishedDishBase> dishRef(dish);
  clay::Ref<OrderItem> slipRef(slip);
  auto arrive = [self, dishRef, slipRef] {
    if (!self || !dishRef) return;
    dishRef->GetObject().SetParent(nullptr, true);
    dishRef->GetTransform().SetLocalScale(glm::vec3(0));
    if (slipRef) slipRef->SetDone();
    clay::DelayedCall(self.Get(), kOnPassAfter, [self, dishRef] {
      if (dishRef) self->TakeCareofDoneDish(dishRef.Get());
    });
  };
  if (line && line->StepListParent && line->StepListParent->GetObject().Parent()) {
    glm::vec3 target = line->FinishedDishPoint();
    dish->GetObject().SetParent(line->StepListParent->GetObject().Parent(), true);
    glm::vec3 own = dish->GetTransform().Position();
    clay::Tween::Move(dish->GetTransform(), {target.x, target.y, own.z}, kFlySeconds);
    clay::Tween::Scale(dish->GetTransform(), kFlyScale, kFlySeconds).SetOwner(this).OnComplete(arrive);
  } else {
    clay::DelayedCall(this, kFlySeconds, arrive);
  }
}

void CookManager::TakeCareofDoneDish(FinishedDishBase* dish) {
  if (IsChallenge()) {
    dish->GetObject().SetParent(nullptr, true);
    dish->GetTransform().SetPosition(dish->GetTransform().Position() + glm::vec3(100, 0, 0));
    _currentCookStepInfo = nullptr;
    if (auto* board = AllOrderManager::Current()) board->FinishAllOrder();
    if (int(_dishResultList.size()) < _targetDishCount) {
      _isPause = false;
      if (_areaControl) _areaControl->ResetCookerRot();
      GoOnCook(true);
    }
  } else {
    PutDoneDish(dish, false);
  }
  IsThisOrderLastStepDone = false;
}

void CookManager::PutDoneDish(FinishedDishBase* dish, bool DoneByAssistant) {
  OrderItem* slip = _currentCookStepInfo ? _currentCookStepInfo->Order.Get() : _shownSlip.Get();
  _shownSlip = nullptr;
  _currentCookStepInfo = nullptr;
  dish->IsGetDrink = slip && slip->Order && slip->Order->IsCantainDrink;
  _finishedDishList.emplace_back(dish);
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  if (pass) pass->AddDish(dish);
  AllOrderManager* board = AllOrderManager::Current();
  if (board) board->HideFinishDishPanel();
  int onPass = pass ? int(pass->Dishes().size()) : int(_finishedDishList.size());
  if (onPass < _targetDishCount) {
    GoOnCook(true);
    return;
  }
  StopCook(false);
  clay::LogInfo("完成所有订单!!!!");
  if (DoneByAssistant) {
    if (board) board->ShowOrderItemPanel();
    clay::Ref<CookManager> self(this);
    clay::DelayedCall(this, kAssistantHandBackDelay, [self] {
      if (auto* b = AllOrderManager::Current()) b->FinishAllOrder();
      self->HandBack(true);
    });
  } else {
    if (board) board->FinishAllOrder();
    HandBack(false);
  }
  if (_isNeedGuide) IsFirstDishGuided = true;
}

void CookManager::HandBack(bool) {
  bool isOverTime = AllDishOprimumDuration < float(CookTime);
  std::vector<FinishedDishBase*> dishes;
  if (auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>())
    dishes = pass->Dishes();
  else
    for (auto& d : _finishedDishList)
      if (d) dishes.push_back(d.Get());
  if (!IsChallenge() && _serveFoodCallback) _serveFoodCallback(isOverTime, dishes);
}

clay::Object* CookManager::AssistantGetDoneDish(const std::string& dishName) {
  auto tmpl = CookResources::LoadFinishedDish(RestaurantType, dishName, false);
  clay::Object* dish = tmpl ? clay::Object::Instantiate(*tmpl) : clay::Object::Create(dishName);
  if (auto* d = dish->GetOrAddComponent<FinishedDishBase>(); d->DishName.empty()) d->DishName = dishName;
  return dish;
}

void CookManager::DoneDishByAssistant(OrderItem* order, clay::Object* dishObj) {
  if (!order) return;
  if (!dishObj) dishObj = AssistantGetDoneDish(order->DishName());
  auto* dish = dishObj->GetOrAddComponent<FinishedDishBase>();
  dish->Init({}, order->FinalScore, order->DishContainerType());
  _shownSlip = order;
  PutDoneDish(dish, true);
}

void CookManager::HideOrder() {
  if (auto* board = AllOrderManager::Current()) board->Hide(true);
}

void CookManager::ShowingCookerLifeTimeCircle(bool isLastTime) {
  _isShowingCookerLifeTimeCircle = true;
  clay::LogInfo("设置=============是否为最后一步=======IsThisOrderLastStepDone {}================",
                IsThisOrderLastStepDone);
  // While the circle shows, no put mark answers, and on a last use the drawer waits too.
  SetPutMarksEnabled(false);
  if (isLastTime && !IsChallenge() && _drawer) _drawer->SetWorkable(false);
  clay::Ref<CookManager> self(this);
  clay::DelayedCall(this, isLastTime ? 2.f : 1.5f, [self, isLastTime] {
    self->_isShowingCookerLifeTimeCircle = false;
    if (auto wait = std::move(self->_waitForCircleCallback)) {
      self->_waitForCircleCallback = nullptr;
      wait();
    }
    clay::LogInfo(
        "设置=============恢复厨具选择功能=======_isCookerUseLastTime  "
        "{}================IsThisOrderLastStepDone  {}",
        isLastTime, self->IsThisOrderLastStepDone);
    if (self->IsChallenge()) return;
    if (isLastTime && self->_drawer) self->_drawer->SetWorkable(true);
    self->SetPutMarksEnabled(true);
  });
}

CookerProgressControl* CookManager::ShowCookerUseReduceCircle(CookPlaceBase* cp) {
  if (!cp) return nullptr;
  auto tmpl = ResourcesLoader::LoadCookerTimeCircle();
  if (!tmpl) {
    clay::LogError("使用次数提示不存在: no use-count bar template; the station shows no count");
    return nullptr;
  }
  clay::Transform& point = cp->GetCookerPoint();
  clay::Object* circle = clay::Object::Instantiate(*tmpl, &point.GetObject());
  circle->GetTransform().SetPosition(point.Position() + kUseBarOffset);
  circle->GetTransform().SetEulerAngles({0, 0, 0});
  return circle->GetComponent<CookerProgressControl>();
}

// ---- end ----

void CookManager::StopCook(bool isDestroyAllStep) {
  _isStartCook = false;
  StopCoroutine(kCountCookTime);
  if (_areaControl) {
    _areaControl->StopWork(false);
    _areaControl->IsFinishCook = true;
  }
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
  if (isDestroyAllStep) {
    if (auto* board = AllOrderManager::Current()) board->Hide(true);
    if (auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>()) {
      show->StopShowDish();
      show->GetObject().SetActive(false);
    }
    FixCookerRot();
    _currentCookStepInfo = nullptr;
    // Every dish of the board not finished by now counts, with a score of 0.
    if (auto* board = AllOrderManager::Current())
      for (auto& slip : board->OrderItemList) {
        if (!slip) continue;
        bool finished = std::any_of(_dishResultList.begin(), _dishResultList.end(),
                                    [&](const DishResult& r) { return r.DishName == slip->DishName(); });
        if (!finished) _dishResultList.emplace_back(slip->DishName(), CookTime, 0);
      }
    for (size_t i = _cookStepInfoList.size(); i-- > 0;) {
      auto& info = _cookStepInfoList[i];
      if (info->IsStepDone) continue;
      if (info->CookStepControl) info->CookStepControl->DestroyStep();
      _cookStepInfoList.erase(_cookStepInfoList.begin() + std::ptrdiff_t(i));
    }
  }
  if (auto* hint = GestureHintControl::Current()) hint->HideGestureHint(false);
  _isWaitToShowRemind = false;
}

void CookManager::FinishCook() {
  if (_areaControl) _areaControl->HideCooker();
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
  if (auto* board = AllOrderManager::Current()) board->DestroyOrder();
  if (auto* hint = GestureHintControl::Current()) hint->Destroy();
  if (auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>()) show->Destroy();
}

// ---- time and reminders ----

bool CookManager::CanRemindNow() const { return !IsOnFire && !_isChoosingCooker && !_isShowingDishOrder; }

clay::Routine CookManager::CountCookTime() {
  while (true) {
    co_await clay::Seconds(1);
    if (_isChoosingCooker || IsOnFire || _isPause || _isShowingDishOrder) continue;
    ++CookTime;
    if (_updateTimeCallback) _updateTimeCallback(CookTime);
    if (!IsChallenge()) {
      if (!_isUrgent) {
        if (float(CookTime) > float(RemindLimitTime) / 3.f * 2.f) _isUrgent = true;
        continue;
      }
      int d = CookTime - RemindLimitTime;
      if (d >= 0 && d % kRemindEvery == 0) {
        _isTimeOut = true;
        _isWaitToShowRemind = true;
        if (CanRemindNow()) {
          clay::LogInfo("显示时间到, 等待当前人声结束之后显示提示!!!");
          TryShowReminder();
        }
      }
    } else if (!_isHint) {
      if (_hintLimitTime > 0 && float(CookTime) >= float(_hintLimitTime) / 3.f * 2.f) {
        _isWaitToShowRemind = _isHint = true;
        if (CanRemindNow()) TryShowReminder();
      }
    } else {
      int d = CookTime - _hintLimitTime;
      if (d >= 0 && d % kRemindEvery == 0) {
        _isTimeOut = _isWaitToShowRemind = true;
        if (CanRemindNow()) TryShowReminder();
      }
    }
  }
}

void CookManager::SetHintLimitTime(int time) {
  _hintLimitTime = time;
  _isHint = false;
  clay::LogInfo("提示时间长度 {}", time);
}

void CookManager::PassOrderHintTime() {
  if (CookTime + kRemindMargin >= RemindLimitTime) return;
  clay::LogInfo("准备显示提示!!");
  _isWaitToShowRemind = true;
  if (CanRemindNow()) {
    clay::LogInfo("显示时间到, 等待当前人声结束之后显示提示!!!");
    TryShowReminder();
  }
}

void CookManager::TryShowReminder() {
  StopCoroutine(kRemindRoutine);
  StartCoroutine(WaitHumanVoiceToEndAndShowRemind(), kRemindRoutine);
}

clay::Routine CookManager::WaitHumanVoiceToEndAndShowRemind() {
  while (_isWaitToShowRemind) {
    // A reminder still on screen keeps the waiter; the next one waits for it to end.
    AllOrderManager* board = AllOrderManager::Current();
    if (AudioPlayManager::IsPlayingHumanVoice() || !CanRemindNow() || (board && board->IsShowingRemind())) {
      co_await clay::Seconds(1);
      continue;
    }
    if (!_isUrgentBgm && _isTimeOut) {
      if (IsChallenge()) {
        AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM12, 0.5f, 0);
      } else if (RestaurantType == Pantrovia::RestaurantType::日式) {
        AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM17, 0.5f, 0);
      } else if (RestaurantType == Pantrovia::RestaurantType::西式) {
        AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM02_2, 0, 0.2f);
      }
      _isUrgentBgm = true;
    }
    ++_remindersShown;
    clay::LogInfo("服务员提醒: {}", _isTimeOut ? "over time" : "hurry");
    if (!IsChallenge()) {
      if (board)
        board->ShowWaiterRemind(boost::describe::enum_to_string(RestaurantType, "西式"), _isTimeOut);
      else
        CharacterSoundControl::PlayWaiterPushOrder(RestaurantType, _isTimeOut);
    }
    _isWaitToShowRemind = false;
  }
}

// ---- tutorial hooks ----

void CookManager::OnCutStepDoneButNotGet(bool isDone) {
  _isCutStepDone = isDone;
  _waitTime = 0;
  _isNeedHintCutStep = isDone && _isGotNothingToDoButCutStep;
}

void CookManager::OnIsGotNothingToDoButCutStep(bool isTrue) {
  _isGotNothingToDoButCutStep = isTrue;
  _waitTime = 0;
  _isNeedHintCutStep = isTrue && _isCutStepDone;
}

void CookManager::FocusToCookPlaceWaitToOperate(CookStepControlBase* step) {
  if (!_areaControl || !step || !step->Place()) return;
  _areaControl->StopWork(false);
  _areaControl->FocusOnCookPlace(step->Place(), false, nullptr, true);
  IsWaitToGuideOprate = true;
}

void CookManager::StopWaitToOperate() {
  if (!IsOnFire && _areaControl) _areaControl->StartWork(true);
  IsWaitToGuideOprate = false;
  clay::LogInfo("允许滑动了");
}

void CookManager::FinishGuideFireHint() {
  if (!IsWaitForFlipOrDone) return;
  if (auto* board = AllOrderManager::Current()) board->Show(true);
  if (_drawer) _drawer->ShowCooker();
  GoOnCook(false);
  StopWaitToOperate();
  IsWaitForFlipOrDone = false;
  if (auto guide = Data::StorageData::PlayerStorageData::RestaurantProgressGuidData()) {
    guide->IsGetFireGuided = true;
    Data::StorageData::PlayerStorageData::SetRestaurantProgressGuidData(guide);
  }
  CharacterSoundControl::StopHumanVoiceLoop();
  if (_fireGuideGestureHintRoutine.IsRunning()) {
    _fireGuideGestureHintRoutine.Stop();
    if (auto* hand = GestureHintControl::Current()) hand->HideGestureHint(false);
  }
  if (_fireHint && _fireHint->CookStepControl) _fireHint->CookStepControl->StopShowGestureHint = false;
  _fireHint = nullptr;
  _isPause = false;
  IsNeedGuideFire = false;
}

}  // namespace Pantrovia::Cook
