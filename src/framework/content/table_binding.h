#pragma once
// Strict binding of the content tables. The framework's typed binding is lenient: a value that does not
// fit is reported and left at its default, so a damaged manifest would read as a smaller one. The tables
// are all or nothing instead: any value of the wrong kind throws TableBindError naming where it sits
// ("AssetBundles.ui/map.VersionCode: expected a whole number"), and the caller treats the file as
// unreadable. Keys the records do not know are ignored; a key that is absent, or null, keeps the default.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/content/ordered_table.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {

class TableBindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T, typename = void>
struct TableBinding;

namespace table_detail {
[[noreturn]] void Fail(const std::string& where, std::string_view expected, const KQJsonObject& v);
inline std::string Join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}
}  // namespace table_detail

template <>
struct TableBinding<bool> {
  static void Read(const KQJsonObject& v, bool& out, const std::string& where) {
    if (auto* b = std::get_if<bool>(&v.GetRaw()))
      out = *b;
    else
      table_detail::Fail(where, "true or false", v);
  }
};

template <>
struct TableBinding<std::string> {
  static void Read(const KQJsonObject& v, std::string& out, const std::string& where) {
    if (auto* s = std::get_if<std::string>(&v.GetRaw()))
      out = *s;
    else
      table_detail::Fail(where, "a text", v);
  }
};

template <typename T>
struct TableBinding<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const KQJsonObject& v, T& out, const std::string& where) {
    int64_t n = 0;
    if (auto* i = std::get_if<int64_t>(&v.GetRaw())) {
      n = *i;
    } else if (auto* d = std::get_if<double>(&v.GetRaw());
               d && std::isfinite(*d) && *d == std::floor(*d) && std::abs(*d) < 9.0e18) {
      n = int64_t(*d);
    } else {
      table_detail::Fail(where, "a whole number", v);
    }
    if (n < int64_t(std::numeric_limits<T>::min()) || n > int64_t(std::numeric_limits<T>::max()))
      table_detail::Fail(where, "a number in range", v);
    out = T(n);
  }
};

template <typename T>
struct TableBinding<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const KQJsonObject& v, T& out, const std::string& where) {
    auto& raw = v.GetRaw();
    if (auto* i = std::get_if<int64_t>(&raw))
      out = T(*i);
    else if (auto* d = std::get_if<double>(&raw))
      out = T(*d);
    else if (auto* f = std::get_if<float>(&raw))
      out = T(*f);
    else
      table_detail::Fail(where, "a number", v);
  }
};

template <typename E>
struct TableBinding<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const KQJsonObject& v, E& out, const std::string& where) {
    int64_t n = 0;
    TableBinding<int64_t>::Read(v, n, where);
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto d) { known |= int64_t(d.value) == n; });
    if (!known) table_detail::Fail(where, "one of the kind's numbers", v);
    out = E(n);
  }
};

template <typename T>
struct TableBinding<std::vector<T>> {
  static void Read(const KQJsonObject& v, std::vector<T>& out, const std::string& where) {
    auto* list = v.AsList();
    if (!list) table_detail::Fail(where, "an array", v);
    std::vector<T> items;
    items.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      std::string at = where + "[" + std::to_string(i) + "]";
      const KQJsonObject* e = (*list)[i].get();
      if (!e) table_detail::Fail(at, "a value", KQJsonObject());
      T item{};
      TableBinding<T>::Read(*e, item, at);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  }
};

template <typename V>
struct TableBinding<OrderedTable<V>> {
  static void Read(const KQJsonObject& v, OrderedTable<V>& out, const std::string& where) {
    auto* dict = v.AsDictionary();
    if (!dict) table_detail::Fail(where, "an object", v);
    OrderedTable<V> table;
    for (auto& [key, e] : *dict) {
      std::string at = table_detail::Join(where, key);
      if (!e) table_detail::Fail(at, "a value", KQJsonObject());
      V value{};
      TableBinding<V>::Read(*e, value, at);
      table.Set(key, std::move(value));
    }
    out = std::move(table);
  }
};

template <typename T>
struct TableBinding<T, std::enable_if_t<boost::describe::has_describe_members<T>::value>> {
  static void Read(const KQJsonObject& v, T& out, const std::string& where) {
    if (!v.IsDictionary()) table_detail::Fail(where.empty() ? "the table" : where, "an object", v);
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto m) {
      const KQJsonObject* e = v.Find(m.name);
      if (!e || e->IsNull()) return;
      using M = std::remove_cvref_t<decltype(out.*m.pointer)>;
      TableBinding<M>::Read(*e, out.*m.pointer, table_detail::Join(where, m.name));
    });
  }
};

/// The record bound from the tree; throws TableBindError.
template <typename T>
T BindTable(const KQJsonObject& tree) {
  T out{};
  TableBinding<T>::Read(tree, out, "");
  return out;
}

/// The writer's side: an ordered table is a JSON object in its own order.
template <typename V>
struct KQJsonTraits<OrderedTable<V>> {
  static OrderedTable<V> Bind(const KQJsonObject& v) {
    OrderedTable<V> out;
    if (auto* dict = v.AsDictionary())
      for (auto& [k, e] : *dict) out.Set(k, KQJsonTraits<V>::Bind(json_detail::Deref(e.get())));
    return out;
  }
  static KQJsonPtr Tree(const OrderedTable<V>& table) {
    KQJsonDict members;
    for (auto& [k, e] : table) members.emplace_back(k, KQJsonTraits<V>::Tree(e));
    return json_detail::MakeDict(std::move(members));
  }
};

}  // namespace Tovaro::Orn
