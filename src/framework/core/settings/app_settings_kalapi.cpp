#include "framework/core/settings/app_settings_kalapi.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/reflect/reflection_util.h"
#include "framework/core/settings/app_settings.h"

namespace Tovaro::Orn {

bool AppSettingsKalapi::HasKey(const std::string& key) { return AppSettings::Current().HasKey(key); }

std::optional<std::string> AppSettingsKalapi::GetString(const std::string& key) {
  auto& s = AppSettings::Current();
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

void AppSettingsKalapi::ChangeProvider(const clay::TypeInfo& providerType) {
  AppSettings::SetDefaultAppSettingsProviderType(providerType);
}

void AppSettingsKalapi::ChangePersistantProvider(const clay::TypeInfo& providerType) {
  if (!providerType.IsAssignableTo(clay::TypeOf<AppSettingsPersistantProvider>())) {
    clay::LogError("providerType不是有效的AppSettingsPersistantProvider");
    return;
  }
  try {
    if (auto provider = ReflectionUtil::CreateInstance<AppSettingsPersistantProvider>(providerType))
      AppSettings::SetPersistProvider(std::move(provider));
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception,
              fmt::format("AppSettings: creating {} failed: {}", providerType.fullName, e.what()));
  }
}

}  // namespace Tovaro::Orn
