/*
 * Turns drags on a ScrollPanel into movement in two ways. The first controller lets the list
 * follow a fast finger and flips one page for a slow one, and takes and releases control through
 * the panel's arbiter. The second never moves the list itself but derives a page count from the
 * drag speed and flips at a fixed pace. Both need SetScroll first, which also finds the helper
 * controllers on the panel's object, and both share work between the drag events and Update.
 */
#include "game/littlegame/select/cook_scroll_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame {

using CoordType = ScrollPanel::CoordType;
using Tovaro::Orn::Lib::ScrollPanelGlideController;
using Tovaro::Orn::Lib::ScrollPanelPageFlipController;

namespace {
float Now() { return clay::Clock::Time(); }
}  // namespace

void CookScrollPanelMouseController::SetScroll(ScrollPanel* scroll) {
  _scrollPanel = scroll;
  if (!scroll) return;
  scroll->HardLimitScrollRange = false;
  clay::Object& o = scroll->GetObject();
  _cookGlider = o.GetComponent<CookScrollPanelGlideController>();
  _glider = o.GetComponent<ScrollPanelGlideController>();
  _fliper = o.GetComponent<ScrollPanelPageFlipController>();
}

void CookScrollPanelMouseController::OnBeginDrag(clay::PointerEventData& e) {
  if (!AcceptsDrag(e.position) || !_scrollPanel->ScrollManager().TryTakeControll(this)) return;
  lastDragTime = Now();
  ptOld = WorldPoint(e.position);
}

void CookScrollPanelMouseController::OnDrag(clay::PointerEventData& e) {
  if (!_scrollPanel) return;
  ScrollPanel& list = *_scrollPanel;
  auto& arbiter = list.ScrollManager();
  glm::vec3 p = WorldPoint(e.position);
  glm::vec3 step = p - ptOld;
  // Stored before any early return, so the next step is measured from this event and not from an
  // older one.
  ptOld = p;
  if (!arbiter.IsInCharge(this)) {
    float s = list.ConvertWorld2UIValue(step.x);
    // A fast step asks for control at once. Slower steps are summed until they pass flipDistance,
    // but not here while _glider is in charge. A refusal ends the handling of this event.
    if (std::abs(s) >= modeChangeSpeed) {
      if (!arbiter.TryTakeControll(this)) return;
    } else {
      isMouseMoving = false;
      bool gliding = _glider && arbiter.IsInCharge(_glider);
      if (!gliding) {
        Accumulate(s);
        if (std::abs(moveDistance) > flipDistance && !arbiter.TryTakeControll(this)) return;
      }
    }
  }
  // The step is clamped in world units before the conversion, so a sudden jump moves the list by a
  // bounded amount.
  float v = list.ConvertWorld2UIValue(std::clamp(Axis(step), -maxMouseSpeed, maxMouseSpeed));
  val = v;
  float c = list.GetScrollValue(CoordType::UI);
  lastDragTime = Now();
  // A fast step moves the list and clears the slow sum. The first slow step after that releases
  // control and snaps. A drag that has been slow so far only adds to the sum, which Update turns
  // into a page flip.
  if (std::abs(v) > modeChangeSpeed) {
    moveDistance = 0;
    isMouseMoving = true;
    list.SetScrollValue(this, c + v, CoordType::UI);
  } else if (isMouseMoving) {
    isMouseMoving = false;
    arbiter.EndControll(this);
    SnapGlide();
  } else {
    Accumulate(v);
  }
}

void CookScrollPanelMouseController::OnEndDrag(clay::PointerEventData&) {
  if (!_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  _scrollPanel->ScrollManager().EndControll(this);
  isMouseMoving = false;
  SnapGlide();
}

void CookScrollPanelMouseController::Update() {
  if (!_scrollPanel || !_scrollPanel->ScrollManager().IsInCharge(this)) return;
  auto& arbiter = _scrollPanel->ScrollManager();
  if (!isMouseMoving) {
    // The sign of the sum picks the direction, and the sum is cleared so that one long pull must
    // build up again before the next flip.
    if (std::abs(moveDistance) > flipDistance) {
      arbiter.EndControll(this);
      if (_fliper) {
        _fliper->customPageSize = 1;
        _fliper->turnDuration = moveCellDuration;
        _fliper->Move(moveDistance > 0 ? 1 : -1);
      }
      moveDistance = 0;
    }
    return;
  }
  // The finger stopped while the list followed it.
  if (Now() - lastDragTime > 0.05f) {
    // A resting finger sends no drag events, so lastDragTime grows old and the stop is noticed
    // here instead of in OnDrag.
    arbiter.EndControll(this);
    isMouseMoving = false;
    SnapGlide();
  }
}

void CookScrollPanelMouseController::SnapGlide() {
  if (!_cookGlider || !_scrollPanel) return;
  // Glides half an item in the direction of the last step: an item size of 200 gives +100 or -100,
  // and a last step of zero counts as negative.
  _cookGlider->Glide(CoordType::UI, _scrollPanel->ItemSize() * 0.5f * (val > 0 ? 1.f : -1.f),
                     endDragFlipDuration);
}

void ScrollPanelMouseFlipController::SetScroll(ScrollPanel* scroll) {
  _scrollPanel = scroll;
  if (!scroll) return;
  scroll->HardLimitScrollRange = false;
  _fliper = scroll->GetObject().GetComponent<ScrollPanelPageFlipController>();
}

void ScrollPanelMouseFlipController::OnBeginDrag(clay::PointerEventData& e) {
  lastDragTime = Now();
  if (!AcceptsDrag(e.position)) return;
  ptOld = WorldPoint(e.position);
}

void ScrollPanelMouseFlipController::OnDrag(clay::PointerEventData& e) {
  if (!_scrollPanel) return;
  lastDragTime = Now();
  glm::vec3 p = WorldPoint(e.position);
  float u = _scrollPanel->ConvertWorld2UIValue(Axis(p - ptOld));
  ptOld = p;
  if (std::abs(u) < minVal) {
    targetPageSize = 0;
    return;
  }
  float sigma = u < 0 ? -1.f : 1.f;
  // The sign gives the first page and each full valMul beyond minVal adds one. If minVal were 2
  // and valMul 10, u = 25 would give 1 + 2 = 3 and u = -25 would give -3. The clamp allows five
  // pages at most.
  int n = int(sigma) + int(std::trunc((u - sigma * minVal) / valMul));
  targetPageSize = std::clamp(n, -5, 5);
}

void ScrollPanelMouseFlipController::Update() {
  timer -= clay::Clock::DeltaTime();
  // Without a newer drag event the finger is taken to rest, and the pending pages are dropped;
  // zero means no drag has happened yet.
  if (lastDragTime > 0 && Now() > lastDragTime) targetPageSize = 0;
  if (timer >= 0) return;
  // Rearmed before the tests below, so flips are judged once per period whether or not one
  // happens.
  timer = flipJudgeTimer;
  if (targetPageSize == 0 || !_fliper) return;
  int pages = std::abs(targetPageSize);
  _fliper->customPageSize = pages;
  // Several pages take two thirds of the single-page time each: three pages last 2 * duration.
  _fliper->turnDuration = pages == 1 ? duration : duration * float(pages) * 2 / 3;
  _fliper->Move(targetPageSize > 0 ? 1 : -1);
}

}  // namespace Pantrovia::LittleGame
