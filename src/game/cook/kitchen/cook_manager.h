#pragma once
// The kitchen controller. It takes a table's order, starts each step the player picks on a dish's step
// line at a free station of the step's kind, collects the step scores, shows each finished dish, puts it
// on the pass and, when the order's last dish is done, hands the dishes back with an over-time flag. It
// counts the order's cook time in whole seconds and raises the waiter's reminders when time runs short.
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
#include "game/cook/kitchen/cooker_drawer.h"
#include "game/cook/kitchen/kitchen_fact.h"
#include "game/cook/kitchen/kitchen_mode.h"
#include "game/foundation/character/character_sex.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

class CookStepControlBase;
class CookStepItem;
class CookerScrollItemBase;
class OrderItem;

class CookManager : public Singleton<CookManager> {
 public:
  /// A step the player has started.
  struct CookStepInfo {
    clay::Ref<OrderItem> Order;
    clay::Ref<CookStepItem> StepItem;
    clay::Ref<CookPlaceBase> CookPlace;
    clay::Ref<CookStepControlBase> CookStepControl;
    std::shared_ptr<CookStepResult> result;
    bool IsStepDone = false;
  };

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
  KitchenFact<bool, CookManager> IsOnFire;
  // Tutorial flags.
  bool IsGuideSecondDayFirstDish = false;
  bool IsWaitToGuideOprate = false;
  bool IsFirstDishGuided = false;
  bool IsNeedGuideFire = false;
  bool IsWaitForFlipOrDone = false;
  bool IsNeedChooseCookerGuide = false;
  bool IsNeedLearnToMultiLineOperation = false;
  bool IsSelfLearnMultiLineOperation = false;
  int32_t LearnIronPlateCountTimes = 1;
  int32_t LearnShakeBasketTimes = 1;
  bool IsLearnPressOvenBtn = false;
  /// The multi-line lesson waits for the guided step card's tap.
  bool IsWaitToClickStepItem = false;

  /// The scene's kitchen, or null without complaint (a step or a bar played on its own).
  static CookManager* Current();

  void Awake() override;
  void Start() override;
  /// The cut-step hint's clock and the developer's key M.
  void Update() override;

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
  void FixCookerRot();
  /// Puts each card's cooker on the station of its kind (entry i on station i + 2); the first time also
  /// the drink machine when the restaurant owns one.
  void InitCooker(const std::vector<CookerScrollItemBase*>& cookerDataList, bool isForceCangeCooker);
  /// Puts the restaurant's drink machine on the drink station: the given object or a new one.
  void InitDrinkerCooker(Pantrovia::RestaurantType type, clay::Object* cooker);
  /// The cookers in use in the restaurant's record, dealt as cards and installed (a kitchen whose day
  /// has no cooker drawer open yet).
  void InitCookerFromRecord();

  // ---- orders ----
  void AddOrder(const std::vector<std::string>& orderFoodName);
  void InitCookDishInfo(int dishCount, float allDishOprimumDuration);
  void SetPeopleCount(int count, bool isShowEffect);
  void StartCook();
  void EnterCookDish();
  void StartCookFromOrder();

  // ---- steps ----
  void ChooseCookStep(OrderItem* order, CookStepItem* cookStepItem);
  void OnCookStepClickDone(CookStepControlBase* step);
  void CameraOutOfFocus();
  void SuspendCook();
  void GoOnCook(bool isDoneOneDish);
  const std::vector<std::shared_ptr<CookStepInfo>>& StepInfos() const { return _cookStepInfoList; }

