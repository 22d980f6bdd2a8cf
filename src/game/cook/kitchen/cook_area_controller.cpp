/*
 * Moves one camera along a row of stations and close to the one being worked at, and turns finger
 * movement into those moves. CookAreaDragController reads the pointer each frame; a swipe first
 * reports its beginning, which drops the current focus, then its sideways delta, which picks the
 * neighbouring station. Swipes to a neighbour, taps and cooking steps meet in FocusOnCookPlace,
 * which chooses between a row point and a close view. _targetMoveToPlace, the no-interrupt flag
 * and IsDragable are shared by these paths and must be reset whenever a move ends or is killed.
 */
#include "game/cook/kitchen/cook_area_controller.h"

#include <limits>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cooker_drawer.h"
#include "game/cook/kitchen/kitchen_camera.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kWokenMoveDuration = 0.25f;
// Before the camera has stood at any row point, a swipe goes to one of the two middle stations.
constexpr int kFirstLeftSwipePoint = 4, kFirstRightSwipePoint = 3;
// Presses on dragged tools (4), step gestures (16) and layer 31 belong to them, not to the row.
constexpr uint32_t kOwnTouchLayers = (1u << 4) | (1u << 16) | (1u << 31);
constexpr float kPressRayLength = 100;
constexpr float kNearestLimit = 1000;
}  // namespace

// ---- the area ----

void CookAreaController::StartChooseCooker() {
  // Only a working station is worth returning to, so any other focus leaves the earlier remembered
  // one as it was.
  if (CurrentFocusPlace && CurrentFocusPlace->CurrentState == CookPlaceState::正在工作)
    _lastFocusPlace = CurrentFocusPlace;
  for (auto& place : CookPlaceList)
    if (place) {
      place->HidePutMark();
      place->SetCameraFocus(false);
    }
}

void CookAreaController::StopChooseCooker(bool isBackToLastCookPlace) {
  for (size_t i = 2; i < CookPlaceList.size(); ++i)
    if (CookPlaceList[i]) CookPlaceList[i]->ShowPutMark();
  // The remembered station is dropped afterwards whether or not the camera goes back, so one
  // chooser session cannot steer the next.
  if (isBackToLastCookPlace && _lastFocusPlace) FocusOnCookPlace(_lastFocusPlace.Get(), false, nullptr, true);
  _lastFocusPlace = nullptr;
  for (size_t i = 2; i < CookPlaceList.size(); ++i)
    if (CookPlaceList[i]) CookPlaceList[i]->HideHintCooker();
}

void CookAreaController::OnChooseCookerType(Pantrovia::CookerType cookerType) {
  // Cooker stations follow the two fixed ones, so a cooker type of value 1 gives row index 3.
  int index = int(cookerType) + 2;
  if (_dragController && index < int(CookPlaceList.size())) {
    // The index changes on arrival, not on request, so a killed move leaves the last point
    // reached.
    _dragController->SetPoint(index, 0.5f, clay::Owned(this, [this, index] { _currentPlaceIndex = index; }));
  }
  RefrehCookerHint(nullptr, CookTypeFor(cookerType));
  // The camera now stands at a row point, so no station counts as seen close up.
  CurrentFocusPlace = nullptr;
}

void CookAreaController::RefrehCookerHint(clay::Object* cooker, Pantrovia::CookType ct) {
  for (size_t i = 2; i < CookPlaceList.size(); ++i)
    if (CookPlaceList[i]) CookPlaceList[i]->CheckAndShowPutEffect(cooker, ct);
}

void CookAreaController::DropCooker() {
  // Stations at work are passed over and keep whatever hint they show.
  for (size_t i = 2; i < CookPlaceList.size(); ++i)
    if (CookPlaceList[i] && CookPlaceList[i]->CurrentState != CookPlaceState::正在工作)
      CookPlaceList[i]->HideHintCooker();
}

void CookAreaController::Awake() {
  Singleton<CookAreaController>::Awake();
  _dragController = GetComponent<CookAreaDragController>();
  if (_dragController) {
    _dragController->SetBeginDragCallback({this, &CookAreaController::OnBeginDragCookArea});
  }
  // Replaces the header's default of 0.2 and any value set before waking.
  MoveDuration = kWokenMoveDuration;
}

