/*
 * Drives one customer from the walk to its chair, through bubbles, eating and paying, to the walk
 * out. Callers start each step; Update then watches for arrival and, by _isEnd, either seats the
 * customer or takes it off the floor. Sitting and standing up switch the nav agent, the seat
 * shift, the shadow and the head's turn together, so they must stay a matched pair. Bubbles and
 * pay labels are UI objects pinned over the head through ScenePin. Delayed steps go through Wait
 * where disabling the customer has to cancel them.
 */
#include "game/restaurant/customer/order_customer_control.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/food/food_item_method.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/customer/scene_pin.h"
#include "game/restaurant/economy/order_pay_money_manager.h"

namespace Pantrovia {

namespace {

const clay::Color kTint(OrderCustomerControl::kAngryTint.x, OrderCustomerControl::kAngryTint.y,
                        OrderCustomerControl::kAngryTint.z, OrderCustomerControl::kAngryTint.w);
constexpr const char* kSitSound = AudioKeys::Effect::CTXS13002;
constexpr const char* kBubbleSound = AudioKeys::Effect::CTXS13004;
constexpr const char* kPayHappyCoins = AudioKeys::Effect::CTXS13047;
constexpr float kWalkStartDelay = .02f;
constexpr float kShadowFollowSeconds = 4;
constexpr float kSeatShiftSeconds = .8f;
constexpr float kTurnSeconds = .3f;
// A chair pushed in close to the table may stand a few centimetres off the walkable floor: the walk then
// ends at the floor's nearest point, and the customer slides the rest of the way onto the seat. A walk
// ending farther off than this means a chair the floor does not reach.
constexpr float kSeatReach = .25f;
// Where a reaction's face sits beside its dish in the bubble, and how large.
constexpr glm::vec2 kFaceBadgeAt{28, -20};
constexpr float kFaceBadgeScale = .8f;
// A seated head turns half the way to the camera, never more than this, and looks up a little.
constexpr float kHeadTurnShare = .5f;
constexpr float kHeadTurnMost = 50;
constexpr float kHeadLookUp = 9;
constexpr float kHeadEaseSeconds = .6f;
// A bubble's tail points from just above the crown: the crown stands this far above the head's bone (the
// neck), in the model's metres; a model without a head bone is this tall from its feet.
constexpr float kCrownOverNeck = .56f;
constexpr float kModelHeight = 1.1f;
// A bubble pops up to this many times its template's size.
constexpr float kBubbleShown = 1.5f;

// The seat shift of each customer in the Japanese restaurant, where chairs are low cushions.
void SetActive(const clay::Ref<clay::Object>& o, bool on) {
  // Effects are optional on a customer: one that is not set is passed over.
  if (o) o->SetActive(on);
}

}  // namespace

// References already set are kept; only empty ones are looked up.
void OrderCustomerControl::Awake() {
  if (!CurrentAnimator) CurrentAnimator = GetObject().GetComponentInChildren<CustomerAnimator>(true);
  if (!CurrentNavMeshAgent) CurrentNavMeshAgent = GetObject().GetComponent<clay::NavMeshAgent>();
}

// ---- set-up ----

void OrderCustomerControl::InitCustomerData(RestaurantType type) {
  // Must run after CustomerName is set, since the seat shift is looked up by it, and before the
  // first walk, since Update measures arrival against _distanceTarget.
  _currentRestaurantType = type;
  _distanceTarget = .02f;
  _moveDelta = RestaurantProfile::Of(type).SeatShiftOf(CustomerName);
}

void OrderCustomerControl::OnSetShowData(std::shared_ptr<const FoodItem> item, OrderThinkControl* foodCtrl,
                                         OrderThinkControl* faceControl) {
  CurrentFoodItem = std::move(item);
  FoodThinkControl = foodCtrl;
  FaceThinkControl = faceControl;
  // Only the order bubble gets its dish picture here; the face bubble gets its own when the
  // reaction is shown.
  if (FoodThinkControl && CurrentFoodItem) FoodThinkControl->SetFoodImage(CurrentFoodItem->ItemSprite());
}

void OrderCustomerControl::OnSetObjPos(glm::vec3 pos, bool isBeside) {
  const SeatLayout* seat = SeatLayoutOf(int(CurrentSitIndex));
  // The table's offsets assume an unturned chair, so they are rotated by _seatTurn; call
  // FollowChair first. With a turn of 90 degrees, seat 2's offset (-.5, 0, 0) becomes (0, 0, .5).
  glm::vec3 beside =
      seat ? glm::angleAxis(glm::radians(_seatTurn), glm::vec3(0, 1, 0)) * seat->standBeside : glm::vec3(0);
  GetObject().GetTransform().SetPosition(isBeside ? pos + beside : pos);
}

void OrderCustomerControl::OnSetAngle(int index, bool isBesides) {
  // The angle is stored in either case, because a walking customer turns to it only when Update
  // seats it; one placed beside the chair takes it at once. Seat 1 with a _seatTurn of 10 gives
  // -90 + 10 = -80. An unknown seat keeps the earlier angle.
  if (const SeatLayout* seat = SeatLayoutOf(index)) _targetAngle = {0, seat->yaw + _seatTurn, 0};
  if (isBesides) GetObject().GetTransform().SetEulerAngles(_targetAngle);
}

void OrderCustomerControl::FollowChair(const clay::Transform& seat) {
  const SeatLayout* layout = SeatLayoutOf(int(CurrentSitIndex));
  if (!layout) return;
  glm::vec3 f = seat.Forward();
  float yaw = glm::degrees(std::atan2(f.x, f.z));
  // Stores how far the chair is turned from the layout's facing, wrapped to between -180 and 180.
  // For seat 4, laid out at 90, a chair facing -170 gives -260, which wraps to 100.
  _seatTurn = std::remainder(yaw - layout->yaw, 360.f);
}

// ---- movement ----

void OrderCustomerControl::Wait(float seconds, std::function<void()> action) {
  // Finished waits drop out as new ones are added.
  std::erase_if(_waits, [](const clay::Tween& t) { return !t.IsActive(); });
  // Kept in the list so that OnDisable can cancel it; a call made straight through DelayedCall is
  // not in that list.
  _waits.push_back(clay::DelayedCall(this, seconds, std::move(action)));
}

// PlaySit and the end of the way out switch the agent off, so each new walk has to enable it again
// before giving it a target.
void OrderCustomerControl::StartAgent(glm::vec3 target, float speed) {
  if (!CurrentNavMeshAgent) return;
  CurrentNavMeshAgent->SetEnabled(true);
  CurrentNavMeshAgent->speed = speed;
  CurrentNavMeshAgent->SetDestination(target);
}

// The target is kept in the member and read when the walk starts, so if another move is ordered
// within the short delay, the later target wins. Without beside the walk starts at once.
void OrderCustomerControl::SetCustomerMove(glm::vec3 target, bool beside, bool /*isRun*/) {
  _moveTargetPos = target;
  auto go = [this] {
    StartAgent(_moveTargetPos, _moveSpeed);
    PlayWalk();
  };
  if (beside)
    Wait(kWalkStartDelay, go);
  else
    go();
}

// Moves the agent only. Neither the walk animation nor _isWalk is touched, so arrival goes
// unnoticed unless PlayForceWalk, called by ForceStandUp, has set the flag.
void OrderCustomerControl::SetCustomerForceMove(glm::vec3 target) {
  _moveTargetPos = target;
  Wait(kWalkStartDelay, [this] { StartAgent(_moveTargetPos, _moveSpeed); });
}

// Voice, agent and animation start together after the delay. Reaching the target counts as leaving
// only when _isEnd is set, which PlayStandUp and ForceStandUp do; otherwise Update seats the
// customer there.
void OrderCustomerControl::SetCustomerRun(glm::vec3 target, float delayTime, bool isVoice) {
  _moveTargetPos = target;
  Wait(delayTime, [this, isVoice] {
    if (isVoice) PlayRunAwayEffect();
    StartAgent(_moveTargetPos, _runSpeed);
    PlayRunAway();
  });
}

// _isWalk is what makes Update test for arrival, so it is set even without an animator.
void OrderCustomerControl::PlayWalk() {
  _isWalk = true;
  if (CurrentAnimator) CurrentAnimator->PlayWalk();
}
void OrderCustomerControl::StopWalk() {
  _isWalk = false;
  if (CurrentAnimator) CurrentAnimator->StopWalk();
}
// Leaving the seated state lets the head ease back to its animated pose. The fire effect stays on
// after StopRunAway and is switched off in OnDisable.
void OrderCustomerControl::PlayRunAway() {
  _isSeated = false;
  SetActive(RunInFireEffect, true);
  _isWalk = true;
  if (CurrentAnimator) CurrentAnimator->PlayRunAway();
}
void OrderCustomerControl::StopRunAway() {
  _isWalk = false;
  if (CurrentAnimator) CurrentAnimator->StopRunAway();
}

void OrderCustomerControl::Update() {
  // The animation may leave the head alone this frame: take our turn of the last frame off first.
  if (_headTurned && _headBone) _headBone->SetLocalRotation(_headPose);
  // LateUpdate sets this again if it turns the head this frame.
  _headTurned = false;
  clay::Transform& t = GetObject().GetTransform();
  if (_isWalk) {
    float distance = glm::distance(t.Position(), _moveTargetPos);
    // Someone leaving only has to come within kLeaveArrival of the exit. This is tested before the
    // seating branch, which also requires _isEnd to be false, so a leaving customer cannot sit
    // down again.
    if (_isEnd && distance < kLeaveArrival) {
      StopWalk();
      if (CurrentNavMeshAgent) CurrentNavMeshAgent->SetEnabled(false);
      SetEnabled(false);
      // A customer whose order was taken lines up for the settlement; anyone else just goes.
      if (IsServe)
        CustomerFloor::Current().ShowServed(t);
      else
        GetObject().SetActive(false);
      return;
    }
    // The agent's remaining distance counts only once its path is ready. It catches a chair just
    // off the floor: standing .1 from the seat, the customer never gets within .02 of it, but the
    // agent's path runs out and it sits. At .3 it sits too, with a warning.
    bool walkedAllTheWay = CurrentNavMeshAgent && CurrentNavMeshAgent->Enabled() &&
                           !CurrentNavMeshAgent->PathPending() &&
                           CurrentNavMeshAgent->RemainingDistance() < _distanceTarget;
    if (!_isEnd && (distance < _distanceTarget || walkedAllTheWay)) {
      // Walking on would never bring it nearer: it sits, whatever is left between it and the chair. A
      // customer left walking at its table would never eat, pay or leave.
      if (distance >= kSeatReach)
        clay::LogWarning(
            "OrderCustomerControl: {} stopped {:.2f} m short of its chair: the chair stands off the "
            "walkable floor",
            CustomerMemberName(CustomerName), distance);
      // Stopping the walk clears _isWalk, so this seating runs once. The position is then set to
      // the exact seat point, which closes any gap left by the walk, and the body turns to the
      // angle kept by OnSetAngle.
      StopWalk();
      PlaySit();
      t.SetPosition(_moveTargetPos);
      clay::Tween::LocalRotate(t, _targetAngle, kTurnSeconds);
    }
  }
  if (_isChangeShadow && ShadowPoint && CustomerShadow) {
    // Only x and z follow the body; the shadow keeps its own height, so it stays on the floor
    // while the body drops onto the chair or rises from it.
    glm::vec3 p = ShadowPoint->Position();
    CustomerShadow->SetPosition({p.x, CustomerShadow->Position().y, p.z});
  }
}

// Runs after Update has taken off the last turn, so the new one is laid over the pose the head has
// this frame.
void OrderCustomerControl::LateUpdate() { TurnHeadToCamera(); }

void OrderCustomerControl::TurnHeadToCamera() {
  float step = clay::Clock::DeltaTime() / kHeadEaseSeconds;
  // The weight climbs to 1 in .6 seconds while seated and falls back as slowly afterwards, so the
  // head never snaps. A frame of .06 seconds moves it by .1.
  _headWeight = std::clamp(_headWeight + (_isSeated ? step : -step), 0.f, 1.f);
  _headTurn = 0;
  if (_headWeight <= 0) return;
  clay::Camera* camera = CustomerFloor::Current().GetMainCamera();
  if (!HeadBone() || !camera) return;
  // Brings the direction to the camera into the customer's own frame, where a yaw of 0 is straight
  // ahead.
  glm::vec3 toCamera =
      glm::inverse(GetTransform().Rotation()) * (camera->GetTransform().Position() - _headBone->Position());
  float yaw = glm::degrees(std::atan2(toCamera.x, toCamera.z));
  // Half the angle, then the limit, then the ease: a camera 60 degrees aside turns the head 30,
  // and one at 140 would give 70 but stops at 50.
  _headTurn = std::clamp(yaw * kHeadTurnShare, -kHeadTurnMost, kHeadTurnMost) * _headWeight;
  // Saved before turning so that the next Update can restore it. Without that, a head the
  // animation leaves alone would turn further every frame.
  _headPose = _headBone->LocalRotation();
  _headBone->SetLocalRotation(_headPose * clay::EulerToQuat({-kHeadLookUp * _headWeight, _headTurn, 0}));
  _headTurned = true;
}

// Found once and then kept; while it is missing, each call searches again. Null means the model
// has no such bone, and callers fall back to the model's height or do nothing.
clay::Transform* OrderCustomerControl::HeadBone() {
  if (!_headBone)
    if (clay::Object* head = GetObject().FindChild("Model/root/body/head")) _headBone = &head->GetTransform();
  return _headBone.Get();
}

void OrderCustomerControl::FollowShadowFor(float seconds, bool unscaled) {
  _isChangeShadow = true;
  clay::DelayedCall(
      this, seconds, [this] { _isChangeShadow = false; }, unscaled);
}

// ---- seat and leaving ----

void OrderCustomerControl::PlaySit() {
  FollowShadowFor(kShadowFollowSeconds);
  clay::DelayedCall(this, .52f, [] { AudioPlayManager::PlayEffectSound(kSitSound); });
  // Body and shadow are shifted by opposite amounts. PlayStandUp applies the same shifts with the
  // signs swapped, so one sit and one stand-up cancel out; change both methods together.
  if (CustomerShadow) clay::Tween::BlendableMove(*CustomerShadow, -_moveDelta, kSeatShiftSeconds);
  clay::Tween::BlendableMove(GetObject().GetTransform(), _moveDelta, kSeatShiftSeconds);
  if (CurrentAnimator) CurrentAnimator->PlaySit();
  // A seated customer must not be steered any more; StartAgent enables the agent for the next
  // walk.
  if (CurrentNavMeshAgent) CurrentNavMeshAgent->SetEnabled(false);
  _isSeated = true;
  // Comes last, when the seated flag is set and the sitting animation has begun.
  SitAcion();
}

// Returns the clip's length so the caller can time what follows. With isSpeacialStandUp the
// customer only gets up, and the caller must send it on its way.
float OrderCustomerControl::PlayStandUp(bool isSpeacialStandUp) {
  _isSeated = false;
  _isChangeShadow = true;
  HideAllToolObj();
  if (CurrentAnimator) CurrentAnimator->PlayStandUp();
  // From here on the next arrival is the exit, not a chair.
  _isEnd = true;
  float length = CustomerStandUpSeconds(CustomerName);
  // The shift back ends before the clip does: for a clip of 2 seconds it takes 1.6, so the
  // customer is clear of the chair before it walks.
  if (CustomerShadow) clay::Tween::BlendableMove(*CustomerShadow, _moveDelta, .8f * length);
  clay::Tween::BlendableMove(GetObject().GetTransform(), -_moveDelta, .8f * length);
  clay::DelayedCall(
      this, length, [this] { _isChangeShadow = false; }, true);
  if (!isSpeacialStandUp) {
    if (auto end = CustomerFloor::Current().GetEndPoint()) {
      _moveTargetPos = *end;
      // The walk waits for the whole clip. With a missing clip the length is 0 and the wait has no
      // time to run. The area mask changes only now, just before the path out is requested.
      Wait(length, [this] {
        if (CurrentNavMeshAgent) CurrentNavMeshAgent->areaMask = kLeaveAreaMask;
        SetCustomerMove(_moveTargetPos, false, false);
      });
    } else {
      clay::LogError("OrderCustomerControl: {} has no way out; the customer flow sets the end point",
                     CustomerMemberName(CustomerName));
    }
  }
  return length;
}

// Gets the customer off its chair without the stand-up clip or the shift back, and clears its
// dish. It does not start the agent: a move such as SetCustomerForceMove has to give the target.
void OrderCustomerControl::ForceStandUp() {
  _isSeated = false;
  HideAllToolObj();
  _isEnd = true;
  DestroyServedDish();
  FollowShadowFor(kShadowFollowSeconds);
  PlayForceWalk();
}

void OrderCustomerControl::PlayForceWalk() {
  _isWalk = true;
  if (!CurrentAnimator) return;
  CurrentAnimator->PlayWalk();
  CurrentAnimator->PlayForceWalk();
}

void OrderCustomerControl::Utensil(clay::Animator* utensil, bool on) {
  if (utensil) utensil->GetObject().SetActive(on);
}

void OrderCustomerControl::HideAllToolObj() {
  Utensil(ForkAnimator.Get(), false);
  Utensil(ChopsticksAnimator.Get(), false);
}

// The drink is reached through the dish, so it goes first. Clearing the reference makes a second
// call harmless, which matters because leaving and disabling both come through here.
void OrderCustomerControl::DestroyServedDish() {
  if (!CurrentFinishDish) return;
  if (CurrentFinishDish->Drink) clay::Object::Destroy(&CurrentFinishDish->Drink->GetObject());
  clay::Object::Destroy(&CurrentFinishDish->GetObject());
  CurrentFinishDish = nullptr;
}

void OrderCustomerControl::DestoryDishContainer() {
  Wait(.5f, [this] {
    if (!CurrentFinishDish) return;
    auto tpl = ResourcesLoader::LoadDishContainer(CustomerFloor::Current().GetRestaurantType(),
                                                  CurrentFinishDish->DishContainerType);
    clay::Transform* parent = CurrentFinishDish->GetObject().GetTransform().Parent();
    clay::Object* empty = tpl ? Utility::InstantiateGO(tpl.get(), parent, true, false) : nullptr;
    DestroyServedDish();
    if (!empty) return;
    empty->SetActive(true);
    clay::Object::Destroy(empty, 1.5f);
  });
}

// ---- bubbles and reactions ----

void OrderCustomerControl::PinOverHead(clay::Object& picture, glm::vec2 tip) {
  // Offsets are in the model's metres and must grow with the customer: at a scale of 2 the crown
  // is 1.12 above the neck. The tip is the point of the picture that lands there.
  float scale = GetTransform().LossyScale().y;
  if (clay::Transform* head = HeadBone())
    ScenePin::Pin(picture, head, {0, kCrownOverNeck * scale, 0}, tip);
  else
    ScenePin::Pin(picture, &GetTransform(), {0, kModelHeight * scale, 0}, tip);
}

// Needs the pin that PinOverHead adds, so it is called after it; without a pin it does nothing.
// The grown size is handed over because the picture itself may be scaled to 0 while it pops up.
void OrderCustomerControl::SpreadBubble(clay::Object& picture, glm::vec3 grown) {
  if (auto* pin = picture.GetComponent<ScenePin>()) {
    pin->spread = true;
    pin->grownScale = grown;
    pin->Place();
  }
}

// Returns false and leaves both points untouched when the model has no head bone.
bool OrderCustomerControl::HeadPoints(glm::vec3& neck, glm::vec3& crown) {
  clay::Transform* head = HeadBone();
  if (!head) return false;
  neck = head->Position();
  crown = neck + glm::vec3(0, kCrownOverNeck * GetTransform().LossyScale().y, 0);
  return true;
}

// The same crown point that PinOverHead uses, converted once to UI coordinates instead of being
// followed.
glm::vec3 OrderCustomerControl::BubblePoint() {
  float scale = GetTransform().LossyScale().y;
  clay::Transform* head = HeadBone();
  glm::vec3 crown = head ? head->Position() + glm::vec3(0, kCrownOverNeck * scale, 0)
                         : GetTransform().Position() + glm::vec3(0, kModelHeight * scale, 0);
  return CustomerFloor::Current().SceneToUI(crown);
}

glm::vec3 OrderCustomerControl::OnSetThinkPos() {
  const CustomerFloor& floor = CustomerFloor::Current();
  const SeatLayout* seat = SeatLayoutOf(int(CurrentSitIndex));
  if (!FoodThinkControl) return glm::vec3(1);
  clay::Transform& food = FoodThinkControl->GetObject().GetTransform();
  // The flip comes before the scale is read below, so the grown size and the face bubble take it
  // over. For seats 2 and 4 the order bubble grows to (-1.5, 1.5, 1.5).
  if (seat && seat->mirrored) food.SetLocalScale({-1, 1, 1});
  PinOverHead(FoodThinkControl->GetObject(), ScenePin::TailOf(FoodThinkControl->GetObject()));
  SpreadBubble(FoodThinkControl->GetObject(), food.LocalScale() * kBubbleShown);
  if (FaceThinkControl) {
    clay::Transform& face = FaceThinkControl->GetObject().GetTransform();
    face.SetLocalScale(food.LocalScale());
    if (clay::Transform* root = floor.GetUIRoot()) face.GetObject().SetParent(&root->GetObject(), true);
    PinOverHead(FaceThinkControl->GetObject(), ScenePin::TailOf(FaceThinkControl->GetObject()));
  }
  return food.LocalScale();
}

// Leaves the bubble active but at scale 0, and returns the size it should grow to; the growing is
// up to the caller. The scale has to be read by OnSetThinkPos before it is zeroed.
glm::vec3 OrderCustomerControl::ShowFoodThinkCtrl() {
  AudioPlayManager::PlayEffectSound(kBubbleSound);
  glm::vec3 scale = OnSetThinkPos();
  if (!FoodThinkControl) return scale * kBubbleShown;
  FoodThinkControl->GetObject().GetTransform().SetLocalScale(glm::vec3(0));
  FoodThinkControl->GetObject().SetActive(true);
  return scale * kBubbleShown;
}

void OrderCustomerControl::HideFoodThinkCtrl() {
  if (FoodThinkControl) clay::Object::Destroy(&FoodThinkControl->GetObject());
  FoodThinkControl = nullptr;
}

void OrderCustomerControl::ShowFoodReactionWithFace() {
  if (!FaceThinkControl) return;
  OrderThinkControl* bubble = FaceThinkControl.Get();
  if (CurrentFoodItem) bubble->SetTempImage(CurrentFoodItem->ItemSprite());
  clay::Transform& t = bubble->GetObject().GetTransform();
  // The camera has moved since the order was taken: the bubble stands on the customer as it is seen now.
  PinOverHead(bubble->GetObject(), ScenePin::TailOf(bubble->GetObject()));
  // Both template sizes, the bubble's and the face's, are read before they are set to 0 for the
  // pop; read later, they would be lost.
  glm::vec3 bubbleScale = t.LocalScale();
  SpreadBubble(bubble->GetObject(), bubbleScale * kBubbleShown);
  glm::vec3 faceScale(1);
  clay::Ref<clay::Transform> icon;
  if (bubble->IconImage) {
    icon = &bubble->IconImage->GetObject().GetTransform();
    faceScale = icon->LocalScale();
    // Beside the dish the face is a badge at the bubble's lower right, so both read at once; alone (a
    // waiting table's face) it fills the bubble.
    if (bubble->TempImage && bubble->TempImage->Enabled()) {
      if (auto* rect = dynamic_cast<clay::RectTransform*>(icon.Get()))
        rect->SetAnchoredPosition(kFaceBadgeAt);
      // With a template size of 1 the badge pops to 1.04 and settles at .8.
      faceScale *= kFaceBadgeScale;
    }
    icon->SetLocalScale(glm::vec3(0));
  }
  t.SetLocalScale(glm::vec3(0));
  bubble->GetObject().SetActive(true);
  clay::Tween::Scale(t, bubbleScale * kBubbleShown, .3f).SetOwner(this).OnComplete([this, icon, faceScale] {
    // A bubble without a face icon skips the pop and goes straight to hiding.
    if (!icon) {
      HideFoodReactionWithFace();
      return;
    }
    clay::Tween::Scale(*icon, faceScale * 1.3f, .15f)
        .SetDelay(.3f)
        .SetEase(clay::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this, icon, faceScale] {
          if (!icon) return;
          clay::Tween::Scale(*icon, faceScale, .05f)
              .SetEase(clay::Ease::Linear)
              .SetOwner(this)
              .OnComplete([this] { HideFoodReactionWithFace(); });
        });
  });
}

