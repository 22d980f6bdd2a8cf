/*
 * Moves a content rectangle within a view by dragging, inertia and spring-back, and reports
 * changes of the scroll position. Drag events place the content relative to where the drag began,
 * while LateUpdate measures its speed during the drag and uses that speed up after release. These
 * paths share bounds held in the view's local space, which UpdateBounds has to refresh before an
 * offset is calculated and after the content moves.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace clay {

namespace {

// How far content dragged past an edge follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result keeps the sign of the overshoot and stays below the view size. An overshoot of 100
  // in a view of 550 gives (1 - 1 / 1.1) * 550 = 50, so the content shows half of it.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

// Moves like a critically damped spring. The velocity is both read and updated, so the caller has
// to carry it from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (output > target)) {
    // The output now equals the target, so the velocity below becomes 0 and the motion ends here.
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// Without a viewport the object's own rectangle serves as the view; the result is null if it has
// none.
RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectOf(GetObject());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (view == nullptr || c == nullptr) return;
  Rect viewRect = view->GetRect();
  _viewBounds = {viewRect.Min(), viewRect.Max()};
  glm::vec2 lo(1e30f), hi(-1e30f);
  // Taking all four corners into view space gives an enclosing box even when the content is
  // rotated or scaled against the view.
  for (glm::vec3 corner : c->WorldCorners()) {
    glm::vec2 p(view->InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as view-sized, placed by its pivot, so it rests where it is pinned.
  glm::vec2 size = hi - lo, center = (hi + lo) * 0.5f;
  glm::vec2 excess = _viewBounds.Size() - size;
  glm::vec2 pivot = c->Pivot();
  for (int axis = 0; axis < 2; ++axis)
    if (excess[axis] > 0) {
      // Take a view from -200 to 200 and content 100 high pinned to its top with pivot 1: the
      // centre moves from 150 to 150 - 300 * 0.5 = 0. The widened bounds then match the view and
      // no correction is due.
      center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = _viewBounds.Size()[axis];
    }
  _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that brings the content back to the view's edge after a move by delta, or
// zero while it covers the view. With a view from 0 to 400 and content from 50 to 1050, minOffset
// is -50. Since UpdateBounds makes the content at least view-sized, a gap opens on one side at
// most.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  glm::vec2 lo = _contentBounds.min + delta, hi = _contentBounds.max + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    float maxOffset = _viewBounds.max[axis] - hi[axis];
    float minOffset = _viewBounds.min[axis] - lo[axis];
    if (minOffset < -0.001f)
      offset[axis] = minOffset;
    else if (maxOffset > 0.001f)
      offset[axis] = maxOffset;
  }
  return offset;
}

// Content must not be null here. An axis that is switched off keeps its present position.
void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.Get();
  glm::vec2 now = c->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  Canvas* canvas = Canvas::Of(GetObject());
  RectTransform* view = View();
  if (!content || canvas == nullptr || view == nullptr) return;
  // From where the finger went down, so the content stays under the finger through the drag threshold.
  auto local = canvas->ScreenToLocal(*view, e.pressPosition);
  if (!local) return;
  UpdateBounds();
  _pointerStart = *local;
  _contentStart = content->AnchoredPosition();
  // OnDrag ignores movement until this is set, so a drag that could not be located at its start
  // has no effect.
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Canvas* canvas = Canvas::Of(GetObject());
  RectTransform* view = View();
  if (!_dragging || !content || canvas == nullptr || view == nullptr) return;
  auto local = canvas->ScreenToLocal(*view, e.position);
  if (!local) return;
  UpdateBounds();
  // Computed from the start of the drag and not step by step, so pulling past an edge and back
  // returns the content to the same place under the finger.
  glm::vec2 position = _contentStart + (*local - _pointerStart);
  // The bounds describe the content where it is now, so the move is passed relative to its current
  // position.
  glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // This puts the content exactly on the edge; the elastic mode then gives back a damped part of
  // the overshoot.
  position += offset;
  if (movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
  // Clearing both keeps an interrupted drag or leftover speed from resuming when the component is
  // enabled again.
  _dragging = false;
  _velocity = glm::vec2(0);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (c == nullptr || View() == nullptr) return;
  UpdateBounds();
  float dt = Clock::UnscaledDeltaTime();
  glm::vec2 offset = CalculateOffset(glm::vec2(0));
  if (!_dragging && dt > 0 && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
    glm::vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // Speeds under 1 unit per second are cut to 0, as the spring would otherwise creep on for
        // many frames.
        if (std::abs(speed) < 1) speed = 0;
        _velocity[axis] = speed;
      } else if (inertia) {
        // The rate is the share of speed kept after one second, whatever the frame rate: a rate of
        // 0.25 over half a second leaves 0.5 of it.
        _velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
    SetContentPosition(position);
  }
  if (_dragging && inertia && dt > 0) {
    // This needs the position stored by the previous update, so it has to run before the block
    // below overwrites it.
    glm::vec2 fresh = (c->AnchoredPosition() - _prevPosition) / dt;
    // Blending evens out jerky finger movement: at a dt of 0.02 the fresh speed counts for 20
    // percent, and from 0.1 upwards it replaces the old one.
    _velocity = glm::mix(_velocity, fresh, std::min(1.f, dt * 10));
  }
  if (!_hasPrev || _viewBounds != _prevView || _contentBounds != _prevContent ||
      c->AnchoredPosition() != _prevPosition) {
    // The first update has nothing to compare with, so it records the state without reporting a
    // change.
    if (_hasPrev) onValueChanged.Emit(NormalizedPosition());
    _prevView = _viewBounds;
    _prevContent = _contentBounds;
    _prevPosition = c->AnchoredPosition();
    _hasPrev = true;
  }
}

glm::vec2 ScrollRect::NormalizedPosition() {
  UpdateBounds();
  glm::vec2 out(0);
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0)
      out[axis] = _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.f : 0.f;
    else
      out[axis] = (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
  }
  return out;
}

// Inverts NormalizedPosition: with 600 units hidden, 0.25 puts the content's lower or left edge
// 150 before the view's. Values outside 0..1 are not clamped, and axes switched off for scrolling
// move too.
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  UpdateBounds();
  glm::vec2 anchored = c->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    float wantedMin = _viewBounds.min[axis] - position[axis] * hidden;
    anchored[axis] += wantedMin - _contentBounds.min[axis];
    // Remaining speed would carry the content away from the position just set.
    _velocity[axis] = 0;
  }
  c->SetAnchoredPosition(anchored);
  UpdateBounds();
}

}  // namespace clay
