/*
 * Runs one restaurant day as a chain of stages, each started by the end of the one before: set-up,
 * a star show when one was won, the chef's opening talk, the menu, the service, seeing the guests
 * off, cleaning and the settlement. The day's record is loaded once, changed in place by the
 * stages and written back through SaveData. Larger changes of view go through Fade, so their work
 * runs as a callback of the UI's mask. Cooking and serving meet in CurrentServeDeskIndex, set when
 * an order goes to the kitchen and read when its dishes come back. Helpers such as the camera rig
 * are looked up on use, and a step whose helper is absent is skipped.
 */
#include "game/restaurant/day/restaurant_manager.h"

#include <limits>

#include "game/appliance/cooker_manager.h"
#include "game/progression/ascend_star_progress_control.h"
#include "game/restaurant/economy/economy_manager.h"

#include "engine/assets/read_ahead.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_answer.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/character/character_look_assets.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/camera/service_focus.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;
using Sex = Configs::Character::CharacterSex;

namespace {

// These helpers search the scene at each call and give null when it holds no such object, so
// callers take the result in an `if` and keep no pointer from one stage to the next.
RestaurantCameraControl* Rig() { return clay::Object::FindObjectOfType<RestaurantCameraControl>(); }
DecorateSceneManager* Dressing() { return clay::Object::FindObjectOfType<DecorateSceneManager>(); }
DecorateManager* Editor(RestaurantUIManager* ui) { return ui ? ui->DecorateManager.Get() : nullptr; }
RestaurantPauseControl* Pause() {
  auto* common = clay::Object::FindObjectOfType<RestaurantCommonUIManager>();
  return common ? common->PauseControl.Get() : nullptr;
}

// The number is the level's enum value: value 2 gives the restaurant's label followed by "star2".
std::string StarLabel(RestaurantType type, RestaurantLevel level) {
  return CollectingManager::GetRestaurantLabel1(type) + "star" + std::to_string(int(level));
}

// One desk more than the level's number, up to kDeskCount: level 0 opens 1 desk, and level 2 opens
// 3 where the restaurant has that many.
int UnlockedDesks(RestaurantLevel level) { return std::min(int(level) + 1, kDeskCount); }
int MenuSlots(RestaurantLevel level) {
  // Indexed by the level's number: 0 gives 2 slots, 3 gives 7, and both 4 and 5 give 8. The clamp
  // below keeps a level outside 0 to 5 from reading past the table.
  static constexpr int kSlots[] = {2, 3, 5, 7, 8, 8};
  return kSlots[std::clamp(int(level), 0, 5)];
}

// The log always gets the line; the WinDebug sink is optional and may be unset, hence the test
// before the call.
void DebugLine(const std::string& line) {
  clay::LogInfo("{}", line);
  if (auto& sink = CollectingManager::Calls().WinDebug) sink(line);
}

}  // namespace

void RestaurantManager::Awake() {
  // The closures below read the manager when they are called. InitData fills RestaurantData later,
  // from Start, so passing its present value here would miss the day's record.
  Singleton::Awake();
  // The game-wide rules (a new medal, the dish and cooker checks) act on this day's record.
  RestaurantCommonData::SetRunningRestaurant(
      {clay::OwnedOr(
           this, [this] { return RestaurantData; },
           [] { return std::shared_ptr<Data::Restaurant::RestaurantData>(); }),
       clay::Owned(this, [this](bool isAddStar) { SaveData(isAddStar); })});
}

void RestaurantManager::OnDestroy() {
  // The time scale belongs to the whole game, so a pause still in force here would freeze the next
  // scene. A scale other than 0 is left alone.
  if (clay::Clock::TimeScale() == 0) clay::Clock::SetTimeScale(1);
  Singleton::OnDestroy();
}

void RestaurantManager::SetStage(std::string stage) {
  _stage = std::move(stage);
  clay::LogInfo("餐厅一天: {}", _stage);
}

Sex RestaurantManager::ChefSex() const {
  // Without a character record the answer is 男, so the voice and settlement point chosen by it
  // still have a value.
  auto chef = PlayerStorageData::PlayerCharacterData();
  return chef ? chef->Sex : Sex::男;
}

// Without a UI the action runs at once, so the stage's work is still done. With one it may run
// after this method has returned, so actions must not capture the caller's locals by reference.
// The seconds change places on the way: hide comes first here, hold comes first in OnMaskPass.
void RestaurantManager::Fade(float hideSeconds, float holdSeconds, std::function<void()> action) {
  if (RestaurantUIManager)
    RestaurantUIManager->OnMaskPass(clay::Owned(this, std::move(action)), holdSeconds, hideSeconds);
  else if (action)
    action();
}

void RestaurantManager::PlaceChef(clay::Transform* point, bool turn) {
  // A chef or a point that could not be made leaves the chef where it stands, so callers pass
  // points without testing them.
  if (!CharacterControl || !point) return;
  CharacterControl->SetCharacterPos(point->Position());
  if (turn) CharacterControl->SetCharacterDir(point->EulerAngles(), false);
}

// ---- 1. set-up ----

void RestaurantManager::Start() {
  SetStage("设置");
  DebugLine("=== 开始进入餐厅 初始化 ===");
  InitData();
  clay::Object* parent = GetObject().Parent();
  // An empty path means no such object and gives null without a word, while a path that loads
  // nothing is logged. What is made stands beside this manager, under the same parent.
  auto make = [&](const std::string& path) -> clay::Object* {
    if (path.empty()) return nullptr;
    auto tpl = clay::Resources::Load<clay::Object>(path);
    if (!tpl) {
      clay::LogError("餐厅模板不存在: the restaurant's template '{}' is missing", path);
      return nullptr;
    }
    return Utility::InstantiateGO(tpl.get(), parent ? &parent->GetTransform() : nullptr, glm::vec3(0), true,
                                  false);
  };
  // The UI has to exist before InitRestaurant runs, which asks it for the decoration editor and
  // then starts the opening through its mask.
  if (clay::Object* ui = make(RestaurantUIObj))
    RestaurantUIManager = ui->GetComponent<Pantrovia::RestaurantUIManager>();
  if (RestaurantUIManager) RestaurantUIManager->SetNormalMask(false);
  InitRestaurant();
}

