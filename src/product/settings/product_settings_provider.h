#pragma once
// The product's back end of the framework settings file. On an Android device ".appsettings" lives in
// the app's private files folder through the native file access; the older file in the persistent data
// folder comes second and is read only when the private one cannot be.
#include "framework/core/settings/app_settings_persistant_provider.h"

namespace Tovaro::Product {

class KQProductAppSettingsPersistantProvider : public Orn::AppSettingsPersistantProvider {
 public:
  std::vector<std::string> FilePaths() const override;
  /// For the private file: keeps the previous content as ".appsettings.bak", writes, reads the file back
  /// and answers whether it holds the bytes, so a failed native write falls through to the next path.
  bool Save(const std::string& filePath, const clay::Bytes* bytes, bool backUpFirst) override;
  std::optional<clay::Bytes> Load(const std::string& filePath, bool fromBackUp) override;
};

}  // namespace Tovaro::Product
