/*
 * Drives one cook challenge from scene load to scene change. Start picks the restaurant, the dish
 * and the AI level, then Init makes both cooks and starts the Opening coroutine, which ends in
 * StartCook. During cooking the calls for dish data, dish choice and finished dishes feed the AI's
 * result and the comparison panel, and Update watches the clock. FinishAllDish ends the cooking,
 * ShowDish presents the dishes, ShowResultPanel decides, and OnDoneShowResultPanel records the
 * outcome and plays the win or the loss. Both endings go through GoToNectScene, whose _isLeaving
 * flag stops the delayed calls and several of the late callbacks.
 */
#include "game/cook/challenge/cook_challenge_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/transform_extension.h"
#include "game/cook/challenge/challenge_ai.h"
#include "game/cook/challenge/challenge_screens.h"
#include "game/cook/cook_resources.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/economy/coin_generator.h"
#include "game/restaurant/economy/economy_coin_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/stage/stage_effects.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "product/native/native_entry.h"

namespace Pantrovia::Cook {
namespace {
using Data::StorageData::PlayerStorageData;
using MVTools::Extension::TransformExtension;
// The cooks are parked at far positions instead of being destroyed between scenes. kOutOfSight
// holds them from creation until the opening, kAway after each later appearance.
constexpr glm::vec3 kAway = ChallengeAI::kAway, kOutOfSight{1000, 1000, 1000};
constexpr glm::vec3 kOpeningAIAt{-0.14f, 0, -0.1f};
// The comparison is strict: a score of 3 earns the good effect, exactly 2.5 still gets the bad
// one.
constexpr float kGoodDishAbove = 2.5f;

void SetActive(clay::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Looked up anew at each use and null when the scene has no common UI, so callers test the result.
RestaurantPauseControl* Pause() {
  auto* ui = clay::Object::FindObjectOfType<RestaurantCommonUIManager>();
  return ui ? ui->PauseControl.Get() : nullptr;
}

std::string AILabel(int level) { return "AI" + std::to_string(level); }
}  // namespace

// Skips a manager already marked for destruction, so a caller never receives one that is on its
// way out.
CookChallengeManager* CookChallengeManager::Current() {
  for (auto* c : clay::Object::FindObjectsOfType<CookChallengeManager>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

ChallengeAI* CookChallengeManager::AI() const { return _currentChallengeAI.Get(); }

// Runs an action after a delay and keeps the call in _calls, so that GoToNectScene and OnDestroy
// can kill it. Delayed steps of the flow should go through here, not through a bare DelayedCall,
// or they could fire after leaving.
void CookChallengeManager::Later(float seconds, std::function<void()> action) {
  // Finished calls are dropped on each new one, which keeps the list from growing over the
  // challenge.
  std::erase_if(_calls, [](const clay::Tween& t) { return !t.IsActive(); });
  _calls.push_back(clay::DelayedCall(this, seconds, [this, action = std::move(action)] {
    if (!_isLeaving) action();
  }));
}

// The stage is more than a log line: FinishAllDish compares it with "showing" to turn away a
// second report.
void CookChallengeManager::SetStage(const char* stage) {
  _stage = stage;
  clay::LogInfo("厨师挑战: {}", stage);
}

// The order matters here: the restaurant kind and its record come first, since the free attempts,
// the kitchen setup, the dish and the AI level are read from them. Init comes last because it
// makes the AI from AIIndex and RestaurantType.
void CookChallengeManager::Start() {
  _cookChallengeUIManager = CookChallengeUIManager::Instance();
  _dishResultList.clear();
  _cookManager = CookManager::Current();
  if (_cookManager) _cookManager->Init();

  // The record of the restaurant the player came from.
  std::string last = PlayerStorageData::LastProjectSceneName();
  // The kind is found by text in the last scene's name. A name with neither word keeps the
  // default, and the western word is tested first, so it wins if both occur.
  Pantrovia::RestaurantType kind = DefaultRestaurantType;
  if (last.find("西式") != std::string::npos)
    kind = Pantrovia::RestaurantType::西式;
  else if (last.find("日式") != std::string::npos)
    kind = Pantrovia::RestaurantType::日式;
  bool japanese = kind == Pantrovia::RestaurantType::日式;
  // Only the Japanese kind reads the Japanese record; any other kind reads the western one.
  _restaurantData =
      japanese ? PlayerStorageData::JapaneseRestaurantData() : PlayerStorageData::WesternRestaurantData();
  SetActive(SakePlate.Get(), japanese);
  RestaurantType = kind;
  if (_restaurantData) RestaurantLevel = _restaurantData->RestaurantLevel;

  // Uses up one free attempt and may grant a new one. With 12 dishes locked, a count of 1 drops to
  // 0 and is set back to 1; with 11 locked it stays at 0. A count of 3 just becomes 2, whatever is
  // locked.
  if (IsTestFreeTimesInThisScene && _restaurantData) {
    auto& r = *_restaurantData;
    if (r.FreeChallengeTimes > 0) --r.FreeChallengeTimes;
    if (r.FreeChallengeTimes <= 0) {
      clay::LogInfo("未解锁菜的数量: {}", r.FoodData.LockFoodLists.size());
      if (r.FoodData.LockFoodLists.size() > 11) r.FreeChallengeTimes = 1;
    }
    // Written back before cooking begins, so the attempt counts as used even if the player leaves
    // midway.
    SaveRecord();
    clay::LogInfo("免费次数还剩下 {}", r.FreeChallengeTimes);
  }

  // The restaurant type is set before the challenge mode and the drink cooker, and the rotation
  // fix runs last, once the stage's own cookers are in their places.
  if (_cookManager) {
    _cookManager->RestaurantType = RestaurantType;
    _cookManager->SetCookChallengeMode();
    _cookManager->SetChallenge(this);
    _cookManager->InitDrinkerCooker(RestaurantType, nullptr);
    PutStageCookers();
    _cookManager->FixCookerRot();
  }
  // Shows one child and hides the others by comparing the child index with the enum value, so the
  // children must stand in the order of the RestaurantType enumerators.
  if (AISideDrinkCookerParent) {
    auto& parent = AISideDrinkCookerParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(int(i) == int(RestaurantType));
  }

  // Holds one name at most after this. With no record or no challenged dish it stays empty, and
  // the later steps test for that.
  AllDishNames.clear();
  if (_restaurantData) {
    std::string dish = Challenge::ChallengedDish(*_restaurantData);
    if (!dish.empty()) AllDishNames.push_back(dish);
  }
  // A level of 0 or more set beforehand is kept; a negative one means it is chosen from the number
  // of locked dishes, with a missing record counting as none locked.
  if (AIIndex < 0)
    AIIndex = Challenge::AILevelForLockedDishes(
        _restaurantData ? int(_restaurantData->FoodData.LockFoodLists.size()) : 0);

  _mainCameraControl = clay::Object::FindObjectOfType<RestaurantCameraControl>();
  AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM13);
  Later(0.23f, [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS15001); });
  CollectingManager::SendEvent(EventCollectType::厨师挑战参加AI, AILabel(AIIndex));
  if (!AllDishNames.empty())
    CollectingManager::SendEvent(EventCollectType::厨师挑战参加菜品,
                                 CollectingManager::GetToolTypeLabel(AllDishNames[0]));
  Init();
}

// Fills the cook places from the third on, leaving the first two alone. With three cookers and
// four places, cooker 0 goes to place 2, cooker 1 to place 3, and the third is not placed.
void CookChallengeManager::PutStageCookers() {
  CookAreaController* area = _cookManager ? _cookManager->_areaControl.Get() : nullptr;
  if (!area) return;
  for (size_t i = 0; i < ChallengeCookers.size() && i + 2 < area->CookPlaceList.size(); ++i) {
    CookPlaceBase* place = area->CookPlaceList[i + 2].Get();
    // An empty place uses up its cooker: the next cooker still goes to the next index, so the
    // pairing by position holds.
    if (!place) continue;
    place->PutCooker(ChallengeCookers[i], nullptr);
    if (place->Cooker) place->Cooker->SetRustLevel(ChallengeCookerWear, false);
  }
}

void CookChallengeManager::Init() {
  if (auto* pause = Pause()) {
    pause->SetReturnCallback({this, [this] { GoToNectScene(); }});
    pause->SetNormalState();
    pause->SetButtonReturn();
    // Off the kitchen the stage's own button is the way back: the corner shows only while cooking, as
    // the pause, so that one back arrow shows at a time and none lies under the stage's mask.
    pause->HidePauseButton();
  }
  // The coin display is filled now but hidden; CatchMedal shows it again just before the bonus
  // coins.
  if (auto* coins = EconomyManager::Instance()) {
    coins->InitEconomyData(PlayerStorageData::CoinCount(), false);
    if (coins->CoinControl) coins->CoinControl->HideCoinContainer();
  }
  // Both cooks are made before the opening starts, but each may be missing after a failed load,
  // which is why the rest of the flow tests _player and _currentChallengeAI before use.
  GenerateAI();
  MakeChef();
  StartOpening();
}

// A failure here is logged and leaves _currentChallengeAI null; the challenge then goes on without
// an opponent.
void CookChallengeManager::GenerateAI() {
  auto tmpl = ResourcesLoader::LoadChallengeAI(AIIndex);
  if (!tmpl) {
    clay::LogError("厨师挑战: no AI template for level {}", AIIndex);
    return;
  }
  clay::Object* ai = clay::Object::Instantiate(*tmpl);
  _currentChallengeAI = ai->GetComponent<ChallengeAI>();
  if (!_currentChallengeAI) {
    clay::LogError("厨师挑战: the AI template of level {} has no ChallengeAI", AIIndex);
    return;
  }
  _currentChallengeAI->RestaurantType = RestaurantType;
  _currentChallengeAI->SetPosition(kOutOfSight);
}

void CookChallengeManager::MakeChef() {
  auto look = PlayerStorageData::PlayerCharacterData();
  if (!look) return;
  auto tmpl = ResourcesLoader::LoadCharacter(look->Sex);
  if (!tmpl) return;
  // Without a ChefParent the chef becomes a sibling of this manager, not its child.
  clay::Object* parent = ChefParent ? &ChefParent->GetObject() : GetObject().Parent();
  clay::Object* chef = clay::Object::Instantiate(*tmpl, parent);
  chef->GetTransform().SetLocalPosition(glm::vec3(0));
  _player = chef->GetComponent<Character::CharacterControl>();
  if (!_player) return;
  _player->Init(look, false);
  // This sets the world position, overriding the local zero above. The photo is taken afterwards,
  // with the chef already out of the stage cameras' sight.
  _player->GetTransform().SetPosition(kOutOfSight);
  clay::LogInfo("-------------开始拍照-----------------");
  TakePicture::TakePictureOfRole(*_player, true);
}

// ---- the opening ----

void CookChallengeManager::StartOpening() {
  SetStage("opening");
  StartCoroutine(Opening(), "Opening");
}

// Runs on fixed waits: 5.5 s on the first camera, 0.5 s for the pass, 5.2 s on the second camera
// and 1.8 s of the VS panel, 13 s before the last pass is asked for. Changing a camera animation
// or a panel slide means changing these too.
clay::Routine CookChallengeManager::Opening() {
  co_await clay::Seconds(5.5f);
  if (_cookChallengeUIManager)
    _cookChallengeUIManager->ShowBlackPass(clay::Owned(this, [this] {
      // The cooks are placed and the cameras swapped inside the pass's callback, so both changes
      // belong to the same moment of the pass.
      if (_currentChallengeAI) {
        _currentChallengeAI->SetPosition(kOpeningAIAt);
        _currentChallengeAI->SetOpening();
      }
      if (_player) {
        _player->GetTransform().SetPosition(glm::vec3(0));
        _player->PlayOpening();
      }
      SetActive(OpenCamera2.Get(), true);
      SetActive(OpenCamera1.Get(), false);
      if (OpeningSpotLightControl) OpeningSpotLightControl->StartLight();
    }));
  co_await clay::Seconds(0.5f);
  // The camera's animator is enabled only after the wait, not when the camera is switched on in
  // the callback.
  if (OpenCamera2)
    if (auto* anim = OpenCamera2->GetComponent<clay::Animator>()) anim->SetEnabled(true);
  co_await clay::Seconds(5.2f);
  // Both cooks take their pose before the panel is shown, because it films them live.
  if (_currentChallengeAI) _currentChallengeAI->SetVsPos();
  if (_player) _player->PlayVSPose();
  if (_cookChallengeUIManager)
    _cookChallengeUIManager->ShowVSPanel(_player.Get(), _currentChallengeAI.Get(), {});
  co_await clay::Seconds(1.8f);
  if (_cookChallengeUIManager)
    _cookChallengeUIManager->ShowBlackPass(clay::Owned(this, [this] {
      // The panel is hidden, and with it the filming ended, before the cooks it films are sent
      // away.
      if (_cookChallengeUIManager) _cookChallengeUIManager->HideVSPanel();
      if (_currentChallengeAI) _currentChallengeAI->SetPosition(kAway);
      if (_player) _player->GetTransform().SetPosition(kAway);
      HideOnCook();
      StartCook();
    }));
  else
    StartCook();
}

void CookChallengeManager::HideOnCook() {
  for (auto& o : ObjectHideOnCookList) SetActive(o.Get(), false);
}

// Hands the scene from the opening to the kitchen. Leaving may already have begun while the pass
// was running, hence the test first.
void CookChallengeManager::StartCook() {
  if (_isLeaving) return;
  Tovaro::Product::NativeEntry::HideAdView();
  if (OpeningSpotLightControl) OpeningSpotLightControl->StopLight();
  if (_mainCameraControl) {
    // The pose is set before the camera is enabled, so its first picture is already of the cook
    // area. The opening camera goes off only after that.
    _mainCameraControl->SetCameraInfo(AllOrderManager::kCookAreaPose);
    if (_mainCameraControl->MainCamera) _mainCameraControl->MainCamera->SetEnabled(true);
  }
  SetActive(OpenCamera2.Get(), false);
  // Start leaves at most one name in the list, so the front is the challenged dish however the
  // list is reordered.
  Utility::OutOfOrder(AllDishNames);
  TestDishNameList.clear();
  if (!AllDishNames.empty()) TestDishNameList.push_back(AllDishNames.front());
  SetStage("cooking");
  // Opens the gate for Update and OnTimeOut; EndCooking closes it again.
  _isCooking = true;
  // While cooking the corner pauses and leaves; the screens' own way back waits for the end.
  if (_cookChallengeUIManager && _cookChallengeUIManager->BackBtn)
    _cookChallengeUIManager->BackBtn->GetObject().SetActive(false);
  if (!_cookManager) return;
  // The order is added before the kitchen starts, so that cooking begins with its dish known.
  _cookManager->AddOrder(TestDishNameList);
  _cookManager->StartCook();
  // The window beside the timer films the opponent from the first frame of cooking, not an empty cart.
  if (_currentChallengeAI) _currentChallengeAI->StandAtCart();
  if (_cookChallengeUIManager) _cookChallengeUIManager->StartCountTime(*_cookManager);
  if (auto* pause = Pause()) {
    pause->ShowPauseButton();
    pause->SetPauseState();
    pause->SetButtonPause();
  }
}

// ---- the dish arrives ----

void CookChallengeManager::SetDishData(const std::vector<std::shared_ptr<DishData>>& dishes) {
  // Prepares the opponent's side for the ordered dishes. The steps, the drawn score and the time
  // come from the first dish only; each dish in the list gets a finished model for the AI.
  _dishDataList = dishes;
  _dishStepDataList.clear();
  if (dishes.empty() || !dishes.front()) return;
  // Every step below the root: a node's children in order, then each child's own.
  auto root = std::make_shared<CookStepTree>(dishes.front()->DishStepTree()->Data);
  CookStepTree::CopyTree(*dishes.front()->DishStepTree(), *root);
  // The walk is depth first by groups of siblings. For a root with children A and B, where A has C
  // and D, C has F and B has E, the list is A, B, C, D, F, E. The root's own data is not included.
  std::function<void(const CookStepTree&)> read = [&](const CookStepTree& node) {
    for (const auto& child : node.Nodes)
      if (child && child->Data) _dishStepDataList.push_back(*child->Data);
    for (const auto& child : node.Nodes)
      if (child) read(*child);
  };
  read(*root);
  Challenge::AIResult ai = Challenge::DrawAIResult(AIIndex, _dishStepDataList);
  if (!_currentChallengeAI) return;
  // A single result is stored, under the first dish's name, and ShowResultPanel finds it again by
  // that name.
  _currentChallengeAI->SetDishResult({DishResult(dishes.front()->DishName, ai.Seconds, ai.Score)});
  bool easy = _restaurantData && _restaurantData->IsEasyToWinChallengeThisTime();
  bool mustLose = _restaurantData && _restaurantData->IsMustLoseChallengeThisTime();
  clay::LogInfo("本次是否尽量让玩家赢 {}", easy ? "True" : "False");
  std::vector<FinishedDishBase*> made;
  for (const auto& dish : dishes) {
    if (!dish) continue;
    // The easy flag goes first: it makes the AI's dish burnt whatever it scored. Otherwise a
    // must-lose attempt gives an unburnt dish, and without either flag the score decides: 2 is
    // burnt, 3 is not.
    bool burnt = easy ? true : (mustLose ? false : ai.Score < 3);
    // Makes FinishOneDish treat the AI as done regardless of how fast the player was.
    if (!easy && mustLose) IsAIDone = true;
    auto tmpl = CookResources::LoadFinishedDish(RestaurantType, dish->DishName, burnt);
    // Without a template a bare object with the dish's name stands in, so the AI still gets one
    // entry for each dish that is not null.
    clay::Object* o = tmpl ? clay::Object::Instantiate(*tmpl) : clay::Object::Create(dish->DishName);
    auto* finished = o->GetOrAddComponent<FinishedDishBase>();
    // A name already set in the template is kept.
    if (finished->DishName.empty()) finished->DishName = dish->DishName;
    finished->DishContainerType = dish->DishContainerType;
    made.push_back(finished);
  }
  _currentChallengeAI->SetDish(made);
}

// Fixes the AI's time for the chosen dish. The adjusted value goes to three readers that must
// agree: Update, which lets the AI hold up its dish, the decision, through the common data, and
// the kitchen's hint limit.
void CookChallengeManager::OnSelectCookDish(const std::string& dishName) {
  if (!_currentChallengeAI) return;
  _currentChallengeAI->SetIdle();
  int t = _currentChallengeAI->GetCookDishTime(dishName);
  if (_restaurantData) t = Challenge::ReminderTime(*_restaurantData, t);
  _aiTime = t;
  RestaurantCommonData::TempChalangeCookAITime = t;
  clay::LogInfo("AI时间：{}", t);
  if (_cookManager) _cookManager->SetHintLimitTime(t);
  // The opponent cooks at its cart meanwhile, in sight of its window.
  _currentChallengeAI->ShowCook();
}

// The first time over the limit the AI mocks, and from then on it urges. The flag changes only
// when a reminder is really shown, so a missing board does not use up the mocking.
void CookChallengeManager::OnOverLimitTime() {
  auto* board = AllOrderManager::Current();
  if (!board || !_currentChallengeAI) return;
  std::string key =
      _isAIMocked ? _currentChallengeAI->GetUrgeVoiceString() : _currentChallengeAI->GetMockingVoiceString();
  _isAIMocked = true;
  board->ShowOpponentRemind(&_currentChallengeAI->GetTransform(), "Speak", key, std::to_string(AIIndex));
}

// The second pair of effects is for Japanese plates alone; Japanese bowls and all western dishes
// use the first. A Japanese plate scoring 3 gets GoodDishEffectTemplate2. An empty path gives
// null, and the dish then has no effect.
std::shared_ptr<clay::Object> CookChallengeManager::DishEffectTemplate(float score,
                                                                       ContainerType container) const {
  bool second = container == ContainerType::盘子 && RestaurantType == Pantrovia::RestaurantType::日式;
  const std::string& path = score > kGoodDishAbove
                                ? (second ? GoodDishEffectTemplate2 : GoodDishEffectTemplate)
                                : (second ? BadDishEffectTemplate2 : BadDishEffectTemplate);
  return path.empty() ? nullptr : clay::Resources::Load<clay::Object>(path);
}

// ---- a dish is done ----

void CookChallengeManager::FinishOneDish(FinishedDishBase* dish, std::shared_ptr<const clay::Sprite> dishPic,
                                         int playerCookDuration, bool isLastDish) {
  if (!dish) return;
  SetStage("comparing");
  // One effect exists at a time. It hangs on the dish, which lives on after the comparison, so it
  // has to be destroyed on its own.
  if (_dishEffect) clay::Object::Destroy(_dishEffect.Get());
  if (auto effect = DishEffectTemplate(dish->Score, dish->DishContainerType))
    _dishEffect = clay::Object::Instantiate(*effect, &dish->GetObject());
  if (_player) _player->PlayHoldDish(dish->GetTransform());
  // The AI is asked whether it finished within the player's time, say 80 s. With IsAIDone set it
  // is asked about 10000 s instead, far beyond any normal cooking time.
  bool aiDone = _currentChallengeAI && _currentChallengeAI->CheckIfFinisheDish(
                                           dish->DishName, IsAIDone ? 10000.f : float(playerCookDuration));
  // The dish is held by a Ref because the comparison takes a while and the dish may be gone when
  // it ends; the callback tests it before handing it back to the kitchen.
  clay::Ref<FinishedDishBase> done(dish);
  auto after = [this, done] {
    if (_isLeaving) return;
    if (_player) _player->GetTransform().SetPosition(kAway);
    if (_currentChallengeAI) {
      // The hand is emptied before the AI is moved away, and the comparison panel is hidden before
      // the kitchen takes over the dish.
      _currentChallengeAI->EmptyHand();
      _currentChallengeAI->SetPosition(kAway);
    }
    if (_dishEffect) clay::Object::Destroy(_dishEffect.Get());
    _dishEffect = nullptr;
    if (_cookChallengeUIManager) _cookChallengeUIManager->HideDoneOneDishResultPanel();
    if (_cookManager && done) _cookManager->TakeCareofDoneDish(done.Get());
  };
  // Without the UI manager the closing steps run at once, so the kitchen still gets its dish back.
  if (_cookChallengeUIManager)
    _cookChallengeUIManager->ShowDoneOneDishResult(
        std::move(dishPic), _player.Get(), _currentChallengeAI.Get(), aiDone, clay::Owned(this, after));
  else
    after();
  // Does not wait for the comparison: the light for the coming show starts while the panel is
  // still up.
  if (isLastDish && OpeningSpotLightControl) OpeningSpotLightControl->StartLight();
}

void CookChallengeManager::FinishAllDish(const std::vector<DishResult>& results,
                                         const std::vector<FinishedDishBase*>& dishes) {
  // A report that arrives during the show is dropped; accepting it would start the music and the
  // ShowDish coroutine a second time.
  if (_isLeaving || _stage == "showing") return;
  EndCooking();
  _dishResultList = results;
  _dishList.clear();
  for (auto* d : dishes) _dishList.emplace_back(d);
  if (_player) _player->SetDish(dishes);
  StartShowFinishedDish();
}

// Undoes what StartCook switched on: the kitchen, the timer and the pause corner stop, and the
// screens' own back button returns. FinishAllDish and OnTimeOut both go through here before they
// touch the results.
void CookChallengeManager::EndCooking() {
  _isCooking = false;
  if (_cookManager) _cookManager->StopCook(true);
  if (_cookChallengeUIManager) {
    _cookChallengeUIManager->StopCountTime();
    if (_cookChallengeUIManager->BackBtn) _cookChallengeUIManager->BackBtn->GetObject().SetActive(true);
  }
  if (auto* pause = Pause()) {
    pause->SetNormalState();
    pause->SetButtonReturn();
    pause->HidePauseButton();
  }
}

void CookChallengeManager::StartShowFinishedDish() {
  SetStage("showing");
  AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM14);
  if (_currentChallengeAI) _currentChallengeAI->SetDishOnCart();
  StartCoroutine(ShowDish(), "ShowDish");
}

// Two clocks run side by side. The coroutine handles the cameras and the lights, while the delayed
// calls lead to the result: a voice line at 3.3 s, then the panel when it ends. A voice of 2 s
// opens the panel at 5.3 s, while the coroutine is still waiting.
clay::Routine CookChallengeManager::ShowDish() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS15003);
  Later(3.3f, [this] {
    float voice = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v08006);
    // A negative length counts as 0, so the panel still opens when no usable voice length comes
    // back.
    Later(std::max(voice, 0.f), [this] { ShowResultPanel(); });
  });
  if (_currentChallengeAI) {
    _currentChallengeAI->SetPosition(glm::vec3(0));
    _currentChallengeAI->SetShowDish();
  }
  if (_player) {
    TransformExtension::Reset(_player->GetTransform());
    _player->PlayShowDish();
  }
  // The show camera goes on before the main one goes off, and the mask fades only once cooks and
  // cameras are in place.
  SetActive(ShowDishCamera2.Get(), true);
  if (_mainCameraControl && _mainCameraControl->MainCamera) _mainCameraControl->MainCamera->SetEnabled(false);
  if (auto* mask = StageMaskControl::Instance()) mask->FadeFromDrak();
  co_await clay::Seconds(4);
  if (OpeningSpotLightControl) OpeningSpotLightControl->GentlelyStopLight();
  if (auto* spot = clay::Object::FindObjectOfType<ChallengeSpotLightControl>()) spot->Show();
  co_await clay::Seconds(5);
}

