#pragma once
// A settings store that keeps nothing itself: every key lives in the engine's preferences, which hold
// only text, whole numbers, floats and booleans (as "True" or "False").
#include <filesystem>
#include <memory>

#include "engine/assets/preferences.h"
#include "framework/core/settings/app_settings_provider.h"

namespace Tovaro::Orn {

class EnginePrefsDataStorage : public IAppSettingsProvider {
 public:
  /// Over the preferences of the persistent data folder, opened on first use.
  EnginePrefsDataStorage() = default;
  explicit EnginePrefsDataStorage(std::shared_ptr<clay::Preferences> prefs) : _prefs(std::move(prefs)) {}

  bool Load(AppSettingsPersistantProvider&) override { return true; }
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  /// Writes the preferences to their file.
  bool Save(AppSettingsPersistantProvider&) override;

 protected:
  bool Read(std::string_view key, const Reader& reader) const override;
  void Write(std::string_view key, const Writer& writer) override;

 private:
  clay::Preferences& Prefs() const;
  mutable std::shared_ptr<clay::Preferences> _prefs;
};

}  // namespace Tovaro::Orn
