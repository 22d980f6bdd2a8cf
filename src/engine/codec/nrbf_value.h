#pragma once
// The values an MS-NRBF object graph may hold here: the plain .NET values, typed arrays, List<T>,
// Dictionary<K, V> and instances of the program's own record classes (NrbfObject), whose fields are
// such values. Nothing else is modelled, so a stream naming any other system class can only be refused.
// Containers are shared: a graph that refers to one list from two places reads back as one list.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace clay {

/// Element, key and value types of containers: Object holds any value (containers included), String
/// holds text or null, and each of the others holds exactly that plain type.
enum class NrbfType : uint8_t {
  Object,
  String,
  Boolean,
  Byte,
  SByte,
  Char,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
  Decimal,
  DateTime,
  TimeSpan,
};

/// "Int32", "String", ...: the .NET name without its namespace.
std::string_view NrbfTypeName(NrbfType type);

/// .NET decimals travel as their invariant text ("12.50").
struct NrbfDecimal {
  std::string text;
  bool operator==(const NrbfDecimal&) const = default;
};
/// The 64 bits of a .NET DateTime: ticks of 100 ns since 0001-01-01 in the low 62, the kind in the top 2.
struct NrbfDateTime {
  uint64_t raw = 0;
  bool operator==(const NrbfDateTime&) const = default;
};
struct NrbfTimeSpan {
  int64_t ticks = 0;
  bool operator==(const NrbfTimeSpan&) const = default;
};

struct NrbfArray;
struct NrbfList;
struct NrbfDictionary;
struct NrbfObject;
using NrbfObjectPtr = std::shared_ptr<NrbfObject>;
using NrbfArrayPtr = std::shared_ptr<NrbfArray>;
using NrbfListPtr = std::shared_ptr<NrbfList>;
using NrbfDictionaryPtr = std::shared_ptr<NrbfDictionary>;

class NrbfValue {
 public:
  // Each plain .NET type has its own C++ type, so an Int32 stays an Int32 through a round trip.
  using Variant =
      std::variant<std::monostate, bool, uint8_t, int8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t,
                   int64_t, uint64_t, float, double, NrbfDecimal, NrbfDateTime, NrbfTimeSpan, std::string,
                   NrbfArrayPtr, NrbfListPtr, NrbfDictionaryPtr, NrbfObjectPtr>;

  NrbfValue() = default;
  template <typename T>
  requires std::is_constructible_v<Variant, T&&> &&
      (!std::is_same_v<std::decay_t<T>, NrbfValue>)&&(!std::is_same_v<std::decay_t<T>, const char*>)
          NrbfValue(T&& value)
      : _value(std::forward<T>(value)) {}
  NrbfValue(const char* text) : _value(std::string(text)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  /// The value as T, or nullptr when it holds another type.
  template <typename T>
  const T* If() const {
    return std::get_if<T>(&_value);
  }
  const Variant& Raw() const { return _value; }

  /// The plain type held, or Object for null and containers.
  NrbfType Type() const;
  /// True when a container slot of the given type may hold this value.
  bool Fits(NrbfType slot) const;

  /// Deep comparison: containers compare by content.
  bool operator==(const NrbfValue& other) const;

 private:
  Variant _value;
};

/// A one-dimensional array T[].
struct NrbfArray {
  NrbfType element = NrbfType::Object;
  std::vector<NrbfValue> items;
};

/// System.Collections.Generic.List<T>.
struct NrbfList {
  NrbfType element = NrbfType::Object;
  std::vector<NrbfValue> items;
  int32_t version = 0;  // the list's change counter, kept for a faithful rewrite
};

/// System.Collections.Generic.Dictionary<K, V>, in enumeration order. Set and Erase keep the change
/// counter and bucket count as .NET would, so a rewrite looks like the platform's own.
struct NrbfDictionary {
  NrbfType key = NrbfType::String;
  NrbfType value = NrbfType::Object;
  std::vector<std::pair<NrbfValue, NrbfValue>> entries;
  int32_t version = 0;
  int32_t hashSize = 0;  // 0 until the first entry; written as "HashSize"

  const NrbfValue* Find(const NrbfValue& k) const;
  void Set(NrbfValue k, NrbfValue v);
  bool Erase(const NrbfValue& k);
};

/// An instance of a record class outside the core library: its class, its library (assembly) and its
/// fields in declaration order. A field is declared as a plain type, as String, as Object (any value), or
/// as a record class (`className` set, `type` Object): then it holds an NrbfObject of that class, or null.
struct NrbfObject {
  struct Field {
    std::string name;
    NrbfType type = NrbfType::Object;
    std::string className;
    NrbfValue value;
  };
  std::string className, library;
  std::vector<Field> fields;

  /// The value of the first field of that name, or null when there is none.
  const NrbfValue* Find(std::string_view name) const;
};

/// The bucket count .NET gives a dictionary that grew to hold `count` entries.
int32_t NrbfHashSizeFor(size_t count);

/// Compact text for logs and test failures: {"coins": 5, "name": "Ann"}, [1, 2], List<Int32>[1].
std::string NrbfDescribe(const NrbfValue& value);
/// Lets GoogleTest print values.
void PrintTo(const NrbfValue& value, std::ostream* os);

}  // namespace clay