void CookAreaController::Start() {
  for (auto& place : CookPlaceList)
    if (place) place->SetClickCallback({this, &CookAreaController::OnCookPlaceClicked});
}

void CookAreaController::Init() {
  if (!_dragController) return;
  _dragController->Init(clay::Owned(this, [this](float delta) { OnDragDistance(delta); }));
}

int CookAreaController::IndexOf(const CookPlaceBase* cp) const {
  for (size_t i = 0; i < CookPlaceList.size(); ++i)
    if (CookPlaceList[i].Get() == cp) return int(i);
  return -1;
}

void CookAreaController::AllowSwipe() {
  // Moves can finish after StopWork; the work flag keeps their callbacks from switching swiping
  // back on.
  if (_dragController && _isStartWork) _dragController->IsDragable = true;
}

void CookAreaController::StartWork(bool isDragable) {
  _isStartWork = true;
  for (auto& place : CookPlaceList)
    if (place) place->ShowPutMark();
  if (!_dragController) return;
  // This call also sets IsDragable to true, so it must come before a caller that wants swiping
  // held off clears it.
  _dragController->SetWorkingState(true);
  if (isDragable) _dragController->IsDragable = true;
}

void CookAreaController::StopWork(bool isFroceShowCollider) {
  _isStartWork = false;
  for (auto& place : CookPlaceList)
    if (place) {
      place->SetCollider(true, isFroceShowCollider);
      place->HidePutMark();
    }
  // Kills the running camera move, which is why the two move fields are reset right after it.
  if (_dragController) _dragController->SetWorkingState(false);
  // The camera's moves were killed with the work: no move is under way any more.
  _targetMoveToPlace = nullptr;
  _isMovingToPointCannotBeInterrupt = false;
}

// Three outcomes: a station not at work is shown from its row point, a working one becomes the
// focus and gets a close move, and one already seen close up answers at once. Starting to cook
// comes first, so the station is marked as used even when the camera request is then refused.
void CookAreaController::FocusOnCookPlace(CookPlaceBase* cp, bool isStartCook, clay::OwnedCallback<> callback,
                                          bool canBeInterrupt) {
  if (!cp) return;
  if (isStartCook) {
    StartWork(false);
    cp->SetUsing();
  }
  // A protected move is under way: the new request is dropped, not queued, and its callback is not
  // called.
  if (_isMovingToPointCannotBeInterrupt) return;
  _isMovingToPointCannotBeInterrupt = !canBeInterrupt;

  bool movingThere = _targetMoveToPlace.Get() == cp;
  // A repeated request for the same target joins the running move instead of killing and
  // restarting it.
  if (!movingThere) {
    KitchenCamera::Kill();
    // A killed move never arrives: forget where it was going, or the next request to that station would
    // wait for it for ever.
    _targetMoveToPlace = nullptr;
  }
  // StartWork may just have enabled swiping. It is off from here until a branch below or the
  // arrival of a close move allows it again.
  if (_dragController) _dragController->IsDragable = false;

  if (cp != CurrentFocusPlace.Get()) {
    // The station being left must accept taps again and lose its close-up state before another
    // takes the focus.
    if (auto* focused = CurrentFocusPlace.Get()) {
      focused->SetCollider(true, false);
      focused->SetCameraFocus(false);
    }
    if (cp->CurrentState != CookPlaceState::正在工作) {
      // Swiping is allowed before the row move arrives, so the player can swipe on; OnDragDistance
      // still refuses while the move is protected.
      AllowSwipe();
      if (!movingThere && _dragController) {
        int index = IndexOf(cp);
        _targetMoveToPlace = cp;
        _dragController->SetPoint(index, MoveDuration, clay::Owned(this, [this, index, callback] {
                                    _currentPlaceIndex = index;
                                    _isMovingToPointCannotBeInterrupt = false;
                                    _targetMoveToPlace = nullptr;
                                    if (callback) callback();
                                  }));
      }
      // A station that is not working does not become the focus. Leaving it set would make the
      // next request treat a row view as a close one.
      CurrentFocusPlace = nullptr;
      return;
    }
    CurrentFocusPlace = cp;
    // The focused station gives up its own collider while the camera is close; leaving the focus
    // gives it back.
    cp->SetCollider(false, false);
    CloseMove(std::move(callback));
    return;
  }
  // The camera already stands here, so the arrival work is done directly: no tween will run to
  // release the flag or call back.
  if (cp->IsCameraFocus()) {
    AllowSwipe();
    if (cp->CurrentState != CookPlaceState::正在工作) CurrentFocusPlace = nullptr;
    _currentPlaceIndex = IndexOf(cp);
    _isMovingToPointCannotBeInterrupt = false;
    if (callback) callback();
    return;
  }
  // The focus is right but the camera is not close yet, for instance because an earlier move was
  // killed, so the close move is started or joined.
  CloseMove(std::move(callback));
}

