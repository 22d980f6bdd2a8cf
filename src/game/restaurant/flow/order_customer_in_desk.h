#pragma once
// One seated group at one table for one round, told by one routine, `Round`: the customers sit down and
// wait with falling patience shown by the table's face bubble; a tap sends the waiter, the order is taken
// and handed to the kitchen; the dishes come back and are set down, everyone eats and reacts to the
// score of their dish, the table gives its verdict and pays, and the group lingers or leaves. The
// round's state is `Phase`, and every way it ends goes through `FreeDesk`, which frees the table exactly
// once: served, late, walked out, walked out while another order cooks, sent away for a new group, the
// day's last group and the kitchen fire.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/restaurant/customer/customer_types.h"
#include "game/restaurant/customer_reaction.h"
#include "game/restaurant/restaurant_enums.h"

namespace Pantrovia {

class DecorateDeskControl;
class OrderCustomerControl;
class OrderCustomerManager;
class OrderThinkControl;
class OrderWaiterControl;

class OrderCustomerInDesk : public clay::Component {
 public:
  // ---- timings ----
  static constexpr float kFirstWait = 1.5f;
  static constexpr float kBubbleGrow = 0.5f;
  /// How high over the floor a waiting table's face bubble points, in metres: at its guests' heads.
  static constexpr float kFaceBubbleHeight = 1.05f;
  static constexpr float kLingerSeconds = 60;
  /// The longest a served customer eats before its verdict comes anyway (a fault: the verdict belongs to
  /// the last bite's state exit).
  static constexpr float kEatVerdictLimit = 15;
  static constexpr float kOverTimeSulk = 3.9f;
  static constexpr float kWaiterExitWait = 2.233f;

  /// How far the round has come. It only moves forward; leaving is told apart by `Ending`, as a group
  /// may leave at any phase.
  enum class Phase : uint8_t { Seated, Ordering, Ordered, Served, Paid };
  enum class Ending : uint8_t { Staying, Leaving, Freed };

  clay::Ref<DecorateDeskControl> Deskcontrol;
  std::vector<clay::Ref<OrderCustomerControl>> CurrentCustomerLists;
  clay::Ref<OrderThinkControl> ThinkFaceControl;
  clay::Ref<OrderWaiterControl> CurrentWaiterControl;
  Pantrovia::CustomerReaction CustomerReaction = Pantrovia::CustomerReaction::一般;
  int32_t thinkEndCount = 0;

  /// One patience stage: the base by star level plus 0 to 9 s.
  static float OnTakeWaitTime(RestaurantLevel level, ThinkFaceState state);
  /// A customer's band by dish score: the face it shows, whether it pays the over-time price and stops.
  static ThinkFaceState FaceOf(float score);
  /// What one dish score adds to the table's verdict: -1, 0 or +1.
  static int VerdictStep(float score);
  static Pantrovia::CustomerReaction VerdictOf(int sum, int groupSize);

  void OnDestroy() override;

  // ---- the order cycle ----
  void OnInitCurrentState(DecorateDeskControl* deskCtrl, std::vector<OrderCustomerControl*> customers,
                          clay::Transform* bornPoint, bool isBeside);
  void OnSetThinkFaceControlPos();
  void ResetThinkFaceControlPos();
  void ShakeThinkControl(float delayTime, float delayCount);
  void StopShakeThinkControl();
  void OnClickDeskCallback();
  void OnClickScreenButtonPassCallback();
  bool GetCurrentDeskState() const { return _phase >= Phase::Ordered; }
  void SkipTalkAndGoRightToCook();
  void OnGetCurrentCustomer() const;
  void OnSetCompleteThisRoundCallback(clay::OwnedCallback<> callback) {
    _onCompleteThisRoundCallback = std::move(callback);
  }

