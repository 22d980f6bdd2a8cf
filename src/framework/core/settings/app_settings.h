#pragma once
// The framework's settings store, reached only through AppSettings::Current(). It is created and loaded on
// first use and lives for the process; every change is written to its file before the call returns.
//
//   AppSettings::Current().SetValue("PlayDownComplete", flags);
//   auto domain = AppSettings::Current().GetString(kStandbyDomainKey, kDefaultDomain);
#include <functional>
#include <memory>

#include "engine/reflect/type_info.h"
#include "framework/core/settings/app_settings_persistant_provider.h"
#include "framework/core/settings/app_settings_provider.h"

namespace Tovaro::Orn {

class AppSettings {
 public:
  using Factory = std::function<std::shared_ptr<IAppSettingsProvider>()>;

  /// The store: on first use created as DefaultAppSettingsProviderType, loaded from PersistProvider (a
  /// failed load starts empty) and subscribed so that every change saves. Raises InvalidCastError when
  /// the default type is not a settings store.
  static IAppSettingsProvider& Current();

  /// The kind of store Current creates: BinaryDataStorage unless changed before the first use.
  static const clay::TypeInfo& DefaultAppSettingsProviderType();
  static void SetDefaultAppSettingsProviderType(const clay::TypeInfo& type);
  /// Makes T a known store kind and the default.
  template <typename T>
  static void SetDefaultAppSettingsProviderType() {
    static_assert(std::is_base_of_v<IAppSettingsProvider, T>, "T must be a settings store");
    AddProviderType(clay::TypeOf<T>(), [] { return std::make_shared<T>(); });
    SetDefaultAppSettingsProviderType(clay::TypeOf<T>());
  }
  /// Lets a store kind be named by its type handle (the facade's ChangeProvider).
  static void AddProviderType(const clay::TypeInfo& type, Factory factory);

  /// The file back end of every later load and save.
  static std::shared_ptr<AppSettingsPersistantProvider> PersistProvider();
  static void SetPersistProvider(std::shared_ptr<AppSettingsPersistantProvider> provider);

  /// Drops the store and restores both settings (tests and the driver between runs).
  static void Reset();
};

}  // namespace Tovaro::Orn