void CookAreaController::CloseMove(clay::OwnedCallback<> callback) {
  CookPlaceBase* cp = CurrentFocusPlace.Get();
  if (!cp) return;
  // A Ref, not the raw pointer, goes into the arrival callback, which can then tell that the
  // station has gone.
  clay::Ref<CookPlaceBase> place(cp);
  // A move already heading here is not started twice; the second caller still gets its own delayed
  // callback below.
  if (_targetMoveToPlace.Get() != cp) {
    // A station without a camera point is framed from its own transform.
    clay::Transform& point = cp->CameraPoint ? *cp->CameraPoint : cp->GetTransform();
    _targetMoveToPlace = cp;
    KitchenCamera::Pose at =
        KitchenCamera::FramedForScreen(point.Position(), point.Rotation(), cp->GetTransform().Position(),
                                       cp->NarrowScreenZoom, cp->NarrowScreenLift);
    KitchenCamera::MoveToPoint(at.position, at.rotation, MoveDuration, clay::Owned(this, [this, place] {
                                 if (!place) return;
                                 AllowSwipe();
                                 // A swipe or another request may have changed the focus during
                                 // the move, so only a station that still holds it is marked as
                                 // seen close up.
                                 if (CurrentFocusPlace.Get() == place.Get()) place->SetCameraFocus(true);
                                 _currentPlaceIndex = IndexOf(place.Get());
                                 _targetMoveToPlace = nullptr;
                               }));
  } else {
    AllowSwipe();
  }
  // The caller hears of the arrival after the move's time, even if the camera tween was killed meanwhile.
  clay::DelayedCall(this, MoveDuration, [this, callback] {
    // Released by the timer and not by the tween, since a killed tween would otherwise leave every
    // later request refused.
    _isMovingToPointCannotBeInterrupt = false;
    if (callback) callback();
  });
}

// Goes to the first station of this type in row order. If there is none, nothing moves and the
// callback is not called.
void CookAreaController::FocusOnCookPlaceByType(Pantrovia::CookType ct, clay::OwnedCallback<> callback,
                                                bool canBeInterrupt) {
  for (auto& place : CookPlaceList)
    if (place && place->CookPlaceCookType == ct) {
      FocusOnCookPlace(place.Get(), false, std::move(callback), canBeInterrupt);
      return;
    }
}

CookPlaceBase* CookAreaController::FindAvailableCookPlace(Pantrovia::CookType ct) const {
  CookPlaceBase* taken = nullptr;
  for (auto& ref : CookPlaceList) {
    CookPlaceBase* place = ref.Get();
    if (!place || place->CookPlaceCookType != ct || place->CurrentState != CookPlaceState::可用) continue;
    // A lower CookerLevel is the better grade. With levels 3, 1 and 1 the first is taken, the
    // second replaces it because 1 < 3, and the third does not because 1 < 1 is false. If either
    // station compared has no cooker, the earlier one stays.
    if (!taken)
      taken = place;
    else if (taken->Cooker && place->Cooker && place->Cooker->CookerLevel < taken->Cooker->CookerLevel)
      taken = place;  // a better grade; ties keep the earlier station
  }
  return taken;
}

std::vector<CookPlaceBase*> CookAreaController::FindEmptyCookPlace(Pantrovia::CookType ct) const {
  std::vector<CookPlaceBase*> out;
  for (auto& place : CookPlaceList)
    if (place && place->CookPlaceCookType == ct && place->CurrentState == CookPlaceState::缺少厨具)
      out.push_back(place.Get());
  return out;
}

void CookAreaController::DoneUsingCookPlace(CookPlaceBase* place) {
  if (place) place->SetDone();
}

