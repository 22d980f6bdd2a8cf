/*
 * Keeps the shared list of running tweens and steps it, and backs the Tween handle, delayed calls
 * and the operations by target or id. A tween enters the list through Register, is advanced by
 * StepTweens on scaled or real time, and leaves in Compact once killed or taken into a sequence.
 * Killing merely marks a tween, so indices stay valid while callbacks run, and the loops skip
 * marked entries. The handle forwards to a shared core and does nothing when it is empty.
 */
#include "engine/flow/tween.h"

#include <cmath>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/flow_loop.h"

namespace clay {
namespace flow_detail {
namespace {

struct TweenState {
  std::vector<std::shared_ptr<TweenCore>> running;  // in creation order
};

TweenState& S() {
  static TweenState s;
  return s;
}

/// Drops killed tweens and those taken into sequences. Only between steps, when no callback runs.
void Compact() {
  // A killed tween is released even if a handle still holds it, which breaks cycles through
  // captured callbacks. One that merely joined a sequence leaves the list with its callbacks
  // intact.
  std::erase_if(S().running, [](const std::shared_ptr<TweenCore>& t) {
    if (t->IsKilled()) t->Release();
    return t->IsKilled() || t->InSequence();
  });
}

/// A delayed call: a tween of nothing that runs its action at the end.
class CallTween final : public TweenCore {
 public:
  std::function<void()> action;
  void Release() override {
    action = nullptr;
    TweenCore::Release();
  }

 protected:
  void Apply(float, int, bool, bool) override {}
  // Runs before OnComplete; if the action kills or restarts this tween, OnComplete is not reached.
  void OnEnd() override { Fire(action); }
};

}  // namespace

void Register(std::shared_ptr<TweenCore> tween) {
  InstallFlow();
  // Written as a negated comparison so that NaN, which fails every comparison, is caught along
  // with negative values; infinity needs the second test.
  if (!(tween->duration >= 0) || !std::isfinite(tween->duration)) {
    LogError("{}: duration {} is not a time; it completes at once instead", tween->Where(), tween->duration);
    tween->duration = 0;
  }
  S().running.push_back(std::move(tween));
}

std::shared_ptr<TweenCore> MakeCall(FlowOwner owner, float seconds, std::function<void()> action) {
  auto t = std::make_shared<CallTween>();
  t->owner = owner;
  t->duration = seconds;
  t->ease.ease = Ease::Linear;
  t->action = std::move(action);
  Register(t);
  return t;
}

void StepTweens() {
  auto& running = S().running;
  double scaled = Clock::DeltaTime(), real = Clock::UnscaledDeltaTime();
  // Taken before the loop, so tweens appended by callbacks wait for the next step. With 3 running
  // and 1 added meanwhile, indices 0 to 2 are stepped now.
  size_t n = running.size();
  for (size_t i = 0; i < n; ++i) {
    if (running[i]->IsKilled() || running[i]->InSequence()) continue;
    // Held, so that killing everything from a callback cannot free the tween under its own step.
    std::shared_ptr<TweenCore> t = running[i];
    // Checked before Update, so accessors and callbacks that capture a dead owner are not run;
    // Drop still fires `ended` for waiting routines.
    if (!t->Alive()) {
      t->Drop();
      continue;
    }
    t->Update(t->unscaled ? real : scaled);
  }
  Compact();
}

void ResetTweens() {
  // Quiet, so `ended` does not fire and no listener can run, or add tweens, while the list is
  // being iterated.
  for (auto& t : S().running) t->Drop(true);
  Compact();
}

}  // namespace flow_detail

using flow_detail::S;

// ---- any value ----

Tween Tween::ToColor(FlowOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float duration) {
  return To<Color>(owner, std::move(get), std::move(set), end, duration);
}

Tween Tween::Fade(FlowOwner owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                  float duration) {
  // The alpha alone is tweened; the colour is read afresh at each step, so another tween may change it.
  std::function<float()> getAlpha = [get] { return get().a; };
  std::function<void(float)> setAlpha = [get, set](float a) { set(get().WithAlpha(a)); };
  return To<float>(owner, std::move(getAlpha), std::move(setAlpha), alpha, duration);
}

Tween Tween::AnchorPos(FlowOwner rect, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                       glm::vec2 end, float duration) {
  return To<glm::vec2>(rect, std::move(get), std::move(set), end, duration);
}

Tween DelayedCall(FlowOwner owner, float seconds, std::function<void()> action, bool unscaled) {
  Tween t(flow_detail::MakeCall(owner, seconds, std::move(action)));
  // Setting this after registration is early enough: even when made inside a tween step, the call
  // is first advanced in a later one.
  t.SetUpdate(unscaled);
  return t;
}

// ---- settings ----

Tween& Tween::SetEase(Ease ease) {
  if (_core) _core->ease = EaseCurve{ease};
  return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (_core) _core->ease = EaseCurve{ease, overshoot, period};
  return *this;
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (_core) _core->ease = EaseCurve{Ease::Linear, std::nullopt, 0, std::move(curve)};
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Negative delays become 0, and so does NaN, because the comparison inside max fails and keeps
  // the first argument.
  if (_core) _core->delay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_core) {
    // Any negative count means endless and 0 means one loop: -3 is stored as -1, 0 as 1, 4 as 4.
    _core->loops = loops < 0 ? -1 : std::max(1, loops);
    _core->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  if (_core) _core->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (_core) _core->id = std::move(id);
  return *this;
}
Tween& Tween::SetTargetKey(const void* key) {
  if (_core) _core->target = key;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (_core) _core->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (_core) _core->relative = relative;
  return *this;
}
Tween& Tween::From() {
  if (_core && !_core->IsKilled()) _core->MakeFrom();
  return *this;
}
Tween& Tween::SetOwner(FlowOwner owner) {
  // Alive needs both owner and subject. With first owner A, SetOwner(B) gives subject A and owner
  // B; a later SetOwner(C) keeps A and replaces B.
  if (!_core) return *this;
  // The first owner stays as the subject, so the tween still dies with what it writes.
  if (_core->subject.IsEmpty()) _core->subject = _core->owner;
  _core->owner = owner;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (_core) _core->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (_core) _core->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (_core) _core->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_core) _core->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (_core) _core->onKill = std::move(callback);
  return *this;
}

