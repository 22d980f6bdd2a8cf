// The kitchen's lessons that run alongside cooking: the counters the steps keep, cooking two steps at
// once (learnt alone, or guided to a second step's card), the end of the second day's guided dish, the
// hint that sends the player back to a cut step waiting in the green, and the key that ends the
// choose-a-cooker lesson. The first day's guided dish and the fire lesson run in the kitchen's own flow.
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/ui/guide_manager.h"

namespace Pantrovia::Cook {
namespace {
using Data::StorageData::PlayerStorageData;
constexpr const char* kClickStepGuide = "WaitToShowClickStepGuide";
constexpr float kCutHintEvery = 2;
constexpr int kBoardStation = 1;

// Writes the tutorial record back with one change.
template <typename F>
void StoreGuide(F change) {
  if (auto guide = PlayerStorageData::RestaurantProgressGuidData()) {
    change(*guide);
    PlayerStorageData::SetRestaurantProgressGuidData(guide);
  }
}

// The hole of the two-steps lesson frames the card it asks for.
constexpr glm::vec2 kLessonHoleSize{141, 145};

// Opens the lesson's hole over `card`, taking no tap yet: everything round it is dark and holds touches,
// so a child sees which card to touch instead of tapping the others and seeing nothing happen.
void OpenLessonHole(CookStepItem& card, AllOrderManager* board) {
  clay::Transform& t = card.GetTransform();
  glm::vec2 screen;
  if (auto* canvas = clay::Canvas::Of(t.GetObject()))
    screen = canvas->WorldToScreen(t.Position());
  else if (board && board->UICamera)
    screen = glm::vec2(board->UICamera->WorldToScreenPoint(t.Position()));
  else
    return;
  GuideManager::SetMask(screen, kLessonHoleSize.x, kLessonHoleSize.y, GuideMaskScaleType::左边, true,
                        GuideMaskType::实边);
  GuideManager::SetMaskClickable(false);
}
}  // namespace

// ---- lessons the steps count ----

void CookManager::AddLearnIronPlateTimes() {
  int n = ++_lessons.LearnIronPlateCountTimes;
  StoreGuide([n](auto& g) { g.LearnIronPlateCountTimes = n; });
}

void CookManager::AddShakeBasketTimes() {
  int n = ++_lessons.LearnShakeBasketTimes;
  StoreGuide([n](auto& g) { g.LearnShakeBasketTimes = n; });
}

void CookManager::LearnPressOvenBtn() {
  _lessons.IsLearnPressOvenBtn = true;
  StoreGuide([](auto& g) { g.IsLearnPressOvenBtn = true; });
}

void CookManager::StopGuideChooseCooker() {
  _lessons.IsNeedChooseCookerGuide = false;
  clay::LogInfo("选择厨具引导结束");
}

// ---- the second day's guided dish ----

void CookManager::EndGuidedDish() {
  if (!_lessons.IsGuideSecondDayFirstDish) return;
  _lessons.IsGuideSecondDayFirstDish = false;
  StoreGuide([](auto& g) { g.IsNeedGuideAnotherDish = false; });
}

// ---- cooking two steps at once ----

void CookManager::CountStartedStep() {
  if (!_lessons.IsSelfLearnMultiLineOperation) return;
  ++_currentStepCount;
  clay::LogInfo("当前步骤数量 {}", _currentStepCount);
  if (_currentStepCount > 1) {
    FinishSelfLearnToMultiLineOperation();
    return;
  }
  const auto& current = _steps.Current();
  if (_currentStepCount != 1 || !_lessons.IsNeedLearnToMultiLineOperation || !current || !current->StepItem ||
      !current->StepItem->Step())
    return;
  auto type = current->StepItem->Step()->StepCookType;
  std::vector<CookStepItem*> others;
  if (auto* board = AllOrderManager::Current())
    for (CookStepItem* item : board->GetCookableSteps())
      if (item->Step() && item->Step()->StepCookType != type) others.push_back(item);
  // Every step left is of the running step's kind: a later step may offer another.
  if (others.empty()) return;
  _guideStepItem = others[size_t(clay::Random::Range(0, int(others.size())))];
  GuideMultiOperation();
}

void CookManager::CountDoneStep() {
  if (_lessons.IsSelfLearnMultiLineOperation) --_currentStepCount;
}

void CookManager::ResetStepCount() {
  if (_lessons.IsSelfLearnMultiLineOperation) _currentStepCount = 0;
}

void CookManager::FinishSelfLearnToMultiLineOperation() {
  StoreGuide([](auto& g) { g.IsLearnToMultiLineOperationGuided = true; });
  PlayerStorageData::SetIsNeedToGuidInLevel2(false);
  _lessons.IsNeedLearnToMultiLineOperation = false;
  _lessons.IsSelfLearnMultiLineOperation = false;
  clay::LogInfo("自己学会多步骤啦!!!");
}

void CookManager::GuideMultiOperation() {
  _lessons.IsWaitToClickStepItem = true;
  StopCoroutine(kClickStepGuide);
  StartCoroutine(WaitToShowClickStepGuide(), kClickStepGuide);
}

clay::Routine CookManager::WaitToShowClickStepGuide() {
  _clock.SetPause(true);
  CharacterSoundControl::PlayClickOtherStepGuide(ChefSex);
  for (auto& info : _steps.Records()) {
    // Records of finished steps have no object left to hold.
    if (info->IsRunning()) info->CookStepControl->Suspend();
    if (info->Order && info->Order->Order) info->Order->Order->BlockUsedStepItem();
  }
  if (_areaControl) _areaControl->StopWork(false);
  AllOrderManager* board = AllOrderManager::Current();
  if (board && board->BlockPanel) board->BlockPanel->SetActive(true);
  if (board && board->CurentOrder) board->CurentOrder->StopCountDown();
  co_await clay::Seconds(0.3f);
  board = AllOrderManager::Current();
  OrderManager* line = board && board->CurentOrder ? board->CurentOrder->Order.Get() : nullptr;
  if (line && _guideStepItem) {
    line->StopShakeItems();
    line->ShakeItem(_guideStepItem.Get());
    OpenLessonHole(*_guideStepItem, board);
    line->SetStepItemClickable(false);
    line->SetStepItemClickable(true, _guideStepItem.Get());
  }
  if (board && board->BlockPanel) board->BlockPanel->SetActive(false);
  if (auto* hint = GestureHintControl::Current()) hint->HidePanel();
  co_await clay::Seconds(0.4f);
  // The card inside the hole takes its tap from now on.
  if (GuideManager::Current()) GuideManager::SetMaskClickable(true);
}

void CookManager::FinishMultiOperatio() {
  StopCoroutine(kClickStepGuide);
  if (GuideManager::Current()) GuideManager::HideMask();
  for (auto& info : _steps.Records()) {
    if (info->IsRunning()) info->CookStepControl->GoOn();
    if (info->Order && info->Order->Order) info->Order->Order->StopBlockUsedStepItem();
  }
  _lessons.IsWaitToClickStepItem = false;
  CharacterSoundControl::StopHumanVoiceLoop();
  _clock.SetPause(false);
  if (_areaControl) _areaControl->StartWork(false);
  if (auto* hint = GestureHintControl::Current()) hint->ShowPanel();
  if (auto* board = AllOrderManager::Current(); board && board->CurentOrder) {
    if (board->CurentOrder->Order) board->CurentOrder->Order->SetStepItemClickable(true);
    board->CurentOrder->StartCountDown();
  }
  if (_guideStepItem) _guideStepItem->StopShakeLoop();
  _guideStepItem = nullptr;
  clay::LogInfo("引导学会多步骤啦!!!");
}

// ---- back to the cut step ----

void CookManager::StartHintCutStep() {
  _waitTime = 0;
  _isNeedHintCutStep = true;
}

void CookManager::StopHintCutStep() {
  _waitTime = 0;
  _isNeedHintCutStep = false;
}

void CookManager::HintCutStep() {
  if (!_areaControl || _areaControl->CookPlaceList.size() <= size_t(kBoardStation)) return;
  CookPlaceBase* board = _areaControl->CookPlaceList[kBoardStation].Get();
  if (!board) return;
  _areaControl->StopWork(false);
  auto sex = ChefSex;
  _areaControl->FocusOnCookPlace(board, false,
                                 {this,
                                  [this, sex] {
                                    AudioPlayManager::PlayHumanVoiceSound(
                                        sex == Configs::Character::CharacterSex::女
                                            ? AudioKeys::Voice::v03092
                                            : AudioKeys::Voice::v03083,
                                        true);
                                    clay::DelayedCall(this, 0.1f, [this] {
                                      if (_areaControl) _areaControl->StartWork(true);
                                    });
                                  }},
                                 true);
}

void CookManager::Update() {
  // The developer's key: the cooker drawer's tabs show and the choose-a-cooker lesson ends (a challenge
  // has neither).
  if (clay::Input::GetKeyDown("m") && !IsChallenge()) {
    if (auto* drawer = CookerDrawer()) drawer->ShowContainerInGuid();
    StopGuideChooseCooker();
  }
  if (!_isNeedHintCutStep) return;
  _waitTime += clay::Clock::DeltaTime();
  if (_waitTime >= kCutHintEvery && !IsChoosingCooker()) {
    _waitTime = 0;
    HintCutStep();
  }
}

// ---- holding the camera, the fire lesson and the cut-step hint's reports ----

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
  _lessons.IsWaitToGuideOprate = true;
}

