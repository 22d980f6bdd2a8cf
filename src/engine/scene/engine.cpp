/*
 * Runs the frame: Tick advances the clock, gives components their callbacks in execution order,
 * emits each phase's systems in between and carries out queued destruction. Everything works on
 * one static State. Its behaviour list keeps its places while a loop walks it: disabling leaves a
 * null, enabling appends, and CompactBehaviours tidies up between loops. ForEachBehaviour passes
 * over components that have not started, so RunStarts has to come before the callbacks.
 * QueueDestroy only records a request, which RunDestroys later hands to DestroyNow once it is due.
 */
#include "engine/scene/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <typeindex>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

// Counts the phases only while EndOfFrame stays the last one in the enum.
constexpr int kPhaseCount = int(FramePhase::EndOfFrame) + 1;
// A long frame runs at most this many fixed steps, so one stall cannot snowball into the next.
constexpr int kMaxFixedStepsPerFrame = 5;

// Names an object or a component by Ref, so a target that is gone before its time is simply found
// null.
struct DestroyRequest {
  Ref<Object> object;
  Ref<Component> component;
  float dueTime;
};

struct Listed {
  Component* component;  // null once disabled, until the list is compacted
  uint8_t callbacks;     // the frame callbacks its type declares: the rest are passed by unread
};

struct State {
  // Components that get callbacks, sorted by execution order, then by order of enabling. Most (every
  // transform among them) declare no frame callback, so the list says which do and the loop reads only
  // those components.
  std::vector<Listed> behaviours;
  bool behavioursDirty = false;
  std::vector<Ref<Component>> pendingStart;
  std::vector<DestroyRequest> destroys;
  std::array<Signal<>, kPhaseCount> systems;
  Signal<> resetting;
  Signal<Object&> objectDeactivated;
  double fixedAccumulator = 0;
  bool inFrame = false;
};

State& S() {
  static State s;
  return s;
}

std::string Where(const Component& c, const char* callback) {
  return fmt::format("{}.{} on '{}'", c.Type().shortName.empty() ? "Component" : c.Type().shortName, callback,
                     c.Name());
}

}  // namespace

// Nulls go first, because the sort reads every component. Execution orders 10, 0, null, 0 for A,
// B, none, C become B, C, A, and each then learns its new index, which OnDisabled depends on.
void Engine::CompactBehaviours() {
  auto& s = S();
  if (!s.behavioursDirty) return;
  std::erase_if(s.behaviours, [](const Listed& l) { return l.component == nullptr; });
  std::stable_sort(s.behaviours.begin(), s.behaviours.end(), [](const Listed& a, const Listed& b) {
    return a.component->Type().executionOrder < b.component->Type().executionOrder;
  });
  s.behavioursDirty = false;
  for (size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i].component->_behaviourIndex = i;
}

void Engine::OnEnabled(Component& c) {
  auto& s = S();
  c._behaviourIndex = s.behaviours.size();
  // What a registered type declares holds for an instance of exactly that type, not for a subclass the
  // registry does not know.
  const TypeInfo* type = c._type;
  // An unknown type gets all bits set, so none of its callbacks is missed.
  bool known = type && std::type_index(typeid(c)) == type->cppType;
  s.behaviours.push_back({&c, known ? type->frameCallbacks : uint8_t(0xff)});
  s.behavioursDirty = true;
  if (!c._started) s.pendingStart.emplace_back(&c);
}

void Engine::OnDisabled(Component& c) {
  auto& s = S();
  // The component knows its place in the list, so mass deactivation stays linear.
  if (c._behaviourIndex < s.behaviours.size() && s.behaviours[c._behaviourIndex].component == &c) {
    // Cleared rather than erased: a loop may be walking the list, and erasing would shift the
    // indices other components hold.
    s.behaviours[c._behaviourIndex].component = nullptr;
    s.behavioursDirty = true;
  }
}

