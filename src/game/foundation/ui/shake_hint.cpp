/*
 * Builds a rotation sequence ahead of time, paused, and replays it on request. Build makes the
 * sequence for one of two modes; the loop, the single shake and the constant shake then restart
 * it. Strength, Duration, ShakeDir and ShakeCurve are read while building, so later changes to
 * them show only after the next build.
 */
#include "game/foundation/ui/shake_hint.h"

#include "engine/scene/transform.h"

namespace Pantrovia {

void ShakeHint::Awake() { SetTween(false); }

void ShakeHint::OnDestroy() { _shakeTween.Kill(); }

void ShakeHint::SetTween(bool isObject) { Build(isObject, 1); }

void ShakeHint::Build(bool isObject, int loops) {
  _shakeTween.Kill();
  _isObjectMode = isObject;
  auto& t = GetTransform();
  float s = Strength;
  auto seq = clay::Sequence::Create(this);
  if (isObject) {
    // Ten steps: +1, -2, +2, -2, +2, -1 swings of S, which sum to zero, so it ends where it began.
    _shakeEachTimeDuration = Duration / 10;
    const float swings[] = {1, -2, 2, -2, 2, -1};
    for (float k : swings)
      seq.Append(clay::Tween::LocalRotate(t, {0, 0, k * s}, std::abs(k) * _shakeEachTimeDuration,
                                          clay::RotateMode::LocalAxisAdd)
                     .SetEase(clay::Ease::Linear));
  } else {
    // Additive, so it combines with other turns of the same object.
    _shakeEachTimeDuration = Duration / 6;
    // Six steps: with Strength 15 and Duration 0.3 each lasts 0.05 s, and the angle goes to 15,
    // -15, 15 and back to 0, before the curve reshapes the timing.
    const float swings[] = {1, -2, 2, -1};
    for (float k : swings)
      seq.Append(
          clay::Tween::BlendableLocalRotate(t, ShakeDir * (k * s), std::abs(k) * _shakeEachTimeDuration)
              .SetEase(clay::Ease::Linear));
  }
  auto curve = ShakeCurve;
  seq.SetEase([curve](float p) { return curve.Evaluate(p); });
  seq.SetLoops(loops, clay::LoopType::Restart);
  // Kept after finishing, because later plays restart this same sequence.
  seq.SetAutoKill(false);
  seq.Pause();
  _shakeTween = seq;
}

void ShakeHint::StartShakeLoop(std::function<void()> shakeCallback) {
  _shakeCallback = std::move(shakeCallback);
  StartCoroutine(ShakeLoop(), kLoopRoutine);
}

clay::Routine ShakeHint::ShakeLoop() {
  while (true) {
    _shakeTween.Restart();
    if (_shakeCallback) _shakeCallback();
    co_await clay::Seconds(kLoopSeconds);
  }
}

void ShakeHint::StopShakeLoop() {
  // The loop ends first, so it cannot restart the wiggle that is completed below.
  StopCoroutine(kLoopRoutine);
  clay::Tweens::Complete(&GetTransform());
  _shakeTween.Complete();
}

void ShakeHint::ShakeOneTime() {
  // Finishes a wiggle still under way, so the new one does not start from a half-turned pose.
  _shakeTween.Complete();
  _shakeTween.Restart();
}

void ShakeHint::ShakeConstantly() {
  Build(false, -1);
  _shakeTween.Restart();
}

void ShakeHint::StopShake() {
  _shakeTween.Pause();
  // Build kills the sequence where it stands, so the turn is undone first.
  _shakeTween.Rewind();
  // One repetition again, for the plays that follow; built paused at rest.
  Build(_isObjectMode, 1);
}

}  // namespace Pantrovia
