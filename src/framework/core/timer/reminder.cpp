#include "framework/core/timer/reminder.h"

#include "engine/base/clock.h"

namespace Tovaro::Orn {

void Reminder::Awake() { Hide(); }

void Reminder::StartReminder() {
  _started = true;
  // A hair over the delay, so that a delay of 0 still shows the hint in the next frame.
  _currentTime = InitDelay + 0.001f;
}

void Reminder::StopReminder() {
  _started = false;
  Hide();
}

void Reminder::Suppress() {
  Hide();
  _currentTime = ActivateDelay;
}

void Reminder::Update() {
  if (!_started || _currentTime <= 0) return;
  _currentTime -= clay::Clock::DeltaTime();
  if (_currentTime <= 0 && targetObj) targetObj->SetActive(true);
}

void Reminder::Hide() {
  if (targetObj) targetObj->SetActive(false);
}

}  // namespace Tovaro::Orn
