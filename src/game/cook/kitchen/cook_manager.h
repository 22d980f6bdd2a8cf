#pragma once
// The kitchen controller. It takes a table's order, starts each step the player picks on a dish's step
// line at a free station of the step's kind, collects the step scores, shows each finished dish, puts it
// on the pass and, when the order's last dish is done, hands the dishes back with an over-time flag. It
// counts the order's cook time in whole seconds and raises the waiter's reminders when time runs short.
//
// The controller keeps the order's road and the kitchen's mode; each responsibility around it is a part
// of its own that it owns: the step dispatch, the order's clock and reminders, the pass and hand-back,
// the cooker chooser and the fire hooks. The operations other components call stay here and go to the
// part that does them.
//
// The order board, the restaurant day and the cook challenge are met through their own components when
// the scene has them; without them the kitchen still cooks (a dish tried on its own).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/dish/dish_result.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_step_info.h"
#include "game/cook/kitchen/cooker_chooser.h"
#include "game/cook/kitchen/cooker_drawer.h"
#include "game/cook/kitchen/dish_pass.h"
#include "game/cook/kitchen/kitchen_challenge.h"
#include "game/cook/kitchen/kitchen_fact.h"
#include "game/cook/kitchen/kitchen_fire.h"
#include "game/cook/kitchen/kitchen_lessons.h"
#include "game/cook/kitchen/kitchen_mode.h"
#include "game/cook/kitchen/order_clock.h"
#include "game/cook/kitchen/step_dispatch.h"
#include "game/foundation/character/character_sex.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

class CookerProgressControl;
class CookerScrollItemBase;

class CookManager : public Singleton<CookManager> {
 public:
  using CookStepInfo = Pantrovia::Cook::CookStepInfo;

  // ---- scene values ----
  bool IsTestDish = false;
  std::vector<std::string> TestDishNameList;
  /// Templates (asset paths) the kitchen makes on its first order.
  std::string OrderPanel, FireControlObj, GestureHint, ShowFinishedDishPanel, FinishedDishPutPoints;
  /// The firemen's crew of the restaurant scene, shown when every station burns.
  clay::Ref<clay::Object> FireManControlObj;
  clay::Ref<CookAreaController> _areaControl;
  /// The kitchen's restaurant (the challenge sets it; a restaurant scene names its own).
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  bool HasDrinkMachine = true;
  /// The chef whose voice speaks in this kitchen.
  Configs::Character::CharacterSex ChefSex = Configs::Character::CharacterSex::男;

  // ---- state ----
  int32_t CookTime = 0;
  float AllDishOprimumDuration = 0;
  float AssistantCookDuraiton = 1.833f;
  int32_t RemindLimitTime = 0;
  bool IsThisOrderLastStepDone = false;
  /// A fire burns in the kitchen: set when it breaks out, cleared when all of it is out.
  KitchenFact<bool, KitchenFire> IsOnFire;

  /// The scene's kitchen, or null without complaint (a step or a bar played on its own).
  static CookManager* Current();

  CookManager();
  void Awake() override;
  void Start() override;
  /// The cut-step hint's clock and the developer's key M.
  void Update() override;

  // ---- the parts ----
  StepDispatch& Steps() { return _steps; }
  const StepDispatch& Steps() const { return _steps; }
  OrderClock& Clock() { return _clock; }
  DishPass& Pass() { return _pass; }
  CookerChooser& Chooser() { return _chooser; }
  KitchenFire& Fire() { return _fire; }

  /// Where the day's lessons stand; the kitchen alone moves them on.
  const KitchenLessons& Lessons() const { return _lessons; }
  /// The lessons a try-out or a test starts from, in place of the tutorial record's.
  KitchenLessons& ArrangeLessons() { return _lessons; }
  /// The pass served the first day's guided dish.
  void MarkFirstDishGuided() {
    if (_isNeedGuide) _lessons.IsFirstDishGuided = true;
  }