// ---- the decision ----

void CookChallengeManager::ShowResultPanel() {
  SetStage("result");
  std::vector<SpritePtr> pictures;
  std::vector<int> ours, theirs;
  int P = 0, A = 0, T = 0;
  // Pairs dishes and results by name, taking the first match on each side. A dish without a result
  // adds its picture but no score: the totals count only what was matched.
  for (const auto& dish : _dishDataList) {
    if (!dish) continue;
    pictures.push_back(dish->DishPicture);
    for (const auto& r : _dishResultList)
      if (r.DishName == dish->DishName) {
        ours.push_back(r.Score);
        P += r.Score;
        break;
      }
    if (_currentChallengeAI)
      for (const auto& r : _currentChallengeAI->DishResultList)
        if (r.DishName == dish->DishName) {
          theirs.push_back(r.Score);
          A += r.Score;
          T += r.CookDuration;
          break;
        }
  }
  Challenge::DecisionInput in;
  in.ForceWin = IsWin;
  in.Easy = _restaurantData && _restaurantData->IsEasyToWinChallengeThisTime();
  in.MustLose = _restaurantData && _restaurantData->IsMustLoseChallengeThisTime();
  // A PlayerScore of 0 or more replaces the summed score, 0 included; a negative one means the sum
  // is used.
  in.PlayerTotal = PlayerScore >= 0 ? PlayerScore : P;
  in.PlayerSeconds = _cookManager ? _cookManager->CookTime : 0;
  in.AITotal = A;
  in.AISeconds = T;
  // The time that drove the reminders is passed beside the AI's drawn time, since ReminderTime may
  // have made the two differ.
  in.AITimeForReminders = RestaurantCommonData::TempChalangeCookAITime;
  // From here on the AI's figures for the log and the panel are the decision's shown ones, not the
  // sums A and T.
  _decision = Challenge::Decide(in);
  _isDecided = true;
  if (_decision.Row == 8) clay::LogInfo("最终展示时间:{}", _decision.AISecondsShown);
  _isWin = _decision.PlayerWins;
  _ourSideScore = in.PlayerTotal;
  _ourSideCookTime = in.PlayerSeconds;
  clay::LogInfo("厨师挑战结果: row {} player {} in {} s, AI {} in {} s: {}", _decision.Row, _ourSideScore,
                _ourSideCookTime, _decision.AITotalShown, _decision.AISecondsShown, _isWin ? "win" : "loss");
  // With no panel to wait for, the outcome follows directly.
  if (!_cookChallengeUIManager) return OnDoneShowResultPanel();
  // The head picture is passed as the level less one, so level 1 takes picture 0.
  _cookChallengeUIManager->ShowResultPanel(pictures, AIIndex - 1, ours, theirs, _ourSideScore,
                                           _decision.AITotalShown, _ourSideCookTime, _decision.AISecondsShown,
                                           _decision.ShowTime, _isWin, [this] { OnDoneShowResultPanel(); });
}

