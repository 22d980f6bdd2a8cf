#include "engine/scene/ref.h"

#include <vector>

#include "engine/scene/object.h"

namespace clay {
namespace {

// Slots are reused through a free list; each reuse bumps the generation so old Refs test false.
struct SlotTable {
  struct Entry {
    SlotOwner* owner = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Entry> entries = std::vector<Entry>(1);  // slot 0 means empty
  std::vector<uint32_t> freeList;
  size_t live = 0;
};

SlotTable& Table() {
  // Never destroyed: objects still alive at exit (a scene's, a kept one's) leave their slots after every
  // other static is gone, and must not write into a table destroyed before them.
  static SlotTable* table = new SlotTable;
  return *table;
}

}  // namespace

SlotOwner::SlotOwner() {
  auto& t = Table();
  if (t.freeList.empty()) {
    _slot = uint32_t(t.entries.size());
    t.entries.emplace_back();
  } else {
    _slot = t.freeList.back();
    t.freeList.pop_back();
  }
  auto& e = t.entries[_slot];
  e.owner = this;
  _generation = ++e.generation;
  ++t.live;
}

SlotOwner::~SlotOwner() {
  auto& t = Table();
  auto& e = t.entries[_slot];
  e.owner = nullptr;
  ++e.generation;
  t.freeList.push_back(_slot);
  --t.live;
}

SlotOwner* SlotOwner::Lookup(uint32_t slot, uint32_t generation) {
  auto& t = Table();
  if (slot >= t.entries.size()) return nullptr;
  auto& e = t.entries[slot];
  return e.generation == generation ? e.owner : nullptr;
}

size_t SlotOwner::LiveCount() { return Table().live; }

namespace detail {
SlotOwner* ResolveRefTarget(SlotOwner* target, const TypeInfo& type) {
  if (!target) return nullptr;
  if (&type == &TypeOf<Object>()) return target->OwnerObject();
  if (auto* c = dynamic_cast<Component*>(target))
    if (c->Type().IsAssignableTo(type)) return c;
  Object* o = target->OwnerObject();
  return o ? o->GetComponent(type) : nullptr;
}
}  // namespace detail

std::string RefTargetPath(SlotOwner* target) {
  Object* o = target ? target->OwnerObject() : nullptr;
  return o ? o->Path() : std::string();
}

}  // namespace clay
