#include "framework/core/reflect/reflection_util.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

bool Excluded(const clay::ModuleInfo& m, const ReflectionUtil::Patterns* patterns) {
  if (!patterns) return false;
  return std::any_of(patterns->begin(), patterns->end(),
                     [&](auto& p) { return std::regex_search(m.name, p); });
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const ReflectionUtil::Patterns& ReflectionUtil::CommonAsmExceptions() {
  // The engine's module holds no framework types; everything else may.
  static const Patterns patterns{std::regex("^clay"), std::regex("^std")};
  return patterns;
}

std::vector<clay::ModuleInfo*> ReflectionUtil::GetAssemblies(const Patterns* exceptionAsmExps) {
  std::vector<clay::ModuleInfo*> out;
  for (auto* m : clay::TypeRegistry::Modules())
    if (!Excluded(*m, exceptionAsmExps)) out.push_back(m);
  return out;
}

std::vector<const clay::TypeInfo*> ReflectionUtil::GetTypes(const std::vector<clay::ModuleInfo*>& asms) {
  std::vector<const clay::TypeInfo*> out;
  for (auto* m : asms) out.insert(out.end(), m->types.begin(), m->types.end());
  return out;
}

std::vector<const clay::TypeInfo*> ReflectionUtil::GetTypes(const std::vector<std::string>& assemblyNames) {
  std::vector<clay::ModuleInfo*> asms;
  for (auto* m : clay::TypeRegistry::Modules())
    if (Contains(assemblyNames, m->name)) asms.push_back(m);
  return GetTypes(asms);
}

std::vector<const clay::TypeInfo*> ReflectionUtil::FindSubTypesInAssemblies(
    const clay::TypeInfo& base, const std::vector<clay::ModuleInfo*>& asms,
    const Patterns* exceptionAsmExps) {
  std::vector<const clay::TypeInfo*> out;
  for (auto* m : asms) {
    if (!m || Excluded(*m, exceptionAsmExps)) continue;
    for (auto* t : m->types)
      if (!t->isInterface && t != &base && t->IsAssignableTo(base)) out.push_back(t);
  }
  return out;
}

std::vector<const clay::TypeInfo*> ReflectionUtil::FindSubTypesInAllAssemblies(const clay::TypeInfo& base) {
  return FindSubTypesInAssemblies(base, clay::TypeRegistry::Modules(), &CommonAsmExceptions());
}

std::vector<const clay::TypeInfo*> ReflectionUtil::FindTypes(
    const std::vector<clay::ModuleInfo*>& asms, const std::vector<std::string>& fullQualifiedNames) {
  std::vector<const clay::TypeInfo*> out;
  for (auto* t : GetTypes(asms))
    if (Contains(fullQualifiedNames, t->fullName)) out.push_back(t);
  return out;
}

std::vector<const clay::TypeInfo*> ReflectionUtil::SearchTypes(
    const std::vector<std::string>& fullQualifiedNames, const Patterns* exceptionAsmExps) {
  return FindTypes(GetAssemblies(exceptionAsmExps), fullQualifiedNames);
}

const clay::TypeInfo* ReflectionUtil::FindType(std::string_view assemblyName,
                                               std::string_view fullQualifiedName) {
  for (auto* m : clay::TypeRegistry::Modules()) {
    if (!assemblyName.empty() && m->name != assemblyName) continue;
    for (auto* t : m->types)
      if (t->fullName == fullQualifiedName) return t;
  }
  return nullptr;
}

const clay::TypeInfo* ReflectionUtil::SearchType(std::string_view fullQualifiedName,
                                                 const Patterns* exceptionAsmExps) {
  auto found = SearchTypes({std::string(fullQualifiedName)}, exceptionAsmExps);
  return found.empty() ? nullptr : found.front();
}

bool ReflectionUtil::IsNumber(const clay::TypeInfo& type) {
  if (type.isEnum) return false;
  auto& c = type.cppType;
  return c == typeid(int8_t) || c == typeid(uint8_t) || c == typeid(int16_t) || c == typeid(uint16_t) ||
         c == typeid(int32_t) || c == typeid(uint32_t) || c == typeid(int64_t) || c == typeid(uint64_t) ||
         c == typeid(long long) || c == typeid(unsigned long long) || c == typeid(float) ||
         c == typeid(double);
}

clay::ModuleInfo* ReflectionUtil::ModuleOf(const clay::TypeInfo& type) {
  for (auto* m : clay::TypeRegistry::Modules())
    if (m->name == type.module) return m;
  return nullptr;
}

std::shared_ptr<void> ReflectionUtil::MakeInstance(const clay::TypeInfo& type) {
  if (!type.make) {
    ULog::Exception(std::runtime_error(
        fmt::format("{} has no parameterless constructor, so it cannot be created by discovery; give it one",
                    type.fullName)));
    return nullptr;
  }
  try {
    return type.make();
  } catch (const std::exception& e) {
    ULog::Exception(std::runtime_error(fmt::format("creating {} failed: {}", type.fullName, e.what())));
    return nullptr;
  }
}

}  // namespace Tovaro::Orn
