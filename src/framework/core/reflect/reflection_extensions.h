#pragma once
// Name-based access to the described fields, static methods and parameterless construction of registered
// types, for code that reaches members it does not reference directly. A target is an object (its fields)
// or a type (its static methods). Lookups that find nothing answer null, or raise std::runtime_error when
// asked to.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/reflect/registry.h"

namespace Tovaro {

class ReflectionExtensionsObject {
 public:
  /// An object; `target.ptr` is what the registry's field accessors take (the Reflectable* of a
  /// polymorphic type, the record itself otherwise).
  explicit ReflectionExtensionsObject(clay::BoxObject target) : _target(std::move(target)) {}
  /// A type, standing for its static members.
  explicit ReflectionExtensionsObject(const clay::TypeInfo& type) : _type(&type) {}

  const clay::TypeInfo* Type() const { return _type ? _type : _target.type; }
  bool IsStatic() const { return _type != nullptr; }
  void* Instance() const { return _target.ptr.get(); }

 private:
  clay::BoxObject _target;
  const clay::TypeInfo* _type = nullptr;
};

struct ReflectionExtensions {
  static ReflectionExtensionsObject Reflection(clay::BoxObject o) {
    return ReflectionExtensionsObject(std::move(o));
  }
  static ReflectionExtensionsObject Reflection(const clay::TypeInfo& type) {
    return ReflectionExtensionsObject(type);
  }

  /// The field of that name on the target's type or one of its bases; null when there is none.
  static clay::Box GetFieldValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                 bool throwExceptionIfNull = false);
  static void SetFieldValue(const ReflectionExtensionsObject& reo, std::string_view name,
                            const clay::Box& value, bool throwExceptionIfNull = false);
  /// As fields, but only those the target's own type declares.
  static clay::Box GetPropertyValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                    bool throwExceptionIfNull = false);
  static void SetPropertyValue(const ReflectionExtensionsObject& reo, std::string_view name,
                               const clay::Box& value, bool throwExceptionIfNull = false);

  /// The static method of that name that takes the arguments: by their kinds when none is null, else by
  /// name alone, which raises when the name is overloaded. Looked up on the type, then on its bases.
  static const clay::MethodInfo* GetMethod(const clay::TypeInfo& t, std::string_view methodName,
                                           std::span<const clay::Box> args);
  /// Calls it; null when there is none. A failure inside the method reaches the caller.
  static clay::Box Invoke(const ReflectionExtensionsObject& reo, std::string_view methodName,
                          std::vector<clay::Box> args);
  static clay::Box InvokeEx(const ReflectionExtensionsObject& reo, std::string_view methodName,
                            bool throwExceptionIfNull, std::vector<clay::Box> args);
  /// A new instance through the parameterless constructor; null when the type has none.
  static clay::Box InvokeConstructor(const clay::TypeInfo& type, bool throwExceptionIfNull = false);

  template <typename T>
  static T GetFieldValue(const ReflectionExtensionsObject& reo, std::string_view name) {
    clay::Box v = GetFieldValue(reo, name);
    return v.IsNull() ? T{} : clay::FromBox<T>(v);
  }
  template <typename T>
  static T Invoke(const ReflectionExtensionsObject& reo, std::string_view methodName,
                  std::vector<clay::Box> args) {
    clay::Box v = Invoke(reo, methodName, std::move(args));
    return v.IsNull() ? T{} : clay::FromBox<T>(v);
  }
};

}  // namespace Tovaro
