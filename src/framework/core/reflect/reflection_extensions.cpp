#include "framework/core/reflect/reflection_extensions.h"

#include <fmt/format.h>

namespace Tovaro {
namespace {

[[noreturn]] void NotFound(std::string_view what, std::string_view name, const clay::TypeInfo* type) {
  throw std::runtime_error(fmt::format("{} '{}' not found on {}", what, name,
                                       type ? type->fullName : std::string("a null target")));
}

const clay::FieldInfo* OwnField(const clay::TypeInfo& t, std::string_view name) {
  for (auto& f : t.fields)
    if (f.name == name) return &f;
  return nullptr;
}

/// Whether a boxed argument can go to a parameter of this type without a lossy conversion.
bool Fits(const clay::Box& arg, const clay::TypeInfo* param) {
  if (!param) return false;
  using K = clay::Box::Kind;
  auto& c = param->cppType;
  switch (arg.kind()) {
    case K::Bool:
      return c == typeid(bool);
    case K::Int:
      return c == typeid(int) || c == typeid(int64_t) || c == typeid(unsigned) || c == typeid(float) ||
             c == typeid(double);
    case K::Float:
    case K::Double:
      return c == typeid(float) || c == typeid(double);
    case K::String:
      return c == typeid(std::string);
    case K::Enum:
      return param == arg.AsEnum().type;
    case K::Object:
      return arg.AsObject().type && arg.AsObject().type->IsAssignableTo(*param);
    default:
      return c == typeid(clay::Box);
  }
}

}  // namespace

clay::Box ReflectionExtensions::GetFieldValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                              bool throwExceptionIfNull) {
  auto* type = reo.Type();
  const clay::FieldInfo* f = type && !reo.IsStatic() ? type->FindField(name) : nullptr;
  if (!f || !f->get) {
    if (throwExceptionIfNull) NotFound("field", name, type);
    return {};
  }
  return f->get(reo.Instance());
}

void ReflectionExtensions::SetFieldValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                         const clay::Box& value, bool throwExceptionIfNull) {
  auto* type = reo.Type();
  const clay::FieldInfo* f = type && !reo.IsStatic() ? type->FindField(name) : nullptr;
  if (!f || !f->set) {
    if (throwExceptionIfNull) NotFound("field", name, type);
    return;
  }
  f->set(reo.Instance(), value);
}

clay::Box ReflectionExtensions::GetPropertyValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                                 bool throwExceptionIfNull) {
  auto* type = reo.Type();
  const clay::FieldInfo* f = type && !reo.IsStatic() ? OwnField(*type, name) : nullptr;
  if (!f || !f->get) {
    if (throwExceptionIfNull) NotFound("property", name, type);
    return {};
  }
  return f->get(reo.Instance());
}

void ReflectionExtensions::SetPropertyValue(const ReflectionExtensionsObject& reo, std::string_view name,
                                            const clay::Box& value, bool throwExceptionIfNull) {
  auto* type = reo.Type();
  const clay::FieldInfo* f = type && !reo.IsStatic() ? OwnField(*type, name) : nullptr;
  if (!f || !f->set) {
    if (throwExceptionIfNull) NotFound("property", name, type);
    return;
  }
  f->set(reo.Instance(), value);
}

const clay::MethodInfo* ReflectionExtensions::GetMethod(const clay::TypeInfo& t, std::string_view methodName,
                                                        std::span<const clay::Box> args) {
  bool typed = std::none_of(args.begin(), args.end(), [](auto& a) { return a.IsNull(); });
  for (auto* type = &t; type; type = type->base) {
    if (typed)
      for (auto& m : type->staticMethods)
        if (m.name == methodName && m.params.size() == args.size() &&
            std::equal(args.begin(), args.end(), m.params.begin(),
                       [](auto& a, auto* p) { return Fits(a, p); }))
          return &m;
    const clay::MethodInfo* byName = nullptr;
    for (auto& m : type->staticMethods) {
      if (m.name != methodName) continue;
      if (byName)
        throw std::runtime_error(
            fmt::format("{}.{} is ambiguous: pass arguments of known types", type->fullName, methodName));
      byName = &m;
    }
    if (byName) return byName;
  }
  return nullptr;
}

clay::Box ReflectionExtensions::Invoke(const ReflectionExtensionsObject& reo, std::string_view methodName,
                                       std::vector<clay::Box> args) {
  return InvokeEx(reo, methodName, false, std::move(args));
}

clay::Box ReflectionExtensions::InvokeEx(const ReflectionExtensionsObject& reo, std::string_view methodName,
                                         bool throwExceptionIfNull, std::vector<clay::Box> args) {
  auto* type = reo.Type();
  const clay::MethodInfo* m = type ? GetMethod(*type, methodName, args) : nullptr;
  if (!m) {
    if (throwExceptionIfNull) NotFound("method", methodName, type);
    return {};
  }
  return m->invoke({}, args);
}

clay::Box ReflectionExtensions::InvokeConstructor(const clay::TypeInfo& type, bool throwExceptionIfNull) {
  if (!type.make) {
    if (throwExceptionIfNull) NotFound("parameterless constructor", type.shortName, &type);
    return {};
  }
  return clay::BoxObject{&type, type.make()};
}

}  // namespace Tovaro
