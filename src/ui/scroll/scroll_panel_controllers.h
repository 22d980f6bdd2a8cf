#pragma once
// The scroll list's own controllers. The drag follows the finger, resists past the ends and ends with a
// glide whose strength is the mean of the last three drag steps; the glide runs a timed eased move and
// may come to rest on an item; the elastic back pulls an overscrolled list in, 20% of the overshoot a
// frame; the page flip turns whole pages through the glide and plays a short teaser that shows there is
// more to scroll. They all sit on the list's object.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <optional>

#include "engine/flow/tween.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "ui/scroll/scroll_panel.h"

namespace Tovaro::Orn::Lib {

class ScrollPanelGlideController;
class ScrollPanelElasticBackController;
class ScrollPanelPageFlipController;

/// What the drag controllers share: the pointer followed on the list's plane, and the rule that a drag
/// across the list's axis is not theirs.
class ScrollDragControllerBase : public clay::Component,
                                 public IScrollController,
                                 public clay::IPointerDownHandler,
                                 public clay::IBeginDragHandler,
                                 public clay::IDragHandler,
                                 public clay::IEndDragHandler {
 public:
  int Priority() const override { return 0; }
  void OnPointerDown(clay::PointerEventData& e) override { _mouseDownPos = e.position; }

 protected:
  /// The pointer's screen point on the plane of the list's rectangle, in world space.
  glm::vec3 WorldPoint(glm::vec2 screen) const;
  /// The axis component of a world vector: x across, y down the list.
  float Axis(glm::vec3 v) const;
  /// Refuses a drag along the wrong axis, or on a list that clamps hard (with the error).
  bool AcceptsDrag(glm::vec2 position) const;
  ScrollPanel* _scrollPanel = nullptr;
  glm::vec3 ptOld{0};
  glm::vec2 _mouseDownPos{0};
};

class ScrollPanelMouseController : public ScrollDragControllerBase {
 public:
  void SetScroll(ScrollPanel* scroll) override;
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData& e) override;
  void Update() override;

 private:
  ScrollPanelGlideController* _glider = nullptr;
  ScrollValBuffer _buffer{3};
  float _lastVal = 0;
};

class ScrollPanelGlideController : public clay::Component,
                                   public IScrollController,
                                   public clay::IPointerDownHandler,
                                   public clay::IPointerUpHandler {
 public:
  float glideSensitivity = 1;

  int Priority() const override { return 100; }
  void SetScroll(ScrollPanel* scroll) override;
  /// A flick of strength `intensity` (0 to 1) towards `direction` (+1 or -1).
  void Glide(float intensity, int direction, std::optional<bool> doSnap = std::nullopt);
  /// To an absolute value in `time` seconds; unset `doSnap` takes the list's own snapping.
  void GlideTo(ScrollPanel::CoordType coordType, float val, float time,
               std::optional<bool> doSnap = std::nullopt);
  /// By a distance.
  void Glide(ScrollPanel::CoordType coordType, float val, float time,
             std::optional<bool> doSnap = std::nullopt);
  float EndValue() const { return _endVal; }
  bool Gliding() const { return _displacementTimeLeft > 0; }
  /// Seconds the current glide takes.
  float Duration() const { return _displacementTime; }

  void Update() override;
  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;

 protected:
  /// How long a flick of `distance` glides.
  virtual float FlickTime(float distance) const;
  /// A press freezes the glide until the finger lifts.
  virtual bool PausesOnPress() const { return true; }

  ScrollPanel* _scrollPanel = nullptr;
  ScrollPanelElasticBackController* _backCtrl = nullptr;
  float _startVal = 0, _endVal = 0, _displacementTimeLeft = 0, _displacementTime = 0, _lastVal = 0;
  bool _pause = false;
};

class ScrollPanelElasticBackController : public clay::Component, public IScrollController {
 public:
  float _backFactor = 0.8f;

  int Priority() const override { return 1000; }
  void SetScroll(ScrollPanel* scroll) override { _scrollPanel = scroll; }
  /// This frame's pull-back step: it leaves 80% of the overshoot.
  float GetBackDelta() const;
  void Update() override;

 protected:
  /// How far past an end the list may rest without being pulled.
  virtual float Tolerance() const { return 0.01f; }
  ScrollPanel* _scrollPanel = nullptr;
};

class ScrollPanelPageFlipController : public clay::Component, public IScrollController {
 public:
  float turnDuration = 1;
  /// Items a page; 0 is a viewport's worth.
  int customPageSize = 0;

  int Priority() const override { return 50; }
  void SetScroll(ScrollPanel* scroll) override;
  /// One page towards `direction`, through the glide.
  void Move(int direction);
  /// Glides to the far end, stays, and comes back: there is more to scroll.
  void ShowOff(float showDuration, float stayDuration, float backDuration, bool inverseDirection);
  void ShowOffDefault() { ShowOff(0.5f, 0.5f, 1, false); }

 private:
  ScrollPanel* _scrollPanel = nullptr;
  ScrollPanelGlideController* _glider = nullptr;
  clay::Tween _back;
};

BOOST_DESCRIBE_STRUCT(ScrollDragControllerBase, (clay::Component), ())
BOOST_DESCRIBE_STRUCT(ScrollPanelMouseController, (ScrollDragControllerBase), ())
BOOST_DESCRIBE_STRUCT(ScrollPanelGlideController, (clay::Component), (glideSensitivity))
BOOST_DESCRIBE_STRUCT(ScrollPanelElasticBackController, (clay::Component), (_backFactor))
BOOST_DESCRIBE_STRUCT(ScrollPanelPageFlipController, (clay::Component), (turnDuration, customPageSize))

}  // namespace Tovaro::Orn::Lib