// ---- control ----

void Tween::Pause() {
  if (_core) _core->SetPlaying(false);
}
void Tween::Play() {
  if (_core) _core->SetPlaying(true);
}
void Tween::TogglePause() {
  if (_core) _core->SetPlaying(!_core->IsPlaying());
}
void Tween::Restart(bool includeDelay) {
  // Ignored inside a sequence, which controls the timing of its children.
  if (_core && !_core->InSequence()) _core->Restart(includeDelay);
}
void Tween::Rewind(bool includeDelay) {
  if (_core && !_core->InSequence()) _core->Rewind(includeDelay);
}
void Tween::Goto(float seconds, bool andPlay) {
  if (!_core || _core->InSequence() || _core->IsKilled()) return;
  _core->Goto(seconds);
  // Set after the move, so it overrides any pause or play done by callbacks on the way. If the
  // move completed and auto-killed the tween, it has no visible effect.
  _core->SetPlaying(andPlay);
}
void Tween::Complete() {
  if (_core && !_core->InSequence()) _core->Complete();
}
void Tween::Kill(bool complete) {
  if (!_core || _core->InSequence()) return;
  // Completing already kills an auto-kill tween, making the Kill below a no-op; that call matters
  // when auto-kill is off. OnKill runs at most once either way.
  if (complete) _core->Complete();
  _core->Kill();
}

bool Tween::IsActive() const { return _core && !_core->IsKilled(); }
bool Tween::IsPlaying() const { return _core && _core->IsPlaying(); }
bool Tween::IsComplete() const { return _core && _core->IsComplete(); }
float Tween::Elapsed() const { return _core ? float(_core->Elapsed()) : 0; }
float Tween::Duration() const { return _core ? _core->duration : 0; }
int Tween::CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }

// ---- by target or id ----

int Tweens::Apply(const void* key, std::string_view id, Op op) {
  // Without this, a null key and empty id would match every tween that has no id.
  if (!key && id.empty()) return 0;
  auto& running = S().running;
  int touched = 0;
  // By index and against the live size: a callback may add tweens meanwhile.
  for (size_t i = 0; i < running.size(); ++i) {
    // A copy rather than a reference: a callback that adds a tween may reallocate the list.
    std::shared_ptr<flow_detail::TweenCore> t = running[i];
    if (t->IsKilled() || t->InSequence()) continue;
    // A non-null key takes precedence and the id is then ignored.
    if (key ? t->target != key : t->id != id) continue;
    // Counts matches, not changes: pausing an already paused tween still adds one.
    ++touched;
    switch (op) {
      case Op::KillComplete:
        // Does nothing on a tween already complete or completing, so the Kill after it is what
        // ends one kept with auto-kill off.
        t->Complete();
        t->Kill();
        break;
      case Op::Kill:
        t->Kill();
        break;
      case Op::Complete:
        t->Complete();
        break;
      case Op::Pause:
        t->SetPlaying(false);
        break;
      case Op::Play:
        t->SetPlaying(true);
        break;
      case Op::Restart:
        t->Restart();
        break;
      case Op::Rewind:
        t->Rewind();
        break;
    }
  }
  return touched;
}

int Tweens::KillById(std::string_view id, bool complete) {
  return Apply(nullptr, id, complete ? Op::KillComplete : Op::Kill);
}

int Tweens::KillAll(bool complete) {
  auto& running = S().running;
  int touched = 0;
  // The live size is read each time, so tweens added by a callback during the sweep are killed and
  // counted too.
  for (size_t i = 0; i < running.size(); ++i) {
    std::shared_ptr<flow_detail::TweenCore> t = running[i];
    if (t->IsKilled() || t->InSequence()) continue;
    ++touched;
    if (complete) t->Complete();
    t->Kill();
  }
  return touched;
}

int Tweens::CountKey(const void* key) {
  int n = 0;
  // Killed and adopted tweens stay listed until the next Compact, so they must be filtered out
  // here.
  for (auto& t : S().running) n += !t->IsKilled() && !t->InSequence() && t->target == key;
  return n;
}

size_t Tweens::Count() {
  size_t n = 0;
  for (auto& t : S().running) n += !t->IsKilled() && !t->InSequence();
  return n;
}

}  // namespace clay
