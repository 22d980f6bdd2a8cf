#pragma once
// One boxed value type serves the type registry's invokers, the JSON writers, the settings store, the
// driver and the log: plain values, lists, ordered dictionaries, enumerators and references to objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace clay {

struct TypeInfo;
class Box;

using BoxList = std::vector<Box>;
/// Keys keep their order of insertion, so written JSON is stable.
using BoxDict = std::vector<std::pair<std::string, Box>>;

/// An enumerator: its type and its value.
struct BoxEnum {
  const TypeInfo* type = nullptr;
  int64_t value = 0;
  bool operator==(const BoxEnum&) const = default;
};

/// A reference to an instance of a registered type (a record, a component, a plain object).
struct BoxObject {
  const TypeInfo* type = nullptr;
  std::shared_ptr<void> ptr;
  bool operator==(const BoxObject& o) const { return ptr == o.ptr; }
};

class Box {
 public:
  enum class Kind { Null, Bool, Int, Float, Double, String, List, Dict, Enum, Object };

  Box() = default;
  Box(std::nullptr_t) {}
  Box(bool v) : _v(v) {}
  Box(int v) : _v(int64_t(v)) {}
  Box(int64_t v) : _v(v) {}
  Box(uint32_t v) : _v(int64_t(v)) {}
  Box(float v) : _v(v) {}
  Box(double v) : _v(v) {}
  Box(const char* v) : _v(std::string(v)) {}
  Box(std::string v) : _v(std::move(v)) {}
  Box(std::string_view v) : _v(std::string(v)) {}
  Box(BoxList v) : _v(std::make_shared<BoxList>(std::move(v))) {}
  Box(BoxDict v) : _v(std::make_shared<BoxDict>(std::move(v))) {}
  Box(BoxEnum v) : _v(v) {}
  Box(BoxObject v) : _v(std::move(v)) {}

  Kind kind() const { return Kind(_v.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsNumber() const { return kind() == Kind::Int || kind() == Kind::Float || kind() == Kind::Double; }

  // Strict readers: throw std::runtime_error naming both kinds when the value is of another kind.
  bool AsBool() const;
  int64_t AsInt() const;    // also accepts a whole Float/Double and an Enum
  double AsDouble() const;  // any number
  float AsFloat() const { return float(AsDouble()); }
  const std::string& AsString() const;
  const BoxList& AsList() const;
  BoxList& AsList();
  const BoxDict& AsDict() const;
  BoxDict& AsDict();
  const BoxEnum& AsEnum() const;
  const BoxObject& AsObject() const;

  /// Dictionary lookup; null when absent or not a dictionary.
  const Box* Find(std::string_view key) const;

  /// Text as the log and the driver show it: floats in shortest form ("10", "7.5"), booleans "True" and
  /// "False", enumerators by name, lists and dictionaries as JSON.
  std::string ToString() const;
  /// Strict JSON (strings quoted and escaped).
  std::string ToJson() const;

  bool operator==(const Box& o) const;

  static std::string_view KindName(Kind k);

 private:
  std::variant<std::monostate, bool, int64_t, float, double, std::string, std::shared_ptr<BoxList>,
               std::shared_ptr<BoxDict>, BoxEnum, BoxObject>
      _v;
};

/// Shortest text that reads back to the same float: "10", "7.5", "1E-05".
std::string FormatFloat(float v);
std::string FormatDouble(double v);

}  // namespace clay