// The member is cleared at once although the bubble stays visible for another 1.3 seconds, so a
// second call does nothing and PinPayLabel no longer finds the bubble. The tween holds its own
// reference and is not owned by the customer.
void OrderCustomerControl::HideFoodReactionWithFace() {
  if (!FaceThinkControl) return;
  clay::Ref<OrderThinkControl> bubble = FaceThinkControl;
  clay::Tween::Scale(bubble->GetObject().GetTransform(), 0, .3f).SetDelay(1).OnComplete([bubble] {
    if (bubble) clay::Object::Destroy(&bubble->GetObject());
  });
  FaceThinkControl = nullptr;
}

// Anger has two sources: bad food shows the sad effect, while waiting too long shows the angry
// one, front or back by seat. A customer that is not laughing gets only a log line.
void OrderCustomerControl::ShowEffect(ThinkFaceState state, bool isOverTime) {
  switch (state) {
    case ThinkFaceState::大笑:
      SetActive(HappyEffect, true);
      break;
    case ThinkFaceState::不笑:
      clay::LogInfo("普通吃，无表现");
      break;
    case ThinkFaceState::生气:
      if (!isOverTime)
        SetActive(SadEffect, true);
      else if (CurrentSitIndex == CustomerSitIndex::座位3 || CurrentSitIndex == CustomerSitIndex::座位4)
        SetActive(BackAngryEffect, true);  // seats 3 and 4 show the camera their backs
      else
        SetActive(AngryEffect, true);
      break;
  }
}

