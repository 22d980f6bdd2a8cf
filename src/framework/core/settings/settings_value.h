#pragma once
// How a settings value of one C++ type travels in each kind of store: as an MS-NRBF value in the binary
// store (its exact .NET type, so an Int32 read as a Single is an invalid cast, as the platform's store
// answers), as a KQJson tree in the JSON store, and as text, integer or float in the engine's preferences.
// Plain values, lists and dictionaries with text keys are supported; records are stored as JSON text.
#include <fmt/format.h>
#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/codec/nrbf_value.h"
#include "framework/core/json/kq_json_object.h"

namespace Tovaro::Orn {

/// Reading a stored value as a type it is not.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How the engine's preferences hold a type.
enum class PrefsKind { None, String, Int, Float, Bool };

template <typename T, typename = void>
struct SettingsValue {
  static constexpr bool kSupported = false;
};

namespace settings_detail {

[[noreturn]] void WrongType(const clay::NrbfValue& v, std::string_view want);
/// A boxed value as the binary store keeps it: whole numbers as Int32 when they fit, else Int64.
clay::NrbfValue BoxToNrbf(const clay::Box& v);
clay::Box NrbfToBox(const clay::NrbfValue& v);

template <typename T, clay::NrbfType kType>
struct Plain {
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = kType;
  static clay::NrbfValue ToNrbf(const T& v) { return clay::NrbfValue(v); }
  static T FromNrbf(const clay::NrbfValue& v) {
    if (auto* p = v.If<T>()) return *p;
    WrongType(v, clay::NrbfTypeName(kType));
  }
};

}  // namespace settings_detail

template <>
struct SettingsValue<bool> : settings_detail::Plain<bool, clay::NrbfType::Boolean> {
  static constexpr PrefsKind kPrefs = PrefsKind::Bool;
};
template <>
struct SettingsValue<int32_t> : settings_detail::Plain<int32_t, clay::NrbfType::Int32> {
  static constexpr PrefsKind kPrefs = PrefsKind::Int;
};
template <>
struct SettingsValue<int64_t> : settings_detail::Plain<int64_t, clay::NrbfType::Int64> {
  static constexpr PrefsKind kPrefs = PrefsKind::None;
};
template <>
struct SettingsValue<float> : settings_detail::Plain<float, clay::NrbfType::Single> {
  static constexpr PrefsKind kPrefs = PrefsKind::Float;
};
template <>
struct SettingsValue<double> : settings_detail::Plain<double, clay::NrbfType::Double> {
  static constexpr PrefsKind kPrefs = PrefsKind::None;
};
template <>
struct SettingsValue<std::string> {
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = clay::NrbfType::String;
  static constexpr PrefsKind kPrefs = PrefsKind::String;
  static clay::NrbfValue ToNrbf(const std::string& v) { return clay::NrbfValue(v); }
  /// A stored null reads as empty text.
  static std::string FromNrbf(const clay::NrbfValue& v) {
    if (v.IsNull()) return {};
    if (auto* p = v.If<std::string>()) return *p;
    settings_detail::WrongType(v, "String");
  }
};
template <typename T>
struct SettingsValue<std::optional<T>> {
  static constexpr bool kSupported = SettingsValue<T>::kSupported;
  static constexpr clay::NrbfType kNrbf = SettingsValue<T>::kNrbf;
  static constexpr PrefsKind kPrefs = PrefsKind::None;
  static clay::NrbfValue ToNrbf(const std::optional<T>& v) {
    return v ? SettingsValue<T>::ToNrbf(*v) : clay::NrbfValue();
  }
  static std::optional<T> FromNrbf(const clay::NrbfValue& v) {
    if (v.IsNull()) return std::nullopt;
    return SettingsValue<T>::FromNrbf(v);
  }
};
/// Any value: whole numbers are kept as Int32 when they fit.
template <>
struct SettingsValue<clay::Box> {
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = clay::NrbfType::Object;
  static constexpr PrefsKind kPrefs = PrefsKind::None;
  static clay::NrbfValue ToNrbf(const clay::Box& v) { return settings_detail::BoxToNrbf(v); }
  static clay::Box FromNrbf(const clay::NrbfValue& v) { return settings_detail::NrbfToBox(v); }
};

/// Lists are kept as the platform's List<T>; lists and arrays of the element type read back.
template <typename T>
struct SettingsValue<std::vector<T>, std::enable_if_t<SettingsValue<T>::kSupported>> {
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = clay::NrbfType::Object;
  static constexpr PrefsKind kPrefs = PrefsKind::None;
  static clay::NrbfValue ToNrbf(const std::vector<T>& v) {
    auto list = std::make_shared<clay::NrbfList>();
    list->element = SettingsValue<T>::kNrbf;
    for (auto& e : v) list->items.push_back(SettingsValue<T>::ToNrbf(e));
    return clay::NrbfValue(list);
  }
  static std::vector<T> FromNrbf(const clay::NrbfValue& v) {
    const std::vector<clay::NrbfValue>* items = nullptr;
    if (auto* l = v.If<clay::NrbfListPtr>()) items = &(*l)->items;
    if (auto* a = v.If<clay::NrbfArrayPtr>()) items = &(*a)->items;
    if (!items) settings_detail::WrongType(v, "List");
    std::vector<T> out;
    for (auto& e : *items) out.push_back(SettingsValue<T>::FromNrbf(e));
    return out;
  }
};

/// Dictionaries with text keys are kept as the platform's Dictionary<string, V>.
template <typename Map>
struct SettingsMap {
  using V = typename Map::mapped_type;
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = clay::NrbfType::Object;
  static constexpr PrefsKind kPrefs = PrefsKind::None;
  static clay::NrbfValue ToNrbf(const Map& m) {
    auto dict = std::make_shared<clay::NrbfDictionary>();
    dict->key = clay::NrbfType::String;
    dict->value = SettingsValue<V>::kNrbf;
    for (auto& [k, e] : m) dict->Set(clay::NrbfValue(k), SettingsValue<V>::ToNrbf(e));
    return clay::NrbfValue(dict);
  }
  static Map FromNrbf(const clay::NrbfValue& v) {
    auto* d = v.If<clay::NrbfDictionaryPtr>();
    if (!d) settings_detail::WrongType(v, "Dictionary");
    Map out;
    for (auto& [k, e] : (*d)->entries) {
      const std::string* key = std::get_if<std::string>(&k.Raw());
      if (!key) settings_detail::WrongType(k, "String");
      out.emplace(*key, SettingsValue<V>::FromNrbf(e));
    }
    return out;
  }
};
template <typename V>
struct SettingsValue<std::map<std::string, V>, std::enable_if_t<SettingsValue<V>::kSupported>>
    : SettingsMap<std::map<std::string, V>> {};
template <typename V>
struct SettingsValue<std::unordered_map<std::string, V>, std::enable_if_t<SettingsValue<V>::kSupported>>
    : SettingsMap<std::unordered_map<std::string, V>> {};

/// Described enumerations are kept as their Int32 numbers.
template <typename E>
struct SettingsValue<
    E, std::enable_if_t<std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value>> {
  static constexpr bool kSupported = true;
  static constexpr clay::NrbfType kNrbf = clay::NrbfType::Int32;
  static constexpr PrefsKind kPrefs = PrefsKind::None;
  static clay::NrbfValue ToNrbf(E v) { return clay::NrbfValue(int32_t(v)); }
  static E FromNrbf(const clay::NrbfValue& v) { return E(SettingsValue<int32_t>::FromNrbf(v)); }
};

}  // namespace Tovaro::Orn
