#pragma once
// Finds the framework's pluggable parts by type: initializers, configuration loaders, manifest readers.
// Discovery walks the engine's type registry, module by module in load order and type by type in
// registration order, so what a search returns is fixed by the folders' type lists.
//
//   for (auto& init : ReflectionUtil::FindSubClassesInAllAssemblies<IAppInitializer>()) init->Initialize();
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/registry.h"

namespace Tovaro::Orn {

struct ReflectionUtil {
  using Patterns = std::vector<std::regex>;

  /// The modules default searches leave out (the engine's own), matched against a module's simple name.
  static const Patterns& CommonAsmExceptions();

  /// Every module whose simple name matches none of the patterns, in load order; null keeps all.
  static std::vector<clay::ModuleInfo*> GetAssemblies(const Patterns* exceptionAsmExps);
  /// The types of the modules, module by module, in declaration order.
  static std::vector<const clay::TypeInfo*> GetTypes(const std::vector<clay::ModuleInfo*>& asms);
  /// The types of the loaded modules whose simple name is in the list.
  static std::vector<const clay::TypeInfo*> GetTypes(const std::vector<std::string>& assemblyNames);

  /// Every concrete or abstract type (no interface, not `base` itself) assignable to `base`.
  static std::vector<const clay::TypeInfo*> FindSubTypesInAssemblies(
      const clay::TypeInfo& base, const std::vector<clay::ModuleInfo*>& asms,
      const Patterns* exceptionAsmExps);
  static std::vector<const clay::TypeInfo*> FindSubTypesInAllAssemblies(const clay::TypeInfo& base);

  template <typename T>
  static std::vector<const clay::TypeInfo*> FindSubTypesInAllAssemblies() {
    return FindSubTypesInAllAssemblies(clay::TypeOf<T>());
  }
  /// One new instance of every concrete implementer of T, through its parameterless constructor. A type
  /// that cannot be constructed is logged at exception level and left out.
  template <typename T>
  static std::vector<std::shared_ptr<T>> FindSubClassesInAllAssemblies() {
    return Instantiate<T>(FindSubTypesInAllAssemblies(clay::TypeOf<T>()));
  }
  template <typename T>
  static std::vector<std::shared_ptr<T>> FindSubClassesInAssemblies(
      const std::vector<clay::ModuleInfo*>& asms, const Patterns* exceptionAsmExps) {
    return Instantiate<T>(FindSubTypesInAssemblies(clay::TypeOf<T>(), asms, exceptionAsmExps));
  }
  /// Only the module that declares T, without exclusions.
  template <typename T>
  static std::vector<std::shared_ptr<T>> FindSubClassesInTypeAssembly() {
    return Instantiate<T>(
        FindSubTypesInAssemblies(clay::TypeOf<T>(), {ModuleOf(clay::TypeOf<T>())}, nullptr));
  }

  /// The types whose full name is in the list, in module and declaration order.
  static std::vector<const clay::TypeInfo*> FindTypes(const std::vector<clay::ModuleInfo*>& asms,
                                                      const std::vector<std::string>& fullQualifiedNames);
  static std::vector<const clay::TypeInfo*> SearchTypes(const std::vector<std::string>& fullQualifiedNames,
                                                        const Patterns* exceptionAsmExps);
  /// The first type of that full name in the named module (or in any module when `assemblyName` is empty);
  /// null when there is none.
  static const clay::TypeInfo* FindType(std::string_view assemblyName, std::string_view fullQualifiedName);
  static const clay::TypeInfo* SearchType(std::string_view fullQualifiedName,
                                          const Patterns* exceptionAsmExps);

  /// True for the integer and floating-point types (not enumerations, characters or booleans).
  static bool IsNumber(const clay::TypeInfo& type);

  /// A new instance of `type` as a T; null after logging when it has no parameterless constructor, null
  /// silently when it is no T.
  template <typename T>
  static std::shared_ptr<T> CreateInstance(const clay::TypeInfo& type) {
    auto instance = MakeInstance(type);
    if (!instance) return nullptr;
    auto* p = static_cast<T*>(type.Upcast(instance.get(), clay::TypeOf<T>()));
    return p ? std::shared_ptr<T>(instance, p) : nullptr;
  }

 private:
  static clay::ModuleInfo* ModuleOf(const clay::TypeInfo& type);
  static std::shared_ptr<void> MakeInstance(const clay::TypeInfo& type);
  template <typename T>
  static std::vector<std::shared_ptr<T>> Instantiate(const std::vector<const clay::TypeInfo*>& types) {
    std::vector<std::shared_ptr<T>> out;
    for (auto* t : types)
      if (!t->isAbstract)
        if (auto p = CreateInstance<T>(*t)) out.push_back(std::move(p));
    return out;
  }
};

}  // namespace Tovaro::Orn
