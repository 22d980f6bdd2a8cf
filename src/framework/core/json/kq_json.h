#pragma once
// The framework's JSON entry points. Reading is lenient (kq_json_parser.h) and binding typed
// (kq_json_bind.h); writing is compact (kq_json_serializer.h).
//
//   auto reply = KQJson::Deserialize(text);            // null when the text holds no value
//   auto record = reply ? reply->To<Reply>() : Reply{};
//   std::string body = KQJson::Serialize(request);
#include <string>
#include <string_view>

#include "framework/core/json/kq_json_object.h"
#include "framework/core/json/kq_json_serializer.h"

namespace Tovaro::Orn {

struct KQJson {
  /// The tree of the first value in the text; null for blank text and text that holds no value. Raises
  /// KQJsonError for text that ends where a character is due and for a broken "\u" escape.
  static KQJsonPtr Deserialize(std::string_view json);
  /// The same value in plain form: dictionaries, lists and scalars boxed; null when there is none.
  static clay::Box DeserializeWithoutWrapper(std::string_view json);

  /// Compact JSON of any value the binding knows (records, containers, plain values, wrappers).
  template <typename T>
  static std::string Serialize(const T& value) {
    return KQJsonSerializer::Serialize(KQJsonObject::From(value).get());
  }
  static std::string Serialize(const KQJsonObject& value) { return KQJsonSerializer::Serialize(value); }
  static std::string Serialize(const KQJsonPtr& value) { return KQJsonSerializer::Serialize(value.get()); }
};

}  // namespace Tovaro::Orn