  bool IsNeedGuide() const { return _isNeedGuide; }
  void SetNeedGuide(bool on) { _isNeedGuide = on; }
  void Init();
  /// What the kitchen runs: every part of it reads this one value.
  KitchenMode Mode() const { return _mode; }
  bool IsChallenge() const { return _mode == KitchenMode::Challenge; }
  bool IsRestaurantDay() const { return _mode == KitchenMode::RestaurantDay; }
  /// Switches the kitchen to `mode`; the challenge's also fixes the stations for it.
  void SetMode(KitchenMode mode);
  void SetCookChallengeMode() { SetMode(KitchenMode::Challenge); }
  /// The cook challenge this kitchen reports to (its scene's manager registers); null when it goes.
  void SetChallenge(IKitchenChallenge* challenge) { _challenge = challenge; }
  /// The challenge to report to: only in challenge mode, and only while one is registered.
  IKitchenChallenge* Challenge() const { return IsChallenge() ? _challenge : nullptr; }
  void FixCookerRot();
  /// Puts each card's cooker on the station of its kind (entry i on station i + 2); the first time also
  /// the drink machine when the restaurant owns one.
  void InitCooker(const std::vector<CookerScrollItemBase*>& cookerDataList, bool isForceCangeCooker);
  /// Puts the restaurant's drink machine on the drink station: the given object or a new one.
  void InitDrinkerCooker(Pantrovia::RestaurantType type, clay::Object* cooker);
  /// The cookers in use in the restaurant's record, dealt as cards and installed (a kitchen whose day
  /// has no cooker drawer open yet).
  void InitCookerFromRecord();
  /// The restaurant's drink machine poured its last cup.
  void DrinkMachineUsedUp() { HasDrinkMachine = false; }

  // ---- orders ----
  void AddOrder(const std::vector<std::string>& orderFoodName);
  void InitCookDishInfo(int dishCount, float allDishOprimumDuration);
  void SetPeopleCount(int count, bool isShowEffect);
  void StartCook();
  void EnterCookDish();
  void StartCookFromOrder();

  // ---- steps ----
  void ChooseCookStep(OrderItem* order, CookStepItem* cookStepItem) {
    _steps.ChooseCookStep(order, cookStepItem);
  }
  void OnCookStepClickDone(CookStepControlBase*) { _steps.OnCookStepClickDone(); }
  void CameraOutOfFocus() { _steps.CameraOutOfFocus(); }
  void SuspendCook() { _steps.SuspendCook(); }
  void GoOnCook(bool isDoneOneDish) { _steps.GoOnCook(isDoneOneDish); }
  const std::vector<std::shared_ptr<CookStepInfo>>& StepInfos() const { return _steps.Records(); }
  /// Every station's put mark answers again (where it shows), or none does.
  void SetPutMarksEnabled(bool enable);

  // ---- dishes ----
  void DoneDish(OrderItem* order, bool) { _pass.DoneDish(order); }
  void FinishedDishFlyToPoint(FinishedDishBase* dish) { _pass.FinishedDishFlyToPoint(dish); }
  void TakeCareofDoneDish(FinishedDishBase* dish) { _pass.TakeCareofDoneDish(dish); }
  void PutDoneDish(FinishedDishBase* dish, bool DoneByAssistant) { _pass.PutDoneDish(dish, DoneByAssistant); }
  /// A dish an assistant made: its finished dish (never burnt), and the slip's dish put on the pass.
  clay::Object* AssistantGetDoneDish(const std::string& dishName) {
    return _pass.AssistantGetDoneDish(dishName);
  }
  void DoneDishByAssistant(OrderItem* order, clay::Object* dishObj) {
    _pass.DoneDishByAssistant(order, dishObj);
  }
  /// The board slides out, stopping the slip's countdown (the fire asks it).
  void HideOrder();
  const std::vector<DishResult>& GetDishResult() const { return _pass.GetDishResult(); }
  /// The challenge's finished dishes that still exist, in the order they were finished.
  std::vector<FinishedDishBase*> GetFinishedDish() const { return _pass.GetFinishedDish(); }
  void ShowingCookerLifeTimeCircle(bool isLastTime) { _pass.ShowingCookerLifeTimeCircle(isLastTime); }
  /// A new use-count bar over the station's cooker; null when its template is missing.
  CookerProgressControl* ShowCookerUseReduceCircle(CookPlaceBase* cp) {
    return _pass.ShowCookerUseReduceCircle(cp);
  }
  /// Told the finished dishes with the over-time flag when the order is done (the restaurant day's entry).
  void SetServeFoodCallback(clay::OwnedCallback<bool, std::vector<FinishedDishBase*>> callback) {
    _pass.SetServeFoodCallback(std::move(callback));
  }

