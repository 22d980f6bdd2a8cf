/*
 * Holds the process-wide list of modules and answers type lookups by walking it in load order,
 * then in registration order within each module. The modules only point at the TypeInfo statics
 * that TypeOf gives out, so a type's data lives outside the list. Lookups are linear and the first
 * match wins, which makes registration order decide between two types that share a short name.
 */
#include "engine/reflect/registry.h"

#include <algorithm>
#include <cstdint>

namespace clay {
namespace {

struct RegistryState {
  // Each module sits behind its own pointer, so references handed out by Module stay valid when
  // the vector grows.
  std::vector<std::unique_ptr<ModuleInfo>> modules;
};

RegistryState& State() {
  static RegistryState s;
  return s;
}

template <typename T>
void Builtin(ModuleInfo& m, const char* name) {
  auto& t = TypeOf<T>();
  // A second RegisterBuiltinTypes leaves names already filled in untouched.
  if (t.registered) return;
  t.fullName = name;
  t.shortName = detail::ShortNameOf(name);
  t.module = m.name;
  TypeRegistry::AddType(m, t);
}

}  // namespace

namespace detail {
std::string ShortNameOf(std::string_view fullName) {
  // "System.Object.Boxed" gives "Boxed" and "A.Outer+Inner" gives "Inner"; a name without a
  // separator comes back whole.
  auto pos = fullName.find_last_of(".+");
  return std::string(pos == std::string_view::npos ? fullName : fullName.substr(pos + 1));
}
}  // namespace detail

ModuleInfo& TypeRegistry::Module(std::string_view name) {
  auto& s = State();
  for (auto& m : s.modules)
    if (m->name == name) return *m;
  auto m = std::make_unique<ModuleInfo>();
  m->name = std::string(name);
  m->fullName = std::string(name) + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  s.modules.push_back(std::move(m));
  return *s.modules.back();
}

std::vector<ModuleInfo*> TypeRegistry::Modules() {
  std::vector<ModuleInfo*> out;
  for (auto& m : State().modules) out.push_back(m.get());
  return out;
}

void TypeRegistry::AddType(ModuleInfo& module, TypeInfo& type) {
  if (type.registered) {
    // Registering twice keeps the first place in the declaration order.
    return;
  }
  type.registered = true;
  module.types.push_back(&type);
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
  for (auto& m : State().modules)
    for (auto* t : m->types)
      if (t->fullName == fullName) return t;
  return nullptr;
}

const TypeInfo* TypeRegistry::FindByShortName(std::string_view shortName) {
  for (auto& m : State().modules)
    for (auto* t : m->types)
      if (t->shortName == shortName) return t;
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::FindAssignableTo(const TypeInfo& base, bool concreteOnly) {
  std::vector<const TypeInfo*> out;
  for (auto& m : State().modules)
    for (auto* t : m->types) {
      // The base itself and interfaces are left out even when concreteOnly is false.
      if (t == &base || t->isInterface || !t->IsAssignableTo(base)) continue;
      if (concreteOnly && t->isAbstract) continue;
      out.push_back(t);
    }
  return out;
}

void RegisterBuiltinTypes() {
  auto& m = TypeRegistry::Module("core");
  // Fills in the root type's names; it does not add that type to a module's list.
  ObjectType();
  Builtin<bool>(m, "System.Boolean");
  Builtin<int>(m, "System.Int32");
  Builtin<unsigned>(m, "System.UInt32");
  Builtin<int64_t>(m, "System.Int64");
  Builtin<float>(m, "System.Single");
  Builtin<double>(m, "System.Double");
  Builtin<std::string>(m, "System.String");
  Builtin<Box>(m, "System.Object.Boxed");
}

}  // namespace clay
