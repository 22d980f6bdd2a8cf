#pragma once
// The kitchen's row of stations seen by one camera. It keeps the stations in their fixed order (0 the
// drink station, 1 the cutting board, 2 + CookerType the cooker stations), moves the camera along the row
// on swipes and taps and close to a station where a step runs, finds the station a new step uses, and
// switches the stations between working and stopped.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/core/singleton/singleton.h"
#include "game/cook/cook_type.h"
#include "game/cook/kitchen/cook_place_base.h"

namespace Pantrovia::Cook {

class CookAreaDragController;

class CookAreaController : public Singleton<CookAreaController> {
 public:
  std::vector<clay::Ref<CookPlaceBase>> CookPlaceList;
  clay::Ref<CookPlaceBase> CurrentFocusPlace;
  /// Whether a fire burns, as the kitchen controller knows it: the area keeps no copy of its own.
  struct KitchenOnFire {
    operator bool() const;
  } IsOnFire;
  bool IsFinishCook = false;
  float MoveDuration = 0.2f;

  void Awake() override;
  void Start() override;

  void Init();
  void StartWork(bool isDragable);
  void StopWork(bool isFroceShowCollider);
  bool IsWorking() const { return _isStartWork; }
  void FocusOnCookPlace(CookPlaceBase* cp, bool isStartCook, clay::OwnedCallback<> callback,
                        bool canBeInterrupt);
  void FocusOnCookPlaceByType(Pantrovia::CookType ct, clay::OwnedCallback<> callback, bool canBeInterrupt);
  /// The usable station of `ct` whose cooker is best, the first in row order on ties; null when none.
  CookPlaceBase* FindAvailableCookPlace(Pantrovia::CookType ct) const;
  std::vector<CookPlaceBase*> FindEmptyCookPlace(Pantrovia::CookType ct) const;
  void DoneUsingCookPlace(CookPlaceBase* place);
  CookPlaceBase* GetTargetMovePlace() const { return _targetMoveToPlace.Get(); }
  Pantrovia::CookType GetNearestCookType() const;
  void ShowCooker();
  void HideCooker();
  void FixCookerRot();
  void ResetCookerRot();
  void SetCookChallengeMode();
  // The cooker chooser: where a dragged cooker may go.
  void StartChooseCooker();
  void StopChooseCooker(bool isBackToLastCookPlace);
  void OnChooseCookerType(Pantrovia::CookerType cookerType);
  void RefrehCookerHint(clay::Object* cooker, Pantrovia::CookType ct);
  void DropCooker();
  glm::vec2 CameraRange() const;
  int CurrentPlaceIndex() const { return _currentPlaceIndex; }

  /// Swipe reports of the drag controller.
  void OnBeginDragCookArea();
  void OnDragDistance(float delta);
  void OnCookPlaceClicked(CookPlaceBase* cp);

 private:
  int IndexOf(const CookPlaceBase* cp) const;
  void AllowSwipe();
  void CloseMove(clay::OwnedCallback<> callback);
  void ClearGuard(uint64_t move);

  clay::Ref<CookAreaDragController> _dragController;
  clay::Ref<CookPlaceBase> _targetMoveToPlace;
  clay::Ref<CookPlaceBase> _lastFocusPlace;
  int _currentPlaceIndex = -1;
  bool _isStartWork = false;
  // A move that must not be interrupted holds off every other request until it ends.
  bool _isMovingToPointCannotBeInterrupt = false;
  uint64_t _guardMove = 0;
  uint64_t _moveCount = 0;

 public:
  BOOST_DESCRIBE_CLASS(CookAreaController, (clay::Component),
                       (CookPlaceList, CurrentFocusPlace, IsFinishCook, MoveDuration), (), ())
};

/// Reads swipes along the row and moves the camera between its row points.
class CookAreaDragController : public clay::Component {
 public:
  /// Its children, in order, are the row's camera points, one per station index.
  clay::Ref<clay::Transform> CameraPointsParent;
  std::vector<clay::Ref<clay::Transform>> CameraMovePoints;
  glm::vec2 CameraRange{0};
  float Speed = 6;  // not used

  static constexpr float kSwipePixels = 5;        // the least sideways movement in one frame
  static constexpr float kSwipeMaxVertical = 10;  // and the most vertical movement with it

  void Awake() override;
  void Update() override;

  void Init(std::function<void(float)> dragCallback);
  void SetBeginDragCallback(clay::OwnedCallback<> callback) { _beginDragCallback = std::move(callback); }
  void SetPoint(int index, float duration, std::function<void()> callback);
  void SetWorkingState(bool isWork);
  bool IsDragable = false;
  bool IsWorking() const { return _isWork; }
  clay::Transform* CameraTran() const;
  void OnBeginDrag();
  void FocusOnSoupPotArea(float duration) { SetPoint(2, duration, nullptr); }
  void FocusOnIronPlateArea(float duration) { SetPoint(3, duration, nullptr); }
  void FocusOnFryBasketArea(float duration) { SetPoint(4, duration, nullptr); }
  void FocusOnOven(float duration) { SetPoint(5, duration, nullptr); }

  /// One frame of the primary pointer, as Update reads it (tests feed it directly).
  void Feed(bool down, bool held, bool up, glm::vec2 position);

 private:
  bool SwipeTest() const;
  bool PressBelongsToSomethingElse(glm::vec2 position) const;

  clay::OwnedCallback<> _beginDragCallback;
  std::function<void(float)> _dragCallback;
  bool _isWork = false;
  bool _isDownCount = false;
  bool _isDrag = false;
  glm::vec2 _lastPos{0}, _currentPos{0};
  float _delta = 0, _vDelta = 0;

 public:
  BOOST_DESCRIBE_CLASS(CookAreaDragController, (clay::Component), (CameraPointsParent, CameraRange, Speed),
                       (), ())
};

}  // namespace Pantrovia::Cook
