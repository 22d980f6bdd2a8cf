#pragma once
// The product layer's platform switch: each operation picks the Android bridge, the inert iOS twin, or a
// fixed answer in the editor and on other platforms.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton/lazy_easy_access.h"
#include "product/ads/nilo_advertisment_data.h"

namespace Tovaro::Product {

struct MediaType {
  static constexpr const char* INDEPENDENT = "1";
  static constexpr const char* ALL_AGE = "2";
  static constexpr const char* ONE_AGE = "3";
};

struct PermissionStrings {
  static constexpr const char* EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* CAMERA = "android.permission.CAMERA";
};

struct SettingStrings {
  static constexpr const char* ACTION_SETTINGS = "android.settings.SETTINGS";
  static constexpr const char* ACTION_APN_SETTINGS = "android.settings.APN_SETTINGS";
  static constexpr const char* ACTION_LOCATION_SOURCE_SETTINGS = "android.settings.LOCATION_SOURCE_SETTINGS";
  static constexpr const char* ACTION_WIRELESS_SETTINGS = "android.settings.WIRELESS_SETTINGS";
  static constexpr const char* ACTION_AIRPLANE_MODE_SETTINGS = "android.settings.AIRPLANE_MODE_SETTINGS";
  static constexpr const char* ACTION_VOICE_CONTROL_AIRPLANE_MODE =
      "android.settings.VOICE_CONTROL_AIRPLANE_MODE";
  static constexpr const char* ACTION_ACCESSIBILITY_SETTINGS = "android.settings.ACCESSIBILITY_SETTINGS";
  static constexpr const char* ACTION_USAGE_ACCESS_SETTINGS = "android.settings.USAGE_ACCESS_SETTINGS";
  static constexpr const char* INTENT_CATEGORY_USAGE_ACCESS_CONFIG =
      "android.intent.category.USAGE_ACCESS_CONFIG";
  static constexpr const char* METADATA_USAGE_ACCESS_REASON = "android.settings.metadata.USAGE_ACCESS_REASON";
  static constexpr const char* ACTION_SECURITY_SETTINGS = "android.settings.SECURITY_SETTINGS";
  static constexpr const char* ACTION_TRUSTED_CREDENTIALS_USER =
      "com.android.settings.TRUSTED_CREDENTIALS_USER";
  static constexpr const char* ACTION_APPLICATION_DETAILS_SETTINGS =
      "android.settings.APPLICATION_DETAILS_SETTINGS";
  static constexpr const char* ACTION_APPLICATION_SETTINGS = "android.settings.APPLICATION_SETTINGS";
  static constexpr const char* ACTION_MANAGE_APPLICATIONS_SETTINGS =
      "android.settings.MANAGE_APPLICATIONS_SETTINGS";
  static constexpr const char* ACTION_PRIVACY_SETTINGS = "android.settings.PRIVACY_SETTINGS";
};

class NativeEntry : public Orn::LazyEasyAccess<NativeEntry> {
 public:
  static constexpr int kRecordPermissionRequest = 2100;
  static constexpr double kVideoListDebounceSeconds = 2.0;

  /// Real seconds since start-up of the last accepted video-list request.
  static inline double lastClickTime = 0;
  /// Runs when the store sheet closes ("productViewControllerDidFinish").
  static inline std::function<void()> showAppStoreFinishAction;

  static std::string GetStringForKey(const std::string& key);
  /// The native ad entries of a slot (an ADType), one entry or a list; the start-up slot gives its chosen
  /// entry. Null when the phone has none or its text does not parse (logged).
  static std::optional<std::vector<NiloAdvertismentData>> GetAdvertisementData(int type);
  static void WriteShowTime(const std::string& key, const std::string& updateTime,
                            const std::string& showNum);
  static bool IsAppInstalled(const std::string& packageName);
  static bool IsApkExsists(const std::string& key);
  static bool IsApkExists(const std::string& key, std::optional<std::string>& path);
  static void ShowAppStore(const std::string& identifier, std::function<void()> finishAction);
  static void ShowAdWebView(int kind);
  static void ShowAdVideoView();
  /// Only when the [app] switch "has_ad" is on.
  static void ShowAdView(int layout);
  static void HideAdView();
  static void AddTovaroWebView();
  static void PlayVideoMovie(const std::string& path);
  static void PlayBoxVideo(const std::string& callbackObject, const std::string& callbackMethod);
  static void OpenYouTubeWebView(const std::string& url);
  /// At most one request every two seconds of real time.
  static void PlayVideoList(const std::string& iqyId);
  static void RequestRecordPermission();
  static void OpenSettings();
  static void ShowAdPlane();
  static void LaunchApp(const std::string& packageName);
  static void InstallApp(const std::string& path);
  static void UnInstallApp(const std::string& appKey);
  static void LaunchMarket(const std::string& storeId);
  static void OpenStoreScore();
  static void JoinQQGroup();
  static std::string GetFreeDiskSpaceInKb();
  static std::string GetTotalDiskSpaceInKb();
  /// A size text ("1,5 GB", "512 MB") in KiB; 0 for smaller units, empty without a number.
  static std::string GetSpaceInKb(const std::string& text);
  /// The video-list service's address for this build.
  static std::string VideoListUrl();
};

}  // namespace Tovaro::Product