void CookChallengeManager::SaveRecord() {
  if (!_restaurantData) return;
  PlayerStorageData::SetRestaurantRecord(RestaurantType, _restaurantData);
}

// Turns the decision into the record and the closing scene. The stage is rearranged first, then
// the outcome is applied and saved, and only then does the win or loss play, so leaving during the
// animation loses nothing.
void CookChallengeManager::OnDoneShowResultPanel() {
  if (_isLeaving) return;
  if (RestaurantType == Pantrovia::RestaurantType::西式 && _restaurantData && _restaurantData->DayCount == 2)
    CollectingManager::SendEvent(EventCollectType::西餐厅第二天厨师挑战_完成);
  if (_mainCameraControl) {
    // The camera takes its closing pose before it is enabled and before the show camera is
    // switched off.
    _mainCameraControl->SetCameraInfo("结束表现");
    if (_mainCameraControl->MainCamera) _mainCameraControl->MainCamera->SetEnabled(true);
  }
  SetActive(ShowDishCamera2.Get(), false);
  if (_cookChallengeUIManager) _cookChallengeUIManager->HideResultPanel();
  if (_currentChallengeAI) _currentChallengeAI->SetPosition(AIResultStandPos);
  if (_player) {
    _player->HideCart();
    _player->GetTransform().SetPosition(PlayerResultStandPos);
  }
  std::string dish = AllDishNames.empty() ? std::string() : AllDishNames.front();
  if (_restaurantData) {
    // Must come before the log lines and the save, which read the record as the outcome leaves it.
    Challenge::ApplyOutcome(*_restaurantData, _isWin, _ourSideScore, _ourSideCookTime);
    if (_isWin) {
      clay::LogInfo("连赢次数: {}", _restaurantData->ContinueWinChallengeCount);
      if (_restaurantData->FoodData.IsAllUnlck)
        clay::LogInfo("*************{} 全解锁 ***************",
                      boost::describe::enum_to_string(RestaurantType, "西式"));
    }
    SaveRecord();
  }
  CollectingManager::SendEvent(_isWin ? EventCollectType::厨师挑战成功AI : EventCollectType::厨师挑战失败AI,
                               AILabel(AIIndex));
  CollectingManager::SendEvent(
      _isWin ? EventCollectType::厨师挑战成功菜品 : EventCollectType::厨师挑战失败菜品,
      CollectingManager::GetToolTypeLabel(dish));
  // The win returns here because CatchMedal leaves the scene itself; falling through would also
  // play the loss.
  if (_isWin || IsWin) {
    SetStage("won");
    if (_currentChallengeAI) _currentChallengeAI->SetLose();
    if (_player) _player->PlayWin(true);
    StartCoroutine(CatchMedal(), "CatchMedal");
    return;
  }
  SetStage("lost");
  if (_currentChallengeAI) {
    _currentChallengeAI->SetWin();
    if (!AIWinEffect.empty())
      if (auto effect = clay::Resources::Load<clay::Object>(AIWinEffect))
        clay::Object::Instantiate(*effect, &_currentChallengeAI->GetObject());
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS15006);
  if (_player) _player->PlayLose(true);
  // A loss has no medal or coins to wait for, so a plain delay leads out of the scene.
  Later(3, [this] { GoToNectScene(); });
}

