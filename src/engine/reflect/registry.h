#pragma once
// The type registry: modules in load order, each with its types in declaration (registration) order.
// Each folder has one short registration function that lists its types; the application calls those
// functions in a fixed order at start-up.
//
//   auto& m = TypeRegistry::Module("app-main");
//   Register<CookManager>(m, "Pantrovia.Cook.CookManager").ExecutionOrder(-10);
//   RegisterEnum<CookType>(m, "Pantrovia.CookType");
//   Register<Utility>(m, "Pantrovia.Utility").Method("Clamp01", &Utility::Clamp01);
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/reflect/box_convert.h"
#include "engine/reflect/type_info.h"

namespace clay {

struct ModuleInfo {
  std::string name;      // simple name, e.g. "kq-orn"
  std::string fullName;  // with version, unique in the process
  std::vector<const TypeInfo*> types;
};

class TypeRegistry {
 public:
  /// The module of that simple name, created (appended to the load order) on first use.
  static ModuleInfo& Module(std::string_view name);
  static std::vector<ModuleInfo*> Modules();
  static const TypeInfo* FindByFullName(std::string_view fullName);
  /// By short name, as the driver and content name components ("CookManager").
  static const TypeInfo* FindByShortName(std::string_view shortName);
  /// Every registered type assignable to `base`, in module and declaration order.
  static std::vector<const TypeInfo*> FindAssignableTo(const TypeInfo& base, bool concreteOnly);
  static void AddType(ModuleInfo& module, TypeInfo& type);
};

/// How a field type takes part in cloning and template references. Ref types specialise this.
template <typename F, typename = void>
struct FieldRefTraits {
  static constexpr FieldRefKind kKind = FieldRefKind::None;
};

namespace detail {

std::string ShortNameOf(std::string_view fullName);

/// The object behind an accessor's void*: a Reflectable* for polymorphic reflected types, else T*.
template <typename T>
T* Self(void* p) {
  if constexpr (std::is_base_of_v<Reflectable, T>)
    return static_cast<T*>(static_cast<Reflectable*>(p));
  else
    return static_cast<T*>(p);
}
template <typename T>
const T* Self(const void* p) {
  return Self<T>(const_cast<void*>(p));
}

template <typename T, typename M>
FieldInfo MakeField(const char* name, M T::*member) {
  FieldInfo f;
  f.name = name;
  f.typeName = TypeDisplayName<M>();
  if constexpr (std::is_enum_v<M> || boost::describe::has_describe_members<M>::value) f.type = &TypeOf<M>();
  f.get = [member](const void* obj) { return ToBox(Self<T>(obj)->*member); };
  f.set = [member, name](void* obj, const Box& value) {
    try {
      FromBox(value, Self<T>(obj)->*member);
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("field '{}' ({}): {}", name, TypeDisplayName<M>(), e.what()));
    }
  };
  if constexpr (std::is_copy_assignable_v<M>)
    f.copy = [member](void* dst, const void* src) { Self<T>(dst)->*member = Self<T>(src)->*member; };
  using Ref = FieldRefTraits<M>;
  f.refKind = Ref::kKind;
  if constexpr (Ref::kKind != FieldRefKind::None) {
    f.type = Ref::Target();
    f.remap = [member](void* obj, const std::function<SlotOwner*(SlotOwner*)>& map) {
      Ref::Remap(Self<T>(obj)->*member, map);
    };
    f.setRef = [member](void* obj, SlotOwner* target) { Ref::Set(Self<T>(obj)->*member, target); };
  }
  return f;
}

template <typename F>
struct FunctionTraits;
template <typename R, typename... A>
struct FunctionTraits<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
  static constexpr size_t kArity = sizeof...(A);
};

