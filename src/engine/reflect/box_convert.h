/*
 * Picks a BoxTraits specialisation at compile time and lets containers and records convert their
 * parts through ToBox and FromBox again, so these types can nest. On reading, null empties
 * strings, containers, optionals and shared pointers, leaves records and glm vectors as they were,
 * and makes the bool and number readers throw. An exception from a nested part passes through to
 * the caller, and whatever was already written to the output stays.
 */
#pragma once
// Conversions between C++ values and Box. Arithmetic types, strings, described enumerations and
// described structs work out of the box; containers and glm vectors follow. Another header can add a
// type by specialising BoxTraits<T> with `static Box To(const T&)` and `static void From(const Box&, T&)`.
#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/reflect/box.h"
#include "engine/reflect/type_info.h"

namespace clay {

// Left without a definition, so a type with no specialisation fails to compile. The second
// parameter leaves room for enable_if conditions.
template <typename T, typename = void>
struct BoxTraits;

template <typename T>
Box ToBox(const T& v) {
  return BoxTraits<T>::To(v);
}
template <typename T>
void FromBox(const Box& b, T& out) {
  BoxTraits<T>::From(b, out);
}
template <typename T>
T FromBox(const Box& b) {
  // Value-initialised, so whatever the reader leaves alone, such as a record field missing from
  // the box, keeps its default.
  T out{};
  BoxTraits<T>::From(b, out);
  return out;
}

template <>
struct BoxTraits<Box> {
  static Box To(const Box& v) { return v; }
  static void From(const Box& b, Box& out) { out = b; }
};

template <>
struct BoxTraits<bool> {
  static Box To(bool v) { return v; }
  static void From(const Box& b, bool& out) { out = b.AsBool(); }
};

template <typename T>
struct BoxTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  // The cast selects one Box constructor; a type such as unsigned long would match several equally
  // well and not compile.
  static Box To(T v) { return Box(int64_t(v)); }
  static void From(const Box& b, T& out) { out = T(b.AsInt()); }
};

template <>
struct BoxTraits<float> {
  static Box To(float v) { return v; }
  static void From(const Box& b, float& out) { out = b.AsFloat(); }
};
template <>
struct BoxTraits<double> {
  static Box To(double v) { return v; }
  static void From(const Box& b, double& out) { out = b.AsDouble(); }
};

template <>
struct BoxTraits<std::string> {
  static Box To(const std::string& v) { return v; }
  static void From(const Box& b, std::string& out) { out = b.IsNull() ? std::string() : b.AsString(); }
};

// Described enumerations box as enumerators; they read back from an enumerator, a number or a name.
template <typename E>
struct BoxTraits<E,
                 std::enable_if_t<std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value>> {
  // The type travels with the value so that ToString can find the enumerator's name.
  static Box To(E v) { return BoxEnum{&TypeOf<E>(), int64_t(v)}; }
  static void From(const Box& b, E& out) {
    // Names must match exactly. For ForceMode, both "Impulse" and 2 read as ForceMode::Impulse,
    // and an unknown name throws with out unchanged.
    if (b.kind() == Box::Kind::String) {
      auto& t = TypeOf<E>();
      bool found = false;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        // mp_for_each cannot stop early, so found skips the remaining enumerators.
        if (!found && b.AsString() == d.name) {
          out = d.value;
          found = true;
        }
      });
      if (!found)
        throw std::runtime_error(fmt::format("'{}' is not an enumerator of {}", b.AsString(), t.fullName));
      return;
    }
    out = E(b.AsInt());
  }
};

template <typename T>
struct BoxTraits<std::vector<T>> {
  static Box To(const std::vector<T>& v) {
    BoxList list;
    list.reserve(v.size());
    for (auto& e : v) list.push_back(ToBox(e));
    return list;
  }
  static void From(const Box& b, std::vector<T>& out) {
    out.clear();
    if (b.IsNull()) return;
    for (auto& e : b.AsList()) {
      // A fresh item for each element keeps fields absent from one record from taking the values
      // of the one before.
      T item{};
      FromBox(e, item);
      out.push_back(std::move(item));
    }
  }
};

template <typename T>
struct BoxTraits<std::optional<T>> {
  // An empty optional and one whose value itself boxes to null, such as a null shared_ptr, both
  // come back empty.
  static Box To(const std::optional<T>& v) { return v ? ToBox(*v) : Box(); }
  static void From(const Box& b, std::optional<T>& out) {
    if (b.IsNull()) {
      out.reset();
    } else {
      T item{};
      FromBox(b, item);
      out = std::move(item);
    }
  }
};

