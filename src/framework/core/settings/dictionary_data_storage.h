#pragma once
// The stores that keep every value in memory and write their whole file after every change. A subclass
// says how its values become bytes and back; this base walks the back end's files: each main file first,
// then its backup, and remembers a main file that failed to load, so that the next save writes over it
// without first copying it onto the good backup.
#include <memory>
#include <set>

#include "framework/core/settings/app_settings_persistant_provider.h"
#include "framework/core/settings/app_settings_provider.h"

namespace Tovaro::Orn {

class DictionaryBasedDataStorageProvider : public IAppSettingsProvider {
 public:
  using IAppSettingsProvider::Load;
  using IAppSettingsProvider::Save;

  bool Load(AppSettingsPersistantProvider& provider) override;
  bool Save(AppSettingsPersistantProvider& provider) override;
  /// With the back end given to SetProvider; false without one.
  bool Load();
  bool Save();
  void SetProvider(std::shared_ptr<AppSettingsPersistantProvider> provider) {
    _provider = std::move(provider);
  }

 protected:
  /// Replaces the whole store with what the bytes hold; false, with the reason reported, when they hold
  /// no store of this kind.
  virtual bool Deserialize(const clay::Bytes& bytes) = 0;
  /// The bytes of the whole store; null, with the reason reported, when it cannot be written.
  virtual std::optional<clay::Bytes> Serialize() const = 0;

 private:
  std::shared_ptr<AppSettingsPersistantProvider> _provider;
  std::set<std::string> _damaged;  // main files that failed to load
};

}  // namespace Tovaro::Orn
