/*
 * Gathers the screen rectangles that providers report and keeps those whose centre passes a
 * raycast: the frontmost hit must be the target or a descendant of it, and a handler must be found
 * for the target. Providers stay in one table by id until removed or reset.
 */
#include "engine/input/touch_targets.h"

#include <map>

#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"

namespace clay {
namespace {

std::map<ListenerId, TouchTargets::Provider>& Providers() {
  static std::map<ListenerId, TouchTargets::Provider> providers;
  return providers;
}
ListenerId gNextId = 0;

bool HasAnyHandler(Object* o) {
  for (int k = 0; k <= int(PointerEventKind::EndDrag); ++k)
    if (EventSystem::FindHandler(o, PointerEventKind(k))) return true;
  return false;
}

}  // namespace

ListenerId TouchTargets::AddProvider(Provider provider) {
  Providers()[++gNextId] = std::move(provider);
  return gNextId;
}

void TouchTargets::RemoveProvider(ListenerId id) { Providers().erase(id); }

std::vector<TouchTarget> TouchTargets::Collect() {
  std::vector<TouchTarget> all;
  // The loop runs over a copy, so a provider that adds or removes providers while called does not
  // invalidate it. Ids rise, so map order is the order of registration.
  auto providers = Providers();
  for (auto& [id, p] : providers) p(all);
  std::vector<TouchTarget> reachable;
  for (auto& t : all) {
    Object* o = t.object.Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    // Only the centre is tested: a target at x 100 with width 40 is probed at x 120, even if its
    // edges are uncovered.
    auto hits = EventSystem::RaycastAll({t.x + t.width / 2, t.y + t.height / 2});
    if (hits.empty()) continue;
    Object* top = hits.front().object.Get();
    // The touch reaches this target when the topmost hit is it, or lies below it and bubbles up to it.
    for (Object* p = top; p; p = p->Parent())
      if (p == o) {
        if (HasAnyHandler(o)) reachable.push_back(t);
        break;
      }
  }
  return reachable;
}

void TouchTargets::Reset() { Providers().clear(); }

}  // namespace clay
