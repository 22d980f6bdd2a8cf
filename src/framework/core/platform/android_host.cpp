#include "framework/core/platform/android_host.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/base/log.h"
#include "framework/core/json/json_text.h"

namespace Tovaro::Orn::Internal {
namespace {

struct HostSlot {
  std::mutex mutex;
  std::shared_ptr<IAndroidHost> host;
};

HostSlot& Slot() {
  static HostSlot slot;
  return slot;
}

constexpr int kRuntimePermissionsLevel = 23;

void ReportException(std::string_view what) { clay::Log(clay::LogLevel::Exception, what); }

/// The meta-data text under `key`, through `parse`; the failure value after a report.
template <typename T, typename Parse>
T ReadMetaData(const std::string& key, T defaultValue, T failure, Parse parse) {
  try {
    auto host = AndroidHost::Get();
    if (!host) throw std::runtime_error("no Android host is installed, so the manifest cannot be read");
    auto text = host->MetaData(key);
    if (!text) return defaultValue;
    return parse(*text);
  } catch (const std::exception& e) {
    ReportException(fmt::format("ApplicationMetaData '{}': {}", key, e.what()));
    return failure;
  }
}

}  // namespace

std::shared_ptr<IAndroidHost> AndroidHost::Get() {
  std::lock_guard lock(Slot().mutex);
  return Slot().host;
}

void AndroidHost::Set(std::shared_ptr<IAndroidHost> host) {
  std::lock_guard lock(Slot().mutex);
  Slot().host = std::move(host);
}

std::string ApplicationMetaData::GetString(const std::string& key, const std::string& defaultValue) {
  return ReadMetaData<std::string>(key, defaultValue, std::string(), [](const std::string& t) { return t; });
}

bool ApplicationMetaData::GetBoolean(const std::string& key, bool defaultValue) {
  return ReadMetaData<bool>(key, defaultValue, false, [&](const std::string& t) {
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument(fmt::format("\"{}\" is not a boolean", t));
  });
}

int ApplicationMetaData::GetInt(const std::string& key, int defaultValue) {
  return ReadMetaData<int>(key, defaultValue, 0, [&](const std::string& t) {
    auto n = json_detail::ParseInt64(t);
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
      throw std::invalid_argument(fmt::format("\"{}\" is no int", t));
    return int(*n);
  });
}

float ApplicationMetaData::GetFloat(const std::string& key, float defaultValue) {
  return ReadMetaData<float>(key, defaultValue, 0.0f, [&](const std::string& t) {
    auto d = json_detail::ParseDouble(t);
    if (!d) throw std::invalid_argument(fmt::format("\"{}\" is no number", t));
    return float(*d);
  });
}

void Activity::RunOnUiThread(std::function<void()> action) {
  if (auto host = AndroidHost::Get()) host->RunOnUiThread(std::move(action));
}

int Activity::CheckSelfPermission(const std::string& permission) {
  auto host = AndroidHost::Get();
  if (!host || host->SdkVersion() < kRuntimePermissionsLevel) return PackageManager::PERMISSION_GRANTED;
  return host->CheckSelfPermission(permission);
}

void Activity::RequestPermission(const std::string& permission, int requestCode) {
  RequestPermissions({permission}, requestCode);
}

void Activity::RequestPermissions(const std::vector<std::string>& permissions, int requestCode) {
  auto host = AndroidHost::Get();
  if (!host || host->SdkVersion() < kRuntimePermissionsLevel) return;
  std::vector<std::string> missing;
  for (auto& p : permissions)
    if (CheckSelfPermission(p) != PackageManager::PERMISSION_GRANTED) missing.push_back(p);
  if (!missing.empty()) host->RequestPermissions(missing, requestCode);
}

void Activity::BackPressed() {
  if (auto host = AndroidHost::Get()) host->OnBackPressed();
}

void Activity::StartActivity(const std::string& action) {
  try {
    if (auto host = AndroidHost::Get()) host->StartActivity(action, std::nullopt);
  } catch (const std::exception& e) {
    ReportException(fmt::format("Activity.StartActivity '{}': {}", action, e.what()));
  }
}

void Activity::StartActivityForResult(const std::string& action, int requestCode) {
  auto host = AndroidHost::Get();
  if (!host) throw std::runtime_error(fmt::format("no Android host to start '{}'", action));
  host->StartActivity(action, requestCode);
}

}  // namespace Tovaro::Orn::Internal