// Runs before InitRestaurant, which needs the record and level set here. It decides whether this
// entry opens a new day, changes the record in place and saves it once at the end, without adding
// a star.
void RestaurantManager::InitData() {
  RestaurantData = PlayerStorageData::RestaurantRecord(RestaurantType);
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  if (guide->GuidStep == RestaurantGuidStep::第一天引导) RestaurantData->CookerData.SetResetGuidState();
  RestaurantLevel = RestaurantData->RestaurantLevel;
  CurrentDateTime = Tovaro::DateTime::Now();
  if (auto* coins = EconomyManager::Instance()) coins->InitEconomyData(PlayerStorageData::CoinCount(), true);
  RestaurantData->CookerData.SortOutUnlockSeniorCookerList();
  // A return from the challenge scene goes on with the same day: the day is not counted again and
  // the level's start event is not repeated. A running tutorial still sets its fixed day below.
  bool fromChallenge = PlayerStorageData::LastProjectSceneName().find("厨师挑战") != std::string::npos;
  if (guide->IsInProgressGuid) {
    // The tutorial's day is assigned, not counted up: 1 in its first step and 2 in a later one,
    // however often the room is entered.
    int day = guide->GuidStep == RestaurantGuidStep::第一天引导 ? 1 : 2;
    RestaurantData->DayCount = RestaurantData->CurrentLevelDayCount = day;
    RestaurantCommonData::WesternOpenDayCount = day;
  } else if (!fromChallenge && !RestaurantData->IsDayOpen) {
    // StartSettlement clears IsDayOpen, which lets the next entry reach this line. With the flag
    // still set, the day number stays as it is.
    RestaurantData->ChangeDay();
    if (int* opened = RestaurantCommonData::OpenDayCount(RestaurantType)) ++*opened;
  }
  // Open until its settlement: a game closed in the middle of the day comes back to the same day.
  RestaurantData->IsDayOpen = true;
  CollectingManager::SendEvent(EventCollectType::餐厅单天营业开始, StarLabel(RestaurantType, RestaurantLevel),
                               std::to_string(RestaurantData->DayCount));
  // The event above goes out on each entry, but this one is left out on a return from the
  // challenge.
  if (!fromChallenge)
    CollectingManager::SendLevelEvent(RestaurantType, RestaurantLevel,
                                      PlayerStorageData::LittleGameData()->TempCharacterLevel,
                                      LevelStatus::进入, 0);
  RestaurantCommonData::_isCanDragDecorateInScene = true;
  SaveData(false);
}

// Builds the room in an order the later steps rely on: the position set before the chef who is
// placed by it, the decoration slots and guest flow before the opening that uses them.
// OnChooseOpenRestaurantType therefore comes last, as it starts the day with whatever was made
// here.
void RestaurantManager::InitRestaurant() {
  clay::Object* parent = GetObject().Parent();
  clay::Transform* under = parent ? &parent->GetTransform() : nullptr;
  auto make = [&](const std::string& path) -> clay::Object* {
    auto tpl = path.empty() ? nullptr : clay::Resources::Load<clay::Object>(path);
    if (!tpl) {
      if (!path.empty()) clay::LogError("餐厅模板不存在: the restaurant's template '{}' is missing", path);
      return nullptr;
    }
    return Utility::InstantiateGO(tpl.get(), under, glm::vec3(0), true, false);
  };

  DebugLine("=== 角色数据 开始初始化 ===");
  if (clay::Object* pos = make(CharacterPosObj))
    CharacterPosControl = pos->GetComponent<Character::CharacterPosControl>();
  auto look = PlayerStorageData::PlayerCharacterData();
  // A template that does not load leaves CharacterControl unset, and the later stages test it
  // before each use.
  if (auto tpl = ResourcesLoader::LoadCharacter(look->Sex)) {
    clay::Object* chef = Utility::InstantiateGO(tpl.get(), under, glm::vec3(0), true, false);
    CharacterControl = chef ? chef->GetComponent<Character::CharacterControl>() : nullptr;
    if (CharacterControl) {
      // Init gets a new CharacterData copied from the stored one, so the chef does not share the
      // player's own record object while it is dressed for this restaurant.
      CharacterControl->Init(std::make_shared<Data::Character::CharacterData>(*look), false);
      RestaurantProfile::Of(RestaurantType).DressChef(*CharacterControl);
      if (CharacterPosControl) PlaceChef(CharacterPosControl->OutPoint.Get());
      // The drop is applied to the chef's first child, separately from where PlaceChef puts the
      // chef. A drop of 0.05 sets that child at local (0, -0.05, 0), replacing its former local
      // position.
      float drop = RestaurantProfile::Of(RestaurantType).GirlChefBodyDrop;
      if (drop != 0 && look->Sex == Sex::女 && chef->ChildCount() > 0)
        chef->Child(0).GetTransform().SetLocalPosition({0, -drop, 0});
    }
  }

  DebugLine("=== 装饰数据 开始初始化 ===");
  if (clay::Object* slots = make(DecoratePosObj)) {
    DecoratePosControl = slots->GetComponent<Pantrovia::DecoratePosControl>();
    // The slots need isAscendStar as it was stored. OnChooseOpenRestaurantType clears the flag, so
    // this has to happen before it.
    if (DecoratePosControl) DecoratePosControl->InitData(RestaurantData->isAscendStar, RestaurantType);
  }

  DebugLine("=== 客人数据 开始初始化 ===");
  if (clay::Object* flow = make(OrderCustomerManagerObj)) {
    OrderCustomerManager = flow->GetComponent<Pantrovia::OrderCustomerManager>();
    if (OrderCustomerManager) OrderCustomerManager->OnInitCustomerData(RestaurantType, RestaurantLevel);
  }

  if (auto* dressing = Dressing()) {
    dressing->RestaurantType = RestaurantType;
    dressing->ShowMedal(RestaurantLevel);
  }
  // The names are alike but the values are not: the first is the number of menu slots, the second
  // the number of open desks. Level 2 gives 5 slots and at most 3 desks.
  tempUnlockNumber = MenuSlots(RestaurantLevel);
  tempUnluckCount = UnlockedDesks(RestaurantLevel);
  CharacterSoundControl::PlayRestaurantBGM(RestaurantType);
  if (auto* editor = Editor(RestaurantUIManager.Get())) editor->InitData();
  if (auto* dressing = Dressing()) dressing->OnDecorateSceneHideObj();
  OnChooseOpenRestaurantType();
}

