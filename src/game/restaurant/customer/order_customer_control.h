#pragma once
// One customer on the dining-room floor. It walks on the navigation mesh to its seat, sits, shows its
// order and reaction bubbles, thinks, talks, gets angry, eats with knife and fork or with chopsticks and
// spoon, pays with a reaction and a sound, stands up and walks out (or runs from a kitchen fire). It owns
// its movement, seat pose, shadow, effects, head tint and sounds; what to do and when is the desk's
// order cycle's decision. Its body's state machine is driven through CustomerAnimator.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"
#include "game/restaurant/customer/customer_animator.h"
#include "game/restaurant/customer/customer_types.h"
#include "game/restaurant/customer/order_think_control.h"

namespace Pantrovia {

class OrderPayMoneyManager;

class OrderCustomerControl : public clay::Component {
 public:
  /// The navigation areas a customer walking out may use (0 and 4).
  static constexpr uint32_t kLeaveAreaMask = 17;
  static constexpr float kLeaveArrival = .2f;
  static constexpr glm::vec4 kAngryTint{1, .65f, .65f, 1};

  Pantrovia::CustomerName CustomerName = Pantrovia::CustomerName::无;
  CustomerSitIndex CurrentSitIndex = CustomerSitIndex::座位1;
  clay::Ref<CustomerAnimator> CurrentAnimator;
  clay::Ref<clay::NavMeshAgent> CurrentNavMeshAgent;
  clay::Ref<clay::Animator> ForkAnimator;
  clay::Ref<clay::Animator> ChopsticksAnimator;
  bool IsServe = false;
  clay::Ref<clay::SkinnedMeshRenderer> HeadMeshRender;
  clay::Ref<clay::Object> HappyEffect;
  clay::Ref<clay::Object> SadEffect;
  clay::Ref<clay::Object> AngryEffect;
  clay::Ref<clay::Object> BackAngryEffect;
  clay::Ref<clay::Object> RunInFireEffect;
  clay::Ref<clay::Transform> ShadowPoint;
  clay::Ref<clay::Transform> CustomerShadow;
  clay::Ref<Cook::FinishedDishBase> CurrentFinishDish;
  glm::vec3 CoinTargetPosInScene{0};
  clay::OwnedCallback<> SitAcion;
  clay::Ref<OrderThinkControl> FoodThinkControl;
  clay::Ref<OrderThinkControl> FaceThinkControl;
  std::shared_ptr<const FoodItem> CurrentFoodItem;
  float _moveSpeed = 1;
  float _runSpeed = 3;
  float _distanceTarget = .02f;

  // ---- set-up (the customer flow) ----
  void InitCustomerData(RestaurantType type);
  void OnSetShowData(std::shared_ptr<const FoodItem> item, OrderThinkControl* foodCtrl,
                     OrderThinkControl* faceControl);
  void OnSetObjPos(glm::vec3 pos, bool isBeside);
  void OnSetAngle(int index, bool isBesides);
  /// Turns the seat layout's facing and side step to the chair at `seat`, whose forward faces the table:
  /// a table set may stand its chairs anywhere round the table. Call before `OnSetAngle`.
  void FollowChair(const clay::Transform& seat);
  /// Back to the seat layout's own facings (a customer leaving its chair for good).
  void LeaveChair() { _seatTurn = 0; }

  // ---- movement ----
  void SetCustomerMove(glm::vec3 target, bool beside, bool isRun);
  void SetCustomerForceMove(glm::vec3 target);
  void SetCustomerRun(glm::vec3 target, float delayTime, bool isVoice);
  void PlayWalk();
  void StopWalk();
  void PlayRunAway();
  void StopRunAway();

  // ---- seat and leaving ----
  void PlaySit();
  /// Stands up and, unless special, walks out; gives the stand-up length in seconds.
  float PlayStandUp(bool isSpeacialStandUp);
  void ForceStandUp();
  void PlayForceWalk();
  void HideAllToolObj();
  void DestoryDishContainer();