void CookManager::StopWaitToOperate() {
  if (!IsOnFire && _areaControl) _areaControl->StartWork(true);
  _lessons.IsWaitToGuideOprate = false;
  clay::LogInfo("允许滑动了");
}

void CookManager::FinishGuideFireHint() {
  if (!_lessons.IsWaitForFlipOrDone) return;
  if (auto* board = AllOrderManager::Current()) board->Show(true);
  if (auto* drawer = CookerDrawer()) drawer->ShowCooker();
  GoOnCook(false);
  StopWaitToOperate();
  _lessons.IsWaitForFlipOrDone = false;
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
  _clock.SetPause(false);
  _lessons.IsNeedGuideFire = false;
}

void CookManager::GuideFireHint(CookPlaceBase* cp) {
  std::shared_ptr<CookStepInfo> hinted;
  for (auto& info : _steps.Records()) {
    // Records of finished steps have no object left to hold, nor food to save.
    if (info->IsStepDone || !info->CookStepControl) continue;
    if (info->CookPlace.Get() == cp) {
      hinted = info;
      break;
    }
    info->CookStepControl->Suspend();
  }
  if (!hinted || !cp) return;
  _fireHint = hinted;
  CookStepControlBase* step = hinted->CookStepControl.Get();
  FocusToCookPlaceWaitToOperate(step);
  if (auto* drawer = CookerDrawer()) drawer->HideCooker();
  // The board slides away and the order's clock stands while the chef teaches.
  if (auto* board = AllOrderManager::Current()) board->Hide(true);
  _clock.SetPause(true);
  _fireGuideGestureHintRoutine.Stop();
  if (cp->CookPlaceCookType == Pantrovia::CookType::铁板) {
    // On the iron plate the food is saved by turning it over: a hand shows the upward swipe.
    float voice = CharacterSoundControl::PlayGetFireGuide2(ChefSex);
    clay::LogInfo("着火引导: 翻面 {}", voice);
    step->StopShowGestureHint = true;
    _fireGuideGestureHintRoutine = StartCoroutine(ShowGestureHintForFire(clay::Ref<CookPlaceBase>(cp)));
  } else {
    CharacterSoundControl::PlayGetFireGuide(ChefSex);
  }
  _lessons.IsWaitForFlipOrDone = true;
}

clay::Routine CookManager::ShowGestureHintForFire(clay::Ref<CookPlaceBase> cp) {
  while (cp) {
    auto* hand = GestureHintControl::Current();
    clay::Camera* camera = KitchenCamera::Main();
    if (hand && camera)
      hand->ShowDirectionGestureHint({0, 1, 0},
                                     glm::vec2(camera->WorldToScreenPoint(cp->GetCookerPoint().Position())));
    co_await clay::Seconds(kFireHintEvery);
  }
}

}  // namespace Pantrovia::Cook