  // ---- end ----
  void StopCook(bool isDestroyAllStep);
  void FinishCook();

  // ---- time and reminders ----
  void SetUpdateTimeCallback(clay::OwnedCallback<int> callback) {
    _clock.SetUpdateTimeCallback(std::move(callback));
  }
  void SetHintLimitTime(int time) { _clock.SetHintLimitTime(time); }
  void PassOrderHintTime() { _clock.PassOrderHintTime(); }
  void TryShowReminder() { _clock.TryShowReminder(); }
  bool IsWaitToShowRemind() const { return _clock.IsWaitToShowRemind(); }
  bool IsUrgent() const { return _clock.IsUrgent(); }
  bool IsTimeOut() const { return _clock.IsTimeOut(); }
  /// The number of reminders shown this order.
  int RemindersShown() const { return _clock.RemindersShown(); }

  // ---- cooker chooser ----
  /// The restaurant's cooker drawer registers here; null when it goes.
  void SetCookerDrawer(ICookerDrawer* drawer) { _chooser.SetCookerDrawer(drawer); }
  ICookerDrawer* CookerDrawer() const { return _chooser.CookerDrawer(); }
  /// Opens the drawer on the kind that serves `type`, for a step that waits for a cooker or for a
  /// station's put mark; false when the drawer does not work now.
  bool TryOpenCookerChooser(Pantrovia::CookType type, bool isStepWait) {
    return _chooser.TryOpenCookerChooser(type, isStepWait);
  }
  void OnOpenCookerChooser(bool isOpenSelf) { _chooser.OnOpenCookerChooser(isOpenSelf); }
  void OnChooseCookerType(Pantrovia::CookerType cookerType) { _chooser.OnChooseCookerType(cookerType); }
  void OnSelectCooker(clay::Object* cooker) { _chooser.OnSelectCooker(cooker); }
  void DropCooker() { _chooser.DropCooker(); }
  void OnCloseCookerChooser() { _chooser.OnCloseCookerChooser(); }
  void EndChooseCooker() { _chooser.EndChooseCooker(); }
  void SetInChooseCookerMode() { _chooser.SetInChooseCookerMode(); }
  void StopWaitForCooker() { _chooser.StopWaitForCooker(); }
  bool IsChoosingCooker() const { return _chooser.IsChoosingCooker(); }
  bool IsWaitingForCooker() const { return _chooser.IsWaitingForCooker(); }

  // ---- fire hooks ----
  void CookPlaceFireAlarm(CookPlaceBase* cp) { _fire.CookPlaceFireAlarm(cp); }
  void CookPlaceStopFireAlarm(CookPlaceBase* cp) { _fire.CookPlaceStopFireAlarm(cp); }
  void BeforeVeryGetFire() { _fire.BeforeVeryGetFire(); }
  void CookPlaceGetFire(CookPlaceBase* cp) { _fire.CookPlaceGetFire(cp); }
  /// Picks the neighbour a burning station sets on fire next, and tells the station.
  void CookPlaceStartToInfect(CookPlaceBase* cp) { _fire.CookPlaceStartToInfect(cp); }
  void GetOnFireOverTime(CookPlaceBase* cp, int target) { _fire.GetOnFireOverTime(cp, target); }
  void PutOutFireOnePlace(CookPlaceBase* cp, bool isCanInfect) { _fire.PutOutFireOnePlace(cp, isCanInfect); }
  void PutOutAllFire() { _fire.PutOutAllFire(); }
  /// A station caught the kitchen's first fire: the board goes, the stations stop and the kitchen burns
  /// (its alarm and panel follow from the fire control).
  void FireBreaksOut() { _fire.FireBreaksOut(); }
  /// The camera goes to a burning station the player cannot see.
  void LookAtFire(CookPlaceBase* cp);
  /// The fire is out: the stations take taps again before the kitchen comes back.
  void StationsWorkAfterFire();
  /// The number of stations in the row; -1 before the area is found.
  int StationCount() const;
  /// How far the camera may travel along the row; none before the area is found.
  std::optional<glm::vec2> CameraRange() const;
  /// The number of stations whose fire alarm is on.
  int FireHintCount() const { return _fire.FireHintCount(); }
  /// Only a cut step is left to do on the open dish (the hint back to the board may come).
  bool IsGotNothingToDoButCutStep() const { return _isGotNothingToDoButCutStep; }
  /// The order board back after a fire.
  void ShowOrder();
  /// A station that would catch fire during the fire lesson holds its step instead.
  void GuideFireHint(CookPlaceBase* cp);

