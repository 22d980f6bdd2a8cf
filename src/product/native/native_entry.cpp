/*
 * Routes the product layer's requests to NiloAndroid or NiloAndroidExpand on Android and to
 * NiloIOS on iOS, asking for the platform again on each call instead of remembering it. On other
 * platforms a request usually ends in a fixed answer, an empty result or no action. Some
 * operations do work of their own around the bridge: advertisement text is parsed into entries,
 * size text is converted to a number, and opening the store sheet first mutes the sound and stops
 * game time. Two statics outlive a call: the action kept for the closing of the store sheet and
 * the time of the last accepted video-list request.
 */
#include "product/native/native_entry.h"

#include <regex>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/reflect/box.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/json/json_text.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_android_expand.h"
#include "product/native/nilo_ios.h"
#include "product/services/kq_audio.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product {
namespace {

// Given on every platform but Android, iOS included; read as KiB it is 1 GiB.
constexpr const char* kEditorFreeKb = "1048576";
// The maker's services are not reachable from here; the addresses only name them to the native side.
constexpr const char* kAppService = "https://app.tovaro.invalid";
constexpr const char* kAppServiceTest = "https://app-test.tovaro.invalid";
constexpr const char* kStoreReviews =
    "https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=";
constexpr const char* kReviewQuery = "&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8";

// The platform choice follows BasicEntry, whereas the editor test below reads clay::Platform
// through NiloAndroid.
bool Android() { return Orn::BasicEntry::Ins().IsAndroidPlatform(); }
bool IOS() { return Orn::BasicEntry::Ins().IsIOSPlatform(); }
bool InEditor() { return NiloAndroid::InEditor(); }
bool HasAd() { return Orn::OrnConfExtTovaroEntry::HasAd(Orn::OrnCfg::App()); }

// Only logs the address, so the iOS branches of LaunchApp and LaunchMarket, and OpenStoreScore,
// open nothing from here.
void OpenUrl(const std::string& url) { clay::LogInfo("OpenURL: {}", url); }

}  // namespace

std::string NativeEntry::GetStringForKey(const std::string& key) {
  if (Android()) return NiloAndroid::GetStringForKey(key);
  if (IOS()) return NiloIOS::GetKQAdStateForKey(key);
  // Outside Android and iOS the answer is "1" for any key.
  return "1";
}

std::optional<std::vector<NiloAdvertismentData>> NativeEntry::GetAdvertisementData(int type) {
  constexpr int kStartUp = 1;  // ADType.STARTUP
  std::optional<std::string> text;
  if (Android())
    text = NiloAndroid::GetAdvertisementData(type);
  else if (IOS())
    text = NiloIOS::GetAdvertisementData(type);
  // Below two characters the text can be neither an object nor a list; the test also keeps front()
  // and back() off an empty string.
  if (!text || text->size() < 2) return std::nullopt;
  bool list = text->front() == '[' && text->back() == ']';
  // The deserializer's result must be a dictionary, so a bare list is wrapped to fit the array
  // wrapper type: [{...}] becomes {"array":[{...}]}. A single object goes in as it is.
  std::string json = list ? "{\"array\":" + *text + "}" : *text;
  try {
    auto parsed = Orn::KQJson::Deserialize(json);
    // Thrown inside the try on purpose of reaching the catch below, so a wrong shape is logged and
    // answered with null just like a parse error.
    if (!parsed || !parsed->IsDictionary()) throw std::invalid_argument("not a JSON object");
    if (!list) return std::vector<NiloAdvertismentData>{parsed->To<NiloAdvertismentData>()};
    auto wrapper = parsed->To<NiloAdvertismentDataArrayWrapper>();
    // An empty list counts as no advertisement and gives null without a log entry, so a list that
    // gets past this line has at least one entry.
    if (wrapper.array.empty()) return std::nullopt;
    return type == kStartUp ? NiloAdDataHelper::StartUpData(&wrapper.array) : wrapper.array;
  } catch (const std::exception& e) {
    clay::LogError("json = {}", json);
    clay::Log(clay::LogLevel::Exception, e.what());
    return std::nullopt;
  }
}

void NativeEntry::WriteShowTime(const std::string& key, const std::string& updateTime,
                                const std::string& showNum) {
  // The show count goes to Android only; the iOS call has no place for it.
  if (Android())
    NiloAndroid::WriteShowTime(key, updateTime, showNum);
  else if (IOS())
    NiloIOS::WriteShowTime(key, updateTime);
}

