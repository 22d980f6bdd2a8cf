#pragma once
// The timing every tween shares: delay, duration, loops, ease, callbacks, and moving to a point in time.
// Kinds of tween only say how to read their start value and how to apply a fraction of the way.
// Game code uses the Tween handle (tween.h); this is for those who add a kind.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/flow/ease.h"
#include "engine/flow/owner.h"

namespace clay {

enum class LoopType {
  Restart,      // each loop runs from the start again
  Yoyo,         // every other loop runs backwards
  Incremental,  // each loop goes on from where the last ended
};

namespace flow_detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  // ---- settings ----
  FlowOwner owner;               // the tween dies with it (callbacks may capture it)
  FlowOwner subject;             // what the tween writes, when that is a scene object; it dies with that too
  const void* target = nullptr;  // for killing by target
  std::string id;
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  EaseCurve ease;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  /// Fires when the tween completes or dies (killed, or its owner or subject gone), after its own
  /// callbacks; true when it completed. Routines awaiting the tween listen here.
  Signal<bool> ended;

  // ---- state ----
  bool IsKilled() const { return _killed; }
  bool IsComplete() const { return _complete; }
  bool IsPlaying() const { return _playing && !_killed && !_complete; }
  bool InSequence() const { return _inSequence; }
  bool Started() const { return _started; }
  /// Seconds played since the delay ended, across loops.
  double Elapsed() const { return _elapsed; }
  int CompletedLoops() const { return _completedLoops; }
  /// Duration times loops; infinite for endless loops.
  double FullDuration() const;
  /// The owner and the subject still live.
  bool Alive() const;

  // ---- control ----
  /// Advances by `dt` seconds of its own clock (the manager passes scaled or real time).
  void Update(double dt);
  /// Moves to `elapsed` seconds after the delay (clamped to the full duration), firing callbacks
  /// passed on the way forward.
  void Goto(double elapsed);
  void SetPlaying(bool playing) { _playing = playing; }
  /// Back to the start value, paused; the delay runs again when `includeDelay`.
  void Rewind(bool includeDelay = true);
  void Restart(bool includeDelay = true);
  /// Jumps to the end (of the current loop when endless) and fires the completion callbacks.
  void Complete();
  /// Stops it for good, running OnKill when the owner still lives.
  void Kill();
  /// Stops it without callbacks (its owner or subject is gone); only `ended` fires, unless `quietly`.
  void Drop(bool quietly = false);
  /// Turns a tween into one that runs from its end value to the present one; jumps there at once.
  virtual void MakeFrom();
  /// Frees the callbacks and accessors once the tween is gone, so captures do not keep each other alive.
  virtual void Release();

  /// A sequence takes over the timing of its children.
  void AdoptIntoSequence() { _inSequence = true; }

  /// "Tween 'id' of 'Kitchen/Pot'", for fault reports.
  std::string Where() const;

 protected:
  /// Reads the start value; called when the delay ends (or, for a from-tween, at once).
  virtual void Startup() {}
  /// Applies the eased fraction `eased` of loop `loop` (0-based). `atEnd` and `atStart` mark the exact
  /// ends, where the end or start value is set as it is.
  virtual void Apply(float eased, int loop, bool atStart, bool atEnd) = 0;
  /// Called on reaching the end, before OnComplete (a delayed call runs its action here).
  virtual void OnEnd() {}
  /// Runs a callback, reporting a fault. Returns false when the tween was killed, or moved elsewhere by
  /// the callback, so the caller stops.
  bool Fire(const std::function<void()>& callback);
  /// Runs an accessor (a getter or setter); a fault is reported and drops the tween.
  template <typename F>
  bool Access(F&& f) noexcept {
    try {
      f();
      return true;
    } catch (...) {
      ReportFault(std::current_exception());
    }
    Drop();
    return false;
  }
  void ReportFault(std::exception_ptr error);

  bool _startupDone = false;

 private:
  void ApplyAt(int loop, double local);
  /// After completing: killed when it kills itself, else only `ended` fires.
  void Finish();
  void FireEnded();
  bool EnsureStarted();

  bool _playing = true;
  bool _started = false;  // OnStart has fired
  bool _complete = false;
  bool _ending = false;  // on its way to complete, inside its last callbacks
  bool _killed = false;
  bool _inSequence = false;
  uint32_t _moves = 0;  // bumped by every move, so a callback that moves the tween ends the outer move
  double _delayElapsed = 0;
  double _elapsed = 0;
  int _completedLoops = 0;
};

/// Adds a tween to the running list, in creation order.
void Register(std::shared_ptr<TweenCore> tween);

}  // namespace flow_detail
}  // namespace clay
