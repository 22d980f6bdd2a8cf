#pragma once
// The facade module "AppSettings": the settings store reached by name, with boxed values.
#include <optional>
#include <string>

#include "engine/reflect/box.h"
#include "engine/reflect/type_info.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

struct AppSettingsKalapi {
  static bool HasKey(const std::string& key);
  static std::optional<std::string> GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defulatValue);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  /// Any stored value, boxed; `defaultValue` when the key is not held.
  static clay::Box Get(const std::string& key, const clay::Box& defaultValue = {});
  /// The stored value as the registered type.
  static clay::Box Get(const std::string& key, const clay::TypeInfo& type, const clay::Box& defaultValue);
  static void Set(const std::string& key, const clay::Box& val);
  static void Set(const std::string& key, const clay::TypeInfo& type, const clay::Box& val);
  static void DeleteKey(const std::string& key);
  /// The kind of store the first use creates.
  static void ChangeProvider(const clay::TypeInfo& providerType);
  /// Makes a new back end of that type the one every later save uses. A type that is no back end logs
  /// "providerType不是有效的AppSettingsPersistantProvider" and keeps the current one.
  static void ChangePersistantProvider(const clay::TypeInfo& providerType);

  /// Registers the endpoints under "Tovaro.Orn.AppSettingsKalapi"; Get<T> and Set<T> take the value's
  /// type as their type argument, the providers a type handle.
  static void Register(clay::ModuleInfo& module);
};

}  // namespace Tovaro::Orn