// ---- 2. the opening ----

void RestaurantManager::OnChooseOpenRestaurantType() {
  // On a day with a new star this runs twice. The first pass finds isAscendStar set, clears it and
  // starts the star show; the show ends by calling this method again, which now takes the ordinary
  // way to the opening talk.
  DebugLine("=== 选择开场类型 ===");
  if (RestaurantUIManager) RestaurantUIManager->SetNormalMask(false);
  if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(false);
  if (auto* rig = Rig()) rig->DisableAnimator();
  if (RestaurantData->isAscendStar) {
    if (DecoratePosControl) {
      DecoratePosControl->GetObject().SetActive(true);
      DecoratePosControl->HideDecorationInOrder();
    }
    // Cleared and saved before the show is played. A game closed in the middle of it does not show
    // the same star again, and the second pass does not start the show over.
    RestaurantData->isAscendStar = false;
    SaveData(false);
    // The last argument tells the waiter's set-up whether the star show comes next; the ordinary
    // way below passes false.
    if (OrderCustomerManager) OrderCustomerManager->OnInitWaiterData(RestaurantType, RestaurantLevel, true);
    Fade(0, 0, [this] { StarOpenResraurantAfterAscendStar(); });
    return;
  }
  if (DecoratePosControl) DecoratePosControl->ShowDecorationInOrder();
  if (OrderCustomerManager) OrderCustomerManager->OnInitWaiterData(RestaurantType, RestaurantLevel, false);
  if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(true);
  StartFoodmenu();
}

void RestaurantManager::StarOpenResraurantAfterAscendStar() {
  // The show is a chain in which each step schedules the next: the desk is hidden, 0.5 seconds
  // later it appears with its effect, 2.5 seconds after that the near camera and the waiter
  // follow, then the waiter's act, two spoken lines and the mask. Lengthening one step moves all
  // the later ones.
  SetStage("升星");
  // The star row lights the star just won.
  if (RestaurantUIManager && RestaurantUIManager->StarProgressObj) {
    RestaurantUIManager->StarProgressObj->SetActive(true);
    if (auto* row = RestaurantUIManager->StarProgressControl()) row->SetProgress(RestaurantLevel, nullptr);
  }
  auto* editor = Editor(RestaurantUIManager.Get());
  // Read once and captured below, so the desk hidden now is the same one shown again half a second
  // later.
  int seat = DecoratePosControl ? DecoratePosControl->tempIndex : 0;
  if (editor) editor->HideDeskByIndex(seat);
  if (auto* rig = Rig()) rig->OnChangeToOrderCamera();
  if (OrderCustomerManager) OrderCustomerManager->SetWaiterPosAndRotInAscend(RestaurantLevel, false, false);
  if (auto* dressing = Dressing()) dressing->HideCutFloorMeshrender();
  clay::DelayedCall(
      this, 0.5f,
      [this, editor, seat] {
        if (DecoratePosControl) DecoratePosControl->SetAscendStarDeskEffect();
        if (editor) editor->ShowDeskByIndex(seat);
        clay::DelayedCall(
            this, 2.5f,
            [this] {
              if (auto* rig = Rig()) rig->OnChangeToAscendStarCameraNear(RestaurantLevel);
              if (OrderCustomerManager) {
                OrderCustomerManager->ShowWaiter(true);
                OrderCustomerManager->SetWaiterPosAndRotInAscend(RestaurantLevel, true, false);
              }
              if (DecoratePosControl) DecoratePosControl->HideOtherDesk();
              AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13030);
              // Held in a variable because two ways lead to it: the end of the waiter's act, or at
              // once when there is no customer manager to play it.
              auto finish = [this] {
                // The call starts the line and returns the seconds to wait for it. The last
                // argument picks the line: true for the first, false for the one that follows.
                float t = CharacterSoundControl::PlayWaiterAscendStarOpenRestaurant(RestaurantType,
                                                                                    RestaurantLevel, true);
                clay::DelayedCall(this, t, [this] {
                  float t2 = CharacterSoundControl::PlayWaiterAscendStarOpenRestaurant(
                      RestaurantType, RestaurantLevel, false);
                  clay::DelayedCall(this, t2, [this] {
                    // Without a UI there is no mask to wait for, so the second pass starts
                    // directly.
                    if (!RestaurantUIManager) return OnChooseOpenRestaurantType();
                    RestaurantUIManager->SetNormalMask(
                        true, clay::Owned(this, [this] {
                          if (OrderCustomerManager) OrderCustomerManager->ShowWaiter(false);
                          // The star row goes with the show, or it would stand over the order board all day.
                          if (RestaurantUIManager && RestaurantUIManager->StarProgressObj)
                            RestaurantUIManager->StarProgressObj->SetActive(false);
                          OnChooseOpenRestaurantType();
                        }));
                  });
                });
              };
              if (OrderCustomerManager)
                OrderCustomerManager->PlayWaiterAscendStar(RestaurantType, RestaurantLevel,
                                                           clay::Owned(this, finish));
              else
                finish();
            },
            true);
      },
      true);
}

