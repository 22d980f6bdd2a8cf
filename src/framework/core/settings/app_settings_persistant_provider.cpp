/*
 * Moves the raw bytes of the settings file without knowing their format.
 * DictionaryBasedDataStorageProvider drives it: a load asks for the main file, has KeepDamaged
 * copy a non-empty one aside when it does not deserialize, then asks for the backup. No state is
 * held between calls, so the store remembers which file failed to load and passes that on through
 * backUpFirst.
 */
#include "framework/core/settings/app_settings_persistant_provider.h"

#include <fmt/format.h>

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {

std::vector<std::string> AppSettingsPersistantProvider::FilePaths() const {
  return {PathUtil::Build(clay::AppFolders::PersistentDataPath(), kFileName)};
}

bool AppSettingsPersistantProvider::Save(const std::string& filePath, const clay::Bytes* bytes,
                                         bool backUpFirst) {
  std::string backup = filePath + kBackupSuffix;
  // The copy has to come before the write, since it is the state the file returns to if the write
  // fails. On a first save there is no file yet, so nothing is copied.
  if (backUpFirst && KQFileUtil::FileExists(filePath)) {
    try {
      KQFileUtil::Copy(filePath, backup, true);
    } catch (const std::exception&) {
      // A backup that cannot be made does not stop the save; the old backup stays.
    }
  }
  bool written = false;
  if (!bytes)
    clay::Log(clay::LogLevel::Exception,
              fmt::format("AppSettings: the store gave no bytes for '{}'; the file keeps its last state",
                          filePath));
  else
    written = KQFileUtil::WriteAllBytes(filePath, *bytes);
  if (written) return true;
  try {
    KQFileUtil::Copy(backup, filePath, true);
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception,
              fmt::format("AppSettings: cannot restore '{}': {}", filePath, e.what()));
  }
  return false;
}

bool AppSettingsPersistantProvider::KeepDamaged(const std::string& filePath) {
  // With ".damaged-1" and ".damaged-2" taken, ".appsettings" is copied to
  // ".appsettings.damaged-3". A failed copy ends the search instead of trying the next number.
  for (int n = 1; n < 10000; ++n) {
    std::string aside = filePath + kDamagedSuffix + std::to_string(n);
    if (KQFileUtil::FileExists(aside)) continue;
    try {
      KQFileUtil::Copy(filePath, aside, false);
    } catch (const std::exception& e) {
      clay::LogError("AppSettings: '{}' does not read, and no copy could be kept: {}", filePath, e.what());
      return false;
    }
    clay::LogWarning(
        "AppSettings: '{}' does not read; it is copied to '{}' and the settings come from its "
        "backup or start empty",
        filePath, aside);
    return true;
  }
  return false;
}

std::optional<clay::Bytes> AppSettingsPersistantProvider::Load(const std::string& filePath, bool fromBackUp) {
  std::string path = fromBackUp ? filePath + kBackupSuffix : filePath;
  if (!KQFileUtil::FileExists(path)) return std::nullopt;
  try {
    // An empty file gives empty bytes, not null; the store relies on this to tell an unusable main
    // file from a missing one.
    return KQFileUtil::ReadAllBytes(path);
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, fmt::format("AppSettings: cannot read '{}': {}", path, e.what()));
    return std::nullopt;
  }
}

}  // namespace Tovaro::Orn
