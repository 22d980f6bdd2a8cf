/*
 * Moves one pointer along its travel by three means: a forward run, a backward run and a tween to
 * a fraction. All of them go through GetPointerPlace and SetPlace, which hide whether a place is
 * an angle or a y. Only ReportMove turns a place into CurrentPercent, so the forward run and the
 * counted tween call it before their checks, while the backward run and the uncounted tween leave
 * the fraction as it was. Awake has to compute _range before a duration is set, as the speeds are
 * derived from it.
 */
#include "game/cook/bars/progress_bar_pointer.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kForwardRun = "ForwardRun";
constexpr const char* kBackwardRun = "BackwardRun";
// A backward run of the needle goes, and counts its time back, four times as fast.
constexpr float kBackwardFactor = 4;
// The alarm also sounds once three quarters of the travel are done in red.
constexpr float kAlarmPercent = 0.75f;
// The pulse: down to 0.9 in 0.3 s, a 0.1 s hold, back in 0.3 s, back and forth for ever.
constexpr float kPulseScale = 0.9f, kPulseHalf = 0.3f, kPulseHold = 0.1f;
}  // namespace

void ProgressBarPointer::Awake() {
  if (GetObject().ChildCount() > 0) _pointer = &GetObject().Child(0);
  _pointColor = BarBlockColor::绿;
  // Negative, as places fall: -9.78 - 10.48 = -20.26 with the default range. Half the travel is
  // then at 10.48 - 10.13 = 0.35.
  _range = _moveRange.y - _moveRange.x;
}

// BarDirection must be set before this runs, since SetPlace picks the angle or the y by it.
void ProgressBarPointer::Start() { SetPlace(_moveRange.x); }

void ProgressBarPointer::SetPointColor(BarBlockColor color) {
  if (color == _pointColor) return;
  // Stored before the listeners run, so one that asks PointColor() gets the new colour.
  _pointColor = color;
  // A listener may add listeners; iterate over what was there.
  auto listeners = _startPointColorCallback;
  for (auto& l : listeners) l(color);
}

void ProgressBarPointer::SetMoveToEndCallback(PointerCallback end, PointerCallback almost,
                                              PointerCallback allClear) {
  _moveToEndCallback = std::move(end);
  _almostMoveToEndCallback = std::move(almost);
  _allClearCallback = std::move(allClear);
}

void ProgressBarPointer::SetStartPointColorCallback(std::function<void(BarBlockColor)> callback) {
  if (callback) _startPointColorCallback.push_back(std::move(callback));
}

void ProgressBarPointer::SetMoveToHalfGreenCallback(float halfGreenRate, PointerCallback callback) {
  _halfGreenRate = halfGreenRate;
  _moveToHalfGreenCallback = std::move(callback);
}

// The factor and the duration each recompute the fast speed, so the two setters may be called in
// either order.
void ProgressBarPointer::SetSpeedUpTimes(float times) {
  _speedUpTimes = times;
  _fasterSpeed = _normalSpeed * times;
}

// With the default range and 10 s the normal speed is 20.26 / 10 = 2.026 a second, and the fast
// one 8.104 at a factor of 4. The time must not be 0.
void ProgressBarPointer::SetMoveDuration(float time) {
  TotalTime = time;
  _speed = _normalSpeed = std::abs(_range) / time;
  _fasterSpeed = _normalSpeed * _speedUpTimes;
}

// All three speeds become equal, so MoveFaster and MoveNormal no longer change the pace. TotalTime
// is not touched and still sets the time of the alarm.
void ProgressBarPointer::SetRedMoveSpeed(float redPercent) {
  _speed = _normalSpeed = _fasterSpeed = std::abs(_range) * redPercent;
}