  // ---- what the steps and the tutorial hooks ask ----
  void OnCutStepDoneButNotGet(bool isDone);
  // Lessons the steps count, each stored in the tutorial record at once.
  void AddLearnIronPlateTimes();
  void AddShakeBasketTimes();
  void LearnPressOvenBtn();
  void StopGuideChooseCooker();
  /// The multi-line lesson: the kitchen holds and points at another step's card; its tap ends it.
  void GuideMultiOperation();
  void FinishMultiOperatio();
  void StartHintCutStep();
  void StopHintCutStep();
  /// Sends the camera to the cutting board, where a cut step waits in the green, and says so.
  void HintCutStep();
  int CurrentStepCount() const { return _currentStepCount; }
  bool IsNeedHintCutStep() const { return _isNeedHintCutStep; }
  /// The step line's report after each step: only a cut step is left to do.
  void OnIsGotNothingToDoButCutStep(bool isTrue);
  void FocusToCookPlaceWaitToOperate(CookStepControlBase* step);
  void StopWaitToOperate();
  void FinishGuideFireHint();
  // The multi-line lesson's count of steps cooking at once, and the end of the second day's guided dish.
  void CountStartedStep();
  void CountDoneStep();
  void ResetStepCount();
  void EndGuidedDish();

 private:
  void FinishSelfLearnToMultiLineOperation();
  clay::Routine WaitToShowClickStepGuide();
  /// The first fire's lesson on the iron plate: the upward swipe shown over the plate, again and again.
  clay::Routine ShowGestureHintForFire(clay::Ref<CookPlaceBase> cp);
  static constexpr float kFireHintEvery = 6.5f;
  clay::RoutineHandle _fireGuideGestureHintRoutine;
  int32_t _currentStepCount = 0;
  clay::Ref<CookStepItem> _guideStepItem;

  StepDispatch _steps;
  OrderClock _clock;
  DishPass _pass;
  CookerChooser _chooser;
  KitchenFire _fire;

  KitchenLessons _lessons;
  KitchenMode _mode = KitchenMode::TryOut;
  IKitchenChallenge* _challenge = nullptr;
  bool _isNeedGuide = false;
  bool _isInit = false;
  bool _isInitCooker = false;
  bool _isAreaControlInit = false;
  bool _isStartCook = false;
  // The cut-step hint: a cut step waits in the green while nothing else is left to do.
  bool _isCutStepDone = false;
  bool _isGotNothingToDoButCutStep = false;
  bool _isNeedHintCutStep = false;
  float _waitTime = 0;
  std::shared_ptr<CookStepInfo> _fireHint;

 public:
  BOOST_DESCRIBE_CLASS(CookManager, (clay::Component),
                       (IsTestDish, TestDishNameList, OrderPanel, FireControlObj, FireManControlObj,
                        GestureHint, ShowFinishedDishPanel, FinishedDishPutPoints, _areaControl,
                        RestaurantType, HasDrinkMachine, ChefSex, CookTime, AllDishOprimumDuration,
                        AssistantCookDuraiton, RemindLimitTime, IsThisOrderLastStepDone),
                       (), ())
};

}  // namespace Pantrovia::Cook
