// The ad, media, store, parent and share calls of PlatformSystem.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

// The one ad type that GetAdvertisementDefaultData sends to a native method of its own.
constexpr int kIntroduction = 8;  // ADType.INTRODUCTION
// PlayVideoList asks for the ad list of this place before it starts the player.
constexpr int kVideoListAdPlace = 16;
constexpr const char* kWelcomeReState = "welcome_re_state";
constexpr Orn::Internal::NiloChannel kNoBannerChannel = Orn::Internal::NiloChannel::A018;

/// A text call answering `editor` in the editor and null with the class missing.
NativeTextResult Text(const char* method, const NativeArgs& args, NativeTextResult editor) {
  // The editor check comes first, so `editor` is answered without a class lookup. Errors are not
  // caught here and reach the caller.
  if (NiloAndroid::InEditor()) return editor;
  auto cls = NiloAndroid::PlatformSystemClass();
  return cls ? cls->CallText(method, args) : std::nullopt;
}

// With the class missing the answer is false whatever `editor` says: ExistsApk and
// ShowInsertScreenNative answer true in the editor but false there.
bool Bool(const char* method, const NativeArgs& args, bool editor) {
  if (NiloAndroid::InEditor()) return editor;
  auto cls = NiloAndroid::PlatformSystemClass();
  return cls ? cls->CallBool(method, args) : false;
}

// Needs no editor value, since CallStatic itself does nothing there.
void Void(const char* method, const NativeArgs& args = {}) { NiloAndroid::CallStatic(method, args); }

/// A call whose native errors are logged instead of reaching the caller.
void Logged(const char* method, const NativeArgs& args) {
  // The caller gets no sign of a failure, so this suits only calls whose outcome nobody waits for.
  try {
    NiloAndroid::CallStatic(method, args);
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
}

// For native methods that are passed a number as text: 7 goes out as "7". Other calls pass
// int32_t, a different kind of argument, so the two forms cannot be swapped freely.
std::string Num(int v) { return std::to_string(v); }

}  // namespace

// Folds an answer to "0" or "1", except that welcome_re_state keeps its own text. For an ordinary
// key "" gives "1", "0" gives "0" and "5" gives "1"; for welcome_re_state "" gives "2", "3" gives
// "3" and "0" gives "0".
std::string NiloAndroid::NormaliseSwitch(const std::string& key, const std::string& answer) {
  // Handled first, because the welcome_re_state branch below would hand an empty answer back
  // unchanged, as it differs from "0".
  if (answer.empty()) {
    if (key == kWelcomeReState) return "2";
    clay::LogInfo("获取到的广告开关的key值为空，安卓默认为开启所以返回1");
    return "1";
  }
  if (key == kWelcomeReState && answer != "0") {
    clay::LogInfo("welcome_re_state0：{}", answer);
    return answer;
  }
  // welcome_re_state gets this far only with "0".
  return answer == "0" ? "0" : "1";
}

std::string NiloAndroid::GetStringForKey(const std::string& key) {
  // The "0" given here and for a missing class skips NormaliseSwitch, so every key reads "0",
  // welcome_re_state included.
  if (InEditor()) return "0";
  auto cls = PlatformSystemClass();
  if (!cls) return "0";
  std::string answer;
  try {
    // Null, empty text and a thrown error all end as an empty answer, so on a device an ordinary
    // switch then reads "1" and welcome_re_state "2".
    answer = cls->CallText("getStringForKey", {key}).value_or("");
  } catch (const std::exception&) {
    clay::LogError("GetStringForKey is Error : {}", key);
    answer.clear();
  }
  return NormaliseSwitch(key, answer);
}

bool NiloAndroid::HasAD(int type) { return Bool("hasAd", {int32_t(type)}, false); }

NativeTextResult NiloAndroid::GetAdvertisementData(int type) {
  // Tested before IsChineseInternational, so that a missing class answers null and not the empty
  // text of the next line.
  if (InEditor() || !PlatformSystemClass()) return std::nullopt;
  if (Orn::BasicEntryInternalExt::IsChineseInternational()) return std::string();
  return Text("getADData", {Num(type)}, std::nullopt);
}

