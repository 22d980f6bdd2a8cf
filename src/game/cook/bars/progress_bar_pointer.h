#pragma once
// A pointer of a step's progress bar: the dial's needle (its place is its local z angle) or the vertical
// bar's marker (its place is its anchored y). It runs on its own from its start place down to its end
// place in TotalTime, can be sped up while the player acts and eased back, can be tweened to a fraction
// (the preparation steps move it one action at a time), can run back, and reports every move, its first
// arrival at half green, an alarm shortly before its end while it stands in red, the end and the all-clear.
// The bar turns the reports into blocks, colours and scores.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/sequence.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_type.h"

namespace Pantrovia::Cook {

class ProgressBarPointer : public clay::Component {
 public:
  using PointerCallback = std::function<void(ProgressBarPointer*)>;
  using MovingCallback = std::function<void(ProgressBarPointer*, float)>;

  // ---- template values ----
  /// Start place (x) and end place (y); places fall as the pointer advances.
  glm::vec2 _moveRange{10.48f, -9.78f};
  /// The alarm sounds this many seconds before the run time ends (or at 75 % of the travel).
  float alarmInAdvanceDuration = 5;
  clay::Ref<clay::ParticleSystem> SpeedUpEffect;
  ProgressBarDirection BarDirection = ProgressBarDirection::横;
  /// Once set, MoveNormal no longer slows the pointer.
  bool IsKeepMoveFaster = false;

  // ---- state the bar and the steps read ----
  /// Fraction of the travel done: (place - start) / (end - start).
  float CurrentPercent = 0;
  /// Index of the block the pointer is in, 0 to 3.
  int Grade = 0;
  /// Run time at normal speed.
  float TotalTime = 0;
  bool IsMoving = false;

  BarBlockColor PointColor() const { return _pointColor; }
  /// Stores a new colour and tells the colour listeners; the same colour again tells nobody.
  void SetPointColor(BarBlockColor color);

  void SetMovingCallback(MovingCallback callback) { _movingCallback = std::move(callback); }
  void SetMoveToEndCallback(PointerCallback end, PointerCallback almost, PointerCallback allClear);
  void SetMoveBackToEndCallback(std::function<void()> callback) {
    _moveBackToEndCallback = std::move(callback);
  }
  void SetStartPointColorCallback(std::function<void(BarBlockColor)> callback);
  /// Reports reaching `halfGreenRate` of the travel once, to `callback`.
  void SetMoveToHalfGreenCallback(float halfGreenRate, PointerCallback callback);

  void SetSpeedUpTimes(float times);
  /// A full run lasts `time` seconds at normal speed.
  void SetMoveDuration(float time);
  /// Fixes every speed so the pointer crosses `redPercent` of its travel in one second.
  void SetRedMoveSpeed(float redPercent);
  float Speed() const { return _speed; }
  float NormalSpeed() const { return _normalSpeed; }

  /// Runs on from where it stands (it is never reset).
  void StartMove();
  /// Stops the forward run; an alarm that was on is cleared with an all-clear.
  void StopMove();
  /// Moves the body only: nothing is reported and CurrentPercent stays.
  void JustMoveToPercent(float percent, float duration);
  /// A counted move: reported on every step, with the half-green and end checks when it arrives.
  void MoveToPercent(float percent, float duration);
  /// Runs back to the start (four times as fast on the dial); only StartMove stops it.
  void MoveBack();
  void MoveFaster(bool isShowEffect, float speedChangeDuration);
  void MoveNormal(float speedChangeDuration);

  float GetPointerPlace() const;
  float GetMoingTime() const { return _movingTime; }
  /// The attention pulse of the body.
  void Scale();
  void StopScale();

  void Awake() override;
  void Start() override;

 private:
  void SetPlace(float place);
  float PlaceOfPercent(float percent) const { return _moveRange.x + _range * percent; }
  void ReportMove();
  void CheckHalfGreen();
  void CheckEnd();
  clay::Routine ForwardRun();
  clay::Routine BackwardRun();

  float _speed = 1;
  float _normalSpeed = 0;
  float _fasterSpeed = 0;
  float _range = 0;
  float _speedUpTimes = 4;
  float _halfGreenRate = 0;
  float _movingTime = 0;
  bool _isAlmosetEnd = false;
  BarBlockColor _pointColor = BarBlockColor::绿;
  MovingCallback _movingCallback;
  PointerCallback _moveToEndCallback, _almostMoveToEndCallback, _allClearCallback, _moveToHalfGreenCallback;
  std::function<void()> _moveBackToEndCallback;
  std::vector<std::function<void(BarBlockColor)>> _startPointColorCallback;
  clay::Ref<clay::Object> _pointer;
  clay::Tween _pointerChangeSpeedTween;
  clay::Tween _moveTween;
  clay::Sequence _scaleTween;

 public:
  BOOST_DESCRIBE_CLASS(ProgressBarPointer, (clay::Component),
                       (_moveRange, alarmInAdvanceDuration, SpeedUpEffect, BarDirection, IsKeepMoveFaster,
                        CurrentPercent, Grade, TotalTime, IsMoving),
                       (), ())
};

}  // namespace Pantrovia::Cook
