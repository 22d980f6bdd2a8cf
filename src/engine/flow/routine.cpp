/*
 * Keeps a table of started coroutines and decides in which step each one is resumed. StartRoutine
 * takes over a frame, registers it and runs it to its first wait. Awaiting then stores a Wait
 * through SetWait, and the step functions, or Wake for outside events, resume the innermost frame
 * when that wait is over. A started run ends through Retire, which destroys its frames but leaves
 * its entry in the list, so loops over the list stay valid; StepRoutines and ResetRoutines sweep
 * such entries out. All of them share the one table returned by S().
 */
#include "engine/flow/routine.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/flow/flow_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace clay {
namespace flow_detail {

/// One started routine: the outermost frame (which owns any nested ones) and what its innermost frame
/// waits for.
struct RoutineRun {
  uint64_t id = 0;
  FlowOwner owner;
  uint32_t objectSlot = 0;  // the owner's object, for deactivation; 0 for a scene or the application
  std::string name;
  Routine::Handle top;
  // The frame Resume continues. It is not owned here: destroying top destroys it too.
  std::coroutine_handle<> leaf;
  Wait wait;
  int64_t waitFrame = 0;
  uint64_t waitFixedStep = 0;
  uint64_t waitEndOfFrame = 0;
  uint64_t waitSerial = 0;  // bumped by every wait, so a stale wake is ignored
  int executing = 0;        // >0 while one of its frames runs: then it must not be destroyed
  bool finished = false;    // ran to its end, or failed
  // Read by the final awaiter, so that a parent is not resumed after its nested routine threw.
  bool failed = false;
  bool stopped = false;
  bool retired = false;  // frames destroyed and bookkeeping dropped; the entry goes at the next sweep
};

namespace {

struct RoutineState {
  // Held by pointer so that a RoutineRun keeps its address when a start during a sweep makes the
  // vector grow.
  std::vector<std::unique_ptr<RoutineRun>> runs;  // in order of starting
  std::unordered_map<uint64_t, RoutineRun*> byId;
  std::unordered_map<uint32_t, int> perObject;  // running routines by owner object slot
  // Starts at 1, so the id 0 of a default handle or token matches no run. ResetRoutines leaves it
  // alone, which keeps old handles inert.
  uint64_t nextId = 1;
  uint64_t fixedSteps = 0;
  uint64_t endOfFrames = 0;
};

RoutineState& S() {
  static RoutineState s;
  return s;
}

/// Ends the wait in place, running its release (which may drop a listener from a signal).
void EndWait(RoutineRun* run) {
  // The wait is moved out before its release runs, so a release that comes back here finds an
  // empty wait and cannot run twice.
  Wait old = std::move(run->wait);
  run->wait = {};
  if (old.release) Guard("ending a routine's wait", old.release);
}

/// Ends a run: destroys its frames now, or marks it so that it is destroyed when it stops executing.
void Retire(RoutineRun* run) {
  if (run->retired) return;
  run->stopped = true;
  // A frame on the call stack must not be destroyed, so only the stopped mark is left; Resume
  // calls Retire again once the frame has suspended.
  if (run->executing > 0) return;
  run->retired = true;
  auto& s = S();
  s.byId.erase(run->id);
  // With two routines on one object the count goes from 2 to 1 and the entry stays; the second
  // takes it to 0 and removes it.
  if (run->objectSlot)
    if (auto it = s.perObject.find(run->objectSlot); it != s.perObject.end() && --it->second == 0)
      s.perObject.erase(it);
  auto top = std::exchange(run->top, {});
  run->leaf = {};
  // Destroying the outermost frame destroys nested ones with it (they are its temporaries). Locals'
  // destructors may start or stop routines; the run is already retired by then.
  EndWait(run);
  if (top) top.destroy();
}

void Resume(RoutineRun* run) {
  if (run->retired) return;
  if (run->stopped || run->finished) return Retire(run);
  // Must come before the resume: the frame stores its next wait while it runs, and clearing
  // afterwards would wipe that one.
  EndWait(run);
  ++run->executing;
  run->leaf.resume();
  --run->executing;
  // The entry outlives its frames until a sweep, so run can still be read here.
  if (run->executing == 0 && (run->finished || run->stopped)) Retire(run);
}

std::string Where(const RoutineRun& run) {
  return fmt::format("Routine '{}' of {}", run.name.empty() ? "(unnamed)" : run.name, run.owner.Describe());
}

bool Ready(RoutineRun& run) {
  const Wait& w = run.wait;
  // A wait made in frame 10 is first looked at in frame 11, so even Seconds(0) lasts one frame.
  if (Clock::FrameCount() <= run.waitFrame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledTime:
      return Clock::Time() >= w.until;
    case WaitKind::RealTime:
      return Clock::UnscaledTime() >= w.until;
    case WaitKind::Operation:
      return !w.operation || w.operation->IsDone();
    case WaitKind::Predicate: {
      bool value = false;
      // A missing predicate yields resumeWhen and so resumes. When Guard returns false the run is
      // retired, and its wait must not be read after that.
      if (!Guard(Where(run), [&] { value = w.predicate ? w.predicate() : w.resumeWhen; })) {
        Retire(&run);
        return false;
      }
      // Until stores resumeWhen as true and While as false, so a condition returning false resumes
      // a While and keeps an Until waiting.
      return value == w.resumeWhen;
    }
    case WaitKind::External: {
      // Woken by its event; here only when what would fire it is gone.
      if (!w.predicate) return false;
      bool alive = true;
      if (!Guard(Where(run), [&] { alive = w.predicate(); })) {
        Retire(&run);
        return false;
      }
      return !alive;
    }
    case WaitKind::None:
    // These two are resumed by StepFixedRoutines and StepEndOfFrameRoutines, which compare their
    // own counters.
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

template <typename F>
void ForEachRun(F&& f) {
  auto& runs = S().runs;
  // Routines started during the sweep already ran to their first wait; they are stepped next time.
  size_t n = runs.size();
  for (size_t i = 0; i < n; ++i) {
    // Looked up by index each time, because f may start a routine and reallocate the vector.
    RoutineRun* run = runs[i].get();
    if (run->retired) continue;
    if (!run->owner.Alive()) {
      Retire(run);
      continue;
    }
    f(run);
  }
}

}  // namespace

void SetWait(RoutineRun* run, Wait wait) {
  auto& s = S();
  // The wait arrives holding a length and is turned into a deadline: Seconds(1.5f) awaited at time
  // 10 is due at 11.5.
  if (wait.kind == WaitKind::ScaledTime) wait.until += Clock::Time();
  if (wait.kind == WaitKind::RealTime) wait.until += Clock::UnscaledTime();
  run->waitFrame = Clock::FrameCount();
  // The step counters are noted so that a wait needs a later step. If 7 is stored, the step that
  // raises the counter to 8 resumes it; a wait made during that step stores 8 and lasts until the
  // ninth.
  run->waitFixedStep = s.fixedSteps;
  run->waitEndOfFrame = s.endOfFrames;
  ++run->waitSerial;
  run->wait = std::move(wait);
}

WakeToken WaitExternally(RoutineRun* run, std::function<void()> release, std::function<bool()> sourceAlive) {
  Wait wait;
  wait.kind = WaitKind::External;
  wait.release = std::move(release);
  wait.predicate = std::move(sourceAlive);
  SetWait(run, std::move(wait));
  // SetWait has already raised the serial, so the token names this very wait and goes stale with
  // the next one.
  return {run->id, run->waitSerial};
}

bool Wake(WakeToken token) {
  auto& s = S();
  auto it = s.byId.find(token.run);
  if (it == s.byId.end()) return false;
  RoutineRun* run = it->second;
  // A run that is executing is refused, since a coroutine can be resumed only while suspended.
  if (run->retired || run->stopped || run->executing > 0 || run->waitSerial != token.serial ||
      run->wait.kind != WaitKind::External)
    return false;
  if (!run->owner.Alive()) {
    Retire(run);
    return false;
  }
  Resume(run);
  return true;
}

FlowOwner OwnerOf(const RoutineRun* run) { return run->owner; }

void ReportRoutineFault(RoutineRun* run, std::exception_ptr error) {
  // Both marks are set before reporting. Because of them the final awaiter passes control back to
  // Resume, which then destroys the whole chain of frames, parents included.
  run->failed = true;
  run->finished = true;
  // Rethrown inside Guard so that the fault is reported under the routine's name.
  Guard(Where(*run), [&] { std::rethrow_exception(error); });
}

void SetLeaf(RoutineRun* run, std::coroutine_handle<> leaf) { run->leaf = leaf; }
void MarkFinished(RoutineRun* run) { run->finished = true; }
bool Failed(const RoutineRun* run) { return run->failed; }

void StepRoutines() {
  ForEachRun([](RoutineRun* run) {
    if (Ready(*run)) Resume(run);
  });
  // Erased after the loop, since removing entries during it would shift the indices.
  std::erase_if(S().runs, [](const std::unique_ptr<RoutineRun>& r) { return r->retired; });
}

void StepFixedRoutines() {
  auto& s = S();
  ++s.fixedSteps;
  ForEachRun([&](RoutineRun* run) {
    if (run->wait.kind == WaitKind::FixedStep && run->waitFixedStep < s.fixedSteps) Resume(run);
  });
}

void StepEndOfFrameRoutines() {
  auto& s = S();
  ++s.endOfFrames;
  ForEachRun([&](RoutineRun* run) {
    if (run->wait.kind == WaitKind::EndOfFrame && run->waitEndOfFrame < s.endOfFrames) Resume(run);
  });
}

void OnObjectDeactivated(Object& object) {
  auto& s = S();
  // Spares objects without routines the walk over the list.
  if (!s.perObject.contains(object.Slot())) return;
  size_t n = s.runs.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRun* run = s.runs[i].get();
    if (!run->retired && run->objectSlot == object.Slot() && run->owner.OwnerObject() == &object) Retire(run);
  }
}

void ResetRoutines() {
  auto& s = S();
  // The size is read again on each pass, so routines started by destructors during the loop are
  // retired too.
  for (size_t i = 0; i < s.runs.size(); ++i) Retire(s.runs[i].get());
  std::erase_if(s.runs, [](const std::unique_ptr<RoutineRun>& r) { return r->retired; });
  s.fixedSteps = 0;
  s.endOfFrames = 0;
}

}  // namespace flow_detail

using flow_detail::RoutineRun;

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_h) _h.destroy();
    _h = std::exchange(o._h, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_h) _h.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A nested routine that ended well hands control straight to its parent, which becomes the leaf
  // again. Otherwise the no-op handle returns control to Resume.
  if (p.parent && !flow_detail::Failed(p.run)) {
    flow_detail::SetLeaf(p.run, p.parent);
    return p.parent;
  }
  if (!p.parent) flow_detail::MarkFinished(p.run);
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = _h.promise();
  // A nested routine learns its run only here, and needs it before its first wait. Returning its
  // handle starts it at once.
  child.run = parent.promise().run;
  child.parent = parent;
  flow_detail::SetLeaf(child.run, _h);
  return _h;
}

