#pragma once
// How the facade's arguments and results that have no plain form travel in a Box: dates, callbacks,
// timers, owners and hits go as references to a registered type. The facade builds them with
// BoxValue and BoxShared; the entry points' invokers read them back.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/reflect/box_convert.h"
#include "engine/reflect/registry.h"
#include "engine/scene/ref.h"
#include "framework/core/ref_object.h"
#include "framework/core/time/date_time.h"

namespace Tovaro::Orn::Kalapi {

/// A copy of `v`, boxed as a reference.
template <typename T>
clay::Box BoxValue(T v) {
  return clay::Box(clay::BoxObject{&clay::TypeOf<T>(), std::make_shared<T>(std::move(v))});
}
/// A shared object, boxed as a reference to it.
template <typename T>
clay::Box BoxShared(std::shared_ptr<T> p) {
  if (!p) return clay::Box();
  return clay::Box(clay::BoxObject{&clay::TypeOf<T>(), std::move(p)});
}
/// The object a box refers to, as a T; throws naming both types when it holds something else.
template <typename T>
std::shared_ptr<T> Unbox(const clay::Box& b) {
  if (b.IsNull()) return nullptr;
  const clay::BoxObject& o = b.AsObject();
  if (o.type != &clay::TypeOf<T>())
    throw std::runtime_error(
        fmt::format("the facade passed {} where {} is expected",
                    o.type ? (o.type->fullName.empty() ? o.type->cppType.name() : o.type->fullName)
                           : std::string("nothing"),
                    clay::TypeDisplayName<T>()));
  return std::static_pointer_cast<T>(o.ptr);
}

template <typename T>
struct BoxedByValue {
  static clay::Box To(const T& v) { return BoxValue(v); }
  static void From(const clay::Box& b, T& out) {
    if (auto p = Unbox<T>(b))
      out = *p;
    else if constexpr (std::is_default_constructible_v<T>)
      out = T{};
  }
};

template <typename T>
struct BoxedShared {
  static clay::Box To(const std::shared_ptr<T>& p) { return BoxShared(p); }
  static void From(const clay::Box& b, std::shared_ptr<T>& out) { out = Unbox<T>(b); }
};

}  // namespace Tovaro::Orn::Kalapi

namespace clay {

template <>
struct BoxTraits<Tovaro::DateTime> : Tovaro::Orn::Kalapi::BoxedByValue<Tovaro::DateTime> {};
template <>
struct BoxTraits<Tovaro::Orn::RefObject> : Tovaro::Orn::Kalapi::BoxedByValue<Tovaro::Orn::RefObject> {};
template <typename R, typename... A>
struct BoxTraits<std::function<R(A...)>> : Tovaro::Orn::Kalapi::BoxedByValue<std::function<R(A...)>> {};

/// A type handle travels as the type's full name and reads back from it; none is no type.
template <>
struct BoxTraits<const TypeInfo*> {
  static Box To(const TypeInfo* t) { return t ? Box(t->fullName) : Box(); }
  static void From(const Box& b, const TypeInfo*& out) {
    if (b.IsNull()) {
      out = nullptr;
      return;
    }
    out = TypeRegistry::FindByFullName(b.AsString());
    if (!out) throw std::invalid_argument(fmt::format("no type is registered as '{}'", b.AsString()));
  }
};

/// An engine object or component travels as a Ref, so a destroyed one reads back as null.
/// Every kind of object shares one boxed form, so an object passed where a component or any owner is
/// expected reads back as that when it is one.
template <typename T>
struct BoxTraits<T*, std::enable_if_t<std::is_base_of_v<SlotOwner, T>>> {
  static Box To(T* p) { return Tovaro::Orn::Kalapi::BoxValue(Ref<SlotOwner>(p)); }
  static void From(const Box& b, T*& out) {
    auto r = Tovaro::Orn::Kalapi::Unbox<Ref<SlotOwner>>(b);
    out = r ? dynamic_cast<T*>(r->Get()) : nullptr;
  }
};

}  // namespace clay
