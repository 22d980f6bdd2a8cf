// The component side of timed flows: routines it starts and the named delayed and repeating calls of its
// registered messages (see ClassBuilder::Message).
#include <fmt/format.h>

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/flow/flow_loop.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"

namespace clay {
namespace {

struct PendingInvoke {
  Ref<Component> target;
  std::string message;
  float due = 0;     // scaled clock reading
  float period = 0;  // 0 for a single call
  // Cancelling only marks the entry, because a message run by StepInvokes may cancel calls while
  // that loop is still indexing the list.
  bool cancelled = false;
};

struct InvokeState {
  std::vector<PendingInvoke> pending;  // in order of scheduling
};

InvokeState& S() {
  static InvokeState s;
  return s;
}

// Returns false, with an error logged and nothing queued, when the component's type has no such
// message. A negative delay counts as 0, so the call is due at the next step that reaches it.
bool Schedule(Component& c, std::string_view message, float delay, float period) {
  flow_detail::InstallFlow();
  if (!c.Type().FindMessage(message)) {
    LogError(
        "cannot invoke '{}' on '{}': {} has no message of that name; register it with "
        "ClassBuilder::Message",
        message, c.Name(), c.Type().shortName.empty() ? "the component" : c.Type().shortName);
    return false;
  }
  S().pending.push_back(
      {Ref<Component>(&c), std::string(message), Clock::Time() + std::max(0.f, delay), period});
  return true;
}

// `f` must not schedule calls: growing the list would invalidate the iteration.
template <typename F>
void ForEachLive(const Component& c, F&& f) {
  for (auto& p : S().pending)
    if (!p.cancelled && p.target.Get() == &c) f(p);
}

}  // namespace

namespace flow_detail {

// Runs each due call at most once per step. A repeating call that fell behind catches up one call
// per step: due at 1.0 with period 0.5 and the clock at 2.2, it runs now and moves to 1.5, then
// runs again in the next step.
void StepInvokes() {
  auto& pending = S().pending;
  float now = Clock::Time();
  // Calls scheduled while stepping wait for the next frame's step.
  size_t n = pending.size();
  // Goes by index, since a message that schedules another call may reallocate the vector.
  for (size_t i = 0; i < n; ++i) {
    if (pending[i].cancelled) continue;
    Component* c = pending[i].target.Get();
    if (!c) {
      pending[i].cancelled = true;
      continue;
    }
    if (pending[i].due > now) continue;
    // The entry is settled before its message runs. A single call therefore no longer counts in
    // IsInvoking from inside itself, and a repeating message that calls CancelInvoke stops its own
    // repeats.
    if (pending[i].period > 0)
      pending[i].due += pending[i].period;
    else
      pending[i].cancelled = true;
    // Copy the name: the call may schedule more and move the list.
    std::string message = pending[i].message;
    if (const MessageInfo* m = c->Type().FindMessage(message))
      Guard(fmt::format("{}.{} on '{}' (invoked)", c->Type().shortName, message, c->Name()),
            [&] { m->invoke(static_cast<Reflectable*>(c), Box()); });
  }
  // Erasing waits until the loop is over so that indexes stay valid; the rest keep their
  // scheduling order.
  std::erase_if(pending, [](const PendingInvoke& p) { return p.cancelled; });
}

void ResetInvokes() { S().pending.clear(); }

}  // namespace flow_detail

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  return StartRoutine(FlowOwner(this), std::move(routine), std::move(name));
}

void Component::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
void Component::StopCoroutine(std::string_view name) { StopRoutine(FlowOwner(this), name); }
void Component::StopAllCoroutines() { StopRoutines(FlowOwner(this)); }

void Component::Invoke(std::string_view message, float delay) { Schedule(*this, message, delay, 0); }

void Component::InvokeRepeating(std::string_view message, float delay, float period) {
  // Written as a negation so that NaN is refused too. A period of 0 must not get through, as
  // StepInvokes would take it for a single call.
  if (!(period > 0)) {
    LogError("cannot repeat '{}' on '{}' every {} s: the period must be above 0; use Invoke for one call",
             message, Name(), period);
    return;
  }
  Schedule(*this, message, delay, period);
}

void Component::CancelInvoke() {
  ForEachLive(*this, [](PendingInvoke& p) { p.cancelled = true; });
}

void Component::CancelInvoke(std::string_view message) {
  // The same message may be queued several times; this cancels all of those entries for this
  // component.
  ForEachLive(*this, [&](PendingInvoke& p) {
    if (p.message == message) p.cancelled = true;
  });
}

bool Component::IsInvoking() const {
  bool any = false;
  ForEachLive(*this, [&](PendingInvoke&) { any = true; });
  return any;
}

bool Component::IsInvoking(std::string_view message) const {
  bool any = false;
  ForEachLive(*this, [&](PendingInvoke& p) { any |= p.message == message; });
  return any;
}

}  // namespace clay