void Engine::RunStarts() {
  auto& s = S();
  // A Start may enable more components, so this repeats until none is waiting.
  while (!s.pendingStart.empty()) {
    // Taken out first, so a Start that queues another does not change the list being walked.
    auto pending = std::move(s.pendingStart);
    s.pendingStart.clear();
    std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      auto* ca = a.Get();
      auto* cb = b.Get();
      return ca && cb && ca->Type().executionOrder < cb->Type().executionOrder;
    });
    for (auto& ref : pending) {
      Component* c = ref.Get();
      // One that is disabled by now is dropped; OnEnabled queues it again later.
      if (!c || c->_started || c->_destroyPending || !c->IsActiveAndEnabled()) continue;
      // Set before the call, so a component queued twice, by being switched off and on, still
      // starts once.
      c->_started = true;
      Guard([&] { return Where(*c, "Start"); }, [&] { c->Start(); });
    }
  }
}

template <typename F>
void Engine::ForEachBehaviour(const char* callback, uint8_t callbacks, F&& call) {
  auto& s = S();
  // Components enabled during the loop are appended and wait for their Start next frame.
  size_t n = s.behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    const Listed& listed = s.behaviours[i];
    if (callbacks != kEveryBehaviour && !(listed.callbacks & callbacks)) continue;
    // Copied out before the call: a callback that enables a component may reallocate the list and
    // leave `listed` dangling.
    Component* c = listed.component;
    if (!c || !c->_started || c->_destroyPending) continue;
    Guard([&] { return Where(*c, callback); }, [&] { call(*c); });
  }
}

void Engine::Tick(double unscaledDelta) {
  auto& s = S();
  s.inFrame = true;
  Clock::Advance(unscaledDelta);
  CompactBehaviours();
  s.systems[int(FramePhase::Input)].Emit();
  RunStarts();

  s.fixedAccumulator += Clock::DeltaTime();
  int steps = 0;
  // Were the step 0.02 s, 0.05 s gathered would run two steps and carry 0.01 s into the next
  // frame.
  while (s.fixedAccumulator >= Clock::kFixedStep && steps < kMaxFixedStepsPerFrame) {
    s.fixedAccumulator -= Clock::kFixedStep;
    ++steps;
    ForEachBehaviour("FixedUpdate", kFixedUpdateCallback, [](Component& c) { c.FixedUpdate(); });
    s.systems[int(FramePhase::AfterFixed)].Emit();
  }
  // At the cap the remaining time is dropped, not caught up later.
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;

  // Starts what the fixed steps enabled, so it gets its Update in this same frame.
  RunStarts();
  ForEachBehaviour("Update", kUpdateCallback, [](Component& c) { c.Update(); });
  s.systems[int(FramePhase::Routines)].Emit();
  s.systems[int(FramePhase::Tweens)].Emit();
  s.systems[int(FramePhase::Animation)].Emit();
  ForEachBehaviour("LateUpdate", kLateUpdateCallback, [](Component& c) { c.LateUpdate(); });
  s.systems[int(FramePhase::AfterLate)].Emit();
  // Before Render, so what was destroyed this frame is not drawn.
  RunDestroys();
  CompactBehaviours();
  s.systems[int(FramePhase::Render)].Emit();
  s.systems[int(FramePhase::EndOfFrame)].Emit();
  SceneManager::ProcessLoads();
  // Takes the requests made since the first round, while drawing, at the end of the frame or
  // during loads.
  RunDestroys();
  s.inFrame = false;
}

ListenerId Engine::AddSystem(FramePhase phase, std::function<void()> step) {
  return S().systems[int(phase)].Add(std::move(step));
}

void Engine::RemoveSystem(FramePhase phase, ListenerId id) { S().systems[int(phase)].Remove(id); }

bool Engine::InFrame() { return S().inFrame; }

size_t Engine::LiveBehaviourCount() {
  size_t n = 0;
  for (auto& l : S().behaviours) n += l.component != nullptr;
  return n;
}