void RestaurantManager::StartFoodmenu() {
  SetStage("开场");
  // Reset for each opening, because SetFoodMenuState returns at once while this is set.
  _isMenuOpened = false;
  Fade(0.1f, 0, [this] {
    if (RestaurantUIManager)
      RestaurantUIManager->OnSetScreenButtonClickCallback({this, &RestaurantManager::SkipOpenTalkToFoodmenu});
    if (CharacterPosControl)
      PlaceChef(ChefSex() == Sex::男 ? CharacterPosControl->SettlementPoint_man.Get()
                                     : CharacterPosControl->SettlementPoint_girl.Get());
    if (auto* rig = Rig()) rig->OnChangeToCountCamera();
    // The returned length times the talk: a voice of 4 seconds brings the menu 4.5 seconds after
    // it starts, unless the player skips.
    float voice = CharacterSoundControl::PlayOpenRestraurant(RestaurantType, ChefSex());
    if (CharacterControl) CharacterControl->PlaySpeakHappy();
    WaitSometimeToDoSomething(voice, [this] {
      if (CharacterControl) CharacterControl->PlayIdle();
      // The skip button stays up for this last half second; whichever comes first opens the menu.
      _talkEndCall = clay::DelayedCall(this, 0.5f, [this] {
        if (RestaurantUIManager) RestaurantUIManager->OnRemoveScreenButtonClickCallback();
        SetFoodMenuState();
      });
    });
  });
}

// The wait is a coroutine of this component, which is what lets SkipOpenTalkToFoodmenu end it with
// StopAllCoroutines. Another coroutine started on this manager would be stopped with it.
void RestaurantManager::WaitSometimeToDoSomething(float time, std::function<void()> action) {
  StartCoroutine(WaitRoutine(time, std::move(action)), "WaitSometimeToDoSomething");
}

// The action is taken by value because a coroutine keeps its parameters in its own frame. A
// reference to the caller's function would dangle once the wait had begun.
clay::Routine RestaurantManager::WaitRoutine(float time, std::function<void()> action) {
  co_await clay::Seconds(time);
  if (action) action();
}

void RestaurantManager::SkipOpenTalkToFoodmenu() {
  // Both waits must be ended: the coroutine covers the voice, and _talkEndCall the half second
  // after it. Left running, the coroutine would set the chef idle again and schedule another call
  // for the menu.
  StopAllCoroutines();
  _talkEndCall.Kill();
  if (RestaurantUIManager) RestaurantUIManager->OnRemoveScreenButtonClickCallback();
  SetFoodMenuState();
  if (CharacterControl) CharacterControl->PlayIdle();
  // The voice plays independently of the waits stopped above, so it would talk on over the menu.
  AudioPlayManager::StopHuamnVoice();
}

// ---- 3. the menu ----

void RestaurantManager::SetFoodMenuState() {
  // The skip button and the timed end both lead here, and only the first to arrive may set the
  // room up and start the menu.
  if (_isMenuOpened) return;
  _isMenuOpened = true;
  SetStage("菜单");
  auto* editor = Editor(RestaurantUIManager.Get());
  auto* dressing = Dressing();
  // The editor is switched on just for this method: SetTopLevelComplete runs on it while active,
  // and it is off again before the food menu starts.
  if (editor) editor->GetObject().SetActive(true);
  if (DecoratePosControl) DecoratePosControl->ShowOtherDesk();
  if (dressing) dressing->HideCutFloorMeshrender();
  if (OrderCustomerManager) OrderCustomerManager->ShowWaiter(false);
  if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(true);
  if (auto* rig = Rig()) rig->OnChangeToDecorateCamera(DecorateType::地板);
  if (dressing) {
    dressing->CloseDoor(false);
    dressing->ShowDecorateDecorationDesk();
  }
  if (editor) {
    editor->SetTopLevelComplete();
    editor->GetObject().SetActive(false);
  }
  if (RestaurantUIManager) RestaurantUIManager->StartFoodMenu(false);
  if (CharacterPosControl) PlaceChef(CharacterPosControl->OutPoint.Get());
}

// The menu and the decoration editor's object are destroyed here, not hidden, so later stages
// cannot count on either. The player's choice is kept in _foodItemList, from which the service
// starts.
void RestaurantManager::OnDoneSelectFoods(const std::vector<FoodItem>& foodItemLists) {
  if (RestaurantUIManager) {
    RestaurantUIManager->DestroyFoodMenu();
    if (auto* editor = Editor(RestaurantUIManager.Get())) clay::Object::Destroy(&editor->GetObject());
  }
  _foodItemList = foodItemLists;
  RestaurantData->CookerData.SortOutUnlockSeniorCookerList();
  if (RestaurantUIManager) RestaurantUIManager->HideUnclickPanel();
  AfternDoneSelectFoods();
}

void RestaurantManager::AfternDoneSelectFoods() { SetOrdeCustomer(_foodItemList); }

// ---- 4. the service ----