// The focus wins without measuring. Otherwise the camera points are compared with the camera's
// position; with no camera, or no point nearer than kNearestLimit, the answer is the cutting type.
Pantrovia::CookType CookAreaController::GetNearestCookType() const {
  if (CurrentFocusPlace) return CurrentFocusPlace->CookPlaceCookType;
  clay::Camera* cam = KitchenCamera::Main();
  if (!cam) return Pantrovia::CookType::切;
  glm::vec3 eye = cam->GetTransform().Position();
  float best = kNearestLimit;
  Pantrovia::CookType type = Pantrovia::CookType::切;
  for (auto& place : CookPlaceList) {
    if (!place || !place->CameraPoint) continue;
    float d = glm::distance(place->CameraPoint->Position(), eye);
    if (d < best) {
      best = d;
      type = place->CookPlaceCookType;
    }
  }
  return type;
}

void CookAreaController::ShowCooker() {
  for (auto& place : CookPlaceList)
    if (place) place->ShowCooker();
}

void CookAreaController::HideCooker() {
  for (auto& place : CookPlaceList)
    if (place) place->HideCooker();
}

void CookAreaController::FixCookerRot() {
  for (auto& place : CookPlaceList)
    if (place) place->FixCookerPointRot();
}

void CookAreaController::ResetCookerRot() {
  for (auto& place : CookPlaceList)
    if (place) place->ResetCookerPointRot();
}

// Asks the kitchen at each test, so IsOnFire reads like a plain flag yet cannot go stale. Without
// a kitchen it is false.
CookAreaController::KitchenOnFire::operator bool() const {
  auto* kitchen = CookManager::Current();
  return kitchen && kitchen->IsOnFire;
}

void CookAreaController::SetCookChallengeMode() {
  // The stations read the challenge from the kitchen's mode; here they only stand still.
  FixCookerRot();
}

glm::vec2 CookAreaController::CameraRange() const {
  return _dragController ? _dragController->CameraRange : glm::vec2(0);
}

void CookAreaController::OnCookPlaceClicked(CookPlaceBase* cp) {
  // Taps count while the row is working, with no fire and the cooking not finished.
  if (IsOnFire || !_isStartWork || IsFinishCook) return;
  // A tap on another station leaves the one in focus as a swipe does.
  if (CurrentFocusPlace && CurrentFocusPlace.Get() != cp)
    if (auto* kitchen = CookManager::Current()) kitchen->CameraOutOfFocus();
  FocusOnCookPlace(cp, false, nullptr, true);
}

// Comes before OnDragDistance in the same swipe. Clearing the focus here means the
// FocusOnCookPlace call that follows finds no old station to restore.
void CookAreaController::OnBeginDragCookArea() {
  if (IsOnFire) return;
  if (_isStartWork && CurrentFocusPlace) {
    CurrentFocusPlace->SetCollider(true, false);
    CurrentFocusPlace->SetCameraFocus(false);
    if (auto* kitchen = CookManager::Current()) kitchen->CameraOutOfFocus();
  }
  CurrentFocusPlace = nullptr;
}

void CookAreaController::OnDragDistance(float delta) {
  if (IsOnFire || !_dragController || _isMovingToPointCannotBeInterrupt) return;
  // No row point has been reached yet, so there is no neighbour to step to. Swiping stays off
  // until the camera arrives and the index is set.
  if (_currentPlaceIndex < 0) {
    int target = delta < 0 ? kFirstLeftSwipePoint : kFirstRightSwipePoint;
    _dragController->IsDragable = false;
    _dragController->SetPoint(target, MoveDuration, clay::Owned(this, [this, target] {
                                _currentPlaceIndex = target;
                                _dragController->IsDragable = true;
                              }));
    return;
  }
  // A finger moving left brings the next station on the right into view.
  int index = delta < 0 ? _currentPlaceIndex + 1 : _currentPlaceIndex - 1;
  // The row does not wrap. With six points last is 5, so a left swipe at index 5 gives 6 and is
  // ignored, as is a right swipe at 0, which gives -1.
  int last = int(_dragController->CameraMovePoints.size()) - 1;
  if (index < 0 || index > last || index >= int(CookPlaceList.size())) return;
  FocusOnCookPlace(CookPlaceList[size_t(index)].Get(), false, nullptr, true);
}

// ---- the swipe reader ----