void Engine::SendApplicationPause(bool paused) {
  // These messages have no bit in the callback mask, so every started component is asked.
  ForEachBehaviour("OnApplicationPause", kEveryBehaviour,
                   [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
  ForEachBehaviour("OnApplicationFocus", kEveryBehaviour,
                   [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
  ForEachBehaviour("OnApplicationQuit", kEveryBehaviour, [](Component& c) { c.OnApplicationQuit(); });
}
void Engine::SendLowMemory() {
  ForEachBehaviour("OnLowMemory", kEveryBehaviour, [](Component& c) { c.OnLowMemory(); });
}

void Engine::QueueDestroy(Object* object, Component* component, float delay) {
  // The transform has to last as long as its object.
  if (component && component == &component->GetObject().GetTransform())
    throw std::invalid_argument(fmt::format(
        "cannot destroy the transform of '{}'; destroy the object instead", component->GetObject().Path()));
  // A negative delay counts as none. At time 10 a delay of 2 is due at the first RunDestroys from
  // time 12 on.
  S().destroys.push_back(
      {Ref<Object>(object), Ref<Component>(component), Clock::Time() + std::max(0.f, delay)});
}

void Engine::RunDestroys() {
  auto& s = S();
  if (s.destroys.empty()) return;
  float now = Clock::Time();
  std::vector<DestroyRequest> due;
  std::vector<DestroyRequest> later;
  for (auto& d : s.destroys) (d.dueTime <= now ? due : later).push_back(d);
  // Put back before any callback runs, so a request made in OnDestroy joins the queue and waits
  // for the next round.
  s.destroys = std::move(later);
  for (auto& d : due) {
    // Looked up only now, since an earlier entry may have taken this one with it.
    if (Object* o = d.object.Get()) DestroyNow(o, nullptr);
    if (Component* c = d.component.Get()) DestroyNow(nullptr, c);
  }
}

// Disables before destroying. `_destroyed` is set ahead of OnDestroy, so a nested call for the
// same component returns at once.
void Engine::DestroyOne(Component& c) {
  if (c._destroyed) return;
  c._destroyPending = true;
  if (c._enabledCalled) c._object->DisableCallbacks(c);
  c._destroyed = true;
  if (c._awoken) Guard([&] { return Where(c, "OnDestroy"); }, [&] { c.OnDestroy(); });
}

// Marks and runs callbacks but frees nothing; DestroyNow does that. Templates are only marked.
void Engine::DestroyTree(Object& o, bool callbacks) {
  o._destroyPending = true;
  if (callbacks) {
    Ref<Object> self(&o);
    // Disable callbacks first (this object before its children), then destroy callbacks.
    if (o.ActiveInHierarchy()) o.PropagateActivation(false);
    // Indexed, with the size read each time, as callbacks may add to the lists.
    for (size_t i = 0; i < o._components.size(); ++i) DestroyOne(*o._components[i]);
    for (size_t i = 0; i < o._children.size(); ++i) DestroyTree(*o._children[i], true);
  }
}

void Engine::DestroyNow(Object* object, Component* component) {
  if (component) {
    Object& o = component->GetObject();
    DestroyOne(*component);
    // Searched only after the callbacks, which may have changed the list.
    auto& list = o._components;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == component) {
        list.erase(it);
        break;
      }
    return;
  }
  if (!object) return;
  DestroyTree(*object, !object->IsTemplate());
  // Callbacks may have destroyed it already (through a nested DestroyNow).
  Ref<Object> ref(object);
  if (!ref) return;
  if (object->_parent || object->GetScene()) {
    // Detaching hands over ownership, so the object dies at the reset, once its parent or scene no
    // longer lists it.
    auto owned = object->DetachSelf();
    owned.reset();
  }
}

void Engine::Reset() {
  // Unloading comes first, so whatever it queues is cleared too. Systems stay registered.
  SceneManager::UnloadAll();
  auto& s = S();
  s.behaviours.clear();
  s.pendingStart.clear();
  s.destroys.clear();
  s.fixedAccumulator = 0;
  s.behavioursDirty = false;
  s.resetting.Emit();
}

Signal<>& Engine::Resetting() { return S().resetting; }
Signal<Object&>& Engine::ObjectDeactivated() { return S().objectDeactivated; }

}  // namespace clay