bool RoutineHandle::IsRunning() const {
  auto& s = flow_detail::S();
  auto it = s.byId.find(_id);
  // A routine that stopped itself but is still executing already counts as not running.
  return it != s.byId.end() && !it->second->stopped && !it->second->finished;
}

void RoutineHandle::Stop() const {
  auto& s = flow_detail::S();
  if (auto it = s.byId.find(_id); it != s.byId.end()) flow_detail::Retire(it->second);
}

RoutineHandle StartRoutine(FlowOwner owner, Routine routine, std::string name) {
  flow_detail::InstallFlow();
  // From here the frame belongs to this function, so each early return below has to destroy it.
  auto h = routine.Release();
  if (!h) {
    LogError(
        "cannot start routine '{}': it is empty (already started or moved away); call the routine "
        "function again",
        name);
    return {};
  }
  if (!owner.Alive()) {
    h.destroy();
    LogError(
        "cannot start routine '{}': its owner is gone; start it on a living object, the scene or the "
        "application",
        name);
    return {};
  }
  Object* object = owner.OwnerObject();
  if (object && !object->ActiveInHierarchy()) {
    h.destroy();
    LogError("cannot start routine '{}' on '{}': the object is inactive; activate it first", name,
             object->Path());
    return {};
  }
  auto& s = flow_detail::S();
  auto run = std::make_unique<RoutineRun>();
  RoutineRun* r = run.get();
  r->id = s.nextId++;
  r->owner = owner;
  r->objectSlot = object ? object->Slot() : 0;
  r->name = std::move(name);
  r->top = h;
  r->leaf = h;
  // Has to be set before the first resume, because waits and the final awaiter reach the run
  // through the promise.
  h.promise().run = r;
  s.byId[r->id] = r;
  if (r->objectSlot) ++s.perObject[r->objectSlot];
  s.runs.push_back(std::move(run));
  RoutineHandle handle(r->id);
  // Comes last, so that the routine can already be found by id if it stops itself or ends before
  // its first wait.
  flow_detail::Resume(r);
  return handle;
}

void StopRoutine(FlowOwner owner, std::string_view name) {
  auto& runs = flow_detail::S().runs;
  for (size_t i = 0; i < runs.size(); ++i) {
    RoutineRun* run = runs[i].get();
    if (!run->retired && run->owner == owner && run->name == name) flow_detail::Retire(run);
  }
}

void StopRoutines(FlowOwner owner) {
  auto& runs = flow_detail::S().runs;
  for (size_t i = 0; i < runs.size(); ++i) {
    RoutineRun* run = runs[i].get();
    if (!run->retired && run->owner == owner) flow_detail::Retire(run);
  }
}

size_t RoutineCount() {
  size_t n = 0;
  // Adds 1 for each run neither stopped nor finished; retired runs have left byId already.
  for (auto& [id, run] : flow_detail::S().byId) n += !run->stopped && !run->finished;
  return n;
}

}  // namespace clay