void CookChallengeManager::OnPlayerWinMarkShow() {
  // The winner's music plays once, and its length sets when the next track takes over. A negative
  // length switches at once.
  float length = AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM19);
  Later(std::max(length, 0.f), [] { AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM26); });
}

void CookChallengeManager::OnAIWinMarkShow() { AudioPlayManager::PlayBackGroundOnce(AudioKeys::BGM::BGM20); }

clay::Routine CookChallengeManager::CatchMedal() {
  co_await clay::Seconds(1.7f);
  if (!_player) co_return;
  float flight = 0;
  // Without a medal or a dish the flight is skipped and the chef goes straight to the catching
  // pose.
  if (_player->Medal && !_dishDataList.empty() && _dishDataList.front()) {
    const auto& dish = *_dishDataList.front();
    bool bowl = dish.DishContainerType == ContainerType::碗;
    bool japanese = RestaurantType == Pantrovia::RestaurantType::日式;
    clay::Object* medalDish = nullptr;
    // The medal carries the unburnt model, whatever the player's own dish looked like.
    if (auto tmpl = CookResources::LoadFinishedDish(RestaurantType, dish.DishName, false)) {
      medalDish = clay::Object::Instantiate(*tmpl, &_player->Medal->GetObject());
      // The dish shows at that share of its own size, whatever the medal's scale.
      float medalScale = std::max(_player->Medal->LossyScale().x, 1e-4f);
      // Dividing by the medal's world scale cancels it out. A western bowl on a medal scaled 0.5
      // gets a local scale of 0.9 / 0.5 = 1.8, which shows as 0.9. The lower bound of 1e-4
      // prevents a division by zero. Only x is read, so the medal is taken to be scaled evenly.
      medalDish->GetTransform().SetLocalScale(glm::vec3((bowl && !japanese ? 0.9f : 0.8f) / medalScale));
    }
    glm::vec3 from = _currentChallengeAI ? _currentChallengeAI->GetTransform().Position() : glm::vec3(0);
    // The medal flies from the AI to the chef, and the move reports its own duration, so the wait
    // always matches it.
    flight = _player->MedalMoveFrom(from);
    co_await clay::Seconds(flight);
    if (_mainCameraControl) _mainCameraControl->MoveToPoint("角色特写", 0.8f, {});
    if (medalDish) {
      float y = bowl ? 0.04f : (japanese ? 0.08f : 0.07f);
      clay::LogInfo("{}", japanese ? (bowl ? "日式碗" : "日式盘") : (bowl ? "西式碗" : "西式盘"));
      // Tilted and raised only after the flight. The offset is local to the medal, so it follows
      // the medal's scale and turn.
      medalDish->GetTransform().SetLocalEulerAngles({20, 0, 0});
      medalDish->GetTransform().SetLocalPosition({0, y, 0});
    }
  }
  _player->PlayCatchMedal();
  co_await clay::Seconds(0.37f);
  if (!CoinEffect.empty())
    if (auto effect = clay::Resources::Load<clay::Object>(CoinEffect))
      clay::Object::Instantiate(*effect, &_player->GetObject());
  co_await clay::Seconds(0.15f);
  if (_currentChallengeAI) _currentChallengeAI->SetPosition(kAway);
  co_await clay::Seconds(2);
  if (auto* coins = EconomyManager::Instance(); coins && coins->CoinControl)
    coins->CoinControl->ShowCoinContainer();
  if (CoinGederator) {
    // The bonus source is set before the coins are generated, and the scene is left from the
    // generator's callback, not after a fixed time.
    CoinGederator->SetBonusRestaurant(RestaurantType, RestaurantLevel);
    CoinGederator->Generate(clay::Owned(this, [this] { GoToNectScene(); }));
  } else
    GoToNectScene();
}