void RestaurantManager::SetOrdeCustomer(const std::vector<FoodItem>& foodItemLists) {
  SetStage("营业");
  // The dishes are captured by value: the parameter is a reference, and the mask may run this
  // action after the method has returned.
  Fade(0.5f, 0, [this, foodItemLists] {
    for (auto& o : HideWhenShowBookList)
      if (o) o->SetActive(true);
    if (auto* pause = Pause()) pause->SetPauseState();
    if (auto* rig = Rig()) {
      if (OrderCustomerManager) rig->SetServiceFocus(ServiceFocusPoints(*OrderCustomerManager));
      rig->OnChangeToOrderCamera();
    }
    if (DecoratePosControl) DecoratePosControl->HideDecorationInOrder();
    if (auto* dressing = Dressing()) {
      dressing->ShowCookerInDesk();
      dressing->OnOrderSceneHideObj();
    }
    if (RestaurantUIManager) RestaurantUIManager->StartOrderCustomer();
    if (OrderCustomerManager) OrderCustomerManager->SetFoodItemInit(foodItemLists);
    if (RestaurantUIManager) RestaurantUIManager->HideUnclickPanel();
    for (auto& o : HideWhenShowBookList)
      if (o) o->SetActive(true);
  });
}

// ---- 5. closing, cleaning and the settlement ----

void RestaurantManager::StartCloseRestaurant() {
  // Puts the service view away, then waits on the chef. The end of its see-off animation calls
  // back, it turns and speaks, and when that line is over StartClean runs. Without a chef there is
  // no animation to wait for, so cleaning starts at once.
  SetStage("送客");
  if (auto* dressing = Dressing()) {
    dressing->SetBlurrymaskInSendCustomer();
    dressing->ShowCutFloorMeshrender();
  }
  if (DecoratePosControl) {
    DecoratePosControl->ShowDecorationInOrder();
    DecoratePosControl->GetObject().SetActive(false);
  }
  // Scaled to nothing rather than switched off. A ScenePin whose parent has no scale finds no
  // place for its picture and leaves it where it last stood.
  if (RestaurantUIManager && RestaurantUIManager->ThinkObj)
    RestaurantUIManager->ThinkObj->GetTransform().SetLocalScale(glm::vec3(0));
  if (auto* kitchen = Cook::CookManager::Current()) kitchen->FinishCook();
  Sex sex = ChefSex();
  CharacterSoundControl::PlaySendCustomer(sex);
  if (auto* rig = Rig()) rig->OnChangeToCloseRestaurantCamera();
  if (CharacterPosControl) PlaceChef(CharacterPosControl->CloseRestauranPoint.Get());
  if (!CharacterControl) {
    StartClean();
    return;
  }
  // The end callback is set before PlaySendCustomer, at the bottom, starts the animation that
  // leads to it.
  CharacterControl->CharacterAnimator->SetPlaySendCustomerEndCallback(
      {this, [this, sex] {
         if (CharacterControl) CharacterControl->CharacterAnimator->SetPlaySendCustomerEndCallback({});
         // The chef then turns to the player to say the after-see-off line: to face the camera where its turn
         // ends (this room's door is on its left wall, so a fixed heading would show the chef's back).
         float facing = -63.24f;
         if (auto* rig = Rig(); rig && rig->MainCamera) {
           clay::Camera* cam = rig->MainCamera.Get();
           // The tween below turns the camera by -12.336 degrees about y, so the chef is aimed at
           // where the camera will point, turned half a circle to look back at it. From a camera
           // at 90 degrees, that ends at 77.664 and the chef faces 257.664.
           facing = cam->GetTransform().EulerAngles().y - 12.336f + 180.f;
           clay::Tween::To<float>(
               cam, [cam] { return cam->fieldOfView; }, [cam](float v) { cam->fieldOfView = v; }, 20.7f, 0.5f)
               .SetEase(clay::Ease::OutQuad);
           clay::Tween::BlendableLocalRotate(cam->GetTransform(), {3.1f, -12.336f, 0}, 0.5f)
               .SetEase(clay::Ease::OutQuad);
         }
         if (CharacterControl) {
           clay::Tween::Rotate(CharacterControl->GetTransform(), {0, facing, 0}, 0.3f);
           CharacterControl->PlaySpeakHappy();
         }
         float voice = CharacterSoundControl::PlaySendCustomerEnd(sex);
         // The returned length of the voice is the wait, so cleaning does not begin while the chef
         // is still speaking.
         clay::DelayedCall(
             this, voice,
             [this] {
               if (CharacterControl) CharacterControl->PlayIdle();
               StartClean();
               if (CharacterPosControl) PlaceChef(CharacterPosControl->OutPoint.Get());
             },
             true);
       }});
  CharacterControl->PlaySendCustomer();
}

void RestaurantManager::StartClean() {
  SetStage("打扫");
  if (auto tpl = CleanManagerObj.empty() ? nullptr : clay::Resources::Load<clay::Object>(CleanManagerObj))
    CleanManager = clay::Object::Instantiate(*tpl);
  if (auto* dressing = Dressing()) dressing->ResetBluurMaskAfterSendCustomer();
  // With no cleaning object to wait for, DoneClean is called from here with nothing finished. The
  // day is then settled as uncleaned instead of stopping at this stage.
  if (!CleanManager) {
    clay::LogError("打扫模板不存在: no cleaning template '{}'; the day goes on to the settlement",
                   CleanManagerObj);
    DoneClean(0, false, false);
  }
}

void RestaurantManager::DoneClean(int finishCount, bool isClean, bool isForceEnd) {
  SendCollection("打扫完成");
  FinishCleanCount = finishCount;
  StartSettlement(isClean, isForceEnd);
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  // Moves the tutorial on from its first step alone; later steps are untouched. While the tutorial
  // is in progress, InitData then takes the next entry as day 2.
  if (guide->GuidStep == RestaurantGuidStep::第一天引导) {
    guide->GuidStep = RestaurantGuidStep::第二天引导;
    PlayerStorageData::SetRestaurantProgressGuidData(guide);
  }
}

