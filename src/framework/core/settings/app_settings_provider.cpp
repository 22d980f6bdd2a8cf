/*
 * Connects the typed templates of IAppSettingsProvider with values whose type is known only at run
 * time. The TypeInfo overloads pick a concrete T and call the template, which packs conversion
 * callbacks into a Reader or Writer for the store's virtual Read or Write. The settings_detail
 * functions convert between boxes and NRBF values, recursing through lists and dictionaries. A
 * round trip may return a plainer kind: an enumeration comes back as a whole number.
 */
#include "framework/core/settings/app_settings_provider.h"

#include "engine/reflect/type_info.h"

namespace Tovaro::Orn {

void IAppSettingsProvider::NotSupported(std::string_view store, std::string_view typeName) {
  throw std::invalid_argument(fmt::format(
      "the {} settings store cannot hold data of type {}: it keeps text, numbers, booleans, lists and "
      "dictionaries; store a record as its JSON text",
      store, typeName));
}

namespace {

template <typename T>
bool Is(const clay::TypeInfo& t) {
  return t.cppType == typeid(T);
}

}  // namespace

clay::Box IAppSettingsProvider::GetObject(std::string_view key, const clay::TypeInfo& type,
                                          clay::Box defaultValue) const {
  // Settling the absent key first means the literal defaults below only fill the template's
  // parameter, and the caller's boxed default never has to be converted to T.
  if (!HasKey(key)) return defaultValue;
  if (Is<bool>(type)) return GetObject<bool>(key, false);
  if (Is<int32_t>(type)) return GetObject<int32_t>(key, 0);
  if (Is<int64_t>(type)) return GetObject<int64_t>(key, 0);
  if (Is<float>(type)) return GetObject<float>(key, 0);
  if (Is<double>(type)) return GetObject<double>(key, 0);
  if (Is<std::string>(type)) return GetObject<std::string>(key, {});
  // The store keeps only the number of an enumeration, so the type handle is put back here: a
  // stored 2 returns as the value 2 of `type`.
  if (type.isEnum) return clay::BoxEnum{&type, GetObject<int32_t>(key, 0)};
  return GetObject<clay::Box>(key, defaultValue);
}

void IAppSettingsProvider::SetValue(std::string_view key, const clay::TypeInfo& type, const clay::Box& val) {
  if (Is<bool>(type)) return SetValue<bool>(key, val.AsBool());
  if (Is<int32_t>(type)) return SetValue<int32_t>(key, int32_t(val.AsInt()));
  if (Is<int64_t>(type)) return SetValue<int64_t>(key, val.AsInt());
  if (Is<float>(type)) return SetValue<float>(key, val.AsFloat());
  if (Is<double>(type)) return SetValue<double>(key, val.AsDouble());
  // A null box counts as empty text here, whereas the untyped path at the end passes the null on
  // as it is.
  if (Is<std::string>(type)) return SetValue<std::string>(key, val.IsNull() ? std::string() : val.AsString());
  if (type.isEnum) return SetValue<int32_t>(key, int32_t(val.AsInt()));
  SetValue<clay::Box>(key, val);
}

namespace settings_detail {

void WrongType(const clay::NrbfValue& v, std::string_view want) {
  // The description is cut to 60 characters so that a long stored value does not swamp the
  // message.
  throw InvalidCastError(
      fmt::format("the stored value {} is not a {}", clay::NrbfDescribe(v).substr(0, 60), want));
}

clay::NrbfValue BoxToNrbf(const clay::Box& v) {
  using K = clay::Box::Kind;
  switch (v.kind()) {
    case K::Null:
      return {};
    case K::Bool:
      return v.AsBool();
    case K::Int:
    case K::Enum: {
      int64_t n = v.AsInt();
      // The width follows the value, not the box: 5 becomes an Int32, while 3000000000 lies above
      // INT32_MAX and stays an Int64.
      if (n >= INT32_MIN && n <= INT32_MAX) return int32_t(n);
      return n;
    }
    case K::Float:
      return v.AsFloat();
    case K::Double:
      return v.AsDouble();
    case K::String:
      return v.AsString();
    case K::List: {
      auto list = std::make_shared<clay::NrbfList>();
      for (auto& e : v.AsList()) list->items.push_back(BoxToNrbf(e));
      return list;
    }
    case K::Dict: {
      auto dict = std::make_shared<clay::NrbfDictionary>();
      for (auto& [k, e] : v.AsDict()) dict->Set(clay::NrbfValue(k), BoxToNrbf(e));
      return dict;
    }
    // A described object leaves the switch for the throw below. Lists and dictionaries recurse, so
    // one such object at any depth makes the whole conversion fail.
    case K::Object:
      break;
  }
  throw std::invalid_argument(
      "the binary settings store keeps text, numbers, booleans, lists and dictionaries; store a record as "
      "its JSON text");
}

clay::Box NrbfToBox(const clay::NrbfValue& v) {
  return std::visit(
      [](auto& x) -> clay::Box {
        using V = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, float> ||
                             std::is_same_v<V, double> || std::is_same_v<V, std::string>) {
          return clay::Box(x);
        } else if constexpr (std::is_same_v<V, uint64_t>) {
          return clay::Box(int64_t(x));
        } else if constexpr (std::is_integral_v<V> || std::is_same_v<V, char16_t>) {
          // bool is an integral type too, so its branch has to stay above this one, or a stored
          // true would come back as the number 1.
          return clay::Box(int64_t(x));
        } else if constexpr (std::is_same_v<V, clay::NrbfDecimal>) {
          return clay::Box(x.text);
        } else if constexpr (std::is_same_v<V, clay::NrbfDateTime>) {
          return clay::Box(int64_t(x.raw));
        } else if constexpr (std::is_same_v<V, clay::NrbfTimeSpan>) {
          return clay::Box(x.ticks);
        } else if constexpr (std::is_same_v<V, clay::NrbfArrayPtr> || std::is_same_v<V, clay::NrbfListPtr>) {
          clay::BoxList out;
          for (auto& e : x->items) out.push_back(NrbfToBox(e));
          return out;
        } else if constexpr (std::is_same_v<V, clay::NrbfObjectPtr>) {
          // Only the field names and values are carried over; the class name is dropped, and the
          // result looks like any other dictionary.
          clay::BoxDict out;
          for (auto& f : x->fields) out.emplace_back(f.name, NrbfToBox(f.value));
          return out;
        } else {
          clay::BoxDict out;
          // Keys of other types are turned into text, so an Int32 key 7 becomes "7".
          for (auto& [k, e] : x->entries) out.emplace_back(NrbfToBox(k).ToString(), NrbfToBox(e));
          return out;
        }
      },
      v.Raw());
}

}  // namespace settings_detail
}  // namespace Tovaro::Orn