void OrderCustomerControl::HideEffect(ThinkFaceState state, bool isOverTime) {
  switch (state) {
    case ThinkFaceState::大笑:
      SetActive(HappyEffect, false);
      break;
    case ThinkFaceState::不笑:
      clay::LogInfo("普通吃，无表现");
      break;
    case ThinkFaceState::生气:
      if (!isOverTime) {
        SetActive(SadEffect, false);
      } else {
        // Both angry effects go off, so hiding does not depend on which seat the effect was shown
        // for.
        SetActive(AngryEffect, false);
        SetActive(BackAngryEffect, false);
      }
      break;
  }
}

// White stands for an unflushed head, and is also the answer when no head material has been found.
glm::vec4 OrderCustomerControl::HeadColor() const {
  if (_headMaterial < 0 || !HeadMeshRender) return glm::vec4(1);
  return HeadMeshRender->GetMaterial(_headMaterial).GetColor("_Color");
}

void OrderCustomerControl::ShowHeadAngry(float duraTime) {
  // A customer flushes at most once: later calls leave the head as it is.
  if (_isHeadAngry) return;
  // Set before the search, so a model without a matching material reports the error once and is
  // not searched again.
  _isHeadAngry = true;
  if (HeadMeshRender) {
    for (int i = 0; i < HeadMeshRender->MaterialCount(); ++i) {
      // Names are read from the shared materials, which needs no copy of them. A name with 脸
      // (face) or 头 (head) matches, but 头发 (hair) is ruled out although it contains 头.
      auto shared = HeadMeshRender->SharedMaterial(i);
      if (!shared) continue;
      const std::string& name = shared->Name();
      bool face = name.find("脸") != std::string::npos;
      bool head = name.find("头") != std::string::npos && name.find("头发") == std::string::npos;
      if (face || head) _headMaterial = i;  // the last match wins
    }
    // Reading each material makes it this customer's own copy.
    for (int i = 0; i < HeadMeshRender->MaterialCount(); ++i) HeadMeshRender->GetMaterial(i);
  }
  if (_headMaterial < 0) {
    clay::LogError("头材质出错!!!!");
    return;
  }
  // The renderer and index are captured by value, and the renderer is checked at each step, since
  // it may be gone before the fade ends.
  clay::Ref<clay::SkinnedMeshRenderer> head = HeadMeshRender;
  int index = _headMaterial;
  clay::Tween::ToColor(
      this, [] { return clay::Color(1, 1, 1, 1); },
      [head, index](clay::Color c) {
        if (head) head->GetMaterial(index).SetColor("_Color", glm::vec4(c.r, c.g, c.b, c.a));
      },
      kTint, duraTime)
      .SetEase(clay::Ease::Linear);
}