  // ---- bubbles and reactions ----
  glm::vec3 ShowFoodThinkCtrl();
  glm::vec3 OnSetThinkPos();
  /// Where this customer's bubbles point on the UI: just above its head as the main camera sees it now.
  glm::vec3 BubblePoint();
  /// The head's bone and the crown above it, in the room; false when the model has no head bone.
  bool HeadPoints(glm::vec3& neck, glm::vec3& crown);
  /// Pins a bubble (or label) of this customer to just above its head, its own point `tip` there, so it
  /// follows the head as the camera moves.
  void PinOverHead(clay::Object& picture, glm::vec2 tip);
  /// Lets a pinned bubble make room for the other guests' bubbles and faces, taking the room it has at
  /// its local scale `grown`.
  void SpreadBubble(clay::Object& picture, glm::vec3 grown);
  void HideFoodThinkCtrl();
  void ShowFoodReactionWithFace();
  void HideFoodReactionWithFace();
  void ShowEffect(ThinkFaceState state, bool isOverTime);
  void HideEffect(ThinkFaceState state, bool isOverTime);
  void ShowHeadAngry(float duraTime);
  void HideHeadAngry(float duraTime);

  // ---- seated animation and sound ----
  void PlaySitIdle();
  void PlaySitThink();
  void PlaySitTalk();
  void PlaySitAngry(bool isPlaySitAngry);
  void StopSitAngry();
  float PlaySitAngryVoice();
  void PlayEat(bool isOnce);
  void StopEat();
  void PlaySitEatWithFork();
  void PlaySitEatWithChopsticks();
  void StopSitEatWithFork();
  void StopSitEatWithChopsticks();
  float PlayEatVoice();
  void PlaySitPayHappy();
  void PlaySitPayNormal();
  void PlaySitPayUnpalatable();
  void PlaySitPayAngry();
  float PlayPayMoneyVoice(CustomerPayMoneyType type);
  void PlayRunAwayEffect();

  // ---- payment ----
  int OnGetPayMoneyCount(bool isOverTime) const;
  glm::vec3 OnGetPayMoneyPos();
  /// Pins this customer's "+ price" label of the running payment over its head.
  void PinPayLabel(OrderPayMoneyManager& pay);

  // ---- what tests and the driver read ----
  bool IsWalking() const { return _isWalk; }
  bool IsSeated() const { return _isSeated; }
  bool IsLeaving() const { return _isEnd; }
  glm::vec3 MoveTarget() const { return _moveTargetPos; }
  glm::vec3 SeatShift() const { return _moveDelta; }
  bool IsHeadTinted() const { return _isHeadAngry; }
  /// How far the seated customer's head is turned towards the camera now (degrees about its up axis).
  float HeadTurn() const { return _headTurn; }
  glm::vec4 HeadColor() const;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// A wait that disabling the customer cancels.
  void Wait(float seconds, std::function<void()> action);
  void StartAgent(glm::vec3 target, float speed);
  void FollowShadowFor(float seconds, bool unscaled = false);
  void UtensilTrigger(clay::Animator* utensil, const char* trigger);
  void Utensil(clay::Animator* utensil, bool on);
  float PlayOwnSound(const char* const CustomerSounds::*which, bool* onceFlag = nullptr);
  void DestroyServedDish();
  /// A seated customer looks up and turns its head part of the way to the camera, so a child sees the
  /// faces of a table even from behind; it eases in after sitting down and out on standing up.
  void TurnHeadToCamera();
  /// The head's bone, found on first use; null for a model without one.
  clay::Transform* HeadBone();

  RestaurantType _currentRestaurantType = RestaurantType::西式;
  glm::vec3 _moveDelta{0};
  glm::vec3 _moveTargetPos{0};
  glm::vec3 _targetAngle{0};
  float _seatTurn = 0;  // degrees about y from the seat layout's facing to the chair's
  bool _isWalk = false;
  bool _isEnd = false;
  bool _isChangeShadow = false;
  bool _isPlayEatVoice = false;
  bool _isHeadAngry = false;
  int _headMaterial = -1;  // sub-mesh of the head renderer whose material is tinted
  bool _isSeated = false;
  clay::Ref<clay::Transform> _headBone;
  glm::quat _headPose{1, 0, 0, 0};  // the head's own turn before ours was added this frame
  bool _headTurned = false;
  float _headWeight = 0;  // 0 facing the table, 1 fully turned
  float _headTurn = 0;
  std::vector<clay::Tween> _waits;

 public:
  BOOST_DESCRIBE_CLASS(OrderCustomerControl, (clay::Component),
                       (CustomerName, CurrentSitIndex, CurrentAnimator, CurrentNavMeshAgent, ForkAnimator,
                        ChopsticksAnimator, IsServe, HeadMeshRender, HappyEffect, SadEffect, AngryEffect,
                        BackAngryEffect, RunInFireEffect, ShadowPoint, CustomerShadow, CurrentFinishDish,
                        CoinTargetPosInScene, _moveSpeed, _runSpeed, _distanceTarget),
                       (), ())
};

}  // namespace Pantrovia
