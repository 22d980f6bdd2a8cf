#pragma once
// Static calls on the phone's native class PlatformSystem. CallStatic is the one frame: in the editor and
// wherever the class is missing (any platform but Android, no native platform installed) it does nothing
// and answers false or null. The wrappers below name the native methods, pass their arguments in the
// wire order and convert the results; each answers a fixed value in the editor and another with the
// class missing. An error raised by the native side reaches the caller, except where a wrapper says
// that it logs errors.
#include <cstdint>
#include <optional>
#include <string>

#include "product/native/native_bridge.h"

namespace Tovaro::Product {

inline constexpr const char* kPlatformSystemClass = "com.tovaro.kqmodule.system.jni.PlatformSystem";

/// Text results: null where the native side (or the missing class) gives none.
using NativeTextResult = std::optional<std::string>;

class NiloAndroid {
 public:
  // ---- the frame ----
  static void CallStatic(const std::string& method, const NativeArgs& args = {});
  static bool CallStaticBool(const std::string& method, const NativeArgs& args = {});
  static NativeTextResult CallStaticText(const std::string& method, const NativeArgs& args = {});
  static std::shared_ptr<NativeObject> CallStaticObject(const std::string& method,
                                                        const NativeArgs& args = {});

  /// The PlatformSystem class on an Android device; null in the editor and elsewhere.
  static std::optional<NativeClass> PlatformSystemClass();
  static bool InEditor();
  static bool IsAndroidDevice();

  // ---- system, storage, files, key store, lifecycle, toast ----
  static NativeTextResult OpenProtocol(const std::string& protocol);
  static NativeTextResult GetDeviceModel();
  static NativeTextResult GetDeviceManufacturer();
  static NativeTextResult GetDeviceID();
  static NativeTextResult GetAndroidID();
  static float GetScreenSizeOfDevice();
  static int GetAppAge();
  static NativeTextResult GetAge4Umeng();
  static NativeTextResult GetBoxChannelData();
  /// Free space in MiB from the protocol's byte count; -1 when it gives none.
  static int GetSDCardAvailableSizeInMB();
  static int GetSDTotalSizeInMB();
  static NativeTextResult GetSDAvailableSize();
  static NativeTextResult GetSDTotalSize();
  static bool GetSDCardPermission();
  static NativeTextResult GetSDCardPath();
  static std::string GetSDCardTovaroPath();
  static bool IsExistInSDCard(const std::string& path);
  static std::optional<NativeBytes> ReadFromSdcardDir(const std::string& path);
  static std::optional<NativeBytes> ReadFromAssets(const std::string& path);
  static bool IsExistInFilesDir(const std::string& path);
  static std::optional<NativeBytes> ReadFromFilesDir(const std::string& path);
  static void WriteToFilesDir(const std::string& path, const NativeBytes& bytes);
  static void SetKeyChain(const std::string& key, const std::string& value);
  /// The stored text; empty when the request fails.
  static std::string GetKeyChain(const std::string& key);
  /// Whether the native side removed the key.
  static bool DeleteKeyChain(const std::string& key);
  static void CreateNotification();
  static void RemoveSplashView();
  static void SetApplicationBroughtToBackground(bool isForeground);
  static void ExitGameEvents();
  static void ShowClosingAdvertisement();
  static void OnGamePlayScene();
  static void ShowToast(const std::string& str);

  // ---- ad switches and ad data (nilo_android_ads.cpp) ----
  static std::string GetStringForKey(const std::string& key);
  static bool HasAD(int type);
  static NativeTextResult GetAdvertisementData(int type);
  static NativeTextResult GetAdvertisementDefaultData(int type);
  static NativeTextResult GetDefaultData(int type);
  static void RequestAdList(int adPlace);
  static void HandleLocalData(int adPlace);
  static void RequestParentCenterAd();
  static NativeTextResult GetUninstallApkData();
  static void WriteShowTime(const std::string& key, const std::string& updateTime,
                            const std::string& showNum);
  static NativeTextResult GetShowTime(const std::string& key);
  static void AddComShowTime(const std::string& id, int adType);
  static void RemoveComShowTime(const std::string& id, int adType);
  static NativeTextResult GetComShowTime(const std::string& id, int adType);