// Does nothing for a head that never flushed. It fades from the full tint, not from the present
// colour, and leaves _isHeadAngry set, so the customer will not flush again.
void OrderCustomerControl::HideHeadAngry(float duraTime) {
  if (_headMaterial < 0 || !HeadMeshRender) return;
  clay::Ref<clay::SkinnedMeshRenderer> head = HeadMeshRender;
  int index = _headMaterial;
  clay::Tween::ToColor(
      this, [] { return kTint; },
      [head, index](clay::Color c) {
        if (head) head->GetMaterial(index).SetColor("_Color", glm::vec4(c.r, c.g, c.b, c.a));
      },
      clay::Color(1, 1, 1, 1), duraTime)
      .SetEase(clay::Ease::Linear);
}

// ---- seated animation and sound ----

void OrderCustomerControl::PlaySitIdle() {
  if (CurrentAnimator) CurrentAnimator->PlaySitIdle();
}
void OrderCustomerControl::PlaySitThink() {
  if (CurrentAnimator) CurrentAnimator->PlaySitThink();
}
void OrderCustomerControl::PlaySitTalk() {
  if (CurrentAnimator) CurrentAnimator->PlaySitTalk();
}
// The flag decides only about the voice; the animation plays either way.
void OrderCustomerControl::PlaySitAngry(bool isPlaySitAngry) {
  if (isPlaySitAngry) PlaySitAngryVoice();
  if (CurrentAnimator) CurrentAnimator->PlaySitAngry();
}
void OrderCustomerControl::StopSitAngry() {
  if (CurrentAnimator) CurrentAnimator->StopSitAngry();
}