float ProgressBarPointer::GetPointerPlace() const {
  if (BarDirection == ProgressBarDirection::竖) {
    if (auto* rect = GetComponent<clay::RectTransform>()) return rect->AnchoredPosition().y;
    return GetTransform().LocalPosition().y;
  }
  float z = GetTransform().LocalEulerAngles().z;
  // Brings the angle into -180 to 180, because a negative angle may read back as its positive
  // turn: 350.22 becomes -9.78, the default end. Without this the run could not tell that it had
  // reached a negative end.
  return z > 180 ? z - 360 : z;
}

void ProgressBarPointer::SetPlace(float place) {
  if (BarDirection == ProgressBarDirection::竖) {
    if (auto* rect = GetComponent<clay::RectTransform>()) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, place});
    } else {
      glm::vec3 p = GetTransform().LocalPosition();
      GetTransform().SetLocalPosition({p.x, place, p.z});
    }
    return;
  }
  glm::vec3 e = GetTransform().LocalEulerAngles();
  GetTransform().SetLocalEulerAngles({e.x, e.y, place});
}

void ProgressBarPointer::StartMove() {
  if (_pointer) _pointer->SetActive(true);
  // Both runs write the place, so neither may go on beside the new one.
  StopCoroutine(kBackwardRun);
  StopCoroutine(kForwardRun);
  IsMoving = true;
  StartCoroutine(ForwardRun(), kForwardRun);
}

void ProgressBarPointer::StopMove() {
  // Only the forward run ends here; a backward run or a tween goes on.
  StopCoroutine(kForwardRun);
  IsMoving = false;
  if (SpeedUpEffect) SpeedUpEffect->Stop();
  if (_isAlmosetEnd) {
    _isAlmosetEnd = false;
    if (_allClearCallback) _allClearCallback(this);
  }
}

void ProgressBarPointer::ReportMove() {
  CurrentPercent = (GetPointerPlace() - _moveRange.x) / _range;
  if (_movingCallback) _movingCallback(this, CurrentPercent);
}

void ProgressBarPointer::CheckHalfGreen() {
  // A rate of 0 means that no report is waiting.
  if (_halfGreenRate == 0 || CurrentPercent < _halfGreenRate) return;
  _halfGreenRate = 0;  // told once
  if (_moveToHalfGreenCallback) _moveToHalfGreenCallback(this);
}

void ProgressBarPointer::CheckEnd() {
  if (CurrentPercent < 1) return;
  // Cut back to exactly 1, because the tweened moves refuse to start once the fraction is above 1.
  CurrentPercent = 1;
  if (_moveToEndCallback) _moveToEndCallback(this);
}

clay::Routine ProgressBarPointer::ForwardRun() {
  while (true) {
    // Tested before the step, so the end is reported on the pass after the pointer reaches it, and
    // a run started at the end reports it without moving.
    if (GetPointerPlace() <= _moveRange.y) {
      if (_moveToEndCallback) _moveToEndCallback(this);
      co_return;  // IsMoving stays set, as the pointer has not been stopped
    }
    float dt = clay::Clock::DeltaTime();
    SetPlace(GetPointerPlace() - _speed * dt);
    ReportMove();
    _movingTime += dt;
    CheckHalfGreen();
    // _movingTime counts seconds whatever the speed, so the travel test is what catches a sped-up
    // pointer. With a TotalTime of 20 the time test passes at 15 s, but at four times the speed
    // three quarters are done after 3.75 s.
    if (!_isAlmosetEnd && _pointColor == BarBlockColor::红 &&
        (_movingTime >= TotalTime - alarmInAdvanceDuration || CurrentPercent >= kAlarmPercent)) {
      if (_almostMoveToEndCallback) _almostMoveToEndCallback(this);
      _isAlmosetEnd = true;
    }
    co_await clay::EndOfFrame{};
  }
}