bool NativeEntry::IsAppInstalled(const std::string& packageName) {
  // The running app counts as installed on any platform, and this is settled before a bridge is
  // asked.
  if (packageName == Orn::BasicEntry::Ins().Identifier()) return true;
  if (Android()) return NiloAndroidExpand::IsAppInstalled(packageName);
  if (IOS()) return NiloIOS::IsAppInstalled(packageName);
  return false;
}

bool NativeEntry::IsApkExsists(const std::string& key) { return Android() && NiloAndroid::ExistsApk(key); }

bool NativeEntry::IsApkExists(const std::string& key, std::optional<std::string>& path) {
  if (!Android()) {
    path.reset();
    return false;
  }
  // The path is filled in whether or not the package is there; only the return value tells. Key
  // "abc" gives a path ending in "apks/abc.apk". Off Android the path is cleared instead.
  path = NiloAndroid::GetSDCardTovaroPath() + "apks/" + key + ".apk";
  return IsApkExsists(key);
}

void NativeEntry::ShowAppStore(const std::string& identifier, std::function<void()> finishAction) {
  if (!IOS()) return;
  showAppStoreFinishAction = std::move(finishAction);
  std::string id = identifier;
  // A purely numeric identifier is used as it stands. Otherwise the first "id" followed by digits
  // supplies the number, so ".../id123456?mt=8" gives "123456".
  if (!Orn::json_detail::ParseInt64(id)) {
    std::smatch m;
    static const std::regex kId("id([0-9]+)");
    if (!std::regex_search(identifier, m, kId)) {
      clay::LogError("identifier [{}] Error", identifier);
      return;
    }
    id = m[1];
  }
  // Sound and game time are stopped only after the identifier has been accepted, so a rejected one
  // leaves both untouched.
  KQAudio::SetMuteAll(true, true);
  clay::Clock::SetTimeScale(0);
  // The store sheet reports to the callback receiver; on this twin it never opens.
  NiloIOS::ShowAppStore(id, NativePluginEventHandler::kObjectName);
  NiloIOS::SetStatusBarHidden(true);
}

void NativeEntry::ShowAdWebView(int kind) {
  if (Android())
    NiloAndroid::AddAdWebView(kind);
  else if (IOS())
    NiloIOS::AddAdWebView(kind);
}

void NativeEntry::ShowAdVideoView() {
  if (Android())
    NiloAndroid::AddAdVideoView();
  else if (IOS())
    NiloIOS::AddAdVideoView();
}

void NativeEntry::ShowAdView(int layout) {
  if (!HasAd()) return;
  if (Android())
    NiloAndroid::ShowAdView(layout);
  else if (IOS())
    NiloIOS::ShowAdView(layout);
}

void NativeEntry::HideAdView() {
  if (!HasAd()) return;
  if (Android())
    NiloAndroid::HideAdView();
  else if (IOS())
    NiloIOS::HideAdView();
}

void NativeEntry::AddTovaroWebView() {
  if (Android())
    NiloAndroid::AddTovaroWebView();
  else if (IOS())
    NiloIOS::AddTovaroWebView();
}

void NativeEntry::PlayVideoMovie(const std::string& path) {
  clay::LogInfo("PlayVideoMovie: {}", path);
  if (Android()) NiloAndroid::PlayVideoMovie(path);
}

void NativeEntry::PlayBoxVideo(const std::string& callbackObject, const std::string& callbackMethod) {
  std::string lang = Orn::BasicEntryInternalExt::GetLanguage();
  // Traditional Chinese ("zht") gets the Chinese video only when IsChineseInternational agrees;
  // otherwise it gets the English one, as do other languages.
  bool chinese = lang == "zh" || (lang == "zht" && Orn::BasicEntryInternalExt::IsChineseInternational());
  std::string video = chinese ? "tovaro_start_zh.mp4" : "tovaro_start_en.mp4";
  if (Android())
    NiloAndroid::PlayBoxVideo(video);
  else if (IOS())
    NiloIOS::PlayBoxVideo(video, callbackObject, callbackMethod);
}

void NativeEntry::OpenYouTubeWebView(const std::string&) {
  if (Android()) NiloAndroid::PlayYouTuBeList("", "back.png");
}