// Plays the sound picked by the member pointer. With a flag it plays for the first call only; an
// unknown customer returns 0 and leaves the flag unset.
float OrderCustomerControl::PlayOwnSound(const char* const CustomerSounds::*which, bool* onceFlag) {
  const CustomerSounds* sounds = SoundsOf(CustomerName);
  if (!sounds) return 0;
  if (onceFlag) {
    if (*onceFlag) return 0;
    *onceFlag = true;
  }
  return AudioPlayManager::PlayEffectSound(sounds->*which);
}

float OrderCustomerControl::PlaySitAngryVoice() { return PlayOwnSound(&CustomerSounds::sitAngry); }
// Both ways of eating call this, and the shared flag keeps the voice to one time.
float OrderCustomerControl::PlayEatVoice() { return PlayOwnSound(&CustomerSounds::eat, &_isPlayEatVoice); }

float OrderCustomerControl::PlayPayMoneyVoice(CustomerPayMoneyType type) {
  switch (type) {
    case CustomerPayMoneyType::开心付钱:
      return PlayOwnSound(&CustomerSounds::payHappy);
    case CustomerPayMoneyType::难吃付钱:
      return PlayOwnSound(&CustomerSounds::payUnpalatable);
    case CustomerPayMoneyType::生气付钱:
      return PlayOwnSound(&CustomerSounds::payAngry);
  }
  return 0;
}

