#include "engine/flow/tween_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/fault.h"

namespace clay::flow_detail {
namespace {

// Endless loops crossed in one step are capped, so a huge step cannot stall the frame.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return double(duration) * std::max(1, loops);
}

bool TweenCore::Alive() const { return owner.Alive() && (subject.IsEmpty() || subject.Alive()); }

std::string TweenCore::Where() const {
  return fmt::format("Tween '{}' of {}", id.empty() ? "(no id)" : id, owner.Describe());
}

void TweenCore::ReportFault(std::exception_ptr error) {
  Guard(Where(), [&] { std::rethrow_exception(error); });
}

bool TweenCore::Fire(const std::function<void()>& callback) {
  if (_killed) return false;
  if (!callback) return true;
  uint32_t moves = _moves;
  // A copy, so a callback may replace itself.
  auto call = callback;
  try {
    call();
  } catch (...) {
    ReportFault(std::current_exception());
  }
  return !_killed && moves == _moves;
}

bool TweenCore::EnsureStarted() {
  if (!_startupDone) {
    _startupDone = true;
    Startup();
    if (_killed) return false;
  }
  if (!_started) {
    _started = true;
    uint32_t moves = _moves;
    if (!Fire(onStart) || moves != _moves) return false;
  }
  return true;
}

void TweenCore::Update(double dt) {
  if (_killed || _complete || !_playing) return;
  // While the time scale is 0 a started tween holds still (and fires no OnUpdate).
  if (dt <= 0 && _started) return;
  if (_delayElapsed < delay) {
    _delayElapsed += dt;
    if (_delayElapsed < delay) return;
    // What is left of this step after the delay plays on.
    dt = _delayElapsed - delay;
    _delayElapsed = delay;
  }
  Goto(_elapsed + dt);
}

void TweenCore::ApplyAt(int loop, double local) {
  double frac = duration > 0 ? std::clamp(local / duration, 0.0, 1.0) : 1.0;
  bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  float t = float(backwards ? 1 - frac : frac);
  Apply(ease.Evaluate(t), loop, t <= 0, t >= 1);
}

void TweenCore::Goto(double target) {
  if (_killed) return;
  _delayElapsed = delay;
  uint32_t move = ++_moves;
  if (!EnsureStarted() || move != _moves) return;
  int total = loops < 0 ? std::numeric_limits<int>::max() : std::max(1, loops);
  double full = FullDuration();
  target = std::clamp(target, 0.0, full);
  bool forward = target >= _elapsed;
  int prevLoops = _completedLoops;
  int newLoops;
  double local;
  if (duration <= 0) {
    // A zero-length tween finishes all its loops at once (an endless one, one loop a step).
    newLoops = loops < 0 ? prevLoops + 1 : total;
    local = 0;
  } else if (target >= full) {
    newLoops = total;
    local = duration;
  } else {
    newLoops = int(std::floor(target / duration));
    local = target - double(newLoops) * duration;
  }
  _elapsed = target;
  _completedLoops = newLoops;
  bool reachesEnd = newLoops >= total;
  if (!reachesEnd) _complete = false;
  // A callback on the way may ask to complete it again; it is completing already.
  _ending = reachesEnd;

  // Each loop passed ends on its exact end value, with its callbacks, so nothing that hangs on a loop's
  // end (a sequence's callbacks) is skipped.
  bool updated = false;
  if (forward)
    for (int l = std::max(prevLoops, newLoops - kMaxLoopsPerStep); l < newLoops; ++l) {
      ApplyAt(l, duration);
      if (_killed || move != _moves) return;
      if (l == newLoops - 1 && reachesEnd) {
        updated = true;
        if (!Fire(onUpdate)) return;
      }
      if (!Fire(onStepComplete)) return;
    }
  if (!updated) {
    if (reachesEnd)
      ApplyAt(total - 1, duration);
    else
      ApplyAt(newLoops, local);
    if (_killed || move != _moves || !Fire(onUpdate)) return;
  }
  if (reachesEnd && !_complete) {
    _complete = true;
    OnEnd();
    if (_killed || move != _moves) return;
    if (!Fire(onComplete)) return;
    Finish();
  }
}

void TweenCore::Rewind(bool includeDelay) {
  if (_killed) return;
  ++_moves;
  _playing = false;
  if (includeDelay) _delayElapsed = 0;
  _elapsed = 0;
  _completedLoops = 0;
  _complete = false;
  _ending = false;
  if (_startupDone) ApplyAt(0, 0);
}

void TweenCore::Restart(bool includeDelay) {
  if (_killed) return;
  Rewind(includeDelay);
  _playing = true;
}

void TweenCore::Complete() {
  if (_killed || _complete || _ending) return;
  if (loops >= 0) return Goto(FullDuration());
  // Endless: the current loop is the last.
  _ending = true;
  uint32_t move = ++_moves;
  if (!EnsureStarted() || move != _moves) return;
  ApplyAt(_completedLoops, duration);
  if (_killed || move != _moves || !Fire(onUpdate)) return;
  _complete = true;
  OnEnd();
  if (_killed || move != _moves || !Fire(onComplete)) return;
  Finish();
}

void TweenCore::Kill() {
  if (_killed) return;
  _killed = true;
  ++_moves;
  if (owner.Alive() && onKill) {
    auto call = onKill;
    try {
      call();
    } catch (...) {
      ReportFault(std::current_exception());
    }
  }
  FireEnded();
}

void TweenCore::Drop(bool quietly) {
  if (_killed) return;
  _killed = true;
  if (!quietly) FireEnded();
}

void TweenCore::Finish() {
  if (autoKill && !_inSequence)
    Kill();
  else
    FireEnded();
}

void TweenCore::FireEnded() {
  if (ended.Empty()) return;
  // Held: a routine resumed here may drop the last handle to this tween.
  auto hold = weak_from_this().lock();
  ended.Emit(_complete);
}

void TweenCore::MakeFrom() {
  ReportFault(std::make_exception_ptr(std::logic_error(
      "this kind of tween cannot run from its end value; tween to the start value instead")));
}

void TweenCore::Release() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  ease.custom = nullptr;
}

}  // namespace clay::flow_detail
