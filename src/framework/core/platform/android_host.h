#pragma once
// What the framework asks of the Android host: the manifest's meta-data, the API level, permissions and
// activities. The host installs an IAndroidHost at start-up; without one (the editor, a bare test) the
// guarded calls do nothing and the meta-data reads give their failure values.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovaro::Orn::Internal {

class IAndroidHost {
 public:
  virtual ~IAndroidHost() = default;
  /// The manifest meta-data value, or null when the key is missing.
  virtual std::optional<std::string> MetaData(const std::string& key) = 0;
  virtual int SdkVersion() = 0;
  virtual int CheckSelfPermission(const std::string& permission) = 0;
  virtual void RequestPermissions(const std::vector<std::string>& permissions, int requestCode) = 0;
  /// Runs `action` on the host's UI thread, which is not the engine's main thread.
  virtual void RunOnUiThread(std::function<void()> action) = 0;
  virtual void OnBackPressed() = 0;
  /// Starts an activity for an intent of this action; throws when there is none to answer it.
  virtual void StartActivity(const std::string& action, std::optional<int> requestCode) = 0;
};

struct AndroidHost {
  /// The installed host, or null.
  static std::shared_ptr<IAndroidHost> Get();
  static void Set(std::shared_ptr<IAndroidHost> host);
};

struct PackageManager {
  static constexpr int PERMISSION_GRANTED = 0;
  static constexpr int PERMISSION_DENIED = -1;
};

/// The manifest's meta-data. A read without a host, or one that fails, is logged at exception level and
/// gives the empty text, false, 0 or 0.0, not the default; a missing key gives the default.
struct ApplicationMetaData {
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static bool GetBoolean(const std::string& key, bool defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
};

struct Activity {
  static void RunOnUiThread(std::function<void()> action);
  /// PERMISSION_GRANTED below API level 23, without asking the host.
  static int CheckSelfPermission(const std::string& permission);
  static void RequestPermission(const std::string& permission, int requestCode);
  /// Asks only for the permissions not yet granted, and nothing below API level 23.
  static void RequestPermissions(const std::vector<std::string>& permissions, int requestCode);
  static void BackPressed();
  /// A failure is logged at exception level.
  static void StartActivity(const std::string& action);
  /// A failure reaches the caller.
  static void StartActivityForResult(const std::string& action, int requestCode);
};

}  // namespace Tovaro::Orn::Internal