template <typename Map>
struct BoxMapTraits {
  static Box To(const Map& m) {
    BoxDict d;
    // Dictionary keys are text, so an integer key 3 is stored as "3"; From parses it back with
    // stoll, which throws on text that does not start with a number.
    for (auto& [k, v] : m) d.emplace_back(fmt::format("{}", k), ToBox(v));
    return d;
  }
  static void From(const Box& b, Map& out) {
    out.clear();
    if (b.IsNull()) return;
    // emplace keeps an entry that is already there, so the first of two equal keys wins.
    for (auto& [k, v] : b.AsDict()) {
      typename Map::mapped_type item{};
      FromBox(v, item);
      if constexpr (std::is_same_v<typename Map::key_type, std::string>)
        out.emplace(k, std::move(item));
      else
        out.emplace(typename Map::key_type(std::stoll(k)), std::move(item));
    }
  }
};
template <typename K, typename V>
struct BoxTraits<std::map<K, V>> : BoxMapTraits<std::map<K, V>> {};
template <typename K, typename V>
struct BoxTraits<std::unordered_map<K, V>> : BoxMapTraits<std::unordered_map<K, V>> {};

// glm vectors box as {x, y, z, w} dictionaries, the form records are written in.
template <int N>
struct BoxTraits<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr const char* kNames[4] = {"x", "y", "z", "w"};
  static Box To(const V& v) {
    BoxDict d;
    for (int i = 0; i < N; ++i) d.emplace_back(kNames[i], v[i]);
    return d;
  }
  static void From(const Box& b, V& out) {
    // A list fills components by position: [1, 2] read into a vec3 sets x and y and leaves z.
    if (b.kind() == Box::Kind::List) {
      auto& l = b.AsList();
      for (int i = 0; i < N && i < int(l.size()); ++i) out[i] = l[i].AsFloat();
      return;
    }
    for (int i = 0; i < N; ++i)
      if (auto* e = b.Find(kNames[i])) out[i] = e->AsFloat();
  }
};

template <>
struct BoxTraits<glm::quat> {
  static Box To(const glm::quat& q) { return BoxDict{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
  static void From(const Box& b, glm::quat& q) {
    // Starting from q keeps the components that the box does not give.
    glm::vec4 v{q.x, q.y, q.z, q.w};
    BoxTraits<glm::vec4>::From(b, v);
    // The constructor is called with w first, unlike the x, y, z, w order used in the box.
    q = glm::quat(v.w, v.x, v.y, v.z);
  }
};

// Described structs (records) box as dictionaries of their described public fields, bases first.
template <typename T>
struct BoxTraits<T, std::enable_if_t<boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>>> {
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  static Box To(const T& v) {
    BoxDict d;
    boost::mp11::mp_for_each<Members>([&](auto m) { d.emplace_back(m.name, ToBox(v.*m.pointer)); });
    return d;
  }
  static void From(const Box& b, T& out) {
    if (b.IsNull()) return;
    // Fields are looked up by their C++ names; a missing key leaves that field as it was, and keys
    // that match no field are ignored.
    boost::mp11::mp_for_each<Members>([&](auto m) {
      if (auto* e = b.Find(m.name)) FromBox(*e, out.*m.pointer);
    });
  }
};

// Shared records: null, or a dictionary of the record's fields.
template <typename T>
struct BoxTraits<std::shared_ptr<T>, std::enable_if_t<boost::describe::has_describe_members<T>::value>> {
  // The record is written out by value, so two pointers to one record become two separate
  // dictionaries.
  static Box To(const std::shared_ptr<T>& p) { return p ? ToBox(*p) : Box(); }
  static void From(const Box& b, std::shared_ptr<T>& out) {
    if (b.IsNull()) {
      out.reset();
      return;
    }
    // An existing record is updated in place, so its other owners see the change; a new one is
    // made only when out is null.
    if (!out) out = std::make_shared<T>();
    FromBox(b, *out);
  }
};

/// The type's name as people read it in errors and the driver.
template <typename T>
std::string TypeDisplayName() {
  // The exact types come before is_integral_v, which is also true for bool and int.
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, int>)
    return "int";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else if constexpr (std::is_integral_v<T>)
    return "integer";
  else {
    auto& t = TypeOf<T>();
    // Unregistered types fall back to the C++ runtime name, whose spelling depends on the
    // compiler.
    return t.registered ? t.fullName : std::string(t.cppType.name());
  }
}

}  // namespace clay
