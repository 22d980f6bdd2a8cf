#pragma once
// Typed binding between KQJsonObject trees and C++ values, both ways. KQJsonTraits<T> says how a type is
// read from a tree (Bind, which raises on a value that does not fit) and made into one (Tree). Plain
// values, described enumerations and records, vectors, maps, optionals, shared records and the engine's
// vectors, quaternions, rectangles and boxes (kq_json_custom_serializers.h) work out of the box; another
// header can add a type by specialising KQJsonTraits.
//
// Records bind member by member: a described public member takes the value under its exact name, or else
// under its name with the first letter lower-cased ("Level" also reads "level"). Keys that match no member
// are ignored and members without a key keep their defaults. A member marked
//   template <> inline constexpr bool Tovaro::Orn::KQJsonIgnoreAttribute<&Record::cache> = true;
// is neither bound nor written.
#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/reflect/box_convert.h"
#include "engine/ui/rect.h"
#include "framework/core/time/time_util.h"

namespace Tovaro::Orn {

/// Marks a record member that JSON neither binds nor writes.
template <auto Member>
inline constexpr bool KQJsonIgnoreAttribute = false;

template <typename T, typename = void>
struct KQJsonTraits;

namespace json_detail {

/// The wrapper of null, for members that read as no value.
const KQJsonObject& NullObject();
inline const KQJsonObject& Deref(const KQJsonObject* v) { return v ? *v : NullObject(); }
/// Reports a binding failure to the engine's exception log, naming the target.
void ReportBindError(std::string_view target, const std::exception& e);
/// Integer conversions with the target's range; `name` appears in the error.
int64_t ToSigned(const KQJsonObject& v, int64_t min, int64_t max, std::string_view name);
uint64_t ToUnsigned(const KQJsonObject& v, uint64_t max, std::string_view name);
/// An enumerator of a type whose members are given as (name, value) pairs.
int64_t ToEnumerator(const KQJsonObject& v, const std::vector<std::pair<std::string, int64_t>>& members,
                     std::string_view typeName);
KQJsonPtr MakeList(KQJsonList items);
KQJsonPtr MakeDict(KQJsonDict members);
/// Builds an object's members: a repeated key keeps its first position and takes the last value.
class DictBuilder {
 public:
  void Set(std::string key, KQJsonPtr value);
  KQJsonPtr Make() { return MakeDict(std::move(_members)); }
  KQJsonDict Take() { return std::move(_members); }

