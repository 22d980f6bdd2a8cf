/*
 * Drops clicks that come too soon after the last counted one and passes the others to signals.
 * AntiSpamClicker is fed by its button or by pointer events, and both paths end in OnClick.
 * AntiSpamClicker3D polls the mouse in Update and asks UniversalRaycaster whether its object is on
 * top.
 */
#include "framework/core/util/anti_spam_clicker.h"

#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "framework/core/util/universal_raycaster.h"

namespace Tovaro::Orn {
namespace {
float RealTime() { return float(clay::Clock::RealtimeSinceStartup()); }
}  // namespace

void AntiSpamClicker::Awake() {
  _button = GetComponent<clay::Button>();
  if (_button) {
    _button->onClick.Add(clay::Owned(this, &AntiSpamClicker::OnClick));
  }
}

void ButtonEvent::Awake() {
  _button = GetComponent<clay::Button>();
  if (!_button) return;
  _button->onClick.Add(clay::Owned(this, [this] { Click.Emit(*this); }));
}

bool AntiSpamClicker::TakesPointerEvent(clay::PointerEventKind kind) const {
  // With a button the clicks come through it.
  if (_button) return false;
  return kind == (clickMode == AntiSpamClickMode::MouseDown ? clay::PointerEventKind::Down
                                                            : clay::PointerEventKind::Click);
}

void AntiSpamClicker::OnClick() {
  // A dropped click leaves the stored time alone: with an interval of 1, a click counted at 5.0
  // drops one at 5.9, yet one at 6.0 counts.
  if (RealTime() - _lastClickRealTime < _interval) return;
  _lastClickRealTime = RealTime();
  Click.Emit(*this);
  clickEvent.Emit();
}

void AntiSpamClicker3D::Update() {
  // Input is not looked at during the interval, so a press made then is not remembered for a later
  // release.
  if (RealTime() - _lastClickRealTime < _interval) return;
  bool down = clay::Input::GetMouseButtonDown(0);
  if (clickMode == AntiSpamClickMode::MouseDown) {
    if (down && UniversalRaycaster::IsOnTop(&GetObject())) Fire();
    return;
  }
  if (down && UniversalRaycaster::IsOnTop(&GetObject())) {
    _isMouseDown = true;
    _lastMousePoint = clay::Input::MousePosition();
  } else if (_isMouseDown && clay::Input::GetMouseButtonUp(0) && UniversalRaycaster::IsOnTop(&GetObject())) {
    // A press that moved as far as a drag is no click.
    float moved = glm::length(clay::Input::MousePosition() - _lastMousePoint);
    _isMouseDown = false;
    if (moved < clay::EventSystem::DragThreshold()) Fire();
  }
}

void AntiSpamClicker3D::Fire() {
  _lastClickRealTime = RealTime();
  Click.Emit(*this);
  clickEvent.Emit();
}

}  // namespace Tovaro::Orn
