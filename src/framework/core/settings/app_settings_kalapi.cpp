/*
 * Offers the settings store to the reflection registry as static methods. The value methods
 * forward to AppSettings::Current(), so the first of them to be called creates the store. Register
 * publishes each accepted argument list as its own entry, and the generic entries come from Typed,
 * which hands the type argument to the Get and Set overloads that take a TypeInfo. The two Change
 * methods alter how the store is made or saved, not its values.
 */
#include "framework/core/settings/app_settings_kalapi.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "framework/core/kalapi/kalapi_box.h"
#include "framework/core/reflect/reflection_util.h"
#include "framework/core/settings/app_settings.h"

namespace Tovaro::Orn {

bool AppSettingsKalapi::HasKey(const std::string& key) { return AppSettings::Current().HasKey(key); }

std::optional<std::string> AppSettingsKalapi::GetString(const std::string& key) {
  auto& s = AppSettings::Current();
  // The separate key check lets a caller tell a missing key, which gives nullopt, from a stored
  // empty string.
  if (!s.HasKey(key)) return std::nullopt;
  return s.GetString(key);
}

std::string AppSettingsKalapi::GetString(const std::string& key, const std::string& defulatValue) {
  return AppSettings::Current().GetString(key, defulatValue);
}

bool AppSettingsKalapi::GetBool(const std::string& key, bool defaultValue) {
  return AppSettings::Current().GetBool(key, defaultValue);
}

int AppSettingsKalapi::GetInt(const std::string& key, int defaultValue) {
  return AppSettings::Current().GetInt(key, defaultValue);
}

float AppSettingsKalapi::GetFloat(const std::string& key, float defaultValue) {
  return AppSettings::Current().GetFloat(key, defaultValue);
}

clay::Box AppSettingsKalapi::Get(const std::string& key, const clay::Box& defaultValue) {
  // Asks for the value as a Box, for callers that name no type; the next overload passes the type
  // on to the store.
  return AppSettings::Current().GetObject<clay::Box>(key, defaultValue);
}

clay::Box AppSettingsKalapi::Get(const std::string& key, const clay::TypeInfo& type,
                                 const clay::Box& defaultValue) {
  return AppSettings::Current().GetObject(key, type, defaultValue);
}

void AppSettingsKalapi::Set(const std::string& key, const clay::Box& val) {
  AppSettings::Current().SetValue<clay::Box>(key, val);
}

void AppSettingsKalapi::Set(const std::string& key, const clay::TypeInfo& type, const clay::Box& val) {
  AppSettings::Current().SetValue(key, type, val);
}

void AppSettingsKalapi::DeleteKey(const std::string& key) { AppSettings::Current().DeleteKey(key); }

// Matters only when Current next creates a store; one that already exists stays in use.
void AppSettingsKalapi::ChangeProvider(const clay::TypeInfo& providerType) {
  AppSettings::SetDefaultAppSettingsProviderType(providerType);
}

void AppSettingsKalapi::ChangePersistantProvider(const clay::TypeInfo& providerType) {
  // Refuses an unrelated type before anything is created, so the back end in use stays.
  if (!providerType.IsAssignableTo(clay::TypeOf<AppSettingsPersistantProvider>())) {
    clay::LogError("providerType不是有效的AppSettingsPersistantProvider");
    return;
  }
  // An exception while creating the provider is logged and goes no further. The back end in use is
  // then kept, as it is when CreateInstance returns null.
  try {
    if (auto provider = ReflectionUtil::CreateInstance<AppSettingsPersistantProvider>(providerType))
      AppSettings::SetPersistProvider(std::move(provider));
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception,
              fmt::format("AppSettings: creating {} failed: {}", providerType.fullName, e.what()));
  }
}