void CookAreaDragController::Awake() {
  // Built anew from the children, whose order must match CookPlaceList because one index serves
  // both lists.
  CameraMovePoints.clear();
  if (!CameraPointsParent) return;
  clay::Object& parent = CameraPointsParent->GetObject();
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    CameraMovePoints.emplace_back(&parent.Child(i).GetTransform());
  if (!CameraMovePoints.empty())
    CameraRange = {CameraMovePoints.front()->Position().x, CameraMovePoints.back()->Position().x};
}

void CookAreaDragController::Init(std::function<void(float)> dragCallback) {
  _dragCallback = std::move(dragCallback);
  IsDragable = false;  // until the area starts working
}

clay::Transform* CookAreaDragController::CameraTran() const {
  clay::Camera* cam = KitchenCamera::Main();
  return cam ? &cam->GetTransform() : nullptr;
}

void CookAreaDragController::SetPoint(int index, float duration, std::function<void()> callback) {
  // An unusable index returns without a move and without the callback, so nothing that waits for
  // arrival will run.
  if (index < 0 || index >= int(CameraMovePoints.size()) || !CameraMovePoints[size_t(index)]) return;
  clay::Transform& point = *CameraMovePoints[size_t(index)];
  KitchenCamera::MoveToPoint(point.Position(), point.Rotation(), duration, std::move(callback));
}

// Starting work enables swiping at once; stopping kills the camera's move and disables it.
void CookAreaDragController::SetWorkingState(bool isWork) {
  _isWork = isWork;
  if (!isWork) KitchenCamera::Kill();
  IsDragable = isWork;
}

void CookAreaDragController::OnBeginDrag() {
  if (_beginDragCallback) _beginDragCallback();
}

// Judges one frame's movement. 6 pixels sideways with 3 vertical passes, exactly 5 sideways passes
// too, but 6 with 10 vertical fails because the vertical limit is exclusive.
bool CookAreaDragController::SwipeTest() const {
  return std::abs(_delta) >= kSwipePixels && std::abs(_vDelta) < kSwipeMaxVertical;
}

// Casts a ray from the pressed point against the tool layers alone. Without a camera nothing can
// claim the press, so it counts for the row.
bool CookAreaDragController::PressBelongsToSomethingElse(glm::vec2 position) const {
  clay::Camera* cam = KitchenCamera::Main();
  if (!cam) return false;
  auto ray = cam->ScreenPointToRay(position);
  clay::RaycastHit hit;
  return clay::Physics::Raycast(ray.origin, ray.direction, hit, kPressRayLength, kOwnTouchLayers);
}

void CookAreaDragController::Update() {
  Feed(clay::Input::GetMouseButtonDown(0), clay::Input::GetMouseButton(0), clay::Input::GetMouseButtonUp(0),
       clay::Input::MousePosition());
}

void CookAreaDragController::Feed(bool down, bool held, bool up, glm::vec2 position) {
  if (!_isWork || !IsDragable) return;
  auto swipe = [this] {
    // Set before the callbacks so that the rest of this press cannot report a second swipe.
    _isDrag = true;
    OnBeginDrag();
    if (_dragCallback) _dragCallback(_delta);
  };
  if (down) {
    _isDrag = false;
    _lastPos = _currentPos = position;
    _delta = _vDelta = 0;
    // A press that landed on a tool stays uncounted, so its held and up frames are ignored until
    // the next press.
    _isDownCount = !PressBelongsToSomethingElse(position);
    return;
  }
  if (held && _isDownCount) {
    _currentPos = position;
    _delta = _currentPos.x - _lastPos.x;
    _vDelta = _currentPos.y - _lastPos.y;
    // One swipe a press: its speed, not its length, decides.
    if (!_isDrag && SwipeTest()) swipe();
    // The reference point follows the finger, so each delta covers one frame. Going from x 100 to
    // 103 to 110 gives 3, then 7, and the swipe fires on the second; a steady 3 pixels a frame
    // does not fire, however far it goes.
    _lastPos = _currentPos;
    return;
  }
  if (up && _isDownCount) {
    // Ends the press before any callback runs; a new one needs another down frame.
    _isDownCount = false;
    if (_isDrag)
      _isDrag = false;
    else if (SwipeTest())
      swipe();
  }
}

}  // namespace Pantrovia::Cook