  // ---- ads shown by the native side ----
  static void ShowAdView(int layout);
  static void HideAdView();
  static void ShowNativeAdImage();
  static void ShowOlderAgeNative();
  static bool ShowInsertScreenNative();
  static void ShowOpenScreen();
  static bool AdIsReady();
  static bool VungleIsReady();
  static void ShowAdVideo();

  // ---- web views ----
  static void AddWebViewAtGame(int x, int y, int width, int height);
  static void RemoveWebViewFromGame();
  static void Update4WX();
  static void AddAdWebView(int kind);
  static void AddAdVideoView();
  static void AddWelfareWebView(int x, int y, int width, int height);
  static void RemoveWelfareWebView();
  static void AddTovaroWebView();

  // ---- video ----
  static void PlayVideoList(const std::string& urlList, const std::string& iqyId);
  static void PlayVideoMovie(const std::string& path);
  static void PlayBoxVideo(const std::string& videoName);
  static void PlayYouTuBeList(const std::string& url, const std::string& backButtonPath);
  static void JumpYouTubeChannel();
  static bool IsOpenLocalBox();
  static void OpenLocalBox();

  // ---- links, app downloads and stores ----
  static void OpenLink(const std::string& link, bool jump, const std::string& key,
                       const std::string& shortName, const std::string& adType, int openType);
  static void OpenMarketOrTip(const std::string& key, const std::string& name, const std::string& adInfo);
  static void LaunchMarket(const std::string& id, const std::string& name, const std::string& info);
  static void OpenLocalLink(const std::string& url, bool jump);
  static bool CheckDownloadMarket();
  static void DLApk(const std::string& url, const std::string& key, const std::string& adType, bool rightNow);
  static NativeTextResult GetApkDlProgress(const std::string& url, const std::string& key);
  /// The same native method; the editor answers "0".
  static NativeTextResult getApkDlProgress(const std::string& url, const std::string& key);
  static bool ExistsApk(const std::string& appkey);
  static void InstallApkWithInfo(const std::string& appKey, const std::string& info);
  static void ShowNoWifiTipAct();
  static void GiveMePraise(const std::string& key);

  // ---- parental gate, parent centre, account, share, update, campaigns ----
  static void ShowVerify(int type, const std::string& place);
  static void ShowRest();
  static void ShowParentCenter();
  static void ChangeEnterRest(const std::string& state);
  static NativeTextResult ShowUpdateBabyInfoDialog();
  static bool IsUpdate();
  static void LaunchTovaroUpdate();
  static void HuaWeiSignIn();
  static void HuaWeiSignOut();
  static void CallFeedBack();
  static void JoinQQGroup();
  static void ShareToSocialPlatform(int platform, const std::string& title, const std::string& text,
                                    const std::string& imagePath, const std::string& url);
  static void DirectShare(const std::string& text, const std::string& imagePath, const std::string& title,
                          const std::string& targetUrl, int platform,
                          std::shared_ptr<NativeListener> listener);
  static void OpenShareWithImagePath(const NativeInts& platforms, const std::string& text,
                                     const std::string& imagePath, const std::string& title,
                                     const std::string& targetUrl, std::shared_ptr<NativeListener> listener);
  static NativeTextResult SummerAct2018IsShow();
  static void SummerAct2018ShowActivity();
  static NativeTextResult SummerAct2018GetCode();

  /// The normalisation of an ad switch answer (empty: unknown to the native side).
  static std::string NormaliseSwitch(const std::string& key, const std::string& answer);
};

}  // namespace Tovaro::Product
