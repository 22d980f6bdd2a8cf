/*
 * Moves a scroll list by passing one right to write its value between controllers. The list's
 * ScrollManager holds that right: drag, glide and elastic back each take it before writing, check
 * that they still have it, and give it up when done. A drag gives it up on release and starts the
 * glide, which eases the value towards a stored end each frame. The page flip never writes the
 * value itself and works through the glide. Sibling controllers are looked up in SetScroll, so
 * they must already be on the list's object by then.
 */
#include "ui/scroll/scroll_panel_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "framework/core/log/ulog.h"
#include "ui/scroll/scroll_panel.h"

namespace Tovaro::Orn::Lib {

using CoordType = ScrollPanel::CoordType;

// Without a list, a RectTransform, a canvas or a hit on the plane, the raw screen point comes back
// with z at 0, so callers get a point in every case.
glm::vec3 ScrollDragControllerBase::WorldPoint(glm::vec2 screen) const {
  if (!_scrollPanel) return glm::vec3(screen, 0);
  auto* rect = dynamic_cast<clay::RectTransform*>(&_scrollPanel->GetObject().GetTransform());
  clay::Canvas* canvas = clay::Canvas::Of(_scrollPanel->GetObject());
  if (!rect || !canvas) return glm::vec3(screen, 0);
  std::optional<glm::vec2> local = canvas->ScreenToLocal(*rect, screen);
  return local ? rect->TransformPoint(glm::vec3(*local, 0)) : glm::vec3(screen, 0);
}

float ScrollDragControllerBase::Axis(glm::vec3 v) const {
  return _scrollPanel && _scrollPanel->ScrollModeValue() == ScrollPanel::ScrollMode::Vertical ? v.y : v.x;
}

bool ScrollDragControllerBase::AcceptsDrag(glm::vec2 position) const {
  if (!_scrollPanel) return false;
  // SetScroll switches this flag off, so the error appears only when something has set it again
  // since.
  if (_scrollPanel->HardLimitScrollRange) {
    ULog::Error("please turn ScrollPanel.HardLimitScrollRange to false!");
    return false;
  }
  // Measured from the press, not from the previous event. On a vertical list a move of (3, -8)
  // passes because 8 > 3. An exact diagonal is refused in both modes.
  glm::vec2 d = position - _mouseDownPos;
  bool vertical = _scrollPanel->ScrollModeValue() == ScrollPanel::ScrollMode::Vertical;
  return vertical ? std::abs(d.y) > std::abs(d.x) : std::abs(d.x) > std::abs(d.y);
}

// The drag.

void ScrollPanelMouseController::SetScroll(ScrollPanel* scroll) {
  _scrollPanel = scroll;
  if (!scroll) return;
  // AcceptsDrag refuses every drag while this is set.
  scroll->HardLimitScrollRange = false;
  _buffer = ScrollValBuffer(3);
  // May be null; a drag then simply stops where it is released.
  _glider = scroll->GetObject().GetComponent<ScrollPanelGlideController>();
}

void ScrollPanelMouseController::OnBeginDrag(clay::PointerEventData& e) {
  // AcceptsDrag comes first because it also rejects a null list, which the second test
  // dereferences. After a refusal this controller is not in charge, so the later drag events do
  // nothing.
  if (!AcceptsDrag(e.position) || !_scrollPanel->ScrollManager().TryTakeControll(this)) return;
  _buffer.Clear();
  // Steps count from here, so the distance covered between the press and the start of the drag
  // does not make the list jump.
  ptOld = WorldPoint(e.position);
}

void ScrollPanelMouseController::OnDrag(clay::PointerEventData& e) {
  if (!_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  ScrollPanel& list = *_scrollPanel;
  glm::vec3 pt = WorldPoint(e.position);
  // The step since the last event, turned from world units into the list's own.
  float c = list.ConvertWorld2UIValue(Axis(pt - ptOld));
  float cur = list.GetScrollValue(CoordType::UI);
  if (!list.Elastic() || list.isInfiniteScroll) {
    float val = cur + c;
    if (!list.isInfiniteScroll) val = std::clamp(val, list.MinScrollVal(), list.MaxScrollVal());
    list.SetScrollValue(this, val, CoordType::UI);
  } else {
    // The pull past an end is damped more the further it goes, and stops one elastic range out.
    float lo = list.MinScrollVal(), hi = list.MaxScrollVal(), range = list.elasticRange * list.ViewportSize;
    // Only steps that lead further out are damped; a pull back towards the list keeps its full
    // length. A factor of 0.25, for example, leaves 75% of the step.
    if (cur <= lo && c < 0) {
      float f = ScrollHelper::GetElasticFactor(cur, lo, lo - range, 0.5f);
      if (f > 0) c *= 1 - f;
    } else if (c > 0 && cur >= hi) {
      float f = ScrollHelper::GetElasticFactor(cur, hi, hi + range, 0.5f);
      if (f > 0) c *= 1 - f;
    }
    c = std::clamp(c, list.GetMinScrollVal(true), list.GetMaxScrollVal(true));
    list.MoveScrollValue(this, c, CoordType::UI);
  }
  _lastVal = c;
  ptOld = pt;
}

// Stores one sample a frame. Zeroing the step afterwards makes a frame without a drag event count
// as 0, so a finger held still for three frames leaves no flick behind.
void ScrollPanelMouseController::Update() {
  if (!_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  _buffer.SetVal(_lastVal);
  _lastVal = 0;
}

void ScrollPanelMouseController::OnEndDrag(clay::PointerEventData& e) {
  if (!_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  // Released before the glide starts, because GlideTo has to take control for itself.
  _scrollPanel->ScrollManager().EndControll(this);
  if (!_glider) return;
  _buffer.SetVal(Axis(WorldPoint(e.position) - ptOld));
  // A mean step of a quarter of the viewport is full strength: with a viewport of 800, a mean of
  // 50 gives 0.25 and 200 or more gives 1.
  float intensity = std::clamp(_buffer.GetVal() * 4 / _scrollPanel->ViewportSize, -1.f, 1.f);
  // At zero strength the direction does not matter: Glide either returns or, on a snapping list,
  // settles from where it stands.
  _glider->Glide(std::abs(intensity), intensity > 0 ? 1 : -1);
}

// The glide.

void ScrollPanelGlideController::SetScroll(ScrollPanel* scroll) {
  _scrollPanel = scroll;
  _backCtrl = scroll ? scroll->GetObject().GetComponent<ScrollPanelElasticBackController>() : nullptr;
}

float ScrollPanelGlideController::FlickTime(float distance) const {
  // Up to 200 units take 1 second, 800 take about 2.5, and from about 1040 on the time stays at 3.
  return std::clamp(std::pow(distance / 200, 0.6666667f), 1.f, 3.f);
}

void ScrollPanelGlideController::Glide(float intensity, int direction, std::optional<bool> doSnap) {
  // A flick without strength still goes through on a snapping list, so that a slow release comes
  // to rest on an item.
  if (!_scrollPanel || (intensity <= 0 && !_scrollPanel->doSnapPosition)) return;
  ScrollPanel& list = *_scrollPanel;
  // The power lifts weak flicks: 0.25 becomes about 0.44, while 0 and 1 stay as they are.
  float a = std::pow(std::clamp(intensity, 0.f, 1.f), 0.6f);
  // The item size cancels out, leaving 4/3 of the viewport at full strength and sensitivity 1: 800
  // units for a viewport of 600.
  float distance = 2 * a * glideSensitivity * (list.ViewportSize / list.ItemSize() / 1.5f) * list.ItemSize();
  GlideTo(CoordType::UI, distance * float(direction) + list.GetScrollValue(CoordType::UI),
          FlickTime(distance), doSnap);
}

void ScrollPanelGlideController::GlideTo(CoordType coordType, float val, float time,
                                         std::optional<bool> doSnap) {
  // When control is refused, the values of the previous glide stay untouched.
  if (!_scrollPanel || !_scrollPanel->ScrollManager().TryTakeControll(this)) return;
  _startVal = _scrollPanel->GetScrollValue(CoordType::UI);
  _endVal = coordType == CoordType::World ? _scrollPanel->ConvertWorld2UIValue(val) : val;
  // Snapping moves the end but not the time, which the caller worked out from the unsnapped
  // distance.
  if (doSnap.value_or(_scrollPanel->doSnapPosition)) _endVal = _scrollPanel->GetSnappedUIValue(_endVal);
  _displacementTimeLeft = _displacementTime = time;
}

void ScrollPanelGlideController::Glide(CoordType coordType, float val, float time,
                                       std::optional<bool> doSnap) {
  if (!_scrollPanel) return;
  // The current value is read in the caller's coordinates, so the sum has one unit before GlideTo
  // converts it.
  GlideTo(coordType, _scrollPanel->GetScrollValue(coordType) + val, time, doSnap);
}

void ScrollPanelGlideController::Update() {
  // A pause keeps both the control and the time left, so the glide resumes where it froze.
  if (_pause || !_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  ScrollPanel& list = *_scrollPanel;
  // The last step and the release fall on different frames: the time reaches 0 below, and the next
  // Update lets go.
  if (_displacementTimeLeft <= 0) {
    list.ScrollManager().EndControll(this);
    return;
  }
  _displacementTimeLeft = std::max(0.f, _displacementTimeLeft - clay::Clock::DeltaTime());
  float cur = list.GetScrollValue(CoordType::UI);
  float lo = list.GetMinScrollVal(true), hi = list.GetMaxScrollVal(true);
  auto stop = [&] {
    _displacementTimeLeft = 0;
    list.ScrollManager().EndControll(this);
  };
  // Already at an end with the target there or beyond, the glide has nowhere to go and would only
  // hold control until its time ran out.
  if (!list.isInfiniteScroll && ((cur <= lo && _endVal <= lo) || (cur >= hi && _endVal >= hi))) return stop();
  // Out-quartic: the first frame already moves, the last lands exactly on the end value.
  float p = _displacementTime > 0 ? 1 - _displacementTimeLeft / _displacementTime : 1;
  // Halfway through the time, a glide from 0 to 800 is already at 750, as 1 - 0.5^4 is 0.9375.
  float val = _startVal + (_endVal - _startVal) * (1 - std::pow(1 - p, 4.f));
  if (!list.isInfiniteScroll) {
    val = std::clamp(val, lo, hi);
    // Past an end, the pull back is stronger than what is left of the glide: leave it to the pull.
    float back = _backCtrl ? _backCtrl->GetBackDelta() : 0;
    // With an overshoot of 50 the pull is 10, so a glide step shorter than 10 ends the glide
    // without writing a value.
    if (back != 0 && std::abs(val - _lastVal) < std::abs(back)) return stop();
  }
  list.SetScrollValue(this, val, CoordType::UI);
  _lastVal = val;
}

void ScrollPanelGlideController::OnPointerDown(clay::PointerEventData&) {
  // A press while another controller is in charge sets no pause.
  if (PausesOnPress() && _scrollPanel && _scrollPanel->ScrollManager().IsInCharge(this)) _pause = true;
}

void ScrollPanelGlideController::OnPointerUp(clay::PointerEventData&) { _pause = false; }

// The pull back.

float ScrollPanelElasticBackController::GetBackDelta() const {
  if (!_scrollPanel) return 0;
  float cur = _scrollPanel->GetScrollValue(CoordType::UI);
  float lo = _scrollPanel->GetMinScrollVal(false), hi = _scrollPanel->GetMaxScrollVal(false);
  float bound;
  // Each step leaves a share of the overshoot and so never reaches the end exactly; the tolerance
  // is what lets the pull finish.
  if (cur < lo - Tolerance())
    bound = lo;
  else if (cur > hi + Tolerance())
    bound = hi;
  else
    return 0;
  // With the end at 1000 and the list at 1100 this gives -20, then -16 from 1080. The step goes by
  // frames, not by elapsed time.
  return bound + (cur - bound) * _backFactor - cur;
}

void ScrollPanelElasticBackController::Update() {
  if (!_scrollPanel || !_scrollPanel->Elastic() || _scrollPanel->isInfiniteScroll) return;
  auto& arbiter = _scrollPanel->ScrollManager();
  float delta = GetBackDelta();
  if (delta != 0) {
    // Control is requested only when not already held; if it is refused, the pull tries again next
    // frame.
    if (arbiter.IsInCharge(this) || arbiter.TryTakeControll(this))
      _scrollPanel->MoveScrollValue(this, delta, CoordType::UI);
  } else if (arbiter.IsInCharge(this)) {
    arbiter.EndControll(this);
  }
}

// Pages.

void ScrollPanelPageFlipController::SetScroll(ScrollPanel* scroll) {
  _scrollPanel = scroll;
  _glider = scroll ? scroll->GetObject().GetComponent<ScrollPanelGlideController>() : nullptr;
}

void ScrollPanelPageFlipController::Move(int direction) {
  if (!_scrollPanel || !_glider || direction == 0) return;
  float size = _scrollPanel->ItemSize();
  // A viewport of 500 with items of 120 turns 4 whole items, 480 units. An item size of 0 gives no
  // page instead of a division by zero.
  int page = customPageSize >= 1 ? customPageSize
             : size > 0          ? int(std::floor(_scrollPanel->ViewportSize / size))
                                 : 0;
  _glider->Glide(CoordType::UI, (direction > 0 ? 1.f : -1.f) * size * float(page), turnDuration);
}

void ScrollPanelPageFlipController::ShowOff(float showDuration, float stayDuration, float backDuration,
                                            bool inverseDirection) {
  if (!_scrollPanel || !_glider) return;
  ScrollPanel& list = *_scrollPanel;
  // An endless list has no far end, so it runs once through all its data and needs no return trip.
  if (list.isInfiniteScroll) {
    float whole = float(list.DataLength()) * list.ItemSize();
    _glider->Glide(CoordType::UI, inverseDirection ? -whole : whole, turnDuration);
    return;
  }
  float home = list.CurrentScrollVal();
  float target = inverseDirection ? list.MinScrollVal() : list.MaxScrollVal();
  // A list already resting at the chosen end would show no movement, so it goes to the other one.
  if (home == target) target = inverseDirection ? list.MaxScrollVal() : list.MinScrollVal();
  _glider->GlideTo(CoordType::UI, target, showDuration, false);
  // A return still pending from an earlier call would pull the list to that call's starting point.
  _back.Kill();
  // The delay runs from now, so it includes the way out: with 0.5 and 0.5 the return starts after
  // 1 second.
  _back = clay::DelayedCall(this, showDuration + stayDuration, [this, home, backDuration] {
    _glider->GlideTo(CoordType::UI, home, backDuration, false);
  });
}

}  // namespace Tovaro::Orn::Lib