  // ---- dishes ----
  void DoneDish(OrderItem* order, bool isCookByAssistant);
  void FinishedDishFlyToPoint(FinishedDishBase* dish);
  void TakeCareofDoneDish(FinishedDishBase* dish);
  void PutDoneDish(FinishedDishBase* dish, bool DoneByAssistant);
  /// A dish an assistant made: its finished dish (never burnt), and the slip's dish put on the pass.
  clay::Object* AssistantGetDoneDish(const std::string& dishName);
  void DoneDishByAssistant(OrderItem* order, clay::Object* dishObj);
  /// The board slides out, stopping the slip's countdown (the fire asks it).
  void HideOrder();
  const std::vector<DishResult>& GetDishResult() const { return _dishResultList; }
  /// The challenge's finished dishes that still exist, in the order they were finished.
  std::vector<FinishedDishBase*> GetFinishedDish() const {
    std::vector<FinishedDishBase*> out;
    for (const auto& d : _finishedDishList)
      if (d) out.push_back(d.Get());
    return out;
  }
  void ShowingCookerLifeTimeCircle(bool isLastTime);
  /// A new use-count bar over the station's cooker; null when its template is missing.
  class CookerProgressControl* ShowCookerUseReduceCircle(CookPlaceBase* cp);
  /// Told the finished dishes with the over-time flag when the order is done (the restaurant day's entry).
  void SetServeFoodCallback(std::function<void(bool, std::vector<FinishedDishBase*>)> callback) {
    _serveFoodCallback = std::move(callback);
  }

  // ---- end ----
  void StopCook(bool isDestroyAllStep);
  void FinishCook();

  // ---- time and reminders ----
  void SetUpdateTimeCallback(std::function<void(int)> callback) { _updateTimeCallback = std::move(callback); }
  void SetHintLimitTime(int time);
  void PassOrderHintTime();
  void TryShowReminder();
  bool IsWaitToShowRemind() const { return _isWaitToShowRemind; }
  bool IsUrgent() const { return _isUrgent; }
  bool IsTimeOut() const { return _isTimeOut; }
  /// The number of reminders shown this order.
  int RemindersShown() const { return _remindersShown; }

  // ---- cooker chooser ----
  /// The restaurant's cooker drawer registers here; null when it goes.
  void SetCookerDrawer(ICookerDrawer* drawer) { _drawer = drawer; }
  ICookerDrawer* CookerDrawer() const { return _drawer; }
  /// Opens the drawer on the kind that serves `type`, for a step that waits for a cooker or for a
  /// station's put mark; false when the drawer does not work now.
  bool TryOpenCookerChooser(Pantrovia::CookType type, bool isStepWait);
  void OnOpenCookerChooser(bool isOpenSelf);
  void OnChooseCookerType(Pantrovia::CookerType cookerType);
  void OnSelectCooker(clay::Object* cooker);
  void DropCooker();
  void OnCloseCookerChooser();
  void EndChooseCooker();
  void SetInChooseCookerMode();
  void StopWaitForCooker();
  bool IsChoosingCooker() const { return _isChoosingCooker; }
  bool IsWaitingForCooker() const { return bool(_waitingForCooker); }

  // ---- fire hooks ----
  void CookPlaceFireAlarm(CookPlaceBase* cp);
  void CookPlaceStopFireAlarm(CookPlaceBase* cp);
  void BeforeVeryGetFire();
  void CookPlaceGetFire(CookPlaceBase* cp);
  /// Picks the neighbour a burning station sets on fire next, and tells the station.
  void CookPlaceStartToInfect(CookPlaceBase* cp);
  void GetOnFireOverTime(CookPlaceBase* cp, int target);
  void PutOutFireOnePlace(CookPlaceBase* cp, bool isCanInfect);
  void PutOutAllFire();
  /// A station caught the kitchen's first fire: the board goes, the stations stop and the kitchen burns
  /// (its alarm and panel follow from the fire control).
  void FireBreaksOut();
  /// The camera goes to a burning station the player cannot see.
  void LookAtFire(CookPlaceBase* cp);
  /// The fire is out: the stations take taps again before the kitchen comes back.
  void StationsWorkAfterFire();
  /// The number of stations in the row; -1 before the area is found.
  int StationCount() const;
  /// How far the camera may travel along the row; none before the area is found.
  std::optional<glm::vec2> CameraRange() const;
  /// The restaurant's drink machine poured its last cup.
  void DrinkMachineUsedUp() { HasDrinkMachine = false; }
  /// The number of stations whose fire alarm is on.
  int FireHintCount() const { return _fireHintCount; }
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