namespace {

/// Get<T>(key[, defaultValue]) and Set<T>(key, val): the type argument names the value's type.
clay::MethodInfo Typed(std::string name, size_t params, bool set) {
  clay::MethodInfo m;
  m.name = std::move(name);
  m.genericArity = 1;
  // `params` and `paramIsGeneric` run in parallel and need one entry each per parameter; the key
  // comes first and is always a string.
  m.params.push_back(&clay::TypeOf<std::string>());
  m.paramIsGeneric.push_back(false);
  // The second parameter is of type T, known only at the call, so its type is null and its generic
  // flag is true.
  if (params == 2) {
    m.params.push_back(nullptr);
    m.paramIsGeneric.push_back(true);
  }
  // The lambda outlives this call, so it captures by value, including a copy of the name for its
  // error text.
  m.invoke = [params, set, endpoint = m.name](std::span<const clay::TypeInfo* const> typeArgs,
                                              std::span<const clay::Box> args) -> clay::Box {
    // Checked before any indexing: with `params` 2, a call that brings one argument throws here
    // and never reaches args[1].
    if (typeArgs.size() != 1 || !typeArgs[0] || args.size() != params)
      throw std::invalid_argument(fmt::format("{}<T> takes one type and {} arguments", endpoint, params));
    const std::string& key = args[0].AsString();
    if (set) {
      AppSettingsKalapi::Set(key, *typeArgs[0], args[1]);
      // Set has no result, so the caller gets an empty Box.
      return clay::Box();
    }
    // With `params` 1 there is no args[1], and an empty Box serves as the default.
    return AppSettingsKalapi::Get(key, *typeArgs[0], params == 2 ? args[1] : clay::Box());
  };
  return m;
}

}  // namespace

void AppSettingsKalapi::Register(clay::ModuleInfo& module) {
  using A = AppSettingsKalapi;
  using Type = const clay::TypeInfo*;
  auto b = clay::Register<A>(module, "Tovaro.Orn.AppSettingsKalapi");
  b.Method("HasKey", &A::HasKey);
  // The unary plus turns a captureless lambda into a plain function pointer, and the call inside
  // it picks one C++ overload. Function pointers carry no default arguments, so GetInt(key) and
  // GetInt(key, def) need an entry each.
  b.Method(
      "GetString", +[](std::string key) { return A::GetString(key); });
  b.Method(
      "GetString", +[](std::string key, std::string def) { return A::GetString(key, def); });
  b.Method(
      "GetBool", +[](std::string key) { return A::GetBool(key); });
  b.Method(
      "GetBool", +[](std::string key, bool def) { return A::GetBool(key, def); });
  b.Method(
      "GetInt", +[](std::string key) { return A::GetInt(key); });
  b.Method(
      "GetInt", +[](std::string key, int def) { return A::GetInt(key, def); });
  b.Method(
      "GetFloat", +[](std::string key) { return A::GetFloat(key); });
  b.Method(
      "GetFloat", +[](std::string key, float def) { return A::GetFloat(key, def); });
  b.Method(
      "Get", +[](std::string key) { return A::Get(key); });
  b.Method(
      "Get", +[](std::string key, clay::Box def) { return A::Get(key, def); });
  // The number counts the parameters including the key: 1 gives Get<T>(key), 2 gives Get<T>(key,
  // def).
  b.GenericMethod(Typed("Get", 1, false));
  b.GenericMethod(Typed("Get", 2, false));
  b.Method(
      "Set", +[](std::string key, clay::Box val) { A::Set(key, val); });
  b.GenericMethod(Typed("Set", 2, true));
  b.Method("DeleteKey", &A::DeleteKey);
  // The type arrives as a pointer that may be null, so null is refused before it is dereferenced
  // for the reference parameter.
  b.Method(
      "ChangeProvider", +[](Type t) {
        if (!t) throw std::invalid_argument("ChangeProvider takes a type");
        A::ChangeProvider(*t);
      });
  b.Method(
      "ChangePersistantProvider", +[](Type t) {
        if (!t) throw std::invalid_argument("ChangePersistantProvider takes a type");
        A::ChangePersistantProvider(*t);
      });
}

}  // namespace Tovaro::Orn
