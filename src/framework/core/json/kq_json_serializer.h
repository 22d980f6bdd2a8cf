#pragma once
// The framework's JSON writer: compact text with no white space. Whole floating-point numbers carry ".0"
// (1.0, -2.0) so that the reader takes them back as doubles while integers stay integers; exponent forms
// are written with a "." too ("1.0E-05"), so they read back as the same number. Text is written in ASCII:
// every other character as "\u" escapes of its UTF-16 code units.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/json/kq_json_object.h"

namespace Tovaro::Orn {

class KQJsonSerializer {
 public:
  /// Writes the tree; an empty pointer and a wrapper of null give "null".
  static std::string Serialize(const KQJsonObject* value);
  static std::string Serialize(const KQJsonObject& value) { return Serialize(&value); }

  /// The serializers of the engine's value types in the order they are consulted: quaternion, 4-, 3- and
  /// 2-vectors (each float before integer), rectangles, boxes. Made once; nothing adds to it.
  static const std::vector<std::unique_ptr<IKQJsonCustomSerializer>>& CustomSerializers();
  /// The first serializer whose target is exactly `type`, or null.
  static const IKQJsonCustomSerializer* GetCustomSerializer(std::type_index type);

  /// The number texts the writer uses.
  static std::string FormatFloat(float v);
  static std::string FormatDouble(double v);

 private:
  explicit KQJsonSerializer(std::string& out) : _builder(out) {}
  void SerializeValue(const KQJsonObject* value);
  void SerializeString(std::string_view text);
  void SerializeArray(const KQJsonList& list);
  void SerializeObject(const KQJsonDict& dict);

  std::string& _builder;
};

}  // namespace Tovaro::Orn