void OrderCustomerControl::PlayRunAwayEffect() {
  if (const CustomerSounds* sounds = SoundsOf(CustomerName))
    AudioPlayManager::PlayEffectSound(sounds->runAway, 0, 1);
}

// A bowl (碗) means chopsticks, any other container a fork. StopEat makes the same choice from the
// same dish, so it must be called while the dish is still there.
void OrderCustomerControl::PlayEat(bool /*isOnce*/) {
  if (!CurrentFinishDish) return;
  if (CurrentFinishDish->DishContainerType == Cook::ContainerType::碗)
    PlaySitEatWithChopsticks();
  else
    PlaySitEatWithFork();
}

void OrderCustomerControl::StopEat() {
  if (!CurrentFinishDish) return;
  if (CurrentFinishDish->DishContainerType == Cook::ContainerType::碗)
    StopSitEatWithChopsticks();
  else
    StopSitEatWithFork();
}

// A hidden utensil gets no trigger, so the eating methods switch it on first.
void OrderCustomerControl::UtensilTrigger(clay::Animator* utensil, const char* trigger) {
  if (utensil && utensil->GetObject().ActiveSelf()) utensil->SetTrigger(trigger);
}

void OrderCustomerControl::PlaySitEatWithFork() {
  PlayEatVoice();
  // Off and on again restarts the utensils' animator from its first state.
  Utensil(ForkAnimator.Get(), false);
  Utensil(ForkAnimator.Get(), true);
  UtensilTrigger(ForkAnimator.Get(), "坐着刀叉进食");
  if (CurrentAnimator) CurrentAnimator->PlaySitEatWithFork();
}