std::string NativeEntry::VideoListUrl() {
  std::string host = Orn::BasicEntry::Ins().IsDebugBuild() ? kAppServiceTest : kAppService;
  return host + std::string("/api.php?s=/Apps2d/get_app_video_list/app_key/") +
         Orn::BasicEntry::Ins().Identifier() + "/lang/zh";
}

void NativeEntry::PlayVideoList(const std::string& iqyId) {
  double now = clay::Clock::RealtimeSinceStartup();
  // Zero means no request has been accepted yet, so the first one passes even within two seconds
  // of start-up. Ignored requests do not move the mark: after one accepted at 10.0, a request at
  // 11.5 is dropped and one at 12.0 goes through.
  if (lastClickTime != 0 && now - lastClickTime < kVideoListDebounceSeconds) return;
  lastClickTime = now;
  clay::LogError("clickTime:{}", now);
  std::string url = VideoListUrl();
  HideAdView();
  if (Android())
    NiloAndroid::PlayVideoList(url, iqyId);
  else if (IOS())
    NiloIOS::PlayVideoList(url);
}

void NativeEntry::RequestRecordPermission() {
  if (InEditor()) return;
  Orn::Internal::Activity::RequestPermission(PermissionStrings::RECORD_AUDIO, kRecordPermissionRequest);
}

void NativeEntry::OpenSettings() {
  if (InEditor()) return;
  Orn::Internal::Activity::StartActivity(SettingStrings::ACTION_SETTINGS);
}

void NativeEntry::ShowAdPlane() {
  // Set on every platform, even when the conditions below show no image.
  NativePluginEventHandler::IsCloseAdPlane = true;
  if (Android() && SharedPreferences::GetNaturalState() &&
      Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A023)
    NiloAndroid::ShowNativeAdImage();
}

void NativeEntry::LaunchApp(const std::string& packageName) {
  if (Android())
    NiloAndroidExpand::LaunchApp(packageName);
  else if (IOS())
    OpenUrl(packageName + "://");
}

void NativeEntry::InstallApp(const std::string& path) {
  if (Android()) NiloAndroidExpand::InstallApp(path);
}

void NativeEntry::UnInstallApp(const std::string& appKey) {
  if (Android()) NiloAndroidExpand::UnInstallApp(appKey);
}

void NativeEntry::LaunchMarket(const std::string& storeId) {
  if (Android())
    NiloAndroid::LaunchMarket(storeId, "", "");
  else if (IOS())
    OpenUrl(kStoreReviews + storeId + kReviewQuery);
}

void NativeEntry::OpenStoreScore() {
  if (IOS()) OpenUrl(kStoreReviews + NiloIOS::GetSelfAppleId() + kReviewQuery);
}

void NativeEntry::JoinQQGroup() {
  if (Android()) NiloAndroid::JoinQQGroup();
}

std::string NativeEntry::GetFreeDiskSpaceInKb() {
  if (!Android()) return kEditorFreeKb;
  // Widened before multiplying, because an int product would overflow from 2147484 upward.
  return std::to_string(int64_t(NiloAndroid::GetSDCardAvailableSizeInMB()) * 1000);
}

std::string NativeEntry::GetTotalDiskSpaceInKb() {
  if (!Android()) return "";
  // The total comes as display text with a unit, unlike the free space, which comes as a number; a
  // null and an empty text both end as "".
  std::string size = NiloAndroid::GetSDTotalSize().value_or("");
  return size.empty() ? "" : GetSpaceInKb(size);
}

std::string NativeEntry::GetSpaceInKb(const std::string& text) {
  clay::LogInfo("{}", text);
  std::string t = text;
  // A decimal comma becomes a point so that the pattern and stod read "1,5 GB" as 1.5.
  std::replace(t.begin(), t.end(), ',', '.');
  static const std::regex kNumber(R"(([1-9]\d*|0)(\.\d{1,9})?)");
  std::smatch m;
  if (!std::regex_search(t, m, kNumber)) return "";
  double number = std::stod(m[0]);
  auto has = [&](std::initializer_list<const char*> marks) {
    for (auto* mark : marks)
      if (t.find(mark) != std::string::npos) return true;
    return false;
  };
  // The mega marks are tried before the giga marks, and a text with neither gives 0. "512 MB"
  // gives 524288 and "1,5 GB" gives 1572864.
  double kb = has({"m", "M", "兆"}) ? number * 1024 : !has({"g", "G", "吉"}) ? 0 : number * 1024 * 1024;
  return clay::FormatDouble(kb);
}

}  // namespace Tovaro::Product
