#pragma once
// Where the settings store's bytes go: ".appsettings" in the persistent data folder, with the state
// before the latest save kept beside it as ".appsettings.bak". The product layer derives its own.
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/codec_error.h"

namespace Tovaro::Orn {

class AppSettingsPersistantProvider {
 public:
  static constexpr const char* kFileName = ".appsettings";
  static constexpr const char* kBackupSuffix = ".bak";
  /// A file that does not read is copied to its name, this and a number before the next save replaces it.
  static constexpr const char* kDamagedSuffix = ".damaged-";

  virtual ~AppSettingsPersistantProvider() = default;

  /// The files tried in order: by default one, the persistent data folder joined with ".appsettings".
  virtual std::vector<std::string> FilePaths() const;
  /// Copies the file to its backup (when `backUpFirst` and the file exists), then writes the bytes. Null
  /// bytes (a store that could not serialize) or a failed write are reported, the backup is copied back
  /// over the file, and the answer is false. A store passes `backUpFirst` false when the file failed to
  /// load, so a damaged file never replaces the good backup.
  virtual bool Save(const std::string& filePath, const clay::Bytes* bytes, bool backUpFirst);
  /// The bytes of the file, or of its backup; null when that file does not exist or cannot be read.
  virtual std::optional<clay::Bytes> Load(const std::string& filePath, bool fromBackUp);
  /// Copies a file that did not read to the first free ".damaged-N" beside it, so the next save, which
  /// writes over it, loses nothing; false when no copy could be made.
  virtual bool KeepDamaged(const std::string& filePath);
};

}  // namespace Tovaro::Orn