/// Records how a T* becomes a B* for TypeInfo::Upcast, once per base.
template <typename T, typename B>
void AddUpcast(TypeInfo& t) {
  auto* target = &TypeOf<B>();
  for (auto& entry : t.upcasts)
    if (entry.first == target) return;
  t.upcasts.emplace_back(
      target, +[](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
}

template <typename T>
const TypeInfo* TypeHandle() {
  if constexpr (std::is_void_v<T>)
    return nullptr;
  else
    return &TypeOf<T>();
}

}  // namespace detail

template <typename T>
class ClassBuilder {
 public:
  explicit ClassBuilder(TypeInfo& t) : _t(t) {}

  template <typename B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _t.base = &TypeOf<B>();
    detail::AddUpcast<T, B>(_t);
    return *this;
  }
  template <typename I>
  ClassBuilder& Interface() {
    static_assert(std::is_base_of_v<I, T>);
    _t.interfaces.push_back(&TypeOf<I>());
    detail::AddUpcast<T, I>(_t);
    return *this;
  }
  /// Declares a named mark on this type, such as the framework's start-up order; repeatable.
  ClassBuilder& Attribute(std::string name, Box value = {}) {
    _t.attributes.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  ClassBuilder& ExecutionOrder(int order) {
    _t.executionOrder = order;
    return *this;
  }

  /// A static method; overloads are registered one by one, in declaration order.
  template <typename F>
  ClassBuilder& Method(std::string name, F fn) {
    using Traits = detail::FunctionTraits<F>;
    MethodInfo m;
    m.name = std::move(name);
    m.result = detail::TypeHandle<typename Traits::Result>();
    std::apply([&](auto... a) { (m.params.push_back(&TypeOf<decltype(a)>()), ...); },
               typename Traits::Args{});
    m.paramIsGeneric.assign(m.params.size(), false);
    m.invoke = [fn, methodName = m.name](std::span<const TypeInfo* const>, std::span<const Box> args) -> Box {
      if (args.size() != Traits::kArity)
        throw std::runtime_error(
            fmt::format("{} takes {} arguments, not {}", methodName, Traits::kArity, args.size()));
      typename Traits::Args values;
      size_t i = 0;
      std::apply([&](auto&... v) { (FromBox(args[i++], v), ...); }, values);
      if constexpr (std::is_void_v<typename Traits::Result>) {
        std::apply(fn, values);
        return Box();
      } else {
        return ToBox(std::apply(fn, values));
      }
    };
    _t.staticMethods.push_back(std::move(m));
    return *this;
  }

  /// Declares a named mark on the static method registered last.
  ClassBuilder& MethodAttribute(std::string name, Box value = {}) {
    if (_t.staticMethods.empty()) throw std::logic_error("MethodAttribute follows a Method");
    _t.staticMethods.back().attributes.emplace_back(std::move(name), std::move(value));
    return *this;
  }

  /// A generic static method, written as one invoker that receives its type arguments.
  ClassBuilder& GenericMethod(MethodInfo m) {
    _t.staticMethods.push_back(std::move(m));
    return *this;
  }

  /// A named message with one argument (or none), as SendMessage delivers it.
  template <typename A>
  ClassBuilder& Message(std::string name, void (T::*fn)(A)) {
    _t.messages.push_back({std::move(name), [fn](void* self, const Box& arg) {
                             (detail::Self<T>(self)->*fn)(FromBox<std::decay_t<A>>(arg));
                           }});
    return *this;
  }
  ClassBuilder& Message(std::string name, void (T::*fn)()) {
    _t.messages.push_back(
        {std::move(name), [fn](void* self, const Box&) { (detail::Self<T>(self)->*fn)(); }});
    return *this;
  }

  TypeInfo& Info() { return _t; }

 private:
  TypeInfo& _t;
};

/// Registers T under its full name: its described fields (public and protected, its own), its described
/// base, and its parameterless constructor when it has one.
template <typename T>
ClassBuilder<T> Register(ModuleInfo& module, std::string fullName) {
  TypeInfo& t = TypeOf<T>();
  t.fullName = std::move(fullName);
  t.shortName = detail::ShortNameOf(t.fullName);
  t.module = module.name;
  t.isAbstract = std::is_abstract_v<T>;
  // Registering again (a test, a reset) starts the type's lists afresh.
  t.fields.clear();
  t.staticMethods.clear();
  t.messages.clear();
  t.interfaces.clear();
  t.upcasts.clear();
  t.attributes.clear();
  if constexpr (boost::describe::has_describe_members<T>::value) {
    using Members =
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_protected>;
    boost::mp11::mp_for_each<Members>(
        [&](auto m) { t.fields.push_back(detail::MakeField<T>(m.name, m.pointer)); });
  }
  if constexpr (boost::describe::has_describe_bases<T>::value) {
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto b) {
      using B = typename decltype(b)::type;
      t.base = &TypeOf<B>();
      if constexpr (std::is_convertible_v<T*, B*>) detail::AddUpcast<T, B>(t);
    });
  }
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    t.make = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
  TypeRegistry::AddType(module, t);
  return ClassBuilder<T>(t);
}

/// An interface: a type that is never constructed and that others implement.
template <typename T>
ClassBuilder<T> RegisterInterface(ModuleInfo& module, std::string fullName) {
  auto builder = Register<T>(module, std::move(fullName));
  builder.Info().isInterface = true;
  builder.Info().make = nullptr;
  return builder;
}

template <typename E>
TypeInfo& RegisterEnum(ModuleInfo& module, std::string fullName) {
  static_assert(boost::describe::has_describe_enumerators<E>::value,
                "describe the enumeration with BOOST_DESCRIBE_ENUM");
  TypeInfo& t = TypeOf<E>();
  t.fullName = std::move(fullName);
  t.shortName = detail::ShortNameOf(t.fullName);
  t.module = module.name;
  t.isEnum = true;
  t.enumerators.clear();
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { t.enumerators.emplace_back(d.name, int64_t(d.value)); });
  TypeRegistry::AddType(module, t);
  return t;
}

/// Registers the plain types that method signatures and fields use (bool, numbers, string, Box).
void RegisterBuiltinTypes();

}  // namespace clay