NativeTextResult NiloAndroid::GetAdvertisementDefaultData(int type) {
  // Answers null here, because GetDefaultData would answer empty text in the editor.
  if (InEditor()) return std::nullopt;
  // Type 8 takes no argument; any other type is passed on as text, so 3 becomes "3".
  if (type == kIntroduction) return Text("getIntroduction", {}, std::nullopt);
  return GetDefaultData(type);
}

NativeTextResult NiloAndroid::GetDefaultData(int type) {
  return Text("getDefaultData", {Num(type)}, std::string());
}
void NiloAndroid::RequestAdList(int adPlace) { Void("requestAdList", {Num(adPlace)}); }
void NiloAndroid::HandleLocalData(int adPlace) { Void("handleLocalData", {Num(adPlace)}); }
void NiloAndroid::RequestParentCenterAd() { Void("requestParentCenterAd"); }
NativeTextResult NiloAndroid::GetUninstallApkData() { return Text("getUninstallApkData", {}, std::nullopt); }
void NiloAndroid::WriteShowTime(const std::string& key, const std::string& updateTime,
                                const std::string& showNum) {
  Void("writeShowTime", {key, updateTime, showNum});
}
NativeTextResult NiloAndroid::GetShowTime(const std::string& key) {
  return Text("getShowTime", {key}, std::nullopt);
}
// The three ComShowTime calls pass adType as int32_t, where the ad data calls above pass their
// type as text.
void NiloAndroid::AddComShowTime(const std::string& id, int adType) {
  Void("addComShowTime", {id, int32_t(adType)});
}
void NiloAndroid::RemoveComShowTime(const std::string& id, int adType) {
  Void("removeComShowTime", {id, int32_t(adType)});
}
NativeTextResult NiloAndroid::GetComShowTime(const std::string& id, int adType) {
  // The editor answers the text "0", while GetShowTime answers null there.
  return Text("getComShowTime", {id, int32_t(adType)}, std::string("0"));
}

void NiloAndroid::ShowAdView(int layout) {
  // Leaves before the channel is looked at when there is no native class, the editor included.
  if (!PlatformSystemClass()) return;
  // On this channel, or when IsChineseInternational holds, the native side is not asked at all.
  // HideAdView has no such test and still calls removeAd.
  if (Orn::BasicEntryInternalExt::Channel() == kNoBannerChannel ||
      Orn::BasicEntryInternalExt::IsChineseInternational())
    return;
  Logged("addAd", {int32_t(layout)});
}
void NiloAndroid::HideAdView() { Void("removeAd"); }
void NiloAndroid::ShowNativeAdImage() {
  // Logged ahead of the call to tell a call made from one dropped: "null" means that
  // showNativeAdImage will not be reached.
  clay::LogError("platformSystemClass: {}", PlatformSystemClass() ? kPlatformSystemClass : "null");
  Void("showNativeAdImage");
}
void NiloAndroid::ShowOlderAgeNative() { Void("showNative"); }
bool NiloAndroid::ShowInsertScreenNative() { return Bool("showNative4Ly", {}, true); }
void NiloAndroid::ShowOpenScreen() { Void("showOpenScreen"); }
bool NiloAndroid::AdIsReady() { return Bool("adIsReady", {}, false); }
bool NiloAndroid::VungleIsReady() { return Bool("vungleIsReady", {}, false); }
void NiloAndroid::ShowAdVideo() { Logged("showAdVideo", {}); }

void NiloAndroid::AddWebViewAtGame(int x, int y, int width, int height) {
  clay::LogError("显示微信页面的布局:{},{},{},{}", x, y, width, height);
  Void("addWebViewToGame", {int32_t(x), int32_t(y), int32_t(width), int32_t(height)});
}
void NiloAndroid::RemoveWebViewFromGame() { Void("removeWebViewFromGame"); }
void NiloAndroid::Update4WX() { Void("update4WX"); }
void NiloAndroid::AddAdWebView(int kind) { Void("addAdWebView", {Num(kind)}); }
void NiloAndroid::AddAdVideoView() { Void("addAdVideoView"); }
void NiloAndroid::AddWelfareWebView(int x, int y, int width, int height) {
  clay::LogInfo("AddWelfareWebView: {}, {}, {}, {}", x, y, width, height);
  Void("addWelfareWebView", {int32_t(x), int32_t(y), int32_t(width), int32_t(height)});
}
void NiloAndroid::RemoveWelfareWebView() { Void("removeWelfareWebView"); }
void NiloAndroid::AddTovaroWebView() { Void("openWebNavigator", {std::string(), int32_t(0)}); }

