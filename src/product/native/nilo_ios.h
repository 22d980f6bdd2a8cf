#pragma once
// The iOS twin of the native bridge. It reaches no native code: every member answers a fixed value.
#include <optional>
#include <string>

namespace Tovaro::Product {

struct NiloIOS {
  static void Eventid(const std::string&, bool) {}
  static void Eventid(const std::string&, const std::string&, bool) {}
  static void Eventid(const std::string&, const std::string&, const std::string&, bool) {}
  static void RegisterReceiveMemoryWarnningNotification() {}
  static void StartWithTalkingData() {}
  static void StartWithUmeng() {}
  static void SetDataWithKeyAndValue(const std::string&, const std::string&) {}
  static void WriteShowTime(const std::string&, const std::string&) {}
  static void ShowAppStore(const std::string&, const std::string&) {}
  static void AddAdWebView(int) {}
  static void AddAdVideoView() {}
  static void ShowVerify(int, const std::string&) {}
  static void ShowKidVerify() {}
  static void ShowParentCenter() {}
  static void ShowRest() {}
  static void SetKeychainValue(const std::string&, const std::string&) {}
  static void DeleteKeychain(const std::string&) {}
  static void ShowAdView(int) {}
  static void HideAdView() {}
  static void JumpYouTubeChannel() {}
  static void AddTovaroWebView() {}
  static void SetStatusBarHidden(bool) {}
  static void ShowToast(const std::string&) {}
  static void ChangeEnterRest(const std::string&) {}
  static void PlayBoxVideo(const std::string&, const std::string&, const std::string&) {}

  /// The native value is always empty, which reads as on.
  static std::string GetKQAdStateForKey(const std::string& key);
  /// Null in the editor, empty on a device.
  static std::optional<std::string> GetAdvertisementData(int type);
  /// False in the editor, true on a device.
  static bool IsAppInstalled(const std::string& packageName);
  static std::optional<std::string> GetKeychainValue(const std::string&) { return std::nullopt; }
  static std::string GetSelfAppleId() { return {}; }
  /// Mutes all sound, the product's own channels included.
  static void PlayVideoList(const std::string& url);
};

}  // namespace Tovaro::Product