void RestaurantManager::StartSettlement(bool isClearn, bool isForceEnd) {
  SetStage("结算");
  GuideManager::Destroy();
  // The day is over: the next entry into the restaurant counts a new one.
  if (RestaurantData) RestaurantData->IsDayOpen = false;
  // Both branches end in a save, the cleaned one inside SetAddClearningDayCount, so the IsDayOpen
  // just cleared is stored either way. A cleaned day also sets the count of uncleaned days back to
  // 0.
  if (RestaurantData && isClearn) {
    RestaurantData->UnClearningDataCount = 0;
    SetAddClearningDayCount();
  } else if (RestaurantData) {
    // A day closed without cleaning: the player's own, or one the firemen ended.
    int32_t& uncleaned = RestaurantData->UnClearningDataCount;
    // The count stops at the largest 32-bit value, because going past it would be a signed
    // overflow, which C++ leaves undefined.
    if (uncleaned < std::numeric_limits<int32_t>::max()) ++uncleaned;
    SaveData(false);
  }
  Fade(0.5f, 0, [this, isForceEnd] {
    if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(true);
    if (auto* pause = Pause()) pause->SetNormalState();
    if (CharacterPosControl)
      PlaceChef(ChefSex() == Sex::男 ? CharacterPosControl->SettlementPoint_man.Get()
                                     : CharacterPosControl->SettlementPoint_girl.Get());
    if (RestaurantUIManager) RestaurantUIManager->StartSettlement(isForceEnd);
  });
}

// ---- services ----

void RestaurantManager::SaveData(bool isAddStar) {
  // Without a record there is nothing to write. With isAddStar one star is added and the manager's
  // own level is read back from the record, so the two agree; at five stars the call is a plain
  // save.
  if (!RestaurantData) return;
  if (isAddStar && RestaurantData->RestaurantLevel < RestaurantLevel::五星) {
    RestaurantData->AddStar();
    RestaurantLevel = RestaurantData->RestaurantLevel;
  }
  PlayerStorageData::SetRestaurantRecord(RestaurantType, RestaurantData);
}

void RestaurantManager::InitCookerData() {
  // The flag lets the work run once for this manager. A repeated call returns here, so the kitchen
  // is not initialised again and its serve callback is not set twice.
  if (isInitCookerData) return;
  isInitCookerData = true;
  DebugLine("=== 厨具数据 开始初始化 ===");
  if (auto* kitchen = Cook::CookManager::Current()) {
    // The mode is chosen before Init, so the kitchen is already in its restaurant mode when it
    // sets itself up.
    kitchen->SetMode(Cook::KitchenMode::RestaurantDay);
    kitchen->Init();
    // This is the way back from the kitchen: finished dishes arrive here and are served at the
    // table that SetStartCooker remembered.
    kitchen->SetServeFoodCallback({this, [this](bool overTime, std::vector<Cook::FinishedDishBase*> dishes) {
                                     SetStartServeFood(overTime, dishes);
                                   }});
  }
  // The appliance drawer deals the day's cookers; once the tutorial days are over a player who never met
  // its choose-a-cooker lesson has it ended, so the tabs and the shop are there from now on.
  if (auto* drawer = RestaurantUIManager ? RestaurantUIManager->CookerDrawer() : nullptr) {
    drawer->InitData();
    auto guide = PlayerStorageData::RestaurantProgressGuidData();
    if (guide && guide->GuidStep == RestaurantGuidStep::结束引导) drawer->SetCookerOutGuid();
  }
}

void RestaurantManager::StartDecorate() {
  Fade(0.5f, 0, [this] {
    if (CharacterPosControl) PlaceChef(CharacterPosControl->OutPoint.Get());
    if (DecoratePosControl) DecoratePosControl->ShowOtherDesk();
    if (auto* dressing = Dressing()) dressing->HideCutFloorMeshrender();
    if (OrderCustomerManager) OrderCustomerManager->ShowWaiter(false);
    if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(true);
    if (auto* dressing = Dressing()) dressing->CloseDoor(false);
    if (RestaurantUIManager) {
      // The menu is hidden, not destroyed, because decorating can happen before the dishes are
      // chosen. CompleteDecorate comes back to it with StartFoodMenu(true), where the first
      // opening passes false.
      RestaurantUIManager->HideFoodMenu();
      RestaurantUIManager->StartDecorate();
    }
    if (CharacterPosControl) PlaceChef(CharacterPosControl->OutPoint.Get());
  });
}

void RestaurantManager::CompleteDecorate() {
  if (auto* dressing = Dressing()) {
    dressing->ShowDecorateDecorationDesk();
    dressing->HideAllDecorateEffect();
  }
  if (RestaurantUIManager) RestaurantUIManager->StartFoodMenu(true);
}

void RestaurantManager::SetStartCooker(const std::vector<std::string>& orderFoodName, DeskIndex index) {
  // The serve callback brings dishes but no desk, so the desk is remembered here. There is one
  // value, not one per order, and it names the desk of the latest order.
  CurrentServeDeskIndex = index;
  if (DecoratePosControl && DecoratePosControl->FloorPlane)
    DecoratePosControl->FloorPlane->GetObject().SetActive(false);
  // The order is handed over before the callback below is set, so a tap on the slip finds it in
  // the kitchen when StartCook runs.
  if (auto* kitchen = Cook::CookManager::Current()) kitchen->AddOrder(orderFoodName);
  // A slip tapped while the waiter still speaks cuts his talk short at the table being served and starts
  // the cooking; the kitchen starts even when no table is waiting (the developer's cook key).
  if (auto* board = Cook::AllOrderManager::Current())
    board->SetSkipWaiterTalkCallback(clay::Owned(this, [this] {
      if (OrderCustomerManager) OrderCustomerManager->SkipTalkAndGoRightToCook();
      if (auto* kitchen = Cook::CookManager::Current()) kitchen->StartCook();
    }));
  ShowCooker();
}

void RestaurantManager::ShowCooker() {
  if (RestaurantUIManager) RestaurantUIManager->StartCooker();
}