void NiloAndroid::PlayVideoList(const std::string& urlList, const std::string& iqyId) {
  // The ad list is requested before the player starts. An error raised by this request reaches the
  // caller, and the video list is then not played.
  RequestAdList(kVideoListAdPlace);
  // The caller sets only the first two of the five arguments; the back picture is fixed and the
  // other two are empty.
  Void("playVideoList", {urlList, iqyId, std::string(), std::string("res/back.png"), std::string()});
}
// Errors are logged here and in PlayBoxVideo, but PlayVideoList lets them through.
void NiloAndroid::PlayVideoMovie(const std::string& path) { Logged("playLocalVideo", {path}); }
void NiloAndroid::PlayBoxVideo(const std::string& videoName) {
  // The name is taken relative to the movie folder: "a.mp4" is sent as "assets/res/mov/a.mp4".
  Logged("playBoxMovie", {"assets/res/mov/" + videoName});
}
void NiloAndroid::PlayYouTuBeList(const std::string&, const std::string& backButtonPath) {
  // The button path is relative to res: "back.png" is sent as "res/back.png".
  Void("playYouTuBeList", {"res/" + backButtonPath});
}
void NiloAndroid::JumpYouTubeChannel() { Void("jumpYouTubeChannel"); }
bool NiloAndroid::IsOpenLocalBox() { return Bool("isOpenLocalBox", {}, false); }
void NiloAndroid::OpenLocalBox() { Void("openLocalBox"); }

void NiloAndroid::OpenLink(const std::string& link, bool jump, const std::string& key,
                           const std::string& shortName, const std::string& adType, int openType) {
  // Tested here, though CallStatic would do nothing anyway, so that the link at least shows up in
  // the log.
  if (!IsAndroidDevice()) {
    // Elsewhere the link would open in the browser; this engine has no browser to hand it to.
    clay::LogInfo("OpenURL: {}", link);
    return;
  }
  Void("openLink", {link, jump, key, shortName, adType, int32_t(openType)});
}
void NiloAndroid::OpenMarketOrTip(const std::string& key, const std::string& name,
                                  const std::string& adInfo) {
  Void("openMarketOrTip", {key, name, adInfo});
}
void NiloAndroid::LaunchMarket(const std::string& id, const std::string& name, const std::string& info) {
  // Reaches the same native method as OpenMarketOrTip, with `id` in the place of the key and
  // `info` in that of the ad info.
  Void("openMarketOrTip", {id, name, info});
}
void NiloAndroid::OpenLocalLink(const std::string& url, bool jump) { Void("openLocalLink", {url, jump}); }
bool NiloAndroid::CheckDownloadMarket() { return Bool("checkDownloadMarket", {}, false); }
void NiloAndroid::DLApk(const std::string& url, const std::string& key, const std::string& adType,
                        bool rightNow) {
  Void("dlApk", {url, key, adType, rightNow});
}
NativeTextResult NiloAndroid::GetApkDlProgress(const std::string& url, const std::string& key) {
  return Text("getApkDlProgress", {url, key}, std::nullopt);
}
NativeTextResult NiloAndroid::getApkDlProgress(const std::string& url, const std::string& key) {
  // Only the editor's answer differs from GetApkDlProgress. With the class missing this one is
  // null too, so callers still have to check it.
  return Text("getApkDlProgress", {url, key}, std::string("0"));
}
// In the editor every appkey counts as present.
bool NiloAndroid::ExistsApk(const std::string& appkey) { return Bool("existsApk", {appkey}, true); }
void NiloAndroid::InstallApkWithInfo(const std::string& appKey, const std::string& info) {
  Void("installApkWithInfo", {appKey, info});
}
void NiloAndroid::ShowNoWifiTipAct() { Void("showNoWifiTipAct"); }
void NiloAndroid::GiveMePraise(const std::string& key) { Void("giveMePraise", {key}); }