  // ---- the service ----
  void OnCompleteCookAndServeFood(bool isOverTime, std::vector<Cook::FinishedDishBase*> finishedDish);
  void OnSetAllCustomerLeave();
  void OnRemoveThis(bool isLast, bool isOutTimeLeave);
  void OnSetOverTimeLeaveInCook();
  int OnSetAllCustomerLeaveByForce(bool isLast, bool isRun);
  /// The group's patience is gone: it walks out (while another order cooks, without a round end).
  void WalkOut();
  void OnDestoryByForce();
  void OnRemoveThisByForce();
  void PlayEatSoundEffect();
  void StopEatSoundEffect();
  void PlayReactionVoice();

  // ---- what tests and the driver read ----
  bool IsStartOrder() const { return _phase >= Phase::Ordering; }
  bool IsOverTime() const { return _isOverTime; }
  bool IsFreed() const { return _ending == Ending::Freed; }
  bool IsPatienceRunning() const { return _patience.IsRunning(); }
  ThinkFaceState PatienceFace() const { return _face; }
  int FreedCount() const { return _freedCount; }
  int RoundEndsReported() const { return _roundEnds; }
  /// Some customer has finished eating and shown what it thought.
  bool HasReacted() const { return _verdicts > 0; }
  DeskIndex Index() const;

 private:
  OrderCustomerManager* Flow() const;
  bool IsLeaving() const { return _ending != Ending::Staying; }
  /// The round from the sit-down to the meals: waiting, the tap, the order, the dishes.
  clay::Routine Round();
  clay::Routine PatienceRoutine();
  /// After the waiter's "order taken" line, it walks off and the kitchen starts.
  clay::Routine CookStartRoutine(float talk);
  /// One customer's meal: an over-time customer sulks first; then it eats and gives its verdict.
  clay::Routine Meal(clay::Ref<OrderCustomerControl> customer);
  clay::Routine WaiterExitRoutine();
  clay::Routine LingerRoutine();
  void StopRoundRoutines();
  void SetFace(ThinkFaceState state);
  void OnSetAllCustomerAngry();
  void OnStopAllCustomerAngry(bool isOverTimeLeave);
  void StartCustomerTalk();
  void StopCustomerTalk();
  void ShowOrderBubbles();
  void OnCompleteCurrentOrder();
  void SetDishesDown(const std::vector<clay::Ref<Cook::FinishedDishBase>>& dishes);
  void OnJudgeAllCustomerReaction(float score);
  void CustomerVerdict(OrderCustomerControl* c);
  void StartLeaving();
  void AllStandUpAndWalk();
  void LeaveAfterMask(bool isLast, bool isOutTimeLeave);
  void LastGroupExit();
  /// Frees the table once: state to free, out of the flow's lists; `reportRound` runs the round callback.
  void FreeDesk(bool reportRound);
  void ReportRoundEnd();
  std::vector<OrderCustomerControl*> Customers() const;

  Phase _phase = Phase::Seated;
  Ending _ending = Ending::Staying;
  clay::RoutineHandle _patience;
  ThinkFaceState _face = ThinkFaceState::大笑;
  bool _isOverTime = false;
  bool _isPlayVoice = false;
  bool _isPlayEatSoundEffect = false;
  int _currentScore = 0;
  int _currentScoreCount = 0;
  int _freedCount = 0;
  int _roundEnds = 0;
  int _verdicts = 0;
  std::set<const OrderCustomerControl*> _judged;  // customers whose verdict is given
  // What the round awaits from outside: the tap, the order taken, the dishes brought.
  clay::Signal<> _tapped;
  clay::Signal<> _orderTaken;
  clay::Signal<> _served;
  std::vector<clay::Ref<Cook::FinishedDishBase>> _dishes;
  clay::OwnedCallback<> _onCompleteThisRoundCallback;
  clay::Tween _shakeCall;
  clay::Tween _armSkipCall;

 public:
  BOOST_DESCRIBE_CLASS(OrderCustomerInDesk, (clay::Component),
                       (Deskcontrol, ThinkFaceControl, CurrentWaiterControl, CustomerReaction, thinkEndCount),
                       (), ())
};

}  // namespace Pantrovia
