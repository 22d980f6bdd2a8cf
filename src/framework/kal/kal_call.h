#pragma once
// What every facade entry point does: box its arguments, name their declared types, make the one
// reflective call and convert what comes back to its own result type. The entry points themselves are
// written out from the table in kal_table.inc; nothing here knows a target.
#include <fmt/format.h>

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/flow/routine.h"
#include "engine/reflect/box_convert.h"
#include "framework/core/kalapi/kalapi_box.h"
#include "framework/core/time/date_time.h"
#include "framework/kal/kalapi.h"

namespace Tovaro::KAL {

/// A target answered a value of another type than the entry point's result.
struct InvalidCastError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Detail {

/// Results that are plain values: none reads as their zero value. All others read none as none.
template <typename R>
constexpr bool kPlain = std::is_arithmetic_v<R> || std::is_enum_v<R> || std::is_same_v<R, DateTime>;

inline clay::Box InvokeSpan(std::string_view module, std::string_view type, std::string_view name,
                            std::span<const clay::Box> args, std::span<const clay::TypeInfo* const> types,
                            std::span<const clay::TypeInfo* const> generic, clay::Box defaultVal) {
  return Kalapi::ReflectInvoke(module, type, name, args, types, generic, std::move(defaultVal));
}
inline clay::Box Invoke(std::string_view module, std::string_view type, std::string_view name,
                        std::initializer_list<clay::Box> args,
                        std::initializer_list<const clay::TypeInfo*> types,
                        std::initializer_list<const clay::TypeInfo*> generic, clay::Box defaultVal) {
  return Kalapi::ReflectInvoke(module, type, name, std::span(args.begin(), args.size()),
                               std::span(types.begin(), types.size()),
                               std::span(generic.begin(), generic.size()), std::move(defaultVal));
}

/// An argument as the call passes it: plain values boxed, references as they are. A routine is handed
/// over, not copied.
template <typename A>
clay::Box BoxArg(A&& v) {
  if constexpr (std::is_same_v<std::decay_t<A>, clay::Routine>)
    return Orn::Kalapi::BoxValue(std::forward<A>(v));
  else
    return clay::ToBox(v);
}

/// The returned object as R: none gives R's zero value (or an empty text, list or reference); a value
/// of another type raises InvalidCastError.
template <typename R>
R As(const clay::Box& b) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (b.IsNull()) return R{};
    try {
      return clay::FromBox<R>(b);
    } catch (const std::exception& e) {
      throw InvalidCastError(
          fmt::format("the result ({}) is no {}: {}", b.ToString(), clay::TypeDisplayName<R>(), e.what()));
    }
  }
}

/// The entry point's result boxed again, as the driver shows it: none for no result and for a reference
/// result that is none, the zero value for a plain result that is none.
template <typename R>
clay::Box Reboxed(const clay::Box& b) {
  if constexpr (std::is_void_v<R>) {
    return clay::Box();
  } else {
    if (b.IsNull() && !kPlain<R>) return clay::Box();
    return clay::ToBox(As<R>(b));
  }
}

/// Calls `f.template operator()<T>()` with the C++ type of a type argument named at run time: the plain
/// types, texts and any boxed object.
template <typename F>
clay::Box WithType(const clay::TypeInfo* t, F&& f) {
  if (t == &clay::TypeOf<bool>()) return f.template operator()<bool>();
  if (t == &clay::TypeOf<int>()) return f.template operator()<int>();
  if (t == &clay::TypeOf<float>()) return f.template operator()<float>();
  if (t == &clay::TypeOf<std::string>()) return f.template operator()<std::string>();
  if (t == &clay::TypeOf<clay::Box>()) return f.template operator()<clay::Box>();
  throw std::invalid_argument(
      fmt::format("a type argument must be bool, int, float, string or object, not {}",
                  t ? (t->fullName.empty() ? std::string(t->cppType.name()) : t->fullName) : "none"));
}

}  // namespace Detail

/// One entry point as the table gives it, for the driver and the tests that call every entry point.
struct Entry {
  std::string_view family;  // "Global", "Cfg.App"
  std::string_view name;
  std::string_view module;
  std::string_view type;
  std::vector<std::string_view> paramNames;
  /// Declared parameter types; null at a position that takes the type argument.
  std::vector<const clay::TypeInfo*> paramTypes;
  bool generic = false;
  bool hasResult = false;
  /// The default passed to the call, boxed (none where the table gives none).
  clay::Box defaultVal;
  /// Makes the entry point's call with these arguments (and, for a generic one, its type argument) and
  /// answers its result boxed again (Detail::Reboxed).
  clay::Box (*call)(std::span<const clay::Box> args, const clay::TypeInfo* typeArg) = nullptr;
  /// What the entry point answers when its call misses or fails: its default as its result type reads
  /// it, boxed again.
  clay::Box (*missed)(const clay::TypeInfo* typeArg) = nullptr;

  std::string FullName() const { return fmt::format("{}.{}{}", family, name, generic ? "<T>" : ""); }
};

/// Every entry point, in table order.
const std::vector<Entry>& Entries();

/// Calls an entry point named as "Family.Name" (a leading "KAL." is allowed), or "Family.Name<T>" for a
/// generic one with T one of bool, int, float, string or object. Of its overloads it takes the first with
/// as many parameters as there are arguments, else the first: the call then fails in the target and
/// gives the default. A text where a callback is declared becomes a callback that logs
/// "kal callback TEXT" with its values; a list [year, month, day, hour, minute, second] (the last three
/// optional) where a date-time is declared becomes that date-time. Raises std::invalid_argument for a
/// name the table does not hold.
clay::Box CallByName(std::string_view entry, std::span<const clay::Box> args);

}  // namespace Tovaro::KAL
