#pragma once
// The framework's JSON value model. A parsed tree is made of KQJsonObject wrappers: objects are ordered
// dictionaries of wrappers, arrays lists of wrappers, and the scalars are text, 64-bit integers (numbers
// written without "."), doubles (numbers with "."), booleans and null. Wrappers built by hand may also
// hold a float, so that a value keeps its precision when written again.
//
// Typed binding (To<T>, kq_json_bind.h) turns a tree into records, lists, dictionaries and scalars.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reflect/box.h"

namespace clay {
struct TypeInfo;
}

namespace Tovaro::Orn {

class KQJsonObject;
/// A wrapper or no value at all: a member that read as no value is an empty pointer, unlike the word
/// null, which is a wrapper of null.
using KQJsonPtr = std::shared_ptr<KQJsonObject>;
/// Members in the order of the text; a repeated key keeps its first place and takes the last value.
using KQJsonDict = std::vector<std::pair<std::string, KQJsonPtr>>;
using KQJsonList = std::vector<KQJsonPtr>;

/// What the reader and the binding raise: malformed escapes, the text ending where a character is due,
/// and scalar conversions that do not fit.
class KQJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KQJsonObject {
 public:
  using Raw = std::variant<std::monostate, bool, int64_t, float, double, std::string,
                           std::shared_ptr<KQJsonDict>, std::shared_ptr<KQJsonList>>;

  KQJsonObject() = default;
  explicit KQJsonObject(Raw raw) : _obj(std::move(raw)) {}
  /// A plain value made a tree: dictionaries and lists become wrappers of wrappers, enumerators their
  /// numbers, registered objects dictionaries of their fields.
  static KQJsonPtr FromBox(const clay::Box& value);
  /// A hand-built wrapper of any value (kq_json_bind.h).
  template <typename T>
  static KQJsonPtr From(const T& value);

  const Raw& GetRaw() const { return _obj; }
  bool IsNull() const { return _obj.index() == 0; }
  bool IsDictionary() const { return std::holds_alternative<std::shared_ptr<KQJsonDict>>(_obj); }
  bool IsList() const { return std::holds_alternative<std::shared_ptr<KQJsonList>>(_obj); }

  /// The members, or null when the value is not an object.
  const KQJsonDict* AsDictionary() const;
  KQJsonDict* AsDictionary();
  /// The elements, or null when the value is not an array.
  const KQJsonList* AsList() const;
  /// The member under `key`; null when absent, when it read as no value, or when this is no object.
  const KQJsonObject* Find(std::string_view key) const;

  // Scalar reads. They convert between the kinds as the binding does and raise KQJsonError when the value
  // cannot be taken as the kind (text that is no number, a number out of range, an object or array).
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  /// Null for null; text unchanged; numbers and booleans in their text form ("12", "0.1", "True").
  std::optional<std::string> AsString() const;
  /// AsString, with null as empty text.
  std::string AsText() const { return AsString().value_or(std::string()); }

  /// The plain form of the tree: dictionaries, lists and scalars as boxed values.
  clay::Box Unwrap() const;

  // Typed binding; see kq_json_bind.h for the rules.
  /// Binds to T; any error is reported to the engine's exception log and gives T's default.
  template <typename T>
  T To() const;
  /// The same, for a type known by its registry handle: enumerations, the plain types and registered
  /// records (bound field by field). The result is boxed: a record as a new object of that type.
  clay::Box To(const clay::TypeInfo& type) const;
  /// Each element bound to T; raises KQJsonError when this is not an array.
  template <typename T>
  std::vector<T> AsListOf() const;
  /// Each member bound to T, keys and order kept; raises KQJsonError when this is not an object.
  template <typename T>
  std::vector<std::pair<std::string, T>> AsDictionaryOf() const;

  /// The raw value's text form; a wrapper of null has none (KQJsonError).
  std::string ToString() const;

  bool operator==(const KQJsonObject& other) const;

 private:
  Raw _obj;
};

/// The key's first character lower-cased, the rest unchanged ("Level" -> "level").
std::string FirstLetterToLower(std::string_view name);

}  // namespace Tovaro::Orn

#include "framework/core/json/kq_json_bind.h"
