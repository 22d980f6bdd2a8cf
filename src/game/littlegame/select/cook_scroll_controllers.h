#pragma once
// The carousel's own scroll controllers, on the list's controller contract. Its drag has two speeds: a
// fast drag moves the list with the finger and ends half an item further on, a slow one flips the list
// by one item once it has gone far enough. Its glide always takes 0.3 s and a press does not freeze it;
// its pull back leaves a tenth of a unit alone. The flick controller turns pages by the speed of the
// drag, judged at fixed intervals (a variant the carousel does not carry).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/input/pointer_event_data.h"
#include "ui/scroll/scroll_panel.h"
#include "ui/scroll/scroll_panel_controllers.h"

namespace Pantrovia::LittleGame {

using Tovaro::Orn::Lib::ScrollPanel;

class CookScrollPanelGlideController : public Tovaro::Orn::Lib::ScrollPanelGlideController {
 protected:
  float FlickTime(float) const override { return 0.3f; }
  bool PausesOnPress() const override { return false; }
};

class CookScrollPanelElasticBackController : public Tovaro::Orn::Lib::ScrollPanelElasticBackController {
 protected:
  float Tolerance() const override { return 0.1f; }
};

class CookScrollPanelMouseController : public Tovaro::Orn::Lib::ScrollDragControllerBase {
 public:
  /// Seconds of a one-item flip.
  float moveCellDuration = 0.2f;
  /// Slow drag, in UI units, that flips one item.
  float flipDistance = 36;
  /// A drag step above this follows the finger.
  float modeChangeSpeed = 7;
  /// The largest step taken, in world units.
  float maxMouseSpeed = 80;
  /// Seconds of the glide after following.
  float endDragFlipDuration = 0.3f;

  void SetScroll(ScrollPanel* scroll) override;
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;
  void Update() override;

  float MoveDistance() const { return moveDistance; }
  bool IsMouseMoving() const { return isMouseMoving; }

 private:
  /// A change of direction starts the slow drag afresh.
  void Accumulate(float step) { moveDistance = moveDistance * step >= 0 ? moveDistance + step : step; }
  void SnapGlide();
  CookScrollPanelGlideController* _cookGlider = nullptr;
  Tovaro::Orn::Lib::ScrollPanelGlideController* _glider = nullptr;
  Tovaro::Orn::Lib::ScrollPanelPageFlipController* _fliper = nullptr;
  float moveDistance = 0;
  bool isMouseMoving = false;
  float lastDragTime = 0;
  float val = 0;
};

class ScrollPanelMouseFlipController : public Tovaro::Orn::Lib::ScrollDragControllerBase {
 public:
  /// The smallest drag step that counts, UI units per step.
  float minVal = 12;
  /// Further UI units a step for each further page.
  float valMul = 16;
  /// Seconds of a one-page flip.
  float duration = 0.25f;
  /// Seconds between two flip decisions.
  float flipJudgeTimer = 0.15f;

  void SetScroll(ScrollPanel* scroll) override;
  void Start() override { timer = flipJudgeTimer; }
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData&) override { lastDragTime = -1, targetPageSize = 0; }
  void Update() override;

  int TargetPageSize() const { return targetPageSize; }

 private:
  Tovaro::Orn::Lib::ScrollPanelPageFlipController* _fliper = nullptr;
  int targetPageSize = 0;
  float timer = 0, lastDragTime = -1;
};

BOOST_DESCRIBE_STRUCT(CookScrollPanelGlideController, (Tovaro::Orn::Lib::ScrollPanelGlideController), ())
BOOST_DESCRIBE_STRUCT(CookScrollPanelElasticBackController,
                      (Tovaro::Orn::Lib::ScrollPanelElasticBackController), ())
BOOST_DESCRIBE_STRUCT(CookScrollPanelMouseController, (Tovaro::Orn::Lib::ScrollDragControllerBase),
                      (moveCellDuration, flipDistance, modeChangeSpeed, maxMouseSpeed, endDragFlipDuration))
BOOST_DESCRIBE_STRUCT(ScrollPanelMouseFlipController, (Tovaro::Orn::Lib::ScrollDragControllerBase),
                      (minVal, valMul, duration, flipJudgeTimer))

}  // namespace Pantrovia::LittleGame