void OrderCustomerControl::PlaySitEatWithChopsticks() {
  PlayEatVoice();
  Utensil(ChopsticksAnimator.Get(), false);
  Utensil(ChopsticksAnimator.Get(), true);
  UtensilTrigger(ChopsticksAnimator.Get(), "坐着筷勺进食");
  if (CurrentAnimator) CurrentAnimator->PlaySitEatWithChopsticks();
}

// The utensils stay in view after eating; paying or standing up puts them away through
// HideAllToolObj.
void OrderCustomerControl::StopSitEatWithFork() {
  UtensilTrigger(ForkAnimator.Get(), "结束刀叉进食");
  if (CurrentAnimator) CurrentAnimator->StopSitEatWithFork();
}

void OrderCustomerControl::StopSitEatWithChopsticks() {
  UtensilTrigger(ChopsticksAnimator.Get(), "结束筷勺进食");
  if (CurrentAnimator) CurrentAnimator->StopSitEatWithChopsticks();
}

void OrderCustomerControl::PlaySitPayHappy() {
  AudioPlayManager::PlayEffectSound(kPayHappyCoins, 1, true);
  PlayPayMoneyVoice(CustomerPayMoneyType::开心付钱);
  HideAllToolObj();
  if (CurrentAnimator) CurrentAnimator->PlaySitPayHappy();
}