// ---- leaving ----

void CookChallengeManager::GoToNectScene() {
  // The pause corner, the loss delay and the coins can all lead here; only the first call gets
  // through, so the scene is changed once.
  if (_isLeaving) return;
  // Nothing of the challenge runs on in the next scene: every waiting call ends here.
  _isLeaving = true;
  SetStage("leaving");
  for (auto& call : _calls) call.Kill();
  _calls.clear();
  StopAllCoroutines();
  // The kitchen is detached before the scene change, so it no longer reports to a manager that is
  // leaving.
  if (_cookManager) _cookManager->SetChallenge(nullptr);
  if (RestaurantType == Pantrovia::RestaurantType::日式)
    RestaurantCommonData::ChangeSceneToJapternInside();
  else if (RestaurantType == Pantrovia::RestaurantType::西式)
    RestaurantCommonData::ChangeSceneToWesternInside();
}

void CookChallengeManager::OnDestroy() {
  // The scene can also be torn down without GoToNectScene, so the waiting calls are killed here as
  // well. The kitchen is looked up again because it may have been destroyed before this manager.
  for (auto& call : _calls) call.Kill();
  if (auto* kitchen = CookManager::Current()) kitchen->SetChallenge(nullptr);
  Singleton<CookChallengeManager>::OnDestroy();
}