void RestaurantManager::SetStartServeFood(bool isOverTime,
                                          const std::vector<Cook::FinishedDishBase*>& finishedDish) {
  if (RestaurantUIManager) RestaurantUIManager->StartServeFood();
  if (auto* rig = Rig()) rig->OnChangeToServeFoodCamera();
  // Serving may happen later, after the room's callback, and a dish can be destroyed in between.
  // The pointers are therefore turned into Refs now, and those no longer alive are dropped when
  // `live` is filled.
  std::vector<clay::Ref<Cook::FinishedDishBase>> dishes(finishedDish.begin(), finishedDish.end());
  auto serve = [this, isOverTime, dishes] {
    if (!OrderCustomerManager) return;
    // The desk is looked up when the dishes are served, not when cooking ends, so a table with no
    // group by then is noticed: the error is logged and nothing is served.
    OrderCustomerInDesk* desk = OrderCustomerManager->DeskOf(CurrentServeDeskIndex);
    if (!desk) {
      clay::LogError("上菜的桌子不在: no group waits at table {} for its dishes", int(CurrentServeDeskIndex));
      return;
    }
    std::vector<Cook::FinishedDishBase*> live;
    for (auto& d : dishes)
      if (d) live.push_back(d.Get());
    desk->OnCompleteCookAndServeFood(isOverTime, live);
  };
  // With a room, serving waits for the callback handed to SetRingRing; without one it happens at
  // once.
  if (auto* dressing = Dressing())
    dressing->SetRingRing(clay::Owned(this, serve));
  else
    serve();
}

void RestaurantManager::SetAddServeCustomerCount(const std::vector<OrderCustomerControl*>& customers) {
  // Added to what the record already holds: a group of 3 raises the count by 3. The names are
  // appended without looking for earlier ones, so the list may hold the same guest more than once.
  RestaurantData->TempCustomerCount += int32_t(customers.size());
  for (auto* c : customers)
    if (c) RestaurantData->CurrentCustomerLists.push_back(OrderCustomerManager::NameOf(*c));
  SaveData(false);
}

void RestaurantManager::SetAddDecorateCount(int decorateCount) {
  // Assigned, where the customer and cleaning counts are added to, so the caller passes the whole
  // number and repeated calls do not pile up.
  RestaurantData->TempDecorateCount = decorateCount;
  SaveData(false);
}

void RestaurantManager::SetAddClearningDayCount() {
  RestaurantData->TempClearningDayCount += 1;
  SaveData(false);
}

void RestaurantManager::SendCollection(const std::string& type) {
  // Events are sent for the Western restaurant's days 1 and 2 alone. `type` is compared as exact
  // text, and one that matches no branch sends nothing.
  if (RestaurantType != RestaurantType::西式 || !RestaurantData) return;
  int day = RestaurantData->DayCount;
  if (day != 1 && day != 2) return;
  // Tells the first guests of the day from later ones: a _tempCont of 1 picks the first event of a
  // day's pair, any other value the second. On day 2 with _tempCont at 2, `pick` sends d2Second.
  bool first = _tempCont == 1;
  auto pick = [&](EventCollectType d1First, EventCollectType d1Second, EventCollectType d2First,
                  EventCollectType d2Second) {
    CollectingManager::SendEvent(day == 1 ? (first ? d1First : d1Second) : (first ? d2First : d2Second));
  };
  using E = EventCollectType;
  // Steps that do not depend on the guests pass the same event in both places, so the value of
  // _tempCont makes no difference to them.
  if (type == "制定菜单")
    pick(E::西餐厅第一天菜单制定_完成, E::西餐厅第一天菜单制定_完成, E::西餐厅第二天菜单制定_完成,
         E::西餐厅第二天菜单制定_完成);
  else if (type == "餐桌点击")
    pick(E::西餐厅第一天首位客人餐桌_点击, E::西餐厅第一天第二位客人餐桌_点击,
         E::西餐厅第二天首位客人餐桌_点击, E::西餐厅第二天第二位客人餐桌_点击);
  else if (type == "菜品制作点击")
    pick(E::西餐厅第一天首位客人菜品制作_点击, E::西餐厅第一天第二位客人菜品制作_点击,
         E::西餐厅第二天首位客人菜品制作_点击, E::西餐厅第二天第二位客人菜品制作_点击);
  else if (type == "菜品制作完成") {
    pick(E::西餐厅第一天首位客人菜品制作_完成, E::西餐厅第一天第二位客人菜品制作_完成,
         E::西餐厅第二天首位客人菜品制作_完成, E::西餐厅第二天第二位客人菜品制作_完成);
    // Raised after the event is sent, so the finished dish is still reported for the current
    // guests and the next table tap for the following ones.
    ++_tempCont;
  } else if (type == "打扫完成")
    pick(E::西餐厅第一天打扫_完成, E::西餐厅第一天打扫_完成, E::西餐厅第二天打扫_完成,
         E::西餐厅第二天打扫_完成);
  else if (type == "结算完成")
    pick(E::西餐厅第一天结算_完成, E::西餐厅第一天结算_完成, E::西餐厅第二天结算_完成,
         E::西餐厅第二天结算_完成);
}

void RestaurantManager::ChangeWindowMat() {
  // Index 4 is the fifth material, so the window needs at least five.
  if (!Window || Window->MaterialCount() <= 4) return;
  auto temp = TempWindowMat.empty() ? nullptr : clay::Resources::Load<clay::render::Material>(TempWindowMat);
  if (!temp) return;
  // The present material is kept before slot 4 is overwritten, as ReturnWindowMat puts this
  // pointer back. The window then gets its own copy of the loaded material, so changing that copy
  // does not alter the loaded asset.
  _oriWindowMat = std::const_pointer_cast<clay::render::Material>(Window->SharedMaterial(4));
  Window->SetSharedMaterial(std::make_shared<clay::render::Material>(*temp), 4);
}

