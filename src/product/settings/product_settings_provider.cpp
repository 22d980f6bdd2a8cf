/*
 * Sends the settings file to the app's private files folder on an Android device and leaves every
 * other path to the base class. FilePaths puts the bare file name first, and Save and Load
 * recognise that same name through IsPrivateFile, so the two sides have to keep using the same
 * constant.
 */
#include "product/settings/product_settings_provider.h"

#include "engine/base/log.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

// The comparison is with the bare name, so the same file name behind a folder goes to the base
// class.
bool IsPrivateFile(const std::string& filePath) {
  return NiloAndroid::IsAndroidDevice() && filePath == Orn::AppSettingsPersistantProvider::kFileName;
}

}  // namespace

std::vector<std::string> KQProductAppSettingsPersistantProvider::FilePaths() const {
  auto paths = AppSettingsPersistantProvider::FilePaths();
  if (NiloAndroid::IsAndroidDevice()) paths.insert(paths.begin(), kFileName);
  return paths;
}

bool KQProductAppSettingsPersistantProvider::Save(const std::string& filePath, const clay::Bytes* bytes,
                                                  bool backUpFirst) {
  if (!IsPrivateFile(filePath)) return AppSettingsPersistantProvider::Save(filePath, bytes, backUpFirst);
  // Without bytes nothing is written and the existing backup stays as it is.
  if (!bytes) return false;
  std::string backup = filePath + kBackupSuffix;
  // The backup is replaced only when the old file exists and could be read.
  if (backUpFirst && NiloAndroid::IsExistInFilesDir(filePath))
    if (auto old = NiloAndroid::ReadFromFilesDir(filePath)) NiloAndroid::WriteToFilesDir(backup, *old);
  NiloAndroid::WriteToFilesDir(filePath, *bytes);
  // Reading back is what decides success here; the write call's own result is not used.
  auto written = NiloAndroid::ReadFromFilesDir(filePath);
  if (written && *written == *bytes) return true;
  clay::LogWarning("AppSettings: the private file {} does not hold what was written; the next file is used",
                   filePath);
  return false;
}

std::optional<clay::Bytes> KQProductAppSettingsPersistantProvider::Load(const std::string& filePath,
                                                                        bool fromBackUp) {
  if (!IsPrivateFile(filePath)) return AppSettingsPersistantProvider::Load(filePath, fromBackUp);
  std::string name = fromBackUp ? filePath + kBackupSuffix : filePath;
  if (!NiloAndroid::IsExistInFilesDir(name)) return std::nullopt;
  return NiloAndroid::ReadFromFilesDir(name);
}

}  // namespace Tovaro::Product
