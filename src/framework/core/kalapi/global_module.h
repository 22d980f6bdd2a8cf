#pragma once
// Facade module "Global": threads and JSON.
#include <string>
#include <string_view>

#include "engine/reflect/box.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {

struct GlobalModule {
  static bool IsInMainThread();
  static std::string ToJson(const clay::Box& obj);
  /// The text's tree, or null when it holds no value.
  static KQJsonPtr FromJson(std::string_view jsonStr);
  /// The text bound to T, or T's default when it holds no value.
  template <typename T>
  static T FromJson(std::string_view jsonStr) {
    KQJsonPtr tree = KQJson::Deserialize(jsonStr);
    return tree ? tree->To<T>() : T{};
  }
  /// The same for a registered type named at run time; null when the text holds no value.
  static clay::Box FromJson(std::string_view jsonStr, const clay::TypeInfo& type);
};

}  // namespace Tovaro::Orn