void RestaurantManager::ReturnWindowMat() {
  // Nothing happens when no material has been kept, as when the replacement could not be loaded.
  if (!Window || !_oriWindowMat) return;
  Window->SetSharedMaterial(_oriWindowMat, 4);
}

// ---- debug keys (debug builds only) ----

void RestaurantManager::Update() {
  // The developer's keys (settle, a star more, close, cook, coins, end the tutorial) belong to debug builds
  // alone.
  if (clay::Platform::IsDebugBuild()) ReadDebugKeys();
}

void RestaurantManager::ReadDebugKeys() {
  // The keys form one `else if` chain, so a single key acts per frame and the earlier one wins
  // when two go down together.
  if (clay::Input::GetKeyDown("A")) {
    if (RestaurantUIManager) RestaurantUIManager->HideFoodMenu();
    // Goes straight to the settlement, counted as a cleaned day that was not ended by force.
    StartSettlement(true, false);
  } else if (clay::Input::GetKeyDown("U")) {
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
    // Raises the level in the record directly, not through AddStar. The manager's own
    // RestaurantLevel keeps its value until InitData reads the record again.
    if (RestaurantData->RestaurantLevel < RestaurantLevel::五星)
      RestaurantData->RestaurantLevel = Pantrovia::RestaurantLevel(int(RestaurantData->RestaurantLevel) + 1);
    clay::LogInfo("星级: {}", int(RestaurantData->RestaurantLevel));
    SaveData(false);
  } else if (clay::Input::GetKeyDown("D")) {
    if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(false);
    StartCloseRestaurant();
  } else if (clay::Input::GetKeyDown("C")) {
    if (DecoratePosControl) DecoratePosControl->GetObject().SetActive(false);
    if (auto* editor = Editor(RestaurantUIManager.Get())) editor->GetObject().SetActive(false);
    if (auto* rig = Rig()) rig->OnChangeToServeFoodCamera();
    // Places an order for one dish at the first desk, then starts cooking after one second without
    // waiting for a tap on the slip.
    SetStartCooker({"汉堡薯条"}, DeskIndex::第一桌);
    clay::DelayedCall(this, 1, [] {
      if (auto* kitchen = Cook::CookManager::Current()) kitchen->StartCook();
    });
  } else if (clay::Input::GetKeyDown("O")) {
    if (auto* bar = EconomyManager::Instance(); bar && bar->CoinControl)
      bar->CoinControl->OnAddCoin(1000, -1);
  } else if (clay::Input::GetKeyDown("Q")) {
    // A new guide record replaces the stored one, so progress fields not set here go back to their
    // defaults.
    auto guide = std::make_shared<Data::Guid::RestaurantProgressGuidData>();
    guide->GuidStep = RestaurantGuidStep::结束引导;
    guide->IsInProgressGuid = guide->IsGetFireGuided = guide->IsGetCookerGuide = false;
    PlayerStorageData::SetRestaurantProgressGuidData(guide);
  }
}

namespace {

// A template with what its components load as they awake.
void ReadWithNamed(std::shared_ptr<clay::Object> tmpl, std::vector<std::shared_ptr<void>>& read) {
  if (!tmpl) return;
  for (auto& asset : clay::ReadAheadNamedBy(*tmpl)) read.push_back(std::move(asset));
  // Comes last because the move empties `tmpl`, which the loop above still reads.
  read.push_back(std::move(tmpl));
}

}  // namespace

// Registers, for both restaurants, what their scenes should load ahead. The closures fetch the
// player's records when they run, not now, so they follow the look, stars and decoration stored at
// that time. A missing record yields a shorter or empty list.
void RegisterRestaurantReadAhead() {
  for (auto [scene, type] : {std::pair{ProjectSceneNames::西式餐厅内景, RestaurantType::西式},
                             std::pair{ProjectSceneNames::日式餐厅内景, RestaurantType::日式}}) {
    clay::SceneManager::ReadAheadByCode(scene, "the chef", [] {
      auto look = PlayerStorageData::PlayerCharacterData();
      return look ? Character::ChefLookContent::ReadChef(*look) : std::vector<std::shared_ptr<void>>{};
    });
    clay::SceneManager::ReadAheadByCode(scene, "the waiter", [type] {
      std::vector<std::shared_ptr<void>> read;
      ReadWithNamed(ResourcesLoader::LoadWaiterTemplate(type), read);
      auto record = PlayerStorageData::RestaurantRecord(type);
      if (!record) return read;
      // Dressed as the set-up dresses the waiter: for the stars before a rise still to be shown.
      RestaurantLevel level = record->RestaurantLevel;
      // A stored level of 3 with its show still to come reads the clothes for 2. Level 零星 has no
      // lower one, so it is left as it is.
      if (record->isAscendStar && level > RestaurantLevel::零星) level = RestaurantLevel(int(level) - 1);
      ReadWithNamed(ResourcesLoader::LoadWaiterCloth(type, level), read);
      return read;
    });
    clay::SceneManager::ReadAheadByCode(scene, "the package's guests",
                                        [type] { return OrderCustomerManager::ReadPackageCustomers(type); });
    // Reads the decorated room and, from the first star on, its medal. The medal's number is one
    // less than the level's: level 1 reads medal 0.
    clay::SceneManager::ReadAheadByCode(scene, "the room", [type] {
      auto record = PlayerStorageData::RestaurantRecord(type);
      if (!record) return std::vector<std::shared_ptr<void>>{};
      auto read = DecorateManager::ReadRoom(type, record->DecorateData);
      // The medal of the stars won hangs on the wall.
      if (record->RestaurantLevel > RestaurantLevel::零星)
        ReadWithNamed(ResourcesLoader::LoadMedal(type, int(record->RestaurantLevel) - 1), read);
      return read;
    });
  }
}

}  // namespace Pantrovia
