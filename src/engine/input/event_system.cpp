/*
 * Turns each frame's touch list into pointer events on scene objects. Process takes the touches
 * one by one, keeps a PointerEventData per finger from its down to its release, ray-casts the
 * position, and passes the result through Press, SetHover and Drag, or through Release at the end.
 * Those steps find their receivers by walking up the parent chain and deliver through Execute. One
 * State behind S() holds raycasters, fingers and settings, and since a handler may switch events
 * off in mid-dispatch, Process checks that a finger is still its own between steps.
 */
#include "engine/input/event_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace clay {
namespace {

struct State {
  std::vector<IPointerRaycaster*> raycasters;
  // Fingers down, by id. Shared so that a handler that disables the event system mid-dispatch releases
  // them without pulling the data from under the finger being processed.
  std::map<int, std::shared_ptr<PointerEventData>> pointers;
  // The last press of each finger, kept after it lifts so that quick clicks count up.
  struct LastPress {
    Ref<Object> object;
    // Far in the past, so a finger's first press can't fall within the multi-click window.
    float time = -1e9f;
    int count = 0;
  };
  std::map<int, LastPress> lastPresses;
  bool enabled = true;
  float dragThreshold = EventSystem::kDefaultDragThreshold;
};

// Built on first use, so code that registers a raycaster during static initialization already
// finds it constructed.
State& S() {
  static State s;
  return s;
}

template <typename H>
bool Implements(Component& c) {
  return dynamic_cast<H*>(&c) != nullptr;
}

// A component takes an event only if it implements the matching interface, is active and enabled,
// isn't about to be destroyed, and its optional filter agrees. Execute asks again right before
// each call, because an earlier handler can change the answer.
bool IsHandler(Component& c, PointerEventKind kind) {
  bool is = false;
  switch (kind) {
    case PointerEventKind::Down:
      is = Implements<IPointerDownHandler>(c);
      break;
    case PointerEventKind::Up:
      is = Implements<IPointerUpHandler>(c);
      break;
    case PointerEventKind::Click:
      is = Implements<IPointerClickHandler>(c);
      break;
    case PointerEventKind::Enter:
      is = Implements<IPointerEnterHandler>(c);
      break;
    case PointerEventKind::Exit:
      is = Implements<IPointerExitHandler>(c);
      break;
    case PointerEventKind::BeginDrag:
      is = Implements<IBeginDragHandler>(c);
      break;
    case PointerEventKind::Drag:
      is = Implements<IDragHandler>(c);
      break;
    case PointerEventKind::EndDrag:
      is = Implements<IEndDragHandler>(c);
      break;
  }
  if (!is || !c.IsActiveAndEnabled() || c.DestroyPending()) return false;
  auto* filter = dynamic_cast<IPointerHandlerFilter*>(&c);
  return !filter || filter->TakesPointerEvent(kind);
}

// The reference casts throw std::bad_cast when the interface is missing, so the component must
// have passed IsHandler for the same kind.
void Call(Component& c, PointerEventKind kind, PointerEventData& e) {
  switch (kind) {
    case PointerEventKind::Down:
      dynamic_cast<IPointerDownHandler&>(c).OnPointerDown(e);
      break;
    case PointerEventKind::Up:
      dynamic_cast<IPointerUpHandler&>(c).OnPointerUp(e);
      break;
    case PointerEventKind::Click:
      dynamic_cast<IPointerClickHandler&>(c).OnPointerClick(e);
      break;
    case PointerEventKind::Enter:
      dynamic_cast<IPointerEnterHandler&>(c).OnPointerEnter(e);
      break;
    case PointerEventKind::Exit:
      dynamic_cast<IPointerExitHandler&>(c).OnPointerExit(e);
      break;
    case PointerEventKind::BeginDrag:
      dynamic_cast<IBeginDragHandler&>(c).OnBeginDrag(e);
      break;
    case PointerEventKind::Drag:
      dynamic_cast<IDragHandler&>(c).OnDrag(e);
      break;
    case PointerEventKind::EndDrag:
      dynamic_cast<IEndDragHandler&>(c).OnEndDrag(e);
      break;
  }
}

const char* KindName(PointerEventKind kind) {
  // Indexed by the enum value, so the names must stay in the order of PointerEventKind. A new kind
  // needs an entry here and a case in both switches above.
  static constexpr const char* kNames[] = {"OnPointerDown", "OnPointerUp", "OnPointerClick", "OnPointerEnter",
                                           "OnPointerExit", "OnBeginDrag", "OnDrag",         "OnEndDrag"};
  return kNames[int(kind)];
}

bool HasHandler(const Object& o, PointerEventKind kind) {
  for (auto& c : o.Components())
    if (IsHandler(*c, kind)) return true;
  return false;
}

/// The nearest ancestor both share (either may be null).
Object* CommonRoot(Object* a, Object* b) {
  // Each object counts as its own ancestor: if one of the two contains the other, the container is
  // the result.
  for (Object* x = a; x; x = x->Parent())
    for (Object* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

// Moves the hover from one object to another, sending exits from the old object upward and then
// enters from the new one upward. Parents shared by both get neither: going from an icon in a
// button to a label beside that button in the same panel exits icon and button, enters the label,
// and leaves the panel hovered.
void SetHover(PointerEventData& e, Object* target) {
  auto exitAll = [&] {
    // The list is taken out of the event data first, so a handler that causes another hover change
    // can't disturb this loop.
    auto hovered = std::move(e.hovered);
    e.hovered.clear();
    for (auto& h : hovered) EventSystem::Execute(h.Get(), PointerEventKind::Exit, e);
  };
  Object* current = e.pointerEnter.Get();
  // With no target everything is left. If the old object has been destroyed, its chain can't be
  // walked any more, so the parents recorded in hovered get their exits from there, and the whole
  // chain of the target is entered afresh.
  if (!target || !current) {
    exitAll();
    if (!target) {
      e.pointerEnter = nullptr;
      return;
    }
  }
  if (current == target) return;
  Object* root = CommonRoot(current, target);
  for (Object* o = current; o && o != root; o = o->Parent()) {
    Ref<Object> left(o);
    // Drops the object before its exit runs, along with references to objects that are gone, so
    // the handler finds a list without it.
    std::erase_if(e.hovered, [&](const Ref<Object>& h) { return h == left || !h; });
    EventSystem::Execute(o, PointerEventKind::Exit, e);
    if (!left) break;  // an exit handler destroyed what it left
  }
  e.pointerEnter = target;
  for (Object* o = target; o && o != root; o = o->Parent()) {
    Ref<Object> entering(o);
    e.hovered.push_back(entering);
    EventSystem::Execute(o, PointerEventKind::Enter, e);
    // The loop step reads the object's parent, which isn't possible once an enter handler has
    // destroyed it.
    if (!entering) break;
  }
}

// Starts a press: resets the click and drag state, sends enter before down, then records which
// objects will take the up, the click and the drag.
void Press(PointerEventData& e) {
  Object* current = e.pointerCurrentRaycast.object.Get();
  e.eligibleForClick = true;
  e.delta = glm::vec2(0);
  e.dragging = false;
  // Set before the down is delivered, so a handler's choice to clear it lasts for this press.
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  if (e.pointerEnter.Get() != current) SetHover(e, current);

  Object* pressed = EventSystem::ExecuteHierarchy(current, PointerEventKind::Down, e);
  // An object that only takes clicks still counts as pressed.
  if (!pressed)
    pressed = EventSystem::FindHandler(e.pointerCurrentRaycast.object.Get(), PointerEventKind::Click);
  float now = Clock::UnscaledTime();
  auto& last = S().lastPresses[e.pointerId];
  // The gap runs from the previous press, not from the first. Presses on one object at 1.0, 1.2
  // and 1.45 s count 1, 2, 3; another at 1.8 s is 0.35 s late and counts 1 again.
  bool again = pressed && last.object.Get() == pressed && now - last.time < EventSystem::kMultiClickSeconds;
  e.clickCount = again ? last.count + 1 : 1;
  e.clickTime = now;
  // Stored even when nothing was pressed, so a press on empty ground between two clicks ends the
  // series.
  last = {Ref<Object>(pressed), now, e.clickCount};
  e.pointerPress = pressed;
  e.pointerClick = EventSystem::FindHandler(e.pointerCurrentRaycast.object.Get(), PointerEventKind::Click);
  e.rawPointerPress = e.pointerCurrentRaycast.object;
  e.pointerDrag = EventSystem::FindHandler(e.pointerCurrentRaycast.object.Get(), PointerEventKind::Drag);
}

// Ends a press with up, click, end-drag and exits, in that order. Execute ignores null, so a press
// that Drag has already released gets no second up.
void Release(PointerEventData& e, bool canClick) {
  EventSystem::Execute(e.pointerPress.Get(), PointerEventKind::Up, e);
  Object* clickHandler =
      EventSystem::FindHandler(e.pointerCurrentRaycast.object.Get(), PointerEventKind::Click);
  // The handler found at the down must also be the one under the finger now. Pressing a button's
  // icon and lifting over its label still clicks, since both lead up to the same button.
  if (canClick && e.eligibleForClick && clickHandler && e.pointerClick.Get() == clickHandler)
    EventSystem::Execute(clickHandler, PointerEventKind::Click, e);
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.pointerClick = nullptr;
  e.rawPointerPress = nullptr;
  if (e.dragging) EventSystem::Execute(e.pointerDrag.Get(), PointerEventKind::EndDrag, e);
  e.dragging = false;
  e.pointerDrag = nullptr;
  // A lifted finger is over nothing.
  SetHover(e, nullptr);
}

void Drag(PointerEventData& e) {
  if (!e.IsPointerMoving() || !e.pointerDrag) return;
  if (!e.dragging) {
    float threshold = S().dragThreshold;
    glm::vec2 moved = e.position - e.pressPosition;
    // Compares squares to save a root. With a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives exactly 100 and starts the drag.
    if (e.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    // The begin-drag handler still sees dragging as false; the first drag event follows in the
    // same frame.
    EventSystem::Execute(e.pointerDrag.Get(), PointerEventKind::BeginDrag, e);
    e.dragging = true;
  }
  // A drag taken by another object (a scroll view under a button) releases the press.
  if (e.pointerPress && e.pointerPress != e.pointerDrag) {
    EventSystem::Execute(e.pointerPress.Get(), PointerEventKind::Up, e);
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  // Once a drag runs, the press can't end in a click, even if the same object takes both.
  e.pointerClick = nullptr;
  e.eligibleForClick = false;
  EventSystem::Execute(e.pointerDrag.Get(), PointerEventKind::Drag, e);
}

void ReleaseAll() {
  // Emptied before any handler runs, so code called from here finds no finger down.
  auto pointers = std::move(S().pointers);
  S().pointers.clear();
  for (auto& [id, e] : pointers) Release(*e, false);
}

}  // namespace

// Larger camera depth, priority, sort order and depth win in that order, and distance decides only
// when all four are equal. A hit 20 units away in a camera of depth 1 comes before one 2 units
// away in a camera of depth 0.
bool PointerHitBefore(const PointerHit& a, const PointerHit& b) {
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.priority != b.priority) return a.priority > b.priority;
  if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.distance < b.distance;
}

void EventSystem::AddRaycaster(IPointerRaycaster* raycaster) {
  auto& r = S().raycasters;
  // Null and repeated registrations are ignored; a raycaster listed twice would report its hits
  // twice. The pointer isn't owned, so it must be removed before its object goes away.
  if (raycaster && std::find(r.begin(), r.end(), raycaster) == r.end()) r.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster* raycaster) { std::erase(S().raycasters, raycaster); }

std::vector<PointerHit> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<PointerHit> hits;
  // A copy, so a raycaster that registers or removes one during the cast doesn't invalidate the
  // loop.
  auto raycasters = S().raycasters;
  for (auto* r : raycasters)
    Guard("IPointerRaycaster.RaycastPointer", [&] { r->RaycastPointer(screen, hits); });
  std::erase_if(hits, [](const PointerHit& h) { return !h.IsValid(); });
  // Stable, so hits that tie on everything keep the order in which the raycasters reported them.
  std::stable_sort(hits.begin(), hits.end(), PointerHitBefore);
  return hits;
}

bool EventSystem::IsPointerOverObject(int pointerId) {
  for (auto& [id, e] : S().pointers)
    if ((pointerId < 0 || id == pointerId) && e->pointerEnter) return true;
  return false;
}

bool EventSystem::Enabled() { return S().enabled; }

void EventSystem::SetEnabled(bool enabled) {
  if (S().enabled == enabled) return;
  // Set before the release, so handlers see events as off and a nested call to disable returns at
  // once.
  S().enabled = enabled;
  if (!enabled) ReleaseAll();
}

float EventSystem::DragThreshold() { return S().dragThreshold; }
// At 0 the first movement starts a drag, since no squared distance is below zero.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = std::max(0.f, pixels); }

Object* EventSystem::FindHandler(Object* object, PointerEventKind kind) {
  for (Object* o = object; o; o = o->Parent())
    if (HasHandler(*o, kind)) return o;
  return nullptr;
}

bool EventSystem::Execute(Object* object, PointerEventKind kind, PointerEventData& data) {
  if (!object) return false;
  // Handlers may add, remove or destroy components while this runs: call the ones found first, and only
  // while each is still alive and enabled.
  std::vector<Ref<Component>> handlers;
  for (auto& c : object->Components())
    if (IsHandler(*c, kind)) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.Get();
    if (!c || !IsHandler(*c, kind)) continue;
    Guard(fmt::format("{}.{} on '{}'", c->Type().shortName, KindName(kind), c->Name()),
          [&] { Call(*c, kind, data); });
  }
  // Tells whether handlers were found at the start, even if all of them were gone or disabled
  // before their turn.
  return !handlers.empty();
}

// The event stops at the nearest object that handles it; parents further up aren't offered it.
Object* EventSystem::ExecuteHierarchy(Object* object, PointerEventKind kind, PointerEventData& data) {
  Object* handler = FindHandler(object, kind);
  Execute(handler, kind, data);
  return handler;
}

void EventSystem::Process() {
  auto& s = S();
  for (const Touch& t : Input::Touches()) {
    // Checked for each touch, because a handler of the previous finger may have disabled events.
    if (!s.enabled) return;
    bool began = t.phase == TouchPhase::Began;
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto found = s.pointers.find(t.fingerId);
    if (found == s.pointers.end()) {
      // Only a finger seen going down takes part; one already down when events were enabled waits.
      if (!began) continue;
      auto fresh = std::make_shared<PointerEventData>();
      fresh->pointerId = t.fingerId;
      fresh->position = t.position;
      found = s.pointers.emplace(t.fingerId, std::move(fresh)).first;
    }
    std::shared_ptr<PointerEventData> held = found->second;
    PointerEventData& e = *held;
    // Whether the finger is still ours after a handler ran (disabling events releases every finger).
    auto live = [&] { return s.enabled && s.pointers.count(t.fingerId) && s.pointers[t.fingerId] == held; };
    e.ResetUsed();
    // Must come before the position is overwritten: from (100, 50) to (104, 50) gives (4, 0).
    e.delta = began ? glm::vec2(0) : t.position - e.position;
    e.position = t.position;
    auto hits = RaycastAll(t.position);
    e.pointerCurrentRaycast = hits.empty() ? PointerHit() : hits.front();
    if (began) Press(e);
    if (!live()) continue;
    if (ended) {
      // Taken out first, so a handler that disables events during the release doesn't make
      // ReleaseAll release this finger again.
      s.pointers.erase(t.fingerId);
      Release(e, t.phase == TouchPhase::Ended);
      continue;
    }
    SetHover(e, e.pointerCurrentRaycast.object.Get());
    if (live()) Drag(e);
  }
}

// Drops fingers without sending up or exit, unlike SetEnabled(false). The drag threshold and click
// counts go back to their defaults too.
void EventSystem::Reset() {
  auto& s = S();
  s = State();
}

}  // namespace clay