 private:
  KQJsonDict _members;
  std::unordered_map<std::string, size_t> _index;
};
/// The member under the exact name, else under the name with its first letter lower-cased.
const KQJsonObject* FindMember(const KQJsonObject& dict, std::string_view name, bool* found);

template <typename T>
std::string TypeName() {
  if constexpr (requires { clay::TypeOf<T>(); })
    if (clay::TypeOf<T>().registered) return clay::TypeOf<T>().fullName;
  return typeid(T).name();
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace json_detail

template <typename T>
KQJsonPtr KQJsonObject::From(const T& value) {
  return KQJsonTraits<T>::Tree(value);
}

template <typename T>
T KQJsonObject::To() const {
  try {
    return KQJsonTraits<T>::Bind(*this);
  } catch (const std::exception& e) {
    json_detail::ReportBindError(json_detail::TypeName<T>(), e);
    return T{};
  }
}

template <typename T>
std::vector<T> KQJsonObject::AsListOf() const {
  auto* list = AsList();
  if (!list) throw KQJsonError("KQJsonObject.AsList: the value is not an array");
  std::vector<T> out;
  out.reserve(list->size());
  for (auto& e : *list) out.push_back(json_detail::Deref(e.get()).template To<T>());
  return out;
}

template <typename T>
std::vector<std::pair<std::string, T>> KQJsonObject::AsDictionaryOf() const {
  auto* dict = AsDictionary();
  if (!dict) throw KQJsonError("KQJsonObject.AsDictionary: the value is not an object");
  std::vector<std::pair<std::string, T>> out;
  out.reserve(dict->size());
  for (auto& [k, e] : *dict) out.emplace_back(k, json_detail::Deref(e.get()).template To<T>());
  return out;
}

// ---- plain values ----

template <>
struct KQJsonTraits<KQJsonObject> {
  static KQJsonObject Bind(const KQJsonObject& v) { return v; }
  static KQJsonPtr Tree(const KQJsonObject& v) { return std::make_shared<KQJsonObject>(v); }
};
template <>
struct KQJsonTraits<KQJsonPtr> {
  static KQJsonPtr Bind(const KQJsonObject& v) { return std::make_shared<KQJsonObject>(v); }
  static KQJsonPtr Tree(const KQJsonPtr& v) { return v ? v : std::make_shared<KQJsonObject>(); }
};
template <>
struct KQJsonTraits<clay::Box> {
  static clay::Box Bind(const KQJsonObject& v) { return v.Unwrap(); }
  static KQJsonPtr Tree(const clay::Box& v) { return KQJsonObject::FromBox(v); }
};
template <>
struct KQJsonTraits<bool> {
  static bool Bind(const KQJsonObject& v) { return v.AsBool(); }
  static KQJsonPtr Tree(bool v) { return std::make_shared<KQJsonObject>(v); }
};
template <typename T>
struct KQJsonTraits<
    T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
  static T Bind(const KQJsonObject& v) {
    if constexpr (std::is_signed_v<T>)
      return T(json_detail::ToSigned(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                     json_detail::TypeName<T>()));
    else
      return T(json_detail::ToUnsigned(v, std::numeric_limits<T>::max(), json_detail::TypeName<T>()));
  }
  static KQJsonPtr Tree(T v) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
      if (v > uint64_t(std::numeric_limits<int64_t>::max())) return std::make_shared<KQJsonObject>(double(v));
    return std::make_shared<KQJsonObject>(int64_t(v));
  }
};
template <>
struct KQJsonTraits<char> {
  /// A text of exactly one character, or a character code.
  static char Bind(const KQJsonObject& v);
  static KQJsonPtr Tree(char v) { return std::make_shared<KQJsonObject>(std::string(1, v)); }
};
template <>
struct KQJsonTraits<float> {
  static float Bind(const KQJsonObject& v) { return v.AsFloat(); }
  static KQJsonPtr Tree(float v) { return std::make_shared<KQJsonObject>(v); }
};
template <>
struct KQJsonTraits<double> {
  static double Bind(const KQJsonObject& v) { return v.AsDouble(); }
  static KQJsonPtr Tree(double v) { return std::make_shared<KQJsonObject>(v); }
};
template <>
struct KQJsonTraits<std::string> {
  static std::string Bind(const KQJsonObject& v) { return v.AsText(); }
  static KQJsonPtr Tree(const std::string& v) { return std::make_shared<KQJsonObject>(v); }
};
template <>
struct KQJsonTraits<const char*> {
  static KQJsonPtr Tree(const char* v) {
    return v ? std::make_shared<KQJsonObject>(std::string(v)) : std::make_shared<KQJsonObject>();
  }
};
template <size_t N>
struct KQJsonTraits<char[N]> {
  static KQJsonPtr Tree(const char (&v)[N]) { return std::make_shared<KQJsonObject>(std::string(v)); }
};
template <>
struct KQJsonTraits<std::string_view> {
  static KQJsonPtr Tree(std::string_view v) { return std::make_shared<KQJsonObject>(std::string(v)); }
};

// Described enumerations are written as their numbers and read from a number, a number in text or a name.
template <typename E>
struct KQJsonTraits<
    E, std::enable_if_t<std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value>> {
  static E Bind(const KQJsonObject& v) {
    static const auto members = [] {
      std::vector<std::pair<std::string, int64_t>> m;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
          [&](auto d) { m.emplace_back(d.name, int64_t(d.value)); });
      return m;
    }();
    return E(json_detail::ToEnumerator(v, members, json_detail::TypeName<E>()));
  }
  static KQJsonPtr Tree(E v) { return std::make_shared<KQJsonObject>(int64_t(v)); }
};

// ---- containers ----

template <typename T>
struct KQJsonTraits<std::optional<T>> {
  static std::optional<T> Bind(const KQJsonObject& v) {
    if (v.IsNull()) return std::nullopt;
    return KQJsonTraits<T>::Bind(v);
  }
  static KQJsonPtr Tree(const std::optional<T>& v) {
    return v ? KQJsonTraits<T>::Tree(*v) : std::make_shared<KQJsonObject>();
  }
};

// A list target binds from an array only; an element that does not fit is reported and the list is empty.
template <typename T>
struct KQJsonTraits<std::vector<T>> {
  static std::vector<T> Bind(const KQJsonObject& v) {
    std::vector<T> out;
    auto* list = v.AsList();
    if (!list) return out;
    try {
      for (auto& e : *list) out.push_back(KQJsonTraits<T>::Bind(json_detail::Deref(e.get())));
    } catch (const std::exception& e) {
      json_detail::ReportBindError(json_detail::TypeName<std::vector<T>>(), e);
      out.clear();
    }
    return out;
  }
  static KQJsonPtr Tree(const std::vector<T>& v) {
    KQJsonList items;
    items.reserve(v.size());
    for (auto& e : v) items.push_back(KQJsonTraits<T>::Tree(e));
    return json_detail::MakeList(std::move(items));
  }
};