void NiloAndroid::ShowVerify(int type, const std::string& place) {
  Void("showVerify", {int32_t(type), place});
}
void NiloAndroid::ShowRest() { Void("showRest"); }
void NiloAndroid::ShowParentCenter() { Void("showParentCenter"); }
void NiloAndroid::ChangeEnterRest(const std::string& state) { Void("changeEnterRest", {state}); }

NativeTextResult NiloAndroid::ShowUpdateBabyInfoDialog() {
  if (InEditor()) {
    // The editor answers as the phone would, so flows waiting for the message finish there too.
    clay::LogInfo("首页显示宝宝信息修改弹窗");
    // The handler is called before this method returns "1", so a caller must be ready for the
    // message before it calls. Without a handler only the "1" is given.
    if (auto* receiver = NativePluginEventHandler::Ins())
      receiver->CLOSE_UPDATEBABYINFODIALOG_CALLBACK("(null)");
    return std::string("1");
  }
  // Null with the class missing, where the handler is not called from here either.
  return CallStaticText("showUpdateBabyInfoDialog");
}

bool NiloAndroid::IsUpdate() {
  // True in the editor and false with the class missing.
  if (InEditor()) return true;
  return CallStaticBool("isUpdate");
}

void NiloAndroid::LaunchTovaroUpdate() {
  if (InEditor()) {
    clay::LogInfo("展示强制更新");
    // Stands in for the native reply and runs within this call. Without a handler the editor only
    // logs.
    if (auto* receiver = NativePluginEventHandler::Ins()) receiver->TOVAROUPDATE_CALLBACK("(null)");
    return;
  }
  Void("launchTovaroUpdate");
}

void NiloAndroid::HuaWeiSignIn() { Void("accountSignIn"); }
void NiloAndroid::HuaWeiSignOut() { Void("accountSignOut"); }
void NiloAndroid::CallFeedBack() { Void("feedback"); }
void NiloAndroid::JoinQQGroup() { Void("joinQQGroup"); }

void NiloAndroid::ShareToSocialPlatform(int platform, const std::string& title, const std::string& text,
                                        const std::string& imagePath, const std::string& url) {
  // The wire order differs from DirectShare: platform and title lead here, while DirectShare
  // starts with the text and puts the platform after the target url. The two closing zeros are
  // fixed.
  Void("shareOne", {int32_t(platform), title, text, imagePath, url, int32_t(0), int32_t(0)});
}

void NiloAndroid::DirectShare(const std::string& text, const std::string& imagePath, const std::string& title,
                              const std::string& targetUrl, int platform,
                              std::shared_ptr<NativeListener> listener) {
  // The listener is moved into the arguments, so nothing here holds it once the call is over.
  Void("directShare", {text, imagePath, title, targetUrl, int32_t(platform), std::move(listener)});
}

void NiloAndroid::OpenShareWithImagePath(const NativeInts& platforms, const std::string& text,
                                         const std::string& imagePath, const std::string& title,
                                         const std::string& targetUrl,
                                         std::shared_ptr<NativeListener> listener) {
  // Takes several platforms and sends them first, where DirectShare sends its single one fifth.
  Void("openShareWithImagePath", {platforms, text, imagePath, title, targetUrl, std::move(listener)});
}

// The answer is text, not a bool: empty in the editor and null with the class missing, so callers
// meet both.
NativeTextResult NiloAndroid::SummerAct2018IsShow() { return Text("isShowCardActivity", {}, std::string()); }
void NiloAndroid::SummerAct2018ShowActivity() { Void("showCardActivity"); }
NativeTextResult NiloAndroid::SummerAct2018GetCode() {
  return Text("getActivityCardCode", {}, std::string());
}

}  // namespace Tovaro::Product