// ---- the developer's keys ----

void CookChallengeManager::OnTimeOut(bool decide) {
  // Only while cooking: before it there is no board, after it the flow has moved on.
  if (!_isCooking || !_cookManager) return;
  // Cooking is stopped before results and dishes are collected, so they are read from a kitchen
  // that is no longer running.
  EndCooking();
  _dishResultList = _cookManager->GetDishResult();
  auto dishes = _cookManager->GetFinishedDish();
  _dishList.clear();
  for (auto* d : dishes) _dishList.emplace_back(d);
  if (_player) _player->SetDish(dishes);
  // With decide the dishes are shown and the normal decision follows; without it the show and the
  // decision are skipped and the closing scene starts at once.
  if (decide)
    StartShowFinishedDish();
  else
    OnDoneShowResultPanel();
}

// With an AI time of 90 s nothing happens at 89 s; from 90 s on the AI is asked whether its dish
// is finished, and its window turns to it when it is. Once it holds the dish, IsHoldingDish keeps
// this from repeating every frame. A time of 0 or less never triggers it.
void CookChallengeManager::Update() {
  // The opponent holds its dish up once its own time has come, while the player still cooks.
  if (_isCooking && _currentChallengeAI && _cookManager && _aiTime > 0 &&
      !_currentChallengeAI->IsHoldingDish() && _cookManager->CookTime >= _aiTime &&
      !TestDishNameList.empty() &&
      _currentChallengeAI->CheckIfFinisheDish(TestDishNameList.front(), float(_cookManager->CookTime)) &&
      _cookChallengeUIManager)
    _cookChallengeUIManager->FilmOpponentHoldingItsDish(*_currentChallengeAI);
  // Everything below is for debug builds; steps the game itself needs must stay above this return.
  if (!clay::Platform::IsDebugBuild()) return;
  if (clay::Input::GetKeyDown("c")) OnTimeOut(true);
  if (clay::Input::GetKeyDown("d")) OnTimeOut(false);
}

}  // namespace Pantrovia::Cook