namespace json_detail {

// Dictionaries bind from an object only; keys bind as text wrappers to the key type.
template <typename Map, typename K, typename V>
struct MapTraits {
  static Map Bind(const KQJsonObject& v) {
    Map out;
    auto* dict = v.AsDictionary();
    if (!dict) return out;
    try {
      for (auto& [k, e] : *dict) {
        K key = KQJsonTraits<K>::Bind(KQJsonObject(KQJsonObject::Raw(k)));
        V value = KQJsonTraits<V>::Bind(Deref(e.get()));
        if constexpr (IsVector<Map>::value)
          out.emplace_back(std::move(key), std::move(value));
        else
          out.insert_or_assign(std::move(key), std::move(value));
      }
    } catch (const std::exception& e) {
      ReportBindError(TypeName<Map>(), e);
      out.clear();
    }
    return out;
  }
  static KQJsonPtr Tree(const Map& m) {
    DictBuilder members;
    for (auto& [k, e] : m) {
      std::string key;
      if constexpr (std::is_enum_v<K>)
        key = std::to_string(int64_t(k));
      else
        key = fmt::format("{}", k);
      members.Set(std::move(key), KQJsonTraits<V>::Tree(e));
    }
    return members.Make();
  }
};

}  // namespace json_detail

template <typename K, typename V>
struct KQJsonTraits<std::map<K, V>> : json_detail::MapTraits<std::map<K, V>, K, V> {};
template <typename K, typename V>
struct KQJsonTraits<std::unordered_map<K, V>> : json_detail::MapTraits<std::unordered_map<K, V>, K, V> {};
/// An ordered dictionary: members in the order of the text.
template <typename V>
struct KQJsonTraits<std::vector<std::pair<std::string, V>>>
    : json_detail::MapTraits<std::vector<std::pair<std::string, V>>, std::string, V> {};

// ---- engine values ----
// The quaternion, the float 2- to 4-vectors, the integer 2- and 3-vectors, the rectangles and the boxes
// have their own serializers (kq_json_custom_serializers.h); other glm vectors take the same {x, y, z, w}.

template <int N, typename S>
struct KQJsonTraits<glm::vec<N, S, glm::defaultp>> {
  using V = glm::vec<N, S, glm::defaultp>;
  static constexpr const char* kNames[4] = {"x", "y", "z", "w"};
  static V Bind(const KQJsonObject& v) {
    V out(0);
    if (!v.IsDictionary()) return out;
    for (int i = 0; i < N; ++i)
      if (auto* e = v.Find(kNames[i])) out[i] = KQJsonTraits<S>::Bind(*e);
    return out;
  }
  static KQJsonPtr Tree(const V& v) {
    KQJsonDict members;
    for (int i = 0; i < N; ++i) members.emplace_back(kNames[i], KQJsonTraits<S>::Tree(v[i]));
    return json_detail::MakeDict(std::move(members));
  }
};

/// A date and time as whole seconds since 1970-01-01 00:00 UTC (the value taken as local time), an
/// unsigned 32-bit number; it reads back from that number or its text.
template <>
struct KQJsonTraits<DateTime> {
  static DateTime Bind(const KQJsonObject& v) {
    if (v.IsNull()) return DateTime();
    int64_t seconds = v.AsLong();
    if (seconds < 0 || seconds > int64_t(UINT32_MAX))
      throw KQJsonError(
          fmt::format("{} is outside the range of a time stamp (0 to {})", seconds, UINT32_MAX));
    return TimeUtil::FromTimeStamp(uint32_t(seconds));
  }
  static KQJsonPtr Tree(const DateTime& d) {
    return KQJsonTraits<int64_t>::Tree(int64_t(TimeUtil::ToTimeStamp(d)));
  }
};

// ---- records ----

template <typename T>
struct KQJsonTraits<T,
                    std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>>> {
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  /// A record binds from an object only; anything else gives the default record.
  static T Bind(const KQJsonObject& v) {
    T out{};
    if (!v.IsDictionary()) return out;
    boost::mp11::mp_for_each<Members>([&](auto m) {
      if constexpr (!KQJsonIgnoreAttribute<decltype(m)::pointer>) {
        bool found = false;
        auto* e = json_detail::FindMember(v, m.name, &found);
        if (found) {
          using M = std::remove_cvref_t<decltype(out.*m.pointer)>;
          out.*m.pointer = KQJsonTraits<M>::Bind(json_detail::Deref(e));
        }
      }
    });
    return out;
  }
  static KQJsonPtr Tree(const T& v) {
    json_detail::DictBuilder members;
    boost::mp11::mp_for_each<Members>([&](auto m) {
      if constexpr (!KQJsonIgnoreAttribute<decltype(m)::pointer>) {
        using M = std::remove_cvref_t<decltype(v.*m.pointer)>;
        members.Set(m.name, KQJsonTraits<M>::Tree(v.*m.pointer));
      }
    });
    return members.Make();
  }
};

/// A shared record: null, or bound from an object.
template <typename T>
struct KQJsonTraits<std::shared_ptr<T>, std::enable_if_t<boost::describe::has_describe_members<T>::value>> {
  static std::shared_ptr<T> Bind(const KQJsonObject& v) {
    if (!v.IsDictionary()) return nullptr;
    return std::make_shared<T>(KQJsonTraits<T>::Bind(v));
  }
  static KQJsonPtr Tree(const std::shared_ptr<T>& v) {
    return v ? KQJsonTraits<T>::Tree(*v) : std::make_shared<KQJsonObject>();
  }
};

}  // namespace Tovaro::Orn

#include "framework/core/json/kq_json_custom_serializers.h"
