#include "engine/physics/internal/triggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/fault.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/object.h"

namespace clay::detail {
namespace {

struct Pair {
  Ref<Collider> a, b;  // a was enabled first
  uint64_t seqA = 0, seqB = 0;
  bool operator==(const Pair& o) const { return seqA == o.seqA && seqB == o.seqB; }
  bool operator<(const Pair& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
};

std::vector<Pair>& Previous() {
  static std::vector<Pair> pairs;
  return pairs;
}

/// The collider behind a contact: the nearest wrapper (a compound child, a mesh above its triangle)
/// whose shape is a collider's leaf.
Collider* ColliderOfWrapper(const btCollisionObjectWrapper* w) {
  for (; w; w = w->m_parent)
    if (auto* s = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer())) return s->collider;
  return nullptr;
}

enum class Message { Enter, Stay, Exit };

/// Whether a component takes trigger messages; asked for every component of every touching object each
/// step, so the answer is kept per component type instead of casting each time.
bool HandlesTriggers(Component& c) { return ComponentAs<ITriggerHandler>(&c) != nullptr; }

bool AnyHandler(const Object& o) {
  for (auto& c : o.Components())
    if (HandlesTriggers(*c)) return true;
  return false;
}

/// Whether a message to this collider reaches anyone: a handler on its object or on its body's.
bool Listens(PhysicsWorld& world, const Collider& c) {
  if (AnyHandler(c.GetObject())) return true;
  Rigidbody* body = world.BodyOf(c);
  return body && AnyHandler(body->GetObject());
}

/// The same for any collider of a Bullet object.
bool Listens(PhysicsWorld& world, const btCollisionObject* object) {
  auto* actor = object ? static_cast<PhysicsActor*>(object->getUserPointer()) : nullptr;
  if (!actor) return false;
  if (actor->single) return Listens(world, *actor->single->collider);
  if (actor->body && AnyHandler(actor->body->GetObject())) return true;
  for (ColliderState* child : actor->children)
    if (child->collider && AnyHandler(child->collider->GetObject())) return true;
  return false;
}

struct Overlaps : btCollisionWorld::ContactResultCallback {
  PhysicsWorld* world = nullptr;
  const btCollisionObject* self = nullptr;
  bool selfListens = true;
  // Whether each object met so far listens: no handler comes or goes while the triggers are tested, and
  // the room's floor and furniture overlap every trigger.
  std::unordered_map<const btCollisionObject*, bool>* listening = nullptr;
  std::vector<Collider*> found;
  // A touch nobody on either side hears needs no contact worked out: most overlaps of a room's triggers
  // are with its floor and furniture, whose meshes cost the most to test.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (selfListens) return true;
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto [it, fresh] = listening->try_emplace(object, false);
    if (fresh) it->second = Listens(*world, object);
    return it->second;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
    Collider* c = ColliderOfWrapper(other);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

/// Tells `self`'s object (and its body's object) that `other` entered, stays or left.
void Deliver(PhysicsWorld& world, Collider& self, Collider& other, Message m) {
  static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  std::vector<Object*> targets = {&self.GetObject()};
  if (Rigidbody* body = world.BodyOf(self); body && &body->GetObject() != targets[0])
    targets.push_back(&body->GetObject());
  Ref<Collider> otherRef(&other);
  for (Object* o : targets) {
    if (!o->ActiveInHierarchy()) continue;
    std::vector<Ref<Component>> handlers;
    for (auto& c : o->Components())
      if (HandlesTriggers(*c) && !c->DestroyPending()) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
      Component* c = ref.Get();
      if (!c || !otherRef) continue;
      auto* h = ComponentAs<ITriggerHandler>(c);
      Guard([&] { return fmt::format("{}.{} on '{}'", c->Type().shortName, kNames[int(m)], c->Name()); },
            [&] {
              if (m == Message::Enter)
                h->OnTriggerEnter(other);
              else if (m == Message::Stay)
                h->OnTriggerStay(other);
              else
                h->OnTriggerExit(other);
            });
    }
  }
}

bool SameBody(PhysicsWorld& world, Collider& a, Collider& b) {
  Rigidbody* ba = world.BodyOf(a);
  if (ba) return ba == world.BodyOf(b);
  return &a.GetObject() == &b.GetObject() && !world.BodyOf(b);
}

}  // namespace

void ProcessTriggers(PhysicsWorld& world) {
  std::vector<Pair> current;
  std::unordered_map<const btCollisionObject*, bool> listening;
  for (auto& sp : world.Colliders()) {
    ColliderState& s = *sp;
    if (!s.collider->isTrigger || !s.actor || !s.actor->single) continue;
    Overlaps cb;
    cb.world = &world;
    cb.self = s.actor->object.get();
    cb.selfListens = Listens(world, *s.collider);
    cb.listening = &listening;
    world.World().contactTest(s.actor->object.get(), cb);
    for (Collider* other : cb.found) {
      ColliderState* os = PhysicsWorld::StateOf(*other);
      if (other == s.collider || !os || SameBody(world, *s.collider, *other)) continue;
      Pair p;
      bool first = s.sequence < os->sequence;
      p.a = first ? s.collider : other;
      p.b = first ? other : s.collider;
      p.seqA = std::min(s.sequence, os->sequence);
      p.seqB = std::max(s.sequence, os->sequence);
      current.push_back(p);
    }
  }
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());

  std::vector<Pair> previous = std::move(Previous());
  Previous() = current;
  auto live = [](const Pair& p) {
    return p.a.Get() && p.b.Get() && PhysicsWorld::StateOf(*p.a.Get()) && PhysicsWorld::StateOf(*p.b.Get());
  };
  for (auto& p : current) {
    bool stays = std::binary_search(previous.begin(), previous.end(), p);
    Message m = stays ? Message::Stay : Message::Enter;
    if (!live(p)) continue;
    Deliver(world, *p.a.Get(), *p.b.Get(), m);
    if (live(p)) Deliver(world, *p.b.Get(), *p.a.Get(), m);
  }
  // Pairs that ended because a collider was disabled or destroyed end without a message.
  for (auto& p : previous) {
    if (std::binary_search(current.begin(), current.end(), p) || !live(p)) continue;
    Deliver(world, *p.a.Get(), *p.b.Get(), Message::Exit);
    if (live(p)) Deliver(world, *p.b.Get(), *p.a.Get(), Message::Exit);
  }
}

void ResetTriggers() { Previous().clear(); }

}  // namespace clay::detail
