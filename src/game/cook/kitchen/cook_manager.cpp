/*
 * Carries the kitchen through its orders: lessons and mode are settled, cookers go on the
 * stations, AddOrder sets up the order, StartCook lets the player work, and StopCook and
 * FinishCook clear up. The stations are reached through _areaControl, which several methods look
 * up when it is still null. The order board, the camera rig and the hints are found at each use
 * and skipped when absent. _isInitCooker, _isInit and _isAreaControlInit keep one-time set-up from
 * repeating, while StopCook clears _isStartCook so that the next order can start.
 */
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
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kKitchenFieldOfView = 20;

// Gives null for an empty path and for a template that does not load, so a scene that leaves one
// of its template paths empty goes without that piece.
clay::Object* MakeFromTemplate(const std::string& path) {
  if (path.empty()) return nullptr;
  auto tmpl = clay::Resources::Load<clay::Object>(path);
  return tmpl ? clay::Object::Instantiate(*tmpl) : nullptr;
}

}  // namespace

CookManager* CookManager::Current() {
  // No complaint when absent: steps and bars also play on their own.
  for (auto* c : clay::Object::FindObjectsOfType<CookManager>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

// The parts receive the manager while it is still being built: _lessons, _mode and the flags are
// declared after them and have no value yet. A part's constructor may keep the reference but must
// not read those through it.
CookManager::CookManager() : _steps(*this), _clock(*this), _pass(*this), _chooser(*this), _fire(*this) {}

void CookManager::Awake() { Singleton<CookManager>::Awake(); }

void CookManager::Start() {
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
}

// Loads the chef's sex and the lesson flags from the player's storage. The mode has to be
// RestaurantDay before this runs, or the day's lessons are passed over, since _mode starts as
// TryOut.
void CookManager::Init() {
  using Data::StorageData::PlayerStorageData;
  using Pantrovia::RestaurantGuidStep;
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (auto chef = PlayerStorageData::PlayerCharacterData()) ChefSex = chef->Sex;
  if (guide && IsRestaurantDay()) {
    // On the first day (第一天引导) the single lessons are not loaded. The guided order takes their
    // place, and _isNeedGuide also keeps StartCook from starting the clock.
    if (guide->GuidStep != RestaurantGuidStep::第一天引导) {
      _lessons.IsNeedChooseCookerGuide = !guide->IsGetCookerGuide;
      if (!guide->IsLearnToMultiLineOperationGuided) {
        _lessons.IsSelfLearnMultiLineOperation = true;
        if (PlayerStorageData::IsNeedToGuidInLevel2()) _lessons.IsNeedLearnToMultiLineOperation = true;
      }
      _lessons.IsNeedGuideFire = !guide->IsGetFireGuided;
      _lessons.LearnIronPlateCountTimes = guide->LearnIronPlateCountTimes;
      _lessons.LearnShakeBasketTimes = guide->LearnShakeBasketTimes;
    } else {
      _isNeedGuide = true;
      _lessons.IsFirstDishGuided = false;
    }
  }
  if (guide) {
    if (guide->GuidStep != RestaurantGuidStep::第一天引导 && guide->IsNeedGuideAnotherDish)
      _lessons.IsGuideSecondDayFirstDish = true;
    _lessons.IsLearnPressOvenBtn = guide->IsLearnPressOvenBtn;
  }
  if (!_areaControl) _areaControl = clay::Object::FindObjectOfType<CookAreaController>();
}

void CookManager::SetMode(KitchenMode mode) {
  _mode = mode;
  // The challenge alone rearranges the stations here; the other modes change just _mode.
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
  // Leaving before _isInitCooker is set keeps this a first call, so a later one still makes the
  // cookers and looks for the drink machine.
  if (!_areaControl) return;
  auto& places = _areaControl->CookPlaceList;
  // Card i goes to station i + 2 and surplus cards are dropped: with six stations, cards 0 to 3
  // land on stations 2 to 5 and a fifth is ignored. The first call counts as a forced change, so
  // the stations make their cookers from the templates even when the caller did not ask for it.
  for (size_t i = 0; i < cookerDataList.size() && i + 2 < places.size(); ++i)
    if (cookerDataList[i] && places[i + 2])
      places[i + 2]->PutCooker(cookerDataList[i], nullptr, isForceCangeCooker || !_isInitCooker);
  if (_isInitCooker) return;
  // HasDrinkMachine starts true, so a restaurant whose record has no machine must clear it here.
  if (IsRestaurantDay()) {
    auto record = Data::StorageData::PlayerStorageData::RestaurantRecord(RestaurantType);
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
  const std::string& drink = RestaurantProfile::Of(type).DrinkMachine;
  // Station 0 is the drink station. An empty name in the profile puts nothing there, even when a
  // cooker object was handed in.
  if (!drink.empty()) _areaControl->CookPlaceList[0]->PutCooker(drink, cooker);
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
  // These pieces are made once, and before the board is looked up below, since the order panel
  // brings the board into the scene.
  if (!_isInit) {
    MakeFromTemplate(OrderPanel);
    // A challenge gets no fire control and no pass points from here; its stations report fires to
    // CookChallengeFireControl.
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
  } else {
    RestaurantProfile::Of(RestaurantType).KitchenMusic.Play();
  }
  IsTestDish = false;
  clay::LogInfo("接单: {} dishes", orderFoodName.size());
  if (board) board->AddOrder(orderFoodName);
  // Undoes what the end of an earlier order left: FinishCook hid the cookers and StopCook set
  // IsFinishCook.
  if (_areaControl) {
    _areaControl->ShowCooker();
    _areaControl->IsFinishCook = false;
  }
  _clock.Reset();
  _steps.ResetDonePresses();
}

void CookManager::InitCookDishInfo(int dishCount, float allDishOprimumDuration) {
  AllDishOprimumDuration = allDishOprimumDuration;
  _pass.InitCookDishInfo(dishCount);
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
  if (!_isNeedGuide) _clock.Start();
}

void CookManager::EnterCookDish() {
  if (_areaControl) _areaControl->StartWork(true);
  if (auto* drawer = CookerDrawer(); drawer && !IsChallenge()) drawer->ShowCooker();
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
  // The clock learns that the order is off the screen before it is asked for a reminder that fell
  // due.
  _clock.SetShowingDishOrder(false);
  _clock.ShowDueReminder("从订单退出, 显示提示!!!");
}

// ---- dishes and the fire's asks ----

void CookManager::HideOrder() {
  if (auto* board = AllOrderManager::Current()) board->Hide(true);
}

void CookManager::ShowOrder() {
  if (auto* board = AllOrderManager::Current()) board->Show(false);
}

void CookManager::LookAtFire(CookPlaceBase* cp) {
  if (_areaControl) _areaControl->FocusOnCookPlace(cp, false, nullptr, true);
}

void CookManager::StationsWorkAfterFire() {
  if (_areaControl) _areaControl->StartWork(false);
}

int CookManager::StationCount() const { return _areaControl ? int(_areaControl->CookPlaceList.size()) : -1; }

std::optional<glm::vec2> CookManager::CameraRange() const {
  if (!_areaControl) return std::nullopt;
  return _areaControl->CameraRange();
}

// ---- end ----

void CookManager::StopCook(bool isDestroyAllStep) {
  _isStartCook = false;
  _clock.Stop();
  if (_areaControl) {
    _areaControl->StopWork(false);
    _areaControl->IsFinishCook = true;
  }
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
  // Without this flag the stations and the clock stop but the steps and the board stay. With it
  // the order is given up and its steps are cleared.
  if (isDestroyAllStep) {
    if (auto* board = AllOrderManager::Current()) board->Hide(true);
    if (auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>()) {
      show->StopShowDish();
      show->GetObject().SetActive(false);
    }
    FixCookerRot();
    _steps.SetCurrent(nullptr);
    // Results for the unfinished dishes are taken while their steps still exist, and
    // DestroyUnfinished comes after. The current step was let go first, so the dispatch does not
    // keep one that is about to be destroyed.
    _pass.AddUnfinishedResults(CookTime);
    _steps.DestroyUnfinished();
  }
  if (auto* hint = GestureHintControl::Current()) hint->HideGestureHint(false);
  _clock.DropReminder();
}

// Takes the order's visible pieces away. The clock, the stations' work and the steps are not
// touched here; ending those is StopCook's part.
void CookManager::FinishCook() {
  if (_areaControl) _areaControl->HideCooker();
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->HideBlur();
  if (auto* board = AllOrderManager::Current()) board->DestroyOrder();
  if (auto* hint = GestureHintControl::Current()) hint->Destroy();
  if (auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>()) show->Destroy();
}

}  // namespace Pantrovia::Cook