// The one way of paying that has no voice.
void OrderCustomerControl::PlaySitPayNormal() {
  HideAllToolObj();
  if (CurrentAnimator) CurrentAnimator->PlaySitPayNormal();
}

void OrderCustomerControl::PlaySitPayUnpalatable() {
  PlayPayMoneyVoice(CustomerPayMoneyType::难吃付钱);
  HideAllToolObj();
  if (CurrentAnimator) CurrentAnimator->PlaySitPayUnpalatable();
}

void OrderCustomerControl::PlaySitPayAngry() {
  PlayPayMoneyVoice(CustomerPayMoneyType::生气付钱);
  HideAllToolObj();
  if (CurrentAnimator) CurrentAnimator->PlaySitPayAngry();
}

// ---- payment ----

int OrderCustomerControl::OnGetPayMoneyCount(bool isOverTime) const {
  // The score is read from the dish itself, so ask for the amount before the dish is cleared;
  // without a dish it counts as 0, as does the price without an ordered item.
  float score = CurrentFinishDish ? CurrentFinishDish->Score : 0;
  int price = CurrentFoodItem ? CurrentFoodItem->ItemSailPrice : 0;
  return FoodItemMethod::OnTakeEndSailPrice(isOverTime, score, price);
}

glm::vec3 OrderCustomerControl::OnGetPayMoneyPos() { return BubblePoint(); }

// Stands the pay label on the head, or on top of the reaction bubble while FaceThinkControl is
// set. Call it before the bubble starts to hide, because hiding clears that reference.
void OrderCustomerControl::PinPayLabel(OrderPayMoneyManager& pay) {
  OrderPayMoneyControl* label = pay.LabelOf(CustomerName);
  if (!label) return;
  auto* rect = dynamic_cast<clay::RectTransform*>(&label->GetObject().GetTransform());
  // The label stands on the head, its foot's middle on the crown; over the reaction bubble while it
  // shows, on the bubble's top.
  glm::vec2 foot = rect ? glm::vec2(rect->GetRect().Center().x, rect->GetRect().y) : glm::vec2(0);
  PinOverHead(label->GetObject(), foot);
  auto* pin = label->GetObject().GetComponent<ScenePin>();
  auto* bubble =
      FaceThinkControl ? dynamic_cast<clay::RectTransform*>(&FaceThinkControl->GetTransform()) : nullptr;
  if (!pin || !bubble) return;
  pin->Follow = bubble->GetObject().GetComponent<ScenePin>();
  // The bubble's height above its tail, in its unscaled units, then raised to the shown size: a
  // top edge at 80 and a tail at -40 give 120, so the label rises 180.
  float top = bubble->GetRect().Max().y - ScenePin::TailOf(bubble->GetObject()).y;
  pin->rise.y = top * kBubbleShown;
  pin->Place();
}

// Cancels the waits still pending, so no delayed walk or dish swap fires on a disabled customer,
// then removes the fire effect and any dish left on the table.
void OrderCustomerControl::OnDisable() {
  for (auto& w : _waits)
    if (w.IsActive()) w.Kill();
  _waits.clear();
  SetActive(RunInFireEffect, false);
  DestroyServedDish();
}

}  // namespace Pantrovia