clay::Routine ProgressBarPointer::BackwardRun() {
  while (true) {
    if (GetPointerPlace() >= _moveRange.x) {
      _movingTime = 0;
      if (_moveBackToEndCallback) _moveBackToEndCallback();
      co_return;
    }
    float dt = clay::Clock::DeltaTime();
    // A dial that needs 10 s forward covers the same travel back in 2.5 s at an equal _speed.
    float factor = BarDirection == ProgressBarDirection::横 ? kBackwardFactor : 1;
    SetPlace(GetPointerPlace() + factor * _speed * dt);
    _movingTime -= kBackwardFactor * dt;
    if (_isAlmosetEnd && _movingTime < TotalTime - alarmInAdvanceDuration) {
      _isAlmosetEnd = false;
      if (_allClearCallback) _allClearCallback(this);
    }
    co_await clay::EndOfFrame{};
  }
}

void ProgressBarPointer::MoveBack() {
  StopMove();
  StopCoroutine(kBackwardRun);
  StartCoroutine(BackwardRun(), kBackwardRun);
}

void ProgressBarPointer::JustMoveToPercent(float percent, float duration) {
  if (CurrentPercent > 1) return;
  if (BarDirection == ProgressBarDirection::竖) SetPlace(PlaceOfPercent(CurrentPercent));
  _moveTween.Kill();
  _moveTween = clay::Tween::To<float>(
      this, [this] { return GetPointerPlace(); }, [this](float p) { SetPlace(p); }, PlaceOfPercent(percent),
      duration);
}

void ProgressBarPointer::MoveToPercent(float percent, float duration) {
  if (CurrentPercent > 1) return;
  // An uncounted move may have left the marker away from its fraction, so it is put back first.
  // With 0.25 counted and the default range it starts from 10.48 - 5.065 = 5.415, wherever it was
  // shown.
  if (BarDirection == ProgressBarDirection::竖) SetPlace(PlaceOfPercent(CurrentPercent));
  bool vertical = BarDirection == ProgressBarDirection::竖;
  _moveTween.Kill();
  _moveTween = clay::Tween::To<float>(
                   this, [this] { return GetPointerPlace(); }, [this](float p) { SetPlace(p); },
                   PlaceOfPercent(percent), duration)
                   .OnUpdate([this, vertical] {
                     ReportMove();
                     if (vertical) CheckEnd();
                   })
                   .OnComplete([this] {
                     ReportMove();
                     CheckHalfGreen();
                     CheckEnd();
                   });
}

void ProgressBarPointer::MoveFaster(bool isShowEffect, float) {
  // A slowdown still under way would go on overwriting _speed.
  _pointerChangeSpeedTween.Kill();
  _speed = _fasterSpeed;
  if (isShowEffect && SpeedUpEffect) SpeedUpEffect->Play();
}

void ProgressBarPointer::MoveNormal(float speedChangeDuration) {
  // The easing starts from the speed of the moment, so a call in the middle of an earlier slowdown
  // causes no jump.
  if (!IsKeepMoveFaster) {
    _pointerChangeSpeedTween.Kill();
    _pointerChangeSpeedTween = clay::Tween::To<float>(
                                   this, [this] { return _speed; }, [this](float s) { _speed = s; },
                                   _normalSpeed, speedChangeDuration)
                                   .SetEase(clay::Ease::Linear);
  }
  if (SpeedUpEffect) SpeedUpEffect->Stop();
}

void ProgressBarPointer::Scale() {
  if (!_pointer) return;
  clay::Transform& body = _pointer->GetTransform();
  _scaleTween.Kill();
  _scaleTween = clay::Sequence::Create(this);
  _scaleTween.Append(clay::Tween::Scale(body, kPulseScale, kPulseHalf).SetEase(clay::Ease::Linear))
      .AppendInterval(kPulseHold)
      .Append(clay::Tween::Scale(body, 1, kPulseHalf).SetEase(clay::Ease::Linear));
  // Kept alive so that StopScale can rewind it and give the body back its starting scale.
  _scaleTween.SetLoops(-1, clay::LoopType::Yoyo).SetAutoKill(false);
  _scaleTween.Play();
}

void ProgressBarPointer::StopScale() {
  if (!_scaleTween.IsActive()) return;
  _scaleTween.Pause();
  _scaleTween.Rewind();
}

}  // namespace Pantrovia::Cook
