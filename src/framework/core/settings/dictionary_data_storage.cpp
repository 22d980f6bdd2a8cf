#include "framework/core/settings/dictionary_data_storage.h"

namespace Tovaro::Orn {

bool DictionaryBasedDataStorageProvider::Load(AppSettingsPersistantProvider& provider) {
  for (auto& path : provider.FilePaths()) {
    auto bytes = provider.Load(path, false);
    if (bytes) {
      if (!bytes->empty() && Deserialize(*bytes)) return true;
      // An empty file is as unusable as a damaged one; a damaged one is kept before a save replaces it.
      _damaged.insert(path);
      if (!bytes->empty()) provider.KeepDamaged(path);
    }
    bytes = provider.Load(path, true);
    if (bytes && !bytes->empty() && Deserialize(*bytes)) return true;
  }
  return false;
}

bool DictionaryBasedDataStorageProvider::Save(AppSettingsPersistantProvider& provider) {
  for (auto& path : provider.FilePaths()) {
    auto bytes = Serialize();
    if (provider.Save(path, bytes ? &*bytes : nullptr, !_damaged.contains(path))) {
      _damaged.erase(path);
      return true;
    }
  }
  return false;
}

bool DictionaryBasedDataStorageProvider::Load() { return _provider && Load(*_provider); }

bool DictionaryBasedDataStorageProvider::Save() { return _provider && Save(*_provider); }

}  // namespace Tovaro::Orn