 private:
  void OnCookStepDone(CookStepControlBase* step);
  void OnPutCooker(CookPlaceBase* cookPlace);
  /// Every station's put mark answers again (where it shows), or none does.
  void SetPutMarksEnabled(bool enable);
  void OnInteractStep(CookStepControlBase* step);
  std::shared_ptr<CookStepInfo> FindInfo(const CookStepControlBase* step) const;
  clay::Routine CountCookTime();
  clay::Routine WaitHumanVoiceToEndAndShowRemind();
  void ShowDish(OrderItem* order, std::vector<CookStepResult> results);
  void HandBack(bool byAssistant);
  bool CanRemindNow() const;
  // The multi-line lesson's count of steps cooking at once, and the end of the second day's guided dish.
  void CountStartedStep();
  void CountDoneStep();
  void ResetStepCount();
  void FinishSelfLearnToMultiLineOperation();
  void EndGuidedDish();
  clay::Routine WaitToShowClickStepGuide();
  /// The first fire's lesson on the iron plate: the upward swipe shown over the plate, again and again.
  clay::Routine ShowGestureHintForFire(clay::Ref<CookPlaceBase> cp);
  static constexpr float kFireHintEvery = 6.5f;
  clay::RoutineHandle _fireGuideGestureHintRoutine;
  int32_t _currentStepCount = 0;
  clay::Ref<CookStepItem> _guideStepItem;

  KitchenMode _mode = KitchenMode::TryOut;
  bool _isNeedGuide = false;
  bool _isInit = false;
  bool _isInitCooker = false;
  bool _isAreaControlInit = false;
  bool _isStartCook = false;
  bool _isStartCountTime = false;
  bool _isPause = false;
  bool _isChoosingCooker = false;
  bool _isShowingDishOrder = false;
  bool _isWaitToShowRemind = false;
  bool _isUrgent = false;
  bool _isTimeOut = false;
  bool _isUrgentBgm = false;
  bool _isHint = false;
  bool _isShowingCookerLifeTimeCircle = false;
  // The cut-step hint: a cut step waits in the green while nothing else is left to do.
  bool _isCutStepDone = false;
  bool _isGotNothingToDoButCutStep = false;
  bool _isNeedHintCutStep = false;
  float _waitTime = 0;
  int32_t _hintLimitTime = -1;
  int32_t _targetDishCount = 0;
  int32_t _lastDishClickDoneButtonCount = 0;
  int _remindersShown = 0;
  std::vector<std::shared_ptr<CookStepInfo>> _cookStepInfoList;
  std::shared_ptr<CookStepInfo> _currentCookStepInfo;
  clay::Ref<OrderItem> _shownSlip;  // the slip whose dish is on its way to the pass
  std::vector<DishResult> _dishResultList;
  std::vector<clay::Ref<FinishedDishBase>> _finishedDishList;
  std::function<void()> _waitForCircleCallback;
  ICookerDrawer* _drawer = nullptr;
  // The slip and item of a picked step that waits for a cooker.
  std::shared_ptr<CookStepInfo> _waitingForCooker;
  Pantrovia::CookerType _waitingForCookerType = Pantrovia::CookerType::锅;
  bool _isPutCookerThisTime = false;
  int _fireHintCount = 0;
  glm::vec3 _beforeFireCamPos{0}, _beforeFireCamRot{0};
  float _beforeFireCamFieldOfView = 20, _beforeFireCamNear = 0.2f;
  std::shared_ptr<CookStepInfo> _fireHint;
  std::function<void(int)> _updateTimeCallback;
  std::function<void(bool, std::vector<FinishedDishBase*>)> _serveFoodCallback;

 public:
  BOOST_DESCRIBE_CLASS(CookManager, (clay::Component),
                       (IsTestDish, TestDishNameList, OrderPanel, FireControlObj, FireManControlObj,
                        GestureHint, ShowFinishedDishPanel, FinishedDishPutPoints, _areaControl,
                        RestaurantType, HasDrinkMachine, ChefSex, CookTime, AllDishOprimumDuration,
                        AssistantCookDuraiton, RemindLimitTime, IsThisOrderLastStepDone),
                       (), ())
};

}  // namespace Pantrovia::Cook
