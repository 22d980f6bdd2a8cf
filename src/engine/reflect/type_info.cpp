/*
 * Answers questions about a type by following the links that registration stored in its TypeInfo:
 * base, interfaces and upcasts. Member lookups climb the base chain from the derived type, while
 * Upcast follows the recorded pointer conversions. Nothing is cached, so results reflect the lists
 * as they are at the call.
 */
#include "engine/reflect/type_info.h"

namespace clay {

const TypeInfo& ObjectType() {
  auto& t = TypeOf<AnyObject>();
  if (!t.registered) {
    t.fullName = "System.Object";
    t.shortName = "Object";
    t.module = "core";
    t.registered = true;
  }
  return t;
}

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
  if (this == &other || &other == &ObjectType()) return true;
  for (auto* t = this; t; t = t->base) {
    if (t == &other) return true;
    // Interfaces are asked recursively, so one that extends another counts as both.
    for (auto* i : t->interfaces)
      if (i->IsAssignableTo(other)) return true;
  }
  return false;
}

const Box* TypeInfo::FindAttribute(std::string_view name) const {
  for (auto& [n, value] : attributes)
    if (n == name) return &value;
  return nullptr;
}

void* TypeInfo::Upcast(void* self, const TypeInfo& target) const {
  if (!self) return nullptr;
  if (this == &target) return self;
  // Depth first: each cast moves the address to a direct base or interface, whose own TypeInfo
  // then continues from there.
  for (auto& [type, cast] : upcasts)
    if (void* p = type->Upcast(cast(self), target)) return p;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  for (auto& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  // The nearest declaration wins, so a derived field hides a base field of the same name.
  for (auto* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

const MessageInfo* TypeInfo::FindMessage(std::string_view name) const {
  for (auto* t = this; t; t = t->base)
    for (auto& m : t->messages)
      if (m.name == name) return &m;
  return nullptr;
}

std::optional<std::string_view> TypeInfo::EnumeratorName(int64_t value) const {
  for (auto& [n, v] : enumerators)
    if (v == value) return n;
  return std::nullopt;
}

std::optional<int64_t> TypeInfo::EnumeratorValue(std::string_view name) const {
  for (auto& [n, v] : enumerators)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace clay
