/*
 * Builds the process-wide settings store on demand and ties it to a back end for loading and
 * saving. Current finds the default type's factory, loads the new store, subscribes the save and
 * only then keeps the store for later calls.
 */
#include "framework/core/settings/app_settings.h"

#include <map>

#include "framework/core/settings/binary_data_storage.h"
#include "framework/core/settings/engine_prefs_data_storage.h"
#include "framework/core/settings/json_data_storage.h"

namespace Tovaro::Orn {
namespace {

struct State {
  std::shared_ptr<IAppSettingsProvider> current;
  const clay::TypeInfo* defaultType = &clay::TypeOf<BinaryDataStorage>();
  std::shared_ptr<AppSettingsPersistantProvider> persist = std::make_shared<AppSettingsPersistantProvider>();
  // Keyed by the address of the type handle, not by the type's name.
  std::map<const clay::TypeInfo*, AppSettings::Factory> factories{
      {&clay::TypeOf<BinaryDataStorage>(), [] { return std::make_shared<BinaryDataStorage>(); }},
      {&clay::TypeOf<JsonDataStorage>(), [] { return std::make_shared<JsonDataStorage>(); }},
      {&clay::TypeOf<EnginePrefsDataStorage>(), [] { return std::make_shared<EnginePrefsDataStorage>(); }},
  };
};

State& S() {
  static State state;
  return state;
}

}  // namespace

IAppSettingsProvider& AppSettings::Current() {
  auto& s = S();
  if (s.current) return *s.current;
  auto factory = s.factories.find(s.defaultType);
  // Nothing has been kept when this throws, so a later call tries again with the default type set
  // by then.
  if (factory == s.factories.end())
    throw InvalidCastError("DefaultAppSettingsProviderType is not assignable from \"IAppSettingsProvider\"");
  auto store = factory->second();
  // Loaded before the save handler is attached, so loading cannot trigger a save through it.
  store->Load(*s.persist);
  // The back end is read at each save, so one set later redirects the saves.
  store->OnSave().Add([](IAppSettingsProvider& changed) { changed.Save(*S().persist); });
  s.current = std::move(store);
  return *s.current;
}

const clay::TypeInfo& AppSettings::DefaultAppSettingsProviderType() { return *S().defaultType; }

// Not checked here: an unknown type shows up only when Current has to create a store.
void AppSettings::SetDefaultAppSettingsProviderType(const clay::TypeInfo& type) { S().defaultType = &type; }

void AppSettings::AddProviderType(const clay::TypeInfo& type, Factory factory) {
  S().factories[&type] = std::move(factory);
}

std::shared_ptr<AppSettingsPersistantProvider> AppSettings::PersistProvider() { return S().persist; }

void AppSettings::SetPersistProvider(std::shared_ptr<AppSettingsPersistantProvider> provider) {
  // Null selects the default back end, which keeps `persist` non-null for the dereferences in
  // Current.
  if (!provider) provider = std::make_shared<AppSettingsPersistantProvider>();
  S().persist = std::move(provider);
}

// Factories added through AddProviderType stay registered. References taken from Current earlier
// must not be used after this.
void AppSettings::Reset() {
  auto& s = S();
  s.current.reset();
  s.defaultType = &clay::TypeOf<BinaryDataStorage>();
  s.persist = std::make_shared<AppSettingsPersistantProvider>();
}

}  // namespace Tovaro::Orn
